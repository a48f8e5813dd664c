/*
 * Cuts two meeting rectangles into pieces that do not overlap, either by subtracting one from the
 * other or by joining them into a band with leftover rows, and writes nothing when they do not
 * meet.
 */
#include "QelTypes.h"

#include <algorithm>

int Qel_Rect::Split(const Qel_Rect& a, const Qel_Rect& b, Qel_Rect out[4]) {
    if (!a.Meets(b))
        return -1;
    int count = 0;
    auto put = [&](const Qel_Rect& r) {
        if (!r.IsEmpty())
            out[count++] = r;
    };
    if (a.top < b.top)
        put({a.left, a.top, a.right, b.top - 1});
    if (b.bottom < a.bottom)
        put({a.left, b.bottom + 1, a.right, a.bottom});
    // The side pieces keep to the shared rows because the top and bottom pieces already took the
    // full width: {0,0,9,9} minus {3,3,5,5} gives left {0,3,2,5}.
    const int32_t top = std::max(a.top, b.top);
    const int32_t bottom = std::min(a.bottom, b.bottom);
    if (a.left < b.left)
        put({a.left, top, b.left - 1, bottom});
    if (b.right < a.right)
        put({b.right + 1, top, a.right, bottom});
    return count;
}

int Qel_Rect::MergeBand(Qel_Rect& a, const Qel_Rect& b, Qel_Rect out[2]) {
    if (!a.Meets(b))
        return -1;
    const Qel_Rect up = a.top < b.top ? a : b;
    const Qel_Rect down = b.bottom < a.bottom ? a : b;
    const int32_t smallTop = std::min(a.top, b.top), largeTop = std::max(a.top, b.top);
    const int32_t smallBottom = std::min(a.bottom, b.bottom);
    const int32_t largeBottom = std::max(a.bottom, b.bottom);
    Qel_Rect band{std::min(a.left, b.left), largeTop, std::max(a.right, b.right), smallBottom};
    int count = 0;
    if (smallTop != largeTop) {
        // The upper rows join the band only at its full width; {0,0,5,5} with {3,3,9,9} gives band
        // {0,3,9,5} and upper piece {0,0,5,2}.
        if (up.left == band.left && up.right == band.right)
            band.top = smallTop;
        else
            out[count++] = {up.left, smallTop, up.right, largeTop - 1};
    }
    if (smallBottom != largeBottom) {
        if (down.left == band.left && down.right == band.right)
            band.bottom = largeBottom;
        else
            out[count++] = {down.left, smallBottom + 1, down.right, largeBottom};
    }
    a = band;
    return count;
}
