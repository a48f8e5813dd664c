// The memory manager's indexes over its descriptor table, kept beside the table so that
// no operation walks it:
//   - DescriptorBitmap: which descriptors are vacant (two levels of 64-bit words), so the
//     lowest vacant one from a start is found with a few word scans;
//   - FreeStartBitmap: one bit per unit of the area, set where a free block starts, and the
//     descriptor of each such block, so the free block after an address (a freed block's
//     place in the address-ordered free list) is found with a few word scans;
//   - SizeBins: the small free blocks of the movable zone by exact size in units, each size
//     a paged bit set of block starts ordered by address, with a bitmap of the sizes that
//     hold any;
//   - FreeBlockTree: free blocks in a balanced tree (a treap whose priorities, kept in the
//     nodes, are a hash of the descriptor number a block entered under, so that a merged
//     block can take over a neighbour's node), ordered by (size, address) for the large
//     free blocks of the movable zone or by address, with the largest size of each
//     subtree, for the free blocks of the locked zone (the top-down locked placement).
// All hold descriptor numbers; descriptor 0 never describes a block and is "none".
#pragma once

#include "MemDescriptor.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// a when c holds, else b, picked with a mask rather than a branch: the choices that use it
// follow the workload, which a branch predictor can't. (The empty asm hides the mask from
// the optimizer, which would otherwise turn the pick back into a branch.)
template <class T> [[gnu::always_inline]] inline T Pick(bool c, T a, T b) {
    if constexpr (std::is_pointer_v<T>) {
        uintptr_t m = uintptr_t{0} - uintptr_t{c};
        __asm__("" : "+r"(m));
        return reinterpret_cast<T>((reinterpret_cast<uintptr_t>(a) & m) |
                                   (reinterpret_cast<uintptr_t>(b) & ~m));
    } else {
        using U = std::make_unsigned_t<T>;
        U m = static_cast<U>(U{0} - static_cast<U>(c));
        __asm__("" : "+r"(m));
        return static_cast<T>((static_cast<U>(a) & m) | (static_cast<U>(b) & ~m));
    }
}

// Descriptor numbers are kept kShift bits up, so that the first number the search gives
// (50) starts a word: the numbers of a small table then lie in one word, and the search
// and the exchange of a taken and a released number stay within it.
class DescriptorBitmap {
public:
    static constexpr uint32_t kShift = 64 - kMemFirstSearched % 64;
    static constexpr uint32_t kWords = (kMemMaxDescriptors + kShift + 63) / 64;

    void ClearAll();
    void Set(uint32_t i) {
        i += kShift;
        mWords[i >> 6] |= uint64_t{1} << (i & 63);
        mSummary[i >> 12] |= uint64_t{1} << ((i >> 6) & 63);
    }
    void Clear(uint32_t i) {
        i += kShift;
        uint64_t& w = mWords[i >> 6];
        w &= ~(uint64_t{1} << (i & 63));
        if (w == 0)
            mSummary[i >> 12] &= ~(uint64_t{1} << ((i >> 6) & 63));
    }
    bool Test(uint32_t i) const {
        i += kShift;
        return (mWords[i >> 6] >> (i & 63)) & 1;
    }
    // The lowest set bit at or above from, or -1.
    int FindFrom(uint32_t from) const {
        from += kShift;
        uint32_t w = from >> 6;
        if (w >= kWords)
            return -1;
        uint64_t bits = mWords[w] & (~uint64_t{0} << (from & 63));
        if (bits != 0)
            return Number(w, bits);
        return FindAfterWord(w);
    }

    // The lowest set bit at or above from, cleared; -1 when there is none.
    [[gnu::always_inline]] int TakeFrom(uint32_t from) {
        from += kShift;
        uint32_t w = from >> 6;
        uint64_t bits = w < kWords ? mWords[w] & (~uint64_t{0} << (from & 63)) : 0;
        if (bits == 0) [[unlikely]] {
            int i = FindAfterWord(w);
            if (i >= 0)
                Clear(static_cast<uint32_t>(i));
            return i;
        }
        uint64_t left = mWords[w] ^ (bits & (0 - bits));
        mWords[w] = left;
        if (left == 0)
            mSummary[w >> 6] &= ~(uint64_t{1} << (w & 63));
        return Number(w, bits);
    }

