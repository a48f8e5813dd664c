// Message, file, table, drive and host-system kernel functions over the real service
// object: folders and descriptors FileIO may use, blocks that grow before they are
// written, the key-value tables and the host calls that scripts may not make.
#include "KernelCallsHost.h"
#include "Array.h"
#include "FatalHook.h"
#include "FileLayer.h"
#include "KernelCall.h"
#include "KernelCaller.h"
#include "KernelInterface.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "Sandbox.h"
#include "SaveGame.h"
#include "SaveGameFiles.h"
#include "ScriptHeap.h"
#include "Singletons.h"

#include "winapi/MessageBox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Drives the file, table, message, device, save and editor kernel functions through Call, passing
// handles of text and memory blocks, and checks the accumulator, the blocks and the files in a
// sandbox. The fixtures exchange the global service object, and for saves the global save engine,
// and restore them when destroyed. Many blocks are made too small on purpose: a function must
// either grow the block before writing or cut its data to fit, and several tests end by having the
// memory manager verify its blocks.
uint16_t NewBlock(uint32_t size) {
    return gMemoryMgr->Alloc(MemType::Text | kMemMovable, size);
}

// Sub-function numbers of KFileIO, counted from 0, so kSeek is 7.
enum { kOpen, kClose, kRead, kWrite, kDelete, kReadLine, kWriteText, kSeek };
// The numbering resumes at 11, which makes kReadByte 13, kWriteByte 14, kReadLong 15 and
// kWriteWord 16.
enum { kRename = 11, kCopy, kReadByte, kWriteByte, kReadLong, kWriteWord };

class KernelCallsHostTest : public ::testing::Test {
protected:
    // The former pointer is taken in the initialiser list, before the body overwrites it.
    KernelCallsHostTest() : mPrevious(gKernelInterface) { gKernelInterface = &mService; }
    ~KernelCallsHostTest() override {
        // What the host functions keep between calls is reset while this fixture's service is
        // still in place, before the pointer goes back.
        ResetHostKernelState();
        gKernelInterface = mPrevious;
    }

    Sandbox sandbox;
    ScriptHeap heap;
    KernelInterface mService;
    KernelInterface* mPrevious;
};

} // namespace

TEST_F(KernelCallsHostTest, FileIOWritesInTheSaveFolderAndReadsTheInstallFolder) {
    sandbox.WriteInstallFile("data.txt", "first line\nsecond\n");
    // Mode 2 makes a new file in the save folder; mode 1, used below, opens an existing one for
    // reading.
    const int32_t out = Call(KFileIO, {kOpen, NewText("notes.txt"), 2});
    ASSERT_GE(out, 0);
    // The count is that of the characters; the terminator is not written, as the file's content
    // shows below.
    EXPECT_EQ(5, Call(KFileIO, {kWriteText, out, NewText("hello")}));
    const uint16_t four = NewBlock(4);
    std::memcpy(MemHandle(four).Pointer(), "abcd", 4);
    EXPECT_EQ(4, Call(KFileIO, {kWrite, out, four, 1000})) << "no more than the block holds";
    EXPECT_EQ(1, Call(KFileIO, {kClose, out}));
    EXPECT_EQ(0, Call(KFileIO, {kClose, out})) << "closed already";
    EXPECT_EQ("helloabcd", Sandbox::ReadFile(sandbox.SaveDir() / "notes.txt"));

    const int32_t in = Call(KFileIO, {kOpen, NewText("data.txt"), 1});
    ASSERT_GE(in, 0);
    const uint16_t small = NewBlock(4);
    // The answer is the buffer's handle. The limit of 200 gives way to the block's 4 bytes, which
    // leaves three characters and the terminator.
    EXPECT_EQ(small, Call(KFileIO, {kReadLine, small, 200, in}));
    EXPECT_STREQ("fir", static_cast<const char*>(MemHandle(small).Pointer()))
        << "the line is cut to the block";
    const uint16_t grown = NewBlock(2);
    // Reading goes on behind the "fir" already taken. Unlike the line read, this form grows the
    // block, from 2 bytes to the 5 asked for.
    EXPECT_EQ(5, Call(KFileIO, {kRead, in, grown, 5}));
    EXPECT_GE(MemHandle(grown).Size(), 5u);
    EXPECT_EQ(0, std::memcmp("st li", MemHandle(grown).Pointer(), 5));
    EXPECT_EQ(1, Call(KFileIO, {kClose, in}));
    EXPECT_TRUE(gMemoryMgr->Verify());
}

