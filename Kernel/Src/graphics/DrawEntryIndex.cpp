#include "DrawEntryIndex.h"

#include <bit>

namespace {

// Nodes for every slot filed under this many cells on average.
constexpr int kNodesPerSlot = 3;

} // namespace

DrawEntryIndex::DrawEntryIndex(int slots) {
    const int nodes = std::max(slots, 1) * kNodesPerSlot;
    // A bucket for every few nodes: the table stays small enough to stay in the nearest
    // cache between frames, and a frame's lists hold far fewer entries than the capacity.
    const uint32_t buckets = std::bit_ceil(static_cast<uint32_t>(nodes)) / 8;
    mBucketMask = buckets - 1;
    mBuckets.assign(buckets, Bucket{0, -1});
    mNodes.resize(static_cast<size_t>(nodes));
}

void DrawEntryIndex::Clear() {
    if (++mGeneration == 0) {
        std::fill(mBuckets.begin(), mBuckets.end(), Bucket{0, -1});
        mGeneration = 1;
    }
    mNodeCount = 0;
    mWideCount = 0;
    mSpent = false;
}

void DrawEntryIndex::Insert(int slot, int32_t id, const Qel_Rect& rect) {
    if (mSpent || rect.IsEmpty())
        return;
    const CellSpan span = SpanOf(rect);
    const int cells = span.Count();
    if (cells > kMaxEntryCells) {
        if (mWideCount == kMaxWide) {
            mSpent = true;
            return;
        }
        mWide[mWideCount++] = Wide{slot, id};
        return;
    }
    if (mNodeCount + cells > static_cast<int>(mNodes.size())) {
        mSpent = true;
        return;
    }
    const uint32_t idHash = IdHash(id);
    const int columns = span.x1 - span.x0 + 1;
    int32_t n = mNodeCount;
    mNodeCount += cells;
    for (int y = span.y0; y <= span.y1; ++y) {
        int32_t cell = y * kSide + span.x0;
        for (int x = 0; x < columns; ++x, ++cell, ++n) {
            Bucket& bucket = mBuckets[BucketOf(idHash, cell)];
            Node& node = mNodes[n];
            node.slot = slot;
            node.id = id;
            node.cell = cell;
            node.next = bucket.stamp == mGeneration ? bucket.head : -1;
            bucket.stamp = mGeneration;
            bucket.head = n;
        }
    }
}
