/*
 * Shows a game's 8-bit bitmaps in a full-screen Direct3D window. Each window has a Presentation
 * with a device and three surfaces; CompatSetDIBitsToDevice clips a bitmap, converts it through
 * the cached colour table into the main surface and triggers the display. Inside a
 * PresentationBatch the first draw takes the device lock and the end of the outermost batch
 * triggers once for all of them. Failures while creating a presentation end the process through
 * FatalPresentationError.
 */
#include "FramePresentation.h"

#include "FrameConvert.h"

#include "winapi/MessageBox.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr int kGameWidth = 640;
constexpr int kGameHeight = 480;
constexpr uint32_t kTransparentKey = 0xFFF903EBu; // red F9, green 03, blue EB
constexpr int kFatalExitCode = 1;

// Guards the list and gGame, not the contents of a Presentation. The lookups hand out bare
// pointers that are good only until ReleasePresentation runs for that window.
std::mutex gLock;
// Held by unique_ptr so that a Presentation keeps its address when the vector grows or an entry is
// erased.
std::vector<std::unique_ptr<Presentation>> gPresentations;
Presentation* gGame = nullptr;
FrameConverter gConverter;
std::atomic<PresentationFatalEnd> gFatalEnd{nullptr};

// Does not return on failure, so the code after a check can rely on the device or surface it asked
// for.
void Check(PIXDXRESULT result, const char* text) {
    if (result != PIXDX_OK)
        FatalPresentationError("Vexholt in Belmor", text, result);
}

// The 32-bit colours of a bitmap's colour table, the key colour made transparent; made
// again only when the table differs from the last one used.
void UseColourTable(Presentation& p, const RGBQUAD* table) {
    if (p.tableValid && std::memcmp(p.table, table, sizeof p.table) == 0)
        return;
    std::memcpy(p.table, table, sizeof p.table);
    p.tableValid = true;
    for (int i = 0; i < 256; ++i) {
        uint32_t c = 0xFF000000u | (uint32_t(table[i].rgbRed) << 16) |
                     (uint32_t(table[i].rgbGreen) << 8) | table[i].rgbBlue;
        // The comparison includes the alpha byte, so the alpha must be set first. Black becomes
        // 0xFF000000 and stays opaque; only the key colour becomes 0.
        p.colours[i] = c == kTransparentKey ? 0 : c;
    }
}

} // namespace

// Full width is tried first. For 1920 x 1080 that needs a height of 1440, too much, so the height
// decides: 1440 x 1080 with left at 240. For 1280 x 1024 the width fits, giving 1280 x 960 with
// top at 32.
RECT LetterBoxRect(int screenWidth, int screenHeight) {
    int w = screenWidth;
    int h = screenWidth * kGameHeight / kGameWidth;
    if (h > screenHeight) {
        w = screenHeight * kGameWidth / kGameHeight;
        h = screenHeight;
    }
    int left = (screenWidth - w) / 2, top = (screenHeight - h) / 2;
    return RECT{left, top, left + w, top + h};
}

// The presentation joins the list only when complete, so no lookup finds one without its surfaces.
// The newest becomes the game presentation.
void CreatePresentation(HWND window, int screenWidth, int screenHeight) {
    auto p = std::make_unique<Presentation>();
    p->window = window;
    p->screen = RECT{0, 0, screenWidth, screenHeight};
    p->rect = LetterBoxRect(screenWidth, screenHeight);
    Check(Pixdx3DCreate(window, &p->device), "ERROR: Failed to initialize Direct3D");
    const char* surfaceText = "ERROR: Failed to initialize Direct3D surface";
    Check(Pixdx3DSurfaceCreate(p->device, kGameWidth, kGameHeight, &p->main), surfaceText);
    Pixdx3DSurfaceSetPresentationRect(p->main, &p->rect);
    Check(Pixdx3DSurfaceCreate(p->device, kGameWidth / 2, kGameHeight / 2, &p->half), surfaceText);
    Pixdx3DSurfaceSetPresentationRect(p->half, &p->rect);
    Check(Pixdx3DSurfaceCreate(p->device, kGameWidth, kGameHeight, &p->overlay), surfaceText);
    Pixdx3DSurfaceSetPresentationRect(p->overlay, &p->rect);
    SetDisplayMode(*p, 0);
    std::lock_guard<std::mutex> guard(gLock);
    // Taken before the move below, which leaves p empty.
    gGame = p.get();
    gPresentations.push_back(std::move(p));
}

