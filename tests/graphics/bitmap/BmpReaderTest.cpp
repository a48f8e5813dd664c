// BMP files: the writer's layout, reading them into Bitmaps, the forms refused and the
// damaged files reported.
#include "BmpReader.h"
#include "AlertLog.h"
#include "BitmapTestKit.h"
#include "BmpWriter.h"
#include "ByteOrder.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The three components of an entry follow different formulas, so swapped channels or a shifted
// table show up. The last one wraps at 256: entry 200 is (200, 55, 120), as 1400 - 5 * 256 = 120.
std::vector<BmpColor> Ramp(int count) {
    std::vector<BmpColor> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(
            {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7)});
    return colours;
}

// Pixels are given top row first, whatever order the file stores them in. The full 256-colour ramp
// suits 8-bit files; tests with other depths replace the colours.
BmpSpec Spec(int32_t width, int32_t height, std::vector<uint8_t> pixels) {
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.colors = Ramp(256);
    spec.pixels = std::move(pixels);
    return spec;
}

// Each test writes a file into the sandbox's install folder and reads it through the real file
// path. The alert log tells a damaged file, which is reported, from a refused one, which is not,
// and the count of Bitmap blocks shows whether a failed read left anything behind.
class BmpReaderTest : public ::testing::Test {
protected:
    // Writes the file and reads it; the result code.
    int Read(const std::string& bytes) {
        Sandbox::WriteFile(mBox.InstallDir() / "PICTURE.BMP", bytes);
        return ReadBmpFile("PICTURE.BMP", mBitmap);
    }
    int Bitmaps() { return mKit.mArena->CountOfType(MemType::Bitmap); }

    Sandbox mBox;
    BitmapKit mKit;
    AlertLog mAlerts;
    MemHandle mBitmap;
};

TEST_F(BmpReaderTest, WriterLayout) {
    // A bottom-up 3 x 2 file stores the bottom row first, each row padded to 4 bytes.
    const std::string bytes = WriteBmp(Spec(3, 2, {4, 5, 6, 1, 2, 3}));
    const auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
    EXPECT_EQ("BM", bytes.substr(0, 2));
    // The pixel offset at byte 10 is the file header, the information header and the table: 14 +
    // 40 + 1024 = 1078.
    const uint32_t pixels = LoadU32(b + 10);
    EXPECT_EQ(14u + 40 + 256 * 4, pixels);
    // Two rows of 3 bytes, each padded to 4, add 8 bytes, so the file is 1086 bytes long.
    EXPECT_EQ(pixels + 8, bytes.size());
    EXPECT_EQ(bytes.size(), LoadU32(b + 2));
    EXPECT_EQ(40u, LoadU32(b + 14));
    // A positive height marks the rows as bottom-up.
    EXPECT_EQ(2, static_cast<int32_t>(LoadU32(b + 22)));
    // The lengths are passed explicitly because the strings contain zero bytes, which would
    // otherwise end them early.
    EXPECT_EQ(std::string("\x01\x02\x03\x00\x04\x05\x06\x00", 8), bytes.substr(pixels));
    // Entry 1 of the ramp is red 1, green 254, blue 7, and is stored in the reverse order.
    EXPECT_EQ(std::string("\x07\xFE\x01\x00", 4), bytes.substr(14 + 40 + 4, 4)) << "b, g, r, 0";
    // Packed rows below 8 bits, high bits first.
    BmpSpec nibbles = Spec(3, 1, {1, 2, 3});
    nibbles.bitCount = 4;
    nibbles.colors = Ramp(16);
    const std::string packed = WriteBmp(nibbles);
    // Pixels 1, 2, 3 pack into 0x12 and 0x30, the last low nibble being filler, and two more bytes
    // pad the row to 4.
    EXPECT_EQ(std::string("\x12\x30\x00\x00", 4),
              packed.substr(LoadU32(reinterpret_cast<const uint8_t*>(packed.data()) + 10)));
}

