#include "winapi/GdiPalette.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

struct HPALETTE__ {
    std::vector<PALETTEENTRY> entries;
};

namespace {

struct GdiPaletteState {
    std::mutex lock;
    std::set<HPALETTE> live;
    std::map<HDC, HPALETTE> selected;
    std::vector<HostGdiRecord> calls;
    HPALETTE__ defaultPalette{std::vector<PALETTEENTRY>(20, PALETTEENTRY{0, 0, 0, 0})};

    ~GdiPaletteState() {
        for (HPALETTE p : live)
            delete p;
    }
};

GdiPaletteState& State() {
    static GdiPaletteState state;
    return state;
}

// A palette handle the caller may use: a live palette or the default one.
HPALETTE__* Find(GdiPaletteState& s, HPALETTE palette) {
    if (palette == &s.defaultPalette)
        return palette;
    return s.live.count(palette) != 0 ? palette : nullptr;
}

HPALETTE SelectedIn(GdiPaletteState& s, HDC dc) {
    auto it = s.selected.find(dc);
    return it == s.selected.end() ? &s.defaultPalette : it->second;
}

void Record(GdiPaletteState& s, HostGdiCall call, HPALETTE palette, HDC dc, UINT first, UINT count,
            BOOL flag) {
    s.calls.push_back(HostGdiRecord{call, palette, dc, first, count, flag});
}

// Copies count entries from first on, cut to the palette's size; returns the count copied.
UINT CopyEntries(HPALETTE__* p, UINT first, UINT count, const PALETTEENTRY* entries,
                 bool reservedOnly) {
    if (entries == nullptr || first >= p->entries.size())
        return 0;
    size_t n = std::min<size_t>(count, p->entries.size() - first);
    UINT done = 0;
    for (size_t i = 0; i < n; ++i) {
        PALETTEENTRY& e = p->entries[first + i];
        if (reservedOnly && (e.peFlags & PC_RESERVED) == 0)
            continue;
        e = entries[i];
        ++done;
    }
    return done;
}

} // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    if (palette == nullptr || palette->palNumEntries == 0 || palette->palNumEntries > 256)
        return nullptr;
    GdiPaletteState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    auto* p = new HPALETTE__{std::vector<PALETTEENTRY>(
        palette->palPalEntry, palette->palPalEntry + palette->palNumEntries)};
    s.live.insert(p);
    Record(s, HostGdiCall::Create, p, nullptr, 0, palette->palNumEntries, FALSE);
    return p;
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground) {
    GdiPaletteState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    Record(s, HostGdiCall::Select, palette, dc, 0, 0, forceBackground);
    if (dc == nullptr || Find(s, palette) == nullptr)
        return nullptr;
    HPALETTE old = SelectedIn(s, dc);
    s.selected[dc] = palette;
    return old;
}

UINT RealizePalette(HDC dc) {
    GdiPaletteState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    HPALETTE palette = dc != nullptr ? SelectedIn(s, dc) : nullptr;
    UINT result = palette != nullptr ? static_cast<UINT>(palette->entries.size()) : GDI_ERROR;
    Record(s, HostGdiCall::Realize, palette, dc, 0, result, FALSE);
    return result;
}

// Replaces entries of a live palette (not the default one); -1 for no such palette.
static int ReplaceEntries(HostGdiCall call, HPALETTE palette, UINT first, UINT count,
                          const PALETTEENTRY* entries) {
    GdiPaletteState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    Record(s, call, palette, nullptr, first, count, FALSE);
    HPALETTE__* p = Find(s, palette);
    if (p == nullptr || p == &s.defaultPalette)
        return -1;
    return static_cast<int>(CopyEntries(p, first, count, entries, call == HostGdiCall::Animate));
}

BOOL AnimatePalette(HPALETTE palette, UINT first, UINT count, const PALETTEENTRY* entries) {
    return ReplaceEntries(HostGdiCall::Animate, palette, first, count, entries) >= 0 ? TRUE : FALSE;
}

UINT SetPaletteEntries(HPALETTE palette, UINT first, UINT count, const PALETTEENTRY* entries) {
    int done = ReplaceEntries(HostGdiCall::SetEntries, palette, first, count, entries);
    return done > 0 ? static_cast<UINT>(done) : 0;
}

UINT GetPaletteEntries(HPALETTE palette, UINT first, UINT count, PALETTEENTRY* entries) {
    GdiPaletteState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    HPALETTE__* p = Find(s, palette);
    if (p == nullptr)
        return 0;
    if (entries == nullptr)
        return static_cast<UINT>(p->entries.size());
    if (first >= p->entries.size())
        return 0;
    size_t n = std::min<size_t>(count, p->entries.size() - first);
    for (size_t i = 0; i < n; ++i)
        entries[i] = p->entries[first + i];
    return static_cast<UINT>(n);
}

UINT GetSystemPaletteEntries(HDC, UINT, UINT, PALETTEENTRY*) {
    return 0;
}

BOOL UnrealizeObject(HGDIOBJ object) {
    GdiPaletteState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    auto* palette = static_cast<HPALETTE>(object);
    Record(s, HostGdiCall::Unrealize, palette, nullptr, 0, 0, FALSE);
    return Find(s, palette) != nullptr ? TRUE : FALSE;
}

bool HostGdiDeletePalette(HGDIOBJ object) {
    GdiPaletteState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    auto* palette = static_cast<HPALETTE>(object);
    if (s.live.erase(palette) == 0)
        return false;
    Record(s, HostGdiCall::Delete, palette, nullptr, 0, 0, FALSE);
    for (auto it = s.selected.begin(); it != s.selected.end();) {
        if (it->second == palette)
            it = s.selected.erase(it);
        else
            ++it;
    }
    delete palette;
    return true;
}

__attribute__((weak)) BOOL DeleteObject(HGDIOBJ object) {
    return HostGdiDeletePalette(object) ? TRUE : FALSE;
}

HPALETTE HostGdiDefaultPalette() {
    return &State().defaultPalette;
}

std::vector<HostGdiRecord> HostGdiPaletteCalls() {
    GdiPaletteState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.calls;
}

void HostGdiClearPaletteCalls() {
    GdiPaletteState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.calls.clear();
}

HPALETTE HostGdiSelectedPalette(HDC dc) {
    GdiPaletteState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    return SelectedIn(s, dc);
}

std::vector<PALETTEENTRY> HostGdiPaletteEntries(HPALETTE palette) {
    GdiPaletteState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    HPALETTE__* p = Find(s, palette);
    return p != nullptr ? p->entries : std::vector<PALETTEENTRY>();
}

size_t HostGdiLivePalettes() {
    GdiPaletteState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.live.size();
}