// The entry is unlinked under the lock and its device released after it, so other lookups need not
// wait for the release. If it was the game presentation, the most recently added one left takes
// over. A window without a presentation is ignored, which matters because Trampoline calls this
// for every window.
void ReleasePresentation(HWND window) {
    std::unique_ptr<Presentation> gone;
    {
        std::lock_guard<std::mutex> guard(gLock);
        for (auto it = gPresentations.begin(); it != gPresentations.end(); ++it) {
            if ((*it)->window == window) {
                gone = std::move(*it);
                gPresentations.erase(it);
                break;
            }
        }
        if (!gone)
            return;
        if (gGame == gone.get())
            gGame = gPresentations.empty() ? nullptr : gPresentations.back().get();
    }
    Pixdx3DRelease(gone->device);
}

Presentation* PresentationOf(HWND window) {
    std::lock_guard<std::mutex> guard(gLock);
    for (auto& p : gPresentations)
        if (p->window == window)
            return p.get();
    return nullptr;
}

Presentation* GamePresentation() {
    std::lock_guard<std::mutex> guard(gLock);
    return gGame;
}

// Mode 0 shows the main surface alone; any other value passes all three in the order main, half,
// overlay. An unchanged mode costs no device call.
void SetDisplayMode(Presentation& p, int mode) {
    if (mode == p.displayMode)
        return;
    p.displayMode = mode;
    PIXDX3DSURFACE order[3] = {p.main, p.half, p.overlay};
    Pixdx3DSetDisplayOrder(p.device, order, mode == 0 ? 1 : 3);
}

// The answer is scanLines on every path, so a caller cannot tell from it whether anything was
// drawn.
int CompatSetDIBitsToDevice(HDC context, int x, int y, DWORD width, DWORD height, int sourceX,
                            int sourceY, UINT startScan, UINT scanLines, const void* bits,
                            const BITMAPINFO* info, UINT) {
    int answer = static_cast<int>(scanLines);
    Presentation* p = PresentationOf(WindowFromDC(context));
    if (p == nullptr || info == nullptr || width > 0x7FFF || height > 0x7FFF)
        return answer;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    int w = static_cast<int>(width), h = static_cast<int>(height);
    int sx = sourceX, sy = sourceY; // sy: the bottom source row, counted in memory order
    // Clip to the 640 x 480 picture; the source moves with the destination. Rows cut at
    // the top of the picture are the last rows in memory of a bottom-up bitmap, rows cut
    // at the bottom are its first.
    if (x < 0) {
        // x is negative here: x -10 with width 100 moves the source right by 10 and leaves 90
        // columns from x 0.
        sx -= x;
        w += x;
        x = 0;
    }
    w = std::min(w, kGameWidth - x);
    if (y < 0) {
        h += y;
        y = 0;
    }
    if (y + h > kGameHeight) {
        // y 400 with height 100 passes the edge by 20, so the lowest 20 source rows are skipped
        // and 80 remain.
        int cut = y + h - kGameHeight;
        sy += cut;
        h -= cut;
    }
    // And to the rows and columns the bitmap has.
    bool drawable =
        header.biBitCount == 8 && header.biHeight > 0 && bits != nullptr && header.biWidth > 0;
    // The row arithmetic below assumes a bottom-up bitmap, which a positive height denotes.
    if (drawable) {
        int firstRow = static_cast<int>(std::min<UINT>(startScan, 0x7FFFFFFF));
        // The buffer holds only rows startScan up to startScan + scanLines. The sum is made in 64
        // bits so that it cannot wrap.
        int endRow =
            static_cast<int>(std::min<int64_t>(header.biHeight, int64_t(startScan) + scanLines));
        if (sx < 0) {
            x -= sx;
            w += sx;
            sx = 0;
        }
        w = std::min(w, header.biWidth - sx);
        // Missing rows at the bottom shorten the picture from below, so y stays. Missing rows at
        // the top, cut next, move y down instead: rows up to 110 where the bitmap ends at 100 push
        // y down by 10.
        if (sy < firstRow) {
            h -= firstRow - sy;
            sy = firstRow;
        }
        if (sy + h > endRow) {
            int cut = sy + h - endRow;
            y += cut;
            h -= cut;
        }
    }
    if (w <= 0 || h <= 0)
        return answer;

    // Outside a batch every draw locks for itself. Inside one only the first does, and batchLocked
    // tells later draws and the batch's destructor that the lock is held.
    if (p->batchDepth == 0 || !p->batchLocked) {
        Pixdx3DLock(p->device);
        p->batchLocked = p->batchDepth > 0;
    }
    UseColourTable(*p, info->bmiColors);
    RECT destination{x, y, x + w, y + h};
    uint32_t* pixels = nullptr;
    int pitch = 0;
    if (Pixdx3DSurfaceGetBufferPtr(p->main, &destination, &pixels, &pitch) != PIXDX_OK) {
        // Within a batch the lock stays held, for the destructor to release.
        if (p->batchDepth == 0)
            Pixdx3DUnlock(p->device);
        return answer;
    }
    if (drawable) {
        // Rows are 4-byte aligned; the top destination row is the highest source row.
        ptrdiff_t stride = (static_cast<ptrdiff_t>(header.biWidth) + 3) & ~ptrdiff_t(3);
        // sy counts from the bitmap's first row but bits begins at startScan, hence the
        // subtraction. With both 0, height 480 and width 638, the stride is 640 and the top row
        // starts at 479 * 640; the negative stride then walks down to row sy.
        const uint8_t* top = static_cast<const uint8_t*>(bits) +
                             (sy - static_cast<int>(startScan) + h - 1) * stride + sx;
        gConverter.Convert(p->colours, top, -stride, pixels, pitch, w, h);
    }
    if (p->batchDepth == 0) {
        SetDisplayMode(*p, 0);
        Pixdx3DUnlockAndTrigger(p->device);
    }
    return answer;
}

