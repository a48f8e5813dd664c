/*
 * Draws a cursor from cel art straight onto the window while normally keeping it out of the
 * kernel's frame. Draw and Move read the background from the frame, lay the image over a copy and
 * blit that; the save-under keeps the pixels that wipe the cursor away again. A frame update runs
 * BeginUpdate, DrawIntoFrame, EndUpdate: Move does nothing meanwhile, and the image is in the
 * frame only between the last two. One periodic handler serves the cursors on the follow list by
 * turning pointer movement into mouse messages, which is why the drawing methods take the cursor
 * lock.
 */
#include "WinCursor.h"

#include "CelObj.h"
#include "DisplayEmulation.h"
#include "FramePresentation.h"
#include "Interrupt.h"
#include "KernelErrorMgr.h"
#include "KernelExit.h"
#include "KernelHeap.h"
#include "NeverDestroyed.h"
#include "PaletteMgr.h"
#include "PixelBuffer.h"
#include "SaveStream.h"
#include "ShellBoxes.h"
#include "Singletons.h"
#include "WinGraphMgr.h"
#include "WinMouse.h"
#include "WinSysCursor.h"
#include "WindowsSettings.h"
#include "ZilFormat.h"

#include "winapi/Cursor.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

constexpr const char* kModule = "Cursorw";
// Pixels of this colour in a cursor image are transparent: DrawAreaSkip leaves the background
// there.
constexpr uint8_t kSkip = 255;

// The software cursors that follow the pointer from the periodic handler, and the cursor
// lock. Both are in force while the list holds a cursor; the list changes on the main
// thread only, under the lock.
struct FollowList {
    WinCursor* entries[WinCursor::kListSize] = {};
    // Entries below count are in use; the destructor closes gaps, so the rest stay null.
    int count = 0;
    // Tells CursorLock whether locking is needed; set before the handler is installed and cleared
    // after it is removed.
    std::atomic<bool> live{false};
    // Set while a handler call runs, so that an overlapping call returns. The lock alone would not
    // stop one on the same thread, being recursive.
    std::atomic<bool> busy{false};
    // The pointer's screen position at the last handled movement; an unmoved pointer sends no
    // message.
    POINT last{0, 0};
};

FollowList& Following() {
    static NeverDestroyed<FollowList> list;
    return list.Get();
}

std::recursive_mutex& TheLock() {
    static std::recursive_mutex lock;
    return lock;
}

// Holds the cursor lock while the follow list is in force; nothing otherwise.
class CursorLock {
public:
    // The decision is taken once and kept in mHeld, so the destructor unlocks exactly what was
    // locked even if live changes in between.
    CursorLock() : mHeld(Following().live.load()) {
        if (mHeld)
            TheLock().lock();
    }
    ~CursorLock() {
        if (mHeld)
            TheLock().unlock();
    }
    CursorLock(const CursorLock&) = delete;
    CursorLock& operator=(const CursorLock&) = delete;

private:
    bool mHeld;
};

// The kernel heap's cursor area serves one cursor; further cursors get blocks of their own.
bool gHeapAreaTaken = false;

// An empty rectangle adds nothing; without the two tests its corners would stretch the result.
Qel_Rect Union(const Qel_Rect& a, const Qel_Rect& b) {
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return Qel_Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom)};
}

// Rounds up to a multiple of 4, the row alignment of a DIB: 30 gives 32, and 32 stays 32.
int32_t Padded(int32_t width) {
    return (width + 3) & ~3;
}

} // namespace

KernelCursor* MakeScreenCursor(WinGraphMgr& screen, bool colour) {
    if (colour)
        return new (kModule, __LINE__) WinCursor(screen.FrameBuffer(), &screen);
    return new (kModule, __LINE__) WinSysCursor();
}

