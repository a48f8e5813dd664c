// Tables from outside: datakit's writer makes valid files, which the library reads back;
// damaged, truncated or foreign files are refused with a reason naming the file, and rows
// that do not fit their record type give no record.
#include "TestRecords.h"
#include "WorldTableFixture.h"
#include "WorldTableWriter.h"

#include "WorldMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Each test builds a table image in memory, installs it as the TRW_DMG pair in the scratch folder
// and opens it through the library, so what is tested is the bytes on disk.
class DamagedTableTest : public WorldTableFixture {
protected:
    // The record types must be known to the factory before a table is opened, since a row of an
    // unregistered type makes the open fail.
    DamagedTableTest() { RegisterTestRecords(); }

    static std::string ImagePayload(uint16_t key, uint32_t value) {
        return RecordImage(TestImageRecord::kSize, key).U32(8, value).Bytes();
    }
    // The u16 count ahead of the values must match them, as TestStreamRecord::Read goes by it. Key
    // 3 with {4, 5} gives 2 + 2 + 2 x 4 = 12 bytes.
    static std::string StreamPayload(uint16_t key, std::vector<uint32_t> values) {
        ByteWriter out;
        out.U16(key);
        out.U16(static_cast<uint32_t>(values.size()));
        for (uint32_t v : values)
            out.U32(v);
        return out.Take();
    }
    // The rows are given with key 7 first, while the index lists them by key. Its entries of 16
    // bytes follow a header of 24, so key 3 is at 24 and key 7 at 40, and the index is 56 bytes
    // long. The damage cases below count on these offsets.
    WorldTableImage ValidImage() {
        return BuildWorldTable({{7, TestImageRecord::kTypeId, ImagePayload(7, 70)},
                                {3, TestStreamRecord::kTypeId, StreamPayload(3, {4, 5})}});
    }
    // Writes both files even when only one was damaged, so that nothing of an earlier case stays
    // in the other.
    void Install(const WorldTableImage& image) {
        Sandbox::WriteFile(ScratchFile("TRW_DMG.wdb"), image.data);
        Sandbox::WriteFile(ScratchFile("TRW_DMG.wix"), image.index);
    }
    std::unique_ptr<WorldMgr> Open() {
        return std::unique_ptr<WorldMgr>(GetWorldMgr(Writable("TRW_DMG.WDB").c_str(), 0, 10));
    }
};

} // namespace

TEST_F(DamagedTableTest, TheWritersTablesReadBack) {
    Install(ValidImage());
    auto table = Open();
    ASSERT_NE(table, nullptr) << WorldMgrLastError();
    std::unique_ptr<AbsGLWorldRecord> image(table->Find(7));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(static_cast<TestImageRecord&>(*image).mValue, 70u);
    // The walk starts at the lowest key, so the stream record of key 3 comes first although key 7
    // was given first.
    std::unique_ptr<AbsGLWorldRecord> stream(table->First());
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(table->CurrentKey(), 3);
    EXPECT_EQ(static_cast<TestStreamRecord&>(*stream).mValues, (std::vector<uint32_t>{4, 5}));
}

