/*
 * Checks an allocator that moves through stages: it serves from a small area of its own, accepts a
 * pool area through HandOver, turns to its pools at the next Alloc, and after TearDown serves from
 * the heap. A block has a 16-byte header before its data that begins with its kind, which the
 * tests read to see where a request was served. A request tries the smallest pool that fits, then
 * larger pools, the reserve and at last the heap. The closing test goes the same way through
 * classes derived from Tracked and the allocator shared by the process.
 */
#include "TrackedAlloc.h"
#include "FatalHook.h"
#include "ScriptedBoxes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// An allocator of its own with tiny pools: slots of 32, 64 and 128 bytes, two of each,
// and a 256-byte reserve.
class TrackedAllocFixture : public ::testing::Test {
protected:
    TrackedAllocFixture() {
        settings.entrySize[0] = 32;
        settings.entrySize[1] = 64;
        settings.entrySize[2] = 128;
        settings.cacheSize[0] = settings.cacheSize[1] = settings.cacheSize[2] = 2;
        settings.reserveSize = 256;
        // The 16 spare bytes leave room for the start 3 bytes in, so the range handed over stays
        // inside the vector.
        area.resize(TrackedPoolAreaSize(settings) + 16);
        alloc->HandOver(area.data() + 3, TrackedPoolAreaSize(settings), settings); // odd start
    }
    // gameRunning is a global that closes the reserve, so it goes back to 0 even when a test stops
    // early; otherwise later tests would get heap blocks where they expect the reserve.
    ~TrackedAllocFixture() override { gameRunning = 0; }

    // Checks the alignment of each block, which has to hold although the area was handed over at
    // an unaligned address.
    void* New(size_t size) {
        void* p = alloc->Alloc(size, "Test", __LINE__);
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % 16);
        return p;
    }
    uint16_t Kind(void* p) { return TrackedAllocator::KindOf(p); }

    TrackedPoolSettings settings;
    std::vector<uint8_t> area;
    // Declared after area and so destroyed before it, while the pool memory it was given still
    // exists.
    std::unique_ptr<TrackedAllocator> alloc = std::make_unique<TrackedAllocator>();
};

TEST(TrackedPoolArea, SizeFollowsTheSlotFormula) {
    // 36000 + (32+28)*400 + (512+28)*500 + (1200+28)*50 + 100 = 391,500, rounded up to 16.
    EXPECT_EQ(391504u, TrackedPoolAreaSize(TrackedPoolSettings()));
    TrackedPoolSettings odd;
    odd.entrySize[0] = 20; // payloads round up to 16
    odd.cacheSize[0] = 1;
    odd.cacheSize[1] = odd.cacheSize[2] = 0;
    odd.reserveSize = 0;
    EXPECT_EQ(160u, TrackedPoolAreaSize(odd)); // 32 + 28 + 100
}

TEST(TrackedAllocLocal, ServesFromTheLocalAreaUntilHandOver) {
    auto alloc = std::make_unique<TrackedAllocator>();
    EXPECT_EQ(TrackedAllocator::kNothing, alloc->State());
    void* a = alloc->Alloc(10, "Test", 1);
    EXPECT_EQ(TrackedAllocator::kLocal, alloc->State());
    EXPECT_EQ(TrackedAllocator::kLocalKind, TrackedAllocator::KindOf(a));
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(a) % 16);
    EXPECT_EQ(32u, alloc->Stats().localBytes); // 16 bytes of data and the header
    EXPECT_EQ(0u, alloc->Stats().liveBlocks);
    alloc->Free(a); // never reclaimed, not counted
    EXPECT_EQ(0u, alloc->Stats().liveBlocks);
    void* b = alloc->Alloc(10, "Test", 2);
    EXPECT_NE(a, b);

    // The area overflows with a box and exit code 255.
    ScriptedBoxes boxes({IDOK});
    // The two blocks above take 32 bytes each with their headers; 8000 more do not fit in what is
    // left of the local area.
    EXPECT_FATAL(alloc->Alloc(8000, "Test", 3), 255, "local overflow");
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("local overflow", boxes.Shown()[0].text);
}

TEST_F(TrackedAllocFixture, PicksTheSmallestPoolThatFits) {
    EXPECT_EQ(TrackedAllocator::kHandedOver, alloc->State());
    struct Case {
        size_t size;
        uint16_t kind;
    } cases[] = {
        {0, TrackedAllocator::kPool1},     {32, TrackedAllocator::kPool1},
        {33, TrackedAllocator::kPool2},    {64, TrackedAllocator::kPool2},
        {65, TrackedAllocator::kPool3},    {128, TrackedAllocator::kPool3},
        {129, TrackedAllocator::kReserve},
    };
    for (const Case& c : cases) {
        void* p = New(c.size);
        EXPECT_EQ(c.kind, Kind(p)) << "size " << c.size;
        alloc->Free(p);
    }
    // The state was kHandedOver until the first New: HandOver records the area, and the first
    // request after it brings the pools into use.
    EXPECT_EQ(TrackedAllocator::kPools, alloc->State());
    EXPECT_EQ(0u, alloc->Stats().liveBlocks);
}

