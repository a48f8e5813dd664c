#include "CelUnpackedRows.h"

#include <cstring>

CelUnpackedRows::CelUnpackedRows(const CelPixels& cel)
    : mControl(cel.pixels), mLiterals(cel.literals), mRowTable(cel.rowTable), mEnd(cel.end),
      mWidth(cel.width), mHeight(cel.height), mSkipColour(cel.skipColour) {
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
                if (*run.literals == mSkipColour)
                    return;
                std::memset(row + x, *run.literals, n);
            } else {
                std::memset(row + x, mSkipColour, n);
            }
            x += n;
        }
        std::memset(row + x, mSkipColour, width - x);
    }
    mPixels = std::move(pixels);
}
