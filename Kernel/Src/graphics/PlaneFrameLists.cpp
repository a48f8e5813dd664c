// The per-frame lists of a plane: what its items' changes draw and erase, cut by the
// planes above, with the items under erased and redrawn areas pulled in; the filters of
// transparent planes; and the count-down of the items' frame counters.
#include "CelObj.h"
#include "CelRemap.h"
#include "DrawList.h"
#include "Plane.h"
#include "PlaneList.h"
#include "RectGrid.h"
#include "RectList.h"

#include <algorithm>

namespace {

// Item i of the visible copy: the same screen item as this plane's item i, or null.
ScreenItem* VisibleItem(Plane* visible, int i) {
    return visible != nullptr && i < visible->mItems.Count() ? visible->mItems[i] : nullptr;
}

bool RemapActive() {
    return *GetCelRemapState().activeCount != 0;
}

// The bounding box of two rectangles.
Qel_Rect Bounds(const Qel_Rect& a, const Qel_Rect& b) {
    return Qel_Rect{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                    a.right > b.right ? a.right : b.right,
                    a.bottom > b.bottom ? a.bottom : b.bottom};
}

// The screen rectangles of the planes above this one that hide what lies under them, in
// plane order, found once for all the rectangles of a list.
struct OccludersAbove {
    OccludersAbove(const Plane& self, const PlaneList& list) {
        int k;
        if (!list.FindPlaneIndex(self.mId, &k))
            return;
        const int count = list.Count();
        for (int j = k + 1; j < count; ++j) {
            const Plane* above = list[j];
            if (above == nullptr || above->mType == kPlaneTransparent ||
                above->mType == kPlaneTransparentPicture)
                continue;
            rects[n++] = above->mScreenRect;
        }
    }
    // Cuts one rectangle by the first of them it meets: the number of its pieces (then in
    // `pieces`), or -1 when it meets none and stays whole.
    int Cut(const Qel_Rect& rect, Qel_Rect pieces[4]) const {
        for (int j = 0; j < n; ++j) {
            const int result = Qel_Rect::Split(rect, rects[j], pieces);
            if (result >= 0)
                return result;
        }
        return -1;
    }

    Qel_Rect rects[PlaneList::kCapacity];
    int n = 0;
};

} // namespace

// The unchanged items of a list (there, not deleted, updated or created), by their places
// in the list, ascending; when there are many, also filed under their screen rectangles.
struct ItemPlaces {
    RectGrid* grid = nullptr;
    const int32_t* slots = nullptr;
    int count = 0;
    int32_t topPriority = 0; // the highest priority among them
    bool apart = false;      // the rectangles merged for them meet no entry of their item
};