TEST_F(TrackedAllocFixture, FullPoolsFallThroughToLargerOnes) {
    std::vector<void*> kept;
    std::vector<uint16_t> kinds;
    // With two slots to a pool, the 16-byte blocks fill pools 1, 2 and 3 in turn, and the seventh
    // finds only the reserve.
    for (int i = 0; i < 7; ++i) {
        kept.push_back(New(16));
        kinds.push_back(Kind(kept.back()));
    }
    EXPECT_EQ((std::vector<uint16_t>{1, 1, 2, 2, 3, 3, TrackedAllocator::kReserve}), kinds);
    EXPECT_EQ(7u, alloc->Stats().liveBlocks);
    EXPECT_EQ(2u, alloc->Stats().high[0]);
    for (void* p : kept)
        alloc->Free(p);
    EXPECT_EQ(0u, alloc->Stats().liveBlocks);
}

TEST_F(TrackedAllocFixture, AFreedSlotIsTheNextOneHandedOut) {
    void* a = New(8);
    void* b = New(8);
    // Both slots of pool 1 are taken at this point, so a is its only free one. If Free did not
    // return it, the next request would fall through to pool 2 and get another address.
    alloc->Free(a);
    EXPECT_EQ(a, New(8));
    alloc->Free(b);
    EXPECT_EQ(b, New(8));
}

TEST_F(TrackedAllocFixture, ReserveIsUsedOnceAndClosedWhileRunning) {
    gameRunning = 1;
    void* running = New(129);
    EXPECT_EQ(TrackedAllocator::kHeap, Kind(running));
    alloc->Free(running);
    gameRunning = 0;

    void* first = New(129); // 144 bytes + header from the 256-byte reserve
    EXPECT_EQ(TrackedAllocator::kReserve, Kind(first));
    alloc->Free(first);
    void* second = New(129); // the freed bytes do not come back: 96 are left
    EXPECT_EQ(TrackedAllocator::kHeap, Kind(second));
    alloc->Free(second);
    // Each block needs 144 + 16 = 160 bytes, so the 96 left could not hold the second. The count
    // is of data without headers, and blocks that went to the heap do not add to it.
    EXPECT_EQ(144u, alloc->Stats().reserveRequested);
}

TEST_F(TrackedAllocFixture, TearDownLeavesThePoolAreaAlone) {
    void* slot = New(8);
    alloc->TearDown();
    EXPECT_EQ(TrackedAllocator::kReleased, alloc->State());
    // The fill also overwrites the slot's header, whose kind would now read 0xEEEE, a kind the
    // allocator does not know.
    std::fill(area.begin(), area.end(), 0xEE); // as if the area were gone
    alloc->Free(slot);                         // not even its header is read
    void* later = New(8);
    EXPECT_EQ(TrackedAllocator::kHeap, Kind(later));
    alloc->Free(later);
}

TEST_F(TrackedAllocFixture, ForeignBlocksAndSecondHandOverAreRefused) {
    // The header lies in the 16 bytes before the data, so fake + 16 passes for a block whose
    // header starts at fake[0].
    alignas(16) uint8_t fake[32] = {};
    fake[0] = 42; // an unknown kind in the header
    EXPECT_FATAL(alloc->Free(fake + 16), 255, "did not make");
    EXPECT_FATAL(alloc->HandOver(area.data(), area.size(), settings), 255, "twice");
}

TEST_F(TrackedAllocFixture, HighWaterMarksAreReportedWithShownews) {
    // A new allocator is needed because the fixture's has already taken its area, without
    // shownews, and a second HandOver is fatal.
    auto reporting = std::make_unique<TrackedAllocator>();
    settings.shownews = true;
    std::vector<uint8_t> own(TrackedPoolAreaSize(settings));
    reporting->HandOver(own.data(), own.size(), settings);
    ::testing::internal::CaptureStderr();
    void* a = reporting->Alloc(8, "Test", 1);
    reporting->Free(a);
    void* b = reporting->Alloc(8, "Test", 2); // the same count again: no new mark
    std::string out = ::testing::internal::GetCapturedStderr();
    reporting->Free(b);
    EXPECT_EQ("high loc:0 1:1 2:0 3:0 res:0\n", out);
}

struct Gadget : Tracked {
    explicit Gadget(int v) : value(v) {}
    virtual ~Gadget() = default;
    int value;
};
// The 700-byte payload makes the object larger than the 512-byte slots of pool 2 but smaller than
// the 1200-byte ones of pool 3, while a plain Gadget fits the 32 bytes of pool 1.
struct BigGadget : Gadget {
    BigGadget() : Gadget(7) {}
    char payload[700] = {};
};

TEST(TrackedClasses, ComeFromTheProcessPoolsAndReturnThere) {
    TrackedAllocator& global = GlobalTrackedAllocator();
    // Other code in the process may hold blocks from the shared allocator, so the counts are
    // compared with this starting value. The array counts as one block, which makes three in all.
    uint32_t live = global.Stats().liveBlocks;
    Gadget* small = new ("Test", __LINE__) Gadget(3);
    ASSERT_EQ(TrackedAllocator::kPools, global.State()) << "the test main sets up the pools";
    Gadget* big = new ("Test", __LINE__) BigGadget;
    auto* many = new ("Test", __LINE__) Gadget[2]{Gadget(1), Gadget(2)};
    EXPECT_EQ(TrackedAllocator::kPool1, TrackedAllocator::KindOf(small));
    EXPECT_EQ(TrackedAllocator::kPool3, TrackedAllocator::KindOf(big));
    EXPECT_EQ(live + 3, global.Stats().liveBlocks);
    delete small;
    delete big; // through the base: the derived object's block is released
    delete[] many;
    EXPECT_EQ(live, global.Stats().liveBlocks);
}

} // namespace
