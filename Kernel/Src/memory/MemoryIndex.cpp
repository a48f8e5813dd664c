// The vacant-descriptor bitmap, the free-start bitmap, the size bins and the free-block
// trees of the memory manager.
#include "MemoryIndex.h"

#include "ZilFormat.h"

#include <algorithm>

// Both levels are cleared together, as the summary speaks for the words.
void DescriptorBitmap::ClearAll() {
    std::fill(std::begin(mWords), std::end(mWords), 0);
    std::fill(std::begin(mSummary), std::end(mSummary), 0);
}

// The nodes stay allocated and only become blank. Number 0 means "no node" in the links and the
// root, so descriptor 0 can't be in a tree.
void FreeBlockTree::ClearAll() {
    std::fill(mNode.begin(), mNode.end(), Node());
    mRoot = 0;
}

// Turns x and its parent round so that x takes the parent's place.
void FreeBlockTree::RotateUp(const MemDescriptor* t, int x) {
    // x must have a parent. The subtree between the two changes sides, which keeps the order: with
    // p = 5, x = 3 on its left and 4 on x's right, 4 becomes the left child of 5 and 5 the right
    // child of 3.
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
    // p first: it now lies below x, and x's largest size is worked out from it.
    if (!mBySize) {
        np.largest = Largest(t, p);
        nx.largest = Largest(t, x);
    }
}

// Recomputes the largest size from i upwards and stops at the first ancestor that doesn't change,
// since those above it depend on nothing else that did. A match at i itself does not stop the
// climb.
void FreeBlockTree::FixLargest(const MemDescriptor* t, int i) {
    for (int q = i; q != 0; q = mNode[q].parent) {
        uint32_t m = Largest(t, q);
        if (m == mNode[q].largest && q != i)
            break;
        mNode[q].largest = m;
    }
}

// Adds i as a leaf at its place in the order, then turns it up until its parent's priority is at
// least its own. The priority comes from the number alone, so no random state is kept. t[i] must
// be filled in before the call, and i must not be in the tree yet.
void FreeBlockTree::Insert(const MemDescriptor* t, int i) {
    Node& n = mNode[i];
    n = Node();
    n.largest = t[i].size;
    n.priority = Hash(i);
    if (mRoot == 0) {
        mRoot = i;
        return;
    }
    int p = mRoot;
    for (;;) {
        // A reference to the link itself, so that writing i into an empty one attaches the node.
        int16_t& child = Less(t, i, p) ? mNode[p].left : mNode[p].right;
        if (child == 0) {
            child = static_cast<int16_t>(i);
            break;
        }
        p = child;
    }
    n.parent = static_cast<int16_t>(p);
    if (!mBySize) {
        // Raises the ancestors that are smaller. With 96 added below nodes holding 64, 80 and 128,
        // the first two become 96 and the climb ends at 128, as everything above is at least that
        // large.
        for (int q = p; q != 0 && mNode[q].largest < n.largest; q = mNode[q].parent)
            mNode[q].largest = n.largest;
    }
    while (n.parent != 0 && n.priority > Priority(n.parent))
        RotateUp(t, i);
}

// Finds its way by links alone and never compares with Less, so it still works in the size tree
// after t[i].size has changed. Reorder relies on that.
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
    // The subtrees from p upwards have lost i's size. The child moved up keeps its own value,
    // since nothing below it changed.
    if (!mBySize && p != 0)
        FixLargest(t, p);
}

// The last node of the left subtree, or without one the first ancestor reached from its right
// side. Gives 0 when i comes first in the order.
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

// The mirror image of Predecessor; gives 0 when i comes last.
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

// Puts i where old was, with the same links and priority, so no rotation is needed. old's node is
// blank afterwards, and Changed is told about i because its size may differ from old's.
void FreeBlockTree::ReplaceLinked(const MemDescriptor* t, int old, int i) {
    Node n = mNode[old];
    mNode[old] = Node();
    mNode[i] = n;
    if (n.parent == 0)
        mRoot = i;
    else if (mNode[n.parent].left == old)
        mNode[n.parent].left = static_cast<int16_t>(i);
    else
        mNode[n.parent].right = static_cast<int16_t>(i);
    if (n.left != 0)
        mNode[n.left].parent = static_cast<int16_t>(i);
    if (n.right != 0)
        mNode[n.right].parent = static_cast<int16_t>(i);
    Changed(t, i);
}

