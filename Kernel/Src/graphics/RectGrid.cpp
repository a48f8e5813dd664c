#include "RectGrid.h"

#include <algorithm>

namespace {

// Nodes per slot in the store: most rectangles touch a few cells.
constexpr int kNodesPerSlot = 8;

} // namespace

RectGrid::RectGrid(int slots)
    : mHead(kSide * kSide), mTail(kSide * kSide), mCellGeneration(kSide * kSide, 0),
      mNodes(static_cast<size_t>(slots) * kNodesPerSlot), mWide(static_cast<size_t>(slots)),
      mFound(static_cast<size_t>(slots)), mDroppedIn(static_cast<size_t>(slots), 0) {}

void RectGrid::Clear() {
    mNodeCount = 0;
    mWideCount = 0;
    mSpilled = 0;
    mFiled = 0;
    mDropped = 0;
    if (++mGeneration == 0) {
        std::fill(mCellGeneration.begin(), mCellGeneration.end(), 0);
        std::fill(mDroppedIn.begin(), mDroppedIn.end(), 0);
        mGeneration = 1;
    }
}

void RectGrid::Drop(int slot) {
    if (slot < 0 || slot >= static_cast<int>(mDroppedIn.size()) || mDroppedIn[slot] == mGeneration)
        return;
    mDroppedIn[slot] = mGeneration;
    ++mDropped;
}

void RectGrid::Insert(int slot, const Qel_Rect& rect) {
    if (rect.IsEmpty() || slot < 0 || slot >= static_cast<int>(mDroppedIn.size()))
        return;
    const CellSpan span = SpanOf(rect);
    const int cells = span.Count();
    ++mFiled;
    if (cells > kMaxCells || mNodeCount + cells > static_cast<int>(mNodes.size())) {
        if (cells <= kMaxCells)
            ++mSpilled;
        if (mWideCount < static_cast<int>(mWide.size()))
            mWide[mWideCount++] = slot;
        return;
    }
    for (int y = span.y0; y <= span.y1; ++y) {
        for (int x = span.x0; x <= span.x1; ++x) {
            const int cell = y * kSide + x;
            const int32_t node = mNodeCount++;
            mNodes[node] =
                Node{slot, -1, static_cast<int16_t>(span.x0), static_cast<int16_t>(span.y0)};
            if (mCellGeneration[cell] != mGeneration) {
                mCellGeneration[cell] = mGeneration;
                mHead[cell] = node;
            } else {
                mNodes[mTail[cell]].next = node;
            }
            mTail[cell] = node;
        }
    }
}

int RectGrid::Query(const Qel_Rect& area) {
    if (area.IsEmpty())
        return kEverySlot;
    const CellSpan span = SpanOf(area);
    if (span.Count() > kMaxQueryCells)
        return kEverySlot;
    int32_t* out = mFound.data();
    int count = 0;
    // Dropped wide slots leave the list as it is walked.
    int kept = 0;
    for (int i = 0; i < mWideCount; ++i) {
        const int32_t slot = mWide[i];
        if (mDroppedIn[slot] == mGeneration)
            continue;
        mWide[kept++] = slot;
        out[count++] = slot;
    }
    mWideCount = kept;
    for (int y = span.y0; y <= span.y1; ++y)
        for (int x = span.x0; x <= span.x1; ++x) {
            const int cell = y * kSide + x;
            if (mCellGeneration[cell] != mGeneration)
                continue;
            int32_t before = -1;
            for (int32_t node = mHead[cell]; node >= 0;) {
                const Node& n = mNodes[node];
                const int32_t next = n.next;
                if (mDroppedIn[n.slot] == mGeneration) {
                    // Out of the chain for good.
                    if (before < 0)
                        mHead[cell] = next;
                    else
                        mNodes[before].next = next;
                    if (next < 0) {
                        mTail[cell] = before;
                        if (before < 0)
                            mCellGeneration[cell] = 0; // empty: the next Insert starts it
                    }
                } else {
                    if (x == std::max<int>(n.x0, span.x0) && y == std::max<int>(n.y0, span.y0))
                        out[count++] = n.slot;
                    before = node;
                }
                node = next;
            }
        }
    // Mostly a few slots, and each chain already ascending.
    if (count > 32) {
        std::sort(out, out + count);
        return count;
    }
    for (int i = 1; i < count; ++i) {
        const int32_t slot = out[i];
        int j = i;
        for (; j > 0 && out[j - 1] > slot; --j)
            out[j] = out[j - 1];
        out[j] = slot;
    }
    return count;
}
