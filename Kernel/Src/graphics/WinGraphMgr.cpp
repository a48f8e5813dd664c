/*
 * Runs one game window: places and creates it, owns the 8-bit frame memory behind it, and copies
 * changed rectangles of that memory to the window's device context. The constructor needs the
 * placement before the window, and the window before the device context, the cursors and the
 * palette registration. ShowFrame, ShowRect and the repaint calls all go through ShowRects, which
 * brackets Blit with the colour cursor's update calls. The border fields, set by placement,
 * maximise and restore, shift every blit and decide how much of the frame fits. RemapFrameBuffer
 * and GrabBitmap work on the frame memory alone and show nothing.
 */
#include "WinGraphMgr.h"

#include "DisplayEmulation.h"
#include "FramePresentation.h"
#include "KernelBitmap.h"
#include "KernelCursor.h"
#include "KernelErrorMgr.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "Palette.h"
#include "PaletteMgr.h"
#include "Singletons.h"
#include "StartupState.h"
#include "WindowsSettings.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kModule = "Graphmw";
constexpr int kMainStyle = 111;
constexpr int kDialogStyle = 222;
constexpr uint8_t kGrabSkip = 250;

// Read once in each screen's constructor, so a maker set later has no effect on screens that
// already exist.
ScreenCursorMaker gCursorMaker = nullptr;

// The picture area of a game window's presentation.
constexpr int32_t kPresentWidth = 640;
constexpr int32_t kPresentHeight = 480;

// Squared distance, so no root is needed for comparing: (10,0,0) against (13,4,0) gives 9 + 16 =
// 25. The largest result is 3 x 255 x 255 = 195075.
int32_t ColourDistance(const PalColor& a, const PalColor& b) {
    const int32_t r = int32_t{a.r} - b.r, g = int32_t{a.g} - b.g, bl = int32_t{a.b} - b.b;
    return r * r + g * g + bl * bl;
}

} // namespace

void SetScreenCursorMaker(ScreenCursorMaker maker) {
    gCursorMaker = maker;
}

// Only the low byte of the colour counts. The width here is the row stride, so padding columns are
// filled too.
void WinFrameBuffer::Fill(int32_t colour) {
    if (mPixels != nullptr)
        std::memset(mPixels, colour & 0xFF, static_cast<size_t>(mWidth) * mHeight);
}

// Rows are padded to a multiple of four bytes, as DIB rows must be: a width of 638 gives (638 + 3)
// & ~3 = 640. The picture keeps the requested width, while the buffer uses the padded one.
WinGraphMgr::WinGraphMgr(int width, int height, int border, int styleCode, int titleBarFixed,
                         int allowResize, int maximized, const char* caption, int x, int y)
    : GraphicsMgr(width, height), mPictureWidth(width), mPictureHeight(height), mBorderX(border),
      mBorderY(border), mNormalBorder(border), mRowBytes((width + 3) & ~3), mBufferHeight(height),
      mAllowResize(allowResize), mMaximized(maximized), mTitleBarFixed(titleBarFixed),
      mTitled(styleCode == kMainStyle), mFrameBuffer(mRowBytes, height, nullptr) {
    mVisiblePlaneList.mScreenRect = mScreenRect;

    // The frame memory: row bytes x height and 1000 bytes more, locked in place.
    const uint32_t bytes = static_cast<uint32_t>(mRowBytes) * static_cast<uint32_t>(height) + 1000;
    // The frame comes from the kernel's memory manager when there is one, else from the heap;
    // mFrameFromHeap tells the destructor which way to give it back.
    if (gMemoryMgr != nullptr) {
        mFrameMemory = gMemoryMgr->Alloc(MemType::Bitmap | kMemPersistent, bytes);
        mFramePixels = static_cast<uint8_t*>(MemHandle(mFrameMemory).Pointer());
    } else {
        mFramePixels = static_cast<uint8_t*>(ZilAlloc(bytes, kModule, __LINE__));
        mFrameFromHeap = true;
    }
    std::memset(mFramePixels, 0, bytes);
    mFrameBuffer.SetBits(mFramePixels);

    ComputePlacement(styleCode);
    // A value of -1 in either coordinate keeps the position from ComputePlacement, so x and y take
    // effect only as a pair.
    if (x != -1 && y != -1) {
        mWindowX = x;
        mWindowY = y;
    }
    const char* text = caption != nullptr ? caption : title.c_str();
    mWindow =
        CompatCreateWindowExA(0, "ZilWin", text, mWindowStyle, mWindowX, mWindowY, mWindowWidth,
                              mWindowHeight, nullptr, nullptr, gInstance, nullptr);
    if (mWindow == nullptr)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "The game window could not be made");
    ShowWindow(mWindow, mShowCommand);
    if (mShowCommand == SW_SHOWNORMAL) {
        RECT client{};
        GetClientRect(mWindow, &client);
        // The system may give a larger client area than asked for. The picture is then centred
        // with the maximum borders, and mFitted stops MoveOrResize from resizing the window to the
        // picture.
        if (client.right - client.left > mPictureWidth + 2 * mBorderX ||
            client.bottom - client.top > mPictureHeight + 2 * mBorderY) {
            mBorderX = mMaxBorderX;
            mBorderY = mMaxBorderY;
            mFitted = 1;
        }
    }
    UpdateWindow(mWindow);
    SetForegroundWindow(mWindow);
    mDC = GetDC(mWindow);

    if (gCursorMaker != nullptr) {
        mColorCursor = gCursorMaker(*this, true);
        mSystemCursor = gCursorMaker(*this, false);
    }
    mCurrentCursor = colorcursor ? mColorCursor : mSystemCursor;

    BuildDibHeader(mBlitHeader, width, height);
    // Registration is skipped when the palette manager is of another kind; mRegistered makes the
    // destructor undo only what was done here.
    if (auto* palettes = dynamic_cast<WinPalMgrBase*>(gPaletteMgr)) {
        palettes->AddBitmap(&mBlitHeader, mDC);
        mRegistered = true;
    }
}

