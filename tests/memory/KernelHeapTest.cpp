/*
 * Tests how the kernel's start-up block is sized and split into the memory manager's part, the
 * pool area and the cursor area, in that order. The fixture's hooks replace the physical size, the
 * run-time heap and the allocator, so a test chooses the memory that SizeKernelHeap sees; the
 * result is read through GetKernelHeap. Hooks must be set before the sizing, and a block that was
 * sized is freed before the next one and before the hooks are reset. Failures show as exit codes
 * and scripted message boxes.
 */
#include "KernelHeap.h"
#include "FatalHook.h"
#include "Sandbox.h"
#include "ScriptedBoxes.h"
#include "Singletons.h"
#include "WinMemoryMgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int64_t K = 1024;
constexpr int64_t kDefaultPoolArea = 391504; // the slot formula with the default settings

// The run-time heap as the tests see it: blocks above a limit are refused.
int64_t gHeapLimit = INT64_MAX;
// Both limits are globals because the hooks that read them capture nothing; the constructor resets
// them, so one test's limits do not reach the next.
int64_t gPhysical = 2147483647;

class KernelHeapTest : public ::testing::Test {
protected:
    KernelHeapTest() {
        gHeapLimit = INT64_MAX;
        gPhysical = 2147483647;
        KernelHeapHooks hooks;
        hooks.physicalMemory = [] { return gPhysical; };
        hooks.tryAlloc = [](size_t n) -> void* {
            // malloc(0) may return null, which would look like a refusal, so an empty request asks
            // for one byte.
            return static_cast<int64_t>(n) > gHeapLimit ? nullptr : std::malloc(n ? n : 1);
        };
        hooks.allocator = allocator.get();
        SetKernelHeapHooks(hooks);
    }
    ~KernelHeapTest() override {
        // Freed while the hooks are still in place, so that the block is given up under the same
        // allocator that it was sized with.
        FreeKernelHeap();
        SetKernelHeapHooks(KernelHeapHooks());
    }

    // Its initializer runs before the constructor body, which gives the hooks a plain pointer to
    // it, and it is destroyed after the destructor body has reset them.
    std::unique_ptr<TrackedAllocator> allocator = std::make_unique<TrackedAllocator>();
};

TEST_F(KernelHeapTest, AnExactFitGivesTheManagerTheMostAndThePoolsTheirArea) {
    KernelHeapSettings settings;
    SizeKernelHeap(settings);
    const KernelHeap& heap = GetKernelHeap();
    EXPECT_EQ(kDefaultPoolArea, heap.poolAreaSize);
    EXPECT_EQ(48, heap.cursorSize);
    EXPECT_EQ(16384 * K, heap.managerSize);
    EXPECT_EQ(heap.heapStart + heap.managerSize, heap.poolAreaStart);
    EXPECT_EQ(heap.poolAreaStart + heap.poolAreaSize, heap.cursorAreaStart);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(heap.poolAreaStart) % 16);
    EXPECT_EQ(TrackedAllocator::kHandedOver, allocator->State());
    void* slot = allocator->Alloc(20, "Test", 1);
    EXPECT_TRUE(static_cast<uint8_t*>(slot) > heap.poolAreaStart &&
                static_cast<uint8_t*>(slot) < heap.cursorAreaStart);
    allocator->Free(slot);

    // The memory manager takes its part.
    WinMemoryMgr mm;
    EXPECT_EQ(uint64_t{16384 * K}, mm.TotalSize());
    mm.Init(0x1000000);
    EXPECT_EQ(heap.heapStart, mm.AreaStart());
    EXPECT_EQ(16384u * K - 64, mm.AreaSize());
    ScriptedBoxes boxes({IDOK});
    // 16384 * 1024 = 16777216, so this asks for one byte more than the manager's whole part.
    EXPECT_FATAL(mm.GetHeap(16384 * K + 1), 255, "asking:16777217, have:16777216");
}

TEST_F(KernelHeapTest, AShortHeapGivesABlockWithin1000BytesOfTheLargest) {
    // 9,449,529 bytes: too little for the default 16 MB manager part, so the full request is
    // refused and a smaller block has to be found.
    gHeapLimit = 9 * 1024 * 1024 + 12345;
    KernelHeapSettings settings;
    SizeKernelHeap(settings);
    const KernelHeap& heap = GetKernelHeap();
    int64_t block = heap.managerSize + heap.poolAreaSize + heap.cursorSize;
    EXPECT_LE(block, gHeapLimit);
    EXPECT_GT(block + 1000 + 16, gHeapLimit); // 16: the manager's part ends on a unit
}

