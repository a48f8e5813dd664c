/*
 * Turns a screen item, described by a script object or by kernel code, into a cel and the screen
 * rectangle it covers. ReadObject fills in the description, BuildCel makes the cel from it and
 * keeps it until it is stale or replaced, and CalcRects combines cel, scale and plane into
 * mScreenRect, mScaledPos, the ratios and the priority that DrawsBefore compares. Items read from
 * a script object hold mPos.y with z already taken off, so mZ is added back where the row before
 * lifting is needed. An item without a fixed priority has to pass through CalcRects before a sort
 * can rely on its priority.
 */
#include "ScreenItem.h"

#include "CelObj.h"
#include "KernelErrorMgr.h"
#include "MulGraphMgr.h"
#include "Plane.h"
#include "ScriptObjectAccess.h"
#include "Singletons.h"

#include <algorithm>

namespace {

constexpr const char* kModule = "Si";

// Items made without an id are numbered above every script handle.
int32_t gScreenItemCounter = 0x10000;

// While true, CalcRects may take the PlacePlain shortcut; when false, items go the long way.
bool gPlainPlacement = true;

// Gives -1 as the screen while there is no graphics manager to ask.
int32_t ScreenOfPlane(int32_t planeId) {
    return gGraphMgr != nullptr ? gGraphMgr->FindPlaneScreen(planeId) : -1;
}

// The cel's own rectangle {0, 0, w - 1, h - 1}.
Qel_Rect CelBounds(const CelObj& cel) {
    return Qel_Rect{0, 0, cel.mWidth - 1, cel.mHeight - 1};
}

// Scales a rectangle by the ratios: left and top truncate, right and bottom keep the last
// pixel's column when enlarging.
void ScaleRect(Qel_Rect& r, const Ratio& x, const Ratio& y) {
    auto lo = [](int32_t v, const Ratio& k) {
        return static_cast<int32_t>(int64_t{v} * k.mNumer / k.mDenom);
    };
    // Enlarging maps the edge after the last pixel and steps back one: right 9 at 256/128 gives 10
    // * 2 - 1 = 19, so columns 0 to 9 fill 0 to 19, where plain truncation would stop at 18.
    // Shrinking by 64/128 gives 9 / 2 = 4. The products are taken in 64 bits so that large
    // coordinates don't overflow them.
    auto hi = [&lo](int32_t v, const Ratio& k) {
        if (k.mNumer > k.mDenom)
            return static_cast<int32_t>((int64_t{v} + 1) * k.mNumer / k.mDenom - 1);
        return lo(v, k);
    };
    r.left = lo(r.left, x);
    r.top = lo(r.top, y);
    r.right = hi(r.right, x);
    r.bottom = hi(r.bottom, y);
}

bool IsScaled(const Ratio& x, const Ratio& y) {
    return x.mNumer != x.mDenom || y.mNumer != y.mDenom;
}

int16_t Read(ScriptObjectAccess& objects, uint16_t object, int selector) {
    return ReadScriptProperty(objects, object, selector, kModule);
}

} // namespace

CelInfo MakeViewCelInfo(int32_t view, int32_t loop, int32_t cel) {
    CelInfo info;
    info.type = kCelView;
    info.resource = view;
    info.loop = loop;
    info.cel = cel;
    info.bitmap = 0;
    return info;
}

// The handle is checked before the property is read; module lets the error name the caller's
// module instead of this one.
int16_t ReadScriptProperty(ScriptObjectAccess& objects, uint16_t object, int selector,
                           const char* module) {
    if (!objects.IsObject(object))
        KernelErrorMgr::FatalNumAt(module, __LINE__, kFatalNotAnObject, object);
    return objects.GetProperty(object, selector);
}

ItemUpdateRects& ItemUpdateRects::operator=(const ItemUpdateRects& other) {
    if (this == &other)
        return *this;
    // An empty list is handled apart because other.mList may still be null, and because List()
    // would allocate one here for nothing.
    if (other.Count() == 0)
        Clear();
    else
        List() = *other.mList;
    return *this;
}

