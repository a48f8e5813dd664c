// Drawing cels allocates nothing: every blitter family, scaled or not, into a frame.
#include "AllocationCounter.h"
#include "CelObj.h"
#include "FakeCelSource.h"
#include "PictureWriter.h"
#include "ViewWriter.h"

#include <gtest/gtest.h>

namespace {

TEST(CelDraw, DrawingAllocatesNothing) {
    if (!AllocationCounter::Available())
        GTEST_SKIP() << "heap allocations are not counted in a sanitizer build";
    FakeCelSource source;
    FakeRemap remap;
    remap.Activate(240, 5);
    ViewWriter view;
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 40 * 30; ++i)
        pixels.push_back(static_cast<uint8_t>(i % 5 ? i % 250 : 255));
    ViewCel plain, rle, remapped;
    plain.image = MakeCelImage(40, 30, pixels, 255, false);
    rle.image = MakeCelImage(40, 30, pixels, 255, true);
    remapped.image = MakeCelImage(40, 30, pixels, 255, true);
    remapped.image.flags = 0x83;
    view.AddLoop({plain, rle, remapped});
    source.PutResource(kResView, 1, view.Build());
    PictureWriter picture;
    PictureCel background;
    background.image = MakeCelImage(64, 48, pixels, 255, false);
    background.image.flags = 0x80;
    picture.AddCel(background);
    source.PutResource(kResPic, 2, picture.Build());

    CelObjView a(1, 0, 0), b(1, 0, 1), c(1, 0, 2);
    CelObjPic p(2, 0);
    BottomUpBuffer frame(64, 48);
    const Qel_Rect all{0, 0, 63, 47};
    const AllocationCounter counter;
    for (CelObj* cel : {static_cast<CelObj*>(&a), static_cast<CelObj*>(&b),
                        static_cast<CelObj*>(&c), static_cast<CelObj*>(&p)}) {
        for (bool mirrored : {false, true}) {
            cel->Draw(frame, CelDrawItem{{1, 1}, {1, 1}, {3, 2}, 1}, all, mirrored);
            cel->Draw(frame, CelDrawItem{{3, 2}, {2, 3}, {1, 1}, 0}, all, mirrored);
            cel->DrawTo(frame, all, {-5, 4}, mirrored);
            cel->DrawScaledTo(frame, all, {0, 0}, {1, 2}, {5, 4}, mirrored);
        }
    }
    EXPECT_EQ(counter.Allocations(), 0u);
}

// A view of one run-length cel whose every `skipEvery`-th pixel is the skip colour 255.
void PutRunLengthView(FakeCelSource& source, int number, int width, int height, int skipEvery) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.push_back(static_cast<uint8_t>(i % skipEvery ? i % 200 : 255));
    ViewWriter view;
    ViewCel rle;
    rle.image = MakeCelImage(static_cast<uint16_t>(width), static_cast<uint16_t>(height), pixels,
                             255, true);
    view.AddLoop({rle});
    source.PutResource(kResView, number, view.Build());
}

TEST(CelDraw, ARunLengthViewCelIsUnpackedOnceForEveryItemThatShowsIt) {
    if (!AllocationCounter::Available())
        GTEST_SKIP() << "heap allocations are not counted in a sanitizer build";
    FakeCelSource source;
    PutRunLengthView(source, 3, 40, 30, 5);
    CelObj::DeleteCache();
    BottomUpBuffer frame(64, 48);
    const Qel_Rect all{0, 0, 63, 47};
    const CelDrawItem at{{1, 1}, {1, 1}, {3, 2}, 0};
    CelObjView first(3, 0, 0);
    first.Draw(frame, at, all, false);
    // The rows are kept with the cel and its cached copy: a cel rebuilt from the cache
    // and every later draw take them as they are.
    const AllocationCounter counter;
    first.Draw(frame, at, all, true);
    CelObjView again(3, 0, 0);
    again.Draw(frame, at, all, false);
    again.Draw(frame, CelDrawItem{{2, 1}, {2, 1}, {0, 0}, 0}, all, true);
    EXPECT_EQ(counter.Allocations(), 0u);
    CelObj::DeleteCache();
}

TEST(CelDraw, CelsOfOneKeyReadBeforeAnyDrawShareOneUnpacking) {
    if (!AllocationCounter::Available())
        GTEST_SKIP() << "heap allocations are not counted in a sanitizer build";
    FakeCelSource source;
    PutRunLengthView(source, 4, 24, 32, 7);
    CelObj::DeleteCache();
    // Items made together read their cels before any of them is drawn: the first draw
    // unpacks the rows, and the others take the same ones.
    CelObjView a(4, 0, 0), b(4, 0, 0), c(4, 0, 0);
    BottomUpBuffer frame(64, 48), alone(64, 48);
    const Qel_Rect all{0, 0, 63, 47};
    const CelDrawItem at{{1, 1}, {1, 1}, {3, 2}, 0};
    a.Draw(frame, at, all, false);
    const AllocationCounter counter;
    b.Draw(frame, CelDrawItem{{1, 1}, {1, 1}, {20, 9}, 0}, all, false);
    c.Draw(frame, CelDrawItem{{1, 1}, {1, 1}, {37, 15}, 0}, all, true);
    EXPECT_EQ(counter.Allocations(), 0u);
    // And they draw what a cel drawn from its own runs draws.
    const bool unpacked = CelObj::SetUnpackedRows(false);
    CelObjView d(4, 0, 0);
    d.Draw(alone, at, all, false);
    d.Draw(alone, CelDrawItem{{1, 1}, {1, 1}, {20, 9}, 0}, all, false);
    d.Draw(alone, CelDrawItem{{1, 1}, {1, 1}, {37, 15}, 0}, all, true);
    CelObj::SetUnpackedRows(unpacked);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(*frame.Address(x, y), *alone.Address(x, y)) << x << "," << y;
    CelObj::DeleteCache();
}

} // namespace
