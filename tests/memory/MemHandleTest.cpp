/*
 * Checks handles to the memory manager's blocks: their attributes, loading a whole file and
 * reading part of one. Each test has a fresh arena for blocks and a sandbox folder for files.
 */
#include "MemHandle.h"
#include "FatalHook.h"
#include "MemoryMgr.h"
#include "Sandbox.h"
#include "TestArena.h"

#include "winapi/HostIo.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class MemHandleTest : public ::testing::Test {
protected:
    TestArena arena;
    Sandbox sandbox;
};

TEST_F(MemHandleTest, AttributesFollowTheResourceManagersLockAndUnlock) {
    MemHandle h(arena->Alloc(MemType::Pic_Res | kMemMovable | kMemPurgeable, 30, 5));
    EXPECT_EQ(MemType::Pic_Res, h.Type());
    EXPECT_EQ(30u, h.Size());
    h.MakeResident();
    // Masking both bits shows that the two states exclude each other: setting one clears the
    // other.
    EXPECT_EQ(kMemResident, h.Flags() & (kMemResident | kMemPurgeable));
    h.MakePurgeable();
    EXPECT_EQ(kMemPurgeable, h.Flags() & (kMemResident | kMemPurgeable));
    h.SetInterruptUse(true);
    EXPECT_TRUE(h.Flags() & kMemInterruptUse);
    h.SetInterruptUse(false);
    EXPECT_FALSE(h.Flags() & kMemInterruptUse);
    h.Fill(0x7E);
    // The lock keeps p valid through Clear; it is released before Realloc, after which p is not
    // used.
    auto* p = static_cast<uint8_t*>(h.Lock());
    EXPECT_TRUE(std::all_of(p, p + 30, [](uint8_t b) { return b == 0x7E; }));
    h.Clear();
    EXPECT_TRUE(std::all_of(p, p + 30, [](uint8_t b) { return b == 0; }));
    h.Unlock();
    h.Realloc(50);
    EXPECT_EQ(50u, h.Size());
    MemHandle null;
    EXPECT_EQ(0u, null.Size());
    EXPECT_EQ(nullptr, null.Pointer());
    null.Fill(1); // nothing to fill
}

TEST_F(MemHandleTest, LoadFileReadsAWholeFileOrLeavesNothing) {
    // More than 65535 bytes, so a size cut to 16 bits would show in the count and the last byte.
    std::string bytes(70000, 'x');
    bytes[0] = 'A';
    bytes.back() = 'Z';
    std::string path = sandbox.WriteInstallFile("RESOURCE.BIN", bytes).string();
    uint32_t free = arena->FreeMemory();
    MemHandle h;
    EXPECT_EQ(70000, h.LoadFile(MemType::Patch_Table, path.c_str(), kMemMovable));
    EXPECT_TRUE(h.Flags() & kMemPersistent);
    EXPECT_EQ(MemType::Patch_Table, h.Type());
    const char* p = static_cast<const char*>(h.Pointer());
    EXPECT_EQ('A', p[0]);
    EXPECT_EQ('Z', p[69999]);
    // Freed by hand before the failing loads, so that the final FreeMemory check would show a
    // block they left behind.
    arena->Free(h.Number());

    MemHandle missing;
    EXPECT_EQ(0, missing.LoadFile(MemType::Patch_Table, (path + ".none").c_str(), kMemMovable));
    EXPECT_TRUE(missing.IsNull());
    // An empty file is a short read: no block is left behind.
    std::string empty = sandbox.WriteInstallFile("EMPTY.BIN", "").string();
    EXPECT_EQ(0, missing.LoadFile(MemType::Patch_Table, empty.c_str(), kMemMovable));
    EXPECT_TRUE(missing.IsNull());
    EXPECT_EQ(free, arena->FreeMemory());
}

TEST_F(MemHandleTest, ReadFillsThePlaceAskedForAndNoMore) {
    std::string path = sandbox.WriteInstallFile("DATA.BIN", "0123456789").string();
    // The dots make untouched bytes visible: 3 bytes at 2 give "..012...".
    MemHandle h(arena->Alloc(MemType::Text | kMemMovable | kMemFill, 8, 0, nullptr, '.'));
    int file = HostOpen(path.c_str(), kHostOpenRead, 0);
    ASSERT_GE(file, 0);
    EXPECT_EQ(3, h.Read(file, 2, 3));
    EXPECT_EQ("..012...", std::string(static_cast<const char*>(h.Pointer()), 8));
    // 6 + 3 = 9 passes the block's 8 bytes; the read is refused, not shortened.
    EXPECT_FATAL(h.Read(file, 6, 3), 255, "Read of 3 bytes at 6");
    // The file stands after "012", since the refused read took nothing: 7 of its 10 bytes remain.
    EXPECT_EQ(7, h.Read(file, 0, 8)); // the file ends first
    HostClose(file);
}

} // namespace