TEST_F(KernelCallsHostTest, FileIORefusesNamesOutsideItsFoldersAndFilesItDidNotOpen) {
    const auto installed = sandbox.WriteInstallFile("keep.dat", "x");
    // Steps to a parent folder with either slash, an absolute path, and a drive letter.
    for (const char* name : {"..\\keep.dat", "/etc/passwd", "a/../../b", "C:\\..\\x"})
        EXPECT_EQ(-1, Call(KFileIO, {kOpen, NewText(name), 1})) << name;
    EXPECT_EQ(-1, Call(KFileIO, {kRename, NewText("keep.dat"), NewText("moved.dat")}))
        << "an install file stays where it is";
    // A refused delete answers 0 where a refused rename answers -1.
    EXPECT_EQ(0, Call(KFileIO, {kDelete, NewText("keep.dat")}));
    EXPECT_TRUE(std::filesystem::exists(installed));
    // Copying is allowed because the install file is just read; the new file goes to the save
    // folder.
    EXPECT_EQ(1, Call(KFileIO, {kCopy, NewText("keep.dat"), NewText("copy.dat")}));
    EXPECT_EQ("x", Sandbox::ReadFile(sandbox.SaveDir() / "copy.dat"));
    // Descriptors FileIO did not open: the standard streams and a file of the kernel's own.
    const int own = ::FileOpen("keep.dat", kHostOpenRead);
    ASSERT_GE(own, 0);
    // The kernel's own descriptor is open and valid, which shows that FileIO goes by what it
    // opened itself and not by whether a descriptor works.
    for (int fd : {0, 1, 2, own}) {
        SCOPED_TRACE(fd);
        EXPECT_EQ(0, Call(KFileIO, {kClose, fd}));
        EXPECT_EQ(0, Call(KFileIO, {kWriteByte, fd, 'A'}));
        EXPECT_EQ(0, Call(KFileIO, {kWriteWord, fd, 0x4142}));
        EXPECT_EQ(0, Call(KFileIO, {kWriteText, fd, NewText("x")}));
        EXPECT_EQ(-1, Call(KFileIO, {kSeek, fd, 0, 0}));
        // A refused read answers 0, without keeping the high byte of 0x1234 as a successful one
        // does.
        EXPECT_EQ(0, Call(KFileIO, {kReadByte, fd}, 0x1234));
    }
    char byte = 0;
    // Reading one byte proves that the refused close left this descriptor alone.
    EXPECT_EQ(1, ::FileRead(own, &byte, 1)) << "the kernel's file is still open";
    ::FileClose(own);
}

TEST_F(KernelCallsHostTest, FileIOBytesAndWords) {
    const int32_t out = Call(KFileIO, {kOpen, NewText("bytes.bin"), 2});
    // The low byte alone is written, 0xFF. With the word stored low byte first and 0x80 after it,
    // the file holds FF DC FE 80.
    EXPECT_EQ(1, Call(KFileIO, {kWriteByte, out, 0x1FF}));
    EXPECT_EQ(2, Call(KFileIO, {kWriteWord, out, 0xFEDC}));
    EXPECT_EQ(1, Call(KFileIO, {kWriteByte, out, 0x80}));
    EXPECT_EQ(0, Call(KFileIO, {kSeek, out, 0, 0}));
    // The byte read replaces the low byte of the accumulator: 0x1234 and 0xFF give 0x12FF.
    EXPECT_EQ(0x12FF, Call(KFileIO, {kReadByte, out}, 0x1234)) << "the high byte stays";
    EXPECT_EQ(0, Call(KFileIO, {kSeek, out, 0, 0}));
    // The four bytes are read low byte first; the top bit is set, so the expected value needs the
    // cast to a signed number.
    EXPECT_EQ(static_cast<int32_t>(0x80FEDCFF), Call(KFileIO, {kReadLong, out}));
    Call(KFileIO, {kClose, out});
}

