/*
 * Keeps one screen's planes in priority order and works out, frame by frame, which rectangles each
 * of them has to draw or erase. Edits leave countdown marks on a plane (created, updated, moved,
 * deleted, priority changed), and CalcLists later weighs those marks against the visible list,
 * whose planes are separate copies of what was last shown. Entry i of the draw and erase lists
 * belongs to plane i, so the plane order must hold still during CalcLists; RemoveDeletedPlanes is
 * the one step that shifts it, and it shifts the lists too. A visible copy is overwritten only
 * after its plane has been compared with it.
 */
#include "PlaneList.h"

#include "DrawList.h"
#include "KernelErrorMgr.h"
#include "Plane.h"
#include "RectList.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kModule = "Screen";

// Adds the pieces of a split (none for -1 or 0); true when there were any.
bool AddPieces(RectList& list, const Qel_Rect* pieces, int count) {
    for (int p = 0; p < count; ++p)
        list.Add(pieces[p]);
    return count > 0;
}

// The visible copy of a plane, or null.
Plane* VisibleOf(PlaneList& visibleList, const Plane* plane) {
    // FindPlane leaves its output alone on a miss, so the null set here is what tells callers that
    // the visible list has no such plane.
    Plane* v = nullptr;
    visibleList.FindPlane(plane->mId, &v);
    return v;
}

} // namespace

PlaneList::~PlaneList() {
    // The visible list holds its own copies (see CalcPlaneLists), so each list can destroy its
    // planes without touching the other's.
    for (int i = 0; i < mCount; ++i)
        delete mPlanes[i];
}

int PlaneList::FindPlaneIndex(int32_t id, int* index) const {
    // A linear search, because the order is by priority and says nothing about ids.
    for (int i = 0; i < mCount; ++i) {
        if (mPlanes[i]->mId == id) {
            *index = i;
            return 1;
        }
    }
    *index = -1;
    return 0;
}

int PlaneList::FindPlane(int32_t id, Plane** plane) const {
    int index;
    if (!FindPlaneIndex(id, &index))
        return 0;
    *plane = mPlanes[index];
    return 1;
}

int PlaneList::HasPlane(int32_t id) const {
    int index;
    return FindPlaneIndex(id, &index);
}

void PlaneList::Insert(Plane* plane) {
    if (mCount >= kCapacity)
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalRectListFull);
    // Only the priority counts here: into priorities 10, 20, 20 a new 20 goes to index 1, ahead of
    // both equals whatever their ids. Sort is what orders ties by id.
    int at = 0;
    while (at < mCount && mPlanes[at]->mPriority < plane->mPriority)
        ++at;
    for (int i = mCount; i > at; --i)
        mPlanes[i] = mPlanes[i - 1];
    mPlanes[at] = plane;
    ++mCount;
}

void PlaneList::Sort() {
    // The comparison must stay strict. If it were true for equal entries, two of them would be
    // swapped on every pass and the loop below would not end.
    auto after = [](const Plane* a, const Plane* b) {
        return a->mPriority > b->mPriority || (a->mPriority == b->mPriority && a->mId > b->mId);
    };
    // Passes repeat until one makes no swap, so a list already in order costs a single pass. Empty
    // and one-plane lists do not enter the inner loop.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 0; i + 1 < mCount; ++i) {
            if (after(mPlanes[i], mPlanes[i + 1])) {
                std::swap(mPlanes[i], mPlanes[i + 1]);
                swapped = true;
            }
        }
    }
}

// The index must be valid: on an empty list the count would drop to -1 and the write would land
// before the array. RemoveAt checks the range first.
void PlaneList::Detach(int index) {
    for (int i = index; i + 1 < mCount; ++i)
        mPlanes[i] = mPlanes[i + 1];
    mPlanes[--mCount] = nullptr;
}

void PlaneList::RemoveAt(int index) {
    if (index < 0 || index >= mCount)
        return;
    Plane* plane = mPlanes[index];
    Detach(index);
    delete plane; // its items go with it
}

// Matches by id, not by address, so a copy from the other list can be passed to remove its
// counterpart here. If the argument is the listed object itself, it is destroyed by this call.
void PlaneList::DeletePlane(const Plane* plane) {
    int index;
    if (FindPlaneIndex(plane->mId, &index))
        RemoveAt(index);
}

