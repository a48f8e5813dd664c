// A headless screen for scene tests: the graphics root over a grey-ramp start palette,
// made with the shell flag the program sets at start-up, with views and pictures among the
// fake resources. Helpers make planes and items the way the game object library does, run
// frames and read the frame buffer, the rectangles the last frame showed and the picture
// the presentation captured.
#pragma once

#include "GraphicsRootFixture.h"
#include "Plane.h"
#include "ScreenItem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Which of the 640 x 480 pixels a list of rectangles covers.
struct Coverage {
    std::vector<uint8_t> mask = std::vector<uint8_t>(640 * 480, 0);

    void Add(const Qel_Rect& r);
    static Coverage Of(const RectList& rects);
    static Coverage Of(std::initializer_list<Qel_Rect> rects);
    bool operator==(const Coverage& other) const { return mask == other.mask; }
    int Count() const;
};
// Prints the first differing pixel.
::testing::AssertionResult SameCoverage(const Coverage& got, const Coverage& want);

class SceneTest : public GraphicsRootTest {
public:
    // The picture pixel at plane position (x, y) of picture 20 or 21.
    static uint8_t PicturePixel(int32_t picture, int32_t x, int32_t y);

protected:
    static constexpr int32_t kView = 10;     // 20 x 10, colour 40, skip pixel at (0, 0)
    static constexpr int32_t kBigView = 11;  // 30 x 30, colour 60
    static constexpr int32_t kPicture = 20;  // one opaque 400 x 300 cel
    static constexpr int32_t kPicture2 = 21; // another opaque 400 x 300 cel
    static constexpr Qel_Rect kPictureRect{100, 50, 499, 349};

    void SetUp() override;
    void TearDown() override;

    Plane* ColourPlane(const Qel_Rect& rect, uint8_t colour, int32_t priority);
    Plane* PicturePlane(const Qel_Rect& rect, int32_t picture, int32_t priority);
    Plane* TransparentPlane(const Qel_Rect& rect, int32_t priority);
    // A view item with its origin (the cel's top-left) at (x, y) of the plane.
    ScreenItem* ViewItem(Plane* plane, int32_t view, int32_t x, int32_t y, int32_t priority);
    // Runs the frame-out of all screens.
    int Frame();

    uint8_t Pixel(int32_t x, int32_t y) { return *Screen().FrameBuffer().PixelAddress(x, y); }
    Coverage Shown() { return Coverage::Of(Screen().LastShown()); }

    // The colour the last presentation captured at a picture point (0 before any).
    uint32_t Captured(int32_t x, int32_t y);
    // The grey level of a captured point (the scene palette is a grey ramp, so it is the
    // colour index shown there).
    uint8_t CapturedLevel(int32_t x, int32_t y) { return Captured(x, y) & 0xFF; }
    // Every captured pixel of the rectangle (the whole picture by default) shows its frame
    // buffer pixel through the current palette (its fades applied); names the first that
    // does not.
    ::testing::AssertionResult CaptureShowsFrame(const Qel_Rect& rect = Qel_Rect{0, 0, 639, 479});

private:
    int mSavedShell = 0;
};
