// Event, cursor, window, time, random-number and arithmetic operations.
#include "EventMgr.h"
#include "KernelCursor.h"
#include "KernelInterface.h"
#include "KernelMath.h"
#include "MulGraphMgr.h"
#include "Plane.h"
#include "RandomSeed.h"
#include "Singletons.h"
#include "TimeMgr.h"
#include "WinKeyMap.h"
#include "WinMouse.h"
#include "WinMultiGraphMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// Factor of the fixed-point sines and cosines: a sine of one half is held as 5000. Multiply
// divides by it and Divide multiplies by it, so both must agree with ScaledSin and ScaledCos.
constexpr int32_t kScale = 10000;     // scaled sines and cosines
constexpr int32_t kClockDateMode = 3; // GetClockTime's packed date
constexpr int32_t kDegrees = 360;
constexpr int32_t kHeadingTurn = 90; // from the x axis to "up"
// Inclusive bounds of a 640 by 480 area; CursorRestrict clips to it.
constexpr Qel_Rect kCursorArea{0, 0, 639, 479};

// Narrows to 32 bits by clamping at the nearer limit where a plain cast would wrap. A value of
// 3000000000 comes back as 2147483647.
int32_t Saturate(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// The product is formed in 64 bits, because a 32-bit value times up to 10000 can overflow 32 bits.
// The division drops the fraction towards zero: 50 with a scaled factor of 5000 gives 25, and -7
// gives -3.
int32_t Multiply(int32_t value, int32_t scaled) {
    return Saturate(static_cast<int64_t>(value) * scaled / kScale);
}

// value x 10000 / divisor; a zero divisor saturates by the sign of the value.
int32_t Divide(int32_t value, int32_t divisor) {
    if (divisor == 0) {
        if (value == 0)
            return 0;
        return value > 0 ? std::numeric_limits<int32_t>::max()
                         : std::numeric_limits<int32_t>::min();
    }
    // The value is widened before scaling, and the result may still exceed 32 bits, so it is
    // clamped. For example, 50 divided by a scaled 5000 gives 100.
    return Saturate(static_cast<int64_t>(value) * kScale / divisor);
}

// The integer square root of a 64-bit sum, as IntSqrt gives it for 32-bit values.
int32_t WideSqrt(uint64_t value) {
    if (value <= std::numeric_limits<uint32_t>::max())
        return static_cast<int32_t>(IntSqrt(static_cast<uint32_t>(value)));
    // Only sums above 4294967295 come here. They go through floating point, are rounded to the
    // nearest integer and are then clamped, since the distance for two large parts can exceed the
    // 32-bit maximum.
    return Saturate(std::llround(std::sqrt(static_cast<long double>(value))));
}

// Gives null when there is no graphics root, and the root's own answer may be null too, so each
// cursor method tests the result before using it.
KernelCursor* Cursor() {
    return gGraphMgr != nullptr ? gGraphMgr->GetCursor() : nullptr;
}

// The graphics root when the screen exists.
MulGraphMgr* ScreenRoot(int32_t screen) {
    if (gGraphMgr == nullptr || gGraphMgr->GetScreen(screen) == nullptr)
        return nullptr;
    return gGraphMgr;
}

// For window operations that exist only on the Windows graphics root. The cast gives null for a
// missing root or screen as well as for a root of another kind, so callers need one test.
WinMultiGraphMgr* WinScreenRoot(int32_t screen) {
    return dynamic_cast<WinMultiGraphMgr*>(ScreenRoot(screen));
}

} // namespace

int32_t KernelInterface::GetEvent(int32_t mask, KernelEvent* event) {
    if (gEventMgr == nullptr)
        return 0;
    // Keeps only the event type bits, so that the peek flag and other bits of the mask are not
    // passed on as types.
    const int types = mask & kEventAll;
    if ((mask & kEventPeek) != 0)
        return gEventMgr->Peek(event, types) != 0 ? 1 : 0;
    // A null event is refused only for a Get; a peek passes the pointer on as it is.
    if (event == nullptr)
        return 0;
    return gEventMgr->Get(event, types) != 0 ? 1 : 0;
}

int32_t KernelInterface::GlobalToLocal(Plane* plane, Qel_Point* point) {
    if (plane == nullptr || point == nullptr)
        return 0;
    // The plane is handed over by its id, not by its pointer; the same holds for LocalToGlobal.
    return Plane::GlobalToLocal(plane->mId, *point);
}

int32_t KernelInterface::LocalToGlobal(Plane* plane, Qel_Point* point) {
    if (plane == nullptr || point == nullptr)
        return 0;
    return Plane::LocalToGlobal(plane->mId, *point);
}

