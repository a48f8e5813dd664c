// Palettes, stored palette images, the nearest-colour rule and the palette writer.
#include "Palette.h"
#include "FatalHook.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "PaletteWriter.h"
#include "TestArena.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Bytes held in a buffer of exactly their size, so a read past the end is caught.
std::vector<uint8_t> Exact(const std::string& bytes) {
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Every entry has used byte 1 and a red value of its own, so no two entries are equal and a copy
// that slips by one index fails its comparison. Blue wraps at 256: entry 100 is (100, 155, 188),
// since 700 - 512 = 188.
Palette Ramp() {
    Palette p;
    for (int i = 0; i < 256; ++i)
        p[i] = PalColor{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                        static_cast<uint8_t>(i * 7), 1};
    return p;
}

} // namespace

TEST(Palette, ReadFillsOnlyTheStoredColours) {
    // In the four-byte form each colour brings its own used byte, so the shared value 9 is ignored
    // and 1 is expected. In the three-byte form the shared byte, 1 or 0, is given to every colour
    // read.
    struct Case {
        bool threeByte;
        uint8_t sharedUsed;
        uint8_t expectUsed;
    } cases[] = {{false, 9, 1}, {true, 1, 1}, {true, 0, 0}};
    for (const Case& c : cases) {
        PaletteImage image;
        image.first = 10;
        image.threeByteForm = c.threeByte;
        image.sharedUsed = c.sharedUsed;
        for (int i = 0; i < 5; ++i)
            image.colors.push_back(PalColor{uint8_t(i + 1), uint8_t(i + 2), uint8_t(i + 3), 1});
        std::vector<uint8_t> bytes = Exact(WritePaletteResource(image));
        PaletteData view(bytes.data(), bytes.size());
        EXPECT_EQ(view.Damage(), nullptr);
        Palette p(view);
        for (int i = 0; i < 256; ++i) {
            if (i >= 10 && i <= 14)
                EXPECT_EQ(p[i],
                          (PalColor{uint8_t(i - 9), uint8_t(i - 8), uint8_t(i - 7), c.expectUsed}));
            else
                EXPECT_EQ(p[i], (PalColor{0, 0, 0, 0})) << i;
        }
        // Entries with used byte 0 are never merged.
        Palette merged;
        // The target starts all zero. With used byte 1 the five colours are copied and the
        // palettes agree; with 0 they are skipped, so the target stays blank while p still holds
        // their colours.
        merged.Merge(p);
        EXPECT_EQ(merged == p, c.expectUsed != 0);
    }
}

TEST(Palette, MatchRules) {
    Palette p;
    p[0] = PalColor{10, 20, 30, 1};
    p[3] = PalColor{100, 100, 100, 1};
    p[5] = PalColor{102, 100, 100, 1};
    p[6] = PalColor{98, 100, 100, 1}; // as near to (100,100,100)+... as entry 5
    p[7] = PalColor{10, 20, 30, 1};
    // The first index is inclusive and the last exclusive, so 4 to 7 examines entries 4, 5 and 6.
    // A range with nothing in it answers 0, which looks the same as a match on entry 0;
    // MatchExcluding answers -1 instead.
    struct Case {
        uint8_t r, g, b;
        int first, last, expect;
    } cases[] = {
        {10, 20, 30, 0, 256, 0},     // equal to entries 0 and 7: the lower
        {10, 20, 30, 1, 256, 7},     // entry 0 outside the range
        {100, 100, 100, 4, 7, 5},    // 5 and 6 equally near: the lower
        {100, 100, 100, 5, 5, 0},    // empty range
        {100, 100, 100, 9, 3, 0},    // reversed range
        {100, 100, 100, -50, 999, 3} // a range beyond the palette is bounded
    };
    for (const Case& c : cases)
        EXPECT_EQ(p.Match(c.r, c.g, c.b, c.first, c.last), c.expect) << c.first << ".." << c.last;

    uint8_t excluded[256] = {};
    int distance = 0;
    // The 77 is the distance to report when no entry is examined. It is not a limit: the next call
    // passes 0 and still accepts entry 6 at distance 4.
    EXPECT_EQ(p.MatchExcluding(100, 100, 100, 77, &distance, excluded, 5, 5), -1);
    EXPECT_EQ(distance, 77);
    // With 3 and 5 excluded, the range 3 to 7 leaves entries 4 and 6. Entry 4 is black, at 3 * 100
    // * 100 = 30000, and entry 6 differs by 2 in red alone, giving 4.
    excluded[3] = excluded[5] = 1;
    EXPECT_EQ(p.MatchExcluding(100, 100, 100, 0, &distance, excluded, 3, 7), 6);
    EXPECT_EQ(distance, 4); // the last index examined (6): its full sum
    // The reported distance is the running sum where the last test stopped: entry 7 is far
    // off in red, so only its red square is added.
    EXPECT_EQ(p.MatchExcluding(100, 100, 100, 0, &distance, excluded, 3, 8), 6);
    // This 8100 belongs to the rejected entry 7, not to the returned entry 6, so the reported
    // distance cannot be taken as that of the match.
    EXPECT_EQ(distance, 90 * 90);
    for (uint8_t& e : excluded)
        e = 1;
    EXPECT_EQ(p.MatchExcluding(1, 2, 3, 55, &distance, excluded, 0, 256), -1);
    EXPECT_EQ(distance, 55);
}

