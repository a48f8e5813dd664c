/*
 * Turns the heap settings into one allocated block and splits it between its three users.
 * SizeKernelHeap refuses settings out of range, works out how much to ask for, gets it through
 * AllocLargestBlock and gives the manager what the two fixed parts leave over; too small a rest
 * ends the program with a message. The result sits in gHeap until FreeKernelHeap empties it.
 * Allocation, release and the tracked allocator can be replaced through gHooks, so the hooks have
 * to be set before the sizing and stay the same until the release.
 */
#include "KernelHeap.h"

#include "DisplayEmulation.h"
#include "FileLayer.h"
#include "KernelErrorMgr.h"
#include "KernelExit.h"
#include "ShellBoxes.h"
#include "ShellServices.h"
#include "WindowsSettings.h"

#include "winapi/MessageBox.h"
#include "winapi/SystemInfo.h"

#include <algorithm>
#include <cstdlib>

namespace {

KernelHeap gHeap;
KernelHeapHooks gHooks;

// 64-bit, so products with the 32-bit settings are computed in 64 bits too.
constexpr int64_t K = 1024;

void* TryAlloc(int64_t bytes) {
    // A negative size would turn into a huge size_t.
    if (bytes < 0)
        return nullptr;
    size_t n = static_cast<size_t>(bytes);
    // malloc(0) may give null, which the search would take for a failure, so at least 1 byte is
    // asked for.
    return gHooks.tryAlloc != nullptr ? gHooks.tryAlloc(n) : std::malloc(n != 0 ? n : 1);
}

void Release(void* block) {
    if (gHooks.release != nullptr)
        gHooks.release(block);
    else
        std::free(block);
}

TrackedAllocator& Allocator() {
    return gHooks.allocator != nullptr ? *gHooks.allocator : GlobalTrackedAllocator();
}

// A setting out of range would make the sums meaningless: refused, naming the key.
void CheckRange(const char* key, int64_t value, int64_t lo, int64_t hi) {
    if (value >= lo && value <= hi)
        return;
    std::string text =
        ZilFormatArgs("The setting %s=%d is out of range (%d to %d).", key, value, lo, hi);
    MessageBoxA(nullptr, text.c_str(), "", MB_OK | MB_ICONHAND | MB_TASKMODAL);
    KernelExit(1, text);
}

void CheckSettings(const KernelHeapSettings& s) {
    // Kilobyte settings stay within the manager's 32-bit area when multiplied out.
    constexpr int64_t kMaxK = 0xFFFF0000 / K;
    // The upper limit is 4,194,240 K, whose product, 4,294,901,760, still fits 32 bits.
    CheckRange("reservek", s.reservek, 0, kMaxK);
    CheckRange("zilmink", s.zilmink, 0, kMaxK);
    CheckRange("zilmaxk", s.zilmaxk, 1, kMaxK);
    CheckRange("maxCursorSize", s.maxCursorSize, 0, 65536);
    CheckRange("reserveSize", s.reserveSize, 0, 1 << 30);
    const char* cacheKeys[3] = {"cacheSize1", "cacheSize2", "cacheSize3"};
    const char* entryKeys[3] = {"entrySize1", "entrySize2", "entrySize3"};
    for (int k = 0; k < 3; ++k) {
        CheckRange(cacheKeys[k], s.cacheSize[k], 0, 65535); // slot numbers are 16-bit
        CheckRange(entryKeys[k], s.entrySize[k], 0, 1 << 20);
    }
}

// The memory hint file: in the current folder, else in the "resMap" folder.
std::string FindHintFile(const std::string& folder) {
    if (FileExists("zilmem.txt"))
        return "zilmem.txt";
    if (folder.empty())
        return std::string();
    std::string path = folder;
    FileAddSeparator(path);
    path += "zilmem.txt";
    return FileExists(path.c_str()) ? path : std::string();
}

std::string ReadHint(const std::string& path) {
    std::string text(4000, '\0');
    int fd = FileOpen(path.c_str(), kHostOpenRead);
    // At most 4000 bytes are shown; a file that can't be opened or read gives an empty text.
    int32_t got = fd >= 0 ? FileRead(fd, text.data(), static_cast<uint32_t>(text.size())) : 0;
    FileClose(fd);
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return text;
}

[[noreturn]] void NotEnoughMemory(int64_t missing, const std::string& resMap) {
    std::string hint = FindHintFile(resMap);
    std::string text;
    if (!hint.empty()) {
        // The hint is shown here; no program is started to show it.
        text = ZilFormatArgs("You need %d more bytes of available memory to run under Windows.\n"
                             "Press OK for more information.",
                             missing);
        if (MessageBoxA(nullptr, text.c_str(), "", MB_OKCANCEL | MB_ICONHAND | MB_TASKMODAL) ==
            IDOK)
            MessageBoxA(nullptr, ReadHint(hint).c_str(), hint.c_str(), MB_OK | MB_TASKMODAL);
    } else {
        text = ZilFormatArgs("You need %d more bytes of available memory to run under Windows.\n"
                             "To free extra memory, you might try closing other applications and "
                             "reducing or eliminating caches such as SMARTDRV.",
                             missing);
        MessageBoxA(nullptr, text.c_str(), "", MB_OK | MB_ICONHAND | MB_TASKMODAL);
    }
    KernelExit(255, text);
}

} // namespace

