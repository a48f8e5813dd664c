#include "MemoryMgr.h"
#include "ArenaMemoryMgr.h"
#include "FatalHook.h"
#include "MemHandle.h"
#include "Singletons.h"
#include "TestArena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kTableBytes = MemoryMgr::kInitialDescriptors * sizeof(MemDescriptor);
constexpr uint32_t kText = MemType::Text;

struct RecordingOwner : MemoryOwner {
    struct Note {
        int type;
        uint16_t tag;
        bool stillValid;
    };
    void OnFree(int type, uint16_t tag) override {
        notes.push_back({type, tag, watched != 0 && gMemoryMgr->IsValid(watched)});
    }
    std::vector<uint16_t> Tags() const {
        std::vector<uint16_t> tags;
        for (const Note& n : notes)
            tags.push_back(n.tag);
        return tags;
    }
    std::vector<Note> notes;
    uint16_t watched = 0;
};

class MemoryMgrTest : public ::testing::Test {
protected:
    void Check() {
        std::string why;
        ASSERT_TRUE(mm.Verify(&why)) << why;
    }
    uint16_t Block(uint32_t size, uint32_t flags = kText | kMemMovable, uint8_t seed = 1) {
        uint16_t h = mm.Alloc(flags, size);
        auto* p = static_cast<uint8_t*>(mm.Pointer(h));
        for (uint32_t i = 0; i < size; ++i)
            p[i] = static_cast<uint8_t>(seed + i);
        return h;
    }
    bool Holds(uint16_t h, uint8_t seed, uint32_t from = 0) {
        auto* p = static_cast<uint8_t*>(mm.Pointer(h));
        uint32_t size = MemHandle(h).Size();
        for (uint32_t i = 0; i < size; ++i)
            if (p[i] != static_cast<uint8_t>(seed + from + i))
                return false;
        return true;
    }
    const MemDescriptor& Desc(uint16_t h) { return mm.Descriptor(h); }

    TestArena arena;
    MemoryMgr& mm = arena.Mgr();
};

TEST_F(MemoryMgrTest, InitPutsTheTableFirstAndTheRestInOneFreeBlock) {
    const MemDescriptor& table = Desc(MemoryMgr::kTableHandle);
    EXPECT_EQ(MemType::Descriptor_Table | kMemTable | kMemMovable | kMemInterruptUse, table.flags);
    EXPECT_EQ(mm.AreaStart(), table.data);
    EXPECT_EQ(kTableBytes, table.size);
    EXPECT_EQ(192u * 1024 - 64, mm.AreaSize());
    ASSERT_EQ(50, mm.FreeListFirst());
    const MemDescriptor& rest = Desc(50);
    EXPECT_EQ(kMemFree | kMemMovable | kMemPurgeable | MemType::Free, rest.flags);
    EXPECT_EQ(mm.AreaSize() - kTableBytes, rest.size);
    EXPECT_TRUE(std::all_of(rest.data, rest.data + rest.size, [](uint8_t b) { return b == 0x5F; }));
    EXPECT_EQ(mm.AreaSize() - kTableBytes, mm.FreeMemory());
    EXPECT_EQ(kMemReleased, Desc(2).flags);
    EXPECT_EQ(mm.AreaSize() / 1024, mm.SizeKB());
    Check();
}

TEST_F(MemoryMgrTest, SizesRoundUpToUnitsAndKeepThePadCount) {
    struct Case {
        uint32_t asked, reserved, size, pad;
    } cases[] = {
        {0, 16, 1, 15}, {5, 16, 5, 11}, {16, 16, 16, 0}, {17, 32, 17, 15}, {100, 112, 100, 12}};
    for (const Case& c : cases) {
        // Pad bits passed in by the caller never survive into the block.
        uint16_t h = mm.Alloc(kText | kMemMovable | kMemPadMask | 0x70000000, c.asked);
        EXPECT_EQ(c.reserved, Desc(h).size) << c.asked;
        EXPECT_EQ(c.size, MemHandle(h).Size()) << c.asked;
        EXPECT_EQ(c.pad, Desc(h).Pad()) << c.asked;
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(mm.Pointer(h)) % 16);
    }
    EXPECT_EQ(0u, MemHandle().Size());
    uint16_t filled = mm.Alloc(kText | kMemMovable | kMemFill, 10, 0, nullptr, 0xAB);
    auto* p = static_cast<uint8_t*>(mm.Pointer(filled));
    EXPECT_TRUE(std::all_of(p, p + 10, [](uint8_t b) { return b == 0xAB; }));
    Check();
}

