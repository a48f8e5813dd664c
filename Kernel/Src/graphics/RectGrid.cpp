#include "RectGrid.h"

#include <algorithm>

// A row of cells lies within one word of the used cells.
static_assert(64 % RectGrid::kSide == 0);

RectGrid::RectGrid(int slots)
    : mSlots(std::max(slots, 0)), mWords((mSlots + 63) / 64),
      mBits(static_cast<size_t>(kSide) * kSide * mWords, 0), mWide(mWords, 0), mDropped(mWords, 0),
      mAcc(mWords, 0), mFound(mSlots) {}

void RectGrid::Clear() {
    const int words = mWordsInUse;
    for (int k = 0; k < kSide * kSide / 64; ++k) {
        for (uint64_t used = mCellUsed[k]; used != 0; used &= used - 1)
            std::fill_n(CellBits(k * 64 + __builtin_ctzll(used)), words, 0);
        mCellUsed[k] = 0;
    }
    std::fill_n(mWide.begin(), words, 0);
    std::fill_n(mDropped.begin(), words, 0);
    mWordsInUse = 0;
}

void RectGrid::Drop(int slot) {
    if (slot < 0 || slot >= mSlots)
        return;
    mDropped[slot >> 6] |= uint64_t{1} << (slot & 63);
}

void RectGrid::Insert(int slot, const Qel_Rect& rect) {
    if (rect.IsEmpty() || slot < 0 || slot >= mSlots)
        return;
    const int word = slot >> 6;
    const uint64_t bit = uint64_t{1} << (slot & 63);
    mWordsInUse = std::max(mWordsInUse, word + 1);
    const CellSpan span = SpanOf(rect);
    if (span.Count() > kMaxCells) {
        mWide[word] |= bit;
        return;
    }
    // A row of cells is kSide apart in the bit sets, and lies in one word of the used
    // cells.
    const size_t stride = static_cast<size_t>(mWords);
    const uint64_t rowCells = (~uint64_t{0} >> (63 - (span.x1 - span.x0))) << span.x0;
    for (int y = span.y0; y <= span.y1; ++y) {
        uint64_t* cell = CellBits(y * kSide + span.x0) + word;
        for (int x = span.x0; x <= span.x1; ++x, cell += stride)
            *cell |= bit;
        mCellUsed[(y * kSide) >> 6] |= rowCells << ((y * kSide) & 63);
    }
}

template <int kWords> void RectGrid::OrCells(const CellSpan& span, uint64_t* bits) const {
    const int words = kWords != 0 ? kWords : mWordsInUse;
    uint64_t acc[kWords != 0 ? kWords : 1];
    uint64_t* into = kWords != 0 ? acc : bits;
    std::copy_n(mWide.begin(), words, into);
    for (int y = span.y0; y <= span.y1; ++y)
        for (int x = span.x0; x <= span.x1; ++x) {
            const uint64_t* cell = mBits.data() + static_cast<size_t>(y * kSide + x) * mWords;
            for (int w = 0; w < words; ++w)
                into[w] |= cell[w];
        }
    if (kWords != 0)
        std::copy_n(acc, words, bits);
}

int RectGrid::Query(const Qel_Rect& area) {
    if (area.IsEmpty())
        return kEverySlot;
    const CellSpan span = SpanOf(area);
    if (span.Count() > kMaxQueryCells)
        return kEverySlot;
    // The sets of the cells ORed word by word, the words of one cell side by side; the
    // usual short sets with their length known to the compiler.
    const int words = mWordsInUse;
    uint64_t* bits = mAcc.data();
    switch (words) {
    case 1:
        OrCells<1>(span, bits);
        break;
    case 2:
        OrCells<2>(span, bits);
        break;
    case 3:
        OrCells<3>(span, bits);
        break;
    case 4:
        OrCells<4>(span, bits);
        break;
    case 5:
        OrCells<5>(span, bits);
        break;
    case 6:
        OrCells<6>(span, bits);
        break;
    case 7:
        OrCells<7>(span, bits);
        break;
    case 8:
        OrCells<8>(span, bits);
        break;
    default:
        OrCells<0>(span, bits);
        break;
    }
    int32_t* out = mFound.data();
    int count = 0;
    for (int w = 0; w < words; ++w) {
        uint64_t word = bits[w] & ~mDropped[w];
        while (word != 0) {
            out[count++] = w * 64 + __builtin_ctzll(word);
            word &= word - 1;
        }
    }
    return count;
}
