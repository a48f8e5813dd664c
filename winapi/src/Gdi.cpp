/*
 * Keeps device contexts and drawing objects behind GDI-style handles and draws into 32-bit pixel
 * pictures in memory. Contexts refer to their bitmap, brush and window by handle, and TargetOf
 * turns a context into pixels anew for each drawing call; fills and blits then go through Clip.
 * The tables in T() are shared by all threads under one recursive lock. Where both locks are held,
 * this one is taken before Host().lock, and new code has to keep that order. Screen contexts have
 * no pixels, so drawing to them has no effect.
 */
#include "GdiInternal.h"
#include "HostInternal.h"

#include "winapi/MessageQueue.h"
#include "winapi/SystemInfo.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <strings.h>

using namespace host;

namespace {

struct Tables {
    // Recursive because functions that hold it call others that take it again, as GetStockObject
    // does with AddObject.
    std::recursive_mutex lock;
    std::map<uintptr_t, DeviceContext> contexts;
    std::map<uintptr_t, std::unique_ptr<GdiObject>> objects;
    // Handles count up in steps of 4 and are not reused, so a stale handle finds nothing rather
    // than a newer entry. An equal number in both maps would not clash.
    uintptr_t nextContext = 0x30000;
    uintptr_t nextObject = 0x40000;
    HGDIOBJ stock[6] = {};
};

Tables& T() {
    static Tables& tables = *new Tables(); // lives until the process ends
    return tables;
}

// Swaps red and blue, from 0x00BBGGRR to the 0x00RRGGBB of the pictures: RGB(255, 128, 0) is
// 0x0080FF and becomes 0xFF8000.
uint32_t FromColorRef(COLORREF c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// The picture a context draws into: a window's client picture or a memory bitmap.
struct Target {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    HWND window = nullptr;
};

// The caller must hold the GDI lock while it uses the result, or another thread could delete the
// bitmap behind the pointer.
Target TargetOf(HDC context) {
    Target t;
    DeviceContext* dc = FindContext(context);
    if (dc == nullptr)
        return t;
    if (dc->kind == DeviceContext::Kind::Memory) {
        if (auto* b = dynamic_cast<Bitmap*>(FindObject(dc->bitmap))) {
            t.pixels = b->pixels.data();
            t.width = b->width;
            t.height = b->height;
        }
    } else if (dc->kind == DeviceContext::Kind::Window) {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        if (Window* w = host::FindWindow(dc->window)) {
            // Has to come before the reads below, which would otherwise describe the picture as it
            // was before sizing.
            SizePicture(*w);
            t.pixels = w->picture.data();
            t.width = w->pictureWidth;
            t.height = w->pictureHeight;
            t.window = w->handle;
        }
    }
    return t;
}

// Clips a copy of width x height at (x, y) to a target, moving the source with it.
bool Clip(const Target& t, int& x, int& y, int& width, int& height, int& sx, int& sy) {
    // With x -3, width 10 and sx 0, the three pixels left of the edge are dropped: sx 3, width 7,
    // x 0.
    if (x < 0) {
        sx -= x;
        width += x;
        x = 0;
    }
    if (y < 0) {
        sy -= y;
        height += y;
        y = 0;
    }
    width = std::min(width, t.width - x);
    height = std::min(height, t.height - y);
    return width > 0 && height > 0 && t.pixels != nullptr;
}

} // namespace

namespace host {

std::recursive_mutex& GdiLock() {
    return T().lock;
}

// Takes no lock, so the caller must hold it; the same goes for FindObject. The pointer stays good
// while other contexts are added, but not once this one is erased.
DeviceContext* FindContext(HDC context) {
    auto it = T().contexts.find(reinterpret_cast<uintptr_t>(context));
    return it == T().contexts.end() ? nullptr : &it->second;
}

GdiObject* FindObject(HGDIOBJ object) {
    auto it = T().objects.find(reinterpret_cast<uintptr_t>(object));
    return it == T().objects.end() ? nullptr : it->second.get();
}

HGDIOBJ AddObject(std::unique_ptr<GdiObject> object) {
    std::lock_guard<std::recursive_mutex> guard(T().lock);
    HGDIOBJ handle = reinterpret_cast<HGDIOBJ>(T().nextObject);
    T().nextObject += 4;
    T().objects[reinterpret_cast<uintptr_t>(handle)] = std::move(object);
    return handle;
}

HDC AddContext(const DeviceContext& context) {
    std::lock_guard<std::recursive_mutex> guard(T().lock);
    HDC handle = reinterpret_cast<HDC>(T().nextContext);
    T().nextContext += 4;
    T().contexts[reinterpret_cast<uintptr_t>(handle)] = context;
    return handle;
}

} // namespace host

HDC GetDC(HWND window) {
    DeviceContext dc;
    if (window == nullptr)
        return AddContext(dc); // the screen
    UINT classStyle;
    {
        // Held only for this block: AddContext takes the GDI lock, and TargetOf takes the two in
        // the opposite order, so holding on could deadlock.
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        Window* w = host::FindWindow(window);
        if (w == nullptr)
            return nullptr;
        if (w->ownDC != nullptr)
            return w->ownDC;
        classStyle = w->classStyle;
    }
    dc.kind = DeviceContext::Kind::Window;
    dc.window = window;
    dc.own = (classStyle & CS_OWNDC) != 0;
    HDC handle = AddContext(dc);
    if (dc.own) {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        // Looked up again because the window may have gone while the lock was free.
        if (Window* w = host::FindWindow(window))
            w->ownDC = handle;
    }
    return handle;
}

int ReleaseDC(HWND window, HDC context) {
    std::lock_guard<std::recursive_mutex> guard(T().lock);
    DeviceContext* dc = FindContext(context);
    if (dc == nullptr)
        return 0;
    if (dc->own && window != nullptr && IsWindow(window))
        return 1; // a window's own context stays until the window goes
    T().contexts.erase(reinterpret_cast<uintptr_t>(context));
    return 1;
}

HWND WindowFromDC(HDC context) {
    std::lock_guard<std::recursive_mutex> guard(T().lock);
    DeviceContext* dc = FindContext(context);
    return dc ? dc->window : nullptr;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    HDC dc = GetDC(window);
    if (dc == nullptr)
        return nullptr;
    bool erase;
    {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        Window* w = host::FindWindow(window);
        erase = w && w->needsPaint;
        // Cleared before WM_ERASEBKGND is sent, so a flag set again during that message is kept.
        if (w)
            w->needsPaint = false;
    }
    RECT client{};
    GetClientRect(window, &client);
    if (paint != nullptr) {
        std::memset(paint, 0, sizeof *paint);
        paint->hdc = dc;
        paint->rcPaint = client;
        paint->fErase = FALSE;
    }
    // Sent after the window lock is released, since the handler may draw or call back into other
    // functions. fErase is already FALSE, as the erasing is asked for here.
    if (erase)
        SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    return dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
    if (paint != nullptr)
        ReleaseDC(window, paint->hdc);
    return TRUE;
}

namespace {
HDC DisplayContext(LPCSTR driver) {
    if (driver == nullptr || strcasecmp(driver, "DISPLAY") != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return AddContext(DeviceContext{});
}
} // namespace

HDC CreateDCA(LPCSTR driver, LPCSTR, LPCSTR, const void*) {
    return DisplayContext(driver);
}
HDC CreateICA(LPCSTR driver, LPCSTR, LPCSTR, const void*) {
    return DisplayContext(driver);
}

HDC CreateCompatibleDC(HDC) {
    DeviceContext dc;
    dc.kind = DeviceContext::Kind::Memory;
    return AddContext(dc);
}

// Objects selected into the context stay in the table; DeleteObject can remove them afterwards, as
// this context no longer holds them.
BOOL DeleteDC(HDC context) {
    std::lock_guard<std::recursive_mutex> guard(T().lock);
    return T().contexts.erase(reinterpret_cast<uintptr_t>(context)) ? TRUE : FALSE;
}

int GetDeviceCaps(HDC context, int index) {
    {
        // Only the handle's existence matters: the answers below do not depend on the kind, so a
        // memory context also reports the screen size.
        std::lock_guard<std::recursive_mutex> guard(T().lock);
        if (FindContext(context) == nullptr)
            return 0;
    }
    int width, height;
    switch (index) {
    case HORZRES:
        HostScreenSize(&width, &height);
        return width;
    case VERTRES:
        HostScreenSize(&width, &height);
        return height;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1; // more than 256 colours
    case RASTERCAPS:
        return RC_BITBLT | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHDIB;
    case COLORRES:
        return 24;
    default:
        return 0;
    }
}

int GetMapMode(HDC context) {
    std::lock_guard<std::recursive_mutex> guard(T().lock);
    DeviceContext* dc = FindContext(context);
    return dc ? dc->mapMode : 0;
}

int SetMapMode(HDC context, int mode) {
    std::lock_guard<std::recursive_mutex> guard(T().lock);
    DeviceContext* dc = FindContext(context);
    if (dc == nullptr || mode != MM_TEXT)
        return 0; // only the pixel mapping exists
    int old = dc->mapMode;
    dc->mapMode = mode;
    return old;
}

BOOL DPtoLP(HDC context, POINT* points, int count) {
    std::lock_guard<std::recursive_mutex> guard(T().lock);
    // MM_TEXT is the only mode SetMapMode accepts, and there device and logical units are both
    // pixels, so the points need no change.
    return FindContext(context) != nullptr && (points != nullptr || count == 0) ? TRUE : FALSE;
}

HGDIOBJ GetStockObject(int index) {
    static const COLORREF kColours[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                        RGB(64, 64, 64),    RGB(0, 0, 0),       RGB(0, 0, 0)};
    if (index < 0 || index > NULL_BRUSH)
        return nullptr;
    std::lock_guard<std::recursive_mutex> guard(T().lock);
    if (T().stock[index] == nullptr) {
        auto brush = std::make_unique<Brush>(kColours[index]);
        // Makes DeleteObject leave the brush alone, so the handle cached in stock stays valid.
        brush->stock = true;
        brush->hollow = index == NULL_BRUSH;
        T().stock[index] = AddObject(std::move(brush));
    }
    return T().stock[index];
}

HGDIOBJ SelectObject(HDC context, HGDIOBJ object) {
    std::lock_guard<std::recursive_mutex> guard(T().lock);
    DeviceContext* dc = FindContext(context);
    GdiObject* o = FindObject(object);
    if (dc == nullptr || o == nullptr)
        return nullptr;
    HGDIOBJ old = nullptr;
    if (o->kind == GdiObject::Kind::Bitmap) {
        if (dc->kind != DeviceContext::Kind::Memory)
            return nullptr;
        old = dc->bitmap;
        dc->bitmap = object;
    } else if (o->kind == GdiObject::Kind::Brush) {
        old = dc->brush;
        dc->brush = object;
    } else {
        return nullptr; // palettes are selected with the palette calls
    }
    // Null means failure, so a first selection, which has no earlier object, returns the object
    // itself.
    return old != nullptr ? old : object;
}

BOOL DeleteObject(HGDIOBJ object) {
    std::lock_guard<std::recursive_mutex> guard(T().lock);
    GdiObject* o = FindObject(object);
    if (o == nullptr)
        return FALSE;
    if (o->stock)
        return TRUE;
    // Contexts hold plain handles, so a use is found only by looking through them. Select
    // something else or delete the context first.
    for (auto& [id, dc] : T().contexts)
        if (dc.bitmap == object || dc.brush == object)
            return FALSE; // still selected
    T().objects.erase(reinterpret_cast<uintptr_t>(object));
    return TRUE;
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return AddObject(std::make_unique<Brush>(colour));
}

int FillRect(HDC context, const RECT* rect, HBRUSH brush) {
    if (rect == nullptr)
        return 0;
    std::lock_guard<std::recursive_mutex> guard(T().lock);
    auto* b = dynamic_cast<Brush*>(FindObject(brush));
    if (b == nullptr || FindContext(context) == nullptr)
        return 0;
    if (b->hollow)
        return 1;
    Target t = TargetOf(context);
    // Right and bottom are exclusive: left 2 and right 5 fill columns 2, 3 and 4. A fill has no
    // source, so sx and sy only satisfy Clip.
    int x = rect->left, y = rect->top, w = rect->right - rect->left, h = rect->bottom - rect->top;
    int sx = 0, sy = 0;
    if (!Clip(t, x, y, w, h, sx, sy))
        return 1;
    uint32_t c = FromColorRef(b->colour);
    for (int row = 0; row < h; ++row)
        std::fill_n(t.pixels + static_cast<size_t>(y + row) * t.width + x, w, c);
    return 1;
}

namespace {

// Reads a packed DIB (8-bit with a colour table, or 32-bit) into 32-bit top-down pixels.
bool ReadDib(const BITMAPINFO* info, const void* bits, UINT usage, Bitmap& out) {
    const BITMAPINFOHEADER& h = info->bmiHeader;
    int width = h.biWidth;
    int rows = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    // The bitmap must already have the DIB's size, because the loops below write by the DIB's
    // width and row count.
    if (usage != DIB_RGB_COLORS || h.biCompression != BI_RGB ||
        (h.biBitCount != 8 && h.biBitCount != 32) || width != out.width || rows != out.height)
        return false;
    // Rows are padded to 4 bytes: 5 pixels at 8 bits give (40 + 31) / 32 * 4 = 8 bytes.
    size_t stride = (static_cast<size_t>(width) * h.biBitCount + 31) / 32 * 4;
    const uint8_t* src = static_cast<const uint8_t*>(bits);
    for (int y = 0; y < rows; ++y) {
        // A positive height means bottom row first: with 4 rows, y 0 reads memory row 3.
        int memoryRow = h.biHeight > 0 ? rows - 1 - y : y;
        const uint8_t* row = src + memoryRow * stride;
        uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            if (h.biBitCount == 8) {
                const RGBQUAD& q = info->bmiColors[row[x]];
                dst[x] = (uint32_t(q.rgbRed) << 16) | (uint32_t(q.rgbGreen) << 8) | q.rgbBlue;
            } else {
                uint32_t v;
                // Copied with memcpy because bits need not be aligned for uint32_t. The mask then
                // clears the unused top byte.
                std::memcpy(&v, row + 4 * x, 4);
                dst[x] = v & 0xFFFFFF;
            }
        }
    }
    return true;
}

// A negative height, meaning top row first, is allowed. The limit keeps negating the height and
// multiplying the sides within range: 16384 * 16384 is 268435456.
bool DibSizeOk(const BITMAPINFOHEADER* h) {
    return h != nullptr && h->biWidth > 0 && h->biWidth <= 16384 && h->biHeight != 0 &&
           h->biHeight >= -16384 && h->biHeight <= 16384;
}

} // namespace

HBITMAP CreateDIBitmap(HDC, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
    if (!DibSizeOk(header)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The size comes from header and the pixels from info, so ReadDib refuses when the two
    // disagree. The unique_ptr then frees the bitmap, which has no handle yet.
    auto bitmap = std::make_unique<Bitmap>(
        header->biWidth, header->biHeight < 0 ? -header->biHeight : header->biHeight);
    if ((init & CBM_INIT) && bits != nullptr && info != nullptr &&
        !ReadDib(info, bits, usage, *bitmap)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return static_cast<HBITMAP>(AddObject(std::move(bitmap)));
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return nullptr;
    return static_cast<HBITMAP>(AddObject(std::make_unique<Bitmap>(width, height)));
}

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
            int sourceY, DWORD rop) {
    if (rop != SRCCOPY)
        return FALSE;
    std::lock_guard<std::recursive_mutex> guard(T().lock);
    Target d = TargetOf(destination);
    Target s = TargetOf(source);
    if (s.pixels == nullptr)
        return FALSE;
    // Clip against the source first (moving the destination with it), then the destination.
    Target sourceBounds{s.pixels, s.width, s.height, nullptr};
    // With sourceX -2, x 0 and width 5, the first Clip gives sourceX 0, dx 2 and width 3, so the
    // columns with no source pixels leave the destination untouched.
    int dx = x, dy = y;
    if (!Clip(sourceBounds, sourceX, sourceY, width, height, dx, dy))
        return TRUE;
    if (!Clip(d, dx, dy, width, height, sourceX, sourceY))
        return TRUE;
    for (int row = 0; row < height; ++row)
        std::memcpy(d.pixels + static_cast<size_t>(dy + row) * d.width + dx,
                    s.pixels + static_cast<size_t>(sourceY + row) * s.width + sourceX,
                    static_cast<size_t>(width) * 4);
    return TRUE;
}

int SetDIBitsToDevice(HDC context, int x, int y, DWORD width, DWORD height, int sourceX,
                      int sourceY, UINT startScan, UINT scanLines, const void* bits,
                      const BITMAPINFO* info, UINT colourUse) {
    // The answer is the number of scan lines passed in, however many of them end up visible; 0
    // means the arguments were refused.
    int answer = static_cast<int>(scanLines);
    if (info == nullptr || bits == nullptr || !DibSizeOk(&info->bmiHeader) ||
        colourUse != DIB_RGB_COLORS || width > 16384 || height > 16384)
        return 0;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biBitCount != 8 && h.biBitCount != 32)
        return 0;
    std::lock_guard<std::recursive_mutex> guard(T().lock);
    Target t = TargetOf(context);
    if (t.pixels == nullptr)
        return answer;
    int rows = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    // bits holds only the scans from startScan up to startScan + scanLines, so rows past that or
    // past the image must not be read.
    int available = std::min<int>(rows, static_cast<int>(startScan + scanLines));
    size_t stride = (static_cast<size_t>(h.biWidth) * h.biBitCount + 31) / 32 * 4;
    const uint8_t* src = static_cast<const uint8_t*>(bits);
    for (int i = 0; i < static_cast<int>(height); ++i) {
        int dy = y + i;
        // Bottom-up: the top destination row is the highest source row.
        int memoryRow = h.biHeight > 0 ? sourceY + static_cast<int>(height) - 1 - i : sourceY + i;
        // For a height of 4 and sourceY 0, a bottom-up DIB reads row 3 at i 0 and row 0 at i 3.
        // Rows outside the supplied band are skipped, which lets a caller send an image in several
        // bands.
        if (dy < 0 || dy >= t.height || memoryRow < static_cast<int>(startScan) ||
            memoryRow >= available)
            continue;
        // Row startScan is at the start of bits: with startScan 8, row 10 lies 2 strides in.
        const uint8_t* row =
            src + static_cast<size_t>(memoryRow - static_cast<int>(startScan)) * stride;
        for (int j = 0; j < static_cast<int>(width); ++j) {
            int dx = x + j, column = sourceX + j;
            if (dx < 0 || dx >= t.width || column < 0 || column >= h.biWidth)
                continue;
            uint32_t value;
            if (h.biBitCount == 8) {
                const RGBQUAD& q = info->bmiColors[row[column]];
                value = (uint32_t(q.rgbRed) << 16) | (uint32_t(q.rgbGreen) << 8) | q.rgbBlue;
            } else {
                std::memcpy(&value, row + 4 * column, 4);
                value &= 0xFFFFFF;
            }
            t.pixels[static_cast<size_t>(dy) * t.width + dx] = value;
        }
    }
    return answer;
}