void KernelInterface::MapKeyToDir(KernelEvent* event) {
    // The key map belongs to the Windows event manager. The cast also gives null when there is no
    // manager at all, and the event is then left untouched.
    auto* events = dynamic_cast<WinEventMgr*>(gEventMgr);
    if (event == nullptr || events == nullptr || events->GetKeyMap() == nullptr)
        return;
    events->GetKeyMap()->MapKeyToDir(event);
}

int32_t KernelInterface::HaveMouse() {
    return gMouse != nullptr ? gMouse->HaveMouse() : 0;
}

int32_t KernelInterface::CursorUnrestrict() {
    if (KernelCursor* cursor = Cursor())
        cursor->Unrestrict();
    return 0;
}

int32_t KernelInterface::CursorShow() {
    if (KernelCursor* cursor = Cursor())
        cursor->Show();
    return 0;
}

int32_t KernelInterface::CursorHide() {
    if (KernelCursor* cursor = Cursor())
        cursor->Hide();
    return 0;
}

void KernelInterface::CursorSetPos(Qel_Point* point) {
    KernelCursor* cursor = Cursor();
    if (cursor != nullptr && point != nullptr)
        cursor->SetPos(*point, 0);
}

int32_t KernelInterface::CursorSetView(int32_t view, int32_t loop, int32_t cel) {
    if (KernelCursor* cursor = Cursor())
        cursor->SetView(view, loop, cel);
    return 0;
}

int32_t KernelInterface::CursorRestrict(Qel_Rect* rect) {
    KernelCursor* cursor = Cursor();
    if (cursor == nullptr || rect == nullptr)
        return 0;
    // A rectangle partly outside is cut to the area: 600, 400, 700, 500 becomes 600, 400, 639,
    // 479. One wholly outside leaves nothing, and the restriction in force then stays as it was.
    const Qel_Rect clipped = Qel_Rect::Clip(*rect, kCursorArea);
    if (!clipped.IsEmpty())
        cursor->Restrict(clipped);
    return 0;
}

int32_t KernelInterface::Random(int32_t low, int32_t high) {
    // The bounds may come in either order.
    if (high < low)
        std::swap(low, high);
    // The :: is needed: the bare name would find this method and recurse without end. The same
    // holds for the other wrappers that share a name with a global function.
    return ::Random(low, high);
}

uint32_t KernelInterface::GetRandomSeed() {
    return ::GetRandomSeed();
}

uint32_t KernelInterface::SetRandomSeed(uint32_t seed) {
    ::SetRandomSeed(seed);
    // Returns the seed just given, not the one it replaced.
    return seed;
}

int32_t KernelInterface::Sqrt(int32_t n) {
    // Zero and negative numbers give 0. Without the test, -1 would be cast to 4294967295 and yield
    // a large root.
    return n > 0 ? static_cast<int32_t>(IntSqrt(static_cast<uint32_t>(n))) : 0;
}

int32_t KernelInterface::GetAngle(Qel_Point* from, Qel_Point* to) {
    if (from == nullptr || to == nullptr)
        return 0;
    // 0 points up and the heading turns clockwise (y grows downwards).
    return (VectorAngle(from->x, from->y, to->x, to->y) + kHeadingTurn) % kDegrees;
}

int32_t KernelInterface::GetDistance(Qel_Point* from, Qel_Point* to, int32_t angle) {
    if (from == nullptr || to == nullptr)
        return 0;
    // Widened before subtracting, because two 32-bit coordinates can lie further apart than 32
    // bits can hold.
    const int64_t dx = std::llabs(static_cast<int64_t>(to->x) - from->x);
    int64_t dy = std::llabs(static_cast<int64_t>(to->y) - from->y);
    // A perspective angle stretches the vertical distance; angles whose cosine is 0 (90
    // and 270) have no perspective and count as 0.
    const int32_t cosine = angle != 0 ? ScaledCos(angle) : 0;
    // Divides by the cosine in fixed point. With a scaled cosine of 5000, a vertical distance of
    // 30 counts as 60. The outer absolute value is needed because the cosine may be negative.
    if (cosine != 0)
        dy = std::llabs(dy * kScale / cosine);
    // A part beyond the 32-bit range gives a distance beyond it; below, the sum of the
    // squares fits 64 bits.
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    if (dx > kMax || dy > kMax)
        return std::numeric_limits<int32_t>::max();
    return WideSqrt(static_cast<uint64_t>(dx * dx) + static_cast<uint64_t>(dy * dy));
}

int32_t KernelInterface::ATan(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // The raw angle, without the quarter turn that GetAngle adds.
    return VectorAngle(x1, y1, x2, y2);
}

int32_t KernelInterface::SinMult(int32_t angle, int32_t value) {
    return Multiply(value, ScaledSin(angle));
}