// Made on first use, so an item that never had update rectangles carries no RectList.
RectList& ItemUpdateRects::List() {
    if (mList == nullptr)
        mList.reset(new ("ScreenItem", __LINE__) RectList());
    return *mList;
}

// Empty slots sort behind the items, and two of them count as equal, which keeps their order in
// SIList::Sort.
bool DrawsBefore(const ScreenItem* p, const ScreenItem* q) {
    if (p == nullptr)
        return false;
    if (q == nullptr)
        return true;
    return DrawsBefore(*p, *q);
}

bool DrawsBefore(const ScreenItem& p, const ScreenItem& q) {
    if (p.mPriority != q.mPriority)
        return p.mPriority < q.mPriority;
    // With z added back, a lifted item keeps its place in the order: y 100 with z 20 is held as
    // 80, yet still draws after an item of the same priority at row 90. The 64-bit sum can't
    // overflow.
    const int64_t py = int64_t{p.mPos.y} + p.mZ, qy = int64_t{q.mPos.y} + q.mZ;
    if (py != qy)
        return py < qy;
    // Script handles fit in 16 bits, so on a full tie script items draw before those numbered by
    // NextId, and the latter draw in the order they were made.
    return p.mId < q.mId;
}

int32_t ScreenItem::NextId() {
    return gScreenItemCounter++;
}

void ScreenItem::Init(int32_t planeId, const CelInfo& celInfo, int32_t id) {
    mCelInfo = celInfo;
    mPlaneId = planeId;
    mId = id;
    mScreen = ScreenOfPlane(planeId);
}

ScreenItem::ScreenItem(int32_t planeId, const CelInfo& celInfo) {
    Init(planeId, celInfo, NextId());
    mPos = Qel_Point{0, 0};
}

ScreenItem::ScreenItem(int32_t planeId, const CelInfo& celInfo, const Qel_Rect& rect) {
    Init(planeId, celInfo, NextId());
    mPos = Qel_Point{rect.left, rect.top};
    // For a colour cel the rectangle supplies the size that BuildCel uses; mUseInsetRect is not
    // set here, so it isn't applied as a crop.
    if (celInfo.type == kCelColour)
        mInsetRect = rect;
}

ScreenItem::ScreenItem(int32_t planeId, const CelInfo& celInfo, Qel_Point position,
                       const ScaleInfo& scale) {
    Init(planeId, celInfo, NextId());
    mPos = position;
    mScale = scale;
}

ScreenItem::ScreenItem(int32_t planeId, const CelInfo& celInfo, Qel_Point position,
                       const ScaleInfo& scale, int32_t id) {
    Init(planeId, celInfo, id);
    mPos = position;
    mScale = scale;
}

ScreenItem::ScreenItem(ScriptObjectAccess& objects, uint16_t object) {
    mId = object;
    ReadObject(objects, object, true);
}

// mCel is left out because each item deletes its own cel: a shared pointer would be freed twice.
// The copy has to build a cel for itself.
ScreenItem::ScreenItem(const ScreenItem& other)
    : mCelInfo(other.mCelInfo), mScale(other.mScale), mReserved1(other.mReserved1), mId(other.mId),
      mPlaneId(other.mPlaneId), mScreen(other.mScreen), mUseInsetRect(other.mUseInsetRect),
      mMirrored(other.mMirrored), mInterlace(other.mInterlace), mReserved3(other.mReserved3),
      mScaledPos(other.mScaledPos), mScreenRect(other.mScreenRect),
      mUpdateRects(other.mUpdateRects) {
    if (other.mUseInsetRect)
        mInsetRect = other.mInsetRect;
}

ScreenItem::~ScreenItem() {
    delete mCel;
}

