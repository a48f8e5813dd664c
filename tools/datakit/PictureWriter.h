// Writes picture resources: a list of cels, each with its origin, priority and place in
// the picture, and an optional palette image.
#pragma once

#include "CelImage.h"

#include <cstdint>
#include <string>
#include <vector>

struct PictureCel {
    CelImage image;
    int16_t originX = 0;
    int16_t originY = 0;
    int16_t priority = 0;
    int16_t placementX = 0;
    int16_t placementY = 0;
};

class PictureWriter {
public:
    int AddCel(PictureCel cel);
    std::string Build() const;

    // Where a cel record lies (for damaging a picture).
    size_t CelRecordAt(int cel) const { return kHeaderSize + size_t(cel) * celRecordSize; }

    static constexpr uint16_t kHeaderSize = 14;

    // Script size; a script height of 0 makes the script width a resolution code.
    uint16_t scriptWidth = 640;
    uint16_t scriptHeight = 480;
    std::string palette;
    uint16_t celRecordSize = 42;

private:
    std::vector<PictureCel> mCels;
};
