/*
 * Keeps a cursor's four shapes, its state flags and its last position, and passes changes on to
 * the kernel. The Begin/End and HandsOff/HandsOn pairs go through Enter and Leave, which flip one
 * flag and send a shape when that flag changes. The setters for view, loop and cel edit whichever
 * shape GetCurrCelRes picks from the flags, then send it again.
 */
#include "GLCursor.h"
#include "GLEvent.h"
#include "GLKernel.h"

GLCursor::GLCursor(GLCelRes& shape, int show) : mPos(0, 0) {
    Init(shape, show);
}

GLCursor::~GLCursor() = default;

void GLCursor::Init(GLCelRes& shape, int show) {
    mNormCelRes = shape;
    mWaitCelRes = shape;
    mHandsOffCelRes = shape;
    mHighLtCelRes = shape;
    // Clearing the flags first means ShowShape sends the shape for a cursor in its normal state.
    mCursorState = 0;
    ShowShape(shape);
    if (show != 0) {
        theKernel->CursorShow();
        NeedsEvent(1);
    }
}

int GLCursor::HandleEvent(GLEvent* event) {
    // Only the position is recorded. The kernel is not told, unlike in SetPos, since the point
    // comes from the event itself.
    mPos = event->where;
    return 1;
}

void GLCursor::Show() {
    mCursorState &= ~kHidden;
    NeedsEvent(1);
    theKernel->CursorShow();
}

void GLCursor::Hide() {
    mCursorState |= kHidden;
    NeedsEvent(0);
    theKernel->CursorHide();
}

void GLCursor::SetState(unsigned long) {}

void GLCursor::SetPos(GLPoint& p) {
    mPos = p;
    Qel_Point point = mPos.GetQelPoint();
    theKernel->CursorSetPos(&point);
}

void GLCursor::ShowShape(const GLCelRes& shape) {
    theKernel->CursorSetView(static_cast<int32_t>(shape.view), shape.loop, shape.cel);
}

void GLCursor::Enter(uint32_t bit, const GLCelRes& shape) {
    // The flag is not a counter: a second BeginWait does nothing, and one EndWait ends both.
    if ((mCursorState & bit) != 0)
        return;
    mCursorState |= bit;
    ShowShape(shape);
}

void GLCursor::Leave(uint32_t bit) {
    if ((mCursorState & bit) == 0)
        return;
    mCursorState &= ~bit;
    ShowShape(mNormCelRes);
}

void GLCursor::BeginWait() {
    Enter(kWait, mWaitCelRes);
}
void GLCursor::EndWait() {
    Leave(kWait);
}
void GLCursor::HandsOff() {
    Enter(kHandsOff, mHandsOffCelRes);
}
void GLCursor::HandsOn() {
    Leave(kHandsOff);
}
void GLCursor::BeginHighlight() {
    Enter(kHighlighted, mHighLtCelRes);
}
void GLCursor::EndHighlight() {
    Leave(kHighlighted);
}

void GLCursor::SetNormCelRes(GLCelRes& shape) {
    mNormCelRes = shape;
    // A new shape is stored in any state but sent to the kernel only when its own state is the
    // current one.
    if (IsNormal() != 0)
        ShowShape(mNormCelRes);
}

void GLCursor::SetWaitCelRes(GLCelRes& shape) {
    mWaitCelRes = shape;
    if (IsWait() != 0)
        ShowShape(mWaitCelRes);
}

void GLCursor::SetHandsOffCelRes(GLCelRes& shape) {
    mHandsOffCelRes = shape;
    if (IsHandsOff() != 0)
        ShowShape(mHandsOffCelRes);
}

void GLCursor::SetHighLtCelRes(GLCelRes& shape) {
    mHighLtCelRes = shape;
    if (IsHighlighted() != 0)
        ShowShape(mHighLtCelRes);
}

GLCelRes& GLCursor::GetCurrCelRes() {
    // The masked value must equal one flag exactly. With wait and hands-off both set, no case
    // matches and the normal shape is returned.
    switch (mCursorState & kShapeBits) {
    case kWait:
        return mWaitCelRes;
    case kHandsOff:
        return mHandsOffCelRes;
    case kHighlighted:
        return mHighLtCelRes;
    default:
        return mNormCelRes;
    }
}

void GLCursor::SetCurrCelRes(GLCelRes& shape) {
    // The reference points at the stored shape, so the assignment lasts: leaving and re-entering
    // the state shows the new shape.
    GLCelRes& current = GetCurrCelRes();
    current = shape;
    ShowShape(current);
}

void GLCursor::SetView(unsigned long view) {
    GLCelRes& current = GetCurrCelRes();
    current.view = static_cast<uint32_t>(view);
    ShowShape(current);
}

void GLCursor::SetLoop(short loop) {
    GLCelRes& current = GetCurrCelRes();
    current.loop = loop;
    ShowShape(current);
}

void GLCursor::SetCel(short cel) {
    GLCelRes& current = GetCurrCelRes();
    current.cel = cel;
    ShowShape(current);
}
