// Internal tables of the GDI part of the host layer: device contexts and drawing
// objects by handle. The palette calls keep their palettes here too (an object kind of
// their own) and record the palette selected into a context.
#pragma once

#include "winapi/Gdi.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace host {

struct GdiObject {
    enum class Kind { Brush, Bitmap, Palette };
    explicit GdiObject(Kind k) : kind(k) {}
    virtual ~GdiObject() = default;
    Kind kind;
    bool stock = false;
};

struct Brush : GdiObject {
    explicit Brush(COLORREF c) : GdiObject(Kind::Brush), colour(c) {}
    COLORREF colour;
    bool hollow = false;
};

struct Bitmap : GdiObject {
    Bitmap(int w, int h)
        : GdiObject(Kind::Bitmap), width(w), height(h),
          pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0) {}
    int width;
    int height;
    std::vector<uint32_t> pixels; // top-down rows, 0x00RRGGBB
};

struct DeviceContext {
    enum class Kind { Window, Memory, Display };
    Kind kind = Kind::Display;
    HWND window = nullptr;
    bool own = false;         // a window's own context (CS_OWNDC), kept until it goes
    HGDIOBJ bitmap = nullptr; // memory context: the selected bitmap
    HGDIOBJ brush = nullptr;
    HPALETTE palette = nullptr; // the selected palette (palette calls)
    int mapMode = MM_TEXT;
};

std::recursive_mutex& GdiLock();
// Lock held by the caller for the finders.
DeviceContext* FindContext(HDC context);
GdiObject* FindObject(HGDIOBJ object);
HGDIOBJ AddObject(std::unique_ptr<GdiObject> object);
HDC AddContext(const DeviceContext& context);

} // namespace host
