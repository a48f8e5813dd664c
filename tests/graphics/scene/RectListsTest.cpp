// The rectangle operations and the three fixed-capacity lists.
#include "DrawList.h"
#include "FatalHook.h"
#include "RectList.h"
#include "SIList.h"
#include "ScreenItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Rects = std::vector<Qel_Rect>;

// One row of the table. A split row leaves aAfter unused, a merge row has it compared every time,
// and an intersect row has it compared when result is nonzero. The pieces are compared for each
// kind of row, so an intersect row must leave them empty.
struct RectCase {
    const char* name;
    enum Op { kSplit, kMergeBand, kIntersect } op;
    Qel_Rect a;
    Qel_Rect b;
    int result;
    Qel_Rect aAfter; // MergeBand: a's new value; Intersect: the common part
    Rects pieces;
};

// Right and bottom edges belong to a rectangle, so {0, 0, 9, 9} is ten by ten and one starting at
// column 10 does not meet it. Pieces are compared in order: above, below, left, right. Splitting
// by {3, 3, 5, 5} gives rows 0 to 2 and 6 to 9 at full width, then columns 0 to 2 and 6 to 9 of
// rows 3 to 5.
TEST(RectOperations, WorkedCases) {
    const RectCase cases[] = {
        {"split by a rectangle inside",
         RectCase::kSplit,
         {0, 0, 9, 9},
         {3, 3, 5, 5},
         4,
         {},
         {{0, 0, 9, 2}, {0, 6, 9, 9}, {0, 3, 2, 5}, {6, 3, 9, 5}}},
        {"split by a rectangle that covers it",
         RectCase::kSplit,
         {2, 2, 5, 5},
         {0, 0, 9, 9},
         0,
         {},
         {}},
        {"split by one it does not meet",
         RectCase::kSplit,
         {0, 0, 9, 9},
         {10, 0, 19, 9},
         -1,
         {},
         {}},
        {"split by one over its right half",
         RectCase::kSplit,
         {0, 0, 9, 9},
         {5, -5, 20, 20},
         1,
         {},
         {{0, 0, 4, 9}}},
        {"split by an empty rectangle", RectCase::kSplit, {0, 0, 9, 9}, {0, 0, -1, -1}, -1, {}, {}},
        {"band of overlapping squares",
         RectCase::kMergeBand,
         {0, 0, 9, 9},
         {5, 5, 14, 14},
         2,
         {0, 5, 14, 9},
         {{0, 0, 9, 4}, {5, 10, 14, 14}}},
        {"band of stacked squares of one span",
         RectCase::kMergeBand,
         {0, 0, 9, 9},
         {0, 5, 9, 14},
         0,
         {0, 0, 9, 14},
         {}},
        {"band of rectangles apart",
         RectCase::kMergeBand,
         {0, 0, 9, 9},
         {20, 0, 29, 9},
         -1,
         {0, 0, 9, 9},
         {}},
        {"band of touching edges",
         RectCase::kMergeBand,
         {0, 0, 9, 9},
         {10, 0, 19, 9},
         -1,
         {0, 0, 9, 9},
         {}},
        {"band with a lower piece only",
         RectCase::kMergeBand,
         {0, 0, 9, 9},
         {2, 0, 20, 15},
         1,
         {0, 0, 20, 9},
         {{2, 10, 20, 15}}},
        {"common part", RectCase::kIntersect, {0, 0, 9, 9}, {5, -3, 14, 4}, 1, {5, 0, 9, 4}, {}},
        {"corners touching meet",
         RectCase::kIntersect,
         {0, 0, 9, 9},
         {9, 9, 12, 12},
         1,
         {9, 9, 9, 9},
         {}},
        {"apart", RectCase::kIntersect, {0, 0, 9, 9}, {0, 10, 9, 19}, 0, {}, {}},
        {"an empty rectangle meets nothing",
         RectCase::kIntersect,
         {0, 0, -1, -1},
         {-5, -5, 5, 5},
         0,
         {},
         {}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A split leaves at most four pieces, one for each side of the hole.
        Qel_Rect out[4];
        Rects pieces;
        switch (c.op) {
        case RectCase::kSplit: {
            const int n = Qel_Rect::Split(c.a, c.b, out);
            EXPECT_EQ(n, c.result);
            // A result of -1 means the two do not meet and 0 that nothing is left over. Both give
            // no pieces; without the max, -1 would make the end pointer precede the start.
            pieces.assign(out, out + std::max(n, 0));
            break;
        }
        case RectCase::kMergeBand: {
            // MergeBand rewrites its first argument, so it works on a copy of the constant row.
            // For {0, 0, 9, 9} and {5, 5, 14, 14} the shared rows 5 to 9 become one band over
            // columns 0 to 14, and the rows 0 to 4 and 10 to 14 come out as pieces.
            Qel_Rect a = c.a;
            const int n = Qel_Rect::MergeBand(a, c.b, out);
            EXPECT_EQ(n, c.result);
            EXPECT_EQ(a, c.aAfter);
            pieces.assign(out, out + std::max(n, 0));
            break;
        }
        case RectCase::kIntersect: {
            Qel_Rect common;
            EXPECT_EQ(Qel_Rect::Intersect(c.a, c.b, common), c.result);
            // With nothing in common there is no value to compare, so rows with result 0 need not
            // fill aAfter.
            if (c.result) {
                EXPECT_EQ(common, c.aAfter);
            }
            break;
        }
        }
        EXPECT_EQ(pieces, c.pieces);
    }
}

// Each rectangle's left edge holds the index it was added at, so the survivors can be told apart
// after packing.
TEST(RectList, HolesStayUntilPackedAndTheListHoldsTwoHundred) {
    RectList list;
    for (int i = 0; i < 5; ++i)
        list.Add({i, 0, i, 0});
    list.RemoveAt(1);
    // The first removal moved nothing, so index 3 still names the rectangle added fourth. The
    // count stays 5 until Pack closes both holes, leaving 0, 2 and 4.
    list.RemoveAt(3);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.At(1), nullptr);
    list.Pack();
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.At(0)->left, 0);
    EXPECT_EQ(list.At(1)->left, 2);
    EXPECT_EQ(list.At(2)->left, 4);
    // Starting from an empty list, exactly kCapacity additions fit and the next one is the first
    // to be refused.
    list.Clear();
    for (int i = 0; i < RectList::kCapacity; ++i)
        list.Add({0, 0, 1, 1});
    EXPECT_FATAL(list.Add({0, 0, 1, 1}), 255, NumberedReport(kFatalRectListFull));
    EXPECT_EQ(list.Count(), RectList::kCapacity);
}

