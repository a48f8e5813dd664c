// A spatial index of the slots of a list of rectangles, so that finding the entries that
// may meet a rectangle costs what lies near it rather than the whole list. Coordinates are
// cut into bands of 32 pixels over 0..1023 on both axes (coordinates beyond fall into the
// edge bands); each row band and each column band holds a bit set of the slots whose
// rectangles cross it. A rectangle meets a query's cells exactly when it crosses one of
// the query's row bands and one of its column bands, so a query ORs the sets of its rows,
// ORs those of its columns, ANDs the two and reads the slots out ascending, each once: a
// long merged rectangle costs its rows plus its columns, not their product. A dropped
// slot is masked out of the answers. Everything is allocated at construction; Clear costs
// only the words filed since the last one.
#pragma once

#include "GridCells.h"
#include "QelTypes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class RectGrid {
public:
    static constexpr int kCellShift = 5;
    static constexpr int kSide = 32;
    // Queries over more cells than this answer "look at every slot".
    static constexpr int kMaxQueryCells = 96;
    // Answer of Query when the caller should walk every slot itself.
    static constexpr int kEverySlot = -1;
    // Lists shorter than this are walked: filing costs more than the walk saves.
    static constexpr int kWorthFrom = 48;

    // An index of slots 0 .. slots - 1.
    explicit RectGrid(int slots);

    void Clear();
    // Files slot (each slot at most once between two Clears) under the bands its
    // rectangle touches; an empty rectangle meets nothing and is not filed.
    void Insert(int slot, const Qel_Rect& rect);
    // Takes a filed slot out of the answers (until the next Clear).
    void Drop(int slot);
    // Finds the slots filed under a cell that `area` touches and answers their number
    // (Found() lists them, ascending and each once); kEverySlot when the area is empty
    // or too large for the index to help.
    int Query(const Qel_Rect& area);
    const int32_t* Found() const { return mFound.data(); }

    // While set, every query answers kEverySlot, so each list is walked whole: the plain
    // path that the indexed one must agree with.
    static void SetWalkOnly(bool walkOnly) { sWalkOnly = walkOnly; }
    static bool WalkOnly() { return sWalkOnly; }

private:
    using Cells = GridCells<kCellShift, kSide>;
    using CellSpan = Cells::Span;
    static CellSpan SpanOf(const Qel_Rect& rect) { return Cells::SpanOf(rect); }
    // The sets of bands first .. last (rows, or columns) ORed into `into`; kWords, when not
    // 0, is the number of words in use.
    template <int kWords>
    void OrBands(const uint64_t* bands, int first, int last, uint64_t* into) const;
    template <int kWords> void QueryWords(const CellSpan& span);

    static inline bool sWalkOnly = false;

    int mSlots;
    int mWords;                     // 64-bit words per slot set
    int mWordsInUse = 0;            // words that hold a filed slot since the last Clear
    std::vector<uint64_t> mRows;    // kSide sets of mWords words, one per row band
    std::vector<uint64_t> mColumns; // the same per column band
    std::vector<uint64_t> mDropped;
    std::vector<uint64_t> mAcc; // a query's sets: the rows ORed, ANDed with the columns ORed
    std::vector<int32_t> mFound;
};

// Sorts [first, last) by `less`, stably: the runs already in order (each shorter than
// leastRun lengthened to it by insertion) are merged pairwise through `scratch` (as long as
// the range), their starts kept in `runs` (one longer). The rectangles and draw entries of
// a frame's lists mostly come by place in a few such runs.
template <class T, class Less>
void SortByRuns(T* first, T* last, T* scratch, int* runs, Less less, int leastRun = 1) {
    const int n = static_cast<int>(last - first);
    int count = 0;
    for (int start = 0; start < n;) {
        int end = start + 1;
        while (end < n && !less(first[end], first[end - 1]))
            ++end;
        for (const int least = std::min(n, start + leastRun); end < least; ++end) {
            const T entry = first[end];
            int j = end;
            for (; j > start && less(entry, first[j - 1]); --j)
                first[j] = first[j - 1];
            first[j] = entry;
        }
        runs[count++] = start;
        start = end;
    }
    if (count <= 1)
        return;
    runs[count] = n;
    T* in = first;
    T* out = scratch;
    while (count > 1) {
        int merged = 0;
        for (int k = 0; k < count; k += 2) {
            const int low = runs[k], middle = runs[k + 1];
            const int high = k + 2 <= count ? runs[k + 2] : middle;
            // A right run wholly before the left one goes first as it is (as the parts of
            // a picture under the places items left do, added after the items).
            if (middle < high && less(in[high - 1], in[low])) {
                std::copy(in + low, in + middle, std::copy(in + middle, in + high, out + low));
            } else {
                std::merge(in + low, in + middle, in + middle, in + high, out + low, less);
            }
            runs[merged++] = low;
        }
        runs[merged] = n;
        count = merged;
        std::swap(in, out);
    }
    if (in != first)
        std::copy(in, in + n, first);
}
