// The kernel heap: sized once at start-up, taken as one block from the run-time heap and
// divided into the memory manager's part, the tracked allocator's pool area and the
// cursor area, in that order.
#pragma once

#include "TrackedAlloc.h"

#include <cstdint>
#include <string>

// The settings of the [Windows] section the sizing reads (kilobytes where the key says k).
struct KernelHeapSettings {
    int32_t reservek = 600;  // memory left to the system
    int32_t zilmink = 1500;  // least memory-manager part
    int32_t zilmaxk = 16384; // most memory-manager part
    int32_t maxCursorSize = 4;
    int32_t reserveSize = 36000;
    int32_t cacheSize[3] = {400, 500, 50};
    int32_t entrySize[3] = {32, 512, 1200};
    bool maxMemLockable = true; // bound by lockable rather than physical memory
    bool showmem = false;       // show the figures at start-up
    bool shownews = false;      // the tracked allocator's high-water reports
    std::string resMap;         // second folder searched for the memory hint file
};

struct KernelHeap {
    uint8_t* heapStart = nullptr; // the one block; null before sizing and after release
    int64_t managerSize = 0;      // at the start of the block
    int64_t poolAreaSize = 0;
    int64_t cursorSize = 0;
    int64_t midiSize = 0; // always 0 (kept in the sums)
    uint8_t* poolAreaStart = nullptr;
    uint8_t* cursorAreaStart = nullptr;
};
const KernelHeap& GetKernelHeap();

// Where the sizing takes its memory from; members left null mean the system's own
// (tests replace them).
struct KernelHeapHooks {
    int64_t (*physicalMemory)() = nullptr; // total physical memory in bytes
    void* (*tryAlloc)(size_t bytes) = nullptr;
    void (*release)(void* block) = nullptr;
    TrackedAllocator* allocator = nullptr; // given the pool area
};
void SetKernelHeapHooks(const KernelHeapHooks& hooks);

TrackedPoolSettings PoolSettingsOf(const KernelHeapSettings& settings);

// Sizes and allocates the kernel heap and hands the pool area to the tracked allocator.
// Too little memory shows how much is missing (and the hint file "zilmem.txt" when there
// is one) and ends the program with exit code 255; a setting out of range is refused with
// exit code 1.
void SizeKernelHeap(const KernelHeapSettings& settings);

// Allocates the largest block up to hi bytes (within 1000 bytes of the largest the
// run-time heap can give); the block becomes the heap start. Gives its size.
int64_t AllocLargestBlock(int64_t hi);
// Total physical memory (at most 2,147,483,647), and that less 3,000,000.
int64_t PhysicalMemorySize();
int64_t LockableMemorySize();

// Releases the kernel heap (after the tracked allocator's tear-down hook); the last step
// of the application's tear-down (FreeHeapAndDlls) calls it.
void FreeKernelHeap();

// The settings as the section "Windows" holds them (WindowsSettings.h).
KernelHeapSettings SettingsFromWindowsSection();
// The start-up's service table (ShellServices.h) calls SizeKernelHeap with these and
// FreeKernelHeap; the entries are filled when this module is part of the program.
