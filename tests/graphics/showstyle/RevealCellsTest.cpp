// The cell orders of the revealing show styles.
#include "ShowStyle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Recorder : ShowStyleCells {
    std::vector<Qel_Rect> cells;
    void Show(const Qel_Rect& cell) override { cells.push_back(cell); }
};

std::vector<Qel_Rect> Reveal(int style, const Qel_Rect& plane, int n) {
    Recorder r;
    RevealCells(style, plane, n, r);
    return r.cells;
}

// (column, row) of square cells n wide counted from the plane's top-left.
std::vector<std::pair<int, int>> Squares(const std::vector<Qel_Rect>& cells, const Qel_Rect& plane,
                                         int n) {
    std::vector<std::pair<int, int>> out;
    for (const Qel_Rect& c : cells)
        out.emplace_back((c.left - plane.left) / n, (c.top - plane.top) / n);
    return out;
}

int CoveredPixels(const std::vector<Qel_Rect>& cells) {
    std::set<std::pair<int, int>> seen;
    for (const Qel_Rect& c : cells)
        for (int y = c.top; y <= c.bottom; ++y)
            for (int x = c.left; x <= c.right; ++x)
                seen.emplace(x, y);
    return static_cast<int>(seen.size());
}

using Cells = std::vector<std::pair<int, int>>;

TEST(RevealCells, EveryCellLiesInThePlaneAndTheFullStylesCoverIt) {
    // Planes with and without partial strips, one narrower than a cell.
    const Qel_Rect planes[] = {{10, 20, 109, 79}, {0, 0, 104, 66}, {5, 5, 19, 11}};
    for (const Qel_Rect& plane : planes) {
        for (int style = 1; style <= 12; ++style) {
            SCOPED_TRACE("style " + std::to_string(style) + ", plane " +
                         std::to_string(plane.Width()) + " x " + std::to_string(plane.Height()));
            const int n = kShowStyleDivisions[style];
            const std::vector<Qel_Rect> cells = Reveal(style, plane, n);
            for (const Qel_Rect& c : cells) {
                EXPECT_FALSE(c.IsEmpty());
                EXPECT_EQ(Qel_Rect::Clip(c, plane), c);
            }
            // The shutters opening outwards, the wipes and the dissolve reach every pixel.
            const bool full =
                style == 1 || style == 3 || style == 4 || (style >= 5 && style <= 8) || style >= 11;
            if (full) {
                EXPECT_EQ(CoveredPixels(cells), plane.Width() * plane.Height());
            }
        }
    }
}

