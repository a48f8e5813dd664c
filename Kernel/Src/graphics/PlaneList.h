// The planes of one screen (up to 100, owned), in ascending priority, ties by ascending
// id. Each screen keeps two: the plane list that scripts, the game and the kernel edit,
// and the visible plane list that mirrors what is on the screen now. Once a frame
// CalcLists compares the two and fills a draw list and an erase list for every plane.
#pragma once

#include "QelTypes.h"

#include <cstdint>

class DrawList;
class Plane;
class RectList;
class ScreenItem;

class PlaneList {
public:
    static constexpr int kCapacity = 100;

    PlaneList() = default;
    PlaneList(const PlaneList&) = delete;
    PlaneList& operator=(const PlaneList&) = delete;
    ~PlaneList();

    int FindPlaneIndex(int32_t id, int* index) const;
    int FindPlane(int32_t id, Plane** plane) const;
    int HasPlane(int32_t id) const;
    // Inserts before the first plane of the same or a higher priority; a full list is
    // fatal (kFatalRectListFull).
    void Insert(Plane* plane);
    void Sort();
    // Destroys the plane at the index with its items and closes the gap.
    void RemoveAt(int index);
    void DeletePlane(const Plane* plane);
    // Adds a new plane clipped to the screen; a plane of that id already listed (one
    // brought back while it was being deleted) is taken back instead.
    void AddPlane(Plane* plane);
    int FindScreenItem(int32_t planeId, int32_t itemId, ScreenItem** item) const;

    // Forwarders to the plane of that id; a missing plane is fatal (kFatalNoSuchPlane).
    void AddPicAt(int32_t planeId, int32_t picture, Qel_Point at, int32_t mirrored);
    void DeletePic(int32_t planeId, int32_t oldPicture, int32_t newPicture);
    void MovePlaneItems(int32_t planeId, int32_t dx, int32_t dy, int32_t scrollPictures);
    int32_t TopScreenItemPriority(int32_t planeId) const;
    // Adds the item to its plane; a missing plane is fatal (kFatalNoPlaneForScreenItem).
    void AddScreenItem(ScreenItem* item);

    int32_t TopPlanePriority() const;
    int32_t TopScriptPlanePriority() const;
    void MarkRemappedItems();

    // The frame computation: one draw list and one erase list per plane (indexed like
    // the planes; a plane removed on the way takes its two lists to the end of the
    // arrays, emptied). extraRect is repainted whatever changed.
    void CalcLists(PlaneList& visibleList, DrawList** drawLists, RectList** eraseLists,
                   const Qel_Rect& extraRect);

    int Count() const { return mCount; }
    Plane* At(int i) const { return mPlanes[i]; }
    Plane* operator[](int i) const { return mPlanes[i]; }

    Qel_Rect mScreenRect;

private:
    // Takes the plane out without destroying it.
    void Detach(int index);

    // The steps of CalcLists, in order; the first hands its rectangles on through
    // GiveToCoveringPlanes.
    void EraseVacatedAreas(PlaneList& visibleList, RectList** eraseLists,
                           const Qel_Rect& extraRect);
    void RemoveDeletedPlanes(PlaneList& visibleList, DrawList** drawLists, RectList** eraseLists);
    void EraseReorderedOverlaps(PlaneList& visibleList, RectList** eraseLists);
    void CalcPlaneLists(PlaneList& visibleList, DrawList** drawLists, RectList** eraseLists);
    void FilterThroughTransparentPlanes(DrawList** drawLists, RectList** eraseLists);
    void GiveToCoveringPlanes(RectList& pending, RectList** eraseLists);

    Plane* mPlanes[kCapacity] = {};
    int32_t mCount = 0;
};