    // The lowest set bit at or above from within the word of from or the next, or -1.
    [[gnu::always_inline]] int LowestNearFrom(uint32_t from) const {
        from += kShift;
        uint32_t w = from >> 6;
        if (w + 1 >= kWords) [[unlikely]]
            return -1;
        uint64_t bits = mWords[w] & (~uint64_t{0} << (from & 63));
        if (bits != 0)
            return Number(w, bits);
        uint64_t next = mWords[w + 1];
        return next != 0 ? Number(w + 1, next) : -1;
    }
    // Clears the set bit taken and sets the clear bit released. When both lie in one word
    // it stays non-zero and the summary as it is.
    [[gnu::always_inline]] void Exchange(uint32_t taken, uint32_t released) {
        taken += kShift;
        released += kShift;
        uint32_t w = taken >> 6;
        uint32_t r = released >> 6;
        mWords[w] ^= uint64_t{1} << (taken & 63);
        mWords[r] |= uint64_t{1} << (released & 63);
        if (r != w) [[unlikely]] {
            if (mWords[w] == 0)
                mSummary[w >> 6] &= ~(uint64_t{1} << (w & 63));
            mSummary[r >> 6] |= uint64_t{1} << (r & 63);
        }
    }

private:
    // The number of the lowest set bit of bits, the non-zero part of word w.
    static int Number(uint32_t w, uint64_t bits) {
        return static_cast<int>(((w << 6) | static_cast<uint32_t>(__builtin_ctzll(bits))) - kShift);
    }
    // The number of the lowest set bit in a word after w, or -1. Inline (no call), so that
    // the callers keep their values in registers.
    [[gnu::always_inline]] int FindAfterWord(uint32_t w) const {
        uint32_t next = w + 1;
        for (uint32_t s = next >> 6; s < std::size(mSummary); ++s) {
            uint64_t bits = mSummary[s];
            if (s == next >> 6)
                bits &= ~uint64_t{0} << (next & 63);
            if (bits != 0) {
                uint32_t word = (s << 6) | static_cast<uint32_t>(__builtin_ctzll(bits));
                return Number(word, mWords[word]);
            }
        }
        return -1;
    }

    uint64_t mWords[kWords] = {};
    uint64_t mSummary[(kWords + 63) / 64] = {}; // bit w: word w has a set bit
};

class FreeBlockTree {
public:
    enum class Order { BySize, ByAddress };
    explicit FreeBlockTree(Order order) : mBySize(order == Order::BySize) {}

    // Room for descriptors below count.
    void Resize(uint32_t count) { mNode.resize(count); }
    void ClearAll();
    bool Empty() const { return mRoot == 0; }
    // Whether i is the tree's only block.
    bool Alone(int i) const {
        const Node& n = mNode[i];
        return mRoot == i && (n.left | n.right) == 0;
    }
    bool Contains(int i) const { return mRoot == i || mNode[i].parent != 0; }
    void Insert(const MemDescriptor* table, int i);
    void Erase(const MemDescriptor* table, int i);
    // After the block's size or address changed (its address keeps its place among the
    // free blocks): the tree is put in order again. (A block alone in a tree by size, such
    // as the free space above every block, is in order already.)
    void Changed(const MemDescriptor* table, int i) {
        const Node& n = mNode[i];
        if (!mBySize || (n.left | n.right | n.parent) != 0)
            Reorder(table, i);
    }
    // Block i takes the place of block old, then is put in order as by Changed. (Inline
    // for a block alone in a tree by size, such as the free space above every block.)
    void Replace(const MemDescriptor* table, int old, int i) {
        Node& n = mNode[old];
        if (mBySize && (n.left | n.right | n.parent) == 0) {
            mNode[i] = n;
            n = Node();
            mRoot = i;
            return;
        }
        ReplaceLinked(table, old, i);
    }

