// One game screen on the Windows shell: the game window (class "ZilWin"), its 8-bit
// bottom-up frame buffer and the blit of changed rectangles to the window; the window's
// style and placement from the window settings; minimise, maximise, restore and resizing.
#pragma once

#include "GraphicsMgr.h"
#include "HardwarePalette.h"
#include "PixelBuffer.h"
#include "PlaneList.h"

#include "winapi/WinTypes.h"

#include <cstdint>

class KernelCursor;
class WinGraphMgr;

// The frame buffer: rows stored bottom-up, rowBytes apart.
class WinFrameBuffer : public PixelBuffer {
public:
    WinFrameBuffer(int32_t rowBytes, int32_t height, uint8_t* pixels)
        : PixelBuffer(rowBytes), mHeight(height), mPixels(pixels) {}

    uint8_t* Address(int32_t x, int32_t y) override { return PixelAddress(x, y); }
    uint8_t* PixelAddress(int32_t x, int32_t y) {
        return mPixels + (int64_t{mHeight} - y - 1) * mWidth + x;
    }
    uint8_t* GetPixels() override { return mPixels; }
    uint8_t* GetBits() { return mPixels; }
    void SetPixels(uint8_t* pixels) override { mPixels = pixels; }
    void SetBits(uint8_t* pixels) { mPixels = pixels; }
    void Fill(int32_t colour) override;
    bool IsEmpty() const override { return mPixels == nullptr; }

    int32_t RowBytes() const { return mWidth; }
    int32_t Height() const { return mHeight; }

private:
    int32_t mHeight;
    uint8_t* mPixels;
};

// The cursors of a screen are made by the cursor module (colour: the software cursor,
// else the system cursor); without a maker a screen has none.
using ScreenCursorMaker = KernelCursor* (*)(WinGraphMgr& screen, bool colour);
void SetScreenCursorMaker(ScreenCursorMaker maker);

class WinGraphMgr : public GraphicsMgr {
public:
    // styleCode 111: the titled main window; 222: an untitled window with a dialog frame.
    WinGraphMgr(int width, int height, int border, int styleCode, int titleBarFixed,
                int allowResize, int maximized, const char* caption, int x, int y);
    ~WinGraphMgr() override;

    int DeletedPlaneMark() override { return 1; }
    KernelCursor* GetCursor() override { return mCurrentCursor; }
    PixelBuffer& GetFrameBuffer() override { return mFrameBuffer; }
    void ShowFrame() override;
    PlaneList& GetVisiblePlaneList() override { return mVisiblePlaneList; }
    void ShowRect(const Qel_Rect& rect) override;
    uint16_t GrabBitmap(const Qel_Rect& rect, int scaleX, int scaleY) override;
    void ScreenHook() override {}
    void RemapFrameBuffer(const Palette& a, const Palette& b, int mode,
                          const uint8_t* mask) override;
    void SyncBitmapSize() override;
    int IsTrueColor() override;
    int GetMergeThreshold() override { return mMergeThreshold; }

    void Minimize();
    void Maximize();
    void Restore();
    void Close();
    // On a repaint of an active window: fits the window to the picture (or the picture to
    // the window) and shows the whole picture.
    void MoveOrResize();
    void RepaintEntireWindow();
    // Blits one rectangle of the frame (the pixel-speed test's unit of work).
    void Blit(const Qel_Rect& rect);

    HWND Window() const { return mWindow; }
    HDC DeviceContext() const { return mDC; }
    WinFrameBuffer& FrameBuffer() { return mFrameBuffer; }
    DibHeader& BlitHeader() { return mBlitHeader; }
    // The rectangles the last ShowFrame showed, as blitted (widened for the colour cursor).
    const RectList& LastShown() const { return mLastShown; }

    int32_t mMergeThreshold = 0;
    int32_t mPictureWidth;
    int32_t mPictureHeight;
    int32_t mBorderX;
    int32_t mBorderY;
    int32_t mMaxBorderX = 0;
    int32_t mMaxBorderY = 0;
    int32_t mNormalBorder;
    int32_t mRowBytes;
    int32_t mBufferHeight;
    int32_t mWindowX = 0;
    int32_t mWindowY = 0;
    int32_t mWindowWidth = 0;
    int32_t mWindowHeight = 0;
    int32_t mShowCommand = SW_SHOWNORMAL;
    int32_t mWindowActive = 1;
    int32_t mFitted = 0;
    int32_t mAllowResize;
    int32_t mMaximized;
    int32_t mTitleBarFixed;
    int32_t mTitled;
    int32_t mMaximizedState = 0;
    int32_t mRestorePending = 0;
    uint32_t mWindowStyle = 0;

private:
    void ComputePlacement(int styleCode);
    // The rectangle as the colour cursor needs it: left even, right odd.
    static Qel_Rect Widened(const Qel_Rect& rect);
    // Blits the rectangles (around the software cursor's update); with record they are
    // kept as the last shown.
    void ShowRects(const RectList& rects, bool record);

    PlaneList mVisiblePlaneList;
    HWND mWindow = nullptr;
    HDC mDC = nullptr;
    DibHeader mBlitHeader{};
    uint16_t mFrameMemory = 0;
    uint8_t* mFramePixels = nullptr; // the frame memory's data
    bool mFrameFromHeap = false;     // made without a memory manager
    WinFrameBuffer mFrameBuffer;
    KernelCursor* mColorCursor = nullptr;
    KernelCursor* mSystemCursor = nullptr;
    KernelCursor* mCurrentCursor = nullptr;
    bool mRegistered = false; // the blit header is registered with the palette manager
    RectList mLastShown{RectList::kFrameCapacity, false};
};
