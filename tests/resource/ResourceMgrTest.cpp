// The resource manager on a generated installation and a small arena: lists, locks and
// purges, loads and their failures, chunks and swap files, the report and the tear-down.
#include "FatalHook.h"
#include "KernelErrorMgr.h"
#include "ResTestData.h"
#include "ResVolume.h"
#include "ResourceInstall.h"
#include "ScriptedBoxes.h"
#include "Singletons.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Locking a block's data clears this flag and the last unlock sets it again, so the tests use it
// to see whether a block is pinned.
bool Movable(uint16_t h) {
    return (gMemoryMgr->Descriptor(h).flags & kMemMovable) != 0;
}
// Gives the whole flag word: the memory type in the low byte and attributes such as resident and
// purgeable above it. Callers mask out what they compare.
uint32_t FlagsOf(uint16_t h) {
    return gMemoryMgr->Descriptor(h).flags;
}

} // namespace

TEST(ResourceMgr, GetReleaseLockAndUnlockSurvivePurges) {
    ResourceInstall install;
    ResVolumeWriter set0;
    for (uint16_t n = 1; n <= 4; ++n)
        set0.Add(0, n, Noise(6000, n));
    set0.Add(12, 5, Noise(300, 5));
    install.WriteVolumeSet(0, set0);
    ResourceMgr& mgr = install.Start();

    const uint16_t h1 = mgr.Get(0, 1, 0);
    EXPECT_EQ(install.Bytes(h1), Noise(6000, 1));
    EXPECT_EQ(mgr.Get(0x80, 1, 0), h1); // bit 7 of the type is ignored
    EXPECT_TRUE(Movable(h1));
    EXPECT_EQ(gMemoryMgr->Descriptor(h1).tag, 1);
    // The language does not fix which Get runs first. Whichever does loads the entry, and the
    // other has to return the same handle.
    EXPECT_EQ(mgr.Get(13, 5, 0), 0 + mgr.Get(12, 5, 0)); // audio stands in for wave

    // Two lockers: one unlock leaves the block where the other still uses it.
    const uint16_t h2 = mgr.Get(0, 2, 1);
    EXPECT_FALSE(Movable(h2));
    // A third argument of 1 locks the data on each call, even for a block already loaded. The
    // count is now 2, so it takes two UnlockData calls to make the block movable.
    EXPECT_EQ(mgr.Get(0, 2, 1), h2);
    mgr.UnlockData(0, 2);
    EXPECT_FALSE(Movable(h2));
    mgr.UnlockData(0, 2);
    EXPECT_TRUE(Movable(h2));

    const uint16_t h3 = mgr.Get(0, 3, 0);
    // Lock differs from LockData: it keeps the resource in memory through a purge until Unlock,
    // while the lock taken by Get holds the block in place.
    mgr.Lock(0, 3); // resident: not purged
    mgr.Get(0, 4, 0);
    // Numbers 1, 2 and 4 hold no lock by now, so the purge takes them and their list records go
    // too. Number 3 stays under its old handle.
    gMemoryMgr->Purge(MemoryMgr::kPurgeAll);
    EXPECT_EQ(mgr.Find(0, 1), 0);
    EXPECT_EQ(mgr.Find(0, 2), 0);
    EXPECT_EQ(mgr.Find(0, 4), 0);
    EXPECT_EQ(mgr.Find(0, 3), h3);
    EXPECT_EQ(mgr.Count(0), 1);
    mgr.Unlock(0, 3);
    gMemoryMgr->Purge(MemoryMgr::kPurgeAll);
    EXPECT_EQ(mgr.Count(0), 0);

    EXPECT_EQ(install.Bytes(mgr.Get(0, 4, 0)), Noise(6000, 4)); // read again
    // Exists answers for a resource in memory (4) and for one that is merely on disk (1). Number 9
    // is in neither place.
    EXPECT_EQ(mgr.Exists(0, 4), 1);
    EXPECT_EQ(mgr.Exists(0, 1), 1); // on disk
    EXPECT_EQ(mgr.Exists(0, 9), 0);
    EXPECT_EQ(mgr.Exists(3, 1), 0); // a placeholder type
    mgr.Release(0, 4);
    EXPECT_EQ(mgr.Find(0, 4), 0);
    // An empty list has no first number and answers 0xFFFF.
    EXPECT_EQ(mgr.FirstNumber(0), 0xFFFF);
}

