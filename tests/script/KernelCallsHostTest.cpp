// Message, file, table, drive and host-system kernel functions over the real service
// object: folders and descriptors FileIO may use, blocks that grow before they are
// written, the key-value tables and the host calls that scripts may not make.
#include "KernelCallsHost.h"
#include "Array.h"
#include "FatalHook.h"
#include "FileLayer.h"
#include "KernelCall.h"
#include "KernelInterface.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "Sandbox.h"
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

int32_t Call(KernelFunction f, std::initializer_list<int> arguments, int32_t start = -7777) {
    std::vector<uint16_t> block{static_cast<uint16_t>(arguments.size())};
    for (int a : arguments)
        block.push_back(static_cast<uint16_t>(a));
    KernelAccumulator() = start;
    f(block.data());
    return KernelAccumulator();
}

uint16_t NewText(const std::string& text) {
    return MemHandle().SetText(text.c_str()).Number();
}

uint16_t NewBlock(uint32_t size) {
    return gMemoryMgr->Alloc(MemType::Text | kMemMovable, size);
}

enum { kOpen, kClose, kRead, kWrite, kDelete, kReadLine, kWriteText, kSeek };
enum { kRename = 11, kCopy, kReadByte, kWriteByte, kReadLong, kWriteWord };

class KernelCallsHostTest : public ::testing::Test {
protected:
    KernelCallsHostTest() : mPrevious(gKernelInterface) { gKernelInterface = &mService; }
    ~KernelCallsHostTest() override {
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
    const int32_t out = Call(KFileIO, {kOpen, NewText("notes.txt"), 2});
    ASSERT_GE(out, 0);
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
    EXPECT_EQ(small, Call(KFileIO, {kReadLine, small, 200, in}));
    EXPECT_STREQ("fir", static_cast<const char*>(MemHandle(small).Pointer()))
        << "the line is cut to the block";
    const uint16_t grown = NewBlock(2);
    EXPECT_EQ(5, Call(KFileIO, {kRead, in, grown, 5}));
    EXPECT_GE(MemHandle(grown).Size(), 5u);
    EXPECT_EQ(0, std::memcmp("st li", MemHandle(grown).Pointer(), 5));
    EXPECT_EQ(1, Call(KFileIO, {kClose, in}));
    EXPECT_TRUE(gMemoryMgr->Verify());
}

TEST_F(KernelCallsHostTest, FileIORefusesNamesOutsideItsFoldersAndFilesItDidNotOpen) {
    const auto installed = sandbox.WriteInstallFile("keep.dat", "x");
    for (const char* name : {"..\\keep.dat", "/etc/passwd", "a/../../b", "C:\\..\\x"})
        EXPECT_EQ(-1, Call(KFileIO, {kOpen, NewText(name), 1})) << name;
    EXPECT_EQ(-1, Call(KFileIO, {kRename, NewText("keep.dat"), NewText("moved.dat")}))
        << "an install file stays where it is";
    EXPECT_EQ(0, Call(KFileIO, {kDelete, NewText("keep.dat")}));
    EXPECT_TRUE(std::filesystem::exists(installed));
    EXPECT_EQ(1, Call(KFileIO, {kCopy, NewText("keep.dat"), NewText("copy.dat")}));
    EXPECT_EQ("x", Sandbox::ReadFile(sandbox.SaveDir() / "copy.dat"));
    // Descriptors FileIO did not open: the standard streams and a file of the kernel's own.
    const int own = ::FileOpen("keep.dat", kHostOpenRead);
    ASSERT_GE(own, 0);
    for (int fd : {0, 1, 2, own}) {
        SCOPED_TRACE(fd);
        EXPECT_EQ(0, Call(KFileIO, {kClose, fd}));
        EXPECT_EQ(0, Call(KFileIO, {kWriteByte, fd, 'A'}));
        EXPECT_EQ(0, Call(KFileIO, {kWriteWord, fd, 0x4142}));
        EXPECT_EQ(0, Call(KFileIO, {kWriteText, fd, NewText("x")}));
        EXPECT_EQ(-1, Call(KFileIO, {kSeek, fd, 0, 0}));
        EXPECT_EQ(0, Call(KFileIO, {kReadByte, fd}, 0x1234));
    }
    char byte = 0;
    EXPECT_EQ(1, ::FileRead(own, &byte, 1)) << "the kernel's file is still open";
    ::FileClose(own);
}

TEST_F(KernelCallsHostTest, FileIOBytesAndWords) {
    const int32_t out = Call(KFileIO, {kOpen, NewText("bytes.bin"), 2});
    EXPECT_EQ(1, Call(KFileIO, {kWriteByte, out, 0x1FF}));
    EXPECT_EQ(2, Call(KFileIO, {kWriteWord, out, 0xFEDC}));
    EXPECT_EQ(1, Call(KFileIO, {kWriteByte, out, 0x80}));
    EXPECT_EQ(0, Call(KFileIO, {kSeek, out, 0, 0}));
    EXPECT_EQ(0x12FF, Call(KFileIO, {kReadByte, out}, 0x1234)) << "the high byte stays";
    EXPECT_EQ(0, Call(KFileIO, {kSeek, out, 0, 0}));
    EXPECT_EQ(static_cast<int32_t>(0x80FEDCFF), Call(KFileIO, {kReadLong, out}));
    Call(KFileIO, {kClose, out});
}

TEST_F(KernelCallsHostTest, TablesMarkFreeEntriesByKey) {
    EXPECT_EQ(0, Call(KTable, {3, 4, 7})) << "a table never created answers 0";
    EXPECT_EQ(0, Call(KTable, {1, 4, 7, 9}));
    EXPECT_EQ(0, Call(KTable, {4, 4, 0}));
    Call(KTable, {0, 4, 2});
    Call(KTable, {0, 4, 50}); // made again: the old one stays
    Call(KTable, {1, 4, 7, 0});
    Call(KTable, {1, 4, 8, 9});
    EXPECT_EQ(0, Call(KTable, {1, 4, 10, 1})) << "full";
    EXPECT_EQ(0, Call(KTable, {3, 4, 7})) << "the stored value 0";
    EXPECT_EQ(7, Call(KTable, {4, 4, 0})) << "a stored 0 is kept";
    EXPECT_EQ(9, Call(KTable, {3, 4, 8}));
    EXPECT_EQ(8, Call(KTable, {4, 4, 9}));
    EXPECT_EQ(0, Call(KTable, {3, 4, 99}));
    Call(KTable, {2, 4, 7});
    EXPECT_EQ(0, Call(KTable, {4, 4, 0})) << "a free entry has no key to answer";
    Call(KTable, {1, 4, 11, 3});
    EXPECT_EQ(3, Call(KTable, {3, 4, 11}));
    for (int table : {-1, 10, 300})
        EXPECT_EQ(0, Call(KTable, {0, table, 5})) << table;
}

TEST_F(KernelCallsHostTest, ScriptsStartNoProgramLoadNoLibraryAndOpenNoHelp) {
    HostClearShownMessageBoxes();
    const uint16_t command = NewText("xterm");
    EXPECT_EQ(0, Call(KWinExec, {command}));
    EXPECT_EQ(0, Call(KWebConnect, {command}));
    EXPECT_EQ(0, Call(KWebConnect, {}));
    for (int sub : {0, 1, 2})
        EXPECT_EQ(0, Call(KWinDLL, {sub, NewText("libc.so.6"), 0}));
    EXPECT_EQ(0, Call(KWinDLL, {0, NewText(std::string(40, 'x'))}));
    EXPECT_EQ(55, Call(KWinHelp, {1, NewText("help.hlp"), 3}, 55));
    EXPECT_TRUE(HostShownMessageBoxes().empty());
}

TEST_F(KernelCallsHostTest, AnswersGrowTheirBlocksFirst) {
    const uint16_t keys = heap.NewArray({});
    Call(KMessage, {9, keys});
    EXPECT_GE(Array(keys).size(), 5) << "words 2..6 of the block";
    const uint16_t drive = NewBlock(1);
    EXPECT_EQ(drive, Call(KDeviceInfo, {1, drive}));
    EXPECT_GE(MemHandle(drive).Size(), 261u);
    EXPECT_EQ(2u, std::strlen(static_cast<const char*>(MemHandle(drive).Pointer())));
    EXPECT_TRUE(gMemoryMgr->Verify());
    EXPECT_FATAL(Call(KMessage, {3}), 255, NumberedReport(kFatalNoSuchMessageFunction));
    EXPECT_FATAL(Call(KSave, {10}), 255, NumberedReport(kFatalNoSuchSaveFunction));
}

TEST_F(KernelCallsHostTest, GameNamesCarryNoPathIntoSaveFileNames) {
    for (const char* name : {"..", "a/b", "a\\b", "c:x", "x..y"}) {
        SCOPED_TRACE(name);
        const uint16_t buffer = NewText("keep");
        EXPECT_EQ(0, Call(KDeviceInfo, {7, buffer, NewText(name)}));
        EXPECT_STREQ("keep", TextOf(MemHandle(buffer)));
        EXPECT_EQ(0, Call(KSave, {0, NewText(name), 1, NewText("d"), NewText("v")}));
    }
    EXPECT_EQ(0, Call(KSave, {2})) << "the slot before any save";
}
