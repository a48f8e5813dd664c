#include "DrawEntryIndex.h"

#include <bit>

namespace {

// Nodes for every slot filed under this many cells on average.
constexpr int kNodesPerSlot = 3;

} // namespace

DrawEntryIndex::DrawEntryIndex(int slots) {
    const int nodes = std::max(slots, 1) * kNodesPerSlot;
    // About two buckets for every node.
    const uint32_t buckets = std::bit_ceil(static_cast<uint32_t>(2 * nodes));
    mBucketMask = buckets - 1;
    mStamps.assign(buckets, 0);
    mHeads.assign(buckets, -1);
    mNodes.resize(static_cast<size_t>(nodes));
}

void DrawEntryIndex::Clear() {
    if (++mGeneration == 0) {
        std::fill(mStamps.begin(), mStamps.end(), 0);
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
    for (int y = span.y0; y <= span.y1; ++y)
        for (int x = span.x0; x <= span.x1; ++x) {
            const int32_t cell = y * kSide + x;
            const int bucket = Bucket(id, cell);
            const int32_t n = mNodeCount++;
            mNodes[n] = Node{slot, id, cell, Head(bucket)};
            mHeads[bucket] = n;
            mStamps[bucket] = mGeneration;
        }
}
