// The demo installation's resources: volume set 0 with stored and LZS-packed entries of
// several types in the install folder, and loose and name-addressed files in the patch
// folder "PATCH". The messages are message resources; the other contents are placeholders
// until the formats of views, pictures and palettes have their own writers.
#pragma once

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
