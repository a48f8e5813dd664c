// Frames of crowded moving scenes, with the lists searched through their indexes and with
// every list walked whole: the two must show the same rectangles in the same order and
// leave the same pixels in every frame.
#include "SceneFixture.h"

#include "RectGrid.h"
#include "RectList.h"

#include <cstring>
#include <random>
#include <vector>

namespace {

struct FrameRecord {
    std::vector<Qel_Rect> shown; // in list order
    std::vector<uint8_t> pixels; // 640 x 480
};

class FrameOutWalk : public SceneTest {
protected:
    // A seeded stream of frames over a colour plane and a picture plane crowded with items
    // of both views and shared priorities: most items step a few pixels each frame, some
    // jump, and every few frames some are deleted and others created.
    std::vector<FrameRecord> Run(unsigned seed, bool walkOnly) {
        struct Restore {
            ~Restore() { RectGrid::SetWalkOnly(false); }
        } restore;
        RectGrid::SetWalkOnly(walkOnly);
        std::mt19937 random(seed);
        auto pick = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        Plane* back = ColourPlane({0, 0, 639, 479}, 5, 1);
        Plane* pic = PicturePlane(kPictureRect, kPicture, 2);
        std::vector<ScreenItem*> items;
        auto create = [&] {
            items.push_back(ViewItem(pic, pick(0, 1) ? kView : kBigView, pick(-10, 390),
                                     pick(-10, 290), pick(10, 30)));
        };
        for (int i = 0; i < 110; ++i)
            create();
        std::vector<FrameRecord> frames;
        for (int frame = 0; frame < 24; ++frame) {
            for (ScreenItem* item : items) {
                const int what = pick(0, 9);
                if (what < 6) {
                    item->mPos.x += pick(-4, 4);
                    item->mPos.y += pick(-3, 3);
                } else if (what == 6) {
                    item->mPos = Qel_Point{pick(-10, 390), pick(-10, 290)};
                } else {
                    continue;
                }
                mRoot->UpdateScreenItem(item);
            }
            if (frame % 4 == 3) {
                for (int k = 0; k < 3; ++k) {
                    const size_t at = static_cast<size_t>(pick(0, int(items.size()) - 1));
                    mRoot->DeleteScreenItem(items[at]);
                    items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
                }
                for (int k = 0; k < 3; ++k)
                    create();
            }
            Frame();
            FrameRecord record;
            const RectList& shown = Screen().LastShown();
            for (int i = 0; i < shown.Count(); ++i)
                if (const Qel_Rect* r = shown.At(i))
                    record.shown.push_back(*r);
            record.pixels.resize(640 * 480);
            for (int32_t y = 0; y < 480; ++y)
                std::memcpy(&record.pixels[size_t(y) * 640],
                            Screen().FrameBuffer().PixelAddress(0, y), 640);
            frames.push_back(std::move(record));
        }
        mRoot->DeletePlane(pic->mId);
        mRoot->DeletePlane(back->mId);
        Frame();
        return frames;
    }
};

TEST_F(FrameOutWalk, IndexedListsShowAndDrawWhatWalkedListsDo) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const std::vector<FrameRecord> indexed = Run(seed, false);
        const std::vector<FrameRecord> walked = Run(seed, true);
        ASSERT_EQ(indexed.size(), walked.size());
        for (size_t f = 0; f < indexed.size(); ++f) {
            ASSERT_EQ(indexed[f].shown, walked[f].shown) << "frame " << f;
            ASSERT_TRUE(indexed[f].pixels == walked[f].pixels) << "frame " << f;
        }
        // The last frame moved items and showed their places.
        EXPECT_GT(indexed.back().shown.size(), 0u);
    }
}

} // namespace