    // By size: the block of the least size at least size, the lowest address among equals.
    int LeastFit(const MemDescriptor* table, uint64_t size) const {
        int best = 0;
        for (int q = mRoot; q != 0;) {
            if (table[q].size >= size) {
                best = q;
                q = mNode[q].left;
            } else {
                q = mNode[q].right;
            }
        }
        return best;
    }
    // The first block in the tree's order, or 0.
    int Lowest() const {
        int q = mRoot;
        while (q != 0 && mNode[q].left != 0)
            q = mNode[q].left;
        return q;
    }
    // By address: the highest block of at least size bytes.
    int HighestFit(const MemDescriptor* table, uint64_t size) const;

    // Checks the order, the links and the subtree sizes; gives the number of blocks, or
    // -1 with the problem.
    int Check(const MemDescriptor* table, std::string* problem) const;

private:
    struct Node {
        int16_t left = 0;
        int16_t right = 0;
        int16_t parent = 0;
        uint32_t priority = 0; // the treap's heap order: a parent's is at least its children's
        uint32_t largest = 0;  // by address: the largest size in the subtree
    };

    static uint32_t Hash(int i) { return static_cast<uint32_t>(i) * 2654435761u; }
    uint32_t Priority(int i) const { return mNode[i].priority; }
    bool Less(const MemDescriptor* t, int a, int b) const {
        if (mBySize && t[a].size != t[b].size)
            return t[a].size < t[b].size;
        return t[a].data < t[b].data;
    }
    uint32_t Largest(const MemDescriptor* t, int i) const {
        uint32_t m = t[i].size;
        const Node& n = mNode[i];
        if (n.left != 0 && mNode[n.left].largest > m)
            m = mNode[n.left].largest;
        if (n.right != 0 && mNode[n.right].largest > m)
            m = mNode[n.right].largest;
        return m;
    }
    void Reorder(const MemDescriptor* t, int i);
    void ReplaceLinked(const MemDescriptor* t, int old, int i);
    void RotateUp(const MemDescriptor* t, int x);
    // By address: the largest sizes from i up to the root.
    void FixLargest(const MemDescriptor* t, int i);
    int Predecessor(int i) const;
    int Successor(int i) const;
    int CheckSubtree(const MemDescriptor* t, int i, int parent, int& previous,
                     std::string* problem) const;

    std::vector<Node> mNode;
    int mRoot = 0;
    bool mBySize;
};

