/*
 * Serves one palette, stored as resource bytes, under number 999, and is the registered palette
 * host from construction to destruction.
 */
#include "StartPaletteHost.h"

#include "PaletteWriter.h"

StartPaletteHost::StartPaletteHost() : StartPaletteHost(GreyRamp()) {}

StartPaletteHost::StartPaletteHost(const Palette& start)
    : mStart(WritePaletteResource(PaletteImageOf(start))) {
    SetPaletteHost(this);
}

StartPaletteHost::~StartPaletteHost() {
    SetPaletteHost(nullptr);
}

Palette StartPaletteHost::GreyRamp() {
    Palette grey;
    for (int i = 0; i < Palette::kColors; ++i)
        grey[i] = PalColor{uint8_t(i), uint8_t(i), uint8_t(i), 1};
    return grey;
}

// The data pointer leads into mStart, so it must not outlive this host.
bool StartPaletteHost::GetPaletteResource(int number, uint8_t** data, size_t* size) {
    if (number != 999)
        return false;
    *data = reinterpret_cast<uint8_t*>(mStart.data());
    *size = mStart.size();
    return true;
}
