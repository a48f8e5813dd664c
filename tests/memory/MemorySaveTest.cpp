/*
 * Checks what the memory manager writes into a saved game and what it makes of that section when
 * reading it back. A round trip takes the blocks of one Arena through Save into a byte string and
 * through Restore into another Arena, where contents, flags and lock counts are compared. Streams
 * with chosen numbers come from Crafted, whose fields start out as a valid one-block stream and
 * are changed before Bytes is called. A fresh arena deals out handle numbers from 51, so blocks of
 * two arenas collide on the same numbers, which several tests rely on.
 */
#include "ByteWriter.h"
#include "FatalHook.h"
#include "MemoryMgr.h"
#include "SaveGame.h"
#include "ScriptedBoxes.h"
#include "Singletons.h"
#include "TestArena.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kText = MemType::Text;
constexpr uint32_t kMovableText = kText | kMemMovable;

struct RecordingOwner : MemoryOwner {
    void OnFree(int, uint16_t tag) override { tags.push_back(tag); }
    std::vector<uint16_t> tags;
};

// A memory manager of its own with the save and restore of its section.
struct Arena {
    explicit Arena(uint32_t bytes = 256 * 1024) : arena(bytes) {}
    void Verify() {
        std::string why;
        EXPECT_TRUE(mm.Verify(&why)) << why;
    }
    uint16_t Block(uint32_t size, uint32_t flags = kMovableText, uint8_t seed = 1) {
        uint16_t h = mm.Alloc(flags, size);
        Fill(h, seed);
        return h;
    }
    // Byte i becomes seed + 7 * i modulo 256, so seed 3 gives 3, 10, 17 and so on; contents
    // shifted by a few bytes or mixed up with a block of another seed no longer match.
    void Fill(uint16_t h, uint8_t seed) {
        auto* p = static_cast<uint8_t*>(mm.Pointer(h));
        for (uint32_t i = 0; i < mm.Descriptor(h).Requested(); ++i)
            p[i] = static_cast<uint8_t>(seed + i * 7);
    }
    // The caller gives the size because a restored block's Requested() also counts the pad bytes
    // saved with it, and those don't follow the pattern.
    bool Holds(uint16_t h, uint8_t seed, uint32_t size) {
        auto* p = static_cast<uint8_t*>(mm.Pointer(h));
        for (uint32_t i = 0; i < size; ++i)
            if (p[i] != static_cast<uint8_t>(seed + i * 7))
                return false;
        return true;
    }
    // SaveRestore serves both directions: 1 writes the section into the stream, 0 in Restore reads
    // it. The returned string outlives both the stream and the arena.
    std::string Save() {
        SaveGame stream;
        stream.StartMemory();
        mm.SaveRestore(&stream, 1);
        return stream.MemoryBytes();
    }
    void Restore(const std::string& bytes) {
        SaveGame stream;
        stream.StartMemory(bytes);
        mm.SaveRestore(&stream, 0);
        EXPECT_FALSE(stream.Failed());
    }

    // Must stay declared before mm: members are set up in the order of their declaration, and mm
    // is bound by calling arena.Mgr().
    TestArena arena;
    MemoryMgr& mm = arena.Mgr();
};

// A stream made by hand: count, restore bytes, resident list, one block, end.
struct Crafted {
    uint32_t count = 2000;
    // The sum of the sizes of the blocks that follow, so it has to grow with handles: three
    // 32-byte blocks need 96. A block larger than this total is refused.
    uint32_t restoreBytes = 32;
    std::vector<uint32_t> residentFlags;
    std::vector<uint16_t> handles = {60};
    uint32_t flags = kMovableText;
    uint32_t size = 32;
    // Zero fits the default movable block. A block without kMemMovable is refused with a count of
    // 0, since a fixed block holds at least one lock.
    uint8_t lockCount = 0;

    std::string Bytes() const {
        ByteWriter w;
        w.U32(count);
        w.U32(restoreBytes);
        w.U32(static_cast<uint32_t>(residentFlags.size()));
        for (uint32_t f : residentFlags)
            w.U32(f);
        // The resident list is two arrays, the flags of its entries and then their tags, not a row
        // of pairs.
        for (size_t i = 0; i < residentFlags.size(); ++i)
            w.U16(7);
        for (uint16_t h : handles) {
            w.U16(h);
            w.U32(flags);
            w.U32(size);
            w.U8(0);
            w.U8(lockCount);
            w.U16(0);
            // Contents are written for sizes below 4096; a larger size gets none, so a huge size
            // can be named without building a huge stream.
            w.Fill(size < 4096 ? size : 0, 0xAB);
        }
        // A zero where the next handle would stand ends the list.
        w.I16(0);
        return w.Take();
    }
};

