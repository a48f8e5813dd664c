// The index of rectangles by place, and the lists that search through it: an indexed
// list must find exactly what a walk of every slot finds, in the same order.
#include "RectGrid.h"
#include "DrawList.h"
#include "GraphicsMgr.h"
#include "RectList.h"
#include "ScreenItem.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The slots a query answers that hold a rectangle meeting the area.
std::vector<int> Meeting(RectGrid& grid, const std::vector<Qel_Rect>& filed, const Qel_Rect& area) {
    // Query answers a count, with the slots themselves in Found(), or kEverySlot when the caller
    // has to walk the list instead.
    const int found = grid.Query(area);
    EXPECT_NE(found, RectGrid::kEverySlot);
    // A negative answer is treated as none, so the range cannot run backwards after the check
    // above has failed.
    std::vector<int> slots(grid.Found(), grid.Found() + (found > 0 ? found : 0));
    // Lists act on the first match, so slots must come in ascending order, and a rectangle filed
    // under several cells must be answered once.
    EXPECT_TRUE(std::is_sorted(slots.begin(), slots.end()));
    EXPECT_EQ(std::adjacent_find(slots.begin(), slots.end()), slots.end());
    // The grid may answer slots that merely share a cell with the area, so they are narrowed down
    // to real meetings before comparing.
    std::vector<int> meeting;
    for (int slot : slots)
        if (filed[slot].Meets(area))
            meeting.push_back(slot);
    return meeting;
}

// The reference answer. It knows nothing of Drop or Clear, so after those the tests state or
// adjust the expected slots themselves.
std::vector<int> MeetingByWalk(const std::vector<Qel_Rect>& filed, const Qel_Rect& area) {
    std::vector<int> meeting;
    for (int i = 0; i < static_cast<int>(filed.size()); ++i)
        if (filed[i].Meets(area))
            meeting.push_back(i);
    return meeting;
}