TEST(Palette, InvertAndCompare) {
    Palette p = Ramp();
    // An unused entry among used ones shows that inversion covers both kinds and leaves the used
    // byte as it was.
    p[9].used = 0;
    Palette q = p;
    q.Invert(5, 5);
    EXPECT_TRUE(q == p);
    q.Invert(0, 256);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(q[i].r, 255 - p[i].r);
        EXPECT_EQ(q[i].g, 255 - p[i].g);
        EXPECT_EQ(q[i].b, 255 - p[i].b);
        EXPECT_EQ(q[i].used, p[i].used);
    }
    q = p;
    q[200].used = 2;
    EXPECT_FALSE(q == p);
}

TEST(Palette, DamagedImagesAreReadWithinTheirBytes) {
    PaletteImage image = PaletteImageOf(Ramp(), 250, 255);
    std::string good = WritePaletteResource(image);

    // The sound image is 61 bytes: 37 ahead of the colours, then six colours of four bytes. Thirty
    // bytes end before the colours begin. Dropping the last six leaves 18 bytes of colour, which
    // is four whole entries and two bytes over.
    struct Case {
        const char* what;
        std::string bytes;
        int count, first, colors;
        bool damaged;
    } cases[] = {
        {"sound", good, 1, 250, 6, false},
        {"no palette", std::string(11, '\0'), 0, 0, 0, false},
        {"too short", std::string(5, '\0'), 0, 0, 0, true},
        {"cut in the entry header", good.substr(0, 30), 0, 0, 0, true},
        {"cut in the colours", good.substr(0, good.size() - 6), 1, 250, 4, true},
    };
    for (Case& c : cases) {
        std::vector<uint8_t> bytes = Exact(c.bytes);
        PaletteData view(bytes.data(), bytes.size());
        EXPECT_EQ(view.Count(), c.count) << c.what;
        EXPECT_EQ(view.First(), c.first) << c.what;
        EXPECT_EQ(view.ColorCount(), c.colors) << c.what;
        EXPECT_EQ(view.Damage() != nullptr, c.damaged) << c.what;
        Palette p(view); // reads nothing beyond the buffer
        EXPECT_EQ(p[250].used, c.colors > 0 ? 1 : 0) << c.what;
    }

    // Every cut of the image reads and stamps within what is left.
    for (size_t n = 0; n <= good.size(); ++n) {
        std::vector<uint8_t> bytes = Exact(good.substr(0, n));
        PaletteData view(bytes.data(), bytes.size());
        Palette p(view);
        view.SetStamp(3);
        // An empty buffer counts as sound, like the whole image; every length between them must be
        // reported as damaged.
        EXPECT_EQ(view.Damage() == nullptr, n == 0 || n == good.size()) << n;
    }

    // A colour count reaching beyond entry 255 is clamped.
    std::vector<uint8_t> beyond = Exact(good);
    size_t e = PaletteData::EntryHeaderOffset(1);
    beyond[e + PaletteData::kColorCount] = 40;
    // The 34 added entries bring the stored colours to the claimed 40, so the buffer is long
    // enough and the clamp can come only from the index: from 250 there is room for six.
    beyond.resize(beyond.size() + 34 * 4, 1);
    PaletteData clamped(beyond.data(), beyond.size());
    EXPECT_EQ(clamped.ColorCount(), 6);
    EXPECT_NE(clamped.Damage(), nullptr);

    // A negative palette count is refused.
    std::vector<uint8_t> negative = Exact(good);
    negative[PaletteData::kCountOffset] = 0xFF;
    PaletteData refused(negative.data(), negative.size());
    EXPECT_EQ(refused.Count(), 0);
    EXPECT_EQ(refused.Data(), nullptr);
    EXPECT_NE(refused.Damage(), nullptr);
    EXPECT_TRUE(Palette(refused) == Palette());
}

