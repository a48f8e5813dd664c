// A headless game screen with real cursors: the graphics root (a grey-ramp start palette
// with 230 white, the software cursor in use) whose screens get their cursors from the
// cursor maker, with cursor views among the fake resources. Helpers paint the frame and
// read what the window shows.
#pragma once

#include "GraphicsRootFixture.h"
#include "WinCursor.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CursorTest : public GraphicsRootTest {
protected:
    static constexpr uint8_t kInk = 220;  // the colour of the test cursors
    static constexpr int32_t kArrow = 30; // 6 x 4 of kInk, see-through at (0, 0), origin (1, 1)
    static constexpr int32_t kBig = 31;   // 10 x 10, origin (5, 5)
    static constexpr int32_t kTiny = 32;  // 4 x 1

    CursorTest();
    void SetUp() override;
    void TearDown() override;

    // A one-loop view with one cel; origin is the image pixel on the position. Gives the
    // view's bytes.
    std::string PutView(int32_t number, uint16_t width, uint16_t height,
                        std::vector<uint8_t> pixels, int16_t originX = 0, int16_t originY = 0);
    // Fills the frame with its background pattern (never the cursor's colour).
    void PaintFrame(uint8_t shift = 0);
    static uint8_t Background(int32_t x, int32_t y, uint8_t shift = 0) {
        return static_cast<uint8_t>((x + 2 * y + shift) % 200 + 1);
    }
    uint8_t Frame(int32_t x, int32_t y) { return *Screen().FrameBuffer().PixelAddress(x, y); }
    // The colour index the window shows at a picture point (the palette is a grey ramp).
    uint8_t Shown(int32_t x, int32_t y) { return static_cast<uint8_t>(Presented(x, y) & 0xFF); }
    uint32_t Presentations();

    WinCursor& Cursor() { return *dynamic_cast<WinCursor*>(mRoot->GetCursor()); }

private:
    static constexpr size_t kSettings = 5;
    // The settings the cursors depend on, kept and put back around each test.
    static std::array<int*, kSettings> Settings();
    std::array<int, kSettings> mSaved{};
};