WinCursor::WinCursor(WinFrameBuffer& frame, WinGraphMgr* screen)
    : mScreen(screen), mAreaSize(std::max(maxCursorSize, 0)) {
    // Twelve shares of the largest image size, computed in 64 bits so that a large setting cannot
    // overflow.
    const int64_t bytes = int64_t{mAreaSize} * 12;
    const KernelHeap& heap = GetKernelHeap();
    if (heap.cursorAreaStart != nullptr && heap.cursorSize >= bytes && !gHeapAreaTaken) {
        mArea = heap.cursorAreaStart;
        gHeapAreaTaken = true;
    } else {
        mArea = static_cast<uint8_t*>(
            ZilAlloc(static_cast<size_t>(std::max<int64_t>(bytes, 16)), kModule, __LINE__));
        mOwnArea = true;
    }
    // Image, save-under, composition and frame copy get one share each; the move area and the
    // staging buffer get four each, which makes up the twelve.
    const int64_t s = mAreaSize;
    mImage.pixels = mArea;
    mImage.skip = kSkip;
    mSaveUnder.pixels = mArea + s;
    mComposition.pixels = mArea + 2 * s;
    mFrameCopy.pixels = mArea + 3 * s;
    // Holds the union of two overlapping places, less than twice the image's width and height. A
    // 32 x 32 image needs 1024 bytes, and a union of at most 63 x 63 needs 3969 of the 4096 here.
    mMoveArea.pixels = mArea + 4 * s;
    mStaging = mArea + 8 * s;

    mFrame.pixels = frame.GetBits();
    // Rectangles are inclusive, hence the -1, and a frame pixel is one byte, so the row length
    // serves as the width.
    mFrame.rect = Qel_Rect{0, 0, frame.RowBytes() - 1, frame.Height() - 1};
    mFrame.bottomUp = 1;
    mRestriction = mFrame.rect;

    BuildDibHeader(mBlitHeader, 1, 1);
    if (auto* palettes = dynamic_cast<WinPalMgrBase*>(gPaletteMgr)) {
        palettes->AddBitmap(&mBlitHeader, mScreen != nullptr ? mScreen->DeviceContext() : nullptr);
        mRegistered = true;
    }

    FollowList& list = Following();
    // A cursor that finds the list full still works, but the periodic handler does not follow it.
    if (smoothCursor && list.count < kListSize) {
        const bool first = list.count == 0;
        {
            CursorLock lock;
            list.entries[list.count++] = this;
        }
        mFollowing = true;
        if (first) {
            list.last = POINT{0, 0};
            // Must come before AddInterrupt: a handler call that found live unset would walk the
            // list without the lock.
            list.live = true;
            AddInterrupt(CursorTimerHandler, kFollowPeriodMs);
        }
    }
}

WinCursor::~WinCursor() {
    FollowList& list = Following();
    if (mFollowing) {
        {
            CursorLock lock;
            // Closes the gap and keeps the order of the remaining cursors.
            WinCursor** end = list.entries + list.count;
            WinCursor** at = std::find(list.entries, end, this);
            if (at != end) {
                std::copy(at + 1, end, at);
                list.entries[--list.count] = nullptr;
            }
        }
        // The handler takes the lock: it is removed without holding it.
        if (list.count == 0) {
            RemoveInterrupt(CursorTimerHandler);
            list.live = false;
        }
    }
    if (mRegistered)
        if (auto* palettes = dynamic_cast<WinPalMgrBase*>(gPaletteMgr))
            palettes->DeleteBitmap(&mBlitHeader,
                                   mScreen != nullptr ? mScreen->DeviceContext() : nullptr);
    // The heap's area is only handed back for the next cursor to take; a block of the cursor's own
    // is freed.
    ShowPlatformPointer();
    if (mOwnArea)
        ZilFree(mArea);
    else
        gHeapAreaTaken = false;
}

int WinCursor::FollowingCount() {
    return Following().count;
}

// ---- Pixel areas -----------------------------------------------------------------------

void WinCursor::CopyArea(PixelArea& destination, const PixelArea& source) {
    // Both rectangles are in frame coordinates, so only the part they share is copied, each pixel
    // to its own place; areas that do not meet are left alone.
    Qel_Rect r;
    if (!Qel_Rect::Intersect(destination.rect, source.rect, r))
        return;
    const size_t width = static_cast<size_t>(r.Width());
    for (int32_t y = r.top; y <= r.bottom; ++y)
        std::memcpy(destination.At(r.left, y), source.At(r.left, y), width);
}

void WinCursor::DrawAreaSkip(PixelArea& destination, const PixelArea& source) {
    Qel_Rect r;
    if (!Qel_Rect::Intersect(destination.rect, source.rect, r))
        return;
    const uint8_t skip = source.skip;
    for (int32_t y = r.top; y <= r.bottom; ++y) {
        uint8_t* to = destination.At(r.left, y);
        const uint8_t* from = source.At(r.left, y);
        for (int32_t k = 0; k < r.Width(); ++k)
            if (from[k] != skip)
                to[k] = from[k];
    }
}

