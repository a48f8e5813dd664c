// GDI logical palettes. There is no hardware palette on Linux: the calls keep each
// palette's entries (palettes are GDI objects, deleted with DeleteObject) and each device
// context's selected palette in the GDI tables, and record what they are asked, so the
// kernel's 256-colour palette path runs and can be inspected.
#pragma once

#include "winapi/Gdi.h"

#include <vector>

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

// A logical palette of up to 256 entries (the entry array has its full size, so a
// record never needs storage beyond its end).
struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[256];
};

// Palette entry flags.
#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04

#define GDI_ERROR 0xFFFFFFFFu

HPALETTE CreatePalette(const LOGPALETTE* palette);
// Selects the palette into the context and returns the palette it replaced (a fresh
// context holds the default palette); null for an unknown palette or context.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
// Maps the context's palette onto the display; answers the entries mapped (the palette's
// entry count), GDI_ERROR for an unknown context.
UINT RealizePalette(HDC dc);
// Replaces the entries of a palette that carry PC_RESERVED; SetPaletteEntries replaces
// any entries and answers the count replaced.
BOOL AnimatePalette(HPALETTE palette, UINT first, UINT count, const PALETTEENTRY* entries);
UINT SetPaletteEntries(HPALETTE palette, UINT first, UINT count, const PALETTEENTRY* entries);
UINT GetPaletteEntries(HPALETTE palette, UINT first, UINT count, PALETTEENTRY* entries);
// The display has no hardware palette: no system palette entries exist (answers 0).
UINT GetSystemPaletteEntries(HDC dc, UINT first, UINT count, PALETTEENTRY* entries);
BOOL UnrealizeObject(HGDIOBJ object);

// The default palette a fresh device context holds (a stock object).
HPALETTE HostGdiDefaultPalette();

// Test hooks.
enum class HostGdiCall { Create, Select, Realize, Animate, SetEntries, Unrealize };
struct HostGdiRecord {
    HostGdiCall call;
    HPALETTE palette; // the palette the call named (Realize: the context's palette)
    HDC dc;           // Select, Realize
    UINT first;       // Animate, SetEntries
    UINT count;       // Create: entry count; Animate, SetEntries: count; Realize: result
    BOOL flag;        // Select: forceBackground
};
std::vector<HostGdiRecord> HostGdiPaletteCalls();
void HostGdiClearPaletteCalls();
// The palette selected in a context now (the default palette when none was selected;
// null for an unknown context).
HPALETTE HostGdiSelectedPalette(HDC dc);
// A palette's entries, empty when the handle is not a live palette.
std::vector<PALETTEENTRY> HostGdiPaletteEntries(HPALETTE palette);
// Number of live palettes (created and not yet deleted, the default one not counted).
size_t HostGdiLivePalettes();
