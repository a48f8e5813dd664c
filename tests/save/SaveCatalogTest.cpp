/*
 * Exercises the catalogue of saved games (GAMESG.CAT for the base name GAME) and the building of
 * file names from directory, base name and slot. Entries go in through Save or WriteCatalog, or as
 * raw bytes through WriteCatalogFile, and come back through Read, which turns the engine's flat
 * buffers into pairs in catalogue order. The fixture owns its kernel, so a test starts with an
 * empty save folder and a new engine.
 */
#include "SaveKernel.h"

#include "ByteWriter.h"
#include "SaveGameFiles.h"

#include <cstring>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Entries = std::vector<std::pair<uint16_t, std::string>>;

class SaveCatalogTest : public ::testing::Test {
protected:
    Entries Read(const char* name = "GAME", int* count = nullptr) {
        char descriptions[SaveGame::kDescriptionsSize];
        uint16_t slots[SaveGame::kCatalogMax];
        // Filled with 'x' so that a zero found later was written by the engine and did not lie
        // there by chance.
        std::memset(descriptions, 'x', sizeof descriptions);
        int n = k.engine->ReadCatalog(name, descriptions, slots);
        if (count != nullptr)
            *count = n;
        Entries entries;
        for (int i = 0; i < n; ++i)
            entries.emplace_back(slots[i], descriptions + i * SaveGame::kDescriptionSize);
        // The list ends with an empty description: after two entries its zero stands at 2 *
        // kDescriptionSize, with no entries at the first byte.
        EXPECT_EQ('\0', descriptions[n * SaveGame::kDescriptionSize]);
        return entries;
    }
    void WriteCatalogFile(const std::string& bytes) {
        Sandbox::WriteFile(k.SaveFile("GAMESG.CAT"), bytes);
    }

    SaveKernel k;
};

TEST_F(SaveCatalogTest, TheLatestSaveComesFirstAndEachSlotOnce) {
    EXPECT_EQ(Entries{}, Read()); // no catalogue yet: the first save makes it
    ASSERT_EQ(1, k.engine->Save("GAME", 7, "At the gate", "v"));
    EXPECT_EQ((Entries{{7, "At the gate"}}), Read());
    EXPECT_EQ(CatalogFile({{7, "At the gate"}}), Sandbox::ReadFile(k.SaveFile("GAMESG.CAT")));

    ASSERT_EQ(1, k.engine->Save("GAME", 3, "In the cellar", "v"));
    ASSERT_EQ(1, k.engine->Save("GAME", 7, "On the wall", "v"));
    // Slot 7 was saved first and again last, so its old entry must go and the new one lead.
    EXPECT_EQ((Entries{{7, "On the wall"}, {3, "In the cellar"}}), Read());
    EXPECT_FALSE(fs::exists(k.SaveFile("GAMESG.CAT.tmp")));
    EXPECT_EQ(Entries{}, Read("OTHER"));
}

TEST_F(SaveCatalogTest, TwentyEntriesAtMostAndDescriptionsCutTo35Characters) {
    // Slots 0 to 20 make 21 writes; the oldest, slot 0, drops off, which leaves 20 in front and 1
    // at the back.
    for (uint16_t slot = 0; slot < 21; ++slot)
        ASSERT_EQ(1,
                  k.engine->WriteCatalog("GAME", ("slot " + std::to_string(slot)).c_str(), slot));
    Entries entries = Read();
    ASSERT_EQ(20u, entries.size());
    EXPECT_EQ((std::pair<uint16_t, std::string>{20, "slot 20"}), entries.front());
    EXPECT_EQ((std::pair<uint16_t, std::string>{1, "slot 1"}), entries.back());

    std::string longText(50, 'd');
    ASSERT_EQ(1, k.engine->WriteCatalog("GAME", longText.c_str(), 5));
    EXPECT_EQ(longText.substr(0, 35), Read().front().second);
    EXPECT_EQ(0, k.engine->WriteCatalog("GAME", "end", 0xFFFF)); // the end marker's number
}

