// The index of draw entries by item and place, and the draw list's searches through it:
// the lowest slot of the item meeting the area, whatever the entries' sizes and places,
// and a spent index hands the search back rather than answer wrongly.
#include "DrawEntryIndex.h"
#include "DrawList.h"
#include "RectGrid.h"
#include "ScreenItem.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct Filed {
    int32_t id;
    Qel_Rect rect;
};

// The index's answer with the entries' own rectangles tested, as the draw list tests them.
int FirstOf(const DrawEntryIndex& index, const std::vector<Filed>& filed, int32_t id,
            const Qel_Rect& area) {
    return index.First(
        id, area, [&](int slot) { return filed[slot].id == id && filed[slot].rect.Meets(area); });
}

TEST(DrawEntryIndex, FindsTheLowestSlotOfTheItemMeetingTheArea) {
    const std::vector<Filed> filed = {
        {7, {100, 100, 120, 130}},     // 0
        {8, {100, 100, 120, 130}},     // 1: another item on the same place
        {7, {110, 110, 115, 115}},     // 2: inside 0
        {7, {0, 0, 639, 479}},         // 3: wide
        {9, {-500, -300, -450, -250}}, // 4: left of and above every cell
        {9, {5000, 6000, 5010, 6010}}, // 5: beyond the last cells
        {7, {200, 50, 210, 60}},       // 6
        {9, {4000, 4000, 4200, 4200}}, // 7: over the last cells and past them
        {7, {70, 64, 60, 80}},         // 8: empty, never filed
    };
    DrawEntryIndex index(64);
    for (int slot = 0; slot < static_cast<int>(filed.size()); ++slot)
        index.Insert(slot, filed[slot].id, filed[slot].rect);
    struct Case {
        int32_t id;
        Qel_Rect area;
        int expected;
    };
    const Case cases[] = {
        {7, {112, 112, 113, 113}, 0},      // 0, 2 and 3 meet: the lowest
        {8, {112, 112, 113, 113}, 1},      // only its own entries
        {7, {205, 55, 205, 55}, 3},        // 3 comes before 6
        {7, {300, 300, 310, 310}, 3},      // only the wide entry meets
        {8, {300, 300, 310, 310}, -1},     // nothing of 8 there
        {9, {-480, -280, -470, -270}, 4},  // found in the edge cell
        {9, {-440, -280, -430, -270}, -1}, // same cell, but does not meet
        {9, {5005, 6005, 5005, 6005}, 5},  // past the last cell
        {9, {4100, 4100, 4100, 4100}, 7},  // past the last cell, filed from inside
        {9, {4096, 0, 4096, 0}, -1},       // a last-column cell without 9's entries there
        {7, {65, 70, 65, 70}, 3},          // the empty entry is not there
        {7, {10, 10, 9, 9}, DrawEntryIndex::kNone},
        {7, {0, 0, 639, 479}, DrawEntryIndex::kAskWalk}, // too many cells to look at
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "id " << c.id << " area " << c.area.left << "," << c.area.top << ","
                     << c.area.right << "," << c.area.bottom);
        EXPECT_EQ(FirstOf(index, filed, c.id, c.area), c.expected);
    }
    // The caller's test decides: a refused entry gives way to the next.
    EXPECT_EQ(index.First(7, Qel_Rect{112, 112, 113, 113}, [](int slot) { return slot != 0; }), 2);
    index.Clear();
    EXPECT_EQ(FirstOf(index, filed, 7, Qel_Rect{112, 112, 113, 113}), DrawEntryIndex::kNone);
}

