/*
 * Pairs a kernel plane, which holds the drawing state, with a cast of the items on it.
 * AbsGLPlane::Init creates both and registers the plane with the kernel. Setters write straight
 * into the kernel plane and then call Changed, which either updates at once or leaves
 * mPendingUpdate set for a later Update. The concrete classes fix the plane type and pass 0 for
 * the settings their kind does not take. Without a kernel plane, setters skip the write and simple
 * getters return neutral values.
 */
#include "GLPlane.h"
#include "GLAlloc.h"
#include "GLCast.h"
#include "GLGame.h"
#include "GLKernel.h"
#include "GLPlaneManager.h"
#include "GLPoint.h"
#include "Plane.h"

GL_DEFINE_ALLOCATION_OPERATORS(AbsGLPlane)

namespace {
// The picture code each plane type asks the kernel for.
int32_t PictureCode(AbsGLPlane::PlaneType type) {
    // There is no default label, so a type outside these four leaves the switch and yields 0.
    switch (type) {
    case AbsGLPlane::kColored:
        return kPictureColour;
    case AbsGLPlane::kPicture:
        return kPictureTransparentPicture;
    case AbsGLPlane::kTransparent:
        return kPictureTransparent;
    case AbsGLPlane::kOpaque:
        return kPictureOpaque;
    }
    return 0;
}

// Has static lifetime because GetRect returns a reference and needs something to refer to when
// there is no kernel plane.
const Qel_Rect kNoRect{};
// Reported as the percentage when there is no kernel plane, so a caller polling for completion
// sees a finished transition.
constexpr int kNoTransition = 100;
} // namespace

AbsGLPlane::AbsGLPlane(PlaneType type, const Qel_Rect& rect, int priority, int screen,
                       const Qel_Point& vanishPt, int backColor, int picture, int mirrored) {
    Init(type, rect, priority, screen, vanishPt, backColor, picture, mirrored);
}

AbsGLPlane::~AbsGLPlane() {
    // The manager's list holds plain pointers and reads each plane's cast and priority, so the
    // plane leaves it before either is destroyed. With no game or no manager there is no list to
    // leave.
    if (GLGame* game = TheGLGame(); game != nullptr && game->GetPlaneManager() != nullptr)
        game->GetPlaneManager()->Remove(this);
    if (mKernelPlane != nullptr)
        theKernel->DeletePlane(mKernelPlane);
    delete mCast;
}

void AbsGLPlane::Init(PlaneType type, const Qel_Rect& rect, int priority, int screen,
                      const Qel_Point& vanishPt, int backColor, int picture, int mirrored) {
    const int32_t code = PictureCode(type);
    mPendingUpdate = 0;
    // kInFront is a request, not a real priority. It is resolved once, here: if the highest plane
    // priority is 7, this plane gets 8, and planes added later can still go above it.
    if (priority == kInFront)
        priority = theKernel->GetHighPlanePri() + 1;
    // The kernel takes non-const pointers, so it gets local copies and the caller's const
    // rectangle and point stay untouched.
    Qel_Rect r = rect;
    Qel_Point v = vanishPt;
    mKernelPlane =
        theKernel->NewPlane(code, backColor, &r, screen, priority, &v, picture, mirrored);
    // The cast is made even if the kernel returned no plane, so GetCast does not depend on
    // mKernelPlane.
    mCast = GL_NEW("Glplane") GLCast;
    if (mKernelPlane != nullptr) {
        // The plane is added to the kernel first, then its picture cels; both steps run for every
        // plane type, not just for picture planes.
        theKernel->AddPlane(mKernelPlane);
        theKernel->AddPictureCels(mKernelPlane);
    }
}

void AbsGLPlane::Update() {
    if (mKernelPlane != nullptr)
        theKernel->UpdatePlane(mKernelPlane);
    // Cleared even when there was no kernel plane to update, so the flag does not stay set on an
    // empty object.
    mPendingUpdate = 0;
}

