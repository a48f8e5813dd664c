// What the palette code needs of the rest of the kernel: the tick count, a configuration
// number, palette resources, the kind of display and a full redraw of a screen's window.
// The default host reaches the kernel's managers where they exist; tests install their
// own host.
#pragma once

#include <cstddef>
#include <cstdint>

class Palette;

class PaletteHost {
public:
    virtual ~PaletteHost() = default;

    // The time manager's tick count (60 a second).
    virtual uint32_t Ticks();
    // The configuration number of the key's value index, or the default.
    virtual int ConfigInt(const char* key, int index, int defaultValue);
    // The bytes of palette resource number (type 11), or false when there is none. The
    // bytes stay in place while the resource is loaded: the palette manager stamps them.
    virtual bool GetPaletteResource(int number, uint8_t** data, size_t* size);
    // True when the display has no hardware palette (the start-up display check).
    virtual bool TrueColorDisplay();
    // Shows the whole client area of the screen's window again (new colours on a
    // true-colour display).
    virtual void ShowScreen(int screen);
};

// The host in use; SetPaletteHost(nullptr) puts the default host back.
PaletteHost& GetPaletteHost();
void SetPaletteHost(PaletteHost* host);

// Reads palette resource number through the host in use into out; false (out unchanged)
// when there is none or it is damaged (an alert names the damage).
bool ReadPaletteResource(int number, Palette& out);
