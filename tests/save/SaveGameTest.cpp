/*
 * Saves, restores and checks slot files through the engine of a SaveKernel. The main path is
 * MakeGameState, Save, ChangeGameState, Restore: the first fills the kernel with recognisable
 * state, the third disturbs it, and the restore has to bring it back. ChangeGameState frees the
 * blocks that MakeGameState allocated, so it needs that call first. Where a restore must be
 * refused, Fingerprint is taken before and after it to show that nothing moved. Slot files are
 * also unpacked, edited and packed again, to look at their layout and to make damaged ones.
 */
#include "SaveKernel.h"

#include "ByteWriter.h"
#include "EventMgr.h"
#include "FatalHook.h"
#include "FileSizeLimit.h"
#include "MemoryMgr.h"
#include "RandomSeed.h"
#include "SaveGameFiles.h"
#include "Singletons.h"
#include "TimeMgr.h"

#include "winapi/HostClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kMovableText = MemType::Text | kMemMovable;
const char kVersionText[] = "1.0 Belmor";

// Puts the number together byte by byte, so neither the host's byte order nor the alignment
// matters: 15 00 00 00 in hex gives 21. The top byte is widened before its shift, because a byte
// of 0x80 or more would otherwise run into the sign bit of an int. The caller must leave four
// bytes after the offset.
uint32_t LE32(const std::string& s, size_t at) {
    auto* p = reinterpret_cast<const uint8_t*>(s.data() + at);
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t{p[3]} << 24;
}

// The content of a slot file in the save folder.
std::string ContentOf(const fs::path& file) {
    std::string content;
    // An ASSERT cannot stand in a function that returns a value, so a file that does not unpack is
    // reported here and the caller's test goes on.
    EXPECT_TRUE(UnpackSlotFile(Sandbox::ReadFile(file), content));
    return content;
}

// Bytes that do not pack: a random sequence of its own.
uint8_t Noise(uint32_t i) {
    // Each byte follows from its index alone, so a test can compute byte i again after a restore
    // and need not keep a copy. The products wrap at 32 bits, as unsigned arithmetic defines.
    uint32_t x = i * 2654435761u + 0x9E3779B9u;
    x ^= x >> 15;
    x *= 0x85EBCA6Bu;
    return static_cast<uint8_t>(x >> 13);
}

