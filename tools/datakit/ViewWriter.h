// Writes view resources: loops of cels (plain or run-length pixels), loops that mirror
// other loops, link points and an optional palette image.
#pragma once

#include "CelImage.h"

#include <cstdint>
#include <string>
#include <vector>

struct ViewLink {
    int16_t x = 0;
    int16_t y = 0;
    uint8_t type = 0;
    int8_t priority = 0;
};

struct ViewCel {
    CelImage image;
    int16_t xDisplacement = 0; // origin x = width / 2 - xDisplacement
    int16_t yDisplacement = 0; // origin y = height - yDisplacement - 1
    std::vector<ViewLink> links;
};

class ViewWriter {
public:
    // Adds a loop with its own cels; returns its number.
    int AddLoop(std::vector<ViewCel> cels);
    // Adds a loop that shows the cels of another loop (mirrored when mirrorFlag is 1).
    int AddMirroredLoop(int of, uint8_t mirrorFlag = 1);

    std::string Build() const;

    // Where the last Build put a loop record and a cel record (for damaging a view).
    size_t LoopRecordAt(int loop) const { return kHeaderSize + 2 + size_t(loop) * loopRecordSize; }
    size_t CelRecordAt(int loop, int cel) const { return mCelRecords.at(loop).at(cel); }

    static constexpr uint16_t kHeaderSize = 18;

    uint16_t scriptWidth = 640;
    uint16_t scriptHeight = 480;
    uint8_t resolutionCode = 1;
    uint8_t version = 132;
    std::string palette; // palette image written after the cels (offset 0 when empty)
    uint8_t loopRecordSize = 16;
    uint8_t celRecordSize = 52;

private:
    struct Loop {
        std::vector<ViewCel> cels;
        int mirrorOf = -1;
        uint8_t mirrorFlag = 0;
    };
    std::vector<Loop> mLoops;
    mutable std::vector<std::vector<size_t>> mCelRecords;
};
