// A screen item: one thing drawn in a plane (a view cel, a picture cel, a kernel bitmap
// or a rectangle of one colour) at a position, with a priority, an optional scale and
// an optional inset. It builds its cel on demand and computes where it lands on the
// screen. The frame counters created, updated and deleted are set to 1 by a change and
// counted down by the frame computation, so each change is drawn in exactly one frame.
#pragma once

#include "CelInfo.h"
#include "QelTypes.h"
#include "Ratio.h"
#include "RectList.h"
#include "TrackedAlloc.h"

#include <cstdint>
#include <memory>

class CelObj;
class Plane;
class ScriptObjectAccess;

// Scaling of a screen item: x and y per 128, the scale that signal 3 gives at row 480
// (falling linearly to 0 at the plane's vanishing point) and the signal (0 none, 1 x and
// y per 128, 3 by the vanishing point).
struct ScaleInfo {
    int32_t x = 128;
    int32_t y = 128;
    int32_t max = 100;
    int32_t signal = 0;
    bool operator==(const ScaleInfo&) const = default;
};

enum ScaleSignal : int32_t { kScaleNone = 0, kScaleXY = 1, kScaleVanishing = 3 };

// Kernel selector indices of the script properties screen items and planes read.
enum ScreenSelector : int {
    kSelPlane = 2,
    kSelX = 3,
    kSelY = 4,
    kSelZ = 5,
    kSelScaleX = 6,
    kSelScaleY = 7,
    kSelMaxScale = 8,
    kSelPriority = 9,
    kSelFixedPriority = 10,
    kSelLeft = 11,
    kSelTop = 12,
    kSelRight = 13,
    kSelBottom = 14,
    kSelUseInset = 15,
    kSelView = 16,
    kSelLoop = 17,
    kSelCel = 18,
    kSelBitmap = 19,
    kSelBackColor = 39,
    kSelScaleSignal = 96,
    kSelVanishX = 97,
    kSelVanishY = 98,
    kSelPicture = 99,
    kSelMirrored = 121,
};

CelInfo MakeViewCelInfo(int32_t view, int32_t loop, int32_t cel);

// An item's own update rectangles, a rectangle list held apart from the item: most items
// have none, and without the list's room for its rectangles an item takes a few cache
// lines, not a few pages. The list is made on the first Add or copy of a list that holds
// some, and kept from then on.
class ItemUpdateRects {
public:
    ItemUpdateRects() = default;
    ItemUpdateRects(const ItemUpdateRects& other) { *this = other; }
    ItemUpdateRects& operator=(const ItemUpdateRects& other);

    void Add(const Qel_Rect& rect) { List().Add(rect); }
    void Clear() {
        if (mList != nullptr)
            mList->Clear();
    }
    // As RectList's (holes included); At only below Count().
    int Count() const { return mList != nullptr ? mList->Count() : 0; }
    const Qel_Rect* At(int i) const { return mList->At(i); }
    Qel_Rect* At(int i) { return mList->At(i); }

private:
    RectList& List();

    std::unique_ptr<RectList> mList;
};

class ScreenItem : public Tracked {
public:
    ScreenItem(int32_t planeId, const CelInfo& celInfo);
    // At the rectangle's top-left; a colour item takes the rectangle as its size.
    ScreenItem(int32_t planeId, const CelInfo& celInfo, const Qel_Rect& rect);
    ScreenItem(int32_t planeId, const CelInfo& celInfo, Qel_Point position, const ScaleInfo& scale);
    ScreenItem(int32_t planeId, const CelInfo& celInfo, Qel_Point position, const ScaleInfo& scale,
               int32_t id);
    // From a script object; the id is its handle.
    ScreenItem(ScriptObjectAccess& objects, uint16_t object);
    // The visible copy: what was drawn, without a cel.
    ScreenItem(const ScreenItem& other);
    ScreenItem& operator=(const ScreenItem&) = delete;
    ~ScreenItem();

    // Reads the script object again.
    void UpdateFromObject(ScriptObjectAccess& objects, uint16_t object);
    // Marks the item changed for the next frame; its cel is built again.
    void Update();
    // The visible copy takes over what the next frame shows of other.
    void Assign(const ScreenItem& other);
    // The cel, built when the item has none.
    CelObj* GetCel() { return mCel != nullptr && !mCelStale ? mCel : BuildCel(); }
    // Replaces the item's cel (the item owns it).
    void SetCel(CelObj* cel);
    // Where the item lands on the screen: screenRect, scaledPos, the update rectangles and
    // the ratios. Answers the new screen rectangle.
    Qel_Rect CalcRects(const Plane& plane);
    // Whether CalcRects places an unscaled item without inset or update rectangles by its
    // own short way (the default); off, every item takes the whole computation. Gives the
    // setting before.
    static bool SetPlainPlacement(bool on);
    // The rectangle the item covers in plane coordinates, unclipped.
    void GetNowSeenRect(const Plane& plane, Qel_Rect& out);
    int UpdateRectCount() const { return mUpdateRects.Count(); }
    // Priority when fixed, else the position's y.
    int32_t EffectivePriority() const { return mFixedPriority ? mPriority : mPos.y; }
    bool IsPicture() const { return mCelInfo.type == kCelPicture; }

    // The process-wide counter that numbers items made without an id.
    static int32_t NextId();

    int32_t mZ = 0;
    CelInfo mCelInfo;
    uint8_t mLineColour = 0;
    Qel_Point mPos{kUnsetValue, kUnsetValue};
    ScaleInfo mScale;
    int32_t mReserved1 = 0;
    int32_t mId = 0;
    int32_t mPicture = -1;
    int32_t mPlaneId = 0;
    int32_t mScreen = 0;
    int32_t mPriority = 0;
    int32_t mFixedPriority = 0;
    int32_t mUpdated = 0;
    int32_t mCreated = 1;
    int32_t mDeleted = 0;
    CelObj* mCel = nullptr;
    int32_t mUseInsetRect = 0;
    int32_t mUseUpdateRects = 0;
    int32_t mMirrored = 0;
    int32_t mInterlace = 0;
    int32_t mReserved3 = 0;
    Qel_Point mScaledPos;
    Qel_Rect mScreenRect = kUnsetRect;
    Ratio mRatioX;
    Ratio mRatioY;
    Qel_Rect mInsetRect = kUnsetRect;

private:
    void Init(int32_t planeId, const CelInfo& celInfo, int32_t id);
    // GetCel for an item without a cel or changed since it was built.
    CelObj* BuildCel();
    // CalcRects of the item whose rectangle is its whole cel, unscaled.
    Qel_Rect PlacePlain(const Plane& plane, const CelObj& cel);
    // The scale ratios of the item in the plane; false when the item is scaled to nothing.
    bool ScaleRatios(const Plane& plane, Ratio& x, Ratio& y) const;
    void ReadObject(ScriptObjectAccess& objects, uint16_t object, bool constructing);

    bool mCelStale = false; // changed since the cel was built

public:
    // Last: the list holds its rectangles in place, so the fields a frame reads of every
    // item lie together before it.
    ItemUpdateRects mUpdateRects;
};

// Drawing order: priority, then y + z, then id; a missing item comes after every item.
bool DrawsBefore(const ScreenItem& p, const ScreenItem& q);
bool DrawsBefore(const ScreenItem* p, const ScreenItem* q);

// A property of a script object, the handle checked first: one that is no Object is
// fatal (kFatalNotAnObject, reported for the module).
int16_t ReadScriptProperty(ScriptObjectAccess& objects, uint16_t object, int selector,
                           const char* module);