// The header is unregistered first, while the device context it was registered with still exists.
// For the same reason the context is released before its window is destroyed.
WinGraphMgr::~WinGraphMgr() {
    if (mRegistered)
        if (auto* palettes = dynamic_cast<WinPalMgrBase*>(gPaletteMgr))
            palettes->DeleteBitmap(&mBlitHeader, mDC);
    if (mFrameFromHeap)
        ZilFree(mFramePixels);
    else if (mFrameMemory != 0 && gMemoryMgr != nullptr)
        gMemoryMgr->Free(mFrameMemory);
    mFrameBuffer.SetBits(nullptr);
    delete mColorCursor;
    delete mSystemCursor;
    if (mWindow != nullptr) {
        ReleaseDC(mWindow, mDC);
        DestroyWindow(mWindow);
    }
}

void WinGraphMgr::ComputePlacement(int styleCode) {
    // The display's colour count, as the start-up check reads it.
    HDC info = CreateICA("Display", nullptr, nullptr, nullptr);
    // A 32-bit display counts as 24 bits, giving 1 << 24 = 16777216 colours; the clamp below keeps
    // the shift within a signed int.
    const int bits = std::min(CompatGetDeviceCaps(info, BITSPIXEL), 24);
    const int planes = CompatGetDeviceCaps(info, PLANES);
    DeleteDC(info);
    displayColors = 1 << std::clamp(bits * planes, 0, 30);

    const int fullWidth = CompatGetSystemMetrics(SM_CXFULLSCREEN);
    const int fullHeight = CompatGetSystemMetrics(SM_CYFULLSCREEN);
    const int caption = CompatGetSystemMetrics(SM_CYCAPTION);
    const int clientWidth = mPictureWidth + 2 * mBorderX;
    const int clientHeight = mPictureHeight + 2 * mBorderY;
    const int windowWidth = clientWidth + 2 * CompatGetSystemMetrics(SM_CXFRAME);
    int windowHeight = clientHeight + 2 * CompatGetSystemMetrics(SM_CYFRAME);
    if (mTitled) {
        windowHeight += caption;
        // A title bar that would make the window too tall is given up, unless it is fixed. This
        // must be settled before the style and the maximum borders are chosen, since both depend
        // on mTitled.
        if (!mTitleBarFixed && windowHeight > fullHeight) {
            mTitled = 0;
            windowHeight -= caption;
        }
    }
    if (!mTitled)
        mWindowStyle = styleCode == kDialogStyle ? 0x82400000u : 0x82000000u;
    else
        mWindowStyle = 0x82CB0000u;

    if (mPictureWidth < fullWidth) {
        if (mTitled) {
            // Half the spare room on each side: a 640-wide picture in a full width of 1024 gets a
            // border of 192. Untitled windows measure against the whole screen instead.
            mMaxBorderX = (fullWidth - mPictureWidth) / 2;
            mMaxBorderY = (fullHeight - mPictureHeight) / 2;
        } else {
            mMaxBorderX = (CompatGetSystemMetrics(SM_CXSCREEN) - mPictureWidth) / 2;
            mMaxBorderY = (CompatGetSystemMetrics(SM_CYSCREEN) - mPictureHeight) / 2;
        }
    } else {
        mMaxBorderX = mMaxBorderY = (!mTitled && win4Shell == 0) ? 1 : 0;
    }

    const bool fits = windowWidth <= fullWidth && windowHeight <= fullHeight;
    if (fits) {
        mWindowX = (fullWidth - windowWidth) / 2;
        // With a caption of 20, a full height of 740 and a window height of 500, the top lands at
        // (20 + 740 - 500) / 2 = 130.
        mWindowY = (caption + fullHeight - windowHeight) / 2;
        if (mTitled)
            mWindowStyle |= WS_THICKFRAME;
    } else {
        mWindowX = mWindowY = 0;
    }
    if (fits && !mMaximized) {
        mShowCommand = SW_SHOWNORMAL;
        mMaximizedState = 0;
    } else {
        mBorderX = mMaxBorderX;
        mBorderY = mMaxBorderY;
        mShowCommand = SW_SHOWMAXIMIZED;
        mMaximizedState = 1;
    }
    // clientWidth and clientHeight were computed with the normal border, so the stored window size
    // stays the normal one even when the maximum borders were just taken. The style must be final
    // here, because the frame's thickness follows from it.
    RECT size{0, 0, clientWidth, clientHeight};
    AdjustWindowRect(&size, mWindowStyle, FALSE);
    mWindowWidth = size.right - size.left;
    mWindowHeight = size.bottom - size.top;
}