class SaveGameTest : public ::testing::Test {
protected:
    // Blocks of the game, resident resources, ticks, a random sequence, pending events,
    // the reporter's text and the stand-ins' values.
    void MakeGameState() {
        MemoryMgr& mm = k.Memory();
        small = mm.Alloc(kMovableText, 10);
        // Nine characters and their zero fill the block exactly, so it can be compared as a C
        // string after the restore.
        std::memcpy(mm.Pointer(small), "ten bytes", 10);
        // Far beyond the stream buffer: bytes that do not pack, and bytes that pack into
        // long matches.
        large = mm.Alloc(MemType::Array | kMemMovable, 200000);
        auto* p = static_cast<uint8_t*>(mm.Pointer(large));
        for (uint32_t i = 0; i < 200000; ++i)
            p[i] = Noise(i);
        zeros = mm.Alloc(MemType::Array | kMemMovable | kMemFill, 300000);
        mm.Alloc(MemType::View_Res | kMemMovable | kMemResident, 16, 410);
        mm.Alloc(MemType::WAVE_Res | kMemMovable | kMemResident, 16, 411);
        mm.Alloc(MemType::Pic_Res | kMemMovable | kMemResident, 16, 412);
        // Answers 1 for the sample 411 alone, so that one of the three resident resources takes
        // the other path when they are reloaded.
        gMemoryHooks.querySample = [](uint16_t number) { return number == 411 ? 1 : 0; };
        HostClockAdvance(5000);
        SetRandomSeed(12345);
        k.errors->SetQuitStr("saved quit text");
        for (auto& s : k.standIns)
            s->value = static_cast<int32_t>(s->word);
    }
    // Everything the restore must bring back, changed.
    void ChangeGameState() {
        MemoryMgr& mm = k.Memory();
        mm.Free(small);
        mm.Free(large);
        mm.Free(zeros);
        // Five new blocks after three frees: the memory manager's table no longer matches the
        // saved one.
        for (int i = 0; i < 5; ++i)
            mm.Alloc(kMovableText, 300);
        HostClockAdvance(20000);
        for (int i = 0; i < 7; ++i)
            NextRandom();
        // This event is pending when the restore begins and must be gone after it.
        KernelEvent e;
        e.type = kEventKeyDown;
        e.message = 'a';
        gEventMgr->Post(e);
        k.errors->SetQuitStr("changed");
        for (auto& s : k.standIns)
            s->value = -1;
    }
    // Puts the observable state into one string, so that two moments can be compared with a single
    // check and a difference can be read from the failure message.
    std::string Fingerprint() {
        std::string why;
        // A damaged arena puts its reason into the print, so a restore that breaks the heap
        // changes the print too.
        std::string print = k.Memory().Verify(&why) ? "" : why;
        // Each block by its size and its bytes, so a restore that writes into a block and
        // stops also shows.
        for (uint16_t h = 50; h < 70; ++h) {
            // Invalid handles are skipped, so a block that appears or vanishes between 50 and 69
            // changes the print as well.
            if (!k.Memory().IsValid(h))
                continue;
            const uint32_t size = k.Memory().Descriptor(h).size;
            const auto* bytes = static_cast<const uint8_t*>(k.Memory().Pointer(h));
            uint32_t sum = 2166136261u; // FNV-1a over the block
            // A valid handle without bytes adds just the starting value of the sum.
            for (uint32_t i = 0; bytes != nullptr && i < size; ++i)
                sum = (sum ^ bytes[i]) * 16777619u;
            print +=
                std::to_string(h) + ":" + std::to_string(size) + "#" + std::to_string(sum) + ",";
        }
        print += std::to_string(gTimeMgr->GetTicks()) + "/" + std::to_string(GetRandomSeed()) +
                 "/" + k.errors->QuitText() + "/" +
                 std::to_string(gEventMgr->Peek(nullptr, kEventAll));
        // Counting the begin passes shows a restore that was refused only after it had already
        // started on the sections.
        for (auto& s : k.standIns)
            print += "/" + std::to_string(s->value) + "." + std::to_string(s->begins);
        return print;
    }
    // The hook is process-wide and outlives the fixture, so it is cleared for the tests that
    // follow.
    ~SaveGameTest() override { gMemoryHooks.querySample = nullptr; }

    SaveKernel k;
    uint16_t small = 0;
    uint16_t large = 0;
    uint16_t zeros = 0;
};

