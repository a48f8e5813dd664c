// The cel cache: hits, least-recently-used replacement, and clamped reads left out.
#include "CelObj.h"
#include "FakeCelSource.h"
#include "ViewWriter.h"

#include <gtest/gtest.h>

namespace {

// A view with loops 0..2 of 40 cels each; cel c of loop l is (c + 1) x (l + 1) pixels.
std::string ManyCels() {
    // Sizes encode the position, so a test can tell from width and height which cel it got: loop
    // 2, cel 5 is 6 x 3.
    ViewWriter view;
    for (int l = 0; l < 3; ++l) {
        std::vector<ViewCel> cels;
        for (int c = 0; c < 40; ++c) {
            ViewCel cel;
            cel.image = MakeCelImage(static_cast<uint16_t>(c + 1), static_cast<uint16_t>(l + 1), {},
                                     255, c % 2 == 1);
            cels.push_back(cel);
        }
        view.AddLoop(cels);
    }
    return view.Build();
}

// The key uses bitmap number 0 and passes no index pointer, since callers only need hit or miss.
bool Cached(int view, int loop, int cel) {
    return CelObj::SearchCache(kCelView, view, loop, cel, 0, nullptr) == 1;
}

TEST(CelCache, HitsCopyTheCelWithoutReading) {
    FakeCelSource source;
    source.PutResource(kResView, 9, ManyCels());
    CelObjView first(9, 2, 5);
    // Taken after the first construction, so any fetch made by the second one would show up as a
    // difference.
    const int fetches = source.Fetches(kResView, 9);
    CelObjView second(9, 2, 5);
    EXPECT_EQ(1, CelObj::CacheCount());
    EXPECT_EQ(fetches, source.Fetches(kResView, 9));
    EXPECT_EQ(6, second.mWidth);
    EXPECT_EQ(3, second.mHeight);
    EXPECT_EQ(2, second.mCelInfo.loop);
    int index = -1;
    // ASSERT rather than EXPECT, because index stays -1 on a miss and is used on the next line.
    ASSERT_EQ(1, CelObj::SearchCache(kCelView, 9, 2, 5, 0, &index));
    EXPECT_NE(&first, CelObj::CachedCel(index)) << "the cache owns a duplicate";
    EXPECT_EQ(0, CelObj::SearchCache(kCelView, 9, 2, 5, 1, nullptr))
        << "the bitmap is part of the key";
    EXPECT_EQ(0, CelObj::SearchCache(kCelPicture, 9, 2, 5, 0, nullptr));
}

TEST(CelCache, TheHundredAndFirstCelReplacesTheLeastRecentlyUsed) {
    FakeCelSource source;
    source.PutResource(kResView, 9, ManyCels());
    // The temporaries die at once, so what is counted afterwards is held by the cache. Index 45,
    // for example, is loop 1, cel 5. The view's 120 cels must outnumber the slots, or loop 2, cel
    // 39 would already be cached below.
    for (int i = 0; i < CelObj::kCacheSize; ++i)
        CelObjView(9, i / 40, i % 40);
    EXPECT_EQ(CelObj::kCacheSize, CelObj::CacheCount());
    CelObjView(9, 0, 0); // a hit makes cel 0 the most recent
    CelObjView(9, 2, 39);
    EXPECT_EQ(CelObj::kCacheSize, CelObj::CacheCount());
    EXPECT_TRUE(Cached(9, 0, 0));
    // With cel 0 refreshed, cel 1 is the oldest entry and gives up its slot; cel 2 shows that only
    // one was evicted.
    EXPECT_FALSE(Cached(9, 0, 1));
    EXPECT_TRUE(Cached(9, 0, 2));
    EXPECT_TRUE(Cached(9, 2, 39));
    CelObj::DeleteCache();
    EXPECT_EQ(0, CelObj::CacheCount());
    EXPECT_EQ(0, CelObj::FindCacheSlot());
}

TEST(CelCache, ClampedReadsAreNotCached) {
    FakeCelSource source;
    source.PutResource(kResView, 9, ManyCels());
    // Loop 7 clamps to 2, cel 90 to 39 and cel -4 to 0, which gives the sizes listed.
    struct Case {
        int loop, cel;
        int width, height;
    } cases[] = {{7, 3, 4, 3}, {1, 90, 40, 2}, {1, -4, 1, 2}};
    for (const Case& c : cases) {
        CelObjView cel(9, c.loop, c.cel);
        EXPECT_EQ(c.width, cel.mWidth);
        EXPECT_EQ(c.height, cel.mHeight);
        EXPECT_FALSE(Cached(9, c.loop, c.cel));
    }
    // Cached() looked up the requested numbers; the zero count also rules out entries stored under
    // the clamped ones.
    EXPECT_EQ(0, CelObj::CacheCount());
    CelObjView(9, 2, 3);
    EXPECT_TRUE(Cached(9, 2, 3)) << "the clamped loop number asked for itself is cached";
}

} // namespace
