// The software cursor: draws the cursor cel in full colour over the presented picture,
// keeps what lies under it, and shows only the few rows it touches. It follows the
// pointer from the mouse's moves, and with "smoothCursor" on the pointer is polled every
// 20 ms by the periodic timer.
//
// All pixel areas live in one block of 12 x "maxCursorSize" bytes set aside at start-up
// (the kernel heap's cursor area); nothing is allocated while the cursor runs.
//
// Threads: with "smoothCursor" on the timer thread polls the pointer under the cursor
// lock (one process-wide re-entrant lock) and hands a move to the mouse, which records it
// for the main thread; the drawing itself happens on the main thread. Every operation
// that touches the cursor's state takes the lock; with "smoothCursor" off the lock
// operations do nothing.
#pragma once

#include "HardwarePalette.h"
#include "KernelCursor.h"

#include <cstdint>

class WinFrameBuffer;
class WinGraphMgr;

// A block of 8-bit pixels covering a rectangle of game coordinates; rows are
// rect.Width() bytes long, the last row stored first when bottomUp is set.
struct PixelArea {
    uint8_t* pixels = nullptr;
    Qel_Rect rect{};
    uint8_t skip = 0;
    int32_t bottomUp = 0;

    uint8_t* At(int32_t x, int32_t y) const {
        const int64_t row = bottomUp ? int64_t{rect.bottom} - y : int64_t{y} - rect.top;
        return pixels + row * rect.Width() + (int64_t{x} - rect.left);
    }
};

class WinCursor : public KernelCursor {
public:
    static constexpr int kFollowPeriodMs = 20;
    static constexpr int kListSize = 6;

    WinCursor(WinFrameBuffer& frame, WinGraphMgr* screen);
    ~WinCursor() override;

    void Hide() override;
    void Unhide() override;
    void Show() override;
    void SetView(int view, int loop, int cel) override;
    CursorInfo* GetCursorInfo() override { return &mInfo; }
    void Move(Qel_Point point, int screen) override;
    void SetPos(Qel_Point point, int screen) override;
    void BeginUpdate(Qel_Rect rect) override;
    void DrawIntoFrame() override;
    void EndUpdate() override;
    void Restrict(Qel_Rect rect) override;
    void Unrestrict() override;
    void SetMouse(WinMouse* mouse) override;
    int GetHideCount() override { return mHideCount; }

    void SaveRestore(SaveStream* stream, int saving) override;
    void EndSaveRestore(SaveStream* stream, int saving) override;

    // The periodic handler that follows the pointer (registered while a cursor is in the
    // list).
    static void CursorTimerHandler();
    // The software cursors that follow the pointer.
    static int FollowingCount();

    const PixelArea& Image() const { return mImage; }
    const PixelArea& SaveUnder() const { return mSaveUnder; }
    const Qel_Rect& Restriction() const { return mRestriction; }
    Qel_Point Position() const { return mPosition; }
    Qel_Point HotSpot() const { return mHotSpot; }

    // Shows the area (clipped to the frame) in the window without touching the frame
    // buffer, through the staging rows; an area that needs more than 4 x "maxCursorSize"
    // staging bytes shows a box and ends the program with exit code 255.
    void PresentArea(const PixelArea& area);

private:
    void Draw();
    void PlaceImage();
    void ReadFromFrame(PixelArea& area) { CopyArea(area, mFrame); }
    static void CopyArea(PixelArea& destination, const PixelArea& source);
    static void DrawAreaSkip(PixelArea& destination, const PixelArea& source);
    // The rectangle clipped to the frame (the empty form when they do not meet).
    Qel_Rect InFrame(const Qel_Rect& rect) const { return Qel_Rect::Clip(rect, mFrame.rect); }

    int32_t mUpdating = 0;
    int32_t mCovered = 0;
    int32_t mHideCount = 0;
    CursorInfo mInfo{0, -1, -1, -1, 0};
    Qel_Point mHotSpot{};
    PixelArea mImage;
    PixelArea mSaveUnder;
    PixelArea mFrameCopy;
    PixelArea mFrame;
    PixelArea mComposition;
    PixelArea mMoveArea;
    Qel_Rect mRestriction{};
    Qel_Point mPosition{};
    WinMouse* mMouse = nullptr;
    WinGraphMgr* mScreen;
    DibHeader mBlitHeader{};
    int32_t mSavedHideCount = 0;
    Qel_Rect mSavedRestriction{};

    int32_t mAreaSize;           // "maxCursorSize" when the cursor was made
    uint8_t* mArea = nullptr;    // 12 x mAreaSize bytes
    uint8_t* mStaging = nullptr; // the rows PresentArea shows
    bool mOwnArea = false;       // allocated here rather than taken from the kernel heap
    bool mFollowing = false;     // in the cursor list
    bool mRegistered = false;    // the blit header is registered with the palette manager
};

// The screen's cursor maker: the software cursor for colour, else the system cursor.
KernelCursor* MakeScreenCursor(WinGraphMgr& screen, bool colour);
