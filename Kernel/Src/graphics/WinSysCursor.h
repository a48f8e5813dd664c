// The system cursor: the chosen view cel made into the platform's own 32 x 32 monochrome
// pointer, which the platform draws and moves. Main thread only.
#pragma once

#include "KernelCursor.h"

#include <cstdint>

class WinSysCursor : public KernelCursor {
public:
    static constexpr int kSize = 32;
    static constexpr int kMaskBytes = kSize * kSize / 8;

    WinSysCursor();
    ~WinSysCursor() override;

    void Hide() override;
    void Unhide() override;
    void Show() override;
    void SetView(int view, int loop, int cel) override;
    CursorInfo* GetCursorInfo() override { return &mInfo; }
    void Move(Qel_Point point, int screen) override;
    void SetPos(Qel_Point point, int screen) override { Move(point, screen); }
    void BeginUpdate(Qel_Rect) override {}
    void DrawIntoFrame() override {}
    void EndUpdate() override {}
    void Restrict(Qel_Rect rect) override;
    void Unrestrict() override;
    void SetMouse(WinMouse*) override {}
    int GetHideCount() override { return mHideCount; }

    const Qel_Rect& DrawingRect() const { return mDrawingRect; }
    const Qel_Rect& Restriction() const { return mRestriction; }
    const uint8_t* AndMask() const { return mAndMask; }
    const uint8_t* XorMask() const { return mXorMask; }
    // Process-wide: moves are held inside the restriction.
    static int32_t IsRestricted() { return sRestricted; }

private:
    // Fills both masks from the cel's pixels (255 = see-through) and the palette's
    // brightness; answers whether the cel was doubled.
    bool BuildMasks(const uint8_t* pixels, int32_t width, int32_t height);

    CursorInfo mInfo{2, 0, 0, 0, 0};
    int32_t mHideCount = 0;
    Qel_Rect mDrawingRect{};
    Qel_Rect mRestriction{};
    uint8_t mAndMask[kMaskBytes] = {};
    uint8_t mXorMask[kMaskBytes] = {};

    static int32_t sRestricted;
};

// The platform pointer's display counter: hidden until it is below 0, shown until it is
// 0 or more (the counter moves by one per call).
void HidePlatformPointer();
void ShowPlatformPointer();