// The list takes ownership only when it inserts the plane. When the id is already listed, the
// listed object is revived and the one passed in is neither stored nor freed.
void PlaneList::AddPlane(Plane* plane) {
    Plane* listed = nullptr;
    if (!FindPlane(plane->mId, &listed)) {
        plane->mScreenRect = Qel_Rect::Clip(plane->mScreenRect, mScreenRect);
        Insert(plane);
        return;
    }
    listed->mDeleted = 0;
    // A plane still waiting to be created is copied whole into the visible list by CalcPlaneLists,
    // so it needs no update mark.
    if (!listed->mCreated)
        listed->mUpdated = 1;
    Sort();
}

int PlaneList::FindScreenItem(int32_t planeId, int32_t itemId, ScreenItem** item) const {
    Plane* plane = nullptr;
    int index;
    if (!FindPlane(planeId, &plane) || !plane->mItems.FindById(itemId, &index))
        return 0;
    *item = plane->mItems[index];
    return 1;
}

namespace {

// Callers hand in their own line number, so the fatal report points at the forwarder that was
// called rather than at this helper.
Plane& Listed(const PlaneList& list, int32_t planeId, FatalError number, int line) {
    Plane* plane = nullptr;
    if (!list.FindPlane(planeId, &plane))
        KernelErrorMgr::FatalNumAt(kModule, line, number, planeId);
    return *plane;
}

} // namespace

void PlaneList::AddPicAt(int32_t planeId, int32_t picture, Qel_Point at, int32_t mirrored) {
    Listed(*this, planeId, kFatalNoSuchPlane, __LINE__).AddPicAt(picture, at, mirrored, 1);
}

void PlaneList::DeletePic(int32_t planeId, int32_t oldPicture, int32_t newPicture) {
    Listed(*this, planeId, kFatalNoSuchPlane, __LINE__).DeletePic(oldPicture, newPicture);
}

void PlaneList::MovePlaneItems(int32_t planeId, int32_t dx, int32_t dy, int32_t scrollPictures) {
    Listed(*this, planeId, kFatalNoSuchPlane, __LINE__).MovePlaneItems(dx, dy, scrollPictures);
}

int32_t PlaneList::TopScreenItemPriority(int32_t planeId) const {
    return Listed(*this, planeId, kFatalNoSuchPlane, __LINE__).TopScreenItemPriority();
}

void PlaneList::AddScreenItem(ScreenItem* item) {
    Listed(*this, item->mPlaneId, kFatalNoPlaneForScreenItem, __LINE__).AddScreenItem(item);
}

int32_t PlaneList::TopPlanePriority() const {
    // Ascending order puts the highest priority last; an empty list answers 0.
    return mCount > 0 ? mPlanes[mCount - 1]->mPriority : 0;
}

int32_t PlaneList::TopScriptPlanePriority() const {
    int32_t top = 0;
    // Relies on the ascending order: the walk stops at the first plane at or above
    // kKernelPlanePriority, and the last one passed holds the answer. Without a plane below that
    // limit the result is 0.
    for (int i = 0; i < mCount && mPlanes[i]->mPriority < kKernelPlanePriority; ++i)
        top = mPlanes[i]->mPriority;
    return top;
}

void PlaneList::MarkRemappedItems() {
    for (int i = 0; i < mCount; ++i)
        mPlanes[i]->MarkRemappedItems();
}

// The order of the steps matters. Vacated areas are read from the visible copies of deleted
// planes, which the second step destroys. Reordered overlaps compare old with new priorities, so
// they come before CalcPlaneLists overwrites the old ones. The transparent filter passes
// rectangles between lists and needs them filled.
void PlaneList::CalcLists(PlaneList& visibleList, DrawList** drawLists, RectList** eraseLists,
                          const Qel_Rect& extraRect) {
    EraseVacatedAreas(visibleList, eraseLists, extraRect);
    RemoveDeletedPlanes(visibleList, drawLists, eraseLists);
    EraseReorderedOverlaps(visibleList, eraseLists);
    CalcPlaneLists(visibleList, drawLists, eraseLists);
    FilterThroughTransparentPlanes(drawLists, eraseLists);
}