TEST_F(KernelCallsHostTest, TablesMarkFreeEntriesByKey) {
    // The first argument picks the operation: 0 creates a table with a number of entries, 1 stores
    // a value under a key, 2 removes a key, 3 answers the value of a key and 4 the key of a value.
    // The second is the table.
    EXPECT_EQ(0, Call(KTable, {3, 4, 7})) << "a table never created answers 0";
    EXPECT_EQ(0, Call(KTable, {1, 4, 7, 9}));
    EXPECT_EQ(0, Call(KTable, {4, 4, 0}));
    Call(KTable, {0, 4, 2});
    // Had this replaced the table, there would be room for 50 entries and key 10 would not be
    // turned away below.
    Call(KTable, {0, 4, 50}); // made again: the old one stays
    Call(KTable, {1, 4, 7, 0});
    Call(KTable, {1, 4, 8, 9});
    EXPECT_EQ(0, Call(KTable, {1, 4, 10, 1})) << "full";
    EXPECT_EQ(0, Call(KTable, {3, 4, 7})) << "the stored value 0";
    // Looking up key 7 gives 0 whether it is stored or not, so the reverse lookup is what proves
    // that the entry exists.
    EXPECT_EQ(7, Call(KTable, {4, 4, 0})) << "a stored 0 is kept";
    EXPECT_EQ(9, Call(KTable, {3, 4, 8}));
    EXPECT_EQ(8, Call(KTable, {4, 4, 9}));
    EXPECT_EQ(0, Call(KTable, {3, 4, 99}));
    Call(KTable, {2, 4, 7});
    EXPECT_EQ(0, Call(KTable, {4, 4, 0})) << "a free entry has no key to answer";
    // Takes the entry freed by removing key 7; the table was full before that.
    Call(KTable, {1, 4, 11, 3});
    EXPECT_EQ(3, Call(KTable, {3, 4, 11}));
    for (int table : {-1, 10, 300})
        EXPECT_EQ(0, Call(KTable, {0, table, 5})) << table;
}

TEST_F(KernelCallsHostTest, ScriptsStartNoProgramLoadNoLibraryAndOpenNoHelp) {
    // The list of shown boxes outlives a test, so it is emptied first for the check at the end to
    // speak of these calls.
    HostClearShownMessageBoxes();
    const uint16_t command = NewText("xterm");
    EXPECT_EQ(0, Call(KWinExec, {command}));
    EXPECT_EQ(0, Call(KWebConnect, {command}));
    EXPECT_EQ(0, Call(KWebConnect, {}));
    for (int sub : {0, 1, 2})
        EXPECT_EQ(0, Call(KWinDLL, {sub, NewText("libc.so.6"), 0}));
    EXPECT_EQ(0, Call(KWinDLL, {0, NewText(std::string(40, 'x'))}));
    // The accumulator starts at 55 and still holds it: this call gives no answer of its own.
    EXPECT_EQ(55, Call(KWinHelp, {1, NewText("help.hlp"), 3}, 55));
    EXPECT_TRUE(HostShownMessageBoxes().empty());
}

TEST_F(KernelCallsHostTest, AnswersGrowTheirBlocksFirst) {
    const uint16_t keys = heap.NewArray({});
    Call(KMessage, {9, keys});
    // The header fills words 0 and 1 of the block, so words 2 to 6 are elements 0 to 4 and the
    // empty array needs at least five.
    EXPECT_GE(Array(keys).size(), 5) << "words 2..6 of the block";
    const uint16_t drive = NewBlock(1);
    EXPECT_EQ(drive, Call(KDeviceInfo, {1, drive}));
    // The block grows from 1 byte to at least 261, although the answer is just two characters
    // long.
    EXPECT_GE(MemHandle(drive).Size(), 261u);
    EXPECT_EQ(2u, std::strlen(static_cast<const char*>(MemHandle(drive).Pointer())));
    EXPECT_TRUE(gMemoryMgr->Verify());
    // A sub-function number that the function does not know is fatal here, not answered with 0.
    EXPECT_FATAL(Call(KMessage, {3}), 255, NumberedReport(kFatalNoSuchMessageFunction));
    EXPECT_FATAL(Call(KSave, {10}), 255, NumberedReport(kFatalNoSuchSaveFunction));
}

