// The cell orders of the revealing show styles. Cells are counted from the plane's
// top-left; the full columns and rows come first in every count, the partial column at
// the right edge and the partial row at the bottom after them. Every cell is clipped to
// the plane, so the partial ones take only what is left.
#include "ShowStyle.h"

#include <algorithm>
#include <iterator>

namespace {

// The masks of the dissolve's shift register, by the bit length of the last cell number:
// each steps through every value from 1 to 2^b - 1 once.
constexpr int64_t kDissolveMasks[] = {0,     0,     3,     6,     12,     20,    48,
                                      96,    184,   272,   576,   1280,   3232,  6912,
                                      13568, 24576, 46080, 73728, 132096, 466944};
constexpr int kDissolveBits = static_cast<int>(std::size(kDissolveMasks));

class CellGrid {
public:
    CellGrid(const Qel_Rect& plane, int64_t width, int64_t height, ShowStyleCells& out)
        : mPlane(plane), mWidth(width), mHeight(height), mOut(out) {}

    void Cell(int64_t column, int64_t row) {
        const int64_t left = std::max<int64_t>(mPlane.left + column * mWidth, mPlane.left);
        const int64_t top = std::max<int64_t>(mPlane.top + row * mHeight, mPlane.top);
        const int64_t right =
            std::min<int64_t>(mPlane.left + (column + 1) * mWidth - 1, mPlane.right);
        const int64_t bottom =
            std::min<int64_t>(mPlane.top + (row + 1) * mHeight - 1, mPlane.bottom);
        if (right < left || bottom < top)
            return;
        mOut.Show(Qel_Rect{static_cast<int32_t>(left), static_cast<int32_t>(top),
                           static_cast<int32_t>(right), static_cast<int32_t>(bottom)});
    }
    // The cells of one column from row first to row last, downwards (step 1) or upwards
    // (step -1); nothing when last lies the other way.
    void Column(int64_t column, int64_t first, int64_t last, int step = 1) {
        for (int64_t row = first; step > 0 ? row <= last : row >= last; row += step)
            Cell(column, row);
    }
    void Row(int64_t row, int64_t first, int64_t last, int step = 1) {
        for (int64_t column = first; step > 0 ? column <= last : column >= last; column += step)
            Cell(column, row);
    }

private:
    Qel_Rect mPlane;
    int64_t mWidth;
    int64_t mHeight;
    ShowStyleCells& mOut;
};

// Square cells of n pixels: full columns and rows, the partial strips after them.
struct Squares {
    Squares(const Qel_Rect& plane, int64_t n, ShowStyleCells& out)
        : grid(plane, n, n, out), n(n), width(plane.Width()), height(plane.Height()),
          columns(width / n), rows(height / n) {}

    // A full column from the top down, its partial bottom cell included.
    void FullColumn(int64_t column) {
        if (column >= 0 && column < columns)
            grid.Column(column, 0, rows);
    }
    // A full row from left to right, its partial right cell included.
    void FullRow(int64_t row) {
        if (row >= 0 && row < rows)
            grid.Row(row, 0, columns);
    }
    void RightStrip() {
        if (width % n != 0)
            grid.Column(columns, 0, rows);
    }
    void BottomStrip() {
        if (height % n != 0)
            grid.Row(rows, 0, columns);
    }