// Blits the part of an area that lies in the frame to the window, by way of the staging buffer.
// The frame itself is not changed.
void WinCursor::PresentArea(const PixelArea& area) {
    const Qel_Rect r = InFrame(area.rect);
    if (r.IsEmpty())
        return;
    const int32_t width = r.Width(), padded = Padded(width), rows = r.Height();
    const int64_t needed = int64_t{padded} * rows;
    // The staging buffer holds four shares. Padding counts: 26 x 20 pixels take 28 x 20 = 560
    // bytes.
    if (needed > int64_t{mAreaSize} * 4) {
        std::string text = ZilFormatArgs(
            "xCursor too large for buffer.\nSet maxCursorSize option to %d", needed / 4);
        ShowMessageBox(text.data(), "");
        KernelExit(255, text);
    }
    // First row last, each padded to whole 4-byte words.
    for (int32_t k = 0; k < rows; ++k)
        std::memcpy(mStaging + int64_t{k} * padded, area.At(r.left, r.bottom - k),
                    static_cast<size_t>(width));
    // A cursor made without a screen has no window to blit to.
    if (mScreen == nullptr)
        return;
    // The header describes the padded rows, while the blit below passes the true width, so the
    // padding bytes never reach the window.
    mBlitHeader.info.bmiHeader.biWidth = padded;
    mBlitHeader.info.bmiHeader.biHeight = rows;
    CompatSetDIBitsToDevice(mScreen->DeviceContext(), r.left + mScreen->mBorderX,
                            r.top + mScreen->mBorderY, static_cast<DWORD>(width),
                            static_cast<DWORD>(rows), 0, 0, 0, static_cast<UINT>(rows), mStaging,
                            mBlitHeader.BitmapInfo(), mBlitHeader.usage);
}

// ---- Drawing ---------------------------------------------------------------------------

void WinCursor::PlaceImage() {
    // The size is taken before the corners change, since the rectangle is its only record. The hot
    // spot lands on mPosition: position 100 with hot spot 3 puts the left edge at 97.
    const int32_t width = mImage.rect.Width(), height = mImage.rect.Height();
    mImage.rect.left = mPosition.x - mHotSpot.x;
    mImage.rect.top = mPosition.y - mHotSpot.y;
    mImage.rect.right = mImage.rect.left + width - 1;
    mImage.rect.bottom = mImage.rect.top + height - 1;
}

// Draws the cursor where none is on the window. If the image lies outside the frame the save-under
// is left empty, which tells the other methods that there is nothing to wipe.
void WinCursor::Draw() {
    mSaveUnder.rect = InFrame(mImage.rect);
    if (mSaveUnder.rect.IsEmpty())
        return;
    ReadFromFrame(mSaveUnder);
    mComposition.rect = mSaveUnder.rect;
    CopyArea(mComposition, mSaveUnder);
    DrawAreaSkip(mComposition, mImage);
    PresentArea(mComposition);
}

// Puts the hot spot at point. A hidden cursor only records the position, and Unhide or Show places
// the image there later; during an update or a SetView even the position is dropped.
void WinCursor::Move(Qel_Point point, int) {
    CursorLock lock;
    if (mUpdating)
        return;
    mPosition = point;
    if (mHideCount != 0)
        return;
    PlaceImage();
    if (mSaveUnder.rect.IsEmpty()) {
        Draw();
        return;
    }
    if (!mImage.rect.Meets(mFrame.rect)) {
        PresentArea(mSaveUnder); // wipes the cursor from its old place
        return;
    }
    if (!mImage.rect.Meets(mSaveUnder.rect)) {
        // Far away: the cursor at its new place, then its old place wiped.
        mComposition.rect = InFrame(mImage.rect);
        ReadFromFrame(mComposition);
        // The clean background is set aside here because the save-under still holds the old
        // place's pixels, needed for the wipe below.
        mMoveArea.rect = mComposition.rect;
        CopyArea(mMoveArea, mComposition);
        DrawAreaSkip(mComposition, mImage);
        PresentArea(mComposition);
        PresentArea(mSaveUnder);
        mSaveUnder.rect = mMoveArea.rect;
        CopyArea(mSaveUnder, mMoveArea);
        return;
    }
    // Overlapping: one blit of both places wipes and draws.
    mMoveArea.rect = InFrame(Union(mSaveUnder.rect, mImage.rect));
    ReadFromFrame(mMoveArea);
    // The new background must be taken before the image is drawn into the move area, or the cursor
    // would be saved as background. Moving a 16-pixel-wide image from x 100 to 110 blits columns
    // 100 to 125 at once.
    mSaveUnder.rect = InFrame(mImage.rect);
    CopyArea(mSaveUnder, mMoveArea);
    DrawAreaSkip(mMoveArea, mImage);
    PresentArea(mMoveArea);
}

