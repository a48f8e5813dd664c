// Planes: construction, the script object reader, the picture cels and change detection.
// The per-frame lists of a plane are in PlaneFrameLists.cpp.
#include "Plane.h"

#include "CelObj.h"
#include "GraphicsMgr.h"
#include "KernelErrorMgr.h"
#include "MulGraphMgr.h"
#include "ScriptObjectAccess.h"
#include "Singletons.h"

namespace {

constexpr const char* kModule = "Plane";

// Kernel planes are numbered above every script handle.
int32_t gKernelPlaneCounter = 0x10000;

int16_t Read(ScriptObjectAccess& objects, uint16_t object, int selector) {
    return ReadScriptProperty(objects, object, selector, kModule);
}

Qel_Rect ReadRect(ScriptObjectAccess& objects, uint16_t object) {
    return Qel_Rect{Read(objects, object, kSelLeft), Read(objects, object, kSelTop),
                    Read(objects, object, kSelRight), Read(objects, object, kSelBottom)};
}

// The rectangle of a screen; a 640 x 480 screen when there is no graphics root.
Qel_Rect ScreenRectOf(int screen) {
    if (gGraphMgr != nullptr)
        if (GraphicsMgr* mgr = gGraphMgr->GetScreen(screen))
            return mgr->mScreenRect;
    return Qel_Rect{0, 0, 639, 479};
}

} // namespace

// Each call uses up a number, so an id is not handed out twice while the counter runs.
int32_t Plane::NextId() {
    return gKernelPlaneCounter++;
}

// The screen rectangle starts as the whole plane rectangle; Sync later cuts it to the screen.
void Plane::InitRects() {
    UpdatePlaneRect();
    mScreenRect = mPlaneRect;
}

Plane::Plane(ScriptObjectAccess& objects, uint16_t object, const ScaleInfo& scale) : mScale(scale) {
    mId = static_cast<int16_t>(object);
    mGameRect = ReadRect(objects, object);
    mPriority = Read(objects, object, kSelPriority);
    mPicture = Read(objects, object, kSelPicture);
    mVanishPt = Qel_Point{Read(objects, object, kSelVanishX), Read(objects, object, kSelVanishY)};
    mMirrored = Read(objects, object, kSelMirrored);
    mBackColor = static_cast<uint8_t>(Read(objects, object, kSelBackColor) & 0xFF);
    mScreen = 0;
    // Needs mPicture, so it comes after the properties are read.
    SetTypeFromPicture();
    InitRects();
}

Plane::Plane(const Qel_Rect& rect, int16_t screen) {
    mId = NextId();
    mGameRect = rect;
    mBackColor = 0;
    mPicture = kPictureColour;
    mMirrored = 0;
    const int32_t top = gGraphMgr != nullptr ? gGraphMgr->TopPlanePriority(screen) : 0;
    // Puts the new plane above the highest one on its screen, but never below
    // kKernelPlanePriority. A top of exactly that value gives one more.
    mPriority = top + 1 < kKernelPlanePriority ? kKernelPlanePriority : top + 1;
    mScreen = screen;
    SetTypeFromPicture();
    InitRects();
}

// The picture code chooses the plane type, while picture is the resource number and matters only
// for the two picture types.
Plane::Plane(int32_t pictureCode, uint8_t backColor, const Qel_Rect& rect, int16_t screen,
             int32_t priority, Qel_Point vanishPt, int32_t picture, int32_t mirrored) {
    mId = NextId();
    mBackColor = backColor;
    mGameRect = rect;
    mScreen = screen;
    mPriority = priority;
    mVanishPt = vanishPt;
    mMirrored = mirrored;
    mPicture = pictureCode;
    SetTypeFromPicture();
    // The code has done its work once the type is set, so the real resource number takes its
    // place. SetTypeFromPicture keeps the type when it later meets that number.
    if (mType == kPlanePicture || mType == kPlaneTransparentPicture)
        mPicture = picture;
    InitRects();
}

