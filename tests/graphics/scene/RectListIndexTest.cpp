// The index of a show list's rectangles as slots come and go, and the indexed list that
// uses it: what a search finds must be what a plain model of the bands (or a walk of every
// slot) finds, through removals, packs, clears and copies.
#include "RectListIndex.h"
#include "RectGrid.h"
#include "RectList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

namespace {

// The column band of 32 pixels a coordinate falls in: 0 .. 31, those beyond in the edge
// bands.
int Band(int32_t coordinate) {
    return std::clamp(coordinate / 32 - (coordinate < 0 && coordinate % 32 != 0 ? 1 : 0), 0, 31);
}

// The row band of 16 pixels: 0 .. 63.
int RowBand(int32_t coordinate) {
    return std::clamp(coordinate / 16 - (coordinate < 0 && coordinate % 16 != 0 ? 1 : 0), 0, 63);
}

// Whether the rectangle crosses one of the area's row bands and one of its column bands.
bool SharesCells(const Qel_Rect& rect, const Qel_Rect& area) {
    return Band(rect.left) <= Band(area.right) && Band(rect.right) >= Band(area.left) &&
           RowBand(rect.top) <= RowBand(area.bottom) && RowBand(rect.bottom) >= RowBand(area.top);
}

// A list of slots as the index is told of them: a rectangle, or a hole.
using Slots = std::vector<std::optional<Qel_Rect>>;

std::vector<int32_t> Expected(const Slots& slots, const Qel_Rect& area) {
    std::vector<int32_t> found;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (slots[i] && !slots[i]->IsEmpty() && SharesCells(*slots[i], area))
            found.push_back(i);
    return found;
}

Qel_Rect RandomRect(std::mt19937& random) {
    // Mostly small ones over the screen; some long, some beyond the index's span, some
    // empty.
    std::uniform_int_distribution<int> kind(0, 9), at(-100, 1200), size(0, 70), wide(0, 900);
    const int left = at(random), top = at(random);
    switch (kind(random)) {
    case 0:
        return {left, top, left + wide(random), top + size(random)};
    case 1:
        return {left, top, left - 1 - size(random), top + size(random)};
    default:
        return {left, top, left + size(random), top + size(random)};
    }
}

TEST(RectListIndex, FindsWhatAModelOfItsBandsFinds) {
    // Many rectangles at once (key sets of several words, and of more words than the
    // short paths serve), slots emptied and packed, and clears.
    for (const int live : {40, 150, 400}) {
        SCOPED_TRACE(live);
        std::mt19937 random(static_cast<unsigned>(live));
        RectListIndex index(RectList::kFrameCapacity);
        Slots slots;
        int filled = 0, most = 0;
        for (int step = 0; step < 6000; ++step) {
            most = std::max(most, filled);
            const int op = static_cast<int>(random() % 20);
            if (op < 10 && filled < live && slots.size() < RectList::kFrameCapacity) {
                const Qel_Rect r = RandomRect(random);
                index.Insert(static_cast<int>(slots.size()), r);
                slots.push_back(r);
                ++filled;
            } else if (op < 17 && !slots.empty()) {
                const int i = static_cast<int>(random() % slots.size());
                if (slots[i]) {
                    index.Remove(i);
                    slots[i].reset();
                    --filled;
                }
            } else if (op < 19) {
                std::vector<uint8_t> holes;
                for (const auto& slot : slots)
                    holes.push_back(slot ? 1 : 0);
                index.Pack(holes.data(), static_cast<int>(holes.size()));
                std::erase_if(slots, [](const auto& slot) { return !slot; });
            } else if (step % 53 == 0) {
                index.Clear();
                slots.clear();
                filled = 0;
            }
            Qel_Rect area = RandomRect(random);
            if (area.IsEmpty())
                area = {area.left, area.top, area.left + 40, area.bottom};
            const int found = index.Query(area);
            if (found == RectListIndex::kEverySlot) {
                // Only for areas over more cells than the index serves.
                EXPECT_GT((Band(area.right) - Band(area.left) + 1) *
                              (RowBand(area.bottom) - RowBand(area.top) + 1),
                          RectListIndex::kMaxQueryCells);
                continue;
            }
            ASSERT_EQ(std::vector<int32_t>(index.Found(), index.Found() + found),
                      Expected(slots, area))
                << "step " << step;
        }
        EXPECT_EQ(most, live); // the index held as many as asked for
    }
}

TEST(RectListIndex, EmptyAndHugeAreasAskForAWalk) {
    RectListIndex index(10);
    index.Insert(0, {0, 0, 9, 9});
    EXPECT_EQ(index.Query({5, 5, 4, 4}), RectListIndex::kEverySlot);
    EXPECT_EQ(index.Query({0, 0, 639, 479}), RectListIndex::kEverySlot);
    EXPECT_EQ(index.Query({0, 0, 9, 9}), 1);
    // A removed slot's key serves the next rectangle; the old place finds nothing.
    index.Remove(0);
    index.Insert(1, {500, 400, 509, 409});
    EXPECT_EQ(index.Query({0, 0, 9, 9}), 0);
    ASSERT_EQ(index.Query({505, 405, 505, 405}), 1);
    EXPECT_EQ(index.Found()[0], 1);
}

// The slots of an indexed list that a search must find: the filled ones meeting the area.
std::vector<int32_t> MeetingByWalk(const RectList& list, const Qel_Rect& area) {
    std::vector<int32_t> meeting;
    for (int i = 0; i < list.Count(); ++i)
        if (const Qel_Rect* r = list.At(i); r != nullptr && r->Meets(area))
            meeting.push_back(i);
    return meeting;
}

TEST(RectListIndex, AnIndexedListFindsEverySlotAWalkFinds) {
    std::mt19937 random(11);
    RectList list(RectList::kFrameCapacity, true), other(RectList::kFrameCapacity, true);
    int searched = 0;
    for (int step = 0; step < 8000; ++step) {
        const int op = static_cast<int>(random() % 20);
        if (op < 11 && !list.IsFull()) {
            list.Add(RandomRect(random));
        } else if (op < 17 && list.Count() > 0) {
            list.RemoveAt(static_cast<int>(random() % static_cast<unsigned>(list.Count())));
        } else if (op < 19) {
            list.Pack();
        } else if (step % 5 == 0) {
            // A copy files what it takes; the list it came from goes on unchanged.
            other = list;
            std::swap(list, other);
        } else if (step % 7 == 0) {
            list.Clear();
        }
        const Qel_Rect area = RandomRect(random);
        std::vector<int32_t> near;
        const bool indexed = list.VisitNear(area, [&near](int slot) {
            near.push_back(slot);
            return false;
        });
        const std::vector<int32_t> walked = MeetingByWalk(list, area);
        if (!indexed)
            continue;
        ++searched;
        ASSERT_TRUE(std::is_sorted(near.begin(), near.end())) << "step " << step;
        ASSERT_EQ(std::adjacent_find(near.begin(), near.end()), near.end()) << "step " << step;
        for (int32_t slot : near)
            ASSERT_NE(list.At(slot), nullptr) << "step " << step << " slot " << slot;
        std::vector<int32_t> missed;
        std::set_difference(walked.begin(), walked.end(), near.begin(), near.end(),
                            std::back_inserter(missed));
        ASSERT_TRUE(missed.empty()) << "step " << step << " missed slot " << missed.front();
    }
    // Most searches went through the index rather than a walk.
    EXPECT_GT(searched, 4000);
}

} // namespace