// What moved, grew, shrank or went away is repainted by the planes now covering it.
void PlaneList::EraseVacatedAreas(PlaneList& visibleList, RectList** eraseLists,
                                  const Qel_Rect& extraRect) {
    RectList pending; // rectangles to be repainted by whatever plane covers them
    int added = 0;
    if (!extraRect.IsEmpty()) {
        pending.Add(extraRect);
        added = 1;
    }
    for (int i = 0; i < mCount; ++i) {
        Plane* p = mPlanes[i];
        const Plane* v = VisibleOf(visibleList, p);
        if (!p->mDeleted) {
            if (v != nullptr && p->mMoved) {
                Qel_Rect pieces[4];
                // Split yields the parts of the first rectangle outside the second: -1 means they
                // do not meet, 0 that nothing is left over. A plane moved from columns 0-99 to
                // 10-109 leaves columns 0-9 to be repainted by others.
                const int n = Qel_Rect::Split(v->mScreenRect, p->mScreenRect, pieces);
                if (n < 0) {
                    if (!v->mScreenRect.IsEmpty())
                        pending.Add(v->mScreenRect);
                    ++added;
                } else if (AddPieces(pending, pieces, n)) {
                    ++added;
                }
                // The newly covered strip, columns 100-109 in that example, is needed only when
                // the plane does not redraw itself completely anyway.
                if (!p->mRedrawAll) {
                    const int m = Qel_Rect::Split(p->mScreenRect, v->mScreenRect, pieces);
                    if (AddPieces(pending, pieces, m))
                        ++added;
                }
            }
        } else if (v != nullptr && !v->mScreenRect.IsEmpty()) {
            pending.Add(v->mScreenRect);
            ++added;
        }
        if (added != 0)
            GiveToCoveringPlanes(pending, eraseLists);
    }
}

// Each pending rectangle goes to the erase list of the topmost plane it meets (unless that
// plane redraws all); the pieces outside that plane stay pending.
void PlaneList::GiveToCoveringPlanes(RectList& pending, RectList** eraseLists) {
    // The count is read again on each pass, so pieces added past w get their own search for a
    // covering plane.
    for (int w = 0; w < pending.Count(); ++w) {
        const Qel_Rect* rect = pending.At(w);
        if (rect == nullptr)
            continue;
        // Top to bottom, stopping at the first hit, because lower planes are hidden there.
        // Transparent planes are passed over, so the rectangle reaches what shows through them.
        for (int q = mCount - 1; q >= 0; --q) {
            Plane* cover = mPlanes[q];
            Qel_Rect x;
            if (cover->mDeleted || cover->mType == kPlaneTransparent ||
                !Qel_Rect::Intersect(cover->mScreenRect, *rect, x))
                continue;
            if (!cover->mRedrawAll)
                eraseLists[q]->Add(x);
            Qel_Rect pieces[4];
            // The split has to come before RemoveAt, since rect points at the entry about to be
            // removed.
            const int n = Qel_Rect::Split(*rect, cover->mScreenRect, pieces);
            pending.RemoveAt(w);
            AddPieces(pending, pieces, n);
            break;
        }
    }
    pending.Pack();
}

// Deleted planes go, with their visible copies and their two lists.
void PlaneList::RemoveDeletedPlanes(PlaneList& visibleList, DrawList** drawLists,
                                    RectList** eraseLists) {
    // Walks downwards so that closing a gap moves only planes already visited.
    for (int i = mCount - 1; i >= 0; --i) {
        Plane* p = mPlanes[i];
        if (!p->mDeleted)
            continue;
        // The mark is a countdown: a plane marked 2 survives this frame and goes in the next.
        if (--p->mDeleted > 0)
            continue;
        int v;
        if (visibleList.FindPlaneIndex(p->mId, &v))
            visibleList.RemoveAt(v);
        DrawList* draw = drawLists[i];
        RectList* erase = eraseLists[i];
        draw->Clear();
        erase->Clear();
        // The two lists rotate to the end just as the planes close up. Removing plane 1 of 4
        // leaves the lists in the order 0, 2, 3, 1. This runs before RemoveAt, while mCount still
        // includes the plane.
        for (int k = i; k + 1 < mCount; ++k) {
            drawLists[k] = drawLists[k + 1];
            eraseLists[k] = eraseLists[k + 1];
        }
        drawLists[mCount - 1] = draw;
        eraseLists[mCount - 1] = erase;
        RemoveAt(i);
    }
}