void AbsGLPlane::Changed(int now) {
    // Set before the test so that with now at 0 the change stays marked as pending. With now
    // nonzero, Update clears it again straight away.
    mPendingUpdate = 1;
    if (now != 0)
        Update();
}

// GLPlaneManager sorts by GetPri when a plane is added, so a new priority does not move the plane
// in that list by itself; GLPlaneManager::Update does that.
void AbsGLPlane::SetPri(int priority, int now) {
    if (mKernelPlane != nullptr)
        mKernelPlane->mPriority = priority;
    Changed(now);
}

void AbsGLPlane::SetBackColor(int colour, int now) {
    // Just the low eight bits are kept: 300 is stored as 44, and GetBackColor then returns 44.
    if (mKernelPlane != nullptr)
        mKernelPlane->mBackColor = static_cast<uint8_t>(colour);
    Changed(now);
}

void AbsGLPlane::SetVanishPt(const Qel_Point& p, int now) {
    if (mKernelPlane != nullptr)
        mKernelPlane->mVanishPt = p;
    Changed(now);
}

void AbsGLPlane::SetRect(const Qel_Rect& r, int now) {
    if (mKernelPlane != nullptr) {
        mKernelPlane->mGameRect = r;
        // The kernel recomputes what depends on the rectangle right away, even when now is 0; what
        // can be put off is the UpdatePlane call made through Changed.
        theKernel->UpdatePlaneRect(mKernelPlane);
    }
    Changed(now);
}

void AbsGLPlane::SetRect(int left, int top, int right, int bottom, int now) {
    SetRect(Qel_Rect{left, top, right, bottom}, now);
}

long AbsGLPlane::GetId() const {
    return mKernelPlane != nullptr ? mKernelPlane->mId : 0;
}

int AbsGLPlane::GetPri() const {
    return mKernelPlane != nullptr ? mKernelPlane->mPriority : 0;
}

// Refers to the kernel plane's own rectangle, so the result follows later SetRect calls and must
// not be kept beyond the life of the plane. Copy it if the old value is needed.
const Qel_Rect& AbsGLPlane::GetRect() const {
    return mKernelPlane != nullptr ? mKernelPlane->mGameRect : kNoRect;
}

int AbsGLPlane::GetBackColor() const {
    return mKernelPlane != nullptr ? mKernelPlane->mBackColor : 0;
}

Qel_Point AbsGLPlane::GetVanishPt() const {
    return mKernelPlane != nullptr ? mKernelPlane->mVanishPt : Qel_Point{};
}

int AbsGLPlane::TopScreenItemPriority() const {
    return theKernel->GetHighItemPri(mKernelPlane);
}

// Compares with the plane's game rectangle, so p must not be localized to the plane yet;
// GLPlaneManager::HandleEvent tests first and calls Localize afterwards.
int AbsGLPlane::OnMe(const GLPoint& p) const {
    return GetRect().Contains(p.GetX(), p.GetY()) ? 1 : 0;
}

void AbsGLPlane::ToLocal(Qel_Point* p) const {
    theKernel->GlobalToLocal(mKernelPlane, p);
}

void AbsGLPlane::ToGlobal(Qel_Point* p) const {
    theKernel->LocalToGlobal(mKernelPlane, p);
}

void AbsGLPlane::MoveItems(int dx, int dy, int c) {
    theKernel->MovePlaneItems(mKernelPlane, dx, dy, c);
}

// The plane is named to the kernel by its id rather than by pointer, and that id is 0 without a
// kernel plane. The unnamed int after b is accepted but not passed on.
void AbsGLPlane::SetShowStyle(ShowStyle style, int a, int b, int, int d, int e, int f, int* g,
                              int h, int i) {
    theKernel->SetShowStyle(static_cast<int32_t>(GetId()), style, a, b, d, e, f, g, h, i);
}