TEST(RectGrid, FindsEveryRectangleThatMeetsTheArea) {
    // The position in this list is the slot number. Besides ordinary places there are rectangles
    // left of 0 and far beyond the screen, one whose right edge is before its left, and single
    // pixels at both ends of the int32_t range, where working out a cell must not overflow.
    const std::vector<Qel_Rect> filed = {
        {0, 0, 9, 9},
        {30, 30, 33, 33},
        {-500, -20, -1, 40}, // left of 0
        {1000, 0, 5000, 10},
        {0, 2000, 10, 2010},
        {0, 0, 639, 479}, // beyond, wide
        {5, 5, 4, 4},
        {31, 0, 32, 1023},
        {-9, -9, -9, -9}, // empty, tall
        {INT32_MIN, 0, INT32_MIN, 0},
        {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
    };
    RectGrid grid(static_cast<int>(filed.size()));
    for (int i = 0; i < static_cast<int>(filed.size()); ++i)
        grid.Insert(i, filed[i]);
    // Chosen to reach the odd places too: negative coordinates, areas far right and far below the
    // screen, and both ends of the integer range.
    const Qel_Rect areas[] = {
        {0, 0, 0, 0},
        {8, 8, 31, 31},
        {-3, 0, -2, 0},
        {4000, 5, 4001, 5},
        {5, 2005, 5, 2005},
        {600, 400, 700, 500},
        {32, 500, 32, 500},
        {5, 5, 5, 5},
        {INT32_MIN, 0, INT32_MIN + 1, 1},
        {INT32_MAX - 1, INT32_MAX - 1, INT32_MAX, INT32_MAX},
    };
    for (const Qel_Rect& area : areas) {
        SCOPED_TRACE(::testing::Message() << area.left << "," << area.top);
        EXPECT_EQ(Meeting(grid, filed, area), MeetingByWalk(filed, area));
    }
    // Empty areas and areas over too many cells are left to a walk.
    EXPECT_EQ(grid.Query({5, 5, 4, 4}), RectGrid::kEverySlot);
    // Cells are 32 pixels wide and high, so this area spans 32 by 32 = 1024 of them.
    EXPECT_EQ(grid.Query({0, 0, 1023, 1023}), RectGrid::kEverySlot);
    // Dropped slots, wide or not, are no longer answered.
    grid.Drop(0);
    grid.Drop(5);
    // Slots 0 and 5 meet this area as well and are still in `filed`, so their absence shows that
    // the grid itself has forgotten them.
    EXPECT_EQ(Meeting(grid, filed, {8, 8, 31, 31}), (std::vector<int>{1, 7}));
    grid.Clear();
    // An empty grid answers 0, which is a definite "none", and not kEverySlot.
    EXPECT_EQ(grid.Query({0, 0, 9, 9}), 0);
}

TEST(RectGrid, DroppedSlotsLeaveTheirCellsAndCellsEmptiedTakeNewSlots) {
    // Slots 0 to 3 share cells; a query after drops takes their nodes out of the chains,
    // first, last and all of them, and slots filed afterwards are found with the rest.
    const std::vector<Qel_Rect> filed = {
        {0, 0, 40, 40}, {10, 10, 20, 20}, {35, 5, 70, 20}, {0, 0, 5, 5},
        {2, 2, 3, 3},   {38, 8, 39, 9},   {0, 0, 63, 63},
    };
    RectGrid grid(static_cast<int>(filed.size()));
    for (int i = 0; i < 4; ++i)
        grid.Insert(i, filed[i]);
    // Two cells by two, so a query over it passes through the chains of all the slots filed here.
    const Qel_Rect all{0, 0, 63, 63};
    grid.Drop(0);
    EXPECT_EQ(Meeting(grid, filed, all), (std::vector<int>{1, 2, 3}));
    grid.Drop(3);
    EXPECT_EQ(Meeting(grid, filed, all), (std::vector<int>{1, 2}));
    // Two drops with no query between them, so the next query has to clear out the last two slots
    // together.
    grid.Drop(1);
    grid.Drop(2);
    EXPECT_EQ(Meeting(grid, filed, all), std::vector<int>{});
    // These go into cells whose chains have just been emptied, and must not bring back any earlier
    // slot.
    for (int i = 4; i < 7; ++i)
        grid.Insert(i, filed[i]);
    EXPECT_EQ(Meeting(grid, filed, all), (std::vector<int>{4, 5, 6}));
    // One pixel in the second column of cells. Slots 0 and 2 covered it too but were dropped, and
    // slot 4 lies in the first column.
    EXPECT_EQ(Meeting(grid, filed, {38, 8, 38, 8}), (std::vector<int>{5, 6}));
}

TEST(RectGrid, ManySlotsOverManyCellsAreAllFound) {
    // Rectangles of 24 cells and of 117 cells, past the first
    // 64-slot word, with drops among them; a Clear forgets them all.
    std::vector<Qel_Rect> filed;
    // Every third rectangle is 12 * 32 + 1 pixels wide and 8 * 32 + 1 high, which touches 13
    // columns and 9 rows, 117 cells. The others touch 6 columns and 4 rows, 24 cells. 200 slots
    // need four words of 64.
    for (int i = 0; i < 200; ++i)
        filed.push_back(i % 3 == 0 ? Qel_Rect{i, 0, i + 12 * 32, 8 * 32}
                                   : Qel_Rect{i, 0, i + 5 * 32, 3 * 32});
    RectGrid grid(static_cast<int>(filed.size()));
    for (int i = 0; i < static_cast<int>(filed.size()); ++i)
        grid.Insert(i, filed[i]);
    EXPECT_EQ(Meeting(grid, filed, {100, 50, 100, 50}), MeetingByWalk(filed, {100, 50, 100, 50}));
    EXPECT_EQ(Meeting(grid, filed, {0, 0, 0, 0}), MeetingByWalk(filed, {0, 0, 0, 0}));
    // At y 200 just the tall rectangles remain, as the others end at y 96, and of those the ones
    // starting at x 6 or later reach x 390.
    EXPECT_EQ(Meeting(grid, filed, {390, 200, 390, 200}),
              MeetingByWalk(filed, {390, 200, 390, 200}));
    // Both slots fall in the third word, which holds 128 to 191.
    grid.Drop(130);
    grid.Drop(131);
    std::vector<int> expected = MeetingByWalk(filed, {300, 20, 300, 20});
    // The walk still reads the dropped rectangles from `filed`, so the two slots are taken out of
    // its answer if they are there.
    std::erase_if(expected, [](int slot) { return slot == 130 || slot == 131; });
    EXPECT_EQ(Meeting(grid, filed, {300, 20, 300, 20}), expected);
    grid.Clear();
    EXPECT_EQ(grid.Query({100, 50, 100, 50}), 0);
}

// Starts up to 40 pixels outside the left and top edges; widths run from 1 to 61 and heights from
// 1 to 31. The random numbers are drawn in a fixed order, since the values in braces are evaluated
// from left to right, so a seed gives the same rectangles again.
Qel_Rect RandomRect(std::mt19937& random, int reach) {
    std::uniform_int_distribution<int> at(-40, reach), size(0, 60);
    const int left = at(random), top = at(random);
    return {left, top, left + size(random), top + size(random) / 2};
}

// The rectangles in list order; the holes are left out (the two lists close them at
// different times).
std::vector<Qel_Rect> Contents(const RectList& list) {
    std::vector<Qel_Rect> rects;
    for (int i = 0; i < list.Count(); ++i)
        if (list.At(i) != nullptr)
            rects.push_back(*list.At(i));
    return rects;
}

TEST(RectGrid, AnIndexedShowListMergesAsAWalkedOne) {
    for (int threshold : {0, 40, 3000}) {
        SCOPED_TRACE(threshold);
        std::mt19937 random(static_cast<unsigned>(threshold) + 1);
        // The two lists differ in the last argument alone, which switches the index on, and are
        // given the same rectangles.
        RectList walked(RectList::kFrameCapacity, false), indexed(RectList::kFrameCapacity, true);
        for (int frame = 0; frame < 6; ++frame) {
            for (int i = 0; i < 400; ++i) {
                // Odd frames spread over a wider range than the even ones, past the right and
                // bottom edges of a 640 x 480 screen.
                const Qel_Rect r = RandomRect(random, frame % 2 ? 1100 : 640);
                GraphicsMgr::MergeShowRect(r, walked, threshold);
                GraphicsMgr::MergeShowRect(r, indexed, threshold);
                // Compared after each rectangle and not once per frame, so that a failure names
                // the first one that was merged differently.
                ASSERT_EQ(Contents(walked), Contents(indexed))
                    << "frame " << frame << " rect " << i;
            }
            // Closing the holes moves rectangles to other slots, and the index has to follow, as
            // the next frame merges into the packed list.
            walked.Pack();
            indexed.Pack();
            // The lists are emptied after frames 2 and 5 only, so the frames between start with
            // the rectangles left by the one before.
            if (frame % 3 == 2) {
                walked.Clear();
                indexed.Clear();
            }
        }
    }
}

// Rectangles that mostly fall into rows: `rows` tops `step` apart with a height each, spans
// of any width that meet, touch or stand apart; every `strayEvery`-th (when not 0) of a
// height of its own.
std::vector<Qel_Rect> RowRects(std::mt19937& random, int count, int rows, int step, int strayEvery,
                               int spread) {
    std::uniform_int_distribution<int> row(0, rows - 1), height(1, 32), at(-20, spread),
        width(1, 40);
    // One height per row, drawn before the rectangles, so that those of a row share top and bottom
    // and can join without waste when their spans meet.
    std::vector<int> heights;
    for (int i = 0; i < rows; ++i)
        heights.push_back(height(random));
    std::vector<Qel_Rect> rects;
    for (int i = 0; i < count; ++i) {
        const int k = row(random), left = at(random);
        const int top = k * step, bottom = top + heights[k] - 1;
        // With 37 the strays are numbers 36, 73 and so on. They start one pixel lower and end
        // three lower than their row, so they do not line up with it. The test for 0 comes first
        // to keep the remainder from dividing by zero.
        if (strayEvery != 0 && i % strayEvery == strayEvery - 1)
            rects.push_back({left, top + 1, left + width(random), bottom + 3});
        else
            rects.push_back({left, top, left + width(random) - 1, bottom});
    }
    return rects;
}

// MergeShowRects must be indistinguishable from calling MergeShowRect on the same rectangles in
// order: same contents, same order, also when the list starts partly filled or runs full.
TEST(RectGrid, RectanglesMergedTogetherGiveWhatOneAtATimeGives) {
    struct Case {
        const char* name;
        int count, rows, step, strayEvery, spread, capacity;
    };
    // A step of 20 is less than the greatest height of 32, so those rows can overlap. Step 0 with
    // one row puts everything at the same top. The case with kCapacity offers more rectangles than
    // there are slots, so a full list is also reached the same way.
    const Case cases[] = {
        {"rows far apart", 200, 4, 120, 0, 660, RectList::kFrameCapacity},
        {"rows within reach of each other", 200, 6, 20, 0, 660, RectList::kFrameCapacity},
        {"a rectangle of another height now and then", 300, 5, 90, 37, 660,
         RectList::kFrameCapacity},
        {"more rows than are merged together", 300, 40, 40, 0, 660, RectList::kFrameCapacity},
        {"rows of many spans apart", 400, 2, 200, 0, 4000, RectList::kFrameCapacity},
        {"more rectangles than a short list holds", 300, 3, 100, 0, 9000, RectList::kCapacity},
        {"the same row over and over", 250, 1, 0, 0, 300, RectList::kFrameCapacity},
    };
    for (const Case& c : cases) {
        for (int threshold : {0, 40, 3000}) {
            for (unsigned seed = 1; seed <= 4; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << c.name << ", threshold " << threshold << ", seed " << seed);
                // Seeded afresh for each threshold, so the thresholds are tried on the same
                // rectangles.
                std::mt19937 random(seed);
                const std::vector<Qel_Rect> rects =
                    RowRects(random, c.count, c.rows, c.step, c.strayEvery, c.spread);
                // Into an empty list, and into one that holds the first third already.
                for (const size_t held : {size_t{0}, rects.size() / 3}) {
                    RectList together(c.capacity, true), alone(c.capacity, true);
                    // The first part goes into both lists one at a time, so they start out equal
                    // and differ just in how the rest is merged.
                    for (size_t i = 0; i < held; ++i) {
                        GraphicsMgr::MergeShowRect(rects[i], together, threshold);
                        GraphicsMgr::MergeShowRect(rects[i], alone, threshold);
                    }
                    GraphicsMgr::MergeShowRects(rects.data() + held,
                                                static_cast<int>(rects.size() - held), together,
                                                threshold);
                    for (size_t i = held; i < rects.size(); ++i)
                        GraphicsMgr::MergeShowRect(rects[i], alone, threshold);
                    ASSERT_EQ(Contents(together), Contents(alone)) << "held " << held;
                }
            }
        }
    }
    // A list whose own rectangles touch (added as they are, not merged) keeps them apart.
    RectList together(RectList::kFrameCapacity, true), alone(RectList::kFrameCapacity, true);
    // Merged with threshold 0 these two would become {0, 0, 19, 9}; Add puts them in as they
    // stand.
    for (const Qel_Rect& r : {Qel_Rect{0, 0, 9, 9}, Qel_Rect{10, 0, 19, 9}}) {
        together.Add(r);
        alone.Add(r);
    }
    // Both new rectangles stand clear of the first two and of each other, so merging them gives no
    // reason to join the pair that touches.
    const Qel_Rect more[] = {{30, 0, 39, 9}, {50, 40, 59, 49}};
    GraphicsMgr::MergeShowRects(more, 2, together, 0);
    for (const Qel_Rect& r : more)
        GraphicsMgr::MergeShowRect(r, alone, 0);
    EXPECT_EQ(Contents(together), Contents(alone));
}