TEST_F(SaveCatalogTest, CataloguesAsFilesHoldThem) {
    struct Case {
        const char* name;
        std::string bytes;
        Entries expected;
    };
    // An entry is 2 bytes of slot number and 36 of text, 38 in all, so the 20 bytes of the cut
    // entry below end within its text.
    auto entry = [](uint16_t slot, const std::string& text) {
        ByteWriter w;
        w.U16(slot);
        w.FixedText(text, 36);
        return w.Take();
    };
    const std::string end = "\xFF\xFF";
    // Reading stops at the end marker or where the bytes no longer make a whole entry; the whole
    // entries before that point still count.
    const Case cases[] = {
        {"empty", end, {}},
        {"no bytes", "", {}},
        {"two", CatalogFile({{4, "four"}, {9, "nine"}}), {{4, "four"}, {9, "nine"}}},
        {"no end marker", entry(4, "four"), {{4, "four"}}},
        {"a cut entry", entry(4, "four") + entry(9, "nine").substr(0, 20), {{4, "four"}}},
        {"a cut number", entry(4, "four") + "\x09", {{4, "four"}}},
        {"a description without its zero",
         entry(2, std::string(36, 'z')) + end,
         {{2, std::string(35, 'z')}}},
        {"after the end marker", entry(4, "four") + end + entry(9, "nine"), {{4, "four"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCatalogFile(c.bytes);
        EXPECT_EQ(c.expected, Read());
    }
}

TEST_F(SaveCatalogTest, ACatalogueThatCantBeReplacedFailsTheSaveButKeepsTheSlotFile) {
    // A directory under the catalogue's name can neither be read as a file nor be replaced by one.
    fs::create_directories(k.SaveFile("GAMESG.CAT"));
    int count = -1;
    EXPECT_EQ(Entries{}, Read("GAME", &count));
    EXPECT_EQ(0, count);
    // The slot file is written before the catalogue fails, so an answer of 0 does not mean that
    // the slot is absent.
    EXPECT_EQ(0, k.engine->Save("GAME", 2, "d", "v"));
    EXPECT_TRUE(fs::exists(k.SaveFile("GAMESG.002")));
    EXPECT_EQ(1, k.engine->Check("GAME", 2, "v"));
}

TEST_F(SaveCatalogTest, NamesJoinTheDirectoryTheBaseNameAndTheSlot) {
    struct Case {
        const char* directory;
        const char* catalog;
        const char* slot;
    };
    // A backslash is added unless the directory is empty or already ends in a separator or colon;
    // slot 12 is padded to 012.
    const Case cases[] = {
        {"C:\\BELMOR\\", "C:\\BELMOR\\GAMESG.CAT", "C:\\BELMOR\\GAMESG.012"},
        {"C:\\BELMOR", "C:\\BELMOR\\GAMESG.CAT", "C:\\BELMOR\\GAMESG.012"},
        {"D:", "D:GAMESG.CAT", "D:GAMESG.012"},
        {"/home/x/", "/home/x/GAMESG.CAT", "/home/x/GAMESG.012"},
        {"", "GAMESG.CAT", "GAMESG.012"},
    };
    EXPECT_STREQ("C:\\BELMOR\\", k.engine->Directory());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory);
        k.engine->SetDirectory(c.directory);
        char out[SaveGame::kNameSize];
        // The answer is the length without the zero: 12 for D:GAMESG.CAT.
        EXPECT_EQ(static_cast<int>(std::strlen(c.catalog)), k.engine->CatalogName(out, "GAME"));
        EXPECT_STREQ(c.catalog, out);
        EXPECT_EQ(static_cast<int>(std::strlen(c.slot)), k.engine->SlotFileName(out, "GAME", 12));
        EXPECT_STREQ(c.slot, out);
    }
    // A directory that leaves no room for the name: no name, and no file is made.
    std::string deep = "C:\\" + std::string(250, 'd') + "\\";
    k.engine->SetDirectory(deep.c_str());
    char out[SaveGame::kNameSize] = "old";
    EXPECT_EQ(0, k.engine->SlotFileName(out, "GAME", 1));
    EXPECT_STREQ("", out);
    EXPECT_EQ(0, k.engine->Save("GAME", 1, "d", "v"));
    EXPECT_EQ(0, k.engine->ReadCatalog("GAME", nullptr, nullptr));
    EXPECT_FALSE(fs::exists(k.SaveFile("GAMESG.001")));
}

} // namespace