Plane::Plane(const Plane& other)
    : Tracked(), mId(other.mId), mBackColor(other.mBackColor), mGameRect(other.mGameRect),
      mMirrored(other.mMirrored), mPicture(other.mPicture), mPriority(other.mPriority),
      mScreen(other.mScreen), mScale(other.mScale), mScreenRect(other.mScreenRect),
      mPlaneRect(other.mPlaneRect) {
    mItems = other.mItems;
}

// Copies the description of the plane but not its id or its screen items. Of the change flags only
// mPriorityChanged is taken over.
void Plane::Assign(const Plane& other) {
    mGameRect = other.mGameRect;
    mPlaneRect = other.mPlaneRect;
    mVanishPt = other.mVanishPt;
    mPicture = other.mPicture;
    mType = other.mType;
    mMirrored = other.mMirrored;
    mPriority = other.mPriority;
    mBackColor = other.mBackColor;
    mResolution = other.mResolution;
    mScale = other.mScale;
    mScreenRect = other.mScreenRect;
    mPriorityChanged = other.mPriorityChanged;
    mScreen = other.mScreen;
}

// Takes over the script's present values without touching the items or the plane type; Sync brings
// those up to date afterwards.
void Plane::UpdateFromObject(ScriptObjectAccess& objects, uint16_t object, const ScaleInfo& scale) {
    mVanishPt = Qel_Point{Read(objects, object, kSelVanishX), Read(objects, object, kSelVanishY)};
    mGameRect = ReadRect(objects, object);
    UpdatePlaneRect();
    mPriority = Read(objects, object, kSelPriority);
    const int32_t picture = Read(objects, object, kSelPicture);
    // A new scale counts as a picture change too, because AddPictureCels works the scale into the
    // cels' positions.
    if (picture != mPicture || !(scale == mScale)) {
        mPicture = picture;
        mScale = scale;
        mPictureChanged = 1;
    }
    mMirrored = Read(objects, object, kSelMirrored);
    mBackColor = static_cast<uint8_t>(Read(objects, object, kSelBackColor) & 0xFF);
    mScreen = 0;
}

void Plane::SetTypeFromPicture() {
    switch (mPicture) {
    case kPictureColour:
        mType = kPlaneColour;
        break;
    case kPictureTransparent:
        mType = kPlaneTransparent;
        break;
    case kPictureOpaque:
        mType = kPlaneOpaque;
        break;
    case kPictureTransparentPicture:
        mType = kPlaneTransparentPicture;
        break;
    default:
        // An ordinary picture number does not tell which picture type applies, so a plane that
        // already has one of these three types keeps it. Only a plane coming from another type,
        // such as colour, becomes a plain picture plane.
        if (mType != kPlanePicture && mType != kPlaneTransparentPicture && mType != kPlaneNoErase)
            mType = kPlanePicture;
        break;
    }
}

void Plane::AddScreenItem(ScreenItem* item) {
    mItems.Add(item);
}

void Plane::DeleteScreenItem(const ScreenItem* item) {
    mItems.Delete(item);
    mItems.Pack();
}

void Plane::UpdateScreenItem(ScreenItem* item) {
    item->Update();
}

int32_t Plane::TopScreenItemPriority() const {
    // Also the result for a plane without items, so callers must expect this very low value.
    int32_t top = -100000;
    for (int i = 0; i < mItems.Count(); ++i)
        if (const ScreenItem* item = mItems[i])
            if (item->EffectivePriority() > top)
                top = item->EffectivePriority();
    return top;
}

int Plane::GetNowSeenRect(int32_t id, Qel_Rect& out) {
    int index;
    // When the id is not found, out keeps its old contents and the result is 0.
    if (!mItems.FindById(id, &index))
        return 0;
    mItems[index]->GetNowSeenRect(*this, out);
    return 1;
}

// Only marks the items and leaves them in the list. The other two flags are cleared so that an
// item counts as deleted and not also as new or changed.
void Plane::DeletePic(int32_t picture) {
    for (int i = 0; i < mItems.Count(); ++i) {
        ScreenItem* item = mItems[i];
        if (item != nullptr && item->mPicture == picture) {
            item->mDeleted = 1;
            item->mUpdated = 0;
            item->mCreated = 0;
        }
    }
}

