// The demo installation's resources: volume set 0 with stored and LZS-packed entries of
// several types in the install folder, and loose and name-addressed files in the patch
// folder "PATCH". View 0 is an animated walker, picture 100 the start-up picture, palette
// 999 a grey ramp; vocabularies 993, 996 and 997 and scripts 0, 10 and 11 a small class
// chain (Obj, Actor below it, and the game object of class Game); the etc resource and
// the sync data are placeholders.
#pragma once

#include "Palette.h"
#include "QelTypes.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct DemoResource {
    int type;
    uint16_t number;
    std::string name; // a 12-character name for name-addressed files, else empty
    bool patch;       // in the patch folder
    std::string data; // the resource as it is in memory
};

// Writes the resources below the install folder; false with a message on failure.
bool WriteDemoResources(const std::filesystem::path& installDir, std::vector<DemoResource>* written,
                        std::string* error);

// View 0: a walker of 16 x 24 pixels in run-length cels, loops 0 to 2 of four steps each
// and loop 3 mirroring loop 1.
constexpr int kDemoWalkerLoops = 3;
constexpr int kDemoWalkerCels = 4;
std::string DemoWalkerView();

// Picture 100, the start-up picture, with a palette: a backdrop cel of eight colour bands
// (colours 128-135, 80 pixels wide) over the top 320 rows and a grey ramp (colours 0-127)
// below, and in front of it a panel cel at a priority of its own.
constexpr int kDemoStartPictureNumber = 100;
constexpr uint8_t kDemoSkipColour = 255;
constexpr uint8_t kDemoBandColour = 128;
constexpr uint8_t kDemoPanelFill = 136;
constexpr uint8_t kDemoPanelEdge = 137;
constexpr int16_t kDemoPanelPriority = 200;
constexpr Qel_Rect kDemoPanel{200, 280, 439, 399};
std::string DemoStartPicture();
// Its palette.
Palette DemoStartPalette();
// The colour picture 100 shows at a point of the 640 x 480 screen.
uint8_t DemoStartPicturePixel(int x, int y);