// Serves both construction and later updates. Plane, screen and the created mark are set only when
// constructing; an update instead drops the built cel if its view, loop or cel changed or if the
// object has a bitmap. Corrected loop and cel numbers and the derived priority are written back to
// the script object.
void ScreenItem::ReadObject(ScriptObjectAccess& objects, uint16_t object, bool constructing) {
    mPos.x = Read(objects, object, kSelX);
    mPos.y = Read(objects, object, kSelY);
    mScale.x = Read(objects, object, kSelScaleX);
    mScale.y = Read(objects, object, kSelScaleY);
    mScale.max = Read(objects, object, kSelMaxScale);
    // Only the low two bits are kept, so that ScaleRatios can compare the value directly with
    // kScaleXY and kScaleVanishing.
    mScale.signal = Read(objects, object, kSelScaleSignal) & 3;
    mReserved1 = mReserved3 = 0;

    int32_t view = Read(objects, object, kSelView);
    int32_t loop = Read(objects, object, kSelLoop);
    int32_t cel = Read(objects, object, kSelCel);
    if (constructing || view != mCelInfo.resource || loop != mCelInfo.loop || cel != mCelInfo.cel) {
        if (view != -1 && view != -2) {
            const int32_t loops = CelObjView::NumLoops(view);
            // A number past the end is pulled back to the last one: loop 5 of a view with 4 loops
            // becomes 3. The object gets the corrected value too, so the next read matches
            // mCelInfo and doesn't drop the cel again. A count of 0 leaves the number as it was
            // read.
            if (loops > 0 && loop >= loops) {
                loop = loops - 1;
                objects.SetProperty(object, kSelLoop, static_cast<int16_t>(loop));
            }
            const int32_t cels = loops > 0 ? CelObjView::NumCels(view, loop) : 0;
            if (cels > 0 && cel >= cels) {
                cel = cels - 1;
                objects.SetProperty(object, kSelCel, static_cast<int16_t>(cel));
            }
        }
        mCelInfo = MakeViewCelInfo(view, loop, cel);
        if (!constructing)
            SetCel(nullptr);
    }
    // The cast undoes the sign of the 16-bit read, since a handle of 0x8000 or more would
    // otherwise turn negative. A bitmap wins over the view set above, and an update drops the cel
    // even when the handle is unchanged.
    const uint16_t bitmap = static_cast<uint16_t>(Read(objects, object, kSelBitmap));
    if (bitmap != 0) {
        mCelInfo.bitmap = bitmap;
        mCelInfo.type = kCelMemory;
        if (!constructing)
            SetCel(nullptr);
    }
    if (constructing) {
        mPlaneId = Read(objects, object, kSelPlane);
        mScreen = ScreenOfPlane(mPlaneId);
    }
    if (Read(objects, object, kSelFixedPriority) == 0) {
        mFixedPriority = 0;
        // Written before z is subtracted below, so it agrees with the priority CalcRects derives
        // as mPos.y + mZ: y 100 with z 20 gives 100 in both places.
        objects.SetProperty(object, kSelPriority, static_cast<int16_t>(mPos.y));
    } else {
        mPriority = Read(objects, object, kSelPriority);
        mFixedPriority = 1;
    }
    mZ = Read(objects, object, kSelZ);
    mPos.y -= mZ;
    if (Read(objects, object, kSelUseInset) != 0) {
        mInsetRect = Qel_Rect{Read(objects, object, kSelLeft), Read(objects, object, kSelTop),
                              Read(objects, object, kSelRight), Read(objects, object, kSelBottom)};
        mUseInsetRect = 1;
    } else {
        mUseInsetRect = 0;
    }
    mPicture = -1;
    if (constructing) {
        mInterlace = mReserved3 = mUseUpdateRects = 0;
        mCreated = 1;
        mUpdated = mDeleted = 0;
    } else {
        mMirrored = mUseUpdateRects = mInterlace = 0;
    }
    // Comes after the property writes above, so a change mark left by them is cleared as well.
    objects.ClearChanged(object);
}

// Does not mark the item as updated; that is left to Update.
void ScreenItem::UpdateFromObject(ScriptObjectAccess& objects, uint16_t object) {
    ReadObject(objects, object, false);
}