// A changed priority swaps which plane shows where two planes overlap. What is left over
// from above lies over bare screen or transparent planes only and is not theirs.
void PlaneList::EraseReorderedOverlaps(PlaneList& visibleList, RectList** eraseLists) {
    RectList pending;
    for (int o = 0; o < mCount; ++o) {
        Plane* po = mPlanes[o];
        if (!po->mPriorityChanged)
            continue;
        --po->mPriorityChanged;
        const Plane* vo = VisibleOf(visibleList, po);
        Qel_Rect overlap;
        if (vo == nullptr || !Qel_Rect::Intersect(po->mScreenRect, vo->mScreenRect, overlap))
            continue;
        pending.Add(overlap);
        for (int i = mCount - 1; i >= 0; --i) {
            Plane* pi = mPlanes[i];
            if (pi == po)
                continue;
            const Plane* vi = VisibleOf(visibleList, pi);
            // The product is negative when the two planes changed sides and 0 when they tie before
            // or after. With old priorities 10 and 20 and new ones 30 and 20 it is -10 * 10 =
            // -100, so they swapped. The 64-bit differences cannot wrap.
            const bool swapped =
                vi != nullptr && (int64_t{vo->mPriority} - vi->mPriority) *
                                         (int64_t{po->mPriority} - pi->mPriority) <=
                                     0;
            // The repaint belongs to whichever plane is in front now; on a tie that is pi.
            RectList& owner = po->mPriority > pi->mPriority ? *eraseLists[o] : *eraseLists[i];
            // Fixed before the loop so that pieces lying outside pi, added below, wait for the
            // next plane instead of being split against pi again.
            const int before = pending.Count();
            for (int w = 0; w < before; ++w) {
                const Qel_Rect* rect = pending.At(w);
                if (rect == nullptr)
                    continue;
                Qel_Rect pieces[4];
                const int n = Qel_Rect::Split(*rect, pi->mScreenRect, pieces);
                if (n < 0)
                    continue;
                if (n == 0) {
                    if (swapped)
                        owner.Add(*rect);
                } else {
                    AddPieces(pending, pieces, n);
                    Qel_Rect both;
                    if (swapped && Qel_Rect::Intersect(po->mScreenRect, pi->mScreenRect, both))
                        owner.Add(both);
                }
                pending.RemoveAt(w);
            }
            pending.Pack();
        }
    }
}

// Every plane's own lists; then the visible list takes the new and the changed planes.
void PlaneList::CalcPlaneLists(PlaneList& visibleList, DrawList** drawLists,
                               RectList** eraseLists) {
    for (int i = 0; i < mCount; ++i) {
        Plane* p = mPlanes[i];
        // Looked up afresh for each plane, because an Insert further down shifts the visible
        // list's entries.
        Plane* v = VisibleOf(visibleList, p);
        if (p->mScreenRect.IsEmpty())
            p->DecrementItemCounts(v, 0);
        else if (!p->mRedrawAll)
            p->CalcLists(v, *this, *drawLists[i], *eraseLists[i]);
        else
            p->RedrawAll(v, *this, *drawLists[i], *eraseLists[i]);
        if (p->mMoved)
            --p->mMoved;
        if (p->mCreated) {
            // The visible list gets a copy of its own, as both lists delete their planes. A plane
            // that is also marked updated keeps that mark for the next frame.
            visibleList.Insert(new (kModule, __LINE__) Plane(*p));
            --p->mCreated;
        } else if (p->mUpdated) {
            if (v != nullptr)
                v->Assign(*p);
            --p->mUpdated;
        }
    }
}

// Transparent planes take over what changes beneath them, and what they erase goes to the
// planes below.
void PlaneList::FilterThroughTransparentPlanes(DrawList** drawLists, RectList** eraseLists) {
    if (std::none_of(mPlanes, mPlanes + mCount,
                     [](const Plane* p) { return p->mType == kPlaneTransparent; }))
        return;
    // Going upwards, plane i's lists have already been through the filters of the planes below it
    // when they are offered to the transparent planes above.
    for (int i = 0; i < mCount; ++i) {
        for (int k = i + 1; k < mCount; ++k)
            if (mPlanes[k]->mType == kPlaneTransparent)
                mPlanes[k]->FilterUpEraseRects(*drawLists[k], *eraseLists[i]);
        if (mPlanes[i]->mType == kPlaneTransparent)
            for (int k = i - 1; k >= 0; --k)
                mPlanes[k]->FilterDownEraseRects(*drawLists[k], *eraseLists[k], *eraseLists[i]);
        for (int k = i + 1; k < mCount; ++k)
            if (mPlanes[k]->mType == kPlaneTransparent)
                mPlanes[k]->FilterUpDrawRects(*drawLists[k], *drawLists[i]);
    }
}