// All entries point at one item on the stack: the list borrows its items and does not delete them.
TEST(DrawList, HoldsTwoEntriesPerScreenItemAndRefusesBadIndices) {
    ScreenItem item(1, MakeViewCelInfo(0, 0, 0));
    DrawList list;
    EXPECT_EQ(DrawList::kCapacity, 2 * SIList::kCapacity);
    for (int i = 0; i < DrawList::kCapacity; ++i)
        list.Add(&item, {i, 0, i, 0});
    EXPECT_FATAL(list.Add(&item, {0, 0, 0, 0}), 255, "Draw items list exceeds 1000");
    list.RemoveAt(7);
    // Slot 7 is now a hole, and removing a hole is refused with the same report as an index past
    // the end or below zero.
    EXPECT_FATAL(list.RemoveAt(7), 255, NumberedReport(kFatalNoListItemThere));
    EXPECT_FATAL(list.RemoveAt(DrawList::kCapacity), 255, NumberedReport(kFatalNoListItemThere));
    EXPECT_FATAL(list.RemoveAt(-1), 255, NumberedReport(kFatalNoListItemThere));
    list.Pack();
    EXPECT_EQ(list.Count(), DrawList::kCapacity - 1);
    // Entry n was added with left n, so once the hole at 7 is closed, the entry that was at 8
    // stands there.
    EXPECT_EQ(list.At(7)->rect.left, 8);
}

