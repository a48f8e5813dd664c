/*
 * Implements the palette calls over the shared GDI tables and logs them so that the HostGdi
 * functions can read them back. A palette sits in the common object table, so a lookup checks its
 * kind before use, and a context stores only the handle of its selected palette. Setting and
 * animating share one routine, which clips the range and refuses the stock palette. Exported
 * functions that touch this state hold the recursive GDI lock while they use it.
 */
#include "winapi/GdiPalette.h"

#include "GdiInternal.h"

#include <algorithm>
#include <memory>

namespace {

using host::GdiObject;

struct PaletteObject : GdiObject {
    PaletteObject() : GdiObject(Kind::Palette) {}
    std::vector<PALETTEENTRY> entries;
};

struct PaletteLog {
    std::vector<HostGdiRecord> calls;
    std::vector<HPALETTE> created; // palettes made here; deleted ones drop out lazily
    HPALETTE defaultPalette = nullptr;
};

// Guarded by the GDI lock.
PaletteLog& Log() {
    static PaletteLog& log = *new PaletteLog(); // lives until the process ends
    return log;
}

// Null for an unknown handle and also for a brush or bitmap, so the downcast runs only when the
// kind matches. The caller holds the GDI lock.
PaletteObject* FindPalette(HPALETTE palette) {
    GdiObject* o = host::FindObject(palette);
    return o != nullptr && o->kind == GdiObject::Kind::Palette ? static_cast<PaletteObject*>(o)
                                                               : nullptr;
}

// Made on first use with 20 zeroed entries and then kept by handle. The stock flag makes
// ReplaceEntries refuse it. It is not added to the created list, so HostGdiLivePalettes does not
// count it.
HPALETTE DefaultPalette() {
    PaletteLog& log = Log();
    if (log.defaultPalette == nullptr) {
        auto p = std::make_unique<PaletteObject>();
        p->stock = true;
        p->entries.assign(20, PALETTEENTRY{0, 0, 0, 0});
        log.defaultPalette = static_cast<HPALETTE>(host::AddObject(std::move(p)));
    }
    return log.defaultPalette;
}

// The palette selected in a context: the default one until a live palette is selected.
HPALETTE SelectedIn(host::DeviceContext& dc) {
    // A stored handle whose palette no longer exists fails the lookup, so the context falls back
    // to the default without its field being rewritten.
    return dc.palette != nullptr && FindPalette(dc.palette) != nullptr ? dc.palette
                                                                       : DefaultPalette();
}

void Record(HostGdiCall call, HPALETTE palette, HDC dc, UINT first, UINT count, BOOL flag) {
    Log().calls.push_back(HostGdiRecord{call, palette, dc, first, count, flag});
}

// Replaces entries of a live palette (not the default one), cut to its size; the animation
// replaces only the entries that carry PC_RESERVED. -1 for no such palette.
int ReplaceEntries(HostGdiCall call, HPALETTE palette, UINT first, UINT count,
                   const PALETTEENTRY* entries) {
    std::lock_guard<std::recursive_mutex> guard(host::GdiLock());
    Record(call, palette, nullptr, first, count, FALSE);
    PaletteObject* p = FindPalette(palette);
    if (p == nullptr || p->stock)
        return -1;
    if (entries == nullptr || first >= p->entries.size())
        return 0;
    // The subtraction cannot wrap because first is below the size here, and first plus count is
    // never formed. With 16 entries, first 10 and count 20, n is min(20, 6) = 6.
    size_t n = std::min<size_t>(count, p->entries.size() - first);
    int done = 0;
    for (size_t i = 0; i < n; ++i) {
        PALETTEENTRY& e = p->entries[first + i];
        if (call == HostGdiCall::Animate && (e.peFlags & PC_RESERVED) == 0)
            continue;
        // The whole entry is copied, flags included, so an animation that writes an entry without
        // PC_RESERVED shuts it out of later animations until SetPaletteEntries restores the flag.
        e = entries[i];
        ++done;
    }
    return done;
}

} // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    if (palette == nullptr || palette->palNumEntries == 0 || palette->palNumEntries > 256)
        return nullptr;
    std::lock_guard<std::recursive_mutex> guard(host::GdiLock());
    auto p = std::make_unique<PaletteObject>();
    // The caller's block must hold palNumEntries entries from palPalEntry on. They are copied, so
    // the block may be freed afterwards.
    p->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    auto handle = static_cast<HPALETTE>(host::AddObject(std::move(p)));
    Log().created.push_back(handle);
    Record(HostGdiCall::Create, handle, nullptr, 0, palette->palNumEntries, FALSE);
    return handle;
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground) {
    std::lock_guard<std::recursive_mutex> guard(host::GdiLock());
    Record(HostGdiCall::Select, palette, dc, 0, 0, forceBackground);
    host::DeviceContext* context = host::FindContext(dc);
    if (context == nullptr || FindPalette(palette) == nullptr)
        return nullptr;
    // Read before the assignment so the caller gets the handle to select back. A first selection
    // returns the default palette, which leaves null to mean failure.
    HPALETTE old = SelectedIn(*context);
    context->palette = palette;
    return old;
}