namespace {

bool Unchanged(const ScreenItem& item) {
    return !item.mDeleted && !item.mUpdated && !item.mCreated;
}

ItemPlaces UnchangedItemPlaces(const SIList& items) {
    // One store for the program: the lists of one plane are made at a time, on the main
    // thread.
    static int32_t slots[SIList::kCapacity];
    static RectGrid grid(SIList::kCapacity);
    ItemPlaces places;
    places.slots = slots;
    for (int i = 0; i < items.Count(); ++i) {
        const ScreenItem* item = items[i];
        if (item == nullptr || !Unchanged(*item))
            continue;
        if (places.count == 0 || item->mPriority > places.topPriority)
            places.topPriority = item->mPriority;
        slots[places.count++] = i;
    }
    if (places.count >= RectGrid::kWorthFrom) {
        grid.Clear();
        for (int k = 0; k < places.count; ++k)
            grid.Insert(slots[k], items[slots[k]]->mScreenRect);
        places.grid = &grid;
    }
    return places;
}

// Calls visit(i) for each index of the item list whose item may meet rect, ascending: of
// every item without places, else of the unchanged items.
template <class Visit>
void ForItemsNear(const SIList& items, const ItemPlaces* places, const Qel_Rect& rect,
                  Visit&& visit) {
    if (places == nullptr) {
        for (int i = 0; i < items.Count(); ++i)
            visit(i);
        return;
    }
    const int found = places->grid != nullptr ? places->grid->Query(rect) : RectGrid::kEverySlot;
    if (found == RectGrid::kEverySlot) {
        for (int k = 0; k < places->count; ++k)
            visit(places->slots[k]);
        return;
    }
    const int32_t* slots = places->grid->Found();
    for (int k = 0; k < found; ++k)
        visit(slots[k]);
}

// Whether no two of the first `count` rectangles of the list meet: a sweep over them by
// left edge, each compared with those still open across it. The answer is false, as if
// some met, once the comparisons outnumber the rectangles many times over.
bool NoTwoMeet(const RectList& list, int count) {
    struct Edge {
        int32_t left;
        int32_t slot;
    };
    // One store for the program: the lists of one plane are made at a time, on the main
    // thread.
    static Edge edges[RectList::kFrameCapacity];
    static Edge scratch[RectList::kFrameCapacity];
    static int runs[RectList::kFrameCapacity + 1];
    static int32_t open[RectList::kFrameCapacity];
    int n = 0;
    for (int i = 0; i < count && i < RectList::kFrameCapacity; ++i)
        if (const Qel_Rect* r = list.At(i); r != nullptr && !r->IsEmpty())
            edges[n++] = Edge{r->left, i};
    if (n < 2)
        return true;
    SortByRuns(edges, edges + n, scratch, runs,
               [](const Edge& a, const Edge& b) { return a.left < b.left; });
    long budget = 8L * n + 64;
    int opened = 0;
    for (int k = 0; k < n; ++k) {
        const Qel_Rect& r = *list.At(edges[k].slot);
        int kept = 0;
        for (int j = 0; j < opened; ++j) {
            const Qel_Rect& o = *list.At(open[j]);
            if (o.right < r.left)
                continue; // closed before this one starts, and before every later one
            if (o.top <= r.bottom && r.top <= o.bottom)
                return false;
            open[kept++] = open[j];
        }
        budget -= opened;
        if (budget < 0)
            return false;
        opened = kept;
        open[opened++] = edges[k].slot;
    }
    return true;
}

// Holes are closed once they outnumber the entries.
void CloseManyHoles(DrawList& drawList) {
    if (drawList.Holes() > 64 && drawList.Holes() > drawList.Count() - drawList.Holes())
        drawList.Pack();
}

void PackIfHoles(DrawList& drawList) {
    if (drawList.Holes() != 0)
        drawList.Pack();
}

} // namespace