TEST(DrawEntryIndex, OutOfRoomItIsSpentUntilCleared) {
    DrawEntryIndex wide(64);
    for (int slot = 0; slot < DrawEntryIndex::kMaxWide; ++slot)
        wide.Insert(slot, 1, Qel_Rect{0, 0, 400, 400});
    EXPECT_FALSE(wide.Spent());
    EXPECT_EQ(wide.First(1, Qel_Rect{5, 5, 6, 6}, [](int) { return true; }), 0);
    wide.Insert(DrawEntryIndex::kMaxWide, 1, Qel_Rect{0, 0, 400, 400});
    EXPECT_TRUE(wide.Spent());
    EXPECT_EQ(wide.First(1, Qel_Rect{5, 5, 6, 6}, [](int) { return true; }),
              DrawEntryIndex::kAskWalk);
    wide.Clear();
    EXPECT_FALSE(wide.Spent());
    EXPECT_EQ(wide.First(1, Qel_Rect{5, 5, 6, 6}, [](int) { return true; }), DrawEntryIndex::kNone);

    // Two slots have room for six cells: two entries over four cells each do not fit.
    DrawEntryIndex nodes(2);
    nodes.Insert(0, 1, Qel_Rect{60, 60, 70, 70});
    EXPECT_FALSE(nodes.Spent());
    nodes.Insert(1, 1, Qel_Rect{120, 120, 130, 130});
    EXPECT_TRUE(nodes.Spent());
    EXPECT_EQ(nodes.First(1, Qel_Rect{65, 65, 65, 65}, [](int) { return true; }),
              DrawEntryIndex::kAskWalk);
}

// A seeded stream of additions, removals, packs, sorts and clears on one draw list, with
// entries of every size (a pixel to the whole plane and beyond, some far off the screen)
// and some without an item: after each step the list's search finds what a walk finds,
// through the index and with every list walked.
TEST(DrawEntryIndex, DrawListSearchesFindWhatAWalkFinds) {
    std::vector<ScreenItem> items;
    for (int id = 0; id < 6; ++id) {
        items.emplace_back(1, MakeViewCelInfo(0, 0, 0), Qel_Point{0, id * 7}, ScaleInfo(),
                           200 + id);
        items.back().mPriority = id % 3;
    }
    auto rectOf = [](std::mt19937& random) {
        auto pick = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        const int kind = pick(0, 19);
        const int left = kind == 0 ? pick(-6000, 6000) : pick(-40, 680);
        const int top = kind == 0 ? pick(-6000, 6000) : pick(-40, 500);
        if (kind == 1 || kind == 3)
            return Qel_Rect{left - 300, top - 200, left + 300, top + 200}; // wide
        if (kind == 2)
            return Qel_Rect{left, top, left - 1, top}; // empty
        return Qel_Rect{left, top, left + pick(0, 70), top + pick(0, 70)};
    };
    for (const bool walkOnly : {false, true}) {
        SCOPED_TRACE(walkOnly ? "walked" : "indexed");
        struct Restore {
            ~Restore() { RectGrid::SetWalkOnly(false); }
        } restore;
        RectGrid::SetWalkOnly(walkOnly);
        std::mt19937 random(31);
        DrawList list;
        auto walk = [&list](int32_t id, const Qel_Rect& r) {
            for (int i = 0; i < list.Count(); ++i)
                if (const DrawItem* entry = list.At(i))
                    if (entry->item != nullptr && entry->item->mId == id && entry->rect.Meets(r))
                        return i;
            return -1;
        };
        for (int step = 0; step < 6000; ++step) {
            const int op = static_cast<int>(random() % 20);
            if (op < 12 && !list.IsFull()) {
                ScreenItem* item = op == 0 ? nullptr : &items[random() % items.size()];
                list.Add(item, rectOf(random));
            } else if (op < 17 && list.Count() > 0) {
                const int i = static_cast<int>(random() % static_cast<unsigned>(list.Count()));
                if (list.At(i) != nullptr)
                    list.RemoveAt(i);
            } else if (op == 17) {
                list.Pack();
            } else if (op == 18) {
                list.Sort();
            }
            if (step % 1500 == 1499)
                list.Clear();
            for (int search = 0; search < 3; ++search) {
                const Qel_Rect r = rectOf(random);
                const int32_t id = items[random() % items.size()].mId;
                ASSERT_EQ(list.FirstMeeting(id, r), walk(id, r)) << "step " << step;
            }
        }
    }
}

} // namespace