TEST(RectGrid, DrawEntriesAreFoundAsAWalkFindsThem) {
    // Filled completely before the list is given pointers to the items, because a growing vector
    // may move its elements.
    std::vector<ScreenItem> items;
    for (int id = 0; id < 4; ++id)
        items.emplace_back(1, MakeViewCelInfo(0, 0, 0), Qel_Point{}, ScaleInfo(), 100 + id);
    std::mt19937 random(7);
    DrawList list;
    // The reference search: the lowest slot whose entry belongs to the item and meets the
    // rectangle, or -1. Holes are passed over.
    auto walk = [&list](int32_t id, const Qel_Rect& r) {
        for (int i = 0; i < list.Count(); ++i)
            if (const DrawItem* entry = list.At(i))
                if (entry->item->mId == id && entry->rect.Meets(r))
                    return i;
        return -1;
    };
    for (int step = 0; step < 3000; ++step) {
        // Six in ten steps add, three remove and one packs, so the list grows while holes keep
        // appearing. When it is full, a step that would add removes instead.
        const int op = static_cast<int>(random() % 10);
        if (op < 6 && !list.IsFull()) {
            list.Add(&items[random() % items.size()], RandomRect(random, 700));
        } else if (op < 9 && list.Count() > 0) {
            // The slot picked may already be a hole, and then this step removes nothing.
            const int i = static_cast<int>(random() % static_cast<unsigned>(list.Count()));
            if (list.At(i) != nullptr)
                list.RemoveAt(i);
        } else if (op == 9) {
            list.Pack();
        }
        // After every 500th step the list is emptied just before the search, which must then find
        // nothing.
        if (step % 500 == 499)
            list.Clear();
        const Qel_Rect r = RandomRect(random, 700);
        const int32_t id = items[random() % items.size()].mId;
        // Checked after every step, so that an index left stale by an add, a removal or a pack
        // shows at the step that caused it or soon after.
        ASSERT_EQ(list.FirstMeeting(id, r), walk(id, r)) << "step " << step;
    }
}

} // namespace
