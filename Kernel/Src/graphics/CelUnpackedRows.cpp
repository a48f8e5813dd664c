/*
 * Prepares run-length cels for repeated drawing, either as plain unpacked rows or as a count per
 * row of pixels that can be drawn directly. Each constructor publishes its buffer only at the end,
 * so one that gives up leaves it null.
 */
#include "CelUnpackedRows.h"

#include <cstring>

CelUnpackedRows::CelUnpackedRows(const CelPixels& cel) : CelDataKey(cel) {
    if (!cel.compressed || cel.width <= 0 || cel.height <= 0 ||
        int64_t{cel.width} * cel.height > kMaxPixels)
        return;
    const size_t width = static_cast<size_t>(cel.width);
    auto pixels = std::make_unique<uint8_t[]>(width * static_cast<size_t>(cel.height));
    for (int32_t y = 0; y < cel.height; ++y) {
        uint8_t* row = pixels.get() + width * static_cast<size_t>(y);
        RleRowReader reader = cel.RleRow(y);
        RleRun run;
        size_t x = 0;
        while (reader.Next(run)) {
            const size_t n = static_cast<size_t>(run.count);
            if (run.kind == RleRun::kLiteral) {
                std::memcpy(row + x, run.literals, n);
            } else if (run.kind == RleRun::kFill) {
                // Leaves mPixels null and frees the local buffer, so Usable reports false.
                if (*run.literals == mSkipColour)
                    return;
                std::memset(row + x, *run.literals, n);
            } else {
                std::memset(row + x, mSkipColour, n);
            }
            x += n;
        }
        // Fills what a damaged row left unread; after a complete row x equals the width and
        // nothing is written.
        std::memset(row + x, mSkipColour, width - x);
    }
    mPixels = std::move(pixels);
}

CelDrawnRows::CelDrawnRows(const CelPixels& cel) : CelDataKey(cel) {
    if (!Keeps(cel) || cel.height <= 0)
        return;
    auto drawn = std::make_unique<uint16_t[]>(static_cast<size_t>(cel.height));
    for (int32_t y = 0; y < cel.height; ++y) {
        const int32_t n = RleRowDrawnPixels(cel.RleRow(y), cel.skipColour);
        // Capped to fit 16 bits: 70000 is stored as 65535.
        drawn[static_cast<size_t>(y)] = static_cast<uint16_t>(n < 0xFFFF ? n : 0xFFFF);
    }
    mDrawn = std::move(drawn);
}