TEST(ResourceMgr, LockingPast255TimesIsFatal) {
    ResourceInstall install;
    ResVolumeWriter set0;
    set0.Add(0, 1, "view");
    install.WriteVolumeSet(0, set0);
    ResourceMgr& mgr = install.Start();
    for (int k = 0; k < 255; ++k)
        mgr.Get(0, 1, 1);
    EXPECT_EQ(gMemoryMgr->Descriptor(mgr.Find(0, 1)).lockCount, 255);
    // The refused Get leaves the count at 255, so LockData meets the same limit on the next line.
    EXPECT_FATAL(mgr.Get(0, 1, 1), 255, "locked 255 times");
    EXPECT_FATAL(mgr.LockData(0, 1), 255, "locked 255 times");
}

TEST(ResourceMgr, ALoadThatPurgesItsOwnListStillLandsInOrder) {
    // The arena has 163840 bytes. Fourteen views of 8000 bytes take 112000, so another 60000
    // cannot fit until some of them are purged.
    ResourceInstall install(160 * 1024);
    ResVolumeWriter set0;
    for (uint16_t n = 1; n <= 14; ++n)
        set0.Add(0, static_cast<uint16_t>(n * 3), Noise(8000, n));
    // The numbers in the list are 3, 6 and so on up to 42, so 20 belongs between 18 and 21.
    // Purging views during the load shifts the records, and a position worked out before it no
    // longer holds.
    set0.Add(0, 20, Noise(60000, 99)); // in the middle of the list
    install.WriteVolumeSet(0, set0);
    ResourceMgr& mgr = install.Start();
    for (uint16_t n = 1; n <= 14; ++n)
        mgr.Get(0, static_cast<uint16_t>(n * 3), 0);
    const int before = mgr.Count(0);
    const uint16_t big = mgr.Get(0, 20, 0);
    // With nothing purged the count would be exactly one more than before.
    EXPECT_LT(mgr.Count(0), before + 1); // others were purged for it
    EXPECT_EQ(install.Bytes(big), Noise(60000, 99));
    EXPECT_EQ(mgr.Find(0, 20), big);
    // After the purge and the insertion the list must still ascend without duplicates, and each
    // record must name a live block whose tag is its own number.
    for (int i = 0; i < mgr.Count(0); ++i) {
        const ResRecord r = mgr.RecordAt(0, i);
        if (i > 0) {
            EXPECT_LT(mgr.RecordAt(0, i - 1).number, r.number);
        }
        ASSERT_TRUE(gMemoryMgr->IsValid(r.handle));
        EXPECT_EQ(gMemoryMgr->Descriptor(r.handle).tag, r.number);
    }
}

TEST(ResourceMgr, MapsEndResidentOnlyWhenStored) {
    ResourceInstall install;
    ResVolumeWriter set0;
    set0.Add(16, 1, Repeat("map ", 4000), EntryPacking::kPacked);
    set0.Add(16, 2, Noise(500, 2), EntryPacking::kStored);
    install.WriteVolumeSet(0, set0);
    ResourceMgr& mgr = install.Start();
    const uint16_t packed = mgr.Get(16, 1, 0);
    EXPECT_EQ(install.Bytes(packed), Repeat("map ", 4000));
    // A packed map ends up purgeable but not resident, while the stored one below keeps both
    // flags.
    EXPECT_EQ(FlagsOf(packed) & (kMemResident | kMemPurgeable), kMemPurgeable);
    const uint16_t stored = mgr.Get(16, 2, 0);
    EXPECT_EQ(FlagsOf(stored) & (kMemResident | kMemPurgeable), kMemResident | kMemPurgeable);
    // The decompression buffer is back at its normal size.
    EXPECT_EQ(mgr.DecompBufferSize(), ResourceMgr::kDecompBufferSize);
}

