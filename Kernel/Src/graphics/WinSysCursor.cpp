/*
 * Turns a view cel into a monochrome Windows pointer and controls its visibility, position and
 * confinement. SetView draws the cel into bytes, BuildMasks reduces them by brightness to an AND
 * and an XOR mask, and the cursor made from these replaces the one in gSysCursorHandle. Hide and
 * Unhide nest through mHideCount, which SetView and Move respect. Restrict sets the rectangle and
 * the process-wide flag by which Move clamps its point.
 */
#include "WinSysCursor.h"

#include "CelObj.h"
#include "DisplayEmulation.h"
#include "Palette.h"
#include "PaletteMgr.h"
#include "PixelBuffer.h"
#include "ResourceMgr.h"
#include "ShellBoxes.h"
#include "ShellCursors.h"
#include "Singletons.h"
#include "StartupState.h"
#include "WinGraphMgr.h"
#include "WinMouse.h"
#include "WinMultiGraphMgr.h"
#include "WindowsSettings.h"
#include "ZilFormat.h"

#include "winapi/Cursor.h"

#include <algorithm>
#include <cstring>
#include <memory>

int32_t WinSysCursor::sRestricted = 0;

namespace {

constexpr const char* kModule = "Cursorw";
constexpr int32_t kSee = 255; // cel pixels of this value are see-through
constexpr int kDoubleLimit = 16;
constexpr int32_t kPictureRight = 640;
constexpr int32_t kPictureBottom = 480;

void ShowBox(std::string text) {
    ShowMessageBox(text.data(), "");
}

// Brightness of each palette colour, as the pointer's black and white are chosen by it.
void Brightness(int32_t (&out)[256]) {
    const Palette* source = gPaletteMgr != nullptr ? &gPaletteMgr->GetSource() : nullptr;
    for (int i = 0; i < 256; ++i) {
        const PalColor c = source != nullptr ? (*source)[i] : PalColor{};
        // The weights add up to 206, so white gives 52530, below the 65025 from which BuildMasks
        // starts its minimum.
        out[i] = 28 * int32_t{c.r} + 150 * int32_t{c.g} + 28 * int32_t{c.b};
    }
}

// A row takes four bytes with the leftmost pixel in the top bit: x 10, y 1 is bit 0x20 of byte 5.
void SetBit(uint8_t* mask, int x, int y, bool on) {
    uint8_t& byte = mask[y * (WinSysCursor::kSize / 8) + x / 8];
    const auto bit = static_cast<uint8_t>(0x80 >> (x & 7));
    byte = on ? static_cast<uint8_t>(byte | bit) : static_cast<uint8_t>(byte & ~bit);
}

WinGraphMgr* ScreenOfIndex(int index) {
    auto* root = dynamic_cast<WinMultiGraphMgr*>(gGraphMgr);
    return root != nullptr ? root->Screen(index) : nullptr;
}

} // namespace

// Makes at least one call, so hiding twice sinks the counter further; ShowPlatformPointer repeats
// until that is made up.
void HidePlatformPointer() {
    while (CompatShowCursor(FALSE) >= 0) {
    }
}

void ShowPlatformPointer() {
    while (CompatShowCursor(TRUE) < 0) {
    }
}

// A flag left set by an earlier cursor would meet this object's zero restriction and hold each
// move at 0, 0.
WinSysCursor::WinSysCursor() {
    sRestricted = 0;
}

WinSysCursor::~WinSysCursor() {
    ShowPlatformPointer();
}

// The count rises even when the mouse is outside and nothing is hidden, so each Hide still pairs
// with an Unhide.
void WinSysCursor::Hide() {
    if (mHideCount == 0 && !WinMouse::IsOutside())
        HidePlatformPointer();
    ++mHideCount;
}

void WinSysCursor::Unhide() {
    if (mHideCount == 0)
        return;
    if (--mHideCount == 0)
        ShowPlatformPointer();
}

// Drops all counted hides at once; Unhide calls still to come then find 0 and do nothing.
void WinSysCursor::Show() {
    if (mHideCount == 0)
        return;
    mHideCount = 0;
    ShowPlatformPointer();
}

