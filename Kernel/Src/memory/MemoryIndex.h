// The memory manager's indexes over its descriptor table, kept beside the table so that
// no operation walks it:
//   - DescriptorBitmap: which descriptors are vacant (two levels of 64-bit words), so the
//     lowest vacant one from a start is found with a few word scans;
//   - FreeBlockTree: free blocks in a balanced tree (a treap whose priorities are a hash of
//     the descriptor number), ordered by (size, address) for best fit or by address, the
//     latter with the largest size of each subtree for the top-down locked placement.
// Both hold descriptor numbers; descriptor 0 never describes a block and is "none".
#pragma once

#include "MemoryMgr.h"

#include <cstdint>
#include <string>
#include <vector>

class DescriptorBitmap {
public:
    static constexpr uint32_t kWords = (MemoryMgr::kMaxDescriptors + 63) / 64;

    void ClearAll();
    void Set(uint32_t i) {
        mWords[i >> 6] |= uint64_t{1} << (i & 63);
        mSummary[i >> 12] |= uint64_t{1} << ((i >> 6) & 63);
    }
    void Clear(uint32_t i) {
        uint64_t& w = mWords[i >> 6];
        w &= ~(uint64_t{1} << (i & 63));
        if (w == 0)
            mSummary[i >> 12] &= ~(uint64_t{1} << ((i >> 6) & 63));
    }
    bool Test(uint32_t i) const { return (mWords[i >> 6] >> (i & 63)) & 1; }
    // The lowest set bit at or above from, or -1.
    int FindFrom(uint32_t from) const {
        uint32_t w = from >> 6;
        if (w >= kWords)
            return -1;
        uint64_t bits = mWords[w] & (~uint64_t{0} << (from & 63));
        if (bits != 0)
            return static_cast<int>((w << 6) | static_cast<uint32_t>(__builtin_ctzll(bits)));
        return FindAfterWord(w);
    }

private:
    int FindAfterWord(uint32_t w) const;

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
    bool Contains(int i) const { return mRoot == i || mNode[i].parent != 0; }
    // Forgets the block without putting the tree in order: for taking a whole tree apart,
    // each of its blocks and then the root.
    void Forget(int i) { mNode[i] = Node(); }
    void ForgetRoot() { mRoot = 0; }
    void Insert(const MemDescriptor* table, int i);
    void Erase(const MemDescriptor* table, int i);
    // After the block's size or address changed (its address keeps its place among the
    // free blocks): the tree is put in order again.
    void Changed(const MemDescriptor* table, int i);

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
    // By address: the first block above the address.
    int After(const MemDescriptor* table, const uint8_t* data) const {
        int best = 0;
        for (int q = mRoot; q != 0;) {
            if (table[q].data > data) {
                best = q;
                q = mNode[q].left;
            } else {
                q = mNode[q].right;
            }
        }
        return best;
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
        uint32_t largest = 0; // by address: the largest size in the subtree
    };

    static uint32_t Priority(int i) { return static_cast<uint32_t>(i) * 2654435761u; }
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

// The indexes of one manager. A short free list is walked: the trees are built when it
// grows beyond kTreesFrom blocks and taken apart when it shrinks below kTreesUntil.
struct MemoryIndex {
    static constexpr uint32_t kTreesFrom = 24;
    static constexpr uint32_t kTreesUntil = 8;
    uint32_t freeBlocks = 0;
    bool trees = false;
    DescriptorBitmap vacant;
    FreeBlockTree bySize{FreeBlockTree::Order::BySize};       // free blocks of the movable zone
    FreeBlockTree byAddress{FreeBlockTree::Order::ByAddress}; // every free block
};
