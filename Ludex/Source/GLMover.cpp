/*
 * Moves a cel towards a point, or along a list of points, in timed steps. Start copies the end
 * points, builds a GLBresen stepper and joins the game's per-cycle list; DoIt then steps whenever
 * the time has come. On arrival the virtual NextDest either finishes through Done, which cues the
 * client, or, in GLPath, starts the next leg.
 */
#include "GLMover.h"
#include "GLBresen.h"
#include "GLCel.h"
#include "GLCue.h"
#include "GLKernel.h"
#include "GLPoint.h"

namespace {
void LeaveDoItList(GLObject* o) {
    if (GLSetAsArray<GLObject>* list = TheDoItList())
        list->Remove(o);
}
} // namespace

GLMover::GLMover(GLCel* cel)
    : mCel(cel), mCurPoint(cel != nullptr ? GL_NEW("Glmover") GLPoint(cel->GetPos())
                                          : GL_NEW("Glmover") GLPoint),
      mDestPoint(GL_NEW("Glmover") GLPoint(0, 0)) {}

GLMover::GLMover(GLCel* cel, const GLPoint& dest) : GLMover(cel) {
    Start(dest);
}

GLMover::GLMover(GLCel* cel, const GLPoint& dest, GLObject* client) : GLMover(cel) {
    mClient = client;
    Start(dest);
}

GLMover::~GLMover() {
    LeaveDoItList(this);
    delete mCurPoint;
    delete mDestPoint;
    delete mBresen;
    // The cel may already have a newer mover, whose link must stay.
    if (mCel != nullptr && mCel->mMover == this)
        mCel->mMover = nullptr;
}

void GLMover::Start(const GLPoint& dest, GLObject* client) {
    mClient = client;
    Start(dest);
}

void GLMover::Start(const GLPoint& dest) {
    if (mCel == nullptr || mCurPoint == nullptr || mDestPoint == nullptr)
        return;
    *mCurPoint = mCel->GetPos();
    *mDestPoint = dest;
    // A restart in mid-move drops the old stepper; the move begins again from the cel's present
    // position.
    delete mBresen;
    // The stepper is given mCurPoint itself, and DoStep reads the new position from there after
    // each move.
    mBresen = GL_NEW("Glmover") GLBresen(mCurPoint, mDestPoint, mCel->mMoveStep);
    mNextStepTime = TheCurTicks() + mCel->mMoveSpeed;
    mCel->mMover = this;
    if (GLSetAsArray<GLObject>* list = TheDoItList())
        list->AddToFront(this);
}

void GLMover::Stop() {
    LeaveDoItList(this);
    delete mBresen;
    // A null stepper marks the mover as idle, which is what DoIt tests first.
    mBresen = nullptr;
}

void GLMover::DoIt() {
    if (mBresen != nullptr && TheCurTicks() >= mNextStepTime && DoStep() != 0)
        NextDest();
}

int GLMover::DoStep() {
    const int arrived = mBresen->DoMove();
    // Counted from the current cycle, so a late step is not made up for.
    mNextStepTime = TheCurTicks() + mCel->mMoveSpeed;
    mCel->SetPos(*mCurPoint, 0);
    mCel->UpdateIfShown();
    return arrived;
}

void GLMover::NextDest() {
    Done();
}

void GLMover::Done() {
    Stop();
    if (GLObject* client = mClient) {
        // Cleared first, so a second Done does not cue the client again.
        mClient = nullptr;
        GL_NEW("Glmover") GLCue(client, this, 0, nullptr);
    }
}

// Drops the cel without cueing the client. Later calls to Start return at once, because mCel is
// null.
void GLMover::CelGone(GLCel* cel) {
    if (cel != mCel)
        return;
    Stop();
    mCel = nullptr;
}

// Paths.

GLPath::GLPath(GLCel* cel) : GLMover(cel) {}

GLPath::GLPath(GLCel* cel, GLListAsArray<GLPoint>& points) : GLMover(cel) {
    Start(points);
}

GLPath::GLPath(GLCel* cel, GLListAsArray<GLPoint>& points, GLObject* client) : GLMover(cel) {
    mClient = client;
    Start(points);
}

GLPath::~GLPath() = default;

void GLPath::Start(GLListAsArray<GLPoint>& points) {
    // Keeps the address of the caller's list, which must outlive the path.
    mPoints = &points;
    // An empty list finishes at once and still cues the client.
    if (mIndex < 0 || mIndex >= mPoints->NumElements()) {
        Done();
        return;
    }
    GLMover::Start(*mPoints->At(mIndex));
}

void GLPath::Start(GLListAsArray<GLPoint>& points, GLObject* client) {
    mClient = client;
    Start(points);
}

void GLPath::NextDest() {
    // With three points, arrivals move the index from 0 to 1 and 2 and start new legs; the third
    // makes it 3 and calls Done.
    ++mIndex;
    if (mPoints == nullptr || mIndex >= mPoints->NumElements()) {
        Done();
        return;
    }
    Stop();
    GLMover::Start(*mPoints->At(mIndex));
}