void Plane::CalcLists(Plane* visible, PlaneList& planeList, DrawList& drawList,
                      RectList& eraseList) {
    const bool remap = RemapActive();
    const bool startedEmpty = drawList.Count() == 0;
    const int n = mItems.Count();
    for (int i = 0; i < n && i < mItems.Count(); ++i) {
        ScreenItem* item = mItems[i];
        if (item == nullptr)
            continue;
        ScreenItem* seen = VisibleItem(visible, i);
        const Qel_Rect visRect =
            seen != nullptr ? Qel_Rect::Clip(seen->mScreenRect, mScreenRect) : Qel_Rect{};
        const bool hadPlace = seen != nullptr && !visRect.IsEmpty();
        auto erase = [&](const Qel_Rect& r) {
            if (remap)
                MergeToRectList(r, eraseList);
            else
                eraseList.Add(r);
        };

        if (item->mDeleted) {
            if (hadPlace)
                erase(visRect);
            continue;
        }
        if (!item->mUpdated && !item->mCreated)
            continue;
        item->GetCel();
        const Qel_Rect r = item->CalcRects(*this);
        if (item->mCreated) {
            if (!r.IsEmpty()) {
                drawList.Add(item, r);
                if (remap)
                    MergeToRectList(r, eraseList);
            }
        } else if (remap) {
            if (!r.IsEmpty() && hadPlace && r.Meets(visRect)) {
                drawList.Add(item, r);
                MergeToRectList(Bounds(r, visRect), eraseList);
            } else {
                if (!r.IsEmpty()) {
                    drawList.Add(item, r);
                    MergeToRectList(r, eraseList);
                }
                if (hadPlace)
                    MergeToRectList(visRect, eraseList);
            }
        } else if (item->mUseUpdateRects) {
            if (!r.IsEmpty() && !(r == visRect)) {
                if (hadPlace)
                    eraseList.Add(visRect);
                drawList.Add(item, r);
            } else {
                for (int u = 0; u < item->mUpdateRects.Count(); ++u)
                    if (const Qel_Rect* part = item->mUpdateRects.At(u))
                        if (!part->IsEmpty())
                            drawList.Add(item, *part);
            }
        } else {
            if (!r.IsEmpty())
                drawList.Add(item, r);
            if (hadPlace)
                eraseList.Add(visRect);
        }
    }

    BreakEraseListByPlanes(eraseList, planeList);
    BreakDrawListByPlanes(drawList, planeList);
    const int drawn = drawList.Count();
    const int erased = eraseList.Count();

    // Every unchanged item under an erased rectangle is drawn again there, in drawing
    // order. In a list that started empty the unchanged items have no entries yet: an
    // item's entries come only from the erased rectangles before, so when no two of them
    // meet, a part never meets an entry of its item and goes into the list as it is.
    mItems.Sort();
    ItemPlaces places = UnchangedItemPlaces(mItems);
    if (places.count != 0) {
        places.apart = startedEmpty && !RectGrid::WalkOnly() && NoTwoMeet(eraseList, erased);
        for (int e = 0; e < erased; ++e)
            if (const Qel_Rect* rect = eraseList.At(e))
                MergeItemsMeeting(*rect, drawList, false, &places);
    }
    mItems.Unsort();

    // Without remapping, the unchanged items above a drawn part are drawn again there.
    // The first `drawn` entries are those of changed items, which merging never removes.
    if (!remap) {
        places = UnchangedItemPlaces(mItems);
        for (int d = 0; d < drawn && places.count != 0; ++d) {
            const DrawItem* entry = drawList.At(d);
            // An entry above every unchanged item has none over it.
            if (entry == nullptr || entry->item->mPriority > places.topPriority)
                continue;
            const ScreenItem* below = entry->item;
            const Qel_Rect part = entry->rect;
            ForItemsNear(mItems, &places, part, [&](int i) {
                ScreenItem* item = mItems[i];
                Qel_Rect x;
                if (item == nullptr || !Unchanged(*item))
                    return;
                const bool under = below->mPriority < item->mPriority ||
                                   (below->mPriority == item->mPriority && below->mId < item->mId);
                if (under && Qel_Rect::Intersect(item->mScreenRect, part, x))
                    MergeIntoDrawList(item, x, drawList);
            });
        }
    }
    PackIfHoles(drawList);
    DecrementItemCounts(visible, 0);
}

void Plane::RedrawAll(Plane* visible, PlaneList& planeList, DrawList& drawList,
                      RectList& eraseList) {
    const int n = mItems.Count();
    for (int i = 0; i < n && i < mItems.Count(); ++i) {
        ScreenItem* item = mItems[i];
        if (item == nullptr || item->mDeleted)
            continue;
        item->GetCel();
        const Qel_Rect r = item->CalcRects(*this);
        if (!r.IsEmpty())
            MergeIntoDrawList(item, r, drawList);
    }
    eraseList.Clear();
    if (!mScreenRect.IsEmpty() && mType != kPlanePicture && mType != kPlaneOpaque)
        eraseList.Add(mScreenRect);
    BreakEraseListByPlanes(eraseList, planeList);
    BreakDrawListByPlanes(drawList, planeList);
    --mRedrawAll;
    DecrementItemCounts(visible, 1);
}

void Plane::BreakEraseListByPlanes(RectList& eraseList, const PlaneList& planeList) const {
    const OccludersAbove occluders(*this, planeList);
    for (int i = 0; i < eraseList.Count(); ++i) {
        const Qel_Rect* rect = eraseList.At(i);
        if (rect == nullptr)
            continue;
        Qel_Rect pieces[4];
        const int n = occluders.Cut(*rect, pieces);
        if (n < 0)
            continue;
        eraseList.RemoveAt(i);
        for (int p = n - 1; p >= 0; --p)
            eraseList.Add(pieces[p]);
    }
    eraseList.Pack();
}

