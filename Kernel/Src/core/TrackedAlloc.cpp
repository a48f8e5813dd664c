// Provisional tracked allocator: 16-byte aligned blocks from the heap, with the failure
// message of the real allocator. The pooled allocator replaces this file.
#include "TrackedAlloc.h"

#include "KernelErrorMgr.h"

#include <cstdlib>
#include <new>

int gameRunning = 0;

namespace {
constexpr size_t kHeader = 16;
}

void* ZilAlloc(size_t size, const char* file, int line) {
    void* block = std::aligned_alloc(kHeader, (size + kHeader + kHeader - 1) / kHeader * kHeader);
    if (block == nullptr)
        KernelErrorMgr::Fatal("Can't allocate %u bytes in %s(%d)", size, file, line);
    return static_cast<char*>(block) + kHeader;
}

void ZilFree(void* pointer) {
    if (pointer == nullptr)
        return;
    std::free(static_cast<char*>(pointer) - kHeader);
}