// Makes a heap item with its sort keys set by hand, because no CalcRects runs here to work out a
// priority. Whoever receives the item must see to its deletion.
ScreenItem* Item(int32_t id, int32_t priority, int32_t y, int32_t z) {
    auto* item =
        new ("Test", 1) ScreenItem(1, MakeViewCelInfo(0, 0, 0), Qel_Point{0, y}, ScaleInfo(), id);
    item->mPriority = priority;
    item->mZ = z;
    return item;
}

// Lower priority draws first, then lower y + z: item 3 leads with priority 3, then item 2 with sum
// 4, then item 1 with sum 10. The empty slot, shown as 0, sorts to the end, and Unsort puts it
// back in third place.
TEST(SIList, SortsIntoDrawingOrderAndBack) {
    SIList list;
    // Priorities 5, 5, 3; y + z 10, 4, 7; ids 1, 2, 3.
    list.Add(Item(1, 5, 6, 4));
    list.Add(Item(2, 5, 4, 0));
    list.Add(nullptr);
    list.Add(Item(3, 3, 7, 0));
    list.Sort();
    std::vector<int32_t> ids;
    for (int i = 0; i < list.Count(); ++i)
        ids.push_back(list[i] ? list[i]->mId : 0);
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 2, 1, 0}));
    list.Unsort();
    ids.clear();
    for (int i = 0; i < list.Count(); ++i)
        ids.push_back(list[i] ? list[i]->mId : 0);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 0, 3}));

    DrawList draw;
    // After Unsort, walking from the back and skipping the hole adds 3, 2, 1. That is drawing
    // order already, so Sort must leave it as it is.
    for (int i = list.Count() - 1; i >= 0; --i)
        if (list[i])
            draw.Add(list[i], {0, 0, 0, 0});
    draw.Sort();
    EXPECT_EQ(draw.At(0)->item->mId, 3);
    EXPECT_EQ(draw.At(1)->item->mId, 2);
    EXPECT_EQ(draw.At(2)->item->mId, 1);
}

TEST(DrawList, LongListsSortStablyIntoDrawingOrder) {
    // Items sharing priorities and rows, each with several rectangles: pieces of one item
    // and items with equal keys keep the order they were added in.
    std::vector<ScreenItem*> items;
    // The pair of priority and row repeats every 20 items, so each pair belongs to two items: 100
    // and 120 both have priority 0 and row 0. Their entries tie, and only a stable sort keeps them
    // in the order added.
    for (int i = 0; i < 40; ++i)
        items.push_back(Item(100 + i, (i * 7) % 5, (i * 3) % 4, 0));
    DrawList draw;
    std::vector<std::pair<ScreenItem*, int32_t>> added;
    uint32_t seed = 12345;
    for (int n = 0; n < 230; ++n) {
        // A fixed seed gives the same sequence on each run. Unsigned overflow wraps, and the item
        // is picked from the upper bits because the low bits of such a generator repeat after
        // short cycles.
        seed = seed * 1103515245u + 12345u;
        ScreenItem* item = items[(seed >> 16) % items.size()];
        // The rectangle's left edge carries the order of adding, which shows whether two entries
        // of the same item changed places.
        draw.Add(item, {n, 0, n, 0});
        added.push_back({item, n});
    }
    draw.RemoveAt(17); // a hole is closed before sorting
    // The model loses the same entry, so both sides hold 229 when they are compared.
    added.erase(added.begin() + 17);
    draw.Sort();
    std::stable_sort(added.begin(), added.end(),
                     [](const auto& a, const auto& b) { return DrawsBefore(a.first, b.first); });
    ASSERT_EQ(draw.Count(), static_cast<int>(added.size()));
    for (int i = 0; i < draw.Count(); ++i) {
        ASSERT_NE(draw.At(i), nullptr);
        EXPECT_EQ(draw.At(i)->item, added[i].first) << "entry " << i;
        EXPECT_EQ(draw.At(i)->rect.left, added[i].second) << "entry " << i;
    }
    // The draw list only borrowed these items, so the test deletes them.
    for (ScreenItem* item : items)
        delete item;
}