void Plane::DeletePic(int32_t oldPicture, int32_t newPicture) {
    DeletePic(oldPicture);
    // No cels are loaded here. Sync finds that the number differs from the visible plane's and
    // rebuilds the pictures.
    mPicture = newPicture;
}

void Plane::DeleteAllPics() {
    for (int i = 0; i < mItems.Count(); ++i) {
        ScreenItem* item = mItems[i];
        if (item == nullptr || !item->IsPicture())
            continue;
        // An item still marked as created can be dropped at once; the others stay in the list,
        // marked as deleted.
        if (item->mCreated) {
            mItems.DeleteAt(i);
        } else {
            item->mDeleted = 1;
            item->mUpdated = 0;
            item->mCreated = 0;
        }
    }
    // Packing waits for the end of the loop, since closing gaps earlier would shift items under
    // the running index.
    mItems.Pack();
}

// Shifts every live item by the same amount, but picture cels only when scrollPictures is set. The
// full redraw is requested even if no item moves.
void Plane::MovePlaneItems(int32_t dx, int32_t dy, int32_t scrollPictures) {
    mRedrawAll = 1;
    for (int i = 0; i < mItems.Count(); ++i) {
        ScreenItem* item = mItems[i];
        if (item == nullptr || item->mDeleted || (item->IsPicture() && !scrollPictures))
            continue;
        item->mPos.x += dx;
        item->mPos.y += dy;
    }
}

// Builds the item but does not add it; the caller must set its priority, put it in mItems and give
// it its cel.
ScreenItem* Plane::NewPictureItem(int32_t picture, int32_t cel, Qel_Point position,
                                  const ScaleInfo& scale, int32_t mirrored) {
    CelInfo info;
    info.type = kCelPicture;
    info.resource = picture;
    info.loop = 0;
    info.cel = cel;
    auto* item = new (kModule, __LINE__) ScreenItem(mId, info, position, scale);
    item->mScreen = mScreen;
    item->mMirrored = mirrored;
    item->mFixedPriority = 1;
    // DeletePic finds the cels of a picture by this number.
    item->mPicture = picture;
    return item;
}

void Plane::AddPictureCels() {
    // Cleared before the type test, so a plane without a picture also drops the request and Sync
    // does not rebuild it again.
    mPictureChanged = 0;
    if (mType != kPlanePicture && mType != kPlaneTransparentPicture)
        return;
    // The first cel is loaded ahead of the loop because it tells how many there are; the loop then
    // uses it as cel 0.
    CelObjPic* cel = new (kModule, __LINE__) CelObjPic(mPicture, 0);
    const int32_t count = cel->mCelCount;
    bool allTransparent = true;
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0)
            cel = new (kModule, __LINE__) CelObjPic(mPicture, i);
        // A scale of 128 is full size: at 64, a placement of 100 becomes 64 x 100 / 128 = 50. The
        // product is taken in 64 bits so it cannot overflow.
        const Qel_Point at{static_cast<int32_t>(int64_t{mScale.x} * cel->mPlacementX / 128),
                           static_cast<int32_t>(int64_t{mScale.y} * cel->mPlacementY / 128)};
        ScreenItem* item = NewPictureItem(mPicture, i, at, mScale, mMirrored ? 1 : 0);
        item->mPriority = cel->mPriority;
        allTransparent = allTransparent && cel->mTransparent != 0;
        mItems.Add(item);
        // The item takes the cel over, so everything needed from the cel is read before this call.
        item->SetCel(cel);
    }
    // With no cels the loop never ran and no item took the probe cel, so it must be freed here.
    if (count == 0)
        delete cel;
    // One cel that is not transparent is enough to make this a plain picture plane. With no cels
    // at all the flag is still true and the plane becomes a transparent one.
    mType = allTransparent ? kPlaneTransparentPicture : kPlanePicture;
}