TEST_F(KernelCallsHostTest, GameNamesCarryNoPathIntoSaveFileNames) {
    // Both slashes, the colon and two dots in a row are refused, the dots even inside a name such
    // as "x..y".
    for (const char* name : {"..", "a/b", "a\\b", "c:x", "x..y"}) {
        SCOPED_TRACE(name);
        const uint16_t buffer = NewText("keep");
        EXPECT_EQ(0, Call(KDeviceInfo, {7, buffer, NewText(name)}));
        // The buffer still has its old text, so the refusal comes before anything is written to
        // it.
        EXPECT_STREQ("keep", TextOf(MemHandle(buffer)));
        EXPECT_EQ(0, Call(KSave, {0, NewText(name), 1, NewText("d"), NewText("v")}));
    }
    EXPECT_EQ(0, Call(KSave, {2})) << "the slot before any save";
}

TEST_F(KernelCallsHostTest, FileIOWritesAtMostTheTextItsBlockHolds) {
    const int32_t out = Call(KFileIO, {kOpen, NewText("text.txt"), 2});
    ASSERT_GE(out, 0);
    // Four bytes with no terminator: the length has to be limited by the block's size, or the
    // write would run on into the memory behind it.
    const uint16_t unterminated = NewBlock(4);
    std::memcpy(MemHandle(unterminated).Pointer(), "wxyz", 4);
    EXPECT_EQ(4, Call(KFileIO, {kWriteText, out, unterminated})) << "the text ends at the block";
    EXPECT_EQ(0, Call(KFileIO, {kWriteText, out, 0})) << "no handle: the empty text";
    Call(KFileIO, {kClose, out});
    EXPECT_EQ("wxyz", Sandbox::ReadFile(sandbox.SaveDir() / "text.txt"));
}

namespace {

// The sub-function of KSave; the three below belong to KDeviceInfo.
enum { kSaveList = 5 };
enum { kDrive = 0, kCatalogName = 7, kSlotName = 8 };

// The save engine over the sandbox's save folder.
class KernelCallsSaveTest : public KernelCallsHostTest {
protected:
    // The base constructor has installed the service by now; on the way out the engine is put back
    // before the service.
    KernelCallsSaveTest() : mPreviousEngine(gSaveGame) { gSaveGame = &mEngine; }
    ~KernelCallsSaveTest() override { gSaveGame = mPreviousEngine; }

    void WriteCatalog(int entries, bool terminated) {
        CatalogEntries list;
        // Entries get the ids 100, 101 and so on with the names "save 0", "save 1", which the test
        // works out again from the index.
        for (int i = 0; i < entries; ++i)
            list.emplace_back(static_cast<uint16_t>(100 + i), "save " + std::to_string(i));
        std::string bytes = CatalogFile(list);
        // Cutting the last two bytes removes the catalogue's end mark, so a reader has to stop at
        // the size of the file.
        if (!terminated)
            bytes.resize(bytes.size() - 2);
        Sandbox::WriteFile(sandbox.SaveDir() / "GAMESG.CAT", bytes);
    }

    SaveGame mEngine;
    SaveGame* mPreviousEngine;
};

} // namespace

TEST_F(KernelCallsSaveTest, TheListTakesAtMostTwentyEntriesAndEndsACatalogueAtItsSize) {
    struct Case {
        int entries;
        bool terminated;
        int count;
    };
    // Three entries without an end mark are all listed; 25 are cut to 20 with the mark and without
    // it.
    for (const Case& c : {Case{3, false, 3}, Case{25, true, 20}, Case{25, false, 20}}) {
        SCOPED_TRACE(testing::Message() << c.entries << (c.terminated ? " ended" : " open"));
        WriteCatalog(c.entries, c.terminated);
        const uint16_t descriptions = NewBlock(1);
        // Starts with one element, 7, which has to be overwritten as the array grows to hold the
        // ids.
        const uint16_t ids = heap.NewArray({7});
        EXPECT_EQ(c.count, Call(KSave, {kSaveList, NewText("GAME"), descriptions, ids}));
        EXPECT_GE(MemHandle(descriptions).Size(), SaveGame::kDescriptionsSize);
        const std::vector<int16_t> words = heap.Words(ids);
        // The ids are followed by a closing -1, so a full list of 20 takes 21 words.
        ASSERT_EQ(static_cast<size_t>(c.count + 1), words.size());
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(100 + i, words[static_cast<size_t>(i)]);
        EXPECT_EQ(-1, words.back());
        // The pointer is fetched after the call because growing the movable block may have given
        // it a new place.
        const char* text = static_cast<const char*>(MemHandle(descriptions).Pointer());
        EXPECT_STREQ("save 0", text);
        // Descriptions stand at a fixed distance from one another, so the last of 20 starts at 19
        // * kDescriptionSize.
        EXPECT_STREQ(("save " + std::to_string(c.count - 1)).c_str(),
                     text + (c.count - 1) * SaveGame::kDescriptionSize);
        EXPECT_TRUE(gMemoryMgr->Verify());
    }
    EXPECT_EQ(0, Call(KSave, {kSaveList, NewText("GAME"), 0, heap.NewArray({})}))
        << "no description buffer";
}

