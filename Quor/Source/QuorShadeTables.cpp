/*
 * Holds the shade tables, which turn a colour into its shaded colour, and works out the light
 * index of a view. Load copies the tables out of their resource and gives it back at once, so no
 * lock outlives the call. A failed Load leaves the tables as they were, at first the identity
 * tables of the constructor.
 */
#include "QuorShadeTables.h"

#include "QuorErrorReporter.h"
#include "QuorResource.h"

#include <algorithm>
#include <cstring>

QuorShadeTables::QuorShadeTables() {
    // Until tables are loaded every shade draws the colour itself.
    for (int k = 0; k < kTables; ++k)
        for (int i = 0; i < kTableSize; ++i)
            mTables[static_cast<size_t>(k) * kTableSize + i] = static_cast<uint8_t>(i);
}

bool QuorShadeTables::Check(size_t size, std::string& why) {
    if (size >= kBytes)
        return true;
    why = "it holds " + std::to_string(size) + " bytes, the shade tables need " +
          std::to_string(kBytes);
    return false;
}

// Copies exactly kBytes without looking at the size, so Check must have passed first; what a
// longer resource holds beyond that is ignored.
void QuorShadeTables::Take(const uint8_t* data) {
    std::memcpy(mTables.data(), data, kBytes);
}

int QuorShadeTables::Load(int resourceNumber, QuorErrorReporter* reporter) {
    if (resourceNumber < 0 || resourceNumber > 0xFFFF)
        return 0;
    QuorResource::Block block = QuorResource::Get(static_cast<uint16_t>(resourceNumber));
    if (block.handle == 0)
        return 0;
    std::string why;
    const bool fits = Check(block.size, why);
    if (fits)
        Take(block.data);
    QuorResource::Free(block);
    if (!fits) {
        if (reporter != nullptr) {
            const std::string detail =
                "shade tables " + std::to_string(resourceNumber) + ": " + why;
            reporter->ReportError(QuorErrorCode::kLoadFailed, detail.c_str(),
                                  QuorErrorMode::kFatal);
        }
        return 0;
    }
    return 1;
}

int QuorShadeTables::ViewLightIndex(uint8_t level, const int16_t* rowLight, int horizon) {
    // A higher level gives a lower index: 0 gives 32, 127 gives 16, and 255 alone gives 0, which
    // leaves the row light out.
    const int n = 32 - ((int(level) + 1) >> 3);
    if (n == 0)
        return 0;
    // floor((480 - z) / 2), for a horizon below the picture too.
    const int64_t above = int64_t(kRowLightRows) - horizon;
    // Integer division truncates toward zero, so a negative value is rounded down by hand: -3
    // gives -2, not -1.
    const int64_t half = above >= 0 ? above / 2 : -((-above + 1) / 2);
    const int64_t row = std::clamp<int64_t>(kRowLightMiddle + half - horizon, 0, kRowLightRows - 1);
    const int sum = n + (rowLight != nullptr ? rowLight[row] : 0);
    // A negative sum becomes the darkest index, not 0: 16 with a row light of -20 ends at
    // kDarkest.
    return sum < 0 ? kDarkest : std::min(kDarkest, sum);
}

void QuorShadeTables::SetLightLevel(uint8_t level, const int16_t* rowLight, int horizon) {
    mViewLight = ViewLightIndex(level, rowLight, horizon);
}
