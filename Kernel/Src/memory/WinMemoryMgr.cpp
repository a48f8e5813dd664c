/*
 * Gives the memory manager its area out of the kernel heap, or shows a message box and ends the
 * program when the heap is absent or too small.
 */
#include "WinMemoryMgr.h"

#include "KernelExit.h"
#include "KernelHeap.h"
#include "ShellBoxes.h"
#include "ZilFormat.h"

uint64_t WinMemoryMgr::TotalSize() {
    int64_t size = GetKernelHeap().managerSize;
    // A negative size counts as 0, as the cast would make it huge.
    return size > 0 ? static_cast<uint64_t>(size) : 0;
}

void* WinMemoryMgr::GetHeap(uint64_t asking) {
    const KernelHeap& heap = GetKernelHeap();
    if (heap.heapStart == nullptr || asking > TotalSize()) {
        std::string text = ZilFormatArgs("asking:%d, have:%d", asking, heap.managerSize);
        std::string shown = text;
        ShowMessageBox(shown.data(), "");
        KernelExit(255, text);
    }
    return heap.heapStart;
}