TEST(ResourceMgr, AMissingResourceAsksAndRetries) {
    ResourceInstall install;
    install.SetKey("view", {"VIEWS"});
    ResVolumeWriter set0;
    set0.Add(0, 1, "one");
    install.WriteVolumeSet(0, set0);
    ResourceMgr& mgr = install.Start();

    // The alert is answered Yes once the file is there.
    struct Inserting : KernelErrorMgr {
        ResourceInstall* install;
        std::string shown;
        // Runs in the middle of the failing Get. It writes the missing file first and then returns
        // 1, the Yes answer, so the retry finds it.
        int AlertBox(const std::string& text) override {
            shown = text;
            install->Write("VIEWS/77.v56", PatchFileBytes(0, "found on retry"));
            return 1;
        }
    } errors;
    errors.install = &install;
    // The handler is a local object, so the global pointer has to be put back before the test
    // ends, or it would point at a dead object.
    KernelErrorMgr* saved = gErrorMgr;
    gErrorMgr = &errors;
    EXPECT_EQ(install.Bytes(mgr.Get(0, 77, 0)), "found on retry");
    gErrorMgr = saved;
    EXPECT_NE(errors.shown.find("Error opening resource 77.v56"), std::string::npos);

    {
        // Yes makes the manager search again. Number 78 is still missing, so it asks a second
        // time, and No ends in the fatal report. No answer may be left over, which shows that it
        // asked twice.
        ScriptedBoxes boxes({IDYES, IDNO});
        EXPECT_FATAL(mgr.Get(0, 78, 0), 255, NumberedReport(kFatalResourceNotRead));
        EXPECT_EQ(boxes.Left(), 0u);
    }
    // The failed load must leave no record behind in the list.
    EXPECT_EQ(mgr.Find(0, 78), 0);
    EXPECT_FATAL(mgr.Get(0, 79, 0), 255,
                 NumberedReport(kFatalResourceNotRead)); // the headless answer is No
    // A missing resource of type 11 ends with a message that names the file, not with the numbered
    // report used for views.
    EXPECT_FATAL(mgr.Get(11, 999, 0), 255, "Can not find 999.pal resource");
}

TEST(ResourceMgr, BadRequestsAndDamagedEntriesAreFatal) {
    ResourceInstall install;
    const std::string text = Repeat("packed text ", 300);
    // Cuts off the 13-byte header to get the bare packed stream, which is then put behind headers
    // with wrong sizes.
    const std::string stream = ResEntry(0, 9, text, EntryPacking::kPacked).substr(13);
    std::string volume;
    std::vector<MapRecord> records;
    auto add = [&](uint16_t listed, const std::string& entry) {
        // The offset is the volume's size before the entry is appended, so the record has to be
        // made first.
        records.push_back({0, listed, static_cast<uint32_t>(volume.size())});
        volume += entry;
    };
    add(6, ResEntry(0, 5, "numbered 5")); // listed as 6
    const uint32_t packed = static_cast<uint32_t>(stream.size());
    // The header promises 5 bytes more than the stream unpacks to, so the data runs short. The
    // next entry promises 5 fewer, so the stream yields more than its block should hold, which
    // counts as damage.
    add(9, ResEntryHeader(0, 9, packed, static_cast<uint32_t>(text.size()) + 5, 0) + stream);
    add(10, ResEntryHeader(0, 10, packed, static_cast<uint32_t>(text.size()) - 5, 0) + stream);
    install.Write("RESMAP.000", ResMapBytes(records));
    install.Write("RESZIL.000", volume);
    ResourceMgr& mgr = install.Start();
    // Type 0x88 is the placeholder 8 with bit 7 set, which is ignored, and 30 lies past the end of
    // the table. Both are refused just like the placeholder 3.
    const struct {
        int type;
        uint16_t number;
        std::string text;
    } cases[] = {
        {3, 1, NumberedReport(kFatalResourceTypeNotLoadable)},
        {0x88, 1, NumberedReport(kFatalResourceTypeNotLoadable)},
        {30, 1, NumberedReport(kFatalResourceTypeNotLoadable)},
        {0, 6, NumberedReport(kFatalVolumeHoldsOtherNumber)},
        {0, 9, NumberedReport(kFatalCompressedDataShort)},
        {0, 10, NumberedReport(kFatalCompressedDataDamaged)},
    };
    for (const auto& c : cases)
        EXPECT_FATAL(mgr.Get(c.type, c.number, 0), 255, c.text);
    // Type 17 is refused when the load is queued, without waiting for the load to run.
    EXPECT_FATAL(mgr.QueueLoad(5, 17, 1, 0), 255, NumberedReport(kFatalResourceTypeNotLoadable));
}

