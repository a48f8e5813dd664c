// Each wide wall-column drawer the processor runs against the plain one: whole frames
// compared over a table of groups at the edges of what a group can be and over a seeded
// random stream of groups.
#include "QuorWallColumns.h"
#include "QuorFrame.h"
#include "QuorShadeTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr size_t kFrameBytes = size_t(QuorFrame::kStride) * QuorFrame::kHeight;
constexpr int kLastRow = QuorFrame::kHeight - 1;

struct Lcg {
    uint32_t seed;
    uint32_t Next(uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    }
    uint32_t Word() {
        seed = seed * 1664525u + 1013904223u;
        const uint32_t high = seed & 0xFFFF0000u;
        seed = seed * 1664525u + 1013904223u;
        return high | (seed >> 16);
    }
};

// Textures of 64 columns of 2^k texels for every k, and shade tables, all of random bytes.
struct Data {
    std::vector<std::vector<uint8_t>> textures;
    std::vector<uint8_t> tables = std::vector<uint8_t>(QuorShadeTables::kBytes);
    explicit Data(Lcg& random) {
        for (int k = 0; k <= QuorWallColumns::kWideBits; ++k) {
            std::vector<uint8_t> texels(size_t(64) << k);
            for (uint8_t& t : texels)
                t = static_cast<uint8_t>(random.Next(256));
            textures.push_back(std::move(texels));
        }
        for (uint8_t& t : tables)
            t = static_cast<uint8_t>(random.Next(256));
    }
    const uint8_t* Column(int k, uint32_t c) const {
        return textures[size_t(k)].data() + (size_t(c % 64) << k);
    }
    const uint8_t* Table(uint32_t t) const {
        return tables.data() + size_t(t % QuorShadeTables::kTables) * QuorShadeTables::kTableSize;
    }
};

using QuorWallColumns::WideKernel;

std::vector<WideKernel> Kernels() {
    std::vector<WideKernel> kernels;
    for (WideKernel kernel : {WideKernel::kAvx2, WideKernel::kAvx512})
        if (QuorWallColumns::Supported(kernel))
            kernels.push_back(kernel);
    return kernels;
}

// Draws the group with the plain drawer and with each wide one into frames of the same
// background; true when they all agree.
::testing::AssertionResult SameFrames(const std::vector<QuorWallColumn>& group, int k,
                                      uint8_t background) {
    std::vector<uint8_t> plain(kFrameBytes, background);
    QuorWallColumns::DrawPlain(plain.data(), group.data(), static_cast<int>(group.size()), k);
    for (WideKernel kernel : Kernels()) {
        std::vector<uint8_t> wide(kFrameBytes, background);
        QuorWallColumns::DrawWide(kernel, wide.data(), group.data(), static_cast<int>(group.size()),
                                  k);
        const auto [p, w] = std::mismatch(plain.begin(), plain.end(), wide.begin());
        if (p == plain.end())
            continue;
        const size_t at = static_cast<size_t>(p - plain.begin());
        return ::testing::AssertionFailure()
               << "kernel " << static_cast<int>(kernel) << " k " << k << ": column "
               << at % QuorFrame::kStride << " row " << at / QuorFrame::kStride << " plain "
               << int(*p) << " wide " << int(*w);
    }
    return ::testing::AssertionSuccess();
}

class QuorWallColumnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QuorWallColumns::WideSupported())
            GTEST_SKIP() << "this processor has no wide column drawer";
    }
    Lcg random{11};
    Data data{random};
};