// An item still marked as created is not marked as updated too. The cel is only flagged here, and
// BuildCel decides later whether it can be kept; a pending deletion is called off.
void ScreenItem::Update() {
    if (!mCreated)
        mUpdated = 1;
    mCelStale = true;
    mDeleted = 0;
}

// The item keeps its own id, plane, position, priority and built cel. New cel info therefore shows
// only once the cel is rebuilt, for which Update sets the stale flag.
void ScreenItem::Assign(const ScreenItem& other) {
    mCelInfo = other.mCelInfo;
    mScreenRect = other.mScreenRect;
    mUseUpdateRects = other.mUseUpdateRects;
    mUpdateRects = other.mUpdateRects;
    mMirrored = other.mMirrored;
    mInterlace = other.mInterlace;
    mUseInsetRect = other.mUseInsetRect;
    if (other.mUseInsetRect)
        mInsetRect = other.mInsetRect;
    mScale = other.mScale;
    mScaledPos = other.mScaledPos;
    mReserved1 = other.mReserved1;
    mReserved3 = other.mReserved3;
}

// Takes ownership of cel. Passing the cel already held doesn't delete it, and either way the stale
// flag is cleared.
void ScreenItem::SetCel(CelObj* cel) {
    if (cel != mCel)
        delete mCel;
    mCel = cel;
    mCelStale = false;
}

CelObj* ScreenItem::BuildCel() {
    // An update rebuilds the cel. A view or picture cel of the same resource, loop and
    // cel would come back from the cel cache field for field, so it is kept (a picture
    // cel can only be made by its plane).
    if (mCel != nullptr && mCelStale) {
        const CelInfo& had = mCel->mCelInfo;
        // Memory and colour cels never count as the same: a bitmap, colour or size can differ
        // while resource, loop and cel are equal.
        const bool same = (mCelInfo.type == kCelView || mCelInfo.type == kCelPicture) &&
                          had.type == mCelInfo.type && had.resource == mCelInfo.resource &&
                          had.loop == mCelInfo.loop && had.cel == mCelInfo.cel;
        if (!same)
            SetCel(nullptr);
        mCelStale = false;
    }
    if (mCel != nullptr)
        return mCel;
    switch (mCelInfo.type) {
    case kCelView:
        mCel = new (kModule, __LINE__) CelObjView(mCelInfo.resource, mCelInfo.loop, mCelInfo.cel);
        break;
    case kCelMemory:
        mCel = new (kModule, __LINE__) CelObjMem(mCelInfo.bitmap);
        break;
    case kCelColour:
        // Rectangle edges are inclusive, hence the + 1: left 10 and right 19 make a cel 10 pixels
        // wide.
        mCel = new (kModule, __LINE__)
            CelObjColor(mCelInfo.colour, mInsetRect.right - mInsetRect.left + 1,
                        mInsetRect.bottom - mInsetRect.top + 1);
        break;
    case kCelPicture:
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Internal error, pic screen item with no cel.");
    default:
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Screen item %d has the unknown cel type %d",
                                mId, mCelInfo.type);
    }
    return mCel;
}

// Scaled to nothing (a numerator of 0 or below): hidden.
bool ScreenItem::ScaleRatios(const Plane& plane, Ratio& x, Ratio& y) const {
    x = y = Ratio(1, 1);
    // 128 stands for full size, so a scale of 64 gives 64/128, half size.
    if (mScale.signal == kScaleXY) {
        x = Ratio(mScale.x, 128);
        y = Ratio(mScale.y, 128);
    } else if (mScale.signal == kScaleVanishing) {
        // Linear from 0 at the vanishing point to max at row 480. Above the vanishing
        // point the scale is 0 (hidden); with the vanishing point at or below row 480
        // there is no slope: items below it take max, the others are hidden.
        const int64_t above = int64_t{mPos.y} - plane.mVanishPt.y;
        // With the vanishing point at row 80 and max 128, an item at row 280 gets 200 * 128 / 400
        // = 64, half size. Past row 480 the scale goes on growing beyond max.
        const int64_t span = 480 - int64_t{plane.mVanishPt.y};
        int64_t s;
        if (span > 0)
            s = above * mScale.max / span;
        else
            s = above > 0 ? mScale.max : 0;
        // The lower bound turns rows above the vanishing point into 0, which the return below
        // reports as hidden; the upper one keeps the value within the 32-bit numerator.
        s = std::clamp<int64_t>(s, 0, INT32_MAX / 2);
        x = y = Ratio(static_cast<int32_t>(s), 128);
    }
    return x.mNumer > 0 && y.mNumer > 0;
}

