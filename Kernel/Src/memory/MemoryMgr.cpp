// The memory manager's set-up: the area, the descriptor table and the one free block.
#include "MemoryMgr.h"
#include "MemoryIndex.h"
#include "MemoryMgrInternal.h"

#include "Config.h"
#include "FileLayer.h"
#include "KernelErrorMgr.h"
#include "KernelExit.h"
#include "Singletons.h"

#include <algorithm>
#include <cstring>
#include <new>

MemoryHooks gMemoryHooks;

namespace {

// The area's size is a 32-bit count of bytes.
constexpr uint64_t kMaxArea = 0xFFFF0000;

// The file layer reads into blocks by handle.
uint8_t* HandleAddress(uint16_t handle) {
    return gMemoryMgr != nullptr ? static_cast<uint8_t*>(gMemoryMgr->Pointer(handle)) : nullptr;
}

} // namespace

MemoryMgr::MemoryMgr() = default;

MemoryMgr::~MemoryMgr() {
    if (gMemoryMgr == this)
        gMemoryMgr = nullptr;
}

void MemoryMgr::Init(uint64_t maxSize, int64_t minSize) {
    const uint64_t tableBytes = uint64_t{kInitialDescriptors} * sizeof(MemDescriptor);
    uint64_t size = std::min(TotalSize(), maxSize);
    if (minSize == kMinFromConfig)
        minSize = std::max(GetConfigInt("minMemory", 0, 0), 0);
    // The least area that works: the table and one unit of free space, plus the slack
    // given up below.
    uint64_t least =
        std::max(minSize > 0 ? static_cast<uint64_t>(minSize) : size, tableBytes + kUnit + 64);
    if (size < least) {
        KernelErrorMgr::DebugPrint("Insufficient memory; %d more bytes required\n", least - size);
        KernelExit(255,
                   ZilFormatArgs("Insufficient memory; %d more bytes required\n", least - size));
    }
    size = std::min((size - 64) & ~uint64_t{15}, kMaxArea);
    uint8_t* area = nullptr;
    while (size > tableBytes) {
        area = static_cast<uint8_t*>(GetHeap(size));
        if (area != nullptr)
            break;
        size = size > 4096 ? size - 4096 : 0;
    }
    if (area != nullptr) {
        // The area starts on a unit boundary.
        uint64_t skew =
            RoundUp(reinterpret_cast<uintptr_t>(area)) - reinterpret_cast<uintptr_t>(area);
        area += skew;
        size = size > RoundUp(skew) ? size - RoundUp(skew) : 0;
    }
    if (area == nullptr || size < tableBytes + kUnit) {
        uint64_t missing = size < tableBytes + kUnit ? tableBytes + kUnit - size : kUnit;
        KernelErrorMgr::DebugPrint("Insufficient memory; %d more bytes required\n", missing);
        KernelExit(255, ZilFormatArgs("Insufficient memory; %d more bytes required\n", missing));
    }

    FileSetHandleAddressSource(HandleAddress);
    mAreaStart = area;
    mAreaSize = static_cast<uint32_t>(size);
    mCount = kInitialDescriptors;
    mFreeFirst = mFreeLast = mPending = mPendingTop = 0;
    mPendingSize = kNoPending;
    mTable = reinterpret_cast<MemDescriptor*>(area);
    mSlowAlloc &= ~(kSlowNoTable | kSlowGrow | kSlowPendingTop);
    for (uint32_t i = 0; i < mCount; ++i)
        new (&mTable[i]) MemDescriptor();
    RebuildIndex();

    // Descriptor 1 holds the table: 2000 descriptors of sizeof(MemDescriptor) bytes
    // (larger than a 32-bit build's 32 bytes, so the table takes more of the area).
    MemDescriptor& table = D(kTableHandle);
    table.flags = MemType::Descriptor_Table | kMemTable | kMemMovable | kMemInterruptUse;
    table.data = area;
    table.size = static_cast<uint32_t>(tableBytes);
    table.addrNext = table.addrPrev = 0;
    mIndex.vacant.Clear(kTableHandle);
    AddrFirst() = AddrLast() = S(kTableHandle);
    UsedFirst() = UsedLast() = S(kTableHandle);

    mSearchStart = kFirstSearched;
    int f = TakeDescriptor(0);
    MemDescriptor& rest = D(f);
    rest.flags = kFreeFlags | kMemMovable;
    rest.data = area + tableBytes;
    rest.size = mAreaSize - static_cast<uint32_t>(tableBytes);
    AddrInsertAfter(f, kTableHandle);
    FreeBlockAdd(f);
    std::memset(rest.data, 0x5F, rest.size);
}

void MemoryMgr::RebuildIndex() {
    MemoryIndex& index = mIndex;
    index.Reset(mCount, mAreaSize / kUnit);
    for (uint32_t i = 0; i < mCount; ++i)
        if ((D(static_cast<int>(i)).flags & kMemVacant) != 0)
            index.vacant.Set(i);
}