TEST(ResourceMgr, ChunksLoadTheirMembersUnlessLoadedOrPatched) {
    ResourceInstall install;
    ResVolumeWriter set0;
    set0.Add(0, 43, "from the volume");
    // Each member covers one path of the chunk loader: stored, packed, another type, one already
    // in memory, and one that a patch file replaces.
    set0.Add(18, 7,
             ResChunkData({{0, 40, "stored member", EntryPacking::kStored},
                           {0, 41, Repeat("packed member ", 200), EntryPacking::kPacked},
                           {11, 42, Repeat("pal", 600), EntryPacking::kPacked},
                           {0, 43, "from the chunk", EntryPacking::kStored},
                           {0, 44, "shadowed by a patch", EntryPacking::kStored}}),
             EntryPacking::kStored);
    install.WriteVolumeSet(0, set0);
    install.WritePatch(0, 44, "the patch");
    ResourceMgr& mgr = install.Start();
    // Loaded ahead of the chunk, so that the chunk meets a member already in memory. It must keep
    // this block and its handle, and not put its own copy in place.
    const uint16_t h43 = mgr.Get(0, 43, 0);

    const uint16_t marker = mgr.Get(18, 7, 0);
    ASSERT_NE(marker, 0);
    // The members get blocks of their own, so what stays for the chunk itself is a one-byte block.
    // It marks the chunk as loaded, and a second Get returns it.
    EXPECT_EQ(gMemoryMgr->Descriptor(marker).Requested(), 1u);
    EXPECT_EQ(install.Bytes(mgr.Find(0, 40)), "stored member");
    EXPECT_EQ(install.Bytes(mgr.Find(0, 41)), Repeat("packed member ", 200));
    EXPECT_EQ(install.Bytes(mgr.Find(11, 42)), Repeat("pal", 600));
    EXPECT_EQ(mgr.Find(0, 43), h43);
    EXPECT_EQ(install.Bytes(h43), "from the volume");
    // The chunk passes over member 44 because a patch file exists for it. The Get that follows
    // reads the patch.
    EXPECT_EQ(mgr.Find(0, 44), 0);
    EXPECT_EQ(install.Bytes(mgr.Get(0, 44, 0)), "the patch");
    EXPECT_EQ(mgr.Get(18, 7, 0), marker);

    // With chunks switched off, Get and QueueLoad answer 0 for type 18 without a fatal report, and
    // no member is loaded.
    install.SetKey("useChunks", {"False"});
    ResourceMgr& off = install.Start();
    EXPECT_EQ(off.Get(18, 7, 0), 0);
    EXPECT_EQ(off.Count(0), 0);
    EXPECT_EQ(off.QueueLoad(5, 18, 7, 0), 0);
}

// The volume writer's chunk, written with its default packing, loads through the loader:
// the writer stores it even when packing would make it shorter.
TEST(ResourceMgr, AWrittenChunkLoadsThroughTheLoader) {
    ResourceInstall install;
    ResVolumeWriter set0;
    const std::string text = Repeat("a member that packs well ", 100);
    const uint32_t at = set0.Add(
        18, 9,
        ResChunkData({{0, 60, text, EntryPacking::kPacked}, {0, 61, text, EntryPacking::kStored}}));
    const std::string& volume = set0.Volume();
    // The sizes are at offsets 3 and 7 of the entry header, four bytes each. When they are equal,
    // the loader takes the chunk as stored.
    EXPECT_EQ(volume.substr(at + 3, 4), volume.substr(at + 7, 4)); // packed size = unpacked
    for (EntryPacking asked : {EntryPacking::kBest, EntryPacking::kPacked})
        set0.Add(18, asked == EntryPacking::kBest ? 10 : 11,
                 ResChunkData({{0, 62, text, EntryPacking::kStored}}), asked);
    install.WriteVolumeSet(0, set0);
    ResourceMgr& mgr = install.Start();
    ASSERT_NE(mgr.Get(18, 9, 0), 0);
    EXPECT_EQ(install.Bytes(mgr.Find(0, 60)), text);
    EXPECT_EQ(install.Bytes(mgr.Find(0, 61)), text);
    // Chunk 11 was added with kPacked, the strongest request for packing, and still has to load as
    // a stored one.
    ASSERT_NE(mgr.Get(18, 11, 0), 0);
    EXPECT_EQ(install.Bytes(mgr.Find(0, 62)), text);
}