// Calls nest: only the first wipes the cursor, and each needs its own Unhide, unless Show ends
// them all.
void WinCursor::Hide() {
    CursorLock lock;
    if (mHideCount == 0 && !mSaveUnder.rect.IsEmpty())
        PresentArea(mSaveUnder);
    ++mHideCount;
}

void WinCursor::Unhide() {
    CursorLock lock;
    if (mHideCount == 0)
        return;
    // Only the call that brings the count to 0 draws; an Unhide without a Hide has already
    // returned above.
    if (--mHideCount == 0) {
        PlaceImage();
        Draw();
    }
}

// Drops every outstanding Hide at once, whatever the count; a cursor already visible is not drawn
// again.
void WinCursor::Show() {
    CursorLock lock;
    if (mHideCount <= 0)
        return;
    mHideCount = 0;
    PlaceImage();
    Draw();
}

void WinCursor::SetView(int view, int loop, int cel) {
    // Set before the cel is loaded, which happens outside the lock, so that a Move arriving
    // meanwhile returns at once.
    mUpdating = 1;
    std::unique_ptr<CelObj> made;
    if (view != -1)
        made.reset(new (kModule, __LINE__) CelObjView(view, loop, cel));
    CursorLock lock;
    // Paired with the Unhide at the end, so a cursor that was already hidden stays hidden. The
    // lock is taken again inside, which is why it is recursive.
    Hide();
    const Qel_Point hotSpot = made ? Qel_Point{made->mOriginX, made->mOriginY} : Qel_Point{};
    const int32_t width = made ? made->mWidth : 1, height = made ? made->mHeight : 1;
    // An image that does not fit is reported and the old one kept; Unhide then brings that one
    // back.
    const int64_t needed = int64_t{Padded(width)} * height;
    if (needed > mAreaSize) {
        std::string text = ZilFormatArgs(
            "Cursor v=%d,l=%d,c=%d too large for buffer (%d X %d).\nSet maxCursorSize option to %d",
            view, loop, cel, Padded(width), height, needed);
        ShowMessageBox(text.data(), "");
    } else {
        mInfo.kind = 0;
        mInfo.view = view;
        mInfo.loop = loop;
        mInfo.cel = cel;
        mHotSpot = hotSpot;
        // The image sits at the origin while the cel is drawn into it; PlaceImage moves it to the
        // pointer later, keeping the size. Pixels the cel leaves unset stay transparent.
        mImage.rect = Qel_Rect{0, 0, width - 1, height - 1};
        std::memset(mImage.pixels, kSkip, static_cast<size_t>(width) * height);
        mImage.skip = kSkip;
        if (made) {
            MemBuffer buffer(width, height, mImage.pixels);
            made->DrawTo(buffer, mImage.rect, Qel_Point{0, 0}, false);
        } else {
            // View -1 gives a 1 x 1 image that is wholly transparent, so nothing of it shows.
            mSaveUnder.rect = InFrame(Qel_Rect{0, 0, 0, 0});
            ReadFromFrame(mSaveUnder);
        }
    }
    made.reset();
    Unhide();
    mUpdating = 0;
}

// ---- The frame-out's update ------------------------------------------------------------

void WinCursor::BeginUpdate(Qel_Rect rect) {
    // Notes whether the coming blit of rect will touch the cursor. Once set, mCovered holds until
    // EndUpdate, so several rectangles can be announced one after another.
    CursorLock lock;
    if (mHideCount == 0 && !mCovered && !mSaveUnder.rect.IsEmpty()) {
        // Blits cover whole 4-pixel columns.
        const Qel_Rect widened{rect.left & ~3, rect.top, rect.right | 3, rect.bottom};
        mCovered = mSaveUnder.rect.Meets(widened) ? 1 : 0;
    }
    mUpdating = 1;
}

// Puts the image into the frame so that the update's own blit carries the cursor along and it does
// not flicker. The pixels beneath are kept first, for EndUpdate to put back.
void WinCursor::DrawIntoFrame() {
    CursorLock lock;
    if (!mCovered)
        return;
    mFrameCopy.rect = InFrame(mImage.rect);
    CopyArea(mFrameCopy, mFrame);
    DrawAreaSkip(mFrame, mImage);
}

