// The background resource loader: requests (type, number, priority 1 to 9) wait in a
// queue; the message pump's step (LoaderPump) hands one at a time to the loader thread,
// which reads (and expands) the resource into a buffer of its own, and back on the main
// thread the buffer becomes a resource block in the resource manager's list and the
// resource-loaded notice announces it (the event manager posts a kernel event of type 256).
//
// The thread touches neither the memory manager nor the lists: a request is a plain
// object, its bytes a heap buffer, and the main thread reads a request's fields only after
// the thread has put it down (busy clear under the lock). The thread waits on a condition
// variable between requests; FlushLoader waits for it to go idle.
#pragma once

#include "ResVolume.h"
#include "ResourceMgr.h"
#include "TrackedAlloc.h"

#include <cstdint>
#include <vector>

class ResType;

// Why the thread could not read a request; each ends the program on the main thread.
enum LoaderError : int32_t {
    kLoaderOk = 0,
    kLoaderPackedNumber = 1, // header number differs, compressed entry
    kLoaderStoredNumber = 2, // header number differs, stored entry
    kLoaderShortRead = 3,
    kLoaderReadFailed = 4,
    kLoaderUnknownSource = 5,
    kLoaderWrongType = 6,
    kLoaderPackedShort = 7,
    kLoaderExpandInput = 8, // input left over or no end marker
    kLoaderExpandShort = 9, // fewer bytes than the unpacked size
    kLoaderChunk = 10,
    kLoaderDamaged = 11,  // a header outside its file (the entry says why)
    kLoaderNoMemory = 12, // the buffer could not be had
    kLoaderChecksum = 13, // "-v": a stored entry's bytes do not sum to its checksum byte
};

struct LoadRequest : Tracked {
    int32_t priority = 1;
    ResType* typeObject = nullptr;
    uint8_t type = 0;
    uint16_t number = 0;
    int32_t lock = 0;
    // Set by BeginRequest: the type's list and a copy of the request's record.
    uint16_t list = 0;
    ResRecord record;
    LoadingCursorSave cursor;
    // Where the resource lies; the thread completes offsets, sizes and the header copy.
    LocatedEntry entry;
    bool sharedFd = false; // the descriptor is a volume's, not the request's own file
    bool volume = false;   // main volume, prefix copy or patch volume
    int32_t error = kLoaderOk;
    std::vector<uint8_t> data; // unpacked size + 1 bytes once read
};

// Main-thread operations.
// The loader of the manager (made with it, shut down with it).
void InitLoaderLock(ResourceMgr* manager);
void ShutdownLoader();
bool LoaderWorkPending();
// One step of the hand-over: installs a finished request, hands out the next.
void LoaderPump();
// Appends a request (the queue takes it over) and sets work pending.
void LoaderQueue(LoadRequest* request);
// Pauses the hand-out and waits until the request in flight is installed.
void FlushLoader();
void UnpauseLoader();
// Before a synchronous load of (type, number): queued requests for it are dropped (their
// count goes to *dropped: each is owed its loaded event once the resource is in) and the
// request in flight is awaited. 1 when loader work was pending: the caller then calls
// UnpauseLoader.
int ClaimForGet(int type, uint16_t number, int* dropped);
// Before a release: 1 when a request for it existed (awaited in flight, or dropped).
int CancelForRelease(int type, uint16_t number);
LoadRequest* FindRequest(int type, uint16_t number);
// Announces a resource that is in: through the notice, when one is set.
void PostLoadedEvent(uint16_t handle, int type, uint16_t number);
// Tells the game that a resource is in; the event manager installs it (nullptr: none).
using ResourceLoadedNotice = void (*)(int type, uint16_t number);
void SetResourceLoadedNotice(ResourceLoadedNotice notice);
[[noreturn]] void ReportLoaderError(const LoadRequest& request);

// The type side of a request on the main thread: locating its file, and turning the
// buffer into the resource block.
void ThreadBegin(LoadRequest& request);
void ThreadFinish(LoadRequest& request);
// The thread's work on one request (exposed for tests of the reading rules).
void LoaderWork(LoadRequest& request);

// Inspection, for tests.
size_t LoaderQueueSize();
bool LoaderBusy();
bool LoaderPaused();
// Blocks until the thread has put its request down.
void LoaderWaitIdle();

// Seams for deterministic tests: the thread's data reads go through the read hook (null:
// the file layer's positional read), and the wait hook runs on the main thread just before
// it waits for a busy thread (a test releases a held read there).
using LoaderReadFn = int64_t (*)(int fd, void* buffer, uint64_t count, int64_t offset);
void SetLoaderReadHook(LoaderReadFn hook);
using LoaderWaitHook = void (*)();
void SetLoaderWaitHook(LoaderWaitHook hook);
