// What a program that links the game object library without the kernel needs of the
// kernel's classes the fake kernel builds on: the service object's table (every operation
// answers 0 and does nothing), the tracked allocator the kernel's classes name, and the
// kernel plane's and screen item's library constructors (the fields only).
#include "KernelInterface.h"
#include "Plane.h"
#include "SIList.h"
#include "ScreenItem.h"

#include <cstdlib>

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace {
template <class T> T NullResult() {
    return T();
}
template <> void NullResult<void>() {}
} // namespace

#define KERNEL_INTERFACE_NULL_BODY(result, name, parameters)                                       \
    result KernelInterface::name parameters {                                                      \
        return NullResult<result>();                                                               \
    }
KERNEL_INTERFACE_SLOTS(KERNEL_INTERFACE_NULL_BODY)
#undef KERNEL_INTERFACE_NULL_BODY

KernelInterface::~KernelInterface() {}

void* ZilAlloc(size_t size, const char*, int) {
    return std::aligned_alloc(16, (size + 15) / 16 * 16);
}

void ZilFree(void* pointer) {
    std::free(pointer);
}

Plane::Plane(int32_t pictureCode, uint8_t backColor, const Qel_Rect& rect, int16_t screen,
             int32_t priority, Qel_Point vanishPt, int32_t picture, int32_t mirrored) {
    mBackColor = backColor;
    mGameRect = rect;
    mPlaneRect = rect;
    mScreen = screen;
    mPriority = priority;
    mVanishPt = vanishPt;
    mMirrored = mirrored;
    mType = pictureCode == kPictureTransparentPicture ? kPlanePicture : kPlaneColour;
    mPicture = mType == kPlanePicture ? picture : pictureCode;
}

SIList::~SIList() {}

ScreenItem::ScreenItem(int32_t planeId, const CelInfo& celInfo, Qel_Point position,
                       const ScaleInfo& scale) {
    mCelInfo = celInfo;
    mPlaneId = planeId;
    mPos = position;
    mScale = scale;
}

ScreenItem::~ScreenItem() {}