    CellGrid grid;
    int64_t n, width, height, columns, rows;
};

void ShutterOutColumns(Squares& s) {
    const int64_t half = s.width / (2 * s.n);
    for (int64_t k = 0; k <= half; ++k) {
        s.FullColumn(half - k);
        s.FullColumn(s.columns - half - 1 + k);
    }
    s.RightStrip();
}

void ShutterInColumns(Squares& s) {
    s.RightStrip();
    const int64_t half = s.width / (2 * s.n);
    for (int64_t k = 0; k < half; ++k) {
        s.FullColumn(k);
        s.FullColumn(s.columns - 1 - k);
    }
}

void ShutterOutRows(Squares& s) {
    const int64_t half = s.height / (2 * s.n);
    for (int64_t k = 0; k <= half; ++k) {
        s.FullRow(half - k);
        s.FullRow(s.rows - half - 1 + k);
    }
    s.BottomStrip();
}

void ShutterInRows(Squares& s) {
    s.BottomStrip();
    const int64_t passes = (s.height + 2 * s.n - 1) / (2 * s.n);
    for (int64_t k = 0; k < passes; ++k) {
        s.FullRow(k);
        s.FullRow(s.rows - 1 - k);
    }
}

// The iris cells are n wide and as high as keeps the plane's proportions.
int64_t IrisHeight(const Qel_Rect& plane, int64_t n) {
    return std::max<int64_t>(1, int64_t{plane.Height()} * n / plane.Width());
}

void IrisOut(const Qel_Rect& plane, int64_t n, ShowStyleCells& out) {
    const int64_t m = IrisHeight(plane, n);
    CellGrid grid(plane, n, m, out);
    const int64_t c = plane.Width() / (2 * n), r = plane.Height() / (2 * m);
    grid.Cell(c, r);
    for (int64_t k = 1; r - k >= 0 && c - k >= 0; ++k) {
        grid.Row(r - k, c - k + 1, c + k);
        grid.Column(c + k, r - k, r + k);
        grid.Row(r + k, c + k, c - k, -1);
        grid.Column(c - k, r + k, r - k, -1);
    }
}

void IrisIn(const Qel_Rect& plane, int64_t n, ShowStyleCells& out) {
    const int64_t m = IrisHeight(plane, n);
    CellGrid grid(plane, n, m, out);
    const int64_t columns = plane.Width() / n, rows = plane.Height() / m;
    grid.Column(columns, 0, rows - 1);
    grid.Row(rows, columns - 1, 0, -1);
    for (int64_t k = 0; k < columns - k || k < rows - k; ++k) {
        grid.Column(k, rows - 1 - k, k, -1);
        grid.Row(k, k, columns - 1 - k);
        grid.Column(columns - 1 - k, k, rows - 1 - k);
        grid.Row(rows - 1 - k, columns - 1 - k, k, -1);
    }
}

void Dissolve(const Qel_Rect& plane, int64_t n, ShowStyleCells& out) {
    CellGrid grid(plane, n, n, out);
    const int64_t columns = (plane.Width() + n - 1) / n, rows = (plane.Height() + n - 1) / n;
    const int64_t cells = columns * rows;
    int bits = 0;
    for (int64_t last = cells - 1; last > 0; last >>= 1)
        ++bits;
    // Planes of more cells than the register reaches are shown whole at the end.
    if (bits < kDissolveBits) {
        const int64_t mask = kDissolveMasks[bits];
        int64_t s = 1;
        do {
            if (s < cells)
                grid.Cell(s % columns, s / columns);
            s = (s & 1) != 0 ? (s >> 1) ^ mask : s >> 1;
            // With fewer than three cells the register has no taps and runs out at 0.
        } while (s != 1 && s != 0);
    }
    grid.Cell(0, 0);
}

} // namespace

void RevealCells(int32_t style, const Qel_Rect& plane, int32_t divisions, ShowStyleCells& out) {
    if (plane.IsEmpty() || divisions < 1)
        return;
    const int64_t n = divisions;
    Squares squares(plane, n, out);
    switch (style) {
    case 1:
        ShutterOutColumns(squares);
        break;
    case 2:
        ShutterInColumns(squares);
        break;
    case 3:
        ShutterOutRows(squares);
        break;
    case 4:
        ShutterInRows(squares);
        break;
    case 5:
        squares.RightStrip();
        for (int64_t c = squares.columns - 1; c >= 0; --c)
            squares.FullColumn(c);
        break;
    case 6:
        for (int64_t c = 0; c < squares.columns; ++c)
            squares.FullColumn(c);
        squares.RightStrip();
        break;
    case 7:
        squares.BottomStrip();
        for (int64_t r = squares.rows - 1; r >= 0; --r)
            squares.FullRow(r);
        break;
    case 8:
        for (int64_t r = 0; r < squares.rows; ++r)
            squares.FullRow(r);
        squares.BottomStrip();
        break;
    case 9:
        IrisOut(plane, n, out);
        break;
    case 10:
        IrisIn(plane, n, out);
        break;
    case 11:
    case 12:
        Dissolve(plane, n, out);
        break;
    default:
        break;
    }
}