UINT RealizePalette(HDC dc) {
    std::lock_guard<std::recursive_mutex> guard(host::GdiLock());
    host::DeviceContext* context = host::FindContext(dc);
    HPALETTE palette = context != nullptr ? SelectedIn(*context) : nullptr;
    UINT result =
        palette != nullptr ? static_cast<UINT>(FindPalette(palette)->entries.size()) : GDI_ERROR;
    // Recorded last because the count field carries the result: the number of entries, or
    // GDI_ERROR with a null palette for an unknown context.
    Record(HostGdiCall::Realize, palette, dc, 0, result, FALSE);
    return result;
}

BOOL AnimatePalette(HPALETTE palette, UINT first, UINT count, const PALETTEENTRY* entries) {
    // Only -1 means failure, so an animation that changed nothing, for instance because no entry
    // carries PC_RESERVED, still returns TRUE.
    return ReplaceEntries(HostGdiCall::Animate, palette, first, count, entries) >= 0 ? TRUE : FALSE;
}

UINT SetPaletteEntries(HPALETTE palette, UINT first, UINT count, const PALETTEENTRY* entries) {
    int done = ReplaceEntries(HostGdiCall::SetEntries, palette, first, count, entries);
    return done > 0 ? static_cast<UINT>(done) : 0;
}

UINT GetPaletteEntries(HPALETTE palette, UINT first, UINT count, PALETTEENTRY* entries) {
    std::lock_guard<std::recursive_mutex> guard(host::GdiLock());
    PaletteObject* p = FindPalette(palette);
    if (p == nullptr)
        return 0;
    if (entries == nullptr)
        return static_cast<UINT>(p->entries.size());
    if (first >= p->entries.size())
        return 0;
    size_t n = std::min<size_t>(count, p->entries.size() - first);
    std::copy_n(p->entries.begin() + static_cast<std::ptrdiff_t>(first), n, entries);
    return static_cast<UINT>(n);
}

UINT GetSystemPaletteEntries(HDC, UINT, UINT, PALETTEENTRY*) {
    return 0;
}

BOOL UnrealizeObject(HGDIOBJ object) {
    std::lock_guard<std::recursive_mutex> guard(host::GdiLock());
    auto palette = static_cast<HPALETTE>(object);
    Record(HostGdiCall::Unrealize, palette, nullptr, 0, 0, FALSE);
    return host::FindObject(object) != nullptr ? TRUE : FALSE;
}

HPALETTE HostGdiDefaultPalette() {
    std::lock_guard<std::recursive_mutex> guard(host::GdiLock());
    return DefaultPalette();
}

std::vector<HostGdiRecord> HostGdiPaletteCalls() {
    std::lock_guard<std::recursive_mutex> guard(host::GdiLock());
    return Log().calls;
}

void HostGdiClearPaletteCalls() {
    std::lock_guard<std::recursive_mutex> guard(host::GdiLock());
    Log().calls.clear();
}

HPALETTE HostGdiSelectedPalette(HDC dc) {
    std::lock_guard<std::recursive_mutex> guard(host::GdiLock());
    host::DeviceContext* context = host::FindContext(dc);
    return context != nullptr ? SelectedIn(*context) : nullptr;
}

std::vector<PALETTEENTRY> HostGdiPaletteEntries(HPALETTE palette) {
    std::lock_guard<std::recursive_mutex> guard(host::GdiLock());
    PaletteObject* p = FindPalette(palette);
    return p != nullptr ? p->entries : std::vector<PALETTEENTRY>();
}

size_t HostGdiLivePalettes() {
    std::lock_guard<std::recursive_mutex> guard(host::GdiLock());
    std::vector<HPALETTE>& created = Log().created;
    // Deleted palettes leave their handles in the list, so each count first drops those that no
    // longer resolve.
    created.erase(std::remove_if(created.begin(), created.end(),
                                 [](HPALETTE p) { return FindPalette(p) == nullptr; }),
                  created.end());
    return created.size();
}