TEST_F(BmpReaderTest, RowsComeOutTopRowFirst) {
    struct Case {
        int32_t width, height;
        bool topDown;
        std::vector<uint8_t> pixels;
    } cases[] = {
        {3, 2, false, {4, 5, 6, 1, 2, 3}},
        {3, 2, true, {4, 5, 6, 1, 2, 3}},
        {4, 3, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {5, 1, true, {9, 8, 7, 6, 5}},
        {1, 5, false, {1, 2, 3, 4, 5}},
    };
    // The first two cases store the same picture in opposite row orders and must read alike.
    // Widths 3, 4, 5 and 1 need 1, 0, 3 and 3 bytes of row padding, none of which may reach the
    // Bitmap.
    for (const Case& c : cases) {
        BmpSpec spec = Spec(c.width, c.height, c.pixels);
        spec.topDown = c.topDown;
        ASSERT_EQ(kBmpRead, Read(WriteBmp(spec))) << c.width << " x " << c.height;
        EXPECT_EQ(c.pixels, BitmapKit::Pixels(mBitmap.Number()));
        const BitmapBlock b = BitmapKit::View(mBitmap.Number());
        EXPECT_EQ(c.width, b.width);
        EXPECT_EQ(c.height, b.height);
        EXPECT_FALSE(b.hasSkip);
        EXPECT_EQ(0, b.originX);
        EXPECT_EQ(0, b.originY);
        // The script resolution is 640 x 480 whatever the size of the picture.
        EXPECT_EQ(640, b.scriptWidth);
        EXPECT_EQ(480, b.scriptHeight);
        EXPECT_TRUE(b.HasPaletteBlock());
        const Palette palette = b.ReadPalette();
        EXPECT_EQ((PalColor{200, 55, static_cast<uint8_t>(200 * 7), 1}), palette[200]);
        // Each round frees its own Bitmap, as the next read makes a new one.
        gMemoryMgr->Free(mBitmap.Number());
    }
    EXPECT_TRUE(mAlerts.alerts.empty());
}

TEST_F(BmpReaderTest, HeaderFormsAndColourTables) {
    // OS/2 core header: 16-bit sizes and 3-byte colours.
    BmpSpec os2 = Spec(2, 2, {1, 2, 3, 255});
    os2.headerSize = 12;
    ASSERT_EQ(kBmpRead, Read(WriteBmp(os2)));
    Palette palette = BitmapKit::View(mBitmap.Number()).ReadPalette();
    // With 3-byte colours a reader stepping by 4 would still get entry 0 right but go wrong from
    // entry 1 on, and further off at 128 and 255.
    for (int i : {0, 1, 128, 255})
        EXPECT_EQ((PalColor{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                            static_cast<uint8_t>(i * 7), 1}),
                  palette[i])
            << i;
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3, 255}), BitmapKit::Pixels(mBitmap.Number()));

    // A header longer than the record read: the rest is skipped.
    BmpSpec v5 = Spec(2, 1, {7, 9});
    // The colour table starts after the whole header, at 14 + 124 = 138. Looking for it at byte
    // 54, as after a 40-byte header, would give wrong colours.
    v5.headerSize = 124;
    ASSERT_EQ(kBmpRead, Read(WriteBmp(v5)));
    EXPECT_EQ((std::vector<uint8_t>{7, 9}), BitmapKit::Pixels(mBitmap.Number()));
    EXPECT_EQ(9, BitmapKit::View(mBitmap.Number()).ReadPalette()[9].r);

    // One bit per pixel: two colours, pixels not read.
    BmpSpec mono = Spec(9, 2, std::vector<uint8_t>(18, 1));
    // All 18 pixels are set to 1 in the file, so the zeros expected below show that the Bitmap is
    // cleared and the bits are not copied.
    mono.bitCount = 1;
    mono.colors = {{10, 20, 30}, {40, 50, 60}};
    ASSERT_EQ(kBmpRead, Read(WriteBmp(mono)));
    palette = BitmapKit::View(mBitmap.Number()).ReadPalette();
    EXPECT_EQ((PalColor{10, 20, 30, 1}), palette[0]);
    EXPECT_EQ((PalColor{40, 50, 60, 1}), palette[1]);
    // Entries the file has no colour for are zero and marked unused.
    for (int i = 2; i < 256; ++i)
        EXPECT_EQ((PalColor{0, 0, 0, 0}), palette[i]) << i;
    EXPECT_EQ(std::vector<uint8_t>(18, 0), BitmapKit::Pixels(mBitmap.Number()));
    EXPECT_TRUE(mAlerts.alerts.empty());
}

