/*
 * Replaces the program's global operator new and delete so that each request for memory raises one
 * shared counter. A counter object only remembers the total at its construction and subtracts it
 * later, so several can overlap without disturbing each other. The new forms go through
 * AllocatePlain or AllocateAligned into Allocate, which counts and retries; the delete forms go
 * straight to free. With a sanitizer the replacements are left out and the total stays at 0.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>

// A sanitizer that intercepts the allocation functions keeps them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_HWADDRESS__) || defined(__SANITIZE_THREAD__)
#define BELMOR_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(hwaddress_sanitizer) ||                      \
    __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define BELMOR_COUNT_ALLOCATIONS 0
#else
#define BELMOR_COUNT_ALLOCATIONS 1
#endif
#else
#define BELMOR_COUNT_ALLOCATIONS 1
#endif

namespace {

// Constant-initialised, so allocations made by static constructors before main already find a
// valid counter.
std::atomic<uint64_t> gAllocations{0};

} // namespace

AllocationCounter::AllocationCounter() : mStart(gAllocations.load(std::memory_order_relaxed)) {}

// Relaxed order is enough because only the number matters; it does not order the other memory that
// threads share.
uint64_t AllocationCounter::Allocations() const {
    return gAllocations.load(std::memory_order_relaxed) - mStart;
}

bool AllocationCounter::Available() {
    return BELMOR_COUNT_ALLOCATIONS != 0;
}

#if BELMOR_COUNT_ALLOCATIONS

// The replaced functions: every form of new counts once and takes its memory from malloc
// (aligned_alloc for the aligned forms); every form of delete gives it back with free.
namespace {

// Calls the new-handler until the allocation succeeds, as operator new must.
template <class Try> void* Allocate(Try attempt) {
    // Counted before the attempt and outside the loop: a request that fails still counts, and one
    // that needs several tries counts once.
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    for (;;) {
        if (void* p = attempt())
            return p;
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr)
            throw std::bad_alloc();
        // The handler has to free some memory, install another handler, throw or end the program;
        // if it just returns, the loop goes round again.
        handler();
    }
}

void* AllocatePlain(std::size_t size) {
    // malloc(0) may return null, which Allocate would take for a failure, while operator new must
    // give a real pointer for size 0.
    const std::size_t bytes = size == 0 ? 1 : size;
    return Allocate([bytes] { return std::malloc(bytes); });
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t wanted = size == 0 ? 1 : size;
    // Without this check the rounding below could wrap round to a tiny block. A normal case: 20
    // bytes at alignment 16 become 35 / 16 * 16 = 32.
    if (wanted > std::numeric_limits<std::size_t>::max() - align)
        throw std::bad_alloc();
    // aligned_alloc takes whole multiples of the alignment.
    const std::size_t bytes = (wanted + align - 1) / align * align;
    return Allocate([align, bytes] { return std::aligned_alloc(align, bytes); });
}

// Turns bad_alloc into the null that the nothrow forms promise. Another exception type, thrown by
// a new-handler, meets noexcept and terminates the program.
template <class F> void* WithoutThrowing(F allocate) noexcept {
    try {
        return allocate();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

void* operator new(std::size_t size) {
    return AllocatePlain(size);
}
void* operator new[](std::size_t size) {
    return AllocatePlain(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return WithoutThrowing([size] { return AllocatePlain(size); });
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return WithoutThrowing([size] { return AllocatePlain(size); });
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return WithoutThrowing([size, alignment] { return AllocateAligned(size, alignment); });
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return WithoutThrowing([size, alignment] { return AllocateAligned(size, alignment); });
}

// Blocks from malloc and aligned_alloc are both released by free, so the delete forms can ignore
// size and alignment.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

#endif