TEST(ResourceMgr, ADamagedChunkIsNamed) {
    ResourceInstall install;
    std::string chunk = ResChunkData({{0, 40, "member", EntryPacking::kStored}});
    // Offset 3 is the low byte of the packed size. The real size is 6 and the chunk has 19 bytes,
    // header included, so a body of 100 would end far outside it.
    chunk[3] = 100; // the member's packed size runs past the chunk
    ResVolumeWriter set0;
    set0.Add(18, 7, chunk, EntryPacking::kStored);
    // This chunk is sound in its sizes, but its member has type 17, which the loader refuses.
    set0.Add(18, 8, ResChunkData({{17, 1, "x", EntryPacking::kStored}}), EntryPacking::kStored);
    install.WriteVolumeSet(0, set0);
    ResourceMgr& mgr = install.Start();
    EXPECT_FATAL(mgr.Get(18, 7, 0), 255, "Chunk 7.chk");
    EXPECT_FATAL(mgr.Get(18, 8, 0), 255, "a type that cannot be loaded");
}

// Members that do not fit beside their expansion are parked in swap files and read back
// from there; one that does not fit even packed is left to the normal search.
TEST(ResourceMgr, ChunkMembersSwapOutUnderMemoryPressure) {
    ResourceInstall install(192 * 1024);
    const std::string big = Repeat("a member that packs well; ", 40000);
    // The size of the packed body alone, without the 13-byte header. The three chunks hold the
    // same data, so one value serves for all of them.
    const uint32_t packed =
        static_cast<uint32_t>(ResEntry(0, 50, big, EntryPacking::kPacked).size() - 13);
    ResVolumeWriter set0;
    set0.Add(18, 7, ResChunkData({{0, 50, big, EntryPacking::kPacked}}), EntryPacking::kStored);
    set0.Add(18, 8, ResChunkData({{0, 51, big, EntryPacking::kPacked}}), EntryPacking::kStored);
    set0.Add(18, 9, ResChunkData({{0, 52, big, EntryPacking::kPacked}}), EntryPacking::kStored);
    // Gives number 52 a second source. Numbers 50 and 51 exist in their chunks alone.
    set0.Add(0, 52, "52 from the volume");
    install.WriteVolumeSet(0, set0);
    ResourceMgr& mgr = install.Start();
    mgr.GetDecompBuffer(1); // made up front, so the free memory below is what is left
    mgr.GetDecompBuffer(0);

    // A locked block leaves room for the packed copy, not for packed and unpacked together.
    auto squeezeTo = [&](uint32_t left) {
        // Takes the free memory except for the part asked for: with 150000 bytes free and 20000 to
        // be left, the filler gets 130000.
        const uint32_t free = gMemoryMgr->FreeMemory();
        return gMemoryMgr->Alloc(MemType::Text, free - left);
    };
    // Leaves room for the packed copy and 4096 bytes more, which is too little for the expanded
    // member beside it.
    uint16_t filler = squeezeTo(packed + 4096);
    mgr.Get(18, 7, 0);
    mgr.Get(18, 8, 0);
    EXPECT_EQ(mgr.Find(0, 50), 0);
    EXPECT_EQ(mgr.Find(0, 51), 0);
    // One entry for each member swapped out, in the order the chunks were loaded.
    ASSERT_EQ(mgr.SwapTable().size(), 2u);
    EXPECT_EQ(mgr.SwapTableHandle(), ResourceMgr::kSwapTableHandle);
    EXPECT_EQ(FlagsOf(mgr.SwapTableHandle()) & 0xFF, MemType::Patch_Table);
    EXPECT_EQ(mgr.SwapTable()[0].chunk, 7);
    EXPECT_EQ(mgr.SwapTable()[1].chunk, 8);
    // The swap file is named after the number in the table entry, not after the resource or the
    // chunk.
    const fs::path swap7 =
        install.Box().SaveDir() / (std::to_string(mgr.SwapTable()[0].swapNumber) + ".swp");
    const fs::path swap8 =
        install.Box().SaveDir() / (std::to_string(mgr.SwapTable()[1].swapNumber) + ".swp");
    EXPECT_TRUE(fs::exists(swap7));
    EXPECT_TRUE(fs::exists(swap8));
    // The filler has to go before the next Get, which needs room for the packed and the expanded
    // data together.
    gMemoryMgr->Free(filler);

    // Member 50 is in no volume: only its swap file can give it.
    EXPECT_EQ(install.Bytes(mgr.Get(0, 50, 0)), big);
    EXPECT_EQ(mgr.SwapTable().size(), 2u); // the entry stays

    // Freeing a chunk deletes exactly its own swap files.
    mgr.Release(18, 7);
    EXPECT_FALSE(fs::exists(swap7));
    EXPECT_TRUE(fs::exists(swap8));
    ASSERT_EQ(mgr.SwapTable().size(), 1u);
    EXPECT_EQ(mgr.SwapTable()[0].number, 51);

    // Now even the packed copy does not fit, so no swap entry is made for 52 and a later Get takes
    // it from the volume.
    filler = squeezeTo(packed / 2);
    mgr.Get(18, 9, 0);
    gMemoryMgr->Free(filler);
    EXPECT_EQ(mgr.Find(0, 52), 0);
    EXPECT_FALSE(mgr.FindSwapEntry(0, 52));
    EXPECT_EQ(install.Bytes(mgr.Get(0, 52, 0)), "52 from the volume");

    // Chunk 8 was not released, so its swap file is still there and stopping has to delete it.
    install.Stop();
    EXPECT_FALSE(fs::exists(swap8));
}

