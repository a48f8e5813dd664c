// Drawing the cels of a damaged view or picture: every cel the reader accepts is drawn
// into a small bitmap (plain, mirrored and scaled, with remap colours active; at a point
// and as a screen item, whose run-length view cels are unpacked), so the blitters run
// over the decoded data too.
#pragma once

#include "CelObj.h"
#include "FakeCelSource.h"
#include "FuzzSupport.h"
#include "PixelBuffer.h"

#include <vector>

inline void FuzzDrawCel(CelObj& cel) {
    constexpr int kSide = 48;
    std::vector<uint8_t> store(kSide * kSide, 0);
    MemBuffer target(kSide, kSide, store.data());
    const Qel_Rect all{0, 0, kSide - 1, kSide - 1};
    cel.DrawTo(target, all, {0, 0}, false);
    cel.DrawTo(target, {3, 5, 40, 30}, {-7, 2}, true);
    cel.DrawScaledTo(target, all, {1, 1}, Ratio(3, 2), Ratio(2, 3), false);
    cel.DrawScaledTo(target, all, {-2, 0}, Ratio(1, 3), Ratio(5, 1), true);
    cel.Draw(target, CelDrawItem{{1, 1}, {1, 1}, {-3, 1}, 0}, all, false);
    cel.Draw(target, CelDrawItem{{1, 1}, {1, 1}, {2, -4}, 0}, {1, 2, 30, 45}, true);
    cel.Draw(target, CelDrawItem{{2, 1}, {1, 2}, {0, 0}, 0}, all, false);
    cel.ReadPixel(0, 0, false);
    cel.ReadPixel(cel.mWidth - 1, cel.mHeight - 1, true);
    Qel_Rect span;
    cel.ScanRowSpan(span, 0);
    cel.ScanRowSpan(span, cel.mHeight - 1);
    cel.HasSkipPixels();
    cel.HasRemapPixels();
    cel.SubmitPalette();
}

// The cel source and remap state a target draws with.
struct FuzzCelScene {
    FakeCelSource source;
    FakeRemap remap;
    FuzzCelScene() {
        remap.Activate(236, 5);
        remap.Activate(240, 200);
    }
};