TEST_F(QuorWallColumnsTest, EdgeGroupsMatchThePlainDrawer) {
    struct Case {
        const char* what;
        int firstColumn, columns, every; // columns firstColumn, + every, ...
        int32_t top, bottom;             // of the first column; later ones move by a row each
        uint32_t v, step;
        int k;
        int texelsShared = 1, shadeShared = 1; // by runs of this many columns
        int bottomRise = 0;                    // rows each later column's bottom rises by
    };
    const int last = QuorFrame::kStride - 1;
    for (const Case& c : {
             Case{"one pixel", 100, 1, 1, 200, 200, 0, 65536, 6},
             Case{"a full group over every row", 40, 16, 1, 0, kLastRow, 12345, 20000, 6},
             Case{"a group at the right edge", last - 15, 16, 1, 10, 300, 0, 65536, 5},
             Case{"the last column alone", last, 1, 1, 0, kLastRow, 7, 99999, 4},
             Case{"the last three columns", last - 2, 3, 1, 470, kLastRow, 0, 3000, 6},
             Case{"every other column", 0, 8, 2, 63, 64, 1u << 31, 65536 * 3, 3},
             Case{"a tile edge inside the column", 300, 5, 3, 60, 130, 0xFFFF0000u, 40000, 2},
             Case{"a step of nothing", 200, 16, 1, 5, 100, 0x00070000u, 0, 6},
             Case{"a step past the texture", 200, 16, 1, 5, 300, 0, 0xFFFFFFFFu, 6},
             Case{"two texels", 500, 10, 1, 100, 180, 0x8000u, 30000, 1},
             Case{"texels and shade shared by threes", 200, 16, 1, 0, kLastRow, 0x12345u, 21000, 6,
                  3, 3},
             Case{"one texture column and shade", 300, 16, 1, 20, 420, 0xFFFF8000u, 9000, 5, 16,
                  16},
             Case{"shared texels under other shades", 100, 16, 1, 30, 460, 0, 50000, 6, 4, 1},
             Case{"one shade over other texels", 120, 13, 1, 0, 470, 77, 65536, 4, 1, 13},
             // The rows every column covers end inside a tile, before the group's last row.
             Case{"bottoms rising by a row", 64, 16, 1, 10, 400, 0x4000u, 47000, 6, 1, 1, 1},
             Case{"bottoms rising by three rows", 250, 16, 1, 0, 301, 9, 70000, 5, 2, 4, 3},
         }) {
        std::vector<QuorWallColumn> group;
        for (int n = 0; n < c.columns; ++n) {
            QuorWallColumn column;
            column.column = c.firstColumn + n * c.every;
            column.top = std::min(c.top + n, c.bottom);
            column.bottom = c.bottom - n * c.bottomRise;
            column.texels = data.Column(c.k, static_cast<uint32_t>(n / c.texelsShared * 5));
            column.table = data.Table(static_cast<uint32_t>(n / c.shadeShared));
            column.v = c.v + static_cast<uint32_t>(n) * 777u;
            column.step = c.step;
            group.push_back(column);
        }
        EXPECT_TRUE(SameFrames(group, c.k, 255)) << c.what;
    }
}

TEST_F(QuorWallColumnsTest, RandomGroupsMatchThePlainDrawer) {
    for (int g = 0; g < 600; ++g) {
        const int k = 1 + static_cast<int>(random.Next(QuorWallColumns::kWideBits));
        const int first = static_cast<int>(random.Next(QuorFrame::kStride));
        const int base = QuorWallColumns::GroupBase(first);
        const bool tall = random.Next(4) == 0;
        const bool sameShade = random.Next(2) == 0;
        const uint32_t table = random.Next(QuorShadeTables::kTables);
        std::vector<QuorWallColumn> group;
        for (int column = first; column < base + QuorWallColumns::kGroup; ++column) {
            if (column != first && random.Next(4) == 0)
                continue; // a column the window had closed
            QuorWallColumn c;
            c.column = column;
            const int32_t a = static_cast<int32_t>(random.Next(QuorFrame::kHeight));
            const int32_t b =
                tall ? static_cast<int32_t>(random.Next(QuorFrame::kHeight))
                     : std::min<int32_t>(kLastRow, a + static_cast<int32_t>(random.Next(40)));
            c.top = std::min(a, b);
            c.bottom = std::max(a, b);
            c.texels = data.Column(k, random.Next(64));
            c.table = data.Table(sameShade ? table : random.Next(QuorShadeTables::kTables));
            c.v = random.Word();
            c.step = random.Next(3) == 0 ? random.Word() : random.Next(4 * 65536);
            group.push_back(c);
        }
        ASSERT_TRUE(SameFrames(group, k, static_cast<uint8_t>(g))) << "group " << g;
    }
}

// One column against the drawing written out row by row: every length up to a few groups
// of four rows (the last four drawn over rows already drawn), each texel count, a step
// that wraps v and one that stands still; nothing outside the column's rows is touched.
TEST(QuorWallColumnTest, ColumnsMatchTheRowByRowDrawing) {
    Lcg random{3};
    const Data data{random};
    constexpr int kTop = 7, kColumn = 5;
    for (int k = 1; k <= 16; ++k) {
        std::vector<uint8_t> texels(size_t(1) << k);
        for (uint8_t& t : texels)
            t = static_cast<uint8_t>(random.Next(256));
        for (int rows = 0; rows <= 21; ++rows) {
            for (const uint32_t step : {0u, 65536u, random.Next(1u << 20), random.Word()}) {
                const uint32_t v = random.Word();
                const uint8_t* table = data.Table(random.Next(QuorShadeTables::kTables));
                std::vector<uint8_t> model(kFrameBytes, 17), drawn(kFrameBytes, 17);
                for (int r = 0; r < rows; ++r) {
                    const uint32_t at = ((v + uint32_t(r) * step) >> 16) & ((1u << k) - 1);
                    model[size_t(kTop + r) * QuorFrame::kStride + kColumn] = table[texels[at]];
                }
                QuorWallColumns::DrawColumn(drawn.data() + size_t(kTop) * QuorFrame::kStride +
                                                kColumn,
                                            rows, texels.data(), table, v, step, k);
                ASSERT_TRUE(model == drawn) << "k " << k << " rows " << rows << " step " << step;
            }
        }
    }
}

