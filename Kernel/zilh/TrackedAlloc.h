// The tracked allocator: every kernel and game object is allocated with the name of the
// source module and the line of the request, and released through the matching delete.
//
// It does not replace the global new and delete. A class takes part by deriving from
// Tracked (or by declaring ZIL_TRACKED_OPERATORS); it is then created with
//     new ("Zil", 82) ZilThing(...)
// and deleted with a plain delete. Blocks are 16-byte aligned.
#pragma once

#include <cstddef>
#include <cstdint>

void* ZilAlloc(size_t size, const char* file, int line);
void ZilFree(void* pointer);

#define ZIL_TRACKED_OPERATORS                                                                  \
    static void* operator new(size_t size, const char* file, int line) {                       \
        return ZilAlloc(size, file, line);                                                     \
    }                                                                                          \
    static void* operator new[](size_t size, const char* file, int line) {                     \
        return ZilAlloc(size, file, line);                                                     \
    }                                                                                          \
    static void operator delete(void* pointer) { ZilFree(pointer); }                           \
    static void operator delete[](void* pointer) { ZilFree(pointer); }                         \
    static void operator delete(void* pointer, const char*, int) { ZilFree(pointer); }         \
    static void operator delete[](void* pointer, const char*, int) { ZilFree(pointer); }

struct Tracked {
    ZIL_TRACKED_OPERATORS
};

// The running flag: set while the game main runs (and by the script machine's start).
extern int gameRunning;