// What a block looked like just before the save, copied out of its descriptor because the source
// arena is gone by the time of the comparison.
struct Saved {
    uint16_t handle;
    uint32_t flags;
    uint32_t size; // the saved size: requested and pad bytes
    uint32_t requested;
    uint8_t fill;
    uint8_t lockCount;
    uint8_t seed;
};

TEST(MemorySave, EveryBlockComesBackUnderItsNumberInAKernelWhoseMemoryDiffers) {
    std::string bytes;
    std::vector<Saved> saved;
    {
        Arena source;
        std::vector<std::pair<uint16_t, uint8_t>> blocks;
        blocks.emplace_back(source.Block(40, kMovableText | kMemFill, 3), 3);
        // Without kMemMovable the block is locked from the start, which is how two more Lock calls
        // make 3. kMemSaveLocked lets it be saved without the question a plain locked block
        // raises.
        uint16_t locked = source.Block(100, kText | kMemSaveLocked, 5);
        source.mm.Lock(locked);
        source.mm.Lock(locked); // lock count 3
        blocks.emplace_back(locked, 5);
        uint16_t trimmed = source.Block(64, kMovableText, 9);
        source.mm.TrimFront(trimmed, 5); // the user's data now starts inside the block
        // Filled again so that the pattern starts at the new front; with the first fill alone the
        // data would begin with 9 + 5 * 7 = 44.
        source.Fill(trimmed, 9);
        blocks.emplace_back(trimmed, 9);
        uint16_t fixed = source.mm.Alloc(MemType::Array | kMemMovable, 24, 0, nullptr, 0, 30);
        source.Fill(fixed, 11);
        blocks.emplace_back(fixed, 11);
        blocks.emplace_back(source.Block(70000, kMovableText, 13), 13);
        blocks.emplace_back(source.Block(30, kMovableText | 0x1000, 15), 15);
        source.mm.Free(source.Block(16)); // a gap in the numbers
        for (auto [h, seed] : blocks) {
            const MemDescriptor& d = source.mm.Descriptor(h);
            // The pad bits are masked out because the save folds the padding into the size: what
            // was padding counts as requested in the restored block, so its pad bits can differ.
            // Subtracting front leaves out the bytes trimmed off.
            saved.push_back({h, d.flags & ~kMemPadMask, d.size - d.front, d.Requested(), d.fill,
                             d.lockCount, seed});
        }
        bytes = source.Save();
    }

    // The kernel restored into holds other blocks, some under the saved numbers, others
    // under numbers the save does not use.
    Arena target;
    for (uint32_t size : {200, 16, 48, 1000, 64, 32, 80})
        target.Block(size, kMovableText, 99);
    // The target's seventh and last block, 80 bytes long: numbers run from 51, so it gets 57. The
    // saved blocks' numbers end below that, so the restore has to leave it alone.
    uint16_t keep = 57;
    ASSERT_TRUE(target.mm.IsValid(keep));

    target.Restore(bytes);
    target.Verify();
    for (const Saved& s : saved) {
        SCOPED_TRACE(s.handle);
        ASSERT_TRUE(target.mm.IsValid(s.handle));
        const MemDescriptor& d = target.mm.Descriptor(s.handle);
        EXPECT_EQ(s.flags, d.flags & ~kMemPadMask);
        EXPECT_EQ(s.size, d.Requested());
        EXPECT_EQ(s.fill, d.fill);
        EXPECT_EQ(s.lockCount, d.lockCount);
        EXPECT_EQ(0, d.tag);
        EXPECT_EQ(nullptr, d.owner);
        EXPECT_TRUE(target.Holds(s.handle, s.seed, s.requested));
    }
    EXPECT_TRUE(target.Holds(keep, 99, 80));
}