// The starts of the free blocks in address order: the free list's order, so that the
// list's links need to be made only when someone looks at them (see Changed).
class FreeStartBitmap {
public:
    // Room for an area of units units, every bit clear.
    void Reset(uint32_t units);
    void Set(uint32_t unit, int i) {
        mWords[unit >> 6] |= uint64_t{1} << (unit & 63);
        uint64_t& summary = mSummary[unit >> 12];
        if (summary == 0) [[unlikely]]
            MarkTop(unit);
        summary |= uint64_t{1} << ((unit >> 6) & 63);
        mOwner[unit] = static_cast<int16_t>(i);
        mChanged = true;
    }
    // (The summary's bit stays: the searches clear it when they find the word empty.)
    void Clear(uint32_t unit) {
        mWords[unit >> 6] &= ~(uint64_t{1} << (unit & 63));
        mChanged = true;
    }
    // The block i, indexed at from, is indexed at to instead.
    void Move(uint32_t from, uint32_t to, int i) {
        if ((from ^ to) >> 6 == 0) {
            // One word, which stays non-zero: the summary stays.
            mWords[from >> 6] ^= (uint64_t{1} << (from & 63)) ^ (uint64_t{1} << (to & 63));
            mOwner[to] = static_cast<int16_t>(i);
            mChanged = true;
            return;
        }
        MoveAcross(from, to, i);
    }
    bool Test(uint32_t unit) const { return (mWords[unit >> 6] >> (unit & 63)) & 1; }
    int Owner(uint32_t unit) const { return mOwner[unit]; }
    void SetOwner(uint32_t unit, int i) {
        mOwner[unit] = static_cast<int16_t>(i);
        mChanged = true;
    }
    // The descriptor of the first free block starting above unit, or 0.
    int After(uint32_t unit) const {
        uint32_t next = unit + 1;
        uint32_t w = next >> 6;
        if (w >= mWords.size())
            return 0;
        uint64_t bits = mWords[w] & (~uint64_t{0} << (next & 63));
        if (bits != 0)
            return mOwner[(w << 6) | static_cast<uint32_t>(__builtin_ctzll(bits))];
        return AfterWord(w);
    }
    // The descriptor of the lowest free block, or 0.
    int First() const { return After(UINT32_MAX); }
    // The descriptor of the last free block starting below unit (at most the area's end),
    // or 0.
    int Before(uint32_t unit) const;
    // The descriptor of the highest free block, or 0.
    int Last() const { return Before(static_cast<uint32_t>(mOwner.size() - 1)); }
    // The descriptors of the free blocks in address order, each given to f.
    template <class F> void ForEach(F f) const {
        for (uint32_t s = 0; s < mSummary.size(); ++s)
            for (uint64_t words = mSummary[s]; words != 0; words &= words - 1) {
                uint32_t w = s << 6 | static_cast<uint32_t>(__builtin_ctzll(words));
                for (uint64_t bits = mWords[w]; bits != 0; bits &= bits - 1)
                    f(mOwner[w << 6 | static_cast<uint32_t>(__builtin_ctzll(bits))]);
            }
    }
    // The number of set bits; UINT32_MAX when a level above misses one below.
    uint32_t Count() const;
    // Whether a start or an owner changed since the last MarkSeen: the free list's links,
    // made from the starts, are out of date then.
    bool Changed() const { return mChanged; }
    void MarkSeen() { mChanged = false; }

private:
    // Out of line, so that the callers' common paths compute none of their indexes.
    [[gnu::noinline]] void MarkTop(uint32_t unit);
    [[gnu::noinline]] void MoveAcross(uint32_t from, uint32_t to, int i);
    int AfterWord(uint32_t w) const;
    // The first summary word above s, or the last below it, that has a bit; -1 when none.
    int SummaryAbove(uint32_t s) const;
    int SummaryBelow(uint32_t s) const;
    // The lowest (highest) word with a bit among summary word s's bits in mask, or -1.
    int LowestWordIn(uint32_t s, uint64_t mask) const;
    int HighestWordIn(uint32_t s, uint64_t mask) const;

    // The words of set bits and two levels above them, each bit set with a bit below it
    // and cleared when a search finds nothing below it, so that a clear costs the hot
    // paths one word: bit w of the summary, word w may have a set bit; bit s of the top
    // level, summary word s may have a bit.
    std::vector<uint64_t> mWords;
    mutable std::vector<uint64_t> mSummary;
    mutable std::vector<uint64_t> mTop;
    std::vector<int16_t> mOwner; // by unit: the descriptor of the free block starting there
    bool mChanged = true;
};

// Where a free block is indexed: its start unit, its place among the indexes and its size
// bin. One per descriptor.
struct FreeSlot {
    uint32_t unit = 0; // the start it is indexed under
    uint8_t place = 0; // MemoryIndex::Place
    uint8_t bin = 0;
};

class SizeBins {
public:
    static constexpr uint32_t kBins = kMemBinnedUnits; // sizes 1 to 63 units; bin 0 stays empty