// Room for the expanded member but not beside its packed copy: it is swapped out, not
// loaded into a memory that cannot hold both.
TEST(ResourceMgr, AMemberFitsOnlyWhenItsPackedAndUnpackedBlocksFitTogether) {
    ResourceInstall install(192 * 1024);
    // The noise hardly packs and the run of z packs to almost nothing. This keeps the packed size
    // large, so that it matters beside the 32000 unpacked bytes.
    const std::string member = Noise(12000, 5) + Repeat("z", 20000);
    const uint32_t packed =
        static_cast<uint32_t>(ResEntry(0, 50, member, EntryPacking::kPacked).size() - 13);
    // The filler below leaves half the packed size missing. Above 8000 that gap is more than 4000
    // bytes, too much for small differences in block overhead to close.
    ASSERT_GT(packed, 8000u);
    ResVolumeWriter set0;
    set0.Add(18, 7, ResChunkData({{0, 50, member, EntryPacking::kPacked}}), EntryPacking::kStored);
    install.WriteVolumeSet(0, set0);
    ResourceMgr& mgr = install.Start();
    mgr.GetDecompBuffer(1);
    mgr.GetDecompBuffer(0);
    // Leaves the unpacked size plus half the packed size. If the member packed to 13000 bytes,
    // 38500 would be left: enough for the 32000 alone, but not for the 45000 of both blocks.
    const uint16_t filler =
        gMemoryMgr->Alloc(MemType::Text, gMemoryMgr->FreeMemory() -
                                             static_cast<uint32_t>(member.size() + packed / 2));
    mgr.Get(18, 7, 0);
    EXPECT_EQ(mgr.Find(0, 50), 0);
    EXPECT_TRUE(mgr.FindSwapEntry(0, 50));
    gMemoryMgr->Free(filler);
    EXPECT_EQ(install.Bytes(mgr.Get(0, 50, 0)), member);
}

// A chunk from a patch file has no volume header to compare its number with.
TEST(ResourceMgr, AChunkFromAPatchFileLoads) {
    ResourceInstall install;
    // An empty set 0, so the patch file is the one place where the chunk can be found.
    install.WriteVolumeSet(0, ResVolumeWriter());
    install.WritePatch(18, 9,
                       ResChunkData({{0, 90, "from a patched chunk", EntryPacking::kStored}}));
    ResourceMgr& mgr = install.Start();
    EXPECT_NE(mgr.Get(18, 9, 0), 0);
    EXPECT_EQ(install.Bytes(mgr.Find(0, 90)), "from a patched chunk");
}