TEST_F(MemoryMgrTest, LockMovesToTheLockedZoneAndUnlockBack) {
    uint16_t h = Block(40);
    Block(40); // a neighbour, so the block has to move
    void* movable = mm.Pointer(h);
    void* locked = mm.Lock(h);
    EXPECT_NE(movable, locked);
    EXPECT_FALSE(MemHandle(h).Flags() & kMemMovable);
    EXPECT_EQ(1, Desc(h).lockCount);
    EXPECT_EQ(locked, mm.Lock(h));
    EXPECT_EQ(2, Desc(h).lockCount);
    EXPECT_EQ(locked, mm.Unlock(h)); // still locked, same place
    EXPECT_FALSE(MemHandle(h).Flags() & kMemMovable);
    void* back = mm.Unlock(h);
    EXPECT_NE(locked, back);
    EXPECT_TRUE(MemHandle(h).Flags() & kMemMovable);
    EXPECT_TRUE(Holds(h, 1));
    // Unlocking a movable block with lock count 0 changes nothing.
    uint32_t flags = MemHandle(h).Flags();
    EXPECT_EQ(back, mm.Unlock(h));
    EXPECT_EQ(flags, MemHandle(h).Flags());
    Check();
}

TEST_F(MemoryMgrTest, FixedNumbersAreGivenOnRequestAndReleasedAtOnce) {
    uint32_t before = mm.FreeMemory();
    uint16_t h =
        mm.Alloc(MemType::Patch_Table | kMemPersistent | kMemMovable, 100, 0, nullptr, 0, 29);
    EXPECT_EQ(29, h);
    EXPECT_FATAL(mm.Alloc(kText | kMemMovable, 10, 0, nullptr, 0, 29), 255,
                 "handle 29 is already in use");
    for (uint16_t bad : {uint16_t{1}, uint16_t{50}, uint16_t{60000}})
        EXPECT_FATAL(mm.Alloc(kText | kMemMovable, 10, 0, nullptr, 0, bad), 255,
                     "asked for by number");
    Check();
    mm.Free(29);
    EXPECT_EQ(kMemReleased, Desc(29).flags);
    EXPECT_EQ(before, mm.FreeMemory());
    Check();
}

// Holes of 48, 32, 32 and 64 bytes, low to high, each kept apart by a used block: a
// movable block goes to the least hole that holds it, the lower of two equal ones first,
// and an exact fit wins over the big free block at the top.
TEST_F(MemoryMgrTest, MovableBlocksTakeTheLeastHoleThatHoldsThemLowestFirst) {
    const uint32_t holeSizes[] = {48, 32, 32, 64};
    uint8_t* hole[4];
    uint16_t gap[4];
    for (int k = 0; k < 4; ++k) {
        gap[k] = Block(holeSizes[k]);
        hole[k] = Desc(gap[k]).data;
        Block(16); // keeps the holes apart
    }
    for (uint16_t g : gap)
        mm.Free(g);
    Check();
    struct Case {
        uint32_t size;
        int hole; // -1: the free block at the top
    } cases[] = {{30, 1}, {17, 2}, {33, 0}, {64, 3}, {20, -1}};
    for (const Case& c : cases) {
        uint16_t h = mm.Alloc(kText | kMemMovable, c.size);
        if (c.hole >= 0)
            EXPECT_EQ(hole[c.hole], Desc(h).data) << c.size;
        else
            EXPECT_LT(hole[3], Desc(h).data) << c.size;
        Check();
    }
}