int AbsGLPlane::ShowStylePercentComplete() const {
    return mKernelPlane != nullptr ? theKernel->ShowStylePercent(mKernelPlane) : kNoTransition;
}

// Concrete planes.

GLColoredPlane::GLColoredPlane(const Qel_Rect& rect, int backColor, int priority, int screen,
                               const Qel_Point& vanishPt)
    : AbsGLPlane(kColored, rect, priority, screen, vanishPt, backColor, 0, 0) {}
GLColoredPlane::GLColoredPlane(int left, int top, int right, int bottom, int backColor,
                               int priority, int screen, const Qel_Point& vanishPt)
    : AbsGLPlane(kColored, Qel_Rect{left, top, right, bottom}, priority, screen, vanishPt,
                 backColor, 0, 0) {}
GLColoredPlane::~GLColoredPlane() = default;
// Sets picture and mirroring to 0, as the constructors do. The AbsGLPlane:: prefix below is
// required, because the Init overloads declared in this class hide the base one.
void GLColoredPlane::Init(const Qel_Rect& rect, int backColor, int priority, int screen,
                          const Qel_Point& vanishPt) {
    AbsGLPlane::Init(kColored, rect, priority, screen, vanishPt, backColor, 0, 0);
}
void GLColoredPlane::Init(int left, int top, int right, int bottom, int backColor, int priority,
                          int screen, const Qel_Point& vanishPt) {
    // Picks the rectangle overload, which takes the colour before the priority, whereas the base
    // Init takes the colour after the vanishing point. Both are ints, so the compiler would not
    // notice a swap.
    Init(Qel_Rect{left, top, right, bottom}, backColor, priority, screen, vanishPt);
}

// Picture planes pass 0 as back colour; the picture number and the mirror flag are what set them
// apart.
GLPicturePlane::GLPicturePlane(const Qel_Rect& rect, int picture, int priority, int screen,
                               int mirrored, const Qel_Point& vanishPt)
    : AbsGLPlane(kPicture, rect, priority, screen, vanishPt, 0, picture, mirrored) {}
GLPicturePlane::GLPicturePlane(int left, int top, int right, int bottom, int picture, int priority,
                               int screen, int mirrored, const Qel_Point& vanishPt)
    : AbsGLPlane(kPicture, Qel_Rect{left, top, right, bottom}, priority, screen, vanishPt, 0,
                 picture, mirrored) {}
// With no rectangle given, the plane starts at 0, 0, 1, 1; SetRect can replace that later.
GLPicturePlane::GLPicturePlane(int picture, int priority, int screen, int mirrored,
                               const Qel_Point& vanishPt)
    : AbsGLPlane(kPicture, Qel_Rect{0, 0, 1, 1}, priority, screen, vanishPt, 0, picture, mirrored) {
}
GLPicturePlane::~GLPicturePlane() = default;
void GLPicturePlane::Init(const Qel_Rect& rect, int picture, int priority, int screen, int mirrored,
                          const Qel_Point& vanishPt) {
    AbsGLPlane::Init(kPicture, rect, priority, screen, vanishPt, 0, picture, mirrored);
}
void GLPicturePlane::Init(int left, int top, int right, int bottom, int picture, int priority,
                          int screen, int mirrored, const Qel_Point& vanishPt) {
    Init(Qel_Rect{left, top, right, bottom}, picture, priority, screen, mirrored, vanishPt);
}
void GLPicturePlane::Init(int picture, int priority, int screen, int mirrored,
                          const Qel_Point& vanishPt) {
    // The form without a rectangle starts from all-zero edges, which SetRect can replace later.
    Init(Qel_Rect{0, 0, 0, 0}, picture, priority, screen, mirrored, vanishPt);
}

int GLPicturePlane::IsMirror() const {
    return mKernelPlane != nullptr ? mKernelPlane->mMirrored : 0;
}

