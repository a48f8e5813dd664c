/*
 * Paints a repeatable scene into a buffer of one byte per pixel and wraps it as a picture with one
 * cel. A single generator, started from the seed, is drawn from in a fixed order: the horizon's
 * phase, the buildings, then the trees. An added or moved draw therefore changes everything
 * painted after it. Later layers overwrite earlier ones, and both buildings and trees stand
 * relative to the horizon of their column.
 */
#include "ScenePicture.h"

#include "PictureWriter.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// 4 x 4 ordered dither thresholds, 0..15.
constexpr uint8_t kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The colour of a gradient between first and first + steps at t (0..1), dithered
// between neighbouring colours at (x, y).
uint8_t Dithered(int first, int steps, double t, int x, int y) {
    // With first 16, steps 12 and t 0.3 this is about 3.6: base 3 and fraction 9, so pixels with a
    // threshold below 9 get colour 20 and the others 19. At t = 1 the fraction is 0, so first +
    // steps is not exceeded.
    const double at = std::clamp(t, 0.0, 1.0) * steps;
    const int base = static_cast<int>(at);
    const int fraction = static_cast<int>((at - base) * 16);
    return static_cast<uint8_t>(first + base + (fraction > kBayer[y & 3][x & 3] ? 1 : 0));
}

} // namespace

std::vector<uint8_t> MakeScenePixels(int width, int height, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> px(static_cast<size_t>(width) * height);
    auto at = [&](int x, int y) -> uint8_t& { return px[static_cast<size_t>(y) * width + x]; };

    // Sky above a wavy horizon, shaded ground below it.
    const double phase = static_cast<double>(rng() % 628) / 100;
    std::vector<int> horizon(width);
    for (int x = 0; x < width; ++x)
        horizon[x] = static_cast<int>(
            height * (0.45 + 0.06 * std::sin(x / 53.0 + phase) + 0.03 * std::sin(x / 17.0)));
    // A horizon of 0 does not reach the sky branch, as no y is below it, so that division has no
    // zero divisor; the ground needs max for the same reason.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            at(x, y) = y < horizon[x] ? Dithered(16, 12, static_cast<double>(y) / horizon[x], x, y)
                                      : Dithered(64, 10,
                                                 static_cast<double>(y - horizon[x]) /
                                                     std::max(1, height - horizon[x]),
                                                 x, y);

    // Buildings: flat walls with a darker outline and rows of windows.
    const int buildings = 3 + static_cast<int>(rng() % 4);
    for (int b = 0; b < buildings; ++b) {
        const int w = 40 + static_cast<int>(rng() % 80), h = 30 + static_cast<int>(rng() % 70);
        // Keeps the wall inside the row: with width 320 and w 100, left is at most 219 and the
        // last column 318. This holds from a width of 119, the widest wall, upwards.
        const int left = static_cast<int>(rng() % std::max(1, width - w));
        const int bottom = std::min(height - 1, horizon[left] + static_cast<int>(rng() % 40));
        const uint8_t wall = static_cast<uint8_t>(96 + rng() % 24), window = 140;
        for (int y = std::max(0, bottom - h); y <= bottom; ++y)
            for (int x = left; x < left + w; ++x) {
                const bool edge = x == left || x == left + w - 1 || y == bottom - h || y == bottom;
                // Panes are 5 columns wide in every 12 and 6 rows high in every 16. Rows count up
                // from the bottom, so a wall cut off at row 0 keeps its windows in place.
                const bool pane = (x - left) % 12 >= 4 && (x - left) % 12 < 9 &&
                                  (bottom - y) % 16 >= 5 && (bottom - y) % 16 < 11;
                at(x, y) = edge ? wall - 8 : pane ? window : wall;
            }
    }

    // Trees: outlined discs shaded from light to dark.
    const int trees = 6 + static_cast<int>(rng() % 8);
    for (int t = 0; t < trees; ++t) {
        const int r = 8 + static_cast<int>(rng() % 20);
        const int cx = static_cast<int>(rng() % width);
        const int cy = std::min(height - 1, horizon[cx] + static_cast<int>(rng() % 60));
        for (int y = std::max(0, cy - r); y <= std::min(height - 1, cy + r); ++y)
            for (int x = std::max(0, cx - r); x <= std::min(width - 1, cx + r); ++x) {
                const int dd = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                if (dd > r * r)
                    continue;
                // For r = 10, squared distances 82 to 100 form the outline. Inside it the shade
                // depends on the column alone: x = cx gives t = 0.5 and colour 183.
                at(x, y) = dd > (r - 1) * (r - 1)
                               ? 176
                               : Dithered(180, 6, static_cast<double>(x - cx + r) / (2 * r), x, y);
            }
    }
    return px;
}

std::string MakeScenePicture(uint16_t width, uint16_t height, uint32_t seed) {
    PictureWriter picture;
    PictureCel cel;
    cel.image = MakeCelImage(width, height, MakeScenePixels(width, height, seed), 255, true);
    picture.AddCel(std::move(cel));
    return picture.Build();
}