TEST_F(SaveGameTest, ARestoreBringsBackTheSavedKernelAndRestartsTheInterpreter) {
    MakeGameState();
    uint32_t savedTicks = gTimeMgr->GetTicks();
    std::vector<uint32_t> sequence;
    ASSERT_EQ(1, k.engine->Save("GAME", 7, "Before the gate", kVersionText));
    // The three numbers after the saved seed are drawn now, as what the generator must give again
    // after the restore. The seed is then put back, so that the drawing itself leaves no trace.
    uint32_t seed = GetRandomSeed();
    for (int i = 0; i < 3; ++i)
        sequence.push_back(NextRandom());
    SetRandomSeed(seed);
    // A save makes one begin and one end pass over each section; the restore further down brings
    // both counts to 2.
    for (auto& s : k.standIns)
        EXPECT_EQ(std::make_pair(1, 1), std::make_pair(s->begins, s->ends));

    ChangeGameState();
    ASSERT_EQ(1, k.RestoreAndCatch("GAME", 7, kVersionText));
    // RestoreAndCatch would also answer 1 if Restore simply returned 1; this flag proves that the
    // interpreter's restart was reached.
    EXPECT_TRUE(SaveKernel::pmachineStarted);

    MemoryMgr& mm = k.Memory();
    std::string why;
    EXPECT_TRUE(mm.Verify(&why)) << why;
    ASSERT_TRUE(mm.IsValid(small));
    EXPECT_STREQ("ten bytes", static_cast<const char*>(mm.Pointer(small)));
    ASSERT_TRUE(mm.IsValid(large));
    auto* p = static_cast<uint8_t*>(mm.Pointer(large));
    // One flag for the whole block gives one failure and not up to 200000 of them.
    bool same = true;
    for (uint32_t i = 0; i < 200000 && same; ++i)
        same = p[i] == Noise(i);
    EXPECT_TRUE(same);
    ASSERT_TRUE(mm.IsValid(zeros));
    const auto* z = static_cast<const uint8_t*>(mm.Pointer(zeros));
    EXPECT_TRUE(std::all_of(z, z + 300000, [](uint8_t b) { return b == 0; }));
    // The resident resources come back last first, the queried sample not made resident;
    // their list is gone afterwards.
    EXPECT_EQ((std::vector<Reload>{{MemType::Pic_Res, 412, true},
                                   {MemType::WAVE_Res, 411, false},
                                   {MemType::View_Res, 410, true}}),
              SaveKernel::reloads);
    EXPECT_FALSE(mm.IsValid(MemoryMgr::kResidentListHandle));
    EXPECT_EQ(1, SaveKernel::soundsRestored);

    EXPECT_EQ(savedTicks, gTimeMgr->GetTicks());
    HostClockAdvance(1000);
    // The ticks go on from the saved count, not from the host clock, which ChangeGameState moved
    // by 20000 in between. An advance of 1000 makes 60 ticks.
    EXPECT_EQ(savedTicks + 60, gTimeMgr->GetTicks());
    for (uint32_t expected : sequence)
        EXPECT_EQ(expected, NextRandom());
    EXPECT_EQ(0, gEventMgr->Peek(nullptr, kEventAll));
    EXPECT_STREQ("saved quit text", k.errors->QuitText());
    for (auto& s : k.standIns) {
        SCOPED_TRACE(s->word);
        EXPECT_EQ(s->fields ? static_cast<int32_t>(s->word) : -1, s->value);
        EXPECT_EQ(std::make_pair(2, 2), std::make_pair(s->begins, s->ends));
    }
}

TEST_F(SaveGameTest, TheSlotFileHoldsTheHeaderTheWalkAndTheChecksum) {
    SaveKernel::disc = 3;
    ASSERT_EQ(1, k.engine->Save("GAME", 7, "d", kVersionText));
    EXPECT_TRUE(fs::exists(k.SaveFile("GAMESG.007")));
    EXPECT_FALSE(fs::exists(k.SaveFile("GAMESG.007.tmp")));
    std::string file = ContentOf(k.SaveFile("GAMESG.007"));
    EXPECT_EQ(21u, LE32(file, 0));
    // The version word takes 4 bytes and the text 10 characters and a zero, so the disc stands at
    // 15, the first checkpoint word at 19 and the memory manager's first field at 23.
    size_t text = 4 + sizeof kVersionText;
    EXPECT_EQ(std::string(kVersionText), file.substr(4, sizeof kVersionText - 1));
    EXPECT_EQ(3u, LE32(file, text));
    EXPECT_EQ(static_cast<uint32_t>(SaveSection::Memory), LE32(file, text + 4));
    EXPECT_EQ(MemoryMgr::kInitialDescriptors, LE32(file, text + 8));
    // Sealing computes the checksum anew; if the content stays the same, the one the engine wrote
    // was right.
    std::string resealed = file;
    SealSlotFileContent(resealed);
    EXPECT_EQ(file, resealed);

    // The estimate is what the walk streamed (no header, no checksum) and 1004.
    EXPECT_EQ(file.size() - text - 4 - 4 + SaveGame::kEstimateExtra, k.engine->SizeEstimate());
    EXPECT_EQ(1, k.engine->Check("GAME", 7, kVersionText));
    EXPECT_EQ(3, k.engine->Disc());
}

TEST_F(SaveGameTest, TheEstimateGrowsByWhatASectionStreams) {
    uint32_t before = k.engine->SizeEstimate();
    k.At(SaveSection::Sound).extra = 10;
    EXPECT_EQ(before + 10, k.engine->SizeEstimate());
    // With every section empty: 13 checkpoint words and 1004.
    StandIn nothing(SaveSection{}, false);
    // This also takes the sections of the real managers, such as memory and time, so no fields are
    // left in the walk.
    k.EveryCheckpoint(&nothing);
    EXPECT_EQ(13u * 4 + 1004, k.engine->SizeEstimate());
}