void Plane::BreakDrawListByPlanes(DrawList& drawList, const PlaneList& planeList) const {
    const OccludersAbove occluders(*this, planeList);
    for (int i = 0; i < drawList.Count(); ++i) {
        const DrawItem* entry = drawList.At(i);
        if (entry == nullptr)
            continue;
        Qel_Rect pieces[4];
        const int n = occluders.Cut(entry->rect, pieces);
        if (n < 0)
            continue;
        ScreenItem* item = entry->item;
        drawList.RemoveAt(i);
        for (int p = n - 1; p >= 0; --p)
            drawList.Add(item, pieces[p]);
    }
    drawList.Pack();
}

void Plane::MergeToDrawList(ScreenItem* item, const Qel_Rect& rect, DrawList& drawList) const {
    const int holes = drawList.Holes();
    MergeIntoDrawList(item, rect, drawList);
    if (drawList.Holes() != holes)
        drawList.Pack();
}

void Plane::MergeIntoDrawList(ScreenItem* item, const Qel_Rect& rect, DrawList& drawList) const {
    // Mostly the rectangle meets no entry of its item and is added as it is.
    const Qel_Rect first = Qel_Rect::Clip(rect, item->mScreenRect);
    if (first.IsEmpty() || drawList.FirstMeeting(item->mId, first) < 0) {
        if (!first.IsEmpty()) {
            if (drawList.IsFull() && drawList.Holes() != 0)
                drawList.Pack();
            drawList.Add(item, first);
        }
        CloseManyHoles(drawList);
        return;
    }
    RectList pending;
    pending.Add(rect);
    for (int r = 0; r < pending.Count(); ++r) {
        Qel_Rect* slot = pending.At(r);
        if (slot == nullptr)
            continue;
        Qel_Rect piece = Qel_Rect::Clip(*slot, item->mScreenRect);
        pending.RemoveAt(r);
        if (piece.IsEmpty())
            continue;
        const int d = drawList.FirstMeeting(item->mId, piece);
        if (d < 0) {
            // A full list may still hold the holes of earlier merges.
            if (drawList.IsFull() && drawList.Holes() != 0)
                drawList.Pack();
            drawList.Add(item, piece);
            continue;
        }
        Qel_Rect left[2];
        const int n = Qel_Rect::MergeBand(piece, drawList.At(d)->rect, left);
        pending.Add(piece);
        for (int p = n - 1; p >= 0; --p)
            pending.Add(left[p]);
        drawList.RemoveAt(d);
    }
    CloseManyHoles(drawList);
}

void Plane::MergeToRectList(const Qel_Rect& rect, RectList& eraseList) {
    // Each pending rectangle remembers the first erase rectangle it still has to be
    // compared with: the pieces of a split start after the rectangle that split it.
    RectList pending;
    int firstToCompare[RectList::kCapacity];
    pending.Add(rect);
    firstToCompare[0] = 0;
    const int erased = eraseList.Count();
    for (int r = 0; r < pending.Count(); ++r) {
        const Qel_Rect* slot = pending.At(r);
        if (slot == nullptr)
            continue;
        const Qel_Rect piece = *slot;
        for (int e = firstToCompare[r]; e < erased; ++e) {
            const Qel_Rect* other = eraseList.At(e);
            if (other == nullptr)
                continue;
            if (other->Contains(piece.left, piece.top) &&
                other->Contains(piece.right, piece.bottom)) {
                pending.RemoveAt(r);
                break;
            }
            Qel_Rect pieces[4];
            const int n = Qel_Rect::Split(piece, *other, pieces);
            if (n < 0)
                continue;
            pending.RemoveAt(r);
            for (int p = n - 1; p >= 0; --p) {
                firstToCompare[pending.Count()] = e + 1;
                pending.Add(pieces[p]);
            }
            break;
        }
    }
    pending.Pack();
    for (int r = 0; r < pending.Count(); ++r)
        eraseList.Add(*pending.At(r));
}