    // Room for an area of units units, every bin empty.
    void Reset(uint32_t units);
    // A block of the bin starts at unit. (Without a branch but for a page's first block.)
    [[gnu::always_inline]] void Insert(uint32_t bin, uint32_t unit) {
        Bin& b = mBin[bin];
        uint32_t page = unit >> kPageShift;
        Page* p = b.pages[page].get();
        if (p == nullptr) [[unlikely]]
            p = NewPage(b, page);
        uint32_t word = (unit >> 6) & 63;
        p->words[word] |= uint64_t{1} << (unit & 63);
        p->summary |= uint64_t{1} << word;
        b.pageMask[page >> 6] |= uint64_t{1} << (page & 63);
        b.count++;
        b.lowest = unit < b.lowest ? unit : b.lowest;
        mMask |= uint64_t{1} << bin;
    }
    // The block of the bin that starts at unit is gone. Only its bit is cleared: the marks
    // of words and pages above it stay until a search finds them empty. When it was the
    // bin's lowest, the next start in its word (the common case) or, out of line, above
    // it is the lowest now.
    [[gnu::always_inline]] void Erase(uint32_t bin, uint32_t unit) {
        Bin& b = mBin[bin];
        Page* p = b.pages[unit >> kPageShift].get();
        uint64_t& w = p->words[(unit >> 6) & 63];
        uint64_t left = w & ~(uint64_t{1} << (unit & 63));
        w = left;
        uint32_t count = --b.count;
        mMask &= ~(uint64_t{count == 0} << bin);
        if (unit != b.lowest)
            return;
        // (Every start below the lowest is clear: left holds only starts above unit.)
        uint32_t next =
            (unit & ~63u) | static_cast<uint32_t>(__builtin_ctzll(left | uint64_t{1} << 63));
        if (left == 0)
            next = count == 0 ? kNone : LowestAbove(b, unit);
        b.lowest = next;
    }
    // The least bin from bin up that holds a block, or 0.
    uint32_t LeastBinFrom(uint32_t bin) const {
        uint64_t bins = mMask & (~uint64_t{0} << bin);
        uint32_t least = static_cast<uint32_t>(__builtin_ctzll(bins | uint64_t{1} << 63));
        return Pick(bins != 0, least, 0u);
    }
    // The lowest start of a bin that holds a block (of bin 0: the area's end).
    uint32_t Lowest(uint32_t bin) const { return mBin[bin].lowest; }
    // Whether the bin holds a block below the unit.
    bool LowerIn(uint32_t bin, uint32_t unit) const { return mBin[bin].lowest < unit; }
    // Whether a block of the bin starts at unit.
    bool Holds(uint32_t bin, uint32_t unit) const;
    // Checks each bin's marks; gives the number of blocks, or -1.
    int Check(std::string* problem) const;
    // The pages made and not yet given back, over every bin.
    uint32_t PagesHeld() const;
    bool Empty() const { return mMask == 0; }

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    // A page: the starts of a bin's blocks among 4096 units, with a bit for each word that
    // may hold a start (set with the start, cleared when a search finds the word empty).
    static constexpr uint32_t kPageShift = 12;
    struct Page {
        uint64_t summary = 0;
        uint64_t words[64] = {};
    };
    // One bin's blocks by start: pages made when first needed, and a bit for each page that
    // may hold a start (kept as the words' bits are). Emptied pages stay until a new page is
    // needed while they are as many as the pages in use (and a few); they are given back
    // then, so that a bin holds at most about twice the pages its blocks need, and the work
    // of giving back is spread over the pages made since.
    static constexpr uint32_t kSparePages = 4;
    struct Bin {
        std::vector<std::unique_ptr<Page>> pages;
        std::vector<uint64_t> pageMask;
        uint32_t count = 0;
        uint32_t lowest = kNone; // the lowest start, kNone when empty
        uint32_t made = 0;       // pages held, in use or emptied
    };
    // The lowest start of a bin's blocks, from its marks (some of which may be stale), or
    // kNone.
    static uint32_t FindLowest(const Bin& b);
    // The lowest start of a non-empty bin above unit, whose word holds no start (nor any
    // word or page below it); clears the stale marks it passes.
    [[gnu::noinline]] static uint32_t LowestAbove(Bin& b, uint32_t unit);
    Page* NewPage(Bin& b, uint32_t page);

    uint64_t mMask = 0; // bit b: bin b holds a block
    Bin mBin[kBins];    // (64 bytes each, so that a bin is one shift away)
    // Of each bin, a bit for each page held (beside the bins: only NewPage reads it).
    std::vector<uint64_t> mMade[kBins];
};

// The indexes of one manager. Every free block has its start in the start bitmap; a free
// block of the movable zone is in a size bin when it is small, else in the size tree; one
// of the locked zone is in the address tree.
class MemoryIndex {
public:
    enum Place : uint8_t { kNone, kBin, kSizeTree, kAddressTree };