TEST_F(SaveGameTest, ASlotFileFromTheWriterIsRead) {
    StandIn nothing(SaveSection{}, false);
    k.EveryCheckpoint(&nothing);
    // With no fields in any section, the body of a slot file is just the checkpoint words in the
    // order of the walk.
    ByteWriter sections;
    for (SaveSection section : kSaveWalk)
        sections.U32(static_cast<uint32_t>(section));
    std::string content = SlotFileContent(kVersionText, 0, sections.Data());
    Sandbox::WriteFile(k.SaveFile("GAMESG.009"), PackSlotFile(content));
    EXPECT_EQ(1, k.engine->Check("GAME", 9, kVersionText));
    EXPECT_EQ(1, k.RestoreAndCatch("GAME", 9, kVersionText));
    // One object stands in all 13 sections and is passed once for each. Check ran before the
    // restore, so 13 also shows that it makes no passes.
    EXPECT_EQ(std::make_pair(13, 13), std::make_pair(nothing.begins, nothing.ends));

    ASSERT_EQ(1, k.engine->Save("GAME", 9, "d", kVersionText));
    // The engine's own save must give the same content as the one put together by hand. The
    // unpacked contents are compared, so how the bytes were packed does not matter.
    EXPECT_EQ(content, ContentOf(k.SaveFile("GAMESG.009")));
}

