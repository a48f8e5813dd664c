// The vacant-descriptor bitmap and the free-block trees of the memory manager.
#include "MemoryIndex.h"

#include "ZilFormat.h"

#include <algorithm>

void DescriptorBitmap::ClearAll() {
    std::fill(std::begin(mWords), std::end(mWords), 0);
    std::fill(std::begin(mSummary), std::end(mSummary), 0);
}

int DescriptorBitmap::FindAfterWord(uint32_t w) const {
    uint32_t next = w + 1;
    for (uint32_t s = next >> 6; s < std::size(mSummary); ++s) {
        uint64_t bits = mSummary[s];
        if (s == next >> 6)
            bits &= ~uint64_t{0} << (next & 63);
        if (bits != 0) {
            uint32_t word = (s << 6) | static_cast<uint32_t>(__builtin_ctzll(bits));
            return static_cast<int>((word << 6) |
                                    static_cast<uint32_t>(__builtin_ctzll(mWords[word])));
        }
    }
    return -1;
}

void FreeBlockTree::ClearAll() {
    std::fill(mNode.begin(), mNode.end(), Node());
    mRoot = 0;
}

// Turns x and its parent round so that x takes the parent's place.
void FreeBlockTree::RotateUp(const MemDescriptor* t, int x) {
    Node& nx = mNode[x];
    int p = nx.parent;
    Node& np = mNode[p];
    int g = np.parent;
    if (np.left == x) {
        np.left = nx.right;
        if (nx.right != 0)
            mNode[nx.right].parent = static_cast<int16_t>(p);
        nx.right = static_cast<int16_t>(p);
    } else {
        np.right = nx.left;
        if (nx.left != 0)
            mNode[nx.left].parent = static_cast<int16_t>(p);
        nx.left = static_cast<int16_t>(p);
    }
    np.parent = static_cast<int16_t>(x);
    nx.parent = static_cast<int16_t>(g);
    if (g == 0)
        mRoot = x;
    else if (mNode[g].left == p)
        mNode[g].left = static_cast<int16_t>(x);
    else
        mNode[g].right = static_cast<int16_t>(x);
    if (!mBySize) {
        np.largest = Largest(t, p);
        nx.largest = Largest(t, x);
    }
}

void FreeBlockTree::FixLargest(const MemDescriptor* t, int i) {
    for (int q = i; q != 0; q = mNode[q].parent) {
        uint32_t m = Largest(t, q);
        if (m == mNode[q].largest && q != i)
            break;
        mNode[q].largest = m;
    }
}

void FreeBlockTree::Insert(const MemDescriptor* t, int i) {
    Node& n = mNode[i];
    n = Node();
    n.largest = t[i].size;
    if (mRoot == 0) {
        mRoot = i;
        return;
    }
    int p = mRoot;
    for (;;) {
        int16_t& child = Less(t, i, p) ? mNode[p].left : mNode[p].right;
        if (child == 0) {
            child = static_cast<int16_t>(i);
            break;
        }
        p = child;
    }
    n.parent = static_cast<int16_t>(p);
    if (!mBySize) {
        for (int q = p; q != 0 && mNode[q].largest < n.largest; q = mNode[q].parent)
            mNode[q].largest = n.largest;
    }
    uint32_t prio = Priority(i);
    while (n.parent != 0 && prio > Priority(n.parent))
        RotateUp(t, i);
}

void FreeBlockTree::Erase(const MemDescriptor* t, int i) {
    Node& n = mNode[i];
    // Turned down until it has one child at most, then spliced out.
    while (n.left != 0 && n.right != 0)
        RotateUp(t, Priority(n.left) > Priority(n.right) ? n.left : n.right);
    int child = n.left != 0 ? n.left : n.right;
    int p = n.parent;
    if (child != 0)
        mNode[child].parent = static_cast<int16_t>(p);
    if (p == 0)
        mRoot = child;
    else if (mNode[p].left == i)
        mNode[p].left = static_cast<int16_t>(child);
    else
        mNode[p].right = static_cast<int16_t>(child);
    n = Node();
    if (!mBySize && p != 0)
        FixLargest(t, p);
}

int FreeBlockTree::Predecessor(int i) const {
    if (int q = mNode[i].left) {
        while (mNode[q].right != 0)
            q = mNode[q].right;
        return q;
    }
    int q = i;
    int p = mNode[q].parent;
    while (p != 0 && mNode[p].left == q) {
        q = p;
        p = mNode[p].parent;
    }
    return p;
}

int FreeBlockTree::Successor(int i) const {
    if (int q = mNode[i].right) {
        while (mNode[q].left != 0)
            q = mNode[q].left;
        return q;
    }
    int q = i;
    int p = mNode[q].parent;
    while (p != 0 && mNode[p].right == q) {
        q = p;
        p = mNode[p].parent;
    }
    return p;
}

void FreeBlockTree::Changed(const MemDescriptor* t, int i) {
    if (!mBySize) {
        FixLargest(t, i); // the address order among free blocks holds
        return;
    }
    int before = Predecessor(i);
    int after = Successor(i);
    if ((before == 0 || Less(t, before, i)) && (after == 0 || Less(t, i, after)))
        return;
    Erase(t, i);
    Insert(t, i);
}

int FreeBlockTree::HighestFit(const MemDescriptor* t, uint64_t size) const {
    int q = mRoot;
    if (q == 0 || mNode[q].largest < size)
        return 0;
    for (;;) {
        const Node& n = mNode[q];
        if (n.right != 0 && mNode[n.right].largest >= size)
            q = n.right;
        else if (t[q].size >= size)
            return q;
        else
            q = n.left;
    }
}

int FreeBlockTree::CheckSubtree(const MemDescriptor* t, int i, int parent, int& previous,
                                std::string* problem) const {
    if (i == 0)
        return 0;
    const Node& n = mNode[i];
    if (n.parent != parent || (parent != 0 && Priority(i) > Priority(parent))) {
        *problem = ZilFormatArgs("free-block tree links wrong at %d", i);
        return -1;
    }
    int left = CheckSubtree(t, n.left, i, previous, problem);
    if (left < 0)
        return -1;
    if (previous != 0 && !Less(t, previous, i)) {
        *problem = ZilFormatArgs("free-block tree out of order at %d", i);
        return -1;
    }
    previous = i;
    int right = CheckSubtree(t, n.right, i, previous, problem);
    if (right < 0)
        return -1;
    if (!mBySize && n.largest != Largest(t, i)) {
        *problem = ZilFormatArgs("free-block tree's largest size wrong at %d", i);
        return -1;
    }
    return left + right + 1;
}

int FreeBlockTree::Check(const MemDescriptor* t, std::string* problem) const {
    int previous = 0;
    return CheckSubtree(t, mRoot, 0, previous, problem);
}