int32_t KernelInterface::CosMult(int32_t angle, int32_t value) {
    return Multiply(value, ScaledCos(angle));
}

int32_t KernelInterface::SinDiv(int32_t angle, int32_t value) {
    // A sine of 0 does not fault: Divide answers with the 32-bit limit that matches the sign of
    // the value, or 0 for a value of 0.
    return Divide(value, ScaledSin(angle));
}

int32_t KernelInterface::CosDiv(int32_t angle, int32_t value) {
    return Divide(value, ScaledCos(angle));
}

int32_t KernelInterface::GetClockTime(int32_t mode) {
    return static_cast<int32_t>(::GetClockTime(mode));
}

int32_t KernelInterface::GetClockDate() {
    return static_cast<int32_t>(::GetClockTime(kClockDateMode));
}

int32_t KernelInterface::GetTicks() {
    return gTimeMgr != nullptr ? static_cast<int32_t>(gTimeMgr->GetTicks()) : 0;
}

int32_t KernelInterface::NewWindow(int32_t width, int32_t height, int32_t styleCode, int32_t x,
                                   int32_t y, const char* caption, int32_t* screenOut) {
    if (gGraphMgr == nullptr || width < 1 || height < 1)
        return 0;
    const int32_t screen = gGraphMgr->NewWindow(width, height, styleCode, x, y, caption);
    // The screen number is stored even when it is negative and the call returns 0. The early
    // return above leaves the output unwritten.
    if (screenOut != nullptr)
        *screenOut = screen;
    return screen >= 0 ? 1 : 0;
}

int32_t KernelInterface::DisposeWindow(int32_t screen) {
    // The main game window stays for the life of the graphics root.
    MulGraphMgr* root = screen != 0 ? ScreenRoot(screen) : nullptr;
    if (root == nullptr)
        return 0;
    root->DisposeWindow(screen);
    return 1;
}

int32_t KernelInterface::GetWindowClientSize(int32_t screen, int32_t* width, int32_t* height) {
    MulGraphMgr* root = ScreenRoot(screen);
    if (root == nullptr || width == nullptr || height == nullptr)
        return 0;
    // The sizes are collected in locals of type int, and the caller's variables are written only
    // after every check has passed.
    int w = 0;
    int h = 0;
    root->ClientSize(screen, &w, &h);
    *width = w;
    *height = h;
    return 1;
}

Qel_Rect* KernelInterface::GetWindowPlacementRect(Qel_Rect* rect, int32_t screen) {
    MulGraphMgr* root = ScreenRoot(screen);
    if (root != nullptr && rect != nullptr)
        root->PlacementRect(screen, rect);
    // The caller's own pointer comes back in every case, so a result that is not null does not
    // show that the rectangle was filled in.
    return rect;
}

int32_t KernelInterface::MoveWindowTo(int32_t screen, Qel_Point* point) {
    MulGraphMgr* root = ScreenRoot(screen);
    if (root == nullptr || point == nullptr)
        return 0;
    root->MoveWindow(screen, *point);
    return 1;
}

int32_t KernelInterface::SetWindowClientSize(int32_t screen, int32_t width, int32_t height) {
    MulGraphMgr* root = ScreenRoot(screen);
    // The client area must be at least 1 by 1, as in NewWindow; otherwise the window is left
    // alone.
    if (root == nullptr || width < 1 || height < 1)
        return 0;
    root->SetClientSize(screen, width, height);
    return 1;
}

int32_t KernelInterface::RaiseWindow(int32_t screen) {
    MulGraphMgr* root = ScreenRoot(screen);
    if (root == nullptr)
        return 0;
    root->RaiseWindow(screen);
    return 1;
}

int32_t KernelInterface::RestoreWindow(int32_t screen) {
    WinMultiGraphMgr* root = WinScreenRoot(screen);
    if (root == nullptr)
        return 0;
    root->RestoreWindow(screen);
    return 1;
}

int32_t KernelInterface::MinimizeWindow(int32_t screen) {
    WinMultiGraphMgr* root = WinScreenRoot(screen);
    if (root == nullptr)
        return 0;
    root->MinimizeWindow(screen);
    return 1;
}

int32_t KernelInterface::MaximizeWindow(int32_t screen) {
    WinMultiGraphMgr* root = WinScreenRoot(screen);
    if (root == nullptr)
        return 0;
    root->MaximizeWindow(screen);
    return 1;
}

HWND KernelInterface::GetHwnd(int32_t screen) {
    WinMultiGraphMgr* root = WinScreenRoot(screen);
    // Null when the screen does not exist or the root is not the Windows one.
    return root != nullptr ? root->GetHwnd(screen) : nullptr;
}