// A locked block is cut from the top of the highest free block that holds it; the
// topmost free block of the movable zone counts only when no movable block lies above
// it, else the movable zone is compacted first and the block goes below the locked ones.
TEST_F(MemoryMgrTest, LockedBlocksGoToTheTopAndNeverBelowAMovableBlock) {
    uint16_t a = Block(64, kText | kMemMovable, 1);
    uint16_t b = Block(64, kText | kMemMovable, 2);
    uint16_t top = mm.Alloc(kText, 32);
    const uint8_t* areaEnd = mm.AreaStart() + mm.AreaSize();
    EXPECT_EQ(areaEnd - 32, Desc(top).data);
    // A hole in the locked zone: the next locked block that fits goes there, from its top.
    uint16_t high = mm.Alloc(kText, 96);
    uint16_t low = mm.Alloc(kText, 16);
    mm.Free(high);
    uint16_t inHole = mm.Alloc(kText, 80);
    EXPECT_EQ(areaEnd - 32 - 80, Desc(inHole).data);
    uint16_t exact = mm.Alloc(kText, 16);
    EXPECT_EQ(areaEnd - 32 - 96, Desc(exact).data);
    Check();
    // The movable zone filled up to the locked zone, then a hole below a movable block.
    uint32_t rest = Desc(mm.FreeListFirst()).size;
    for (uint16_t f = mm.FreeListFirst(); f != 0; f = Desc(f).statusNext)
        if (Desc(f).flags & kMemMovable)
            rest = Desc(f).size;
    uint16_t filler = Block(rest, kText | kMemMovable, 3);
    (void)filler;
    uint8_t* bAt = Desc(b).data;
    mm.Free(a);
    Check();
    uint16_t locked = mm.Alloc(kText, 40);
    // Not in a's hole: b moved down over it and the block lies just below the locked zone.
    EXPECT_NE(bAt, Desc(b).data);
    EXPECT_TRUE(Holds(b, 2));
    EXPECT_EQ(Desc(low).data - 48, Desc(locked).data);
    Check();
}

// Compaction lifts a small hole over the movable blocks up to the locked zone, where
// nothing joins it: the hole keeps its size at its new address, and the next block of
// that size is placed there.
TEST_F(MemoryMgrTest, AHoleLiftedByCompactionIsFoundAtItsNewAddress) {
    uint16_t a = Block(32, kText | kMemMovable, 1);
    uint16_t b = Block(48, kText | kMemMovable, 2);
    mm.Alloc(kText, Desc(mm.FreeListFirst()).size); // the locked zone takes all the rest
    ASSERT_EQ(0, mm.FreeListFirst());
    mm.Free(a);
    ASSERT_EQ(32u, mm.Compact(MemoryMgr::kPurgeAll));
    Check();
    uint16_t f = mm.FreeListFirst();
    EXPECT_EQ(Desc(b).data + 48, Desc(f).data);
    EXPECT_TRUE(Holds(b, 2));
    uint16_t c = mm.Alloc(kText | kMemMovable, 20);
    EXPECT_EQ(Desc(b).data + 48, Desc(c).data);
    Check();
}

TEST_F(MemoryMgrTest, FreeingThreeNeighboursInAnyOrderLeavesOneFreeBlock) {
    int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (auto& order : orders) {
        uint16_t h[3] = {Block(20), Block(50), Block(70)};
        uint16_t guard = Block(10);
        uint8_t* start = Desc(h[0]).data;
        for (int i : order) {
            mm.Free(h[i]);
            Check();
        }
        ASSERT_NE(0, mm.FreeListFirst());
        EXPECT_EQ(start, Desc(mm.FreeListFirst()).data);
        EXPECT_EQ(32u + 64 + 80, Desc(mm.FreeListFirst()).size);
        mm.Free(guard);
        Check();
    }
}