// A swap file that says it holds nothing (a fuzz find: each read of it left a block
// behind) reads as nothing, and makes or changes no block.
TEST(ResourceMgr, AnEmptySwapFileMakesNoBlock) {
    ResourceInstall install;
    install.WriteVolumeSet(0, ResVolumeWriter());
    // Start deletes numbered swap files, so 1.swp can be written only after it.
    ResourceMgr& mgr = install.Start();
    // flags (movable, resident and bit 15 kept), type 0, size 0.
    Sandbox::WriteFile(install.Box().SaveDir() / "1.swp",
                       std::string("\xC0\x8A\x31\0\0\0\0\0\0", 9));
    const int before = gMemoryMgr->CountOfType(MemType::View_Res);
    EXPECT_EQ(mgr.ReadSwap(1, "swp"), 0);
    EXPECT_EQ(gMemoryMgr->CountOfType(MemType::View_Res), before);
    // The block has 8 bytes, and a read that yields nothing must leave that size alone and not
    // shrink it to 0.
    uint16_t into = gMemoryMgr->Alloc(MemType::Text | kMemMovable, 8);
    EXPECT_EQ(mgr.ReadSwapInto(1, "swp", &into), 0u);
    EXPECT_EQ(gMemoryMgr->Descriptor(into).Requested(), 8u);
}

TEST(ResourceMgr, SwapFilesRoundTripAndOnlyNumberedOnesAreCleanedUp) {
    ResourceInstall install;
    install.WriteVolumeSet(0, ResVolumeWriter());
    fs::create_directories(install.Box().SaveDir());
    for (const char* name : {"1.swp", "23.SWP", "notes.swp", "1a.swp", "7.txt"})
        Sandbox::WriteFile(install.Box().SaveDir() / name, "x");
    // The clean-up at the start takes files whose name is all digits and whose extension is swp in
    // either case. "1a.swp" and "notes.swp" fail the first test, "7.txt" the second.
    ResourceMgr& mgr = install.Start();
    for (const char* gone : {"1.swp", "23.SWP"})
        EXPECT_FALSE(fs::exists(install.Box().SaveDir() / gone)) << gone;
    for (const char* kept : {"notes.swp", "1a.swp", "7.txt"})
        EXPECT_TRUE(fs::exists(install.Box().SaveDir() / kept)) << kept;

    const uint16_t block = gMemoryMgr->Alloc(MemType::Chunk_Res | kMemMovable, 100);
    for (int k = 0; k < 100; ++k)
        static_cast<uint8_t*>(gMemoryMgr->Pointer(block))[k] = static_cast<uint8_t>(k);
    // WriteSwap returns the number it gave the file. Numbering begins at 1 because the old 1.swp
    // is gone. A length of 0 writes the whole block, while 40 writes its first 40 bytes.
    EXPECT_EQ(mgr.WriteSwap(block, "swp", 0), 1);
    EXPECT_EQ(mgr.WriteSwap(block, "swp", 40), 2);
    const uint16_t back = mgr.ReadSwap(1, "swp");
    EXPECT_EQ(install.Bytes(back), install.Bytes(block));
    // The memory type travels in the swap file, so the block that is read back is a chunk again
    // without the caller naming a type.
    EXPECT_EQ(FlagsOf(back) & 0xFF, MemType::Chunk_Res);
    uint16_t into = gMemoryMgr->Alloc(MemType::Text | kMemMovable, 8);
    // The block begins with 8 bytes and is grown to 100. The handle is passed by address, so use
    // the variable after the call and not an earlier copy of it.
    EXPECT_EQ(mgr.ReadSwapInto(1, "swp", &into), 100u); // grown to fit
    EXPECT_EQ(install.Bytes(into), install.Bytes(block));
    EXPECT_EQ(mgr.ReadSwapInto(2, "swp", &into), 40u);
    EXPECT_EQ(mgr.ReadSwap(3, "swp"), 0);
    // Cuts the file to 30 bytes although its header still announces 40 bytes of data. Such a file
    // gives no block at all, not a partly filled one.
    Sandbox::WriteFile(install.Box().SaveDir() / "2.swp",
                       install.Box().ReadFile(install.Box().SaveDir() / "2.swp").substr(0, 30));
    EXPECT_EQ(mgr.ReadSwap(2, "swp"), 0); // shorter than it says
    mgr.DeleteSwapFiles(1, "swp");
    EXPECT_FALSE(fs::exists(install.Box().SaveDir() / "1.swp"));

    // Without this folder there is nowhere to put swap files: writing answers 0, which is no valid
    // file number, and opening answers -1.
    install.SetKey("patchDir", {});
    ResourceMgr& none = install.Start();
    EXPECT_EQ(none.WriteSwap(block, "swp", 0), 0); // no folder, no swap file
    EXPECT_EQ(none.OpenSwapFile(2, "swp"), -1);
}