// ---- Showing ---------------------------------------------------------------------------

Qel_Rect WinGraphMgr::Widened(const Qel_Rect& rect) {
    Qel_Rect r = rect;
    // Columns 5 to 8 become 4 to 9; edges that already fit stay as they are.
    r.left &= ~1;
    r.right |= 1;
    return r;
}

void WinGraphMgr::Blit(const Qel_Rect& rect) {
    Qel_Rect r = rect;
    // Rounds the left edge down to a multiple of four, 13 to 12, so a few unchanged pixels may be
    // blitted as well.
    r.left &= ~3;
    // Within the frame, and within the presentation's picture once the border is added:
    // a rectangle at an edge is cut there, never dropped.
    r = Qel_Rect::Clip(r, Qel_Rect{0, 0, mRowBytes - 1, mBufferHeight - 1});
    // This clip is in frame coordinates, so the border is subtracted: with a border of 10 the last
    // column is 629, which lands on window column 639.
    r = Qel_Rect::Clip(r, Qel_Rect{-mBorderX, -mBorderY, kPresentWidth - 1 - mBorderX,
                                   kPresentHeight - 1 - mBorderY});
    if (r.IsEmpty() || mDC == nullptr)
        return;
    // The source row is counted from the bottom of the DIB: with 480 rows and a bottom edge of 99
    // it starts at 480 - 99 - 1 = 380. The border moves only the destination.
    CompatSetDIBitsToDevice(mDC, mBorderX + r.left, mBorderY + r.top,
                            static_cast<DWORD>(r.right - r.left + 1),
                            static_cast<DWORD>(r.bottom - r.top + 1), r.left,
                            mBufferHeight - r.bottom - 1, 0, static_cast<UINT>(mBufferHeight),
                            mFrameBuffer.GetBits(), mBlitHeader.BitmapInfo(), mBlitHeader.usage);
}

// For the colour cursor the order is fixed: BeginUpdate for every rectangle, DrawIntoFrame once,
// the blits, then EndUpdate. Blitting earlier would show the frame before the cursor is drawn into
// it.
void WinGraphMgr::ShowRects(const RectList& rects, bool record) {
    if (record)
        mLastShown.Clear();
    // The frame's rectangles reach the screen in one presentation.
    PresentationBatch batch(mDC);
    const bool colourCursor = colorcursor != 0;
    if (colourCursor) {
        for (int i = 0; i < rects.Count(); ++i)
            if (const Qel_Rect* r = rects.At(i))
                if (mCurrentCursor != nullptr)
                    mCurrentCursor->BeginUpdate(Widened(*r));
        if (mCurrentCursor != nullptr)
            mCurrentCursor->DrawIntoFrame();
    }
    for (int i = 0; i < rects.Count(); ++i) {
        const Qel_Rect* r = rects.At(i);
        if (r == nullptr)
            continue;
        // Must be the same widened rectangle that BeginUpdate was given, so the cursor prepares
        // exactly the area that is shown.
        const Qel_Rect shown = colourCursor ? Widened(*r) : *r;
        Blit(shown);
        // Once the record is full, further rectangles are still shown but no longer recorded.
        if (record && !mLastShown.IsFull())
            mLastShown.Add(shown);
    }
    if (colourCursor && mCurrentCursor != nullptr)
        mCurrentCursor->EndUpdate();
}