TEST(Palette, SetStampWritesTheImageAndCatchesAChangedImage) {
    PaletteImage image = PaletteImageOf(Ramp(), 0, 9);
    image.stamp = 5;
    std::vector<uint8_t> bytes = Exact(WritePaletteResource(image));
    PaletteData view(bytes.data(), bytes.size());
    EXPECT_EQ(view.Stamp(), 5u);
    EXPECT_EQ(view.SetStamp(0x01020304), 0x01020304u);
    EXPECT_EQ(PaletteData(bytes.data(), bytes.size()).Stamp(), 0x01020304u);

    size_t stampAt = PaletteData::EntryHeaderOffset(1) + PaletteData::kStamp;
    // The view remembers the stamp it last saw and compares it before writing, so one flipped bit
    // in the buffer is enough to stop SetStamp.
    bytes[stampAt] ^= 1; // replaced behind the view
    EXPECT_FATAL(view.SetStamp(9), 255, NumberedReport(kFatalViewPaletteChanged));

    std::vector<uint8_t> empty(11, 0);
    PaletteData none(empty.data(), empty.size());
    EXPECT_EQ(none.SetStamp(9), 0u);
}

TEST(Palette, BitmapPaletteBlock) {
    // The palette begins at byte 146, after the 100 pixels and 46 bytes ahead of them. It takes 37
    // bytes plus 256 entries of four, 1061 in all, and 146 + 1061 = 1207.
    EXPECT_EQ(BitmapWithPaletteSize(10, 10), 1207u);
    std::vector<uint8_t> block(1207, 0xEE);
    Palette p = Ramp();
    ASSERT_TRUE(WriteBitmapPalette(block.data(), block.size(), 10, 10, p));
    EXPECT_EQ(block[146], 14);
    EXPECT_EQ(block[146 + 10], 1);
    // Entries start at byte 183: used, r, g, b.
    EXPECT_EQ(block[183], 1);
    EXPECT_EQ(block[184 + 4 * 3], p[3].r);
    EXPECT_EQ(block[145], 0xEE); // pixels untouched
    PaletteData view(block.data() + 146, block.size() - 146);
    EXPECT_EQ(view.Stamp(), 1u);
    EXPECT_TRUE(Palette(view) == p);

    EXPECT_FALSE(WriteBitmapPalette(block.data(), block.size() - 1, 10, 10, p));
    EXPECT_FALSE(WriteBitmapPalette(block.data(), block.size(), -1, 10, p));

    // The same through a memory-manager block.
    TestArena arena;
    MemHandle bitmap;
    AllocBitmapWithPalette(bitmap, 10, 10);
    ASSERT_TRUE(bitmap.IsValid());
    EXPECT_EQ(bitmap.Flags() & 0xFFF, 0x24Cu);
    EXPECT_EQ(bitmap.Size(), 1207u);
    ASSERT_TRUE(StoreBitmapPalette(bitmap, 10, 10, p));
    auto* data = static_cast<uint8_t*>(bitmap.Pointer());
    EXPECT_TRUE(Palette(PaletteData(data + 146, bitmap.Size() - 146)) == p);
    // A width of 11 needs ten more pixel bytes, 1217 in all, which the block of 1207 cannot hold.
    EXPECT_FALSE(StoreBitmapPalette(bitmap, 11, 10, p));
    EXPECT_FALSE(StoreBitmapPalette(MemHandle(), 10, 10, p));
    arena->Free(bitmap.Number());
}

TEST(PaletteWriter, ResourceAndPatchFileRoundTrip) {
    Palette p = Ramp();
    for (int i = 0; i < 256; i += 3)
        p[i].used = 0; // the 4-byte form keeps every used byte
    for (int extra : {0, 7}) {
        std::string resource = WritePaletteResource(PaletteImageOf(p));
        std::string patch = WritePalettePatchFile(resource, extra);
        ASSERT_EQ(static_cast<uint8_t>(patch[0]) & 0x7F, 11);
        // Byte 3 tells how much header follows the first four bytes, so the resource is found
        // through it and not at a fixed place. The cast keeps a value above 127 from turning
        // negative where char is signed.
        size_t offset = 4 + static_cast<uint8_t>(patch[3]);
        EXPECT_EQ(patch.substr(offset), resource);
        std::vector<uint8_t> bytes = Exact(patch.substr(offset));
        EXPECT_TRUE(Palette(PaletteData(bytes.data(), bytes.size())) == p);
    }
    EXPECT_EQ(PalettePatchFileName(999), "999.pal");
}
