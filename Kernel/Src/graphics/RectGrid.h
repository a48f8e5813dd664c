// A spatial index of the slots of a list of rectangles, so that finding the entries that
// may meet a rectangle costs what lies near it rather than the whole list. The index is a
// grid of 32 x 32-pixel cells over 0..1023 on both axes (coordinates beyond fall into the
// edge cells); each cell chains the slots whose rectangles touch it, in the order they
// were inserted. Rectangles touching more than kMaxCells cells, and any that find the node
// store full, go to one list of wide slots that every query looks at. A dropped slot is
// no longer answered; a query that meets one of its nodes takes the node out of its
// chain. Everything is allocated at construction; Clear costs nothing per cell.
#pragma once

#include "QelTypes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class RectGrid {
public:
    static constexpr int kCellShift = 5;
    static constexpr int kSide = 32;
    static constexpr int kMaxCells = 24;
    // Queries over more cells than this answer "look at every slot".
    static constexpr int kMaxQueryCells = 96;
    // Answer of Query when the caller should walk every slot itself.
    static constexpr int kEverySlot = -1;
    static constexpr int kMaxSpilled = 32;
    // Lists shorter than this are walked: filing costs more than the walk saves.
    static constexpr int kWorthFrom = 48;

    // An index of slots 0 .. slots - 1.
    explicit RectGrid(int slots);

    void Clear();
    // Files slot (each slot at most once between two Clears) under the cells its
    // rectangle touches; an empty rectangle meets nothing and is not filed.
    void Insert(int slot, const Qel_Rect& rect);
    // Takes a filed slot out of the answers (until the next Clear).
    void Drop(int slot);
    // Finds the slots filed under a cell that `area` touches and answers their number
    // (Found() lists them, ascending and each once); kEverySlot when the area is empty
    // or too large for the index to help.
    int Query(const Qel_Rect& area);
    const int32_t* Found() const { return mFound.data(); }
    // True when the node store ran out and slots were filed as wide instead, or when most
    // filed slots were dropped: filing the live slots again from a Clear makes queries
    // cheap again.
    bool Crowded() const {
        return mSpilled > kMaxSpilled || (mDropped > 64 && mDropped > mFiled - mDropped);
    }

private:
    struct Node {
        int32_t slot;
        int32_t next;
        // The first cell of the slot's rectangle: a query answers the slot from the first
        // of its cells inside the query only, so it is never answered twice.
        int16_t x0;
        int16_t y0;
    };
    struct CellSpan {
        int x0, y0, x1, y1;
        int Count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    static int CellOf(int32_t coordinate) {
        return std::clamp(coordinate >> kCellShift, 0, kSide - 1);
    }
    static CellSpan SpanOf(const Qel_Rect& rect) {
        return CellSpan{CellOf(rect.left), CellOf(rect.top), CellOf(rect.right),
                        CellOf(rect.bottom)};
    }

    std::vector<int32_t> mHead;
    std::vector<int32_t> mTail;
    std::vector<uint32_t> mCellGeneration;
    std::vector<Node> mNodes;
    int32_t mNodeCount = 0;
    std::vector<int32_t> mWide;
    int32_t mWideCount = 0;
    int32_t mSpilled = 0; // slots filed as wide for want of nodes
    int32_t mFiled = 0;
    int32_t mDropped = 0;
    std::vector<int32_t> mFound;
    std::vector<uint32_t> mDroppedIn; // per slot: the generation it was dropped in
    uint32_t mGeneration = 1;
};
