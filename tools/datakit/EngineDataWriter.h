// The 3D engine's data for tests and the demo installation: texture resources, the shade
// table resource and the texture name table file ("TEXNAMES.TBL").
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A texture resource: the 8-byte header (column length, column count, scale, 0), then the
// pixels as given (column by column).
std::string TextureResource(int16_t columnLength, uint16_t columnCount, int16_t scale,
                            const std::vector<uint8_t>& pixels);
// A texture of the given size whose pixel at (column c, row r) is (c * 16 + r + first) % 256.
std::string PatternTexture(int16_t columnLength, uint16_t columnCount, uint8_t first = 1);

// The 35 shade tables of 256 bytes: table k maps index i to i * (35 - k) / 35, darker as k
// grows (a grey ramp palette shows it).
std::string ShadeTablesResource();

using TextureNameRow = std::pair<std::string, uint16_t>;
// The texture name table file of the rows, in the order given (names cut to 11
// characters); a writer of damaged files for tests as well.
std::string TextureNameTable(const std::vector<TextureNameRow>& rows);
// The rows sorted in strictly ascending byte order (a repeated name keeps its first row).
std::vector<TextureNameRow> SortedTextureNames(std::vector<TextureNameRow> rows);
// The demo installation's texture names, sorted: the game's known rows and those of the
// demo textures.
std::vector<TextureNameRow> DemoTextureNames();
