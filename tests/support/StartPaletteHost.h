// A palette host for tests of a true-colour display: the start palette 999 is the palette
// given (a grey ramp unless told otherwise). Installed for the life of the object.
#pragma once

#include "Palette.h"
#include "PaletteHost.h"

#include <string>

class StartPaletteHost : public PaletteHost {
public:
    StartPaletteHost();
    explicit StartPaletteHost(const Palette& start);
    ~StartPaletteHost() override;
    StartPaletteHost(const StartPaletteHost&) = delete;
    StartPaletteHost& operator=(const StartPaletteHost&) = delete;

    bool GetPaletteResource(int number, uint8_t** data, size_t* size) override;
    bool TrueColorDisplay() override { return true; }

    // Index i as (i, i, i).
    static Palette GreyRamp();

private:
    std::string mStart;
};