const KernelHeap& GetKernelHeap() {
    return gHeap;
}

void SetKernelHeapHooks(const KernelHeapHooks& hooks) {
    gHooks = hooks;
}

// Negative values become 0, since the cast would turn -1 into 4,294,967,295. SizeKernelHeap has
// refused them before it calls this, but the function can also be called without that check.
TrackedPoolSettings PoolSettingsOf(const KernelHeapSettings& s) {
    TrackedPoolSettings pools;
    for (int k = 0; k < 3; ++k) {
        pools.entrySize[k] = static_cast<uint32_t>(std::max(s.entrySize[k], 0));
        pools.cacheSize[k] = static_cast<uint32_t>(std::max(s.cacheSize[k], 0));
    }
    pools.reserveSize = static_cast<uint32_t>(std::max(s.reserveSize, 0));
    pools.shownews = s.shownews;
    return pools;
}

int64_t PhysicalMemorySize() {
    if (gHooks.physicalMemory != nullptr)
        return gHooks.physicalMemory();
    MEMORYSTATUS status{};
    CompatGlobalMemoryStatus(&status); // at most 2,147,483,647
    return status.dwTotalPhys;
}

// Negative when there are fewer than 3,000,000 bytes; with maxMemLockable set, SizeKernelHeap then
// allocates nothing.
int64_t LockableMemorySize() {
    return PhysicalMemorySize() - 3000000;
}

// Tries hi itself first, then halves the gap between lo, a size that worked (or 0), and hi, one
// that failed. If the heap can give 6000 bytes and 10000 are asked for, 5000 works, 7500 and 6250
// fail, 5625 works, and the gap of 625 ends the search with 5625.
int64_t AllocLargestBlock(int64_t hi) {
    if (void* block = TryAlloc(hi)) {
        gHeap.heapStart = static_cast<uint8_t*>(block);
        return hi;
    }
    int64_t lo = 0;
    while (hi - lo > 1000) {
        int64_t mid = (lo + hi) / 2;
        if (void* block = TryAlloc(mid)) {
            // Given back at once, or the next, larger try would compete with this block.
            Release(block);
            lo = mid;
        } else {
            hi = mid;
        }
    }
    // The block of lo bytes was released after its try, so it is allocated anew and can still
    // fail. With lo at 0 the result is 0, yet heapStart may point to a minimal block that has to
    // be released.
    gHeap.heapStart = static_cast<uint8_t*>(TryAlloc(lo));
    return gHeap.heapStart != nullptr ? lo : 0;
}

