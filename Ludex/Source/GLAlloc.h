// The library's allocation bridge to the kernel's tracked allocator.
#pragma once

#include <cstddef>

// The kernel's allocation of size bytes, naming the library unit and line.
void* GLAlloc(std::size_t size, const char* unit, int line);
// Releases through the kernel; null is passed on unchanged.
void GLFree(void* pointer);

// Out-of-line bodies of GL_ALLOCATION_OPERATORS for a class.
#define GL_DEFINE_ALLOCATION_OPERATORS(Class)                                                      \
    void* Class::operator new(std::size_t size) {                                                  \
        return GLAlloc(size, "Ludex", 0);                                                          \
    }                                                                                              \
    void* Class::operator new(std::size_t size, const char* unit, int line) {                      \
        return GLAlloc(size, unit, line);                                                          \
    }                                                                                              \
    void Class::operator delete(void* pointer) {                                                   \
        GLFree(pointer);                                                                           \
    }                                                                                              \
    void Class::operator delete(void* pointer, const char*, int) {                                 \
        GLFree(pointer);                                                                           \
    }