void WinGraphMgr::ShowFrame() {
    // Pacing comes before the empty check, so a frame with nothing to show is paced too and also
    // leaves the last-shown record empty.
    FramePace();
    mLastShown.Clear();
    if (mShowList.Count() == 0)
        return;
    mShowList.Pack();
    ShowRects(mShowList, true);
    mShowList.Clear();
}

// Goes around the show list and leaves the last-shown record of ShowFrame untouched.
void WinGraphMgr::ShowRect(const Qel_Rect& rect) {
    RectList one;
    one.Add(rect);
    ShowRects(one, false);
}

// ---- Window states ---------------------------------------------------------------------

void WinGraphMgr::Minimize() {
    // Remembers that the window was maximised, so that the next Restore returns it to that state
    // rather than to the normal border.
    if (mMaximizedState)
        mRestorePending = 1;
}

void WinGraphMgr::Maximize() {
    mBorderX = mMaxBorderX;
    mBorderY = mMaxBorderY;
    mFitted = 1;
    RepaintEntireWindow();
}

void WinGraphMgr::Restore() {
    // This restore only undoes a minimise: the flag is used up, and the maximised state and
    // borders stay. Without it, the next restore falls through to the normal border.
    if (mRestorePending) {
        mRestorePending = 0;
        return;
    }
    mMaximizedState = 0;
    mBorderX = mBorderY = mNormalBorder;
}

// Closes nothing itself; it only brings a minimised window back up.
void WinGraphMgr::Close() {
    if (IsIconic(mWindow))
        ShowWindow(mWindow, SW_RESTORE);
}

void WinGraphMgr::MoveOrResize() {
    RECT client{};
    GetClientRect(mWindow, &client);
    const int width = client.right - client.left - 2 * mBorderX;
    const int height = client.bottom - client.top - 2 * mBorderY;
    // Works out the outer size from picture plus borders, and changes neither the window's
    // position nor its place in the stacking order.
    auto fitWindow = [this] {
        RECT size{0, 0, mPictureWidth + 2 * mBorderX, mPictureHeight + 2 * mBorderY};
        AdjustWindowRect(&size, mWindowStyle, FALSE);
        SetWindowPos(mWindow, nullptr, 0, 0, size.right - size.left, size.bottom - size.top,
                     SWP_NOMOVE | SWP_NOZORDER);
    };
    if (!mAllowResize) {
        if (!mFitted)
            fitWindow();
    } else if (!mFitted && (width != mPictureWidth || height != mPictureHeight)) {
        // The picture can't outgrow the frame memory: with 640-byte rows, a client area 800 wide
        // inside the borders gives a picture of 640, and fitWindow then shrinks the window to
        // match.
        mPictureWidth = std::clamp(width, 0, mRowBytes);
        mPictureHeight = std::clamp(height, 0, mBufferHeight);
        fitWindow();
    }
    // Covers the whole client area, which may exceed the frame; Blit cuts off the excess.
    ShowRect(Qel_Rect{0, 0, client.right - client.left - 1, client.bottom - client.top - 1});
}

void WinGraphMgr::RepaintEntireWindow() {
    ShowRect(Qel_Rect{0, 0, mPictureWidth - 1, mPictureHeight - 1});
}

// ---- Frame operations ------------------------------------------------------------------

