// Image-like pictures for measurements: a scene of a dithered sky gradient, hills with
// shaded ground, flat-coloured buildings with windows and outlined trees, as painted
// backgrounds look (run-length friendly, not noise).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// width x height pixels of the scene, row by row; the seed places the objects.
std::vector<uint8_t> MakeScenePixels(int width, int height, uint32_t seed);

// A picture resource holding the scene as one run-length packed cel.
std::string MakeScenePicture(uint16_t width, uint16_t height, uint32_t seed);