TEST_F(SaveGameTest, AFileThatIsNotWholeAndOursAnswers0AndChangesNothing) {
    MakeGameState();
    ASSERT_EQ(1, k.engine->Save("GAME", 7, "d", kVersionText));
    const std::string good = Sandbox::ReadFile(k.SaveFile("GAMESG.007"));
    std::string content;
    ASSERT_TRUE(UnpackSlotFile(good, content));
    // The live state now differs from the saved one, so even a partly applied restore would change
    // the fingerprint.
    ChangeGameState();
    // Changes of the file, or of its content packed again.
    auto repacked = [&](std::function<void(std::string&)> change) {
        // Works on a copy, so the changes of one case do not reach the next.
        std::string c = content;
        change(c);
        return PackSlotFile(c);
    };
    struct Case {
        const char* name;
        std::string file;
        const char* version;
    };
    // The damage is laid at different depths. Changes of the file itself meet the unpacking;
    // changes of the content are packed again correctly, so the packing cannot give them away. The
    // two cases that are also sealed again have a valid checksum, so their header has to be what
    // refuses them. The 20 bytes of "header only" are the 19 of the header and one more, too few
    // for a checksum.
    const Case cases[] = {
        {"flipped byte",
         [&] {
             std::string f = good;
             f[f.size() / 2] ^= 0x10;
             return f;
         }(),
         kVersionText},
        {"flipped content byte", repacked([](std::string& c) { c[c.size() / 3] ^= 1; }),
         kVersionText},
        {"flipped checksum", repacked([](std::string& c) { c.back() ^= 1; }), kVersionText},
        {"cut by one", good.substr(0, good.size() - 1), kVersionText},
        {"cut in half", good.substr(0, good.size() / 2), kVersionText},
        {"content cut by one", repacked([](std::string& c) { c.pop_back(); }), kVersionText},
        {"header only", repacked([](std::string& c) { c.resize(20); }), kVersionText},
        {"empty", std::string(), kVersionText},
        {"not packed", content, kVersionText},
        {"other version word", repacked([](std::string& c) {
             // The low byte of the version word, which turns 21 into 22.
             c[0] = 22;
             SealSlotFileContent(c);
         }),
         kVersionText},
        {"other version text", good, "1.1 Belmor"},
        {"text without its end", repacked([](std::string& c) {
             // Pushes the text's zero back to 210 characters, beyond the 99 that are kept of a
             // version text.
             c = c.substr(0, 4) + std::string(200, 'v') + c.substr(4);
             SealSlotFileContent(c);
         }),
         kVersionText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sandbox::WriteFile(k.SaveFile("GAMESG.007"), c.file);
        // Taken anew for each case, after the file is written, so a case is measured against its
        // own start.
        std::string before = Fingerprint();
        EXPECT_EQ(0, k.RestoreAndCatch("GAME", 7, c.version));
        EXPECT_EQ(before, Fingerprint());
        EXPECT_FALSE(SaveKernel::pmachineStarted);
    }
    EXPECT_EQ(0, k.RestoreAndCatch("GAME", 8, kVersionText)); // no such slot
}

TEST_F(SaveGameTest, AGameSavedOnADiscRestoresOnlyWhileThatDiscIsCurrent) {
    struct Case {
        int savedOn;
        int current;
        int restored;
    };
    // A game saved on disc 0 restores whatever disc is current. One saved on disc 2 needs disc 2,
    // and a current disc of 0 does not stand for any disc.
    const Case cases[] = {{2, 2, 1}, {2, 1, 0}, {2, 0, 0}, {0, 1, 1}, {0, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.savedOn << " on " << c.current);
        SaveKernel::disc = c.savedOn;
        ASSERT_EQ(1, k.engine->Save("GAME", 1, "d", kVersionText));
        SaveKernel::disc = c.current;
        EXPECT_EQ(c.restored, k.RestoreAndCatch("GAME", 1, kVersionText));
        // The engine reports the disc the game was saved on even when the restore was refused
        // because of it.
        EXPECT_EQ(c.savedOn, k.engine->Disc());
    }
}

TEST_F(SaveGameTest, ASectionOfAnotherBuildEndsTheRestoreWithTheCheckpointError) {
    ASSERT_EQ(1, k.engine->Save("GAME", 7, "d", kVersionText));
    // The restore takes four bytes more than the save wrote here, so the next checkpoint word is
    // swallowed and the comparison after it fails. This is fatal and not an answer of 0, because
    // the sections read so far have already written into live objects.
    k.At(SaveSection::Palette).extra = 4; // reads past its part into the next word
    EXPECT_FATAL(k.RestoreAndCatch("GAME", 7, kVersionText), 255,
                 "Error restoring saved game: 1002");
    k.At(SaveSection::Palette).extra = 0;

    // A last section that wants more than the file holds, or leaves bytes unread.
    StandIn longer(SaveSection::Time, true);
    longer.extra = 1;
    {
        // Takes the time section until the closing brace, so the next entry for that section does
        // not overlap with this one.
        SaveSectionEntry over(SaveSection::Time, &longer);
        EXPECT_FATAL(k.RestoreAndCatch("GAME", 7, kVersionText), 255,
                     "Error restoring saved game: 100B");
    }
    // Reads no fields, so the time manager's saved bytes are still unread where the checksum is
    // expected, and the comparison fails there.
    StandIn shorter(SaveSection::Time, false);
    SaveSectionEntry over(SaveSection::Time, &shorter);
    EXPECT_FATAL(k.RestoreAndCatch("GAME", 7, kVersionText), 255,
                 "Invalid save game:  checksum failed");
}

// A save whose file writes fail part way: the answer is 0, the after pass still runs,
// and the slot saved before is untouched.
TEST_F(SaveGameTest, AFailedSaveRunsTheAfterPassAndKeepsTheOldSlot) {
    MakeGameState();
    ASSERT_EQ(1, k.engine->Save("GAME", 7, "first", kVersionText));
    std::string old = Sandbox::ReadFile(k.SaveFile("GAMESG.007"));
    std::string catalog = Sandbox::ReadFile(k.SaveFile("GAMESG.CAT"));
    // The file must be longer than the limit of two buffers set below, or the second save would
    // not fail part way. The noise block sees to that, since its 200000 bytes do not pack.
    ASSERT_GT(old.size(), 3 * SaveGame::kBufferSize);

    int result = 0;
    {
        // The limit ends with this block, before the files are read back and the results are
        // checked.
        FileSizeLimit limit(2 * SaveGame::kBufferSize);
        result = k.engine->Save("GAME", 7, "second", kVersionText);
    }

    EXPECT_EQ(0, result);
    // One pass of each kind for the first save and one for the failed save: a begin without its
    // end would leave the counts unequal.
    for (auto& s : k.standIns)
        EXPECT_EQ(std::make_pair(2, 2), std::make_pair(s->begins, s->ends));
    EXPECT_EQ(old, Sandbox::ReadFile(k.SaveFile("GAMESG.007")));
    // The catalogue must not name "second" either, since that game was not stored.
    EXPECT_EQ(catalog, Sandbox::ReadFile(k.SaveFile("GAMESG.CAT")));
    EXPECT_FALSE(fs::exists(k.SaveFile("GAMESG.007.tmp")));
    EXPECT_EQ(1, k.RestoreAndCatch("GAME", 7, kVersionText));
}

TEST_F(SaveGameTest, CheckComparesTheVersionOfTheSlotFile) {
    ASSERT_EQ(1, k.engine->Save("GAME", 4, "d", kVersionText));
    EXPECT_EQ(1, k.engine->Check("GAME", 4, kVersionText));
    EXPECT_EQ(0, k.engine->Check("GAME", 4, "1.1 Belmor"));
    EXPECT_EQ(0, k.engine->Check("GAME", 5, kVersionText));
    EXPECT_EQ(0, k.engine->Check("OTHER", 4, kVersionText));

    // A version text is kept to 99 characters, and compared so.
    std::string longText(120, 'x');
    ASSERT_EQ(1, k.engine->Save("GAME", 4, "d", longText.c_str()));
    EXPECT_EQ(1, k.engine->Check("GAME", 4, longText.c_str()));
    // 120 and 99 characters both come down to the same 99 and match. The 98 of the next line do
    // not, so the comparison covers the whole kept text and not just a common beginning.
    EXPECT_EQ(1, k.engine->Check("GAME", 4, longText.substr(0, 99).c_str()));
    EXPECT_EQ(0, k.engine->Check("GAME", 4, longText.substr(0, 98).c_str()));
}

// Slot files are read from the save folder only: one of the same name in the install
// folder (which the directory names) is not the saved game.
TEST_F(SaveGameTest, SlotFilesAreReadBackFromTheSaveFolder) {
    ASSERT_EQ(1, k.engine->Save("GAME", 4, "d", kVersionText));
    std::string file = Sandbox::ReadFile(k.SaveFile("GAMESG.004"));
    // A valid slot file under a free number, placed both in the folder that the directory names
    // and in the install root, so the place is the one reason left to refuse it.
    k.sandbox.WriteInstallFile("BELMOR/GAMESG.005", file);
    k.sandbox.WriteInstallFile("GAMESG.005", file);
    EXPECT_EQ(0, k.engine->Check("GAME", 5, kVersionText));
    EXPECT_EQ(0, k.RestoreAndCatch("GAME", 5, kVersionText));
    EXPECT_EQ(1, k.RestoreAndCatch("GAME", 4, kVersionText));
}

TEST_F(SaveGameTest, BaseNamesOfMoreThanSixCharactersAreFatal) {
    char out[SaveGame::kNameSize];
    EXPECT_FATAL(k.engine->Save("SEVENCH", 1, "d", kVersionText), 255,
                 "Restore/Save file base name (SEVENCH) is longer than 6 characters");
    EXPECT_FATAL(k.engine->Restore("SEVENCH", 1, kVersionText), 255, "Restore/Save file base");
    EXPECT_FATAL(k.engine->Check("SEVENCH", 1, kVersionText), 255, "Restore/Save file base");
    EXPECT_FATAL(k.engine->CatalogName(out, "SEVENCH"), 255,
                 "Catalog base name (SEVENCH) is longer than 6 characters");
    EXPECT_FATAL(k.engine->ReadCatalog("SEVENCH", nullptr, nullptr), 255, "Catalog base name");
    // Six characters are still allowed: with "SG" the name becomes SIXCHRSG.001, which just fits
    // the 8.3 form of file names.
    EXPECT_EQ(1, k.engine->Save("SIXCHR", 1, "d", kVersionText));
}

} // namespace