// What a saved number's descriptor held before: a used block with an owner (freed, the
// owner told), free space (moved to another number and still free), a block of type byte
// 87 (freed like any other).
TEST(MemorySave, WhatHeldASavedNumberMakesRoomForTheSavedBlock) {
    Arena target;
    RecordingOwner owner;
    uint16_t used = target.mm.Alloc(kMovableText, 50, 77, &owner);
    uint16_t keep = target.Block(40, kMovableText, 21);
    uint16_t space = target.Block(60);
    uint16_t odd = target.Block(20, 87 | kMemMovable);
    uint16_t keep2 = target.Block(40, kMovableText, 23);
    target.mm.Free(space);
    ASSERT_EQ((std::vector<uint16_t>{51, 52, 53, 54, 55}),
              (std::vector<uint16_t>{used, keep, space, odd, keep2}));
    ASSERT_TRUE(target.mm.Descriptor(space).flags & kMemFree);
    // The used blocks of 50 and 20 bytes take 64 and 32 and give back 96 when freed, which is just
    // what three restored 32-byte blocks need. The free total must therefore come out unchanged.
    uint32_t freeBefore = target.mm.FreeMemory();

    Crafted crafted;
    crafted.handles = {used, space, odd};
    crafted.restoreBytes = 3 * crafted.size;
    target.Restore(crafted.Bytes());
    target.Verify();
    EXPECT_EQ(std::vector<uint16_t>{77}, owner.tags);
    for (uint16_t h : crafted.handles) {
        SCOPED_TRACE(h);
        ASSERT_TRUE(target.mm.IsValid(h));
        EXPECT_EQ(crafted.size, target.mm.Descriptor(h).Requested());
        EXPECT_EQ(0xAB, *static_cast<uint8_t*>(target.mm.Pointer(h)));
    }
    EXPECT_EQ(0, target.mm.CountOfType(87));
    EXPECT_TRUE(target.Holds(keep, 21, 40));
    EXPECT_TRUE(target.Holds(keep2, 23, 40));
    // The free space is still free: only the old used blocks' bytes came back to it.
    EXPECT_EQ(freeBefore + 64 + 32 - 3 * crafted.size, target.mm.FreeMemory());
}

TEST(MemorySave, ASaveWithoutBlocksHoldsTheCountsAndTheEndMarkerAlone) {
    Arena arena;
    ByteWriter expected;
    // The first number is the size of the descriptor table, not the number of blocks, so an arena
    // with nothing in it still writes its full table size.
    expected.U32(MemoryMgr::kInitialDescriptors);
    expected.U32(0);
    expected.U32(0);
    expected.I16(0);
    EXPECT_EQ(expected.Data(), arena.Save());
}