TEST(ResourceMgr, TheReportListsSizesAndStates) {
    ResourceInstall install;
    ResVolumeWriter set0;
    set0.Add(0, 1, Noise(100, 1));
    set0.Add(0, 2, Noise(20, 2));
    set0.Add(0, 3, Noise(5, 3));
    set0.Add(15, 4, "msg");
    install.WriteVolumeSet(0, set0);
    ResourceMgr& mgr = install.Start();
    mgr.Get(0, 1, 0);
    // Each of the three views is in another state: 1 is plain, 2 has its data locked and shows as
    // ^2, and 3 is held by Lock and shows as *3.
    mgr.Get(0, 2, 1);
    mgr.Get(0, 3, 0);
    mgr.Lock(0, 3);
    mgr.Get(15, 4, 0);
    const uint16_t report = mgr.Report();
    // The first line gives the bytes per type, 100 + 20 + 5 = 125 for the views, and the lines
    // after it list the numbers. Going through c_str() ends the comparison at the first zero byte
    // of the block.
    EXPECT_EQ(install.Bytes(report).c_str(),
              std::string("v56: 125 msg: 3 \n\nv56: 1 ^2 *3 \r\nmsg: 4 \r\n"));
    EXPECT_STREQ(mgr.FileName(0, 100), "100.v56");
    // A length of 0 sums the whole block: 109 + 115 + 103 = 327, which leaves 71 in a byte. A
    // length of 1 takes just the first byte.
    EXPECT_EQ(mgr.Checksum(mgr.Find(15, 4), 0), static_cast<uint8_t>('m' + 's' + 'g'));
    EXPECT_EQ(mgr.Checksum(mgr.Find(15, 4), 1), static_cast<uint8_t>('m'));
}

TEST(ResourceMgr, TheEndLeavesNoBlockOwnedByTheManager) {
    ResourceInstall install;
    ResVolumeWriter set0;
    set0.Add(0, 1, "one");
    set0.Add(0, 2, Repeat("two ", 400), EntryPacking::kPacked);
    set0.Add(18, 3, ResChunkData({{1, 4, "pic"}}), EntryPacking::kStored);
    install.WriteVolumeSet(0, set0);
    ResourceMgr& mgr = install.Start();
    // This block is still locked at the end, and the tear-down has to free it all the same.
    mgr.Get(0, 1, 1);
    mgr.Get(0, 2, 0);
    mgr.Get(18, 3, 0);
    // The address is taken while the manager still exists. The cast to MemoryOwner comes first
    // because a base class part may lie at another address than the whole object, and descriptors
    // store the owner as that base.
    const void* dead = static_cast<MemoryOwner*>(&mgr);
    install.Stop();
    MemoryMgr& memory = install.Memory();
    for (uint32_t h = 2; h < memory.DescriptorCount(); ++h) {
        const auto handle = static_cast<uint16_t>(h);
        // Free slots are passed over; just the descriptors of live blocks have an owner worth
        // comparing.
        if (memory.IsValid(handle)) {
            EXPECT_NE(static_cast<const void*>(memory.Descriptor(handle).owner), dead);
        }
    }
    EXPECT_EQ(memory.CountOfType(MemType::View_Res), 0);
    EXPECT_EQ(memory.CountOfType(MemType::Resource_List), 0);
    EXPECT_EQ(memory.CountOfType(MemType::Decompression_Buffer), 0);
    std::string problem;
    // Beyond the counts, the arena checks its own structure, and the text it fills in explains a
    // failure.
    EXPECT_TRUE(memory.Verify(&problem)) << problem;
}