// A result of 0 can also mean that there is no kernel plane.
int GLPicturePlane::GetPicture() const {
    return mKernelPlane != nullptr ? mKernelPlane->mPicture : 0;
}

void GLPicturePlane::SetMirror(int mirrored, int now) {
    if (mKernelPlane != nullptr)
        mKernelPlane->mMirrored = mirrored;
    Changed(now);
}

void GLPicturePlane::SetPicture(int picture, int now) {
    // mPictureChanged is raised just for a different number. Setting picture 100 on a plane that
    // already shows 100 leaves the flag alone, but Changed below still marks or updates the plane.
    if (mKernelPlane != nullptr && mKernelPlane->mPicture != picture) {
        mKernelPlane->mPicture = picture;
        mKernelPlane->mPictureChanged = 1;
    }
    Changed(now);
}

// Goes straight to the kernel without calling Changed, so mPendingUpdate is not set and no
// UpdatePlane is issued from here.
void GLPicturePlane::AddPicAt(int picture, int x, int y, int c, int d) {
    theKernel->AddPicAt(mKernelPlane, picture, x, y, c, d);
}

void GLPicturePlane::SetScroll(int stepX, int stepY, int newPicture, int animate, int delay,
                               int mirror) {
    // newPicture is handed to the kernel and is not written to mPicture here; Changed is not
    // called either.
    theKernel->SetScroll(mKernelPlane, stepX, stepY, newPicture, animate, delay, mirror);
}

// Takes no colour, picture or mirroring, so all three go down as 0.
GLTransparentPlane::GLTransparentPlane(const Qel_Rect& rect, int priority, int screen,
                                       const Qel_Point& vanishPt)
    : AbsGLPlane(kTransparent, rect, priority, screen, vanishPt, 0, 0, 0) {}
GLTransparentPlane::GLTransparentPlane(int left, int top, int right, int bottom, int priority,
                                       int screen, const Qel_Point& vanishPt)
    : AbsGLPlane(kTransparent, Qel_Rect{left, top, right, bottom}, priority, screen, vanishPt, 0, 0,
                 0) {}
GLTransparentPlane::~GLTransparentPlane() = default;
void GLTransparentPlane::Init(const Qel_Rect& rect, int priority, int screen,
                              const Qel_Point& vanishPt) {
    AbsGLPlane::Init(kTransparent, rect, priority, screen, vanishPt, 0, 0, 0);
}
void GLTransparentPlane::Init(int left, int top, int right, int bottom, int priority, int screen,
                              const Qel_Point& vanishPt) {
    Init(Qel_Rect{left, top, right, bottom}, priority, screen, vanishPt);
}

// Takes the same arguments as a coloured plane; the type, and so the picture code sent to the
// kernel, is the difference.
GLOpaquePlane::GLOpaquePlane(const Qel_Rect& rect, int backColor, int priority, int screen,
                             const Qel_Point& vanishPt)
    : AbsGLPlane(kOpaque, rect, priority, screen, vanishPt, backColor, 0, 0) {}
GLOpaquePlane::GLOpaquePlane(int left, int top, int right, int bottom, int backColor, int priority,
                             int screen, const Qel_Point& vanishPt)
    : AbsGLPlane(kOpaque, Qel_Rect{left, top, right, bottom}, priority, screen, vanishPt, backColor,
                 0, 0) {}
GLOpaquePlane::~GLOpaquePlane() = default;
void GLOpaquePlane::Init(const Qel_Rect& rect, int backColor, int priority, int screen,
                         const Qel_Point& vanishPt) {
    AbsGLPlane::Init(kOpaque, rect, priority, screen, vanishPt, backColor, 0, 0);
}
void GLOpaquePlane::Init(int left, int top, int right, int bottom, int backColor, int priority,
                         int screen, const Qel_Point& vanishPt) {
    Init(Qel_Rect{left, top, right, bottom}, backColor, priority, screen, vanishPt);
}