TEST_F(MemoryMgrTest, GrowingKeepsTheHandleAndMovesOnlyWhenBlocked) {
    uint16_t a = Block(30);
    uint16_t b = Block(30);
    uint16_t c = Block(30);
    mm.Free(b);
    void* at = mm.Pointer(a);
    EXPECT_EQ(at, mm.Realloc(a, 60)); // the free neighbour gives its bytes
    EXPECT_EQ(60u, MemHandle(a).Size());
    void* moved = mm.Realloc(a, 200); // c is in the way
    EXPECT_NE(at, moved);
    auto* p = static_cast<uint8_t*>(moved);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(static_cast<uint8_t>(1 + i), p[i]);
    uint32_t free = mm.FreeMemory();
    mm.Realloc(a, 40); // the tail is freed and merges with the space above
    EXPECT_EQ(free + 160, mm.FreeMemory());
    EXPECT_TRUE(Holds(c, 1));
    Check();
}

TEST_F(MemoryMgrTest, GrownBytesOfAFillBlockGetItsFillByte) {
    uint16_t h = mm.Alloc(kText | kMemMovable | kMemFill, 5, 0, nullptr, 0x11);
    uint16_t next = Block(16);
    auto* p = static_cast<uint8_t*>(mm.Realloc(h, 12)); // in place: only pad bytes were there
    EXPECT_TRUE(std::all_of(p, p + 12, [](uint8_t b) { return b == 0x11; }));
    p = static_cast<uint8_t*>(mm.Realloc(h, 40)); // moved
    EXPECT_TRUE(std::all_of(p, p + 40, [](uint8_t b) { return b == 0x11; }));
    EXPECT_TRUE(Holds(next, 1));
    Check();
}

TEST_F(MemoryMgrTest, TrimFrontKeepsTheRestInPlace) {
    uint16_t h = Block(40);
    Block(10);
    auto* at = static_cast<uint8_t*>(mm.Pointer(h));
    EXPECT_EQ(0, mm.TrimFront(h, 0));
    EXPECT_EQ(0, mm.TrimFront(h, 41));
    uint32_t free = mm.FreeMemory();
    EXPECT_EQ(1, mm.TrimFront(h, 5));
    EXPECT_EQ(at + 5, mm.Pointer(h));
    EXPECT_EQ(35u, MemHandle(h).Size());
    EXPECT_EQ(free, mm.FreeMemory()); // less than a unit: nothing given up yet
    EXPECT_EQ(1, mm.TrimFront(h, 20));
    EXPECT_EQ(at + 25, mm.Pointer(h));
    EXPECT_EQ(free + 16, mm.FreeMemory()); // the first unit went back
    EXPECT_TRUE(Holds(h, 1, 25));
    EXPECT_EQ(1, mm.TrimFront(h, 15)); // all of it
    EXPECT_EQ(0u, MemHandle(h).Size());
    Check();
    mm.Free(h);
    Check();
}

TEST_F(MemoryMgrTest, SplitHandsTheHeadOrTheTailToANewBlock) {
    RecordingOwner owner;
    uint16_t h = Block(100);
    Block(10);
    auto* at = static_cast<uint8_t*>(mm.Pointer(h));
    uint16_t head = mm.Split(h, 13, MemType::Code | kMemMovable, 7, &owner, true);
    EXPECT_EQ(13u, MemHandle(head).Size());
    EXPECT_EQ(MemType::Code, MemHandle(head).Type());
    EXPECT_EQ(7, Desc(head).tag);
    EXPECT_EQ(&owner, Desc(head).owner);
    EXPECT_TRUE(Holds(head, 1));
    EXPECT_EQ(at + 13, mm.Pointer(h)); // the rest did not move
    EXPECT_TRUE(Holds(h, 1, 13));
    uint16_t tail = mm.Split(h, 30, kText | kMemMovable);
    EXPECT_EQ(30u, MemHandle(h).Size());
    EXPECT_EQ(57u, MemHandle(tail).Size());
    EXPECT_TRUE(Holds(tail, 1, 43));
    EXPECT_TRUE(Holds(h, 1, 13));
    EXPECT_FATAL(mm.Split(h, 31, kText | kMemMovable), 255, "beyond");
    Check();
}