// Prefers the view numbered view + cursorviewadd if it exists, and falls back to the plain view
// when that cel is over 32 pixels either way. A cel that is still too big is reported before
// anything changes, so the former pointer stays.
void WinSysCursor::SetView(int view, int loop, int cel) {
    int32_t used = view;
    bool added = false;
    if (cursorviewadd != 0 && gResourceMgr != nullptr &&
        gResourceMgr->Exists(kResView, static_cast<uint16_t>(view + cursorviewadd)) != 0) {
        used = view + cursorviewadd;
        added = true;
    }
    std::unique_ptr<CelObj> made(new (kModule, __LINE__) CelObjView(used, loop, cel));
    auto tooBig = [&made] { return made->mWidth > kSize || made->mHeight > kSize; };
    if (tooBig() && added) {
        used = view;
        made.reset(new (kModule, __LINE__) CelObjView(view, loop, cel));
    }
    if (tooBig()) {
        ShowBox(ZilFormatArgs("cursor too big. view:%d loop:%d cel:%d x:%d y:%d", view, loop, cel,
                              made->mWidth, made->mHeight));
        return;
    }

    Hide();
    mInfo.kind = 0;
    mInfo.view = used;
    mInfo.loop = loop;
    mInfo.cel = cel;
    if (gSysCursorHandle != nullptr) {
        // A cursor must not be destroyed while it is in use, so it is taken off first.
        CompatSetCursor(nullptr);
        if (!DestroyCursor(gSysCursorHandle))
            ShowBox("cursor destroy err");
        gSysCursorHandle = nullptr;
    }

    // At most 32 x 32 pixels: drawn into a block of that size.
    const int32_t width = made->mWidth, height = made->mHeight;
    // Rows are packed at the cel's width, not at 32, and BuildMasks indexes them the same way.
    uint8_t pixels[kSize * kSize];
    std::memset(pixels, kSee, sizeof pixels);
    MemBuffer buffer(width, height, pixels);
    made->DrawTo(buffer, Qel_Rect{0, 0, width - 1, height - 1}, Qel_Point{0, 0}, false);
    int hotX = made->mOriginX, hotY = made->mOriginY;
    mDrawingRect = Qel_Rect{0, 0, width - 1, height - 1};
    // A doubled picture needs a doubled hot spot: 5, 3 becomes 10, 6.
    if (BuildMasks(pixels, width, height)) {
        hotX *= 2;
        hotY *= 2;
    }

    HCURSOR handle = CreateCursor(gInstance, hotX, hotY, kSize, kSize, mAndMask, mXorMask);
    gSysCursorHandle = handle;
    SetCurrentCursor(handle);
    made.reset();
    Unhide();
}

bool WinSysCursor::BuildMasks(const uint8_t* pixels, int32_t width, int32_t height) {
    int32_t light[256];
    Brightness(light);
    int32_t most = 0, least = 65025;
    for (int32_t k = 0; k < width * height; ++k) {
        if (pixels[k] == kSee)
            continue;
        most = std::max(most, light[pixels[k]]);
        least = std::min(least, light[pixels[k]]);
    }
    // The see-through pixel: AND 1, XOR 0; else AND 0 with XOR 1 for white.
    auto put = [this](int x, int y, bool see, bool white) {
        SetBit(mAndMask, x, y, see);
        SetBit(mXorMask, x, y, !see && white);
    };
    // Places beyond the cel read as see-through, so both masks are filled completely and keep no
    // bits of the former cursor.
    auto pixelAt = [&](int x, int y) -> int32_t {
        return x < width && y < height ? pixels[y * width + x] : kSee;
    };

    if (width > kDoubleLimit || height > kDoubleLimit) {
        // White is whatever lies above the midpoint. In a cel of one single brightness no pixel
        // exceeds it, so the cel comes out black.
        const int32_t threshold = (most + least) / 2;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const int32_t p = pixelAt(x, y);
                put(x, y, p == kSee, p != kSee && light[p] > threshold);
            }
        return false;
    }
    // Doubled: each pixel becomes a 2 x 2 block; the middle third of the brightness range
    // is grey (white at the top-left and bottom-right of the block).
    const int32_t lower = least + (most - least) / 3;
    // With least 0 and most 52530 the bounds are 17510 and 35020, so a brightness of 20600 is
    // grey.
    const int32_t upper = most - (most - least) / 3;
    for (int y = 0; y < kDoubleLimit; ++y)
        for (int x = 0; x < kDoubleLimit; ++x) {
            const int32_t p = pixelAt(x, y);
            const bool see = p == kSee;
            const int32_t l = see ? 0 : light[p];
            const bool white = l > upper, grey = l > lower && l <= upper;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    put(2 * x + dx, 2 * y + dy, see, white || (grey && dx == dy));
        }
    return true;
}

void WinSysCursor::Move(Qel_Point point, int screen) {
    if (sRestricted) {
        point.x = std::min(std::max(point.x, mRestriction.left), mRestriction.right);
        point.y = std::min(std::max(point.y, mRestriction.top), mRestriction.bottom);
    }
    WinGraphMgr* target = ScreenOfIndex(screen);
    if (target == nullptr)
        return;
    POINT at{point.x + target->mBorderX, point.y + target->mBorderY};
    ClientToScreen(target->Window(), &at);
    // The pointer is hidden across the jump and shown again only when no hide is counted,
    // so a move while a movie or an alert hides it leaves it hidden.
    HidePlatformPointer();
    SetCursorPos(at.x, at.y);
    if (mHideCount == 0)
        ShowPlatformPointer();
}

void WinSysCursor::Restrict(Qel_Rect rect) {
    sRestricted = 1;
    if (rect.right < 0 || rect.bottom < 0 || rect.left > kPictureRight ||
        rect.top > kPictureBottom) {
        // A rectangle wholly off the picture becomes all zeros, which pins the pointer to the
        // top-left corner.
        mRestriction = Qel_Rect{};
    } else {
        mRestriction =
            Qel_Rect{std::max(rect.left, 0), std::max(rect.top, 0),
                     std::min(rect.right, kPictureRight), std::min(rect.bottom, kPictureBottom)};
    }
    if (gMouse == nullptr)
        return;
    gMouse->SetRestrict(mRestriction, mRestriction);
    Qel_Point at;
    gMouse->GetPosition(&at);
    // Brings a pointer that is already outside into the rectangle at once: Move clamps it, as
    // sRestricted was set above.
    SetPos(at, 0);
}

void WinSysCursor::Unrestrict() {
    if (gMouse != nullptr)
        gMouse->ClearRestrict(0);
    // The rectangle keeps its values; the flag alone decides whether Move clamps.
    sRestricted = 0;
}
