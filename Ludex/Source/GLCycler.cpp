/*
 * Steps the cels of a group through their loops, each at its own speed. A started cycler sits in
 * the game's per-cycle list, whose DoIt call asks the virtual NextCel for the new cel number of
 * each cel that is due. The kinds differ in NextCel, and those that have an end call ReportEnd
 * there. When enough cels have reported in one pass, Done stops the cycler, lets its cels go and
 * cues the client. mCels and mNextTimes are parallel lists: entry i of one belongs to entry i of
 * the other.
 */
#include "GLCycler.h"
#include "GLAlloc.h"
#include "GLCel.h"
#include "GLCue.h"
#include "GLKernel.h"

#include <algorithm>
#include <new>

namespace {
// Returns null when the allocation fails. The block comes from GLAlloc, so it must go back through
// GLFree, not delete.
uint32_t* NewTime(uint32_t ticks, int line) {
    void* block = GLAlloc(sizeof(uint32_t), "Glcycler", line);
    return block != nullptr ? new (block) uint32_t(ticks) : nullptr;
}

// The cel number a rule gives, kept within the loop.
int Within(int next, int last) {
    // std::clamp needs last to be at least 0. With last 5, -1 becomes 0 and 7 becomes 5.
    return std::clamp(next, 0, last);
}
} // namespace

GLCycler::GLCycler()
    : mCels(GL_NEW("Glcycler") GLSetAsArray<GLCel>(1, 1)),
      mNextTimes(GL_NEW("Glcycler") KernelListAsArray(1, 1)) {}

GLCycler::GLCycler(GLCel* cel)
    : mCels(GL_NEW("Glcycler") GLSetAsArray<GLCel>(1, 1)),
      mNextTimes(GL_NEW("Glcycler") KernelListAsArray(1, 1)) {
    Add(cel, 1);
}

GLCycler::~GLCycler() {
    // Runs while both lists still exist, because it walks them to unhook the cels and free the
    // times. If the cycler is running, this also cues the client.
    Release();
    delete mCels;
    delete mNextTimes;
    if (GLSetAsArray<GLObject>* list = TheDoItList())
        list->Remove(this);
}

int GLCycler::Add(GLCel* cel, int startIfFirst) {
    if (cel == nullptr || mCels == nullptr || mNextTimes == nullptr)
        return mCels != nullptr ? mCels->NumElements() : 0;
    if (mCels->IsInList(cel) == 0) {
        // The time is allocated before either list changes, so a failed allocation leaves the
        // lists in step and the cel unadded.
        uint32_t* next = NewTime(TheCurTicks() + cel->mCycleSpeed, __LINE__);
        if (next == nullptr)
            return mCels->NumElements();
        mCels->AddToEnd(cel);
        mNextTimes->AddToEnd(next);
        cel->SetCycler(this);
        // Starts just on the change from empty to one cel. Adding further cels never restarts a
        // stopped cycler.
        if (mCels->NumElements() == 1 && startIfFirst != 0)
            Start();
    }
    return mCels->NumElements();
}

// Takes a cel and its due time out without any effect on the running state. Release and Forget
// build on it and differ in what they do once the list is empty.
bool GLCycler::Drop(GLCel* cel) {
    int index = 0;
    if (mCels == nullptr || mCels->IndexOf(cel, &index) == 0)
        return false;
    // A cel that has since been given to another cycler keeps that one.
    if (cel->mCycler == this)
        cel->SetCycler(nullptr);
    // The pointer is fetched before RemoveAt, since afterwards the index belongs to the next
    // entry.
    void* next = (*mNextTimes)[index];
    mNextTimes->RemoveAt(index);
    GLFree(next);
    mCels->Remove(cel);
    return true;
}

int GLCycler::Release(GLCel* cel) {
    if (!Drop(cel))
        return 0;
    // Losing the last cel while running counts as completion, so the client is cued.
    if (mCels->IsEmpty() != 0 && mRunning != 0) {
        mCompleted = 1;
        Done();
    }
    return 1;
}