TEST_F(MemoryMgrTest, InvalidHandlesEndTheProgramAsBadMemoryHandles) {
    uint16_t freed = Block(10);
    mm.Free(freed);
    for (uint16_t h : {uint16_t{0}, freed, uint16_t{50}, uint16_t{1999}, uint16_t{2000}}) {
        SCOPED_TRACE(h);
        EXPECT_FATAL(mm.Free(h), 255, NumberedReport(kFatalBadMemoryHandle));
        EXPECT_FATAL(mm.Lock(h), 255, NumberedReport(kFatalBadMemoryHandle));
        EXPECT_FATAL(mm.Unlock(h), 255, NumberedReport(kFatalBadMemoryHandle));
        EXPECT_FATAL(mm.Realloc(h, 4), 255, NumberedReport(kFatalBadMemoryHandle));
        EXPECT_FATAL(mm.TrimFront(h, 4), 255, NumberedReport(kFatalBadMemoryHandle));
        EXPECT_FATAL(mm.Split(h, 4, kText), 255,
                     NumberedReport(kFatalBadMemoryHandle) + " \nMemmgr(");
    }
    EXPECT_FATAL(mm.Free(MemoryMgr::kTableHandle), 255, "table can't be freed");
    Check();
}

TEST_F(MemoryMgrTest, CountsTypesAndFindsHandlesByAddress) {
    EXPECT_EQ(-1, mm.CountOfType(MemType::Free));
    EXPECT_EQ(0, mm.CountOfType(MemType::No_Resource));
    EXPECT_EQ(1, mm.CountOfType(MemType::Descriptor_Table));
    uint16_t a = mm.Alloc(kText | kMemMovable, 5);
    mm.Alloc(kText, 40);
    EXPECT_EQ(2, mm.CountOfType(MemType::Text));
    auto* p = static_cast<uint8_t*>(mm.Pointer(a));
    EXPECT_EQ(a, mm.FindHandle(p));
    EXPECT_EQ(a, mm.FindHandle(p + 4));
    EXPECT_EQ(0, mm.FindHandle(p + 5)); // a pad byte
    EXPECT_EQ(MemoryMgr::kTableHandle, mm.FindHandle(p - 1));
    EXPECT_EQ(0, mm.FindHandle(mm.Descriptor(mm.FreeListFirst()).data)); // free space
}

TEST(MemoryTypeNames, NameEveryCodeOfTheTable) {
    struct Case {
        int type;
        const char* name;
    } cases[] = {{0, "View_Res"},
                 {27, "ZZZ_Res"},
                 {48, "Driver"},
                 {53, "Array"},
                 {69, "Polygon floating points"},
                 {86, "Edit"},
                 {112, "No_Resource"},
                 {113, "Free"},
                 {30, "Unknown MemType: 30"},
                 {200, "Unknown MemType: 200"}};
    for (const Case& c : cases)
        EXPECT_STREQ(c.name, MemoryMgr::TypeName(c.type));
}

TEST_F(MemoryMgrTest, OwnersAreToldBeforeTheBlockGoes) {
    RecordingOwner owner;
    uint16_t h = mm.Alloc(MemType::Pic_Res | kMemMovable | kMemPurgeable, 64, 812, &owner);
    owner.watched = h;
    mm.Free(h);
    ASSERT_EQ(1u, owner.notes.size());
    EXPECT_EQ(MemType::Pic_Res, owner.notes[0].type);
    EXPECT_EQ(812, owner.notes[0].tag);
    EXPECT_TRUE(owner.notes[0].stillValid);
}