    // Room for descriptors below count and an area of units units, every index empty.
    void Reset(uint32_t count, uint32_t units);
    // Room for descriptors below count.
    void Resize(uint32_t count);

    // The size bin a free block of the movable zone goes into, or 0 when it is too large.
    static uint32_t BinOf(uint32_t size) {
        uint32_t units = size / kMemUnit;
        return Pick(units < SizeBins::kBins, units, 0u);
    }
    [[gnu::always_inline]] void Add(const MemDescriptor* t, const uint8_t* area, int i) {
        const MemDescriptor& d = t[i];
        uint32_t bin = BinOf(d.size);
        if ((d.flags & kMemMovable) != 0 && bin != 0)
            AddToBin(i, Unit(area, d.data), bin);
        else
            AddToTree(t, area, i);
    }
    // A free block of the movable zone whose size bin is bin.
    [[gnu::always_inline]] void AddToBin(int i, uint32_t unit, uint32_t bin) {
        starts.Set(unit, i);
        EnterBin(i, unit, bin);
    }
    bool InBin(int i) const { return mSlot[i].place == kBin; }
    // Block i, not indexed, takes the start of block old, which leaves its size bin; gives
    // the start unit. (EnterBin then puts i into its bin.)
    [[gnu::always_inline]] uint32_t TakeOverFromBin(int old, int i) {
        const FreeSlot& s = mSlot[old];
        TakeOverFromBin(old, i, s.unit, s.bin);
        return s.unit;
    }
    // The same where the caller knows old's start and bin (from its descriptor: a block of
    // a bin has the bin's size), so that the work needs no load of old's slot first.
    [[gnu::always_inline]] void TakeOverFromBin(int old, int i, uint32_t unit, uint32_t bin) {
        bins.Erase(bin, unit);
        mSlot[old].place = kNone;
        starts.SetOwner(unit, i);
    }
    // Block i, already in the start bitmap at unit, enters the size bin.
    [[gnu::always_inline]] void EnterBin(int i, uint32_t unit, uint32_t bin) {
        FreeSlot& s = mSlot[i];
        s.unit = unit;
        s.place = kBin;
        s.bin = static_cast<uint8_t>(bin);
        bins.Insert(bin, unit);
    }
    // Block i, not indexed, takes the place of block old of the size tree, with its bytes.
    void TakeOverInSizeTree(const MemDescriptor* t, int old, int i) {
        mSlot[i] = mSlot[old];
        mSlot[old].place = kNone;
        starts.SetOwner(mSlot[i].unit, i);
        bySize.Replace(t, old, i);
    }
    // Block i, of the movable zone and too large for the bins, takes the place of block old
    // of the size tree.
    void ReplaceInSizeTree(const MemDescriptor* t, const uint8_t* area, int old, int i) {
        FreeSlot& o = mSlot[old];
        FreeSlot& s = mSlot[i];
        const uint32_t unit = Unit(area, t[i].data);
        starts.Move(o.unit, unit, i);
        o.place = kNone;
        s.unit = unit;
        s.place = kSizeTree;
        bySize.Replace(t, old, i);
    }
    // Block i of the size tree lost units from its low end; it stays in the tree when it
    // is still too large for the bins.
    void CutInSizeTree(const MemDescriptor* t, const uint8_t* area, int i) {
        if (BinOf(t[i].size) != 0)
            return Changed(t, area, i);
        FreeSlot& s = mSlot[i];
        const uint32_t unit = Unit(area, t[i].data);
        starts.Move(s.unit, unit, i);
        s.unit = unit;
        bySize.Changed(t, i);
    }
    [[gnu::always_inline]] void RemoveFromBin(int i) {
        const FreeSlot& s = mSlot[i];
        RemoveFromBin(i, s.unit, s.bin);
    }
    // The same where the caller knows i's start and bin (see TakeOverFromBin).
    [[gnu::always_inline]] void RemoveFromBin(int i, uint32_t unit, uint32_t bin) {
        starts.Clear(unit);
        bins.Erase(bin, unit);
        mSlot[i].place = kNone;
    }
    void Remove(const MemDescriptor* t, int i) {
        if (InBin(i))
            RemoveFromBin(i);
        else
            RemoveFromTree(t, i);
    }
    // A block of a size bin that now starts at unit and has bin's size (it keeps its place
    // among the free blocks).
    [[gnu::always_inline]] void MoveInBins(int i, uint32_t unit, uint32_t bin) {
        const FreeSlot& s = mSlot[i];
        MoveInBins(i, s.unit, s.bin, unit, bin);
    }
    // The same where the caller knows i's old start and bin (see TakeOverFromBin).
    [[gnu::always_inline]] void MoveInBins(int i, uint32_t fromUnit, uint32_t fromBin,
                                           uint32_t unit, uint32_t bin) {
        starts.Move(fromUnit, unit, i);
        bins.Erase(fromBin, fromUnit);
        bins.Insert(bin, unit);
        FreeSlot& s = mSlot[i];
        s.unit = unit;
        s.bin = static_cast<uint8_t>(bin);
    }
    // After the block's size or address changed (its address keeps its place among the
    // free blocks).
    void Changed(const MemDescriptor* t, const uint8_t* area, int i) {
        const MemDescriptor& d = t[i];
        FreeSlot& s = mSlot[i];
        uint32_t unit = Unit(area, d.data);
        uint32_t bin = BinOf(d.size);
        bool movable = (d.flags & kMemMovable) != 0;
        Place place = !movable ? kAddressTree : bin != 0 ? kBin : kSizeTree;
        if (place == kBin && s.place == kBin) {
            if (unit != s.unit || bin != s.bin)
                MoveInBins(i, unit, bin);
            return;
        }
        if (place != s.place) {
            Remove(t, i);
            Add(t, area, i);
            return;
        }
        if (unit != s.unit) {
            starts.Clear(s.unit);
            starts.Set(unit, i);
            s.unit = unit;
        }
        if (place == kSizeTree)
            bySize.Changed(t, i);
        else
            byAddress.Changed(t, i);
    }
    // Best fit over the free blocks of the movable zone: the least size of at least
    // padded bytes, the lowest address among equals.
    int LeastFit(const MemDescriptor* t, uint64_t padded) const {
        uint64_t units = padded / kMemUnit;
        if (units < SizeBins::kBins)
            if (int i = LeastInBins(static_cast<uint32_t>(units)))
                return i;
        return bySize.LeastFit(t, padded);
    }
    // The lowest block of the least size bin from bin up, or 0. (Without a branch: bin 0's
    // lowest start is one whose owner is 0.)
    [[gnu::always_inline]] int LeastInBins(uint32_t bin) const {
        return starts.Owner(bins.Lowest(bins.LeastBinFrom(bin)));
    }
    // The first free block above the address.
    [[gnu::always_inline]] int After(const uint8_t* area, const uint8_t* data) const {
        return starts.After(Unit(area, data));
    }
    Place PlaceOf(int i) const { return static_cast<Place>(mSlot[i].place); }
    // Whether no free block is indexed.
    bool Empty() const { return bins.Empty() && bySize.Empty() && byAddress.Empty(); }

    // Checks the entries of every block of the start bitmap (each a free block) and each
    // structure's order; gives the number of indexed blocks, or -1 with the problem.
    int Check(const MemDescriptor* t, const uint8_t* area, std::string* problem) const;

    static uint32_t Unit(const uint8_t* area, const uint8_t* data) {
        return static_cast<uint32_t>(static_cast<size_t>(data - area) / kMemUnit);
    }

    DescriptorBitmap vacant;
    FreeStartBitmap starts;
    SizeBins bins;
    FreeBlockTree bySize{FreeBlockTree::Order::BySize};       // large free blocks, movable zone
    FreeBlockTree byAddress{FreeBlockTree::Order::ByAddress}; // free blocks of the locked zone

private:
    void AddToTree(const MemDescriptor* t, const uint8_t* area, int i);
    void RemoveFromTree(const MemDescriptor* t, int i);

    std::vector<FreeSlot> mSlot;
};