// Returns the former setting so that a caller can put it back.
bool ScreenItem::SetPlainPlacement(bool on) {
    const bool was = gPlainPlacement;
    gPlainPlacement = on;
    return was;
}

// Does in one step what CalcRects comes to for an item with no inset, update rectangles or scale.
// It has to give the same results as the long way, so a change to placement there belongs here
// too.
Qel_Rect ScreenItem::PlacePlain(const Plane& plane, const CelObj& cel) {
    // A mirrored cel has its origin counted from the other side: width 20 and origin 3 give 20 - 3
    // - 1 = 16.
    int32_t originX = cel.mOriginX;
    if (!IsPicture() && mMirrored != cel.mMirrored)
        originX = cel.mWidth - originX - 1;
    mScaledPos = Qel_Point{mPos.x - originX + plane.mPlaneRect.left,
                           mPos.y - cel.mOriginY + plane.mPlaneRect.top};
    const Qel_Rect r{mScaledPos.x, mScaledPos.y, mScaledPos.x + cel.mWidth - 1,
                     mScaledPos.y + cel.mHeight - 1};
    mRatioX = mRatioY = Ratio(1, 1);
    const Qel_Rect screenRect = Qel_Rect::Clip(r, plane.mScreenRect);
    mScreenRect = screenRect;
    if (!mFixedPriority)
        mPriority = mPos.y + mZ;
    return screenRect;
}