TEST(MemorySave, TheFirstFiftyResidentResourcesAreListedAndQueriedSamplesMarked) {
    std::string bytes;
    {
        Arena source(1024 * 1024);
        // Says yes for odd numbers: WAVE 3 comes back with kMemPurgeable added and Audio 4
        // without. Sync 5 is odd too but stays unmarked, so the answer doesn't count for that
        // type. The hook is global and has to stay set until the save is done, then be cleared for
        // later tests.
        gMemoryHooks.querySample = [](uint16_t number) { return number % 2; };
        source.mm.Alloc(MemType::Font_Res | kMemMovable | kMemResident, 16, 500);  // not listed
        source.mm.Alloc(MemType::View_Res | kMemMovable | kMemPurgeable, 16, 501); // purgeable
        source.mm.Alloc(MemType::Pic_Res | kMemResident, 16, 502);                 // locked
        source.mm.Alloc(MemType::WAVE_Res | kMemMovable | kMemResident, 16, 3);
        source.mm.Alloc(MemType::Audio_Res | kMemMovable | kMemResident, 16, 4);
        source.mm.Alloc(MemType::Sync_Res | kMemMovable | kMemResident, 16, 5);
        for (uint16_t tag = 100; tag < 160; ++tag)
            source.mm.Alloc(MemType::View_Res | kMemMovable | kMemResident, 16, tag);
        bytes = source.Save();
        gMemoryHooks.querySample = nullptr;
    }
    Arena target(1024 * 1024);
    RecordingOwner resources;
    target.mm.Alloc(MemType::View_Res | kMemMovable | kMemResident, 16, 900, &resources);
    target.Restore(bytes);
    target.Verify();
    EXPECT_EQ(std::vector<uint16_t>{900}, resources.tags); // the running game's resource went

    ASSERT_TRUE(target.mm.IsValid(MemoryMgr::kResidentListHandle));
    const MemDescriptor& list = target.mm.Descriptor(MemoryMgr::kResidentListHandle);
    EXPECT_EQ(MemType::View_Res | 0x1000u | kMemMovable, list.flags & ~kMemPadMask);
    // Room for 50 entries: 50 flags of 4 bytes, then 50 tags of 2 bytes, 200 + 100 = 300. Hence
    // the tags are read from offset 200.
    ASSERT_EQ(300u, list.Requested());
    const uint8_t* p = list.Address();
    // Puts the value together from its low byte up. The top byte is widened to uint32_t first,
    // because shifting an int by 24 can run into its sign bit.
    auto flagsAt = [&](int k) {
        return p[4 * k] | p[4 * k + 1] << 8 | p[4 * k + 2] << 16 | uint32_t{p[4 * k + 3]} << 24;
    };
    auto tagAt = [&](int k) { return p[200 + 2 * k] | p[200 + 2 * k + 1] << 8; };
    EXPECT_EQ(MemType::WAVE_Res | kMemMovable | kMemResident | kMemPurgeable, flagsAt(0));
    EXPECT_EQ(MemType::Audio_Res | kMemMovable | kMemResident, flagsAt(1));
    EXPECT_EQ(MemType::Sync_Res | kMemMovable | kMemResident, flagsAt(2));
    EXPECT_EQ((std::vector<int>{3, 4, 5, 100}),
              (std::vector<int>{tagAt(0), tagAt(1), tagAt(2), tagAt(3)}));
    // Entries 0 to 2 hold tags 3, 4 and 5, so entry 49 is the 47th view, 100 + 46 = 146; the views
    // from 147 to 159 no longer fit.
    EXPECT_EQ(146, tagAt(49));

    // A save while the list is still there neither writes nor lists it.
    Arena third(1024 * 1024);
    third.Restore(target.Save());
    third.Verify();
    EXPECT_FALSE(third.mm.IsValid(MemoryMgr::kResidentListHandle));
}

struct AlertCase {
    const char* name;
    uint32_t flags;
    bool owned;
    std::vector<int> answers;
    std::optional<FatalError> alert; // none: no box
};

TEST(MemorySave, BlocksThatCantBeSavedAreAskedAboutAndLeftOut) {
    // The rows also show which rule goes first: an owned block brings the object alert even with
    // kMemSaveLocked set, and kMemNeverSave leaves a block out silently although kMemSaveLocked
    // alone would let it in.
    const AlertCase cases[] = {
        {"owned movable", kMovableText, true, {IDYES}, kAlertObjectBlockNotSaved},
        {"owned save-locked", kText | kMemSaveLocked, true, {IDYES}, kAlertObjectBlockNotSaved},
        {"locked", kText, false, {IDYES}, kAlertLockedBlockNotSaved},
        {"never saved", kText | kMemSaveLocked | kMemNeverSave, false, {}, std::nullopt},
        {"unsaved", kMovableText | kMemUnsaved, false, {}, std::nullopt},
    };
    for (const AlertCase& c : cases) {
        SCOPED_TRACE(c.name);
        Arena arena;
        RecordingOwner owner;
        uint16_t h = arena.mm.Alloc(c.flags, 32, 0, c.owned ? &owner : nullptr);
        ScriptedBoxes boxes(c.answers);
        std::string bytes = arena.Save();
        ASSERT_EQ(c.alert ? 1u : 0u, boxes.Shown().size());
        if (c.alert) {
            EXPECT_NE(std::string::npos, boxes.Shown()[0].text.find(NumberedReport(*c.alert)));
            EXPECT_NE(std::string::npos, boxes.Shown()[0].text.find("Memmgr"));
        }
        // Three 4-byte counts and the 2-byte end marker make 14, so nothing of the block went in.
        EXPECT_EQ(14u, bytes.size()) << "handle " << h << " was written";

        // A size estimate asks nothing and counts the block as if it went in.
        SaveGame counting;
        counting.SetCounting(true);
        arena.mm.SaveRestore(&counting, 1);
        // Number, header and contents of the block make 46, so the estimate is 60 where the save
        // itself came to 14. Blocks flagged as not to be saved add nothing to either.
        uint32_t written = c.alert ? 2 + 12 + 32 : 0;
        EXPECT_EQ(14 + written, counting.Count());
    }
}