TEST_F(MemoryMgrTest, FreeMemoryCountsPurgeableBytesOfTheMovableZone) {
    uint32_t all = mm.FreeMemory();
    mm.Alloc(MemType::Pic_Res | kMemMovable | kMemPurgeable, 100); // 112 obtainable
    mm.Alloc(kText | kMemMovable, 100);                            // not
    uint16_t locked = mm.Alloc(kText, 50);                         // top of the area
    uint16_t below = mm.Alloc(kText, 50);
    EXPECT_EQ(all - 112 - 64 - 64, mm.FreeMemory());
    EXPECT_EQ(0u, mm.FreeLockedBytes());
    mm.Free(locked); // a hole in the locked zone
    EXPECT_EQ(all - 112 - 64 - 64, mm.FreeMemory());
    EXPECT_EQ(64u, mm.FreeLockedBytes());
    mm.Free(below); // merges with the movable zone's top
    Check();
}

TEST_F(MemoryMgrTest, CompactionMovesInterruptBlocksUnderTheAudioLock) {
    static int entered, left;
    entered = left = 0;
    gMemoryHooks.enterAudioLock = [] { ++entered; };
    gMemoryHooks.leaveAudioLock = [] { ++left; };
    uint16_t hole = Block(64);
    uint16_t irq = Block(32, kText | kMemMovable | kMemInterruptUse, 3);
    uint16_t plain = Block(48, kText | kMemMovable, 5);
    mm.Free(hole);
    mm.Compact(MemoryMgr::kPurgeAll);
    gMemoryHooks = MemoryHooks();
    EXPECT_EQ(1, entered);
    EXPECT_EQ(1, left);
    EXPECT_TRUE(Holds(irq, 3));
    EXPECT_TRUE(Holds(plain, 5));
    EXPECT_EQ(Desc(MemoryMgr::kTableHandle).data + kTableBytes, Desc(irq).data);
    Check();
}

// Locking (or growing) a purgeable block needs a new block for it; the low-memory
// sequence that makes room must not throw away the very block being moved.
TEST_F(MemoryMgrTest, ABlockIsNotPurgedToMakeRoomForItself) {
    RecordingOwner owner;
    uint32_t flags = MemType::Pic_Res | kMemMovable | kMemPurgeable;
    uint16_t older = mm.Alloc(flags, 4000, 1, &owner);
    std::memset(mm.Pointer(older), 0x42, 4000);
    uint16_t newer = mm.Alloc(flags, 4000, 2, &owner);
    mm.Alloc(kText, mm.FreeMemory() - 8000 - 16 * 2); // nearly everything else, locked
    mm.SetMoveOnAlloc(true);
    auto* p = static_cast<uint8_t*>(mm.Lock(older));
    EXPECT_EQ((std::vector<uint16_t>{2}), owner.Tags());
    EXPECT_FALSE(mm.IsValid(newer));
    EXPECT_TRUE(std::all_of(p, p + 4000, [](uint8_t b) { return b == 0x42; }));
    EXPECT_TRUE(MemHandle(older).Flags() & kMemPurgeable); // put back after the move
    Check();
}

// The least area: the table, one small free block. A locked request larger than all of
// it purges, compacts and then fails with the out-of-memory text.
TEST(MemoryMgrTight, PurgesThenCompactsThenFails) {
    ArenaMemoryMgr mm(kTableBytes + 64 + 64);
    mm.Init(UINT32_MAX);
    ASSERT_EQ(kTableBytes + 64, mm.AreaSize());
    MemoryMgr* previous = gMemoryMgr;
    gMemoryMgr = &mm;
    RecordingOwner owner;
    mm.Alloc(MemType::View_Res | kMemMovable | kMemPurgeable, 32, 9, &owner);
    uint16_t keep = mm.Alloc(kText | kMemMovable, 10);
    EXPECT_FATAL(mm.Alloc(kText, 64), 255, "Out of Memory: need=64 got=48 freeLocked=0 Text=0");
    EXPECT_EQ((std::vector<uint16_t>{9}), owner.Tags());
    EXPECT_TRUE(mm.IsValid(keep));
    EXPECT_EQ(mm.Descriptor(MemoryMgr::kTableHandle).data + kTableBytes, mm.Descriptor(keep).data);
    std::string why;
    EXPECT_TRUE(mm.Verify(&why)) << why;
    gMemoryMgr = previous;
}