TEST_F(BmpReaderTest, TheColoursUsedCountSetsTheTableLength) {
    // Headers longer than 12 bytes may store fewer colours than 2^bits: a count from 1 to
    // 2^bits is the table's length, 0 or a larger count (or a header too short to hold
    // one) means the full table.
    struct Case {
        const char* what;
        uint32_t headerSize;
        uint16_t bitCount;
        int tableColours;
        int64_t coloursUsed; // -1: the table's length
        int paletteColours;  // entries read and marked used
    } cases[] = {
        {"16 of 256", 40, 8, 16, -1, 16},
        {"1 of 256", 40, 8, 1, -1, 1},
        {"255 of 256", 124, 8, 255, -1, 255},
        {"0 means all", 40, 8, 256, 0, 256},
        {"more than 2^bits means all", 40, 8, 256, 300, 256},
        {"3 of 16", 40, 4, 3, -1, 3},
        {"no count in a 16-byte header", 16, 8, 256, -1, 256},
    };
    for (const Case& c : cases) {
        // Pixel values go up to 2, so the one-colour table has no entry for some of them; they are
        // still read unchanged.
        BmpSpec spec = Spec(3, 2, {0, 1, 2, 2, 1, 0});
        // A 16-byte header ends right after the bit count, so it has no colours-used field and the
        // full table is expected.
        spec.headerSize = c.headerSize;
        spec.bitCount = c.bitCount;
        spec.colors = Ramp(c.tableColours);
        spec.colorsUsed = c.coloursUsed;
        ASSERT_EQ(kBmpRead, Read(WriteBmp(spec))) << c.what;
        const Palette palette = BitmapKit::View(mBitmap.Number()).ReadPalette();
        for (int i = 0; i < 256; ++i) {
            const PalColor want = i < c.paletteColours ? PalColor{static_cast<uint8_t>(i),
                                                                  static_cast<uint8_t>(255 - i),
                                                                  static_cast<uint8_t>(i * 7), 1}
                                                       : PalColor{0, 0, 0, 0};
            ASSERT_EQ(want, palette[i]) << c.what << ", entry " << i;
        }
        // The 4-bit case checks the palette only.
        if (c.bitCount == 8) {
            EXPECT_EQ((std::vector<uint8_t>{0, 1, 2, 2, 1, 0}), BitmapKit::Pixels(mBitmap.Number()))
                << c.what;
        }
        gMemoryMgr->Free(mBitmap.Number());
    }
    EXPECT_TRUE(mAlerts.alerts.empty());
}