void WinCursor::EndUpdate() {
    CursorLock lock;
    if (!mUpdating)
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalCursorEndWithoutBegin);
    if (mCovered) {
        // The frame must be clean again before the save-under is read from it, or the cursor's own
        // pixels would be saved as background.
        CopyArea(mFrame, mFrameCopy);
        mFrameCopy.rect = Qel_Rect{};
        mCovered = 0;
    }
    // The update may have changed the picture under the cursor; a stale save-under would wipe with
    // old pixels.
    if (mHideCount == 0 && !mSaveUnder.rect.IsEmpty())
        ReadFromFrame(mSaveUnder);
    mUpdating = 0;
}

// ---- Pointer and mouse -----------------------------------------------------------------

void WinCursor::SetPos(Qel_Point point, int) {
    // Moves the system's pointer only: mPosition is left as it is. Frame coordinates are shifted
    // by the border, then converted from the window to the screen.
    if (mScreen == nullptr)
        return;
    POINT at{point.x + mScreen->mBorderX, point.y + mScreen->mBorderY};
    ClientToScreen(mScreen->Window(), &at);
    SetCursorPos(at.x, at.y);
}

void WinCursor::Restrict(Qel_Rect rect) {
    // The restriction never reaches outside the frame; the mouse gets the clipped rectangle.
    mRestriction = InFrame(rect);
    if (mMouse != nullptr)
        mMouse->SetRestrict(mRestriction, mRestriction);
    SetPos(mPosition, 0);
}

void WinCursor::Unrestrict() {
    mRestriction = mFrame.rect;
    if (mMouse != nullptr)
        mMouse->ClearRestrict(0);
}

void WinCursor::SetMouse(WinMouse* mouse) {
    mMouse = mouse;
    if (mouse == nullptr)
        return;
    mouse->SetCursorObject(this);
    Qel_Point at;
    mouse->GetPosition(&at);
    // Brings the cursor to the mouse's present place at once, without waiting for a movement.
    Move(at, 0);
}

void WinCursor::CursorTimerHandler() {
    FollowList& list = Following();
    // The order of the tests matters: with no active window, busy is not touched and so needs no
    // clearing.
    if (GetActiveWindow() == nullptr || list.busy.exchange(true))
        return;
    {
        CursorLock lock;
        POINT at{};
        if (CompatGetCursorPos(&at) && (at.x != list.last.x || at.y != list.last.y)) {
            list.last = at;
            for (int i = 0; i < list.count; ++i) {
                const WinCursor* cursor = list.entries[i];
                WinMouse* mouse = gMouse;
                if (mouse == nullptr || cursor->mScreen == nullptr ||
                    !cursor->mScreen->mWindowActive)
                    continue;
                // Each window needs its own conversion, so every cursor starts again from the
                // screen position.
                POINT client = at;
                const HWND window = cursor->mScreen->Window();
                ScreenToClient(window, &client);
                mouse->HandleMessage(WM_MOUSEMOVE, Qel_Point{client.x, client.y}, window);
            }
        }
    }
    list.busy = false;
}

// ---- Save and restore ------------------------------------------------------------------

void WinCursor::SaveRestore(SaveStream* stream, int saving) {
    // A restore keeps the cursor's own image: the saved view, loop and cel are read past.
    int32_t image[3] = {mInfo.view, mInfo.loop, mInfo.cel};
    for (int32_t& value : image)
        stream->SaveRestoreInt(&value, saving);
    // Locals carry the values both ways, so saving leaves the members alone; a restore only parks
    // them until EndSaveRestore.
    int32_t hideCount = mHideCount;
    Qel_Rect restriction = mRestriction;
    stream->SaveRestoreInt(&hideCount, saving);
    stream->SaveRestoreInt(&restriction.left, saving);
    stream->SaveRestoreInt(&restriction.top, saving);
    stream->SaveRestoreInt(&restriction.right, saving);
    stream->SaveRestoreInt(&restriction.bottom, saving);
    if (!saving) {
        mSavedHideCount = hideCount;
        mSavedRestriction = restriction;
    }
}

// Applies a restore's parked values and rebuilds the cursor's own image.
void WinCursor::EndSaveRestore(SaveStream*, int saving) {
    if (saving)
        return;
    mRestriction = mSavedRestriction;
    // This extra Hide keeps SetView from drawing: a count of 0 becomes 1, SetView takes it to 2
    // and back to 1. Show then draws if the saved count was 0; otherwise the saved count is simply
    // put in force.
    Hide();
    SetView(mInfo.view, mInfo.loop, mInfo.cel);
    if (mSavedHideCount == 0)
        Show();
    mHideCount = mSavedHideCount;
}
