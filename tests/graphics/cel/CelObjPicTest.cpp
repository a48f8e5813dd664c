// Picture resources: the writer's pictures read back through the picture reader, the
// reader's rules and damaged pictures.
#include "CelObj.h"
#include "CelTestBytes.h"
#include "FakeCelSource.h"
#include "FatalHook.h"
#include "PictureWriter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds pictures with the writer, stores them in the fake source and reads single cels back,
// comparing fields and pixels. It also pins how the flags decide transparency and remapping, and
// which requests or damaged bytes end in a fatal error. Cels read once are cached by the reader,
// so a test that replaces a picture under the same number clears the cache before reading again.
// The damage cases start from one good picture and use the record positions reported by its
// writer.
PictureCel Cel(uint16_t w, uint16_t h, std::vector<uint8_t> pixels, bool rle) {
    PictureCel cel;
    cel.image = MakeCelImage(w, h, std::move(pixels), 255, rle);
    return cel;
}

TEST(CelObjPic, WrittenPicturesReadBack) {
    FakeCelSource source;
    PictureWriter picture;
    std::vector<uint8_t> plain, rle;
    for (int i = 0; i < 12 * 5; ++i)
        plain.push_back(static_cast<uint8_t>(i % 7 ? i : 255));
    // Makes stretches of nine equal pixels, with every third stretch in the skip colour: pixels 0
    // to 8 are 255, 9 to 17 are 1, 18 to 26 are 2, and 27 to 35 are 255 again.
    for (int i = 0; i < 90 * 3; ++i)
        rle.push_back(static_cast<uint8_t>(i / 9 % 3 ? i / 9 : 255));
    PictureCel first = Cel(12, 5, plain, false);
    // A picture's origin comes back exactly as stored, so a negative value must keep its sign.
    first.originX = -2;
    first.originY = 3;
    first.priority = -7;
    first.placementX = 100;
    first.placementY = -20;
    picture.AddCel(first);
    PictureCel second = Cel(90, 3, rle, true);
    second.priority = 300;
    picture.AddCel(second);
    picture.scriptWidth = 2; // resolution code 2
    picture.scriptHeight = 0;
    picture.palette = "PAL";
    source.PutResource(kResPic, 20, picture.Build());

    CelObjPic a(20, 0);
    EXPECT_EQ(12, a.mWidth);
    EXPECT_EQ(5, a.mHeight);
    EXPECT_EQ(-2, a.mOriginX);
    EXPECT_EQ(3, a.mOriginY);
    EXPECT_EQ(-7, a.mPriority);
    EXPECT_EQ(100, a.mPlacementX);
    EXPECT_EQ(-20, a.mPlacementY);
    EXPECT_EQ(2, a.mCelCount);
    EXPECT_EQ(640, a.mScriptWidth);
    EXPECT_EQ(400, a.mScriptHeight);
    EXPECT_EQ(0, a.mCompression);
    CelObjPic b(20, 1);
    EXPECT_EQ(138, b.mCompression);
    EXPECT_EQ(300, b.mPriority);
    for (auto [cel, pixels] : {std::pair<CelObj*, std::vector<uint8_t>*>{&a, &plain}, {&b, &rle}})
        for (int y = 0; y < cel->mHeight; ++y)
            for (int x = 0; x < cel->mWidth; ++x)
                ASSERT_EQ((*pixels)[y * cel->mWidth + x], cel->ReadPixel(x, y, false));
    b.SubmitPalette();
    ASSERT_EQ(1u, source.Palettes().size());
    EXPECT_EQ("PAL", source.Palettes()[0]);

    // Cached: a second read fetches nothing and copies every field.
    const int fetches = source.Fetches(kResPic, 20);
    CelObjPic again(20, 0);
    EXPECT_EQ(fetches, source.Fetches(kResPic, 20));
    EXPECT_EQ(100, again.mPlacementX);
    EXPECT_EQ(-7, again.mPriority);
    EXPECT_EQ(2, again.mCelCount);
}