// Each case spoils one thing in a fresh valid image. Cutting the index to 50 bytes, for example,
// leaves 10 of the 16 bytes of its second entry, and putting key 1 at offset 40 places it after
// key 3.
TEST_F(DamagedTableTest, DamagedFilesAreRefusedNamingTheFile) {
    struct Case {
        const char* what;
        std::function<void(WorldTableImage&)> damage;
        const char* file; // named in the reason
    };
    const Case cases[] = {
        {"data cut inside its header", [](WorldTableImage& t) { t.data.resize(10); }, ".wdb"},
        {"data of another format", [](WorldTableImage& t) { t.data[0] = 'X'; }, ".wdb"},
        {"index cut inside its header", [](WorldTableImage& t) { t.index.resize(3); }, ".wix"},
        {"index cut inside an entry", [](WorldTableImage& t) { t.index.resize(50); }, ".wix"},
        {"index of another data file", [](WorldTableImage& t) { t.index[8] ^= 1; }, ".wix"},
        {"more sorted entries than the index holds", [](WorldTableImage& t) { t.index[12] = 9; },
         ".wix"},
        {"sorted keys out of order",
         [](WorldTableImage& t) { t.index.replace(40, 4, std::string("\x01\0\0\0", 4)); }, ".wix"},
        {"row past the end of the data",
         [](WorldTableImage& t) { t.data.resize(t.data.size() - 1); }, ".wix"},
        {"row header of another key", [](WorldTableImage& t) { t.data[16] ^= 0x40; }, ".wix"},
        {"unknown record type",
         [](WorldTableImage& t) {
             // The low byte of the type is changed in the index and in a row header alike. Either
             // test type, 0xEA61 or 0xEA62, becomes 0xEA12, which RegisterTestRecords does not
             // register.
             t.index[24 + 12] = 0x12;
             t.data[16 + 4] = 0x12;
         },
         ".wix"},
        {"unknown entry kind", [](WorldTableImage& t) { t.index[24 + 14] = 7; }, ".wix"},
        {"index covering less than its rows", [](WorldTableImage& t) { t.index[16] = 20; }, ".wix"},
        // Rows after the part the index covers.
        {"row after the index cut short",
         [](WorldTableImage& t) { t.data += std::string("\x09\0\0\0\x61\xEA\x01\0\x10\0", 10); },
         ".wdb"},
        {"row after the index longer than the file",
         [](WorldTableImage& t) {
             // The row header promises 16 bytes, but only the 5 of "short" follow. The explicit
             // length 12 is needed because the header holds zero bytes, at which a plain C string
             // would end.
             t.data += std::string("\x09\0\0\0\x61\xEA\x01\0\x10\0\0\0", 12) + "short";
         },
         ".wdb"},
        {"row after the index of an unknown kind",
         [](WorldTableImage& t) { t.data += std::string("\x09\0\0\0\x61\xEA\x05\0\0\0\0\0", 12); },
         ".wdb"},
        {"row after the index of an unknown type",
         [](WorldTableImage& t) { t.data += std::string("\x09\0\0\0\x99\x99\x01\0\0\0\0\0", 12); },
         ".wdb"},
        {"data file empty", [](WorldTableImage& t) { t.data.clear(); }, ".wdb"},
    };
    for (const Case& c : cases) {
        WorldTableImage image = ValidImage();
        c.damage(image);
        Install(image);
        // Drops the tables the library shares between handles, so that the open reads the files
        // just installed.
        ShutdownWorldMgr(0);
        EXPECT_EQ(Open(), nullptr) << c.what;
        const std::string reason = WorldMgrLastError();
        // The reason carries the name with the library's own lower case extension, although Open
        // asks for TRW_DMG.WDB.
        EXPECT_NE(reason.find(std::string("TRW_DMG") + c.file), std::string::npos)
            << c.what << ": " << reason;
        // Nothing was changed: the files are as they were given.
        EXPECT_EQ(Sandbox::ReadFile(ScratchFile("TRW_DMG.wdb")), image.data) << c.what;
    }
}

TEST_F(DamagedTableTest, AMissingFileOfAPairIsRefused) {
    Install(ValidImage());
    // With both files missing a writable table would be made empty. One file left over is refused
    // instead, and must not be deleted or replaced.
    std::filesystem::remove(ScratchFile("TRW_DMG.wix"));
    EXPECT_EQ(Open(), nullptr);
    EXPECT_NE(std::string(WorldMgrLastError()).find("TRW_DMG.wix"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(ScratchFile("TRW_DMG.wdb")));
}

// A row whose length does not fit its record gives no record, and the walk goes on past it.
TEST_F(DamagedTableTest, RowsThatDoNotFitTheirRecordGiveNoRecord) {
    // The table itself is consistent, so it opens, and the misfit shows only when a row is read.
    // Key 2 has 4 + 12 + 2 = 18 bytes where its count needs 16. Key 3 keeps 10 of its 16, which is
    // one whole value and half of the next.
    WorldTableImage image = BuildWorldTable({
        {1, TestImageRecord::kTypeId, ImagePayload(1, 10).substr(0, 12)},   // short image
        {2, TestStreamRecord::kTypeId, StreamPayload(2, {1, 2, 3}) + "xx"}, // stream too long
        {3, TestStreamRecord::kTypeId, StreamPayload(3, {1, 2, 3}).substr(0, 10)}, // short
        {4, TestImageRecord::kTypeId, ImagePayload(4, 40)},
    });
    Install(image);
    auto table = Open();
    ASSERT_NE(table, nullptr) << WorldMgrLastError();
    for (int32_t key : {1, 2, 3}) {
        EXPECT_EQ(table->Find(key), nullptr) << key;
        EXPECT_NE(std::string(WorldMgrLastError()).find("TRW_DMG.wdb"), std::string::npos);
        EXPECT_NE(std::string(WorldMgrLastError()).find("key " + std::to_string(key)),
                  std::string::npos)
            << WorldMgrLastError();
    }
    // A null record stands for a bad row here, not for the end of the walk. First and two calls of
    // Next use up keys 1 to 3, and the third Next reaches key 4.
    EXPECT_EQ(table->First(), nullptr);
    EXPECT_EQ(table->Next(), nullptr);
    EXPECT_EQ(table->Next(), nullptr);
    std::unique_ptr<AbsGLWorldRecord> last(table->Next());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(table->CurrentKey(), 4);
}
