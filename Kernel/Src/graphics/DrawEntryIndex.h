// The entries of a draw list filed by item and place, so that finding the first entry of
// an item that meets a rectangle looks only at that item's entries near the rectangle,
// not at those of the other items around it. Coordinates are cut into cells of 64 pixels
// over 0..4095 on both axes (coordinates beyond fall into the edge cells); an entry is
// filed under (item id, cell) for every cell it touches, in chains hanging from a hash
// table whose heads are emptied all at once by a generation count. An entry over many
// cells goes into a short list of wide entries that every search looks at. Everything is
// allocated at construction; when the chain nodes or the wide list run out, the index is
// spent and answers kAskWalk until it is cleared.
#pragma once

#include "GridCells.h"
#include "QelTypes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class DrawEntryIndex {
public:
    static constexpr int kCellShift = 6;
    static constexpr int kSide = 64;
    // Entries over more cells than this are wide.
    static constexpr int kMaxEntryCells = 8;
    // Searches over more cells than this answer kAskWalk.
    static constexpr int kMaxSearchCells = 24;
    static constexpr int kMaxWide = 32;
    // Answers of First besides a slot.
    static constexpr int kNone = -1;
    static constexpr int kAskWalk = -2;

    // An index of slots 0 .. slots - 1.
    explicit DrawEntryIndex(int slots);

    void Clear();
    // Files a slot (at most once between two Clears) under its item and rectangle; an
    // empty rectangle meets nothing and is not filed.
    void Insert(int slot, int32_t id, const Qel_Rect& rect);
    bool Spent() const { return mSpent; }

    // The lowest slot filed under id in a cell that `area` touches, or wide, for which
    // accept(slot) holds (the caller tests the entry itself: filing says only that it
    // may meet); kNone when there is none, kAskWalk when the index cannot tell.
    template <class Accept> int First(int32_t id, const Qel_Rect& area, Accept&& accept) const;

private:
    struct Node {
        int32_t slot;
        int32_t id;
        int32_t cell;
        int32_t next; // the next node of the bucket, -1 at the end
    };
    struct Wide {
        int32_t slot;
        int32_t id;
    };
    using Cells = GridCells<kCellShift, kSide>;
    using CellSpan = Cells::Span;
    static CellSpan SpanOf(const Qel_Rect& rect) { return Cells::SpanOf(rect); }
    static uint32_t IdHash(int32_t id) { return static_cast<uint32_t>(id) * 0x9E3779B1u; }
    int BucketOf(uint32_t idHash, int32_t cell) const {
        const uint32_t key = idHash ^ static_cast<uint32_t>(cell) * 0x85EBCA77u;
        return static_cast<int>((key ^ (key >> 15)) & mBucketMask);
    }
    // A bucket's head is valid when its stamp is the generation.
    struct Bucket {
        uint32_t stamp;
        int32_t head;
    };
    int32_t Head(int bucket) const {
        return mBuckets[bucket].stamp == mGeneration ? mBuckets[bucket].head : -1;
    }

    uint32_t mBucketMask;
    uint32_t mGeneration = 1;
    std::vector<Bucket> mBuckets;
    std::vector<Node> mNodes;
    int mNodeCount = 0;
    Wide mWide[kMaxWide];
    int mWideCount = 0;
    bool mSpent = false;
};

template <class Accept>
int DrawEntryIndex::First(int32_t id, const Qel_Rect& area, Accept&& accept) const {
    if (mSpent)
        return kAskWalk;
    if (area.IsEmpty())
        return kNone;
    const CellSpan span = SpanOf(area);
    if (span.Count() > kMaxSearchCells)
        return kAskWalk;
    int best = kNone;
    for (int k = 0; k < mWideCount; ++k) {
        const Wide& wide = mWide[k];
        if (wide.id == id && (best == kNone || wide.slot < best) && accept(wide.slot))
            best = wide.slot;
    }
    const uint32_t idHash = IdHash(id);
    for (int y = span.y0; y <= span.y1; ++y)
        for (int x = span.x0; x <= span.x1; ++x) {
            const int32_t cell = y * kSide + x;
            for (int32_t n = Head(BucketOf(idHash, cell)); n >= 0; n = mNodes[n].next) {
                const Node& node = mNodes[n];
                if (node.id == id && node.cell == cell && (best == kNone || node.slot < best) &&
                    accept(node.slot))
                    best = node.slot;
            }
        }
    return best;
}
