// A plane: a rectangular layer of a screen with a priority, a background (a colour,
// nothing, or the cels of a picture resource) and its own screen items. Once a frame the
// plane compares itself with its visible copy (the plane of the same id in the visible
// plane list, whose item list runs index by index parallel to this one) and turns the
// changes of its items into a draw list and an erase list.
#pragma once

#include "QelTypes.h"
#include "SIList.h"
#include "ScreenItem.h"
#include "TrackedAlloc.h"

#include <cstdint>

class DrawList;
class PlaneList;
struct ItemPlaces;
class RectList;
class ScriptObjectAccess;

// Plane types.
enum PlaneType : int32_t {
    kPlaneColour = 0,             // filled with the back colour
    kPlanePicture = 1,            // the cels of a picture
    kPlaneTransparent = 2,        // nothing of its own; planes below show through
    kPlaneOpaque = 3,             // erased parts are not filled
    kPlaneTransparentPicture = 4, // a picture whose cels all use their skip colour
    kPlaneNoErase = 5,            // not filled by the erase step
};

// Picture codes.
enum PlanePicture : int32_t {
    kPictureColour = -1,
    kPictureTransparent = -2,
    kPictureOpaque = -3,
    kPictureTransparentPicture = -4,
};

// Kernel planes live at priority 10000 and above.
constexpr int32_t kKernelPlanePriority = 10000;

class Plane : public Tracked {
public:
    // A script plane.
    Plane(ScriptObjectAccess& objects, uint16_t object, const ScaleInfo& scale = ScaleInfo());
    // A kernel plane over a rectangle, above every plane of the screen.
    Plane(const Qel_Rect& rect, int16_t screen);
    // A plane of the game object library; the picture number counts for picture types.
    Plane(int32_t pictureCode, uint8_t backColor, const Qel_Rect& rect, int16_t screen,
          int32_t priority, Qel_Point vanishPt, int32_t picture, int32_t mirrored);
    // The visible copy, with copies of the items.
    Plane(const Plane& other);
    Plane& operator=(const Plane&) = delete;
    ~Plane() = default;

    // The visible copy takes over the plane's fields (not the items).
    void Assign(const Plane& other);
    void UpdateFromObject(ScriptObjectAccess& objects, uint16_t object, const ScaleInfo& scale);
    void SetTypeFromPicture();
    void UpdatePlaneRect() { mPlaneRect = mGameRect; }
    void SetRedrawAll() { mRedrawAll = 1; }

    void AddScreenItem(ScreenItem* item);
    // Deletes the item of the same id; none is fatal (kFatalScreenItemNotInPlane).
    void DeleteScreenItem(const ScreenItem* item);
    void UpdateScreenItem(ScreenItem* item);
    int32_t TopScreenItemPriority() const;
    int GetNowSeenRect(int32_t id, Qel_Rect& out);
    void DeletePic(int32_t picture);
    void DeletePic(int32_t oldPicture, int32_t newPicture);
    void DeleteAllPics();
    void MovePlaneItems(int32_t dx, int32_t dy, int32_t scrollPictures);
    void AddPictureCels();
    void AddPicAt(int32_t picture, Qel_Point at, int32_t mirrored, int32_t replace);
    // The point moved by the plane's top-left (looked up in the visible list of its screen
    // first); 1 when the visible plane was used. A plane in neither list is fatal
    // (kFatalNoSuchPlane).
    static int GlobalToLocal(int32_t planeId, Qel_Point& point);
    static int LocalToGlobal(int32_t planeId, Qel_Point& point);

    // Change detection against the visible copy (null when the plane was never drawn).
    void Sync(const Plane* visible);

    // The frame computation of the plane (visible: its visible copy or null).
    void CalcLists(Plane* visible, PlaneList& planeList, DrawList& drawList, RectList& eraseList);
    void RedrawAll(Plane* visible, PlaneList& planeList, DrawList& drawList, RectList& eraseList);
    void DecrementItemCounts(Plane* visible, int force);
    void FilterUpEraseRects(DrawList& drawList, const RectList& lowerEraseList);
    void FilterDownEraseRects(DrawList& drawList, RectList& eraseList, RectList& higherEraseList);
    void FilterUpDrawRects(DrawList& drawList, const DrawList& lowerDrawList);
    void MarkRemappedItems();
    void BreakEraseListByPlanes(RectList& eraseList, const PlaneList& planeList) const;
    void BreakDrawListByPlanes(DrawList& drawList, const PlaneList& planeList) const;
    void MergeToDrawList(ScreenItem* item, const Qel_Rect& rect, DrawList& drawList) const;
    static void MergeToRectList(const Qel_Rect& rect, RectList& eraseList);

    // The process-wide counter that numbers kernel planes.
    static int32_t NextId();

    int32_t mId = 0;
    int32_t mType = kPlaneColour;
    uint8_t mBackColor = 0;
    Qel_Rect mGameRect = kUnsetRect;
    int32_t mMirrored = 0;
    int32_t mPicture = kPictureColour;
    int32_t mPriority = 0;
    Qel_Point mVanishPt;
    int16_t mScreen = 0;
    int32_t mCreated = 1;
    ScaleInfo mScale;
    int32_t mDeleted = 0;
    int32_t mMoved = 0;
    Qel_Rect mScreenRect = kUnsetRect;
    Qel_Point mResolution{640, 480};
    Qel_Rect mPlaneRect = kUnsetRect;
    int32_t mPriorityChanged = 0;
    int32_t mRedrawAll = 1;
    SIList mItems;
    int32_t mUpdated = 0;
    int32_t mPictureChanged = 0;

private:
    void InitRects();
    // Merges into the draw list the part of each item (not deleted; with changedToo also
    // the updated and created ones) that lies in the rectangle, in the order of the item
    // list; `places`, when given, holds the unchanged items of the list (all that a merge
    // without changedToo can take), indexed by their screen rectangles when many.
    void MergeItemsMeeting(const Qel_Rect& rect, DrawList& drawList, bool changedToo,
                           const ItemPlaces* places = nullptr);
    // MergeToDrawList without the closing pack: the holes it leaves are closed now and
    // then, so that merging stays cheap in a long list (a caller that walks the list by
    // position walks only entries that merging never removes).
    void MergeIntoDrawList(ScreenItem* item, const Qel_Rect& rect, DrawList& drawList) const;
    // Makes the picture item of cel i at the position with the plane's settings.
    ScreenItem* NewPictureItem(int32_t picture, int32_t cel, Qel_Point position,
                               const ScaleInfo& scale, int32_t mirrored);
};