int GLCycler::Release(int index) {
    if (mCels == nullptr || index < 0 || index >= mCels->NumElements())
        return 0;
    return Release(mCels->At(index));
}

void GLCycler::FreeNextTimes() {
    if (mNextTimes == nullptr)
        return;
    for (int i = 0; i < mNextTimes->NumElements(); ++i)
        GLFree((*mNextTimes)[i]);
    mNextTimes->Flush();
}

int GLCycler::Release() {
    if (mCels != nullptr) {
        for (int i = 0; i < mCels->NumElements(); ++i)
            if (GLCel* cel = mCels->At(i); cel->mCycler == this)
                cel->SetCycler(nullptr);
        mCels->Flush();
    }
    FreeNextTimes();
    // Done calls Release again, but its Stop has already cleared mRunning, so the second call
    // finds empty lists and goes no deeper.
    if (mRunning != 0) {
        mCompleted = 1;
        Done();
    }
    return 1;
}

// Unlike Release, an emptied cycler is just stopped: mCompleted is left alone and the client gets
// no cue.
void GLCycler::Forget(GLCel* cel) {
    if (Drop(cel) && mCels->IsEmpty() != 0)
        Stop();
}

int GLCycler::CycleForward(int forward) {
    mDirection = forward != 0 ? 1 : -1;
    return mDirection;
}

void GLCycler::Start() {
    mRunning = 1;
    mCompleted = 0;
    // The list is a set, so starting a running cycler does not enter it twice.
    if (GLSetAsArray<GLObject>* list = TheDoItList())
        list->AddToEnd(this);
}

void GLCycler::Start(GLObject* client) {
    mClient = client;
    Start();
}

void GLCycler::Stop() {
    mRunning = 0;
    if (GLSetAsArray<GLObject>* list = TheDoItList())
        list->Remove(this);
}

void GLCycler::Done() {
    // Stop must come before Release, which would call Done again if mRunning were still set.
    Stop();
    Release();
    if (GLObject* client = mClient) {
        // Cleared before the cue is made, so one client is cued at most once for each time it is
        // set.
        mClient = nullptr;
        GL_NEW("Glcycler") GLCue(client, nullptr, 0, nullptr);
    }
}

void GLCycler::DoIt() {
    // Starts from zero in every pass, so ends reported in an earlier pass do not carry over.
    mFinishedCount = 0;
    const uint32_t now = TheCurTicks();
    // The count is read at every step: a cel may leave, or the cycler finish, on the way.
    for (int i = 0; mRunning != 0 && i < mCels->NumElements(); ++i) {
        GLCel* cel = mCels->At(i);
        auto* next = static_cast<uint32_t*>((*mNextTimes)[i]);
        // The next due time counts from now, not from the missed one, so a late cel does not catch
        // up. With speed 6, a cel due at 100 but reached at 103 is next due at 109.
        if (*next > now)
            continue;
        *next = now + cel->mCycleSpeed;
        cel->SetCel(NextCel(cel), 0);
        cel->UpdateIfShown();
    }
    // A running cycler with no cels also finishes here, since 0 >= 0 holds.
    if (mRunning != 0 && mFinishedCount >= mCels->NumElements()) {
        mCompleted = 1;
        Done();
    }
}

// Wraps at both ends. With last 4, cel 4 going forward gives 5 and so 0, and cel 0 going backward
// gives -1 and so 4.
int GLCycler::NextCel(GLCel* cel) {
    const int last = cel->LastCel();
    int next = cel->GetCel() + mDirection;
    if (next < 0)
        next = last;
    else if (next > last)
        next = 0;
    return Within(next, last);
}

// Kinds.

GLRandCycler::GLRandCycler() = default;
GLRandCycler::~GLRandCycler() = default;

int GLRandCycler::NextCel(GLCel* cel) {
    const int last = cel->LastCel();
    const int cur = cel->GetCel();
    // With one cel there is no different number to draw, and the loop below would never end.
    if (last == 0)
        return Within(cur, last);
    int next = cur;
    while (next == cur)
        next = theKernel->Random(0, last);
    return Within(next, last);
}