// The run of columns a wall leaves as they are, against the test written out with min
// and max, column by column: windows shut, of one row and open, walls above, across and
// below them, rows that do and do not fit 16.16 in 32 bits, every set of wall parts, by
// each lane width.
TEST(QuorUntouchedColumnsTest, RunsMatchThePlainTest) {
    Lcg random{5};
    auto plain = [](const std::vector<int32_t>& tops, const std::vector<int32_t>& bottoms,
                    QuorWallColumns::WallEdges e, int count, QuorWallColumns::WallParts parts) {
        for (int c = 0; c < count; ++c) {
            const int32_t top = static_cast<int32_t>((e.top + e.topStep * c) >> 16);
            const int32_t bottom = static_cast<int32_t>((e.bottom + e.bottomStep * c) >> 16);
            const int32_t wt = tops[size_t(c)], wb = bottoms[size_t(c)];
            const bool ceiling = wt >= std::min(top, wb);
            const bool floor = std::max(bottom, wt) >= wb;
            const bool wall = std::max(top, wt) >= std::min(bottom, wb);
            if ((parts.ceiling && !ceiling) || (parts.floor && !floor) || (parts.wall && !wall))
                return c;
        }
        return count;
    };
    int longRuns = 0;
    for (int n = 0; n < 40000; ++n) {
        const int count = 1 + static_cast<int>(random.Next(64));
        const uint32_t shut = random.Next(5); // in quarters: how many windows are shut
        std::vector<int32_t> tops(static_cast<size_t>(count)), bottoms(static_cast<size_t>(count));
        for (int c = 0; c < count; ++c) {
            const int32_t a = static_cast<int32_t>(random.Next(QuorFrame::kHeight));
            const int32_t b = static_cast<int32_t>(random.Next(QuorFrame::kHeight));
            const uint32_t kind = random.Next(8);
            if (random.Next(4) < shut) {
                tops[size_t(c)] = 9999;
                bottoms[size_t(c)] = 0;
            } else if (kind == 0) {
                tops[size_t(c)] = bottoms[size_t(c)] = a; // one row
            } else {
                tops[size_t(c)] = std::min(a, b);
                bottoms[size_t(c)] = std::max(a, b);
            }
        }
        QuorWallColumns::WallEdges e;
        const bool far = random.Next(6) == 0; // rows past what 16.16 holds in 32 bits
        const int64_t reach = far ? int64_t{1} << 46 : int64_t{700} << 16;
        e.top = static_cast<int64_t>(random.Word() % uint64_t(2 * reach)) - reach / 2;
        e.topStep = static_cast<int64_t>(random.Word() % (16u << 16)) - (8 << 16);
        if (far && random.Next(2) == 0)
            e.topStep *= int64_t{1} << 12;
        e.bottom = e.top + static_cast<int64_t>(random.Word() % (300u << 16));
        e.bottomStep = random.Next(3) == 0
                           ? e.topStep
                           : static_cast<int64_t>(random.Word() % (16u << 16)) - (8 << 16);
        const QuorWallColumns::WallParts parts{random.Next(2) == 0, random.Next(2) == 0,
                                               random.Next(2) == 0};
        const int expected = plain(tops, bottoms, e, count, parts);
        longRuns += expected >= 8 ? 1 : 0;
        ASSERT_EQ(QuorWallColumns::UntouchedColumns(tops.data(), bottoms.data(), e, count, parts),
                  expected)
            << "case " << n << " parts " << parts.ceiling << parts.floor << parts.wall;
        // Both lane widths (the eight-lane one where the processor has AVX2).
        for (const bool avx2 : {false, true})
            ASSERT_EQ(QuorWallColumns::UntouchedColumns(avx2, tops.data(), bottoms.data(), e, count,
                                                        parts),
                      expected)
                << "case " << n << " avx2 " << avx2;
    }
    EXPECT_GT(longRuns, 4000); // the cases reach past a few lanes
}

} // namespace