// Update rectangles come in as cel coordinates and are turned into screen coordinates in place, so
// the same list must not go through twice. If the item is scaled to nothing, they stay in cel
// coordinates, clipped, and priority and ratios keep their earlier values.
Qel_Rect ScreenItem::CalcRects(const Plane& plane) {
    CelObj* cel = GetCel();
    if (cel == nullptr) {
        mScreenRect = Qel_Rect{};
        return mScreenRect;
    }
    // Most items show their whole cel unscaled: no rectangle but their own to clip, scale
    // or move (a mirrored picture cel is moved across its plane, so it goes the long way).
    if (gPlainPlacement && !mUseInsetRect && mUpdateRects.Count() == 0 &&
        mScale.signal != kScaleXY && mScale.signal != kScaleVanishing &&
        !(IsPicture() && mMirrored != cel->mMirrored))
        return PlacePlain(plane, *cel);
    const int32_t w = cel->mWidth;
    const Qel_Rect bounds = CelBounds(*cel);
    // This narrows the stored inset for good, whereas GetNowSeenRect clips a copy.
    if (mUseInsetRect)
        mInsetRect = Qel_Rect::Clip(mInsetRect, bounds);
    const Qel_Rect& within = mUseInsetRect ? mInsetRect : bounds;
    for (int i = 0; i < mUpdateRects.Count(); ++i)
        if (Qel_Rect* u = mUpdateRects.At(i))
            *u = Qel_Rect::Clip(*u, within);

    Ratio rx, ry;
    if (!ScaleRatios(plane, rx, ry)) {
        mScreenRect = Qel_Rect{};
        return mScreenRect;
    }

    Qel_Rect r = within;
    int32_t originX = cel->mOriginX, originY = cel->mOriginY;
    if (!IsPicture() && mMirrored != cel->mMirrored)
        originX = w - originX - 1;
    auto eachUpdate = [this](auto&& fn) {
        for (int i = 0; i < mUpdateRects.Count(); ++i)
            if (Qel_Rect* u = mUpdateRects.At(i))
                fn(*u);
    };
    if (IsScaled(rx, ry)) {
        ScaleRect(r, rx, ry);
        eachUpdate([&](Qel_Rect& u) { ScaleRect(u, rx, ry); });
        // The origin is scaled like the pixels, so that the cel's origin point still falls on
        // mPos.
        originX = static_cast<int32_t>(int64_t{originX} * rx.mNumer / rx.mDenom);
        originY = static_cast<int32_t>(int64_t{originY} * ry.mNumer / ry.mDenom);
    }
    mScaledPos = Qel_Point{mPos.x - originX, mPos.y - originY};
    r.Offset(mScaledPos.x, mScaledPos.y);
    eachUpdate([this](Qel_Rect& u) { u.Offset(mScaledPos.x, mScaledPos.y); });

    // The cel's own type is tested as well, since the cast below is valid only for a CelObjPic.
    if (IsPicture() && mMirrored != cel->mMirrored && cel->mCelInfo.type == kCelPicture) {
        const auto* pic = static_cast<const CelObjPic*>(cel);
        // Reflects the rectangle across the plane. With originX equal to mPlacementX, a plane from
        // 0 to 319 and a rectangle from 10 to 49 give d = 319 - 10 - 49 = 260, so it moves to 270
        // to 309, again 10 columns from an edge.
        const int32_t d = (originX - pic->mPlacementX) * 2 - plane.mPlaneRect.left +
                          plane.mPlaneRect.right - r.left - r.right;
        mScaledPos.x += d;
        r.Offset(d, 0);
        eachUpdate([d](Qel_Rect& u) { u.Offset(d, 0); });
    }
    // Added only after the mirroring, which works in plane coordinates: a plane offset already in
    // r would be counted twice in r.left + r.right.
    const Qel_Point planeAt{plane.mPlaneRect.left, plane.mPlaneRect.top};
    mScaledPos.x += planeAt.x;
    mScaledPos.y += planeAt.y;
    r.Offset(planeAt.x, planeAt.y);
    eachUpdate([&planeAt](Qel_Rect& u) { u.Offset(planeAt.x, planeAt.y); });

    rx.Reduce();
    ry.Reduce();
    mRatioX = rx;
    mRatioY = ry;

    // The rectangle is handed back as well as stored: the caller reads it from registers
    // rather than from the store just made.
    const Qel_Rect screenRect = Qel_Rect::Clip(r, plane.mScreenRect);
    mScreenRect = screenRect;
    // Clipped to the visible part of the item, so no update rectangle reaches outside mScreenRect.
    eachUpdate([&screenRect](Qel_Rect& u) { u = Qel_Rect::Clip(u, screenRect); });
    if (!mFixedPriority)
        mPriority = mPos.y + mZ;
    return screenRect;
}

// Works out the rectangle as CalcRects does, but leaves it in plane coordinates and unclipped by
// the screen, and stores no placement in the item. With no cel or a scale of nothing, out stays a
// default Qel_Rect.
void ScreenItem::GetNowSeenRect(const Plane& plane, Qel_Rect& out) {
    CelObj* cel = GetCel();
    out = Qel_Rect{};
    if (cel == nullptr)
        return;
    const Qel_Rect bounds = CelBounds(*cel);
    Qel_Rect r = mUseInsetRect ? Qel_Rect::Clip(mInsetRect, bounds) : bounds;
    Ratio rx, ry;
    if (!ScaleRatios(plane, rx, ry))
        return;
    int32_t originX = cel->mOriginX, originY = cel->mOriginY;
    if (!IsPicture() && mMirrored != cel->mMirrored)
        originX = cel->mWidth - originX - 1;
    if (IsScaled(rx, ry)) {
        ScaleRect(r, rx, ry);
        originX = static_cast<int32_t>(int64_t{originX} * rx.mNumer / rx.mDenom);
        originY = static_cast<int32_t>(int64_t{originY} * ry.mNumer / ry.mDenom);
    }
    r.Offset(mPos.x - originX, mPos.y - originY);
    out = r;
}