// In the third case entries 0 to 7 are item 1, 8 to 14 are item 0 and 15 is item 1 again. The
// right order is 8 to 14, then 0 to 7, then 15: moving the whole later run to the front would put
// 15 ahead of its equals.
TEST(DrawList, RunsThatDrawBeforeOrAfterEachOtherSortStably) {
    // Lists made of runs already in order: a later run wholly before an earlier one, one
    // whose last entries draw with the earlier run's first (they stay after them), runs
    // that interleave. Items 0 .. 3 have priorities 1, 3, 5, 7; each entry names one.
    const std::vector<std::vector<int>> cases = {
        {2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 1, 1, 1, 2, 2, 2, 2, 0, 0, 0, 0, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1},
        {2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 1, 1, 2, 2, 3, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1},
    };
    std::vector<ScreenItem*> items;
    for (int i = 0; i < 4; ++i)
        items.push_back(Item(200 + i, 1 + 2 * i, 0, 0));
    for (size_t c = 0; c < cases.size(); ++c) {
        DrawList draw;
        std::vector<std::pair<ScreenItem*, int32_t>> added;
        for (size_t n = 0; n < cases[c].size(); ++n) {
            ScreenItem* item = items[static_cast<size_t>(cases[c][n])];
            // The tag is the entry's place in the unsorted list and is unique within a case, so
            // comparing tags checks both the item and the order of ties.
            const int32_t tag = static_cast<int32_t>(n);
            draw.Add(item, {tag, 0, tag, 0});
            added.push_back({item, tag});
        }
        draw.Sort();
        std::stable_sort(added.begin(), added.end(), [](const auto& a, const auto& b) {
            return DrawsBefore(a.first, b.first);
        });
        for (int i = 0; i < draw.Count(); ++i)
            EXPECT_EQ(draw.At(i)->rect.left, added[static_cast<size_t>(i)].second)
                << "case " << c << ", entry " << i;
    }
    for (ScreenItem* item : items)
        delete item;
}

TEST(SIList, FindsDeletesAndGuardsItsLimits) {
    SIList list;
    ScreenItem* a = Item(10, 0, 0, 0);
    list.Add(a);
    list.Add(Item(11, 0, 0, 0));
    int index = 0;
    EXPECT_EQ(list.FindById(11, &index), 1);
    EXPECT_EQ(index, 1);
    // A failed search returns 0 and sets the index to -1, overwriting the 1 left by the search
    // before.
    EXPECT_EQ(list.FindById(12, &index), 0);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(list.Contains(a), 1);

    SIList copy;
    // Assignment makes new items with the same ids, so deleting from one list leaves the other's
    // items alone.
    copy = list;
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_NE(copy[0], a);
    EXPECT_EQ(copy[0]->mId, 10);

    list.Delete(a);
    EXPECT_EQ(list[0], nullptr);
    ScreenItem stranger(1, MakeViewCelInfo(0, 0, 0), Qel_Point{}, ScaleInfo(), 99);
    // An item that was never added gets a different report from an empty or out-of-range slot.
    EXPECT_FATAL(list.Delete(&stranger), 255, NumberedReport(kFatalScreenItemNotInPlane));
    EXPECT_FATAL(list.DeleteAt(0), 255, NumberedReport(kFatalNoListItemThere));
    EXPECT_FATAL(list.DeleteAt(5), 255, NumberedReport(kFatalNoListItemThere));
    list.Pack();
    EXPECT_EQ(list.Count(), 1);

    // The loop goes by Count because one item is left after Pack; it fills just the free slots.
    while (list.Count() < SIList::kCapacity)
        list.Add(Item(1000 + list.Count(), 0, 0, 0));
    ScreenItem* extra = Item(2000, 0, 0, 0);
    EXPECT_FATAL(list.Add(extra), 255, NumberedReport(kFatalRectListFull));
    // The refused item never joined the list, so the test still has to delete it.
    delete extra;
}

} // namespace
