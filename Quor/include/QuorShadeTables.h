// The shade tables: 35 tables of 256 bytes, each mapping a palette index to the index to
// draw at that shade; table 0 is full light, higher tables are darker, and the renderer
// uses tables 0..31. They come from one type-5 resource (3999 for the 3D view). The view
// light table, one of them, shades the sky.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class QuorErrorReporter;

class QuorShadeTables {
public:
    static constexpr int kTables = 35;
    static constexpr int kTableSize = 256;
    static constexpr size_t kBytes = kTables * kTableSize; // 8960
    static constexpr int kDarkest = 31;                    // the last table the renderer uses
    static constexpr int kResourceNumber = 3999;
    // The row light table's size and the row of its middle.
    static constexpr int kRowLightRows = 480;
    static constexpr int kRowLightMiddle = 240;

    QuorShadeTables();

    // Loads the resource, copies its tables and frees it: 1 on success; 0 when it does not
    // exist, or when it holds fewer than 8,960 bytes (reported as error 4 naming it). The
    // tables stay as they were on failure.
    int Load(int resourceNumber, QuorErrorReporter* reporter);
    // Checks a resource's size, with the reason when it is too short.
    static bool Check(size_t size, std::string& why);
    // Copies the first 8,960 bytes (the caller checked the size).
    void Take(const uint8_t* data);

    const uint8_t* Table(int k) const {
        return mTables.data() + static_cast<size_t>(k) * kTableSize;
    }

    // The table for the view's light level: n = 32 - ((level + 1) >> 3), in int; n = 0 is
    // table 0; else min(31, n + T[240 + floor((480 - z) / 2) - z]), a negative sum giving
    // 31, with the row light table T (480 rows) and the horizon row z. The row is held
    // inside T for any horizon.
    static int ViewLightIndex(uint8_t level, const int16_t* rowLight, int horizon);
    // Selects the view light table for the level.
    void SetLightLevel(uint8_t level, const int16_t* rowLight, int horizon);
    const uint8_t* ViewLight() const { return Table(mViewLight); }
    int ViewLightTable() const { return mViewLight; }

private:
    std::array<uint8_t, kBytes> mTables{};
    int mViewLight = 0;
};
