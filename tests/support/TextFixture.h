// The text tests' installation: a memory arena and a resource manager whose patch folder
// holds the test fonts, with helpers for text handles and bitmap pixels.
#pragma once

#include "FontWriter.h"
#include "KernelBitmap.h"
#include "KernelString.h"
#include "ResourceInstall.h"
#include "TextMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Font 5: codes 32 to 127, every glyph a solid block 4 wide and 6 high, line height 8.
constexpr uint16_t kBlockFont = 5;
// Font 6: codes 32 to 99, solid glyphs 2 wide and 10 high (taller than its line height 8).
constexpr uint16_t kTallFont = 6;

inline FontSpec SolidFont(int16_t low, int16_t high, uint8_t width, uint8_t height) {
    FontSpec spec;
    spec.lowChar = low;
    spec.highChar = high;
    spec.lineHeight = 8;
    for (int c = low; c < high; ++c)
        spec.glyphs[c] = SolidGlyph(width, height);
    return spec;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        install.WritePatch(7, kBlockFont, WriteFont(SolidFont(32, 128, 4, 6)));
        install.WritePatch(7, kTallFont, WriteFont(SolidFont(32, 100, 2, 10)));
        install.Start();
    }
    void TearDown() override { SetTextResolution(640, 480); }

    static MemHandle Text(const std::string& s) { return MemHandle().SetText(s.c_str()); }

    static uint8_t Pixel(MemHandle bitmap, int x, int y) {
        const auto* p = static_cast<const uint8_t*>(bitmap.Pointer());
        const int width = p[0] | p[1] << 8;
        return p[kBitmapHeaderSize + y * width + x];
    }
    // One row of a bitmap as characters: '.' for the colour dot, else the digit of the
    // colour (colours below 10).
    static std::string Row(MemHandle bitmap, int y, uint8_t dot) {
        const auto* p = static_cast<const uint8_t*>(bitmap.Pointer());
        const int width = p[0] | p[1] << 8;
        std::string row;
        for (int x = 0; x < width; ++x) {
            const uint8_t c = p[kBitmapHeaderSize + y * width + x];
            row += c == dot ? '.' : static_cast<char>('0' + c);
        }
        return row;
    }

    ResourceInstall install{512 * 1024};
};