TEST_F(KernelHeapTest, UsableMemoryIsBoundByTheLockableOrPhysicalSize) {
    struct Case {
        bool lockable;
        // Not lockable: 8388608 - 614400 - 391504 - 48 = 7382656, already a multiple of 16.
        // Lockable: 3,000,000 less, 4382656.
        int64_t expectedManager;
    } cases[] = {
        // physical 8 MB - reserve 600 K (- 3,000,000 when lockable) - fixed part
        {false, (8 * 1024 * K - 600 * K - kDefaultPoolArea - 48) & ~int64_t{15}},
        {true, (8 * 1024 * K - 3000000 - 600 * K - kDefaultPoolArea - 48) & ~int64_t{15}},
    };
    for (const Case& c : cases) {
        gPhysical = 8 * 1024 * K;
        KernelHeapSettings settings;
        settings.maxMemLockable = c.lockable;
        SizeKernelHeap(settings);
        EXPECT_EQ(c.expectedManager, GetKernelHeap().managerSize);
        FreeKernelHeap(); // the allocator takes a new pool area after its tear-down
    }
}

TEST_F(KernelHeapTest, TheLeastManagerPartIsEnoughAndLessEndsWith255) {
    KernelHeapSettings settings;
    settings.zilmaxk = 2000;
    settings.zilmink = 2000; // exactly the least: enough
    SizeKernelHeap(settings);
    EXPECT_EQ(2000 * K, GetKernelHeap().managerSize);
    FreeKernelHeap();

    Sandbox sandbox;
    // zilmaxk stays at 2000, so the manager's part cannot reach the least size: 2001 * 1024 - 2000
    // * 1024 = 1024.
    settings.zilmink = 2001; // 1024 bytes short; no hint file
    {
        ScriptedBoxes boxes({IDOK});
        EXPECT_FATAL(SizeKernelHeap(settings), 255, "You need 1024 more bytes");
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_NE(std::string::npos, boxes.Shown()[0].text.find("SMARTDRV"));
        EXPECT_EQ(nullptr, GetKernelHeap().heapStart); // freed before the message
    }
    // With the hint file in the "resMap" folder its text is shown after OK; no program runs.
    sandbox.WriteInstallFile("maps/zilmem.txt", "Close other programs.");
    settings.resMap = (sandbox.InstallDir() / "maps").string();
    // One answer for the error and one for the hint. The first script ended with its braces,
    // before this one starts.
    ScriptedBoxes boxes({IDOK, IDOK});
    EXPECT_FATAL(SizeKernelHeap(settings), 255, "Press OK for more information.");
    ASSERT_EQ(2u, boxes.Shown().size());
    EXPECT_EQ("Close other programs.", boxes.Shown()[1].text);
    // The caption is the setting as given, joined to the file name by a backslash.
    EXPECT_EQ(settings.resMap + "\\zilmem.txt", boxes.Shown()[1].caption);
}

// Each case spoils one setting of an otherwise default set. The message counts array entries from
// one, so cacheSize[1] is named cacheSize2 and entrySize[2] entrySize3. The exit code is 1, not
// the 255 of a memory shortage, and no block is left.
TEST_F(KernelHeapTest, SettingsOutOfRangeAreRefusedByName) {
    struct Case {
        void (*set)(KernelHeapSettings&);
        const char* text;
    } cases[] = {
        {[](KernelHeapSettings& s) { s.reservek = -1; }, "reservek=-1"},
        {[](KernelHeapSettings& s) { s.zilmaxk = 0; }, "zilmaxk=0"},
        {[](KernelHeapSettings& s) { s.cacheSize[1] = 70000; }, "cacheSize2=70000"},
        {[](KernelHeapSettings& s) { s.entrySize[2] = -5; }, "entrySize3=-5"},
        {[](KernelHeapSettings& s) { s.reserveSize = 2000000000; }, "reserveSize=2000000000"},
    };
    for (const Case& c : cases) {
        KernelHeapSettings settings;
        c.set(settings);
        ScriptedBoxes boxes({IDOK});
        EXPECT_FATAL(SizeKernelHeap(settings), 1, c.text);
        EXPECT_EQ(nullptr, GetKernelHeap().heapStart);
    }
}

TEST_F(KernelHeapTest, ShowmemShowsTheFigures) {
    KernelHeapSettings settings;
    settings.showmem = true;
    settings.zilmaxk = 4096;
    ScriptedBoxes boxes({IDOK});
    // Here the box only informs: the call returns after OK and the heap is sized.
    SizeKernelHeap(settings);
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("Memory", boxes.Shown()[0].caption);
    const std::string text = boxes.Shown()[0].text;
    // 4096 * 1024 = 4194304; the newline in the search text pins the end of the number.
    EXPECT_NE(std::string::npos, text.find("--manager:    4194304\n")) << text;
    EXPECT_NE(std::string::npos, text.find("    391504\n--midi:")) << text;
}

} // namespace