void WinGraphMgr::RemapFrameBuffer(const Palette& a, const Palette& b, int mode,
                                   const uint8_t* mask) {
    // Mask bytes are unsigned: 255 stands for the mode -1.
    const uint8_t modeByte = static_cast<uint8_t>(mode & 0xFF);
    // Starts as the identity, so an entry for which no candidate is found keeps its own index.
    uint8_t map[256];
    for (int i = 0; i < 256; ++i)
        map[i] = static_cast<uint8_t>(i);
    for (int i = 0; i < 256; ++i) {
        if (mask[i] == modeByte) {
            // Above the largest possible distance of 195075, so the first candidate is always
            // accepted. The strict comparison below gives ties to the lowest index.
            int32_t best = 262140;
            for (int j = 0; j < 236; ++j) {
                // Entries being remapped, or with mask 0, can't be targets. Only indices 0 to 235
                // are ever chosen.
                if (mask[j] == modeByte || mask[j] == 0)
                    continue;
                const int32_t d = ColourDistance(a[j], a[i]);
                if (d < best) {
                    best = d;
                    map[i] = static_cast<uint8_t>(j);
                }
            }
        } else if (mode == 1 && mask[i] == 0) {
            // Unlike the case above, the match is sought in the second palette and the mask
            // doesn't limit the candidates.
            int32_t best = 262140;
            for (int j = 0; j < 236; ++j) {
                const int32_t d = ColourDistance(b[j], a[i]);
                if (d < best) {
                    best = d;
                    map[i] = static_cast<uint8_t>(j);
                }
            }
        }
    }
    uint8_t* pixels = mFrameBuffer.GetBits();
    if (pixels == nullptr)
        return;
    const size_t count = static_cast<size_t>(mRowBytes) * static_cast<size_t>(mBufferHeight);
    // Each pixel is looked up once by its old value, so replacements never chain. Modes other than
    // -1 and 1 leave the frame unchanged.
    for (size_t k = 0; k < count; ++k) {
        const uint8_t p = pixels[k];
        if ((mode == -1 && mask[p] == 255) || (mode == 1 && (mask[p] == 1 || mask[p] == 0)))
            pixels[k] = map[p];
    }
}

uint16_t WinGraphMgr::GrabBitmap(const Qel_Rect& rect, int scaleX, int scaleY) {
    // Returns 0 when the clipped rectangle is empty, a scale isn't positive, there is no memory
    // manager, or a scaled side won't fit the header's 16 bits.
    const Qel_Rect r = Qel_Rect::Clip(rect, Qel_Rect{0, 0, mRowBytes - 1, mBufferHeight - 1});
    if (r.IsEmpty() || gMemoryMgr == nullptr || scaleX <= 0 || scaleY <= 0)
        return 0;
    const int64_t w = r.Width(), h = r.Height();
    // A scale of 128 is full size. A width of 100 at scale 64 gives 100 x 64 / 128 + 1 = 51
    // columns.
    const int64_t scaledWidth = w * scaleX / 128 + 1, scaledHeight = h * scaleY / 128 + 1;
    if (scaledWidth > 0xFFFF || scaledHeight > 0xFFFF)
        return 0;
    // The scaled copy of a bitmap of the rectangle (skip colour 250) drawn into a bitmap
    // filled with 250: destination pixel k takes source pixel k x 128 / scale.
    const uint32_t size = kBitmapHeaderSize + static_cast<uint32_t>(scaledWidth * scaledHeight);
    const uint16_t handle = gMemoryMgr->Alloc(MemType::Bitmap | kMemMovable, size);
    auto* block = static_cast<uint8_t*>(gMemoryMgr->Lock(handle));
    InitBitmapHeader(block, static_cast<uint16_t>(scaledWidth), static_cast<uint16_t>(scaledHeight),
                     kGrabSkip, 0, 0, 640, 480, false, false);
    uint8_t* out = block + kBitmapHeaderSize;
    for (int64_t y = 0; y < scaledHeight; ++y) {
        const int64_t sy = y * 128 / scaleY;
        for (int64_t x = 0; x < scaledWidth; ++x) {
            const int64_t sx = x * 128 / scaleX;
            uint8_t pixel = kGrabSkip;
            // The extra row and column can map past the source: at scale 128, column 100 of a
            // 100-wide source reads nothing and keeps the skip colour.
            if (sx < w && sy < h)
                pixel = *mFrameBuffer.PixelAddress(r.left + static_cast<int32_t>(sx),
                                                   r.top + static_cast<int32_t>(sy));
            out[y * scaledWidth + x] = pixel;
        }
    }
    // The block was locked only for writing; the caller gets the unlocked handle and has to free
    // it.
    gMemoryMgr->Unlock(handle);
    return handle;
}

void WinGraphMgr::SyncBitmapSize() {
    // The DIB width is the padded row length, not the picture width, so that the rows line up; the
    // positive height marks them as bottom-up.
    mBlitHeader.info.bmiHeader.biWidth = mFrameBuffer.RowBytes();
    mBlitHeader.info.bmiHeader.biHeight = mBufferHeight;
}

int WinGraphMgr::IsTrueColor() {
    return trueColorDisplay;
}
