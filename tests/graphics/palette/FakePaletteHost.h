// A palette host for tests: a tick count set by hand (or the time manager's), palette
// resources from bytes or from patch files in a folder, and a record of redrawn screens.
// Configuration numbers come from the configuration.
#pragma once

#include "PaletteHost.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class FakePaletteHost : public PaletteHost {
public:
    FakePaletteHost() { SetPaletteHost(this); }
    ~FakePaletteHost() override { SetPaletteHost(nullptr); }

    uint32_t Ticks() override { return useTimeMgr ? PaletteHost::Ticks() : ticks; }
    // A resource given as bytes, else the patch file "N.pal" of the patch folder: its type
    // byte must name a palette and its data follow the header (4 + the fourth byte).
    bool GetPaletteResource(int number, uint8_t** data, size_t* size) override;
    bool TrueColorDisplay() override { return trueColor; }
    void ShowScreen(int screen) override { shown.push_back(screen); }

    uint32_t ticks = 0;
    bool useTimeMgr = false; // ticks from the time manager instead
    bool trueColor = true;
    std::map<int, std::string> resources; // loaded resources stay here (stamps live on)
    std::filesystem::path patchDir;
    std::vector<int> shown;
};