// Adds a picture on top of what the plane already shows, leaving mPicture and the plane type
// alone.
void Plane::AddPicAt(int32_t picture, Qel_Point at, int32_t mirrored, int32_t replace) {
    // Must come before the new cels are added: they carry the same picture number and would be
    // marked as deleted with the old ones.
    if (replace)
        DeletePic(picture);
    CelObjPic* cel = new (kModule, __LINE__) CelObjPic(picture, 0);
    const int32_t count = cel->mCelCount;
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0)
            cel = new (kModule, __LINE__) CelObjPic(picture, i);
        // Unlike AddPictureCels, no scale is applied: a placement of (10, 20) added at (100, 50)
        // gives (110, 70).
        const Qel_Point position{cel->mPlacementX + at.x, cel->mPlacementY + at.y};
        ScreenItem* item = NewPictureItem(picture, i, position, ScaleInfo(), mirrored);
        item->mPriority = cel->mPriority;
        mItems.Add(item);
        item->SetCel(cel);
    }
    if (count == 0)
        delete cel;
}

namespace {

// The plane of that id, from the visible list of its screen when it is there (visible
// = 1), else from the plane list; a plane in neither is fatal (kFatalNoSuchPlane).
const Plane& PlaneForConversion(int32_t planeId, int* visible) {
    Plane* plane = nullptr;
    if (gGraphMgr != nullptr && gGraphMgr->FindVisiblePlane(planeId, &plane)) {
        *visible = 1;
        return *plane;
    }
    if (gGraphMgr != nullptr && gGraphMgr->FindPlane(planeId, &plane)) {
        *visible = 0;
        return *plane;
    }
    // There is no return after this call, so it must not come back.
    KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalNoSuchPlane, planeId);
}

} // namespace

// Changes the point in place, using the plane's game rectangle: for a plane at (100, 50) the point
// (130, 70) becomes (30, 20). Returns 1 when the plane came from the visible list, else 0.
int Plane::GlobalToLocal(int32_t planeId, Qel_Point& point) {
    int visible = 0;
    const Plane& plane = PlaneForConversion(planeId, &visible);
    point.x -= plane.mGameRect.left;
    point.y -= plane.mGameRect.top;
    return visible;
}

int Plane::LocalToGlobal(int32_t planeId, Qel_Point& point) {
    int visible = 0;
    const Plane& plane = PlaneForConversion(planeId, &visible);
    point.x += plane.mGameRect.left;
    point.y += plane.mGameRect.top;
    return visible;
}

// Compares this plane with its visible counterpart and sets the flags for whatever differs; null
// means there is no counterpart yet.
void Plane::Sync(const Plane* visible) {
    // The order matters: the old cels go first, then the type is set from the picture number,
    // because AddPictureCels loads nothing unless the type is a picture type.
    auto rebuildPictures = [this] {
        DeleteAllPics();
        SetTypeFromPicture();
        AddPictureCels();
        mRedrawAll = 1;
    };
    if (visible == nullptr) {
        if (mPictureChanged)
            rebuildPictures();
        else
            SetTypeFromPicture();
    } else {
        const Plane& v = *visible;
        // A shifted top left corner moves all the contents and needs a full redraw. When only the
        // right or bottom edge differs, the plane is marked as moved without one.
        if (mPlaneRect.left != v.mPlaneRect.left || mPlaneRect.top != v.mPlaneRect.top) {
            mRedrawAll = 1;
            mMoved = 1;
        } else if (mPlaneRect.right != v.mPlaneRect.right ||
                   mPlaneRect.bottom != v.mPlaneRect.bottom) {
            mMoved = 1;
        }
        if (mPriority != v.mPriority)
            mPriorityChanged = 1;
        // The stored flag is tested as well, because a change of scale alone leaves the picture
        // number and mirroring equal.
        if (mPicture != v.mPicture || mMirrored != v.mMirrored || mPictureChanged)
            rebuildPictures();
        if (mBackColor != v.mBackColor)
            mRedrawAll = 1;
    }
    mDeleted = 0;
    // A plane still marked as created stays so and is not also reported as updated.
    if (mCreated == 0)
        mUpdated = 1;
    UpdatePlaneRect();
    mResolution = Qel_Point{640, 480};
    // Clips the plane rectangle just recomputed, so it must follow UpdatePlaneRect.
    mScreenRect = Qel_Rect::Clip(mPlaneRect, ScreenRectOf(mScreen));
}