TEST_F(MemoryMgrTest, LowMemoryPurgesThenFreesTheReserveThenAsksTheAudio) {
    static std::vector<int> asked;
    static uint16_t audioBuffer;
    asked.clear();
    RecordingOwner owner;
    // From the top down: a filler, then the audio buffer and the reserve just above the
    // movable zone, so that their bytes join it when freed.
    mm.Alloc(kText, mm.FreeMemory() - 40000);
    audioBuffer = mm.Alloc(MemType::Audio_Buffer, 8000);
    mm.Alloc(kText, 8000, 0, &owner, 0, MemoryMgr::kReserveHandle);
    mm.Alloc(MemType::Pic_Res | kMemMovable | kMemPurgeable, 8000, 1, &owner);
    mm.Alloc(MemType::Pic_Res | kMemMovable | kMemPurgeable, 8000, 2, &owner);
    gMemoryHooks.releaseSample = [](int which) {
        asked.push_back(which);
        if (which == -1 && audioBuffer != 0) {
            gMemoryMgr->Free(audioBuffer);
            audioBuffer = 0;
            return 1;
        }
        return 0;
    };
    // 40000 - 32000 = 8000 free; 36000 needs both purges, the reserve and the audio buffer.
    uint16_t big = mm.Alloc(kText | kMemMovable, 36000);
    gMemoryHooks = MemoryHooks();
    EXPECT_TRUE(mm.IsValid(big));
    EXPECT_EQ((std::vector<uint16_t>{2, 1, 0}), owner.Tags()); // latest found first, then 47
    EXPECT_EQ((std::vector<int>{-4, -1}), asked);
    EXPECT_EQ(kMemReleased, mm.Descriptor(MemoryMgr::kReserveHandle).flags);
    Check();
}

TEST_F(MemoryMgrTest, TooLittleMemoryEndsWithExitCode255) {
    ArenaMemoryMgr small(200000);
    EXPECT_FATAL(small.Init(UINT32_MAX, 300000), 255,
                 "Insufficient memory; 100000 more bytes required");
    ArenaMemoryMgr tiny(1000); // not even the table fits
    EXPECT_FATAL(tiny.Init(UINT32_MAX), 255, "Insufficient memory;");
}

// The table grows by a tenth when it runs low, keeps every block, and stops at 32767
// descriptors with a clear error.
TEST(MemoryMgrTable, GrowsUntilTheHandleNumbersRunOut) {
    TestArena arena(4 * 1024 * 1024);
    MemoryMgr& mm = arena.Mgr();
    std::vector<uint16_t> handles;
    for (int i = 0; i < 1960; ++i)
        handles.push_back(mm.Alloc(kText | kMemMovable, 2, static_cast<uint16_t>(i)));
    EXPECT_EQ(2200u, mm.DescriptorCount());
    std::string why;
    ASSERT_TRUE(mm.Verify(&why)) << why;
    bool ended = false;
    try {
        for (int i = 0; i < 40000; ++i)
            handles.push_back(
                mm.Alloc(kText | kMemMovable, 2, static_cast<uint16_t>(handles.size())));
    } catch (const FatalExit& e) {
        ended = true;
        EXPECT_EQ(255, e.code);
        EXPECT_NE(std::string::npos, e.text.find("Out of memory handles")) << e.text;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(MemoryMgr::kMaxDescriptors, mm.DescriptorCount());
    // Every number from 50 up describes a block: one of the test's or a free one.
    size_t freeBlocks = 0;
    for (uint16_t f = mm.FreeListFirst(); f != 0; f = mm.Descriptor(f).statusNext)
        ++freeBlocks;
    EXPECT_EQ(MemoryMgr::kMaxDescriptors - MemoryMgr::kFirstSearched - freeBlocks, handles.size());
    for (size_t i = 0; i < handles.size(); i += 97)
        EXPECT_EQ(i, mm.Descriptor(handles[i]).tag);
    ASSERT_TRUE(mm.Verify(&why)) << why;
}

} // namespace