// Called after t[i].size has changed while i stays in the tree. In the size tree only the two
// neighbours need comparing: between blocks of 1024 and 2048 bytes, one that grows from 1536 to
// 1792 stays, while one that grows to 4096 is taken out and inserted again.
void FreeBlockTree::Reorder(const MemDescriptor* t, int i) {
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

// Finds the fitting block that comes last in address order, or 0. It is for the address tree, as
// the largest sizes are not kept up in the size tree. With sizes 64, 256 and 32 by rising address
// and 256 at the root, a request for 48 skips the right side, whose largest is 32, and gives the
// root.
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

// Walks the subtree in order and gives its node count, or -1 with the problem's text. previous
// carries the last node visited from one call to the next, so each node is compared with its
// neighbour in the whole tree, not just with its parent.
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
    // Tested after both children have passed, so the values this one is built from are already
    // known to be right.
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

// Each level has one bit per 64-bit word of the level below. An area of 16 MB has 1,048,576 units,
// which take 16,384 words, 256 summary words and 4 top words.
void FreeStartBitmap::Reset(uint32_t units) {
    uint32_t words = (units + 63) / 64;
    mWords.assign(words, 0);
    mSummary.assign((words + 63) / 64, 0);
    mTop.assign((mSummary.size() + 63) / 64, 0);
    mOwner.assign(units + 1, 0); // the owner of unit units, no block's start, stays 0
    mChanged = true;
}

// Gives the block with the nearest start below unit, or 0. A search looks in the same word first,
// then goes up a level at a time, so long empty stretches are skipped.
int FreeStartBitmap::Before(uint32_t unit) const {
    if (unit == 0)
        return 0;
    uint32_t last = unit - 1;
    uint32_t w = last >> 6;
    // Keeps the bits up to last: for last = 5 the shift is 58, which leaves bits 0 to 5.
    uint64_t bits = mWords[w] & (~uint64_t{0} >> (63 - (last & 63)));
    if (bits == 0) {
        // The words below w: in w's summary word, else in the highest one below it that
        // has a bit.
        uint32_t s = w >> 6;
        int word = HighestWordIn(s, (uint64_t{1} << (w & 63)) - 1);
        // SummaryBelow may give a summary word whose marks are all stale; HighestWordIn then
        // clears them and gives -1, and the search goes on further down.
        while (word < 0) {
            int below = SummaryBelow(s);
            if (below < 0)
                return 0;
            s = static_cast<uint32_t>(below);
            word = HighestWordIn(s, ~uint64_t{0});
        }
        w = static_cast<uint32_t>(word);
        bits = mWords[w];
    }
    // Word 2 with its highest bit at 5 means unit 133.
    return mOwner[(w << 6) | (63 - static_cast<uint32_t>(__builtin_clzll(bits)))];
}

void FreeStartBitmap::MarkTop(uint32_t unit) {
    // One top bit stands for 4096 units: unit 300,000 lies in summary word 73, which is bit 9 of
    // top word 1.
    mTop[unit >> 18] |= uint64_t{1} << ((unit >> 12) & 63);
}

void FreeStartBitmap::MoveAcross(uint32_t from, uint32_t to, int i) {
    Clear(from);
    Set(to, i);
}

// The lowest start in the words above w, or 0; w itself is left to the caller. For w = 63 the
// search begins with the whole of summary word 1.
int FreeStartBitmap::AfterWord(uint32_t w) const {
    uint32_t next = w + 1;
    uint32_t s = next >> 6;
    if (s >= mSummary.size())
        return 0;
    int word = LowestWordIn(s, ~uint64_t{0} << (next & 63));
    while (word < 0) {
        int above = SummaryAbove(s);
        if (above < 0)
            return 0;
        s = static_cast<uint32_t>(above);
        word = LowestWordIn(s, ~uint64_t{0});
    }
    return mOwner[(static_cast<uint32_t>(word) << 6) |
                  static_cast<uint32_t>(__builtin_ctzll(mWords[word]))];
}

// The summary's bits of words that have emptied are cleared as they are met.
int FreeStartBitmap::LowestWordIn(uint32_t s, uint64_t mask) const {
    // The loop runs on a copy of the bits, so clearing a stale mark doesn't disturb it. The
    // searches are const but do write the marks, so two of them must not run at the same time.
    for (uint64_t bits = mSummary[s] & mask; bits != 0; bits &= bits - 1) {
        uint32_t w = (s << 6) | static_cast<uint32_t>(__builtin_ctzll(bits));
        if (mWords[w] != 0)
            return static_cast<int>(w);
        mSummary[s] &= ~(uint64_t{1} << (w & 63));
    }
    return -1;
}

// LowestWordIn from the other end, with the same clearing of stale marks.
int FreeStartBitmap::HighestWordIn(uint32_t s, uint64_t mask) const {
    for (uint64_t bits = mSummary[s] & mask; bits != 0;
         bits &= ~(uint64_t{1} << (63 - __builtin_clzll(bits)))) {
        uint32_t w = (s << 6) | (63 - static_cast<uint32_t>(__builtin_clzll(bits)));
        if (mWords[w] != 0)
            return static_cast<int>(w);
        mSummary[s] &= ~(uint64_t{1} << (w & 63));
    }
    return -1;
}

// The top level's bits of summary words that have emptied are cleared as they are met.
int FreeStartBitmap::SummaryAbove(uint32_t s) const {
    uint32_t from = s + 1;
    for (uint32_t t = from >> 6; t < mTop.size(); ++t) {
        // Only the first top word is cut: for s = 70 the search starts at bit 7 of top word 1.
        uint64_t bits = mTop[t] & (t == from >> 6 ? ~uint64_t{0} << (from & 63) : ~uint64_t{0});
        for (; bits != 0; bits &= bits - 1) {
            uint32_t found = (t << 6) | static_cast<uint32_t>(__builtin_ctzll(bits));
            if (mSummary[found] != 0)
                return static_cast<int>(found);
            mTop[t] &= ~(uint64_t{1} << (found & 63));
        }
    }
    return -1;
}

int FreeStartBitmap::SummaryBelow(uint32_t s) const {
    // For s = 70 this looks at bits 0 to 5 of top word 1, then at all of top word 0. end is then 0
    // and stops the loop, so the t that has wrapped below 0 is not used.
    for (uint32_t t = s >> 6, end = s; end != 0; end = t << 6, --t) {
        uint64_t bits = mTop[t] & (t == s >> 6 ? (uint64_t{1} << (s & 63)) - 1 : ~uint64_t{0});
        for (; bits != 0; bits &= ~(uint64_t{1} << (63 - __builtin_clzll(bits)))) {
            uint32_t found = (t << 6) | (63 - static_cast<uint32_t>(__builtin_clzll(bits)));
            if (mSummary[found] != 0)
                return static_cast<int>(found);
            mTop[t] &= ~(uint64_t{1} << (found & 63));
        }
    }
    return -1;
}

// Counts the starts and checks the marks in the same pass. A non-empty word without its summary
// mark, or a summary mark without its top mark, gives UINT32_MAX, which matches no count of
// blocks. Marks over emptied words are allowed, because the searches clear them later.
uint32_t FreeStartBitmap::Count() const {
    uint32_t n = 0;
    for (size_t w = 0; w < mWords.size(); ++w) {
        n += static_cast<uint32_t>(__builtin_popcountll(mWords[w]));
        bool summary = (mSummary[w >> 6] >> (w & 63)) & 1;
        bool top = (mTop[w >> 12] >> ((w >> 6) & 63)) & 1;
        if ((mWords[w] != 0 && !summary) || (summary && !top))
            return UINT32_MAX;
    }
    return n;
}

void SizeBins::Reset(uint32_t units) {
    // One page more than the full ones, so that the unit at the area's end has a page number too.
    uint32_t pages = (units >> kPageShift) + 1;
    for (Bin& b : mBin) {
        // Emptied before the resize, which alone would keep the old pages and their starts.
        b.pages.clear();
        b.pages.resize(pages);
        b.pageMask.assign((pages + 63) / 64, 0);
        mMade[&b - mBin].assign((pages + 63) / 64, 0);
        b.count = 0;
        b.lowest = kNone;
        b.made = 0;
    }
    // Bin 0 stays empty; its lowest start is the area's end, whose owner is no block.
    mBin[0].lowest = units;
    mMask = 0;
}

// Whether any word of the page holds a start.
static bool PageHolds(const uint64_t* words, uint64_t summary) {
    for (; summary != 0; summary &= summary - 1)
        if (words[__builtin_ctzll(summary)] != 0)
            return true;
    return false;
}

// Makes a blank page and first frees idle ones when too many are held. The mark in pageMask is
// left to the caller, who has to set it before the next call, or that call may take the page for
// idle and free it.
SizeBins::Page* SizeBins::NewPage(Bin& b, uint32_t page) {
    // The pages in use, with the stale marks of emptied pages cleared on the way.
    uint32_t inUse = 0;
    for (uint32_t m = 0; m < b.pageMask.size(); ++m) {
        for (uint64_t pages = b.pageMask[m]; pages != 0; pages &= pages - 1) {
            uint32_t i = m << 6 | static_cast<uint32_t>(__builtin_ctzll(pages));
            const Page* p = b.pages[i].get();
            if (PageHolds(p->words, p->summary))
                ++inUse;
            else
                b.pageMask[m] &= ~(uint64_t{1} << (i & 63));
        }
    }
    std::vector<uint64_t>& madeMask = mMade[&b - mBin];
    // Idle pages are kept until the number held reaches twice those in use plus a reserve, so
    // starts that come and go in the same places don't free and allocate a page each time.
    if (b.made >= 2 * inUse + kSparePages) {
        // A page is in use exactly while its mark is set (after the pass above): the pages
        // held without a mark go.
        for (uint32_t m = 0; m < madeMask.size(); ++m) {
            for (uint64_t idle = madeMask[m] & ~b.pageMask[m]; idle != 0; idle &= idle - 1) {
                b.pages[m << 6 | static_cast<uint32_t>(__builtin_ctzll(idle))].reset();
                --b.made;
            }
            madeMask[m] &= b.pageMask[m];
        }
    }
    b.pages[page] = std::make_unique<Page>();
    madeMask[page >> 6] |= uint64_t{1} << (page & 63);
    ++b.made;
    return b.pages[page].get();
}

// Goes through the marks from the lowest page up. They can be stale, so a word is tested before
// its lowest bit is taken, which is undefined for 0. Word 2, bit 3 of page 0 is unit 131.
uint32_t SizeBins::FindLowest(const Bin& b) {
    for (uint32_t m = 0; m < b.pageMask.size(); ++m) {
        for (uint64_t pages = b.pageMask[m]; pages != 0; pages &= pages - 1) {
            uint32_t page = m << 6 | static_cast<uint32_t>(__builtin_ctzll(pages));
            const Page& p = *b.pages[page];
            for (uint64_t words = p.summary; words != 0; words &= words - 1) {
                uint32_t word = static_cast<uint32_t>(__builtin_ctzll(words));
                if (p.words[word] != 0)
                    return page << kPageShift | word << 6 |
                           static_cast<uint32_t>(__builtin_ctzll(p.words[word]));
            }
        }
    }
    return kNone;
}

// The next start after unit, for a bin whose start at unit is gone. unit's word must be empty,
// since its mark is cleared without a look, and the bin must still hold a higher start.
uint32_t SizeBins::LowestAbove(Bin& b, uint32_t unit) {
    uint32_t page = unit >> kPageShift;
    uint32_t word = (unit >> 6) & 63;
    Page* p = b.pages[page].get();
    // The words of unit's page above its word, then the pages above it.
    p->summary &= ~(uint64_t{1} << word);
    // Shifting ~1 rather than ~0 by word + 1 keeps the shift below 64: for word 63 the mask is 0,
    // as wanted.
    uint64_t words = p->summary & (~uint64_t{1} << word);
    for (;;) {
        for (; words != 0; words &= words - 1) {
            uint32_t w = static_cast<uint32_t>(__builtin_ctzll(words));
            if (uint64_t bits = p->words[w])
                return page << kPageShift | w << 6 | static_cast<uint32_t>(__builtin_ctzll(bits));
            p->summary &= ~(uint64_t{1} << w);
        }
        uint64_t* marks = b.pageMask.data();
        // Reached when no word above holds a start. The page loses its mark only if no lower word
        // is marked either.
        if (p->summary == 0)
            marks[page >> 6] &= ~(uint64_t{1} << (page & 63));
        // The next marked page above page.
        uint32_t m = page >> 6;
        uint64_t above = marks[m] & (~uint64_t{1} << (page & 63));
        while (above == 0) {
            if (++m >= b.pageMask.size())
                return kNone; // (not reached: the bin holds a start above unit)
            above = marks[m];
        }
        page = m << 6 | static_cast<uint32_t>(__builtin_ctzll(above));
        p = b.pages[page].get();
        words = p->summary;
    }
}

uint32_t SizeBins::PagesHeld() const {
    uint32_t n = 0;
    for (const Bin& b : mBin)
        n += b.made;
    return n;
}

bool SizeBins::Holds(uint32_t bin, uint32_t unit) const {
    const Bin& b = mBin[bin];
    uint32_t page = unit >> kPageShift;
    // A page that was never made, or was freed, holds no starts.
    if (page >= b.pages.size() || b.pages[page] == nullptr)
        return false;
    return (b.pages[page]->words[(unit >> 6) & 63] >> (unit & 63)) & 1;
}

// Walks only the marked pages and words: a start marked nowhere above it makes the count
// disagree. (A mark without a start below it is stale, which is allowed.)
int SizeBins::Check(std::string* problem) const {
    int n = 0;
    for (uint32_t bin = 0; bin < kBins; ++bin) {
        const Bin& b = mBin[bin];
        uint32_t blocks = 0;
        for (uint32_t m = 0; m < b.pageMask.size(); ++m) {
            for (uint64_t pages = b.pageMask[m]; pages != 0; pages &= pages - 1) {
                uint32_t page = m << 6 | static_cast<uint32_t>(__builtin_ctzll(pages));
                const Page* p = b.pages[page].get();
                // A marked page has to exist, as the searches use it without a test. FindLowest
                // below does so too and is called only after this has passed for the bin.
                bool wrong = p == nullptr;
                for (uint64_t words = wrong ? 0 : p->summary; words != 0; words &= words - 1) {
                    uint64_t w = p->words[__builtin_ctzll(words)];
                    blocks += static_cast<uint32_t>(__builtin_popcountll(w));
                }
                if (wrong) {
                    *problem = ZilFormatArgs("size bin %u is marked wrongly at page %u", bin, page);
                    return -1;
                }
            }
        }
        // Bin 0 is left out of the lowest-start test because its lowest is the area's end, not a
        // start.
        if (blocks != b.count || (bin != 0 && b.lowest != FindLowest(b)) ||
            ((mMask >> bin) & 1) != (blocks != 0 ? 1u : 0u) || (bin == 0 && blocks != 0)) {
            *problem = ZilFormatArgs("size bin %u is counted wrongly", bin);
            return -1;
        }
        n += static_cast<int>(blocks);
    }
    return n;
}

// count is the number of descriptors, units the size of the area. The trees are cleared after the
// resize, so nodes kept from before are blank as well.
void MemoryIndex::Reset(uint32_t count, uint32_t units) {
    vacant.ClearAll();
    starts.Reset(units);
    bins.Reset(units);
    mSlot.assign(count, FreeSlot());
    bySize.Resize(count);
    byAddress.Resize(count);
    bySize.ClearAll();
    byAddress.ClearAll();
}

// Only what is indexed by descriptor number changes size; the bitmaps and bins go by the area's
// units and stay.
void MemoryIndex::Resize(uint32_t count) {
    mSlot.resize(count);
    bySize.Resize(count);
    byAddress.Resize(count);
}

// Takes a free block whose descriptor is complete. Its unit and place are noted in the slot, so
// that removal doesn't depend on the flags or address the descriptor has by then. Movable blocks
// small enough for a bin don't belong here: Check expects them in their bin.
void MemoryIndex::AddToTree(const MemDescriptor* t, const uint8_t* area, int i) {
    FreeSlot& s = mSlot[i];
    s.unit = Unit(area, t[i].data);
    starts.Set(s.unit, i);
    if ((t[i].flags & kMemMovable) != 0) {
        mSlot[i].place = kSizeTree;
        bySize.Insert(t, i);
    } else {
        mSlot[i].place = kAddressTree;
        byAddress.Insert(t, i);
    }
}

// Only for blocks added by AddToTree, as anything not in the size tree is taken to be in the
// address tree.
void MemoryIndex::RemoveFromTree(const MemDescriptor* t, int i) {
    starts.Clear(mSlot[i].unit);
    if (mSlot[i].place == kSizeTree)
        bySize.Erase(t, i);
    else
        byAddress.Erase(t, i);
    mSlot[i].place = kNone;
}

// Checks the indexes against the descriptors and gives the number of free blocks, or -1 with the
// first problem found. Each start must lead to a free block whose slot names the right unit and
// place; then each index checks itself.
int MemoryIndex::Check(const MemDescriptor* t, const uint8_t* area, std::string* problem) const {
    uint32_t blocks = 0, inBins = 0, inSize = 0, inAddress = 0;
    int wrong = 0;
    starts.ForEach([&](int i) {
        const MemDescriptor& d = t[i];
        const FreeSlot& s = mSlot[i];
        uint32_t unit = Unit(area, d.data);
        uint32_t units = d.size / kMemUnit;
        bool movable = (d.flags & kMemMovable) != 0;
        Place expected = !movable ? kAddressTree : units < SizeBins::kBins ? kBin : kSizeTree;
        if ((d.flags & (kMemFree | kMemVacant)) != kMemFree || s.unit != unit ||
            !starts.Test(unit) || starts.Owner(unit) != i || s.place != expected ||
            (expected == kBin && (s.bin != units || !bins.Holds(units, unit))))
            wrong = wrong != 0 ? wrong : i;
        ++blocks;
        inBins += expected == kBin ? 1 : 0;
        inSize += expected == kSizeTree ? 1 : 0;
        inAddress += expected == kAddressTree ? 1 : 0;
    });
    if (wrong != 0) {
        *problem = ZilFormatArgs("free block %d is not indexed as it should be", wrong);
        return -1;
    }
    if (starts.Count() != blocks) {
        *problem = "the free-start bitmap's summary is wrong";
        return -1;
    }
    int nBins = bins.Check(problem);
    // After a failure the later checks are skipped, so the first problem's text isn't overwritten.
    int nSize = nBins < 0 ? -1 : bySize.Check(t, problem);
    int nAddress = nSize < 0 ? -1 : byAddress.Check(t, problem);
    if (nAddress < 0)
        return -1;
    // The walk above goes from starts to blocks and can't see an entry that no start leads to; the
    // equal totals rule that out.
    if (static_cast<uint32_t>(nBins) != inBins || static_cast<uint32_t>(nSize) != inSize ||
        static_cast<uint32_t>(nAddress) != inAddress) {
        *problem = "the free-block indexes do not hold exactly the free blocks";
        return -1;
    }
    return static_cast<int>(blocks);
}