TEST_F(BmpReaderTest, TheFileIsOpenedReadOnlyAndLeftUnchanged) {
    // A file opened for writing would be looked for in the save folder; the install
    // folder's file is read and stays as it was.
    const std::string bytes = WriteBmp(Spec(3, 2, {4, 5, 6, 1, 2, 3}));
    const std::filesystem::path file = mBox.InstallDir() / "PICTURE.BMP";
    Sandbox::WriteFile(file, bytes);
    // Without write permission an attempt to open the file for writing would normally fail, so a
    // successful read points to a read-only open.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    const auto written = std::filesystem::last_write_time(file);
    ASSERT_EQ(kBmpRead, ReadBmpFile("PICTURE.BMP", mBitmap));
    EXPECT_EQ((std::vector<uint8_t>{4, 5, 6, 1, 2, 3}), BitmapKit::Pixels(mBitmap.Number()));
    EXPECT_EQ(bytes, Sandbox::ReadFile(file));
    EXPECT_EQ(written, std::filesystem::last_write_time(file));
    // Nothing may be created in the save folder either, which is where a file opened for writing
    // would belong.
    EXPECT_FALSE(std::filesystem::exists(mBox.SaveDir() / "PICTURE.BMP"));
    // Write permission is given back so that the file can be changed or removed afterwards.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

TEST_F(BmpReaderTest, RefusedForms) {
    const int before = Bitmaps();
    // These files carry no pixels: the header alone has to be enough to refuse them.
    BmpSpec mb = Spec(2, 2, {});
    mb.type = 0x424D; // "MB"
    BmpSpec rle = Spec(2, 2, {});
    rle.bitCount = 4;
    rle.colors = Ramp(16);
    // Compression 2 is the run-length form for 4-bit pixels, so depth and compression agree and
    // the refusal is about the compression.
    rle.compression = 2;
    BmpSpec truecolour = Spec(2, 2, {});
    truecolour.bitCount = 24;
    truecolour.colors.clear();
    BmpSpec planes = Spec(2, 2, {});
    planes.planes = 2; // 2 x 8 bits
    for (const BmpSpec& spec : {mb, rle, truecolour, planes}) {
        // The handle starts out non-null, so finding it null afterwards proves that a refusal
        // clears it.
        mBitmap = MemHandle(77);
        EXPECT_EQ(kBmpRefused, Read(WriteBmp(spec))) << spec.bitCount << " " << spec.type;
        EXPECT_TRUE(mBitmap.IsNull());
    }
    // A file too short for its file header is refused like a foreign format, not reported as
    // damaged. A missing file and a null name are treated the same way.
    EXPECT_EQ(kBmpRefused, Read("BM"));
    EXPECT_EQ(kBmpRefused, ReadBmpFile("MISSING.BMP", mBitmap));
    EXPECT_EQ(kBmpRefused, ReadBmpFile(nullptr, mBitmap));
    EXPECT_EQ(before, Bitmaps());
    // Refusals are silent; only damaged files raise an alert.
    EXPECT_TRUE(mAlerts.alerts.empty());
}

TEST_F(BmpReaderTest, DamagedFilesAreReportedAndLeaveNothing) {
    const std::string good = WriteBmp(Spec(5, 3, std::vector<uint8_t>(15, 1)));
    // Overwrites one 32-bit field of the sound file. The offsets used are 10 for the pixel start,
    // 14 for the header size, 18 for the width and 22 for the height.
    auto patched32 = [&](size_t at, uint32_t value) {
        std::string bytes = good;
        StoreU32(reinterpret_cast<uint8_t*>(bytes.data()) + at, value);
        return bytes;
    };
    // 65535 is still an accepted side, so this file passes the range check and fails on its absent
    // rows. Its pixel count of 4294836225 does not fit in a signed 32-bit integer, so the size sum
    // needs a wider type.
    BmpSpec tall = Spec(65535, 65535, {});
    tall.storedRows = 0;
    // A 1-bit row of 65535 pixels takes 8192 bytes, and only one row is stored. The rows must be
    // present even though the pixels of such a file are not read.
    BmpSpec monoHuge = Spec(65535, 65535, {});
    monoHuge.storedRows = 1;
    monoHuge.bitCount = 1;
    monoHuge.colors = Ramp(2);
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"header size 2", patched32(14, 2), "information header size is 2"},
        {"cut in the header", good.substr(0, 30), "ends inside the information header"},
        {"cut before the header", good.substr(0, 16), "ends inside the information header"},
        {"width 0", patched32(18, 0), "out of range"},
        {"negative width", patched32(18, static_cast<uint32_t>(-5)), "out of range"},
        {"width 70000", patched32(18, 70000), "out of range"},
        {"height of INT32_MIN", patched32(22, 0x80000000u), "out of range"},
        {"header size beyond the file", patched32(14, 0xFFFFFF00u), "table of 256 colours"},
        {"cut in the colours", good.substr(0, 14 + 40 + 100), "table of 256 colours"},
        {"pixels beyond the end", patched32(10, 0xFFFFFFF0u), "pass its end"},
        {"cut in the rows", good.substr(0, good.size() - 2), "pass its end"},
        {"65535 x 65535 without rows", WriteBmp(tall), "pass its end"},
        {"1-bit 65535 x 65535 without rows", WriteBmp(monoHuge), "pass its end"},
    };
    const int before = Bitmaps();
    for (const Case& c : cases) {
        // The log is emptied for each case, so exactly one alert must come from this read.
        mAlerts.alerts.clear();
        EXPECT_EQ(kBmpDamaged, Read(c.bytes)) << c.what;
        EXPECT_TRUE(mBitmap.IsNull()) << c.what;
        ASSERT_EQ(1u, mAlerts.alerts.size()) << c.what;
        EXPECT_NE(std::string::npos, mAlerts.alerts[0].find("PICTURE.BMP is damaged")) << c.what;
        // The reason text shows which check stopped the read; the result code is the same for all
        // of these cases.
        EXPECT_NE(std::string::npos, mAlerts.alerts[0].find(c.reason))
            << c.what << ": " << mAlerts.alerts[0];
    }
    EXPECT_EQ(before, Bitmaps());
}

// The picture needs 600 * 600 = 360000 bytes of pixels, more than the whole arena of 262144. The
// file itself is complete, yet the result is the damaged code with an alert of its own, and no
// Bitmap block is left.
TEST(BmpReader, ABitmapBeyondTheMemoryIsRefusedBeforeItIsMade) {
    Sandbox box;
    TestArena arena(256 * 1024);
    AlertLog alerts;
    Sandbox::WriteFile(box.InstallDir() / "BIG.BMP",
                       WriteBmp(Spec(600, 600, std::vector<uint8_t>(600 * 600, 3))));
    MemHandle bitmap;
    EXPECT_EQ(kBmpDamaged, ReadBmpFile("BIG.BMP", bitmap));
    ASSERT_EQ(1u, alerts.alerts.size());
    EXPECT_NE(std::string::npos, alerts.alerts[0].find("does not fit in memory"));
    EXPECT_EQ(0, arena->CountOfType(MemType::Bitmap));
}

} // namespace