// Keeps the window rather than the pointer, so the destructor looks the presentation up again and
// does nothing if it was released meanwhile.
PresentationBatch::PresentationBatch(HDC context) : mWindow(WindowFromDC(context)) {
    if (Presentation* p = PresentationOf(mWindow))
        p->batchDepth++;
    else
        mWindow = nullptr;
}

PresentationBatch::~PresentationBatch() {
    Presentation* p = mWindow != nullptr ? PresentationOf(mWindow) : nullptr;
    // The order matters: the depth is tested before it is lowered, so it cannot go below zero.
    // Inner batches stop at a depth still above 0, and a batch that drew nothing has no lock to
    // release.
    if (p == nullptr || p->batchDepth == 0 || --p->batchDepth > 0 || !p->batchLocked)
        return;
    p->batchLocked = false;
    SetDisplayMode(*p, 0);
    Pixdx3DUnlockAndTrigger(p->device);
}

// A code of 5 adds " (0x00000005)" to the text; 0 adds nothing. If no end function is set, or it
// returns, the message goes to stderr and the process exits here.
void FatalPresentationError(const char* caption, const char* text, uint32_t code) {
    std::string message = text;
    if (code != 0) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%08X", code);
        message += std::string(" (0x") + hex + ")";
    }
    MessageBoxA(nullptr, message.c_str(), caption, MB_OK | MB_ICONHAND);
    if (PresentationFatalEnd end = gFatalEnd.load())
        end(kFatalExitCode, message);
    std::fputs(message.c_str(), stderr);
    std::fputc('\n', stderr);
    // _Exit need not flush open streams and runs no destructors, so buffered output is written out
    // first.
    std::fflush(nullptr);
    std::_Exit(kFatalExitCode);
}

// Returns the previous function so that a caller can put it back; null removes the current one.
PresentationFatalEnd SetPresentationFatalEnd(PresentationFatalEnd end) {
    return gFatalEnd.exchange(end);
}