TEST(CelObjPic, TransparencyWithoutTheValidBit) {
    // Without 0x80, a plain cel is transparent only if it contains a skip pixel, a run-length cel
    // is transparent even with none, and the 240 does not turn remapping on. With 0x80, bit 1
    // gives transparency and bit 2 remapping: 0x82 is not transparent although a 255 is present.
    struct Case {
        int32_t flags;
        bool rle;
        std::vector<uint8_t> pixels;
        int transparent, remap;
    } cases[] = {
        {0x00, false, {1, 255, 3, 240}, 1, 0}, {0x00, false, {1, 2, 3, 240}, 0, 0},
        {0x00, true, {1, 2, 3, 4}, 1, 0},      {0x82, false, {1, 255, 3, 4}, 0, 1},
        {0x81, true, {1, 2, 3, 4}, 1, 0},
    };
    FakeCelSource source;
    for (const Case& c : cases) {
        PictureWriter picture;
        PictureCel cel = Cel(2, 2, c.pixels, c.rle);
        cel.image.flags = c.flags;
        picture.AddCel(cel);
        source.PutResource(kResPic, 4, picture.Build());
        // Each case stores a different picture under number 4, and the cached cel of the case
        // before would otherwise be returned.
        CelObj::DeleteCache();
        CelObjPic read(4, 0);
        EXPECT_EQ(c.transparent, read.mTransparent) << c.flags;
        EXPECT_EQ(c.remap, read.mRemap) << c.flags;
    }
}

TEST(CelObjPic, RefusedCelsAndDamagedPictures) {
    FakeCelSource source;
    PictureWriter picture;
    picture.AddCel(Cel(4, 2, {1, 2, 3, 4, 5, 6, 7, 8}, false));
    picture.AddCel(Cel(40, 3, std::vector<uint8_t>(120, 9), true));
    PictureCel odd = Cel(1, 1, {1}, false);
    odd.image.compression = 7;
    odd.image.flags = 0x80;
    picture.AddCel(odd);
    const std::string good = picture.Build();
    source.PutResource(kResPic, 30, good);
    // The picture has cels 0 to 2, so 3 is the first number past the end. Neither it nor -1 is
    // moved to a valid cel.
    EXPECT_FATAL(CelObjPic(30, 3), 255, NumberedReport(kFatalNoSuchPictureCel));
    EXPECT_FATAL(CelObjPic(30, -1), 255, NumberedReport(kFatalNoSuchPictureCel));
    EXPECT_FATAL(CelObjPic(30, 2), 255, "Compression type not supported - P: 30  C: 2\n");

    const size_t plain = picture.CelRecordAt(0), rle = picture.CelRecordAt(1);
    // Each case damages one thing and names the cel that depends on it. The record size is tested
    // with cel 1, since the position of cel 0 does not depend on it. Moving the pixels to the last
    // byte leaves one byte for the eight that cel 0 needs, so a check of the start alone would not
    // be enough.
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        int cel;
    } cases[] = {
        {"short header", [](std::string& b) { b.resize(9); }, 0},
        {"cel records past the end", [](std::string& b) { PokeU16(b, 0, 0xFF00); }, 0},
        {"cel record size", [](std::string& b) { PokeU16(b, 4, 0x8000); }, 1},
        {"pixels past the end", [&](std::string& b) { PokeU32(b, plain + 24, b.size() - 1); }, 0},
        {"height past the end", [&](std::string& b) { PokeU16(b, plain + 2, 0xFFFF); }, 0},
        {"row table past the end", [&](std::string& b) { PokeU32(b, rle + 32, 0xFFFFFFFF); }, 1},
        {"row entry past the end",
         [&](std::string& b) { PokeU32(b, PeekU32(b, rle + 32) + 4, 0x00FFFFFF); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps the damage from adding up.
        std::string bad = good;
        c.damage(bad);
        source.PutResource(kResPic, 30, bad);
        CelObj::DeleteCache();
        EXPECT_FATAL(CelObjPic(30, c.cel), 255, "Picture 30 is damaged: ");
    }
}

} // namespace