GLEndCycler::GLEndCycler() = default;
GLEndCycler::~GLEndCycler() = default;

int GLEndCycler::NextCel(GLCel* cel) {
    const int last = cel->LastCel();
    const int next = cel->GetCel() + mDirection;
    // The end is reported on the step past it, not on arrival. With last 4 going forward, reaching
    // 4 reports nothing; the next step gives 5, reports, and is clamped back to 4.
    if (next < 0 || next > last)
        ReportEnd();
    return Within(next, last);
}

GLEndForwardCycler::GLEndForwardCycler() = default;
GLEndForwardCycler::GLEndForwardCycler(GLCel* cel) : GLCycler(cel) {}
GLEndForwardCycler::~GLEndForwardCycler() = default;

int GLEndForwardCycler::NextCel(GLCel* cel) {
    const int last = cel->LastCel();
    const int cur = cel->GetCel();
    if (cur < last)
        return Within(cur + mDirection, last);
    ReportEnd();
    return Within(cur, last);
}

GLEndBackCycler::GLEndBackCycler() = default;
GLEndBackCycler::GLEndBackCycler(GLCel* cel) : GLCycler(cel) {}
GLEndBackCycler::~GLEndBackCycler() = default;

int GLEndBackCycler::NextCel(GLCel* cel) {
    const int last = cel->LastCel();
    const int cur = cel->GetCel();
    // Set on every step, so CycleForward has no lasting effect on this kind.
    mDirection = -1;
    if (cur == 0) {
        ReportEnd();
        return 0;
    }
    return Within(cur - 1, last);
}

GLEndForwardBackwardCycler::GLEndForwardBackwardCycler() = default;
GLEndForwardBackwardCycler::GLEndForwardBackwardCycler(GLCel* cel) : GLCycler(cel) {}
GLEndForwardBackwardCycler::~GLEndForwardBackwardCycler() = default;

int GLEndForwardBackwardCycler::NextCel(GLCel* cel) {
    const int last = cel->LastCel();
    const int cur = cel->GetCel();
    // Cel 0 is the end only on the way back; at the start the direction is still forward. With
    // last 2 the cels run 0, 1, 2, 1, 0, and the next step reports the end and turns the direction
    // forward for another run.
    if (cur == 0 && mDirection == -1) {
        mDirection = 1;
        ReportEnd();
        return 0;
    }
    if (cur == last) {
        mDirection = -1;
        return Within(cur - 1, last);
    }
    return Within(cur + mDirection, last);
}

GLPingPongCycler::GLPingPongCycler() = default;
GLPingPongCycler::GLPingPongCycler(GLCel* cel) : GLCycler(cel) {}
GLPingPongCycler::~GLPingPongCycler() = default;

int GLPingPongCycler::NextCel(GLCel* cel) {
    const int last = cel->LastCel();
    const int cur = cel->GetCel();
    // Needed because the cel 0 branch below returns 1, which a loop of one cel does not have.
    if (last == 0)
        return Within(cur, last);
    // The direction turns at either end and no end is ever reported, so this kind runs until it is
    // stopped or loses its cels. With last 2 the cels run 0, 1, 2, 1, 0, 1.
    if (cur == 0) {
        mDirection = 1;
        return 1;
    }
    if (cur == last) {
        mDirection = -1;
        return last - 1;
    }
    return Within(cur + mDirection, last);
}

GLEndResetCycler::GLEndResetCycler() = default;
GLEndResetCycler::GLEndResetCycler(GLCel* cel) : GLCycler(cel) {}
GLEndResetCycler::~GLEndResetCycler() = default;

int GLEndResetCycler::NextCel(GLCel* cel) {
    const int last = cel->LastCel();
    const int cur = cel->GetCel();
    if (cur == last)
        ReportEnd();
    return Within(cur + mDirection, last);
}