// All sums in 64 bits; the pool area's size is the tracked allocator's formula.
void SizeKernelHeap(const KernelHeapSettings& s) {
    CheckSettings(s);
    const int64_t reserve = s.reservek * K;
    const int64_t least = s.zilmink * K;
    const int64_t most = s.zilmaxk * K;
    const TrackedPoolSettings pools = PoolSettingsOf(s);
    gHeap = KernelHeap();
    gHeap.midiSize = 0;
    gHeap.poolAreaSize = static_cast<int64_t>(TrackedPoolAreaSize(pools));
    gHeap.cursorSize = int64_t{s.maxCursorSize} * 12;
    const int64_t fixed = gHeap.poolAreaSize + gHeap.cursorSize;
    const int64_t physical = PhysicalMemorySize();
    const int64_t lockable = LockableMemorySize();
    const int64_t usable = (s.maxMemLockable ? lockable : physical) - reserve;
    // zilmaxk bounds the manager's part alone, so the fixed parts come on top: the default 16384
    // asks for 16,777,216 bytes plus fixed, unless usable is less.
    const int64_t want = std::min(fixed + most, usable) - gHeap.midiSize;
    const int64_t got = want > 0 ? AllocLargestBlock(want) : 0;
    // The manager's part ends on a 16-byte boundary, so the pool area starts on one.
    int64_t manager = got - fixed + gHeap.midiSize;
    // 100,005 becomes 100,000. A negative value stays as it is: with nothing allocated it is minus
    // the fixed parts, so the shortfall reported below includes them.
    if (manager > 0)
        manager &= ~int64_t{15};
    // Shown before the check against the least size, so the figures appear even when the start
    // fails.
    if (s.showmem) {
        std::string text = ZilFormatArgs(
            "physical:%10d\nlockable:%10d\n   reserve:%10d\nuseable:%10d\n\nused:\n--manager: "
            "%10d\n--new:          %10d\n--midi:          %10d\n--cursor:         %10d\n\ntot "
            "used:    "
            "%10d",
            physical, lockable, reserve, usable, manager, gHeap.poolAreaSize, gHeap.midiSize,
            gHeap.cursorSize, gHeap.midiSize + manager + gHeap.cursorSize + gHeap.poolAreaSize);
        ShowMessageBox(text.data(), "Memory");
    }
    if (manager < least) {
        if (gHeap.heapStart != nullptr)
            Release(gHeap.heapStart);
        // Emptied before the program ends, so a FreeKernelHeap during the exit finds no block to
        // release twice.
        gHeap = KernelHeap();
        NotEnoughMemory(least - manager, s.resMap);
    }
    gHeap.managerSize = manager;
    gHeap.poolAreaStart = gHeap.heapStart + manager;
    gHeap.cursorAreaStart = gHeap.poolAreaStart + gHeap.poolAreaSize;
    Allocator().HandOver(gHeap.poolAreaStart, static_cast<uint64_t>(gHeap.poolAreaSize), pools);
}

void FreeKernelHeap() {
    // The pools lie inside the block, so the allocator lets go of them before it is released.
    Allocator().TearDown();
    if (gHeap.heapStart != nullptr)
        Release(gHeap.heapStart);
    gHeap = KernelHeap();
}

KernelHeapSettings SettingsFromWindowsSection() {
    KernelHeapSettings s;
    s.reservek = reservek;
    s.zilmink = zilmink;
    s.zilmaxk = zilmaxk;
    s.maxCursorSize = maxCursorSize;
    s.reserveSize = reserveSize;
    s.cacheSize[0] = cacheSize1;
    s.cacheSize[1] = cacheSize2;
    s.cacheSize[2] = cacheSize3;
    s.entrySize[0] = entrySize1;
    s.entrySize[1] = entrySize2;
    s.entrySize[2] = entrySize3;
    s.maxMemLockable = maxMemLockable != 0;
    s.showmem = showmem != 0;
    s.shownews = shownews != 0;
    s.resMap = resMap;
    return s;
}

namespace {
// The start-up reaches the sizing and the release through its service table.
const bool gInstalled = [] {
    // The settings are read when the service is called, not when the table is filled during static
    // initialization.
    gShellServices.sizeKernelHeap = [] { SizeKernelHeap(SettingsFromWindowsSection()); };
    gShellServices.freeKernelHeap = FreeKernelHeap;
    return true;
}();
} // namespace