TEST(RevealCells, ShuttersAndWipesGoInTheirOrder) {
    // 100 x 60 at 20 pixels: 5 x 3 cells, no partial strips.
    const Qel_Rect plane{10, 20, 109, 79};
    auto column = [](int c) { return Cells{{c, 0}, {c, 1}, {c, 2}}; };
    auto row = [](int r) { return Cells{{0, r}, {1, r}, {2, r}, {3, r}, {4, r}}; };
    auto join = [](std::initializer_list<Cells> parts) {
        Cells all;
        for (const Cells& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    struct Case {
        int style;
        Cells order;
    };
    const Case cases[] = {
        // Out from the centre column (shown in both halves of the first pass).
        {1, join({column(2), column(2), column(1), column(3), column(0), column(4)})},
        // In from both edges; the centre column of an odd count waits for the whole plane.
        {2, join({column(0), column(4), column(1), column(3)})},
        {3, join({row(1), row(1), row(0), row(2)})},
        {4, join({row(0), row(2), row(1), row(1)})},
        {5, join({column(4), column(3), column(2), column(1), column(0)})},
        {6, join({column(0), column(1), column(2), column(3), column(4)})},
        {7, join({row(2), row(1), row(0)})},
        {8, join({row(0), row(1), row(2)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        EXPECT_EQ(Squares(Reveal(c.style, plane, 20), plane, 20), c.order);
    }
}

TEST(RevealCells, PartialStripsComeFirstOrLastAndAreClipped) {
    // 105 x 45 at 20 pixels: 5 x 2 full cells, a 5-pixel strip at the right and at the
    // bottom.
    const Qel_Rect plane{0, 0, 104, 44};
    const std::vector<Qel_Rect> left = Reveal(5, plane, 20);
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.front(), (Qel_Rect{100, 0, 104, 19}));
    EXPECT_EQ(left[2], (Qel_Rect{100, 40, 104, 44})); // the corner closes the strip
    EXPECT_EQ(left[3], (Qel_Rect{80, 0, 99, 19}));
    EXPECT_EQ(left.back(), (Qel_Rect{0, 40, 19, 44}));
    const std::vector<Qel_Rect> down = Reveal(8, plane, 20);
    EXPECT_EQ(down.front(), (Qel_Rect{0, 0, 19, 19}));
    EXPECT_EQ(down[5], (Qel_Rect{100, 0, 104, 19})); // each row ends with its partial cell
    EXPECT_EQ(down.back(), (Qel_Rect{100, 40, 104, 44}));
}

TEST(RevealCells, IrisesStartAndEndAtTheCentre) {
    // 640 x 480 at 20 pixels: iris cells 20 x 15, the centre cell column 16, row 16.
    const Qel_Rect plane{0, 0, 639, 479};
    const Qel_Rect centre{320, 240, 339, 254};
    const std::vector<Qel_Rect> out = Reveal(9, plane, 20);
    ASSERT_GE(out.size(), 9u);
    EXPECT_EQ(out.front(), centre);
    // The first ring: its top row from the column right of the one above-left.
    EXPECT_EQ(out[1], (Qel_Rect{320, 225, 339, 239}));
    EXPECT_EQ(out[2], (Qel_Rect{340, 225, 359, 239}));
    const std::vector<Qel_Rect> in = Reveal(10, plane, 20);
    ASSERT_FALSE(in.empty());
    EXPECT_EQ(in.front(), (Qel_Rect{0, 465, 19, 479})); // left column, bottom up
    EXPECT_EQ(in.back(), (Qel_Rect{300, 240, 319, 254}));
    // Both reach every cell of the 32 x 32 grid.
    for (const std::vector<Qel_Rect>* cells : {&out, &in}) {
        std::set<std::pair<int, int>> grid;
        for (const Qel_Rect& c : *cells)
            grid.emplace(c.left / 20, c.top / 15);
        EXPECT_EQ(grid.size(), 32u * 32u);
    }
}

TEST(RevealCells, IrisesOfFlatPlanesKeepTheirCellsInsideThePlane) {
    // Cells keep the plane's proportions but are at least one pixel high; a plane narrower
    // than two cells has only its centre cell, which may be the whole plane.
    struct Case {
        Qel_Rect plane;
        Qel_Rect firstOut; // the iris out's centre cell
        size_t outCells;   // 0: not pinned
        Qel_Rect firstIn;  // the iris in's first cell, empty for none
    };
    const Case cases[] = {
        // 640 x 10: cells 20 x 1, the centre at column 16, row 5; the iris in starts at
        // the bottom of the left column.
        {{0, 0, 639, 9}, {320, 5, 339, 5}, 0, {0, 9, 19, 9}},
        // 10 x 480: one cell 20 x 960, clipped to the plane; no full column for the iris in.
        {{0, 0, 9, 479}, {0, 0, 9, 479}, 1, {0, 0, -1, -1}},
        {{7, 9, 7, 9}, {7, 9, 7, 9}, 1, {0, 0, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.plane.Width()) + " x " + std::to_string(c.plane.Height()));
        const std::vector<Qel_Rect> out = Reveal(9, c.plane, 20);
        const std::vector<Qel_Rect> in = Reveal(10, c.plane, 20);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.front(), c.firstOut);
        if (c.outCells != 0) {
            EXPECT_EQ(out.size(), c.outCells);
        }
        if (c.firstIn.IsEmpty()) {
            EXPECT_TRUE(in.empty());
        } else {
            ASSERT_FALSE(in.empty());
            EXPECT_EQ(in.front(), c.firstIn);
        }
        for (const std::vector<Qel_Rect>* cells : {&out, &in})
            for (const Qel_Rect& cell : *cells) {
                EXPECT_FALSE(cell.IsEmpty());
                EXPECT_EQ(Qel_Rect::Clip(cell, c.plane), cell);
            }
    }
    // The wide plane's iris out ends its rings at the top row: 11 columns around the centre.
    const std::vector<Qel_Rect> wide = Reveal(9, Qel_Rect{0, 0, 639, 9}, 20);
    std::set<std::pair<int, int>> grid;
    for (const Qel_Rect& c : wide)
        grid.emplace(c.left / 20, c.top);
    EXPECT_EQ(grid.size(), 11u * 10u);
    EXPECT_EQ(grid.begin()->first, 11);
    EXPECT_EQ(grid.rbegin()->first, 21);
}

TEST(RevealCells, TheDissolveShowsEveryCellOnceThenCellZero) {
    struct Case {
        Qel_Rect plane;
        int n;
        int cells;
    };
    const Case cases[] = {
        {{0, 0, 99, 59}, 20, 15},     // 5 x 3 cells, 4 bits, mask 12
        {{0, 0, 104, 66}, 20, 24},    // partial cells at the right and the bottom
        {{0, 0, 9, 9}, 20, 1},        // a plane smaller than a cell
        {{0, 0, 29, 9}, 20, 2},       // two cells: the register has no taps
        {{0, 0, 639, 479}, 1, 307200} // one pixel a cell: 19 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cells) + " cells");
        const std::vector<Qel_Rect> out = Reveal(11, c.plane, c.n);
        ASSERT_EQ(out.size(), static_cast<size_t>(c.cells));
        EXPECT_EQ(out.back().left, c.plane.left);
        EXPECT_EQ(out.back().top, c.plane.top);
        std::set<std::pair<int, int>> seen;
        for (const Qel_Rect& r : out)
            seen.emplace(r.left, r.top);
        EXPECT_EQ(seen.size(), out.size());
    }
    // The first cells of the 5 x 3 plane follow the register from 1.
    const std::vector<Qel_Rect> small = Reveal(12, Qel_Rect{0, 0, 99, 59}, 20);
    EXPECT_EQ(Squares({small.begin(), small.begin() + 4}, Qel_Rect{0, 0, 99, 59}, 20),
              (Cells{{1, 0}, {2, 2}, {1, 1}, {3, 0}})); // cells 1, 12, 6, 3
}

TEST(RevealCells, OtherStylesAndEmptyPlanesRevealNothing) {
    for (int style : {0, 13, 14, 15, 16, -1})
        EXPECT_TRUE(Reveal(style, Qel_Rect{0, 0, 99, 99}, 10).empty()) << style;
    EXPECT_TRUE(Reveal(6, Qel_Rect{}, 10).empty());
    EXPECT_TRUE(Reveal(6, Qel_Rect{0, 0, 99, 99}, 0).empty());
}

} // namespace