TEST(MemorySave, NoToTheQuestionEndsTheProgramWithExitCode2) {
    Arena arena;
    arena.mm.Alloc(kText, 32);
    // A locked block without kMemSaveLocked is what raises the question. Refusing ends with code
    // 2, whereas a failed restore ends with 255.
    ScriptedBoxes boxes({IDNO});
    EXPECT_FATAL(arena.Save(), 2, "");
}

TEST(MemorySave, ASavedBlockUnderAPersistentOneIsFatal) {
    std::string bytes;
    {
        Arena source;
        source.Block(32);
        bytes = source.Save();
    }
    Arena target;
    // As the first block of its arena it takes 51, the same number as the saved one. An ordinary
    // block there would be freed to make room; a persistent one stops the restore.
    target.mm.Alloc(kMovableText | kMemPersistent, 16);
    EXPECT_FATAL(target.Restore(bytes), 255, NumberedReport(kFatalRestoreOverPersistentBlock));
}

TEST(MemorySave, TheTableGrowsToTheSavedCount) {
    std::string bytes;
    uint16_t last = 0;
    {
        Arena source(1024 * 1024);
        for (int i = 0; i < 2100; ++i)
            last = source.Block(16, kMovableText, static_cast<uint8_t>(i));
        // The save begins with the size of this table, and the target has to reach it before it
        // can take in the blocks with the highest numbers.
        ASSERT_GT(source.mm.DescriptorCount(), 2100u);
        bytes = source.Save();
    }
    Arena target(1024 * 1024);
    target.Restore(bytes);
    target.Verify();
    EXPECT_GE(target.mm.DescriptorCount(), 2100u);
    EXPECT_TRUE(target.Holds(last, static_cast<uint8_t>(2099 % 256), 16));
}

TEST(MemorySave, NumbersThatCantBeRightEndTheRestoreWithAClearError) {
    struct Case {
        const char* name;
        std::function<void(Crafted&)> change;
        const char* text;
    };
    // A row changes a valid stream so that one check refuses it. Some values lie right at the
    // limit: 51 residents where 50 fit, and handle 2000 with a count of 2000, where 1999 is the
    // last that fits.
    const Case cases[] = {
        {"count", [](Crafted& c) { c.count = 40000; }, "descriptor count 40000"},
        {"bytes", [](Crafted& c) { c.restoreBytes = 0x7FFFFFFF; }, "bytes of memory blocks"},
        {"residents", [](Crafted& c) { c.residentFlags.assign(51, 0); }, "resident resource count"},
        {"resident type", [](Crafted& c) { c.residentFlags = {MemType::Font_Res}; },
         "resident resource flags"},
        {"table", [](Crafted& c) { c.handles = {1}; }, "memory handle 1"},
        {"resident list", [](Crafted& c) { c.handles = {46}; }, "memory handle 46"},
        {"beyond the count", [](Crafted& c) { c.handles = {2000}; }, "memory handle 2000"},
        {"order",
         [](Crafted& c) {
             // The total is raised to 64 to cover two blocks, which leaves the repeated number as
             // the thing that is wrong.
             c.handles = {60, 60};
             c.restoreBytes = 64;
         },
         "memory handle 60"},
        {"free flag", [](Crafted& c) { c.flags |= kMemFree; }, "memory block flags"},
        {"persistent flag", [](Crafted& c) { c.flags |= kMemPersistent; }, "memory block flags"},
        {"size 0", [](Crafted& c) { c.size = 0; }, "memory block size 0"},
        {"size beyond the total", [](Crafted& c) { c.size = 48; }, "memory block size 48"},
        {"locked without a lock", [](Crafted& c) { c.flags = kText; },
         "lock count of a locked block 0"},
    };
    {
        // The unchanged stream has to be accepted, or the rows below could fail for a reason other
        // than their change.
        Arena arena;
        Crafted good;
        arena.Restore(good.Bytes());
        arena.Verify();
        EXPECT_TRUE(arena.mm.IsValid(60));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arena arena;
        Crafted crafted;
        c.change(crafted);
        EXPECT_FATAL(arena.Restore(crafted.Bytes()), 255,
                     std::string("Invalid save game: ") + c.text);
    }
}

} // namespace