void Plane::DecrementItemCounts(Plane* visible, int force) {
    for (int i = 0; i < mItems.Count(); ++i) {
        ScreenItem* item = mItems[i];
        if (item == nullptr)
            continue;
        ScreenItem* seen = VisibleItem(visible, i);
        if (seen != nullptr && seen->mId == item->mId && (item->mUpdated || force))
            seen->Assign(*item);
        if (item->mUpdated)
            --item->mUpdated;
        if (item->mCreated) {
            --item->mCreated;
            if (visible != nullptr)
                visible->mItems.Add(new ("Plane", __LINE__) ScreenItem(*item));
        }
        if (item->mDeleted) {
            --item->mDeleted;
            if (item->mDeleted <= 0) {
                int at = i;
                if (visible != nullptr && (seen == nullptr || seen->mId != item->mId) &&
                    !visible->mItems.FindById(item->mId, &at))
                    at = -1;
                if (visible != nullptr && at >= 0)
                    visible->mItems.DeleteAt(at);
                mItems.DeleteAt(i);
            }
        }
    }
    mItems.Pack();
    if (visible != nullptr)
        visible->mItems.Pack();
}

void Plane::MergeItemsMeeting(const Qel_Rect& rect, DrawList& drawList, bool changedToo,
                              const ItemPlaces* places) {
    const bool apart = places != nullptr && places->apart;
    ForItemsNear(mItems, places, rect, [&](int i) {
        ScreenItem* item = mItems[i];
        Qel_Rect x;
        if (item == nullptr || item->mDeleted ||
            (!changedToo && (item->mUpdated || item->mCreated)) ||
            !Qel_Rect::Intersect(item->mScreenRect, rect, x))
            return;
        if (!apart) {
            MergeIntoDrawList(item, x, drawList);
            return;
        }
        // x lies within the item's rectangle and meets none of its entries.
        if (drawList.IsFull() && drawList.Holes() != 0)
            drawList.Pack();
        drawList.Add(item, x);
    });
}

void Plane::FilterUpEraseRects(DrawList& drawList, const RectList& lowerEraseList) {
    for (int e = 0; e < lowerEraseList.Count(); ++e)
        if (const Qel_Rect* rect = lowerEraseList.At(e))
            MergeItemsMeeting(*rect, drawList, true);
    PackIfHoles(drawList);
}

void Plane::FilterDownEraseRects(DrawList& drawList, RectList& eraseList,
                                 RectList& higherEraseList) {
    const bool seeThrough = mType == kPlaneTransparent || mType == kPlaneTransparentPicture;
    for (int h = 0; h < higherEraseList.Count(); ++h) {
        const Qel_Rect* higher = higherEraseList.At(h);
        if (higher == nullptr)
            continue;
        Qel_Rect c;
        if (seeThrough) {
            c = *higher;
        } else {
            if (!Qel_Rect::Intersect(*higher, mScreenRect, c))
                continue;
            MergeToRectList(c, eraseList);
        }
        MergeItemsMeeting(c, drawList, true);
        if (seeThrough)
            continue;
        // The part over this plane is absorbed here; the rest stays for the planes below.
        Qel_Rect pieces[4];
        const int n = Qel_Rect::Split(*higher, c, pieces);
        higherEraseList.RemoveAt(h);
        for (int p = 0; p < n; ++p)
            higherEraseList.Add(pieces[p]);
    }
    higherEraseList.Pack();
    PackIfHoles(drawList);
}

void Plane::FilterUpDrawRects(DrawList& drawList, const DrawList& lowerDrawList) {
    const int count = lowerDrawList.Count();
    for (int d = 0; d < count; ++d)
        if (const DrawItem* entry = lowerDrawList.At(d))
            MergeItemsMeeting(entry->rect, drawList, true);
    PackIfHoles(drawList);
}

void Plane::MarkRemappedItems() {
    for (int i = 0; i < mItems.Count(); ++i) {
        ScreenItem* item = mItems[i];
        if (item == nullptr || item->mDeleted || item->mCreated)
            continue;
        CelObj* cel = item->GetCel();
        if (cel != nullptr && cel->mRemap)
            item->mUpdated = 1;
    }
}