TEST_F(KernelCallsSaveTest, DriveAndSaveFileNamesGrowTheBufferFirst) {
    for (int function : {kDrive, kCatalogName, kSlotName}) {
        SCOPED_TRACE(function);
        const uint16_t buffer = NewBlock(1);
        // The drive form takes the path first and the buffer second; the two name forms take the
        // buffer first, then the game's name. Slot 7 appears in the file name as three digits,
        // 007.
        const int32_t answer = function == kDrive
                                   ? Call(KDeviceInfo, {function, NewText("C:\\GAME"), buffer})
                                   : Call(KDeviceInfo, {function, buffer, NewText("GAME"), 7});
        EXPECT_EQ(buffer, answer);
        EXPECT_GE(MemHandle(buffer).Size(), 261u);
        const std::string text = TextOf(MemHandle(buffer));
        const char* ending = function == kCatalogName ? "GAMESG.CAT"
                             : function == kSlotName  ? "GAMESG.007"
                                                      : "";
        EXPECT_TRUE(text.ends_with(ending)) << text;
        EXPECT_FALSE(text.empty());
    }
    EXPECT_TRUE(gMemoryMgr->Verify());
}

namespace {

// A service whose editors record the text they were given and answer with a full buffer.
class RecordingEditors : public KernelInterface {
public:
    int32_t EditText(char* text, int32_t, int32_t, int32_t, int32_t, int32_t maxLength, MemHandle*,
                     int32_t, int32_t, int32_t, Plane*, int32_t, int32_t, int32_t, const char*,
                     int32_t, int32_t, int32_t) override {
        // Kept before the text is overwritten with the answer.
        given = text;
        std::memset(text, 'E', static_cast<size_t>(maxLength));
        // maxLength does not count the terminator, so the buffer passed in must have maxLength + 1
        // bytes.
        text[maxLength] = '\0';
        return 1;
    }
    int32_t InputText(char* buffer, int32_t size, const char*, int32_t) override {
        given = buffer;
        std::memset(buffer, 'I', static_cast<size_t>(size - 1));
        // Here size does include the terminator, which leaves size - 1 characters; the caller has
        // to pass one more than the length a script asks for.
        buffer[size - 1] = '\0';
        return 2;
    }
    std::string given;
};

} // namespace

TEST_F(KernelCallsHostTest, EditorsGetATextCutToTheirBuffer) {
    RecordingEditors editors;
    gKernelInterface = &editors;
    const uint16_t text = NewText("abcdefghij");
    // Property 36 holds the handle of the text and property 72 its greatest length, here 4, so the
    // editor is given "abcd" and answers with four letters.
    const uint16_t edit = heap.NewObject({{36, static_cast<int16_t>(text)}, {72, 4}});
    EXPECT_EQ(1, Call(KEditText, {edit}));
    EXPECT_EQ("abcd", editors.given);
    EXPECT_EQ("EEEE", std::string(TextOf(MemHandle(text))));

    const uint16_t buffer = NewText("abcdefghij");
    // The script's 5 counts characters, so the service is given a size of 6 and fills in five
    // letters.
    EXPECT_EQ(2, Call(KInputText, {buffer, NewText("title"), 5}));
    EXPECT_EQ("abcde", editors.given);
    EXPECT_EQ("IIIII", std::string(TextOf(MemHandle(buffer))));
    const uint16_t small = NewBlock(1);
    // Eight characters and a terminator need 9 bytes where the block has 1. The title may be left
    // out with a handle of 0.
    EXPECT_EQ(2, Call(KInputText, {small, 0, 8}));
    EXPECT_EQ("IIIIIIII", std::string(TextOf(MemHandle(small)))) << "the buffer grows to size + 1";
    EXPECT_TRUE(gMemoryMgr->Verify());
}
