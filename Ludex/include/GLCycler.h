// Cyclers animate cels: run from the game's per-cycle list, each cel they drive steps to
// its next cel number whenever its own cycle speed has elapsed. The kinds differ only in
// the rule for the next cel; those that stop cue their client when every cel reached its
// end in the same cycle. Every rule's result lies in 0 to the loop's last cel.
#pragma once

#include "GLObject.h"
#include "KernelList.h"

class GLCel;

class GL_EXPORT GLCycler : public GLObject {
public:
    GLCycler();
    explicit GLCycler(GLCel* cel);
    GLCycler(const GLCycler&) = delete;
    GLCycler& operator=(const GLCycler&) = delete;
    // Releases every cel (a running cycler finishes and cues its client).
    ~GLCycler() override;

    // Steps every cel that is due; finishes when every cel reported its end.
    void DoIt() override;

    // Drives cel from now on (once); starts the cycler when cel is its only cel and
    // startIfFirst is non-zero. The number of cels.
    int Add(GLCel* cel, int startIfFirst);
    // Lets go of a cel; a running cycler left without cels finishes. 0 when not driven.
    int Release(GLCel* cel);
    int Release(int index);
    // Lets go of every cel; a running cycler finishes.
    int Release();
    // A driven cel that is being deleted: it leaves without a cue, and a cycler left without
    // cels stops.
    void Forget(GLCel* cel);

    int CycleForward() const { return mDirection == 1 ? 1 : 0; }
    int CycleForward(int forward);
    void Start();
    void Start(GLObject* client);
    // Pauses: off the per-cycle list, the cels kept.
    void Stop();
    // Stops, lets go of every cel and cues the client.
    void Done();

    int IsRunning() const { return mRunning; }
    int IsCompleted() const { return mCompleted; }
    int GetDirection() const { return mDirection; }
    GLObject* GetClient() const { return mClient; }
    GLSetAsArray<GLCel>* GetCels() const { return mCels; }

protected:
    // The cel number cel shows next (the plain cycler wraps at both ends).
    virtual int NextCel(GLCel* cel);
    // Counts one cel that reached its end in this cycle.
    void ReportEnd() { ++mFinishedCount; }

    int mRunning = 0;
    int mCompleted = 0;
    GLObject* mClient = nullptr;
    GLSetAsArray<GLCel>* mCels;
    KernelListAsArray* mNextTimes;
    int mDirection = 1;
    int mFinishedCount = 0;

private:
    // Takes cel and its next time out of the lists; false when cel is not driven.
    bool Drop(GLCel* cel);
    void FreeNextTimes();
};

// A random cel other than the current one.
class GL_EXPORT GLRandCycler : public virtual GLCycler {
public:
    GLRandCycler();
    ~GLRandCycler() override;

private:
    int NextCel(GLCel* cel) override;
};

// Steps in its direction and stops at either end.
class GL_EXPORT GLEndCycler : public virtual GLCycler {
public:
    GLEndCycler();
    ~GLEndCycler() override;

private:
    int NextCel(GLCel* cel) override;
};

// Steps until the last cel.
class GL_EXPORT GLEndForwardCycler : public virtual GLCycler {
public:
    GLEndForwardCycler();
    explicit GLEndForwardCycler(GLCel* cel);
    ~GLEndForwardCycler() override;

private:
    int NextCel(GLCel* cel) override;
};

// Steps back until cel 0.
class GL_EXPORT GLEndBackCycler : public virtual GLCycler {
public:
    GLEndBackCycler();
    explicit GLEndBackCycler(GLCel* cel);
    ~GLEndBackCycler() override;

private:
    int NextCel(GLCel* cel) override;
};

// Forward to the last cel, back to cel 0, and ends there.
class GL_EXPORT GLEndForwardBackwardCycler : public virtual GLCycler {
public:
    GLEndForwardBackwardCycler();
    explicit GLEndForwardBackwardCycler(GLCel* cel);
    ~GLEndForwardBackwardCycler() override;

private:
    int NextCel(GLCel* cel) override;
};

// Forward and back between the ends, without end.
class GL_EXPORT GLPingPongCycler : public virtual GLCycler {
public:
    GLPingPongCycler();
    explicit GLPingPongCycler(GLCel* cel);
    ~GLPingPongCycler() override;

private:
    int NextCel(GLCel* cel) override;
};

// Steps in its direction and ends when due at the last cel (which it keeps).
class GL_EXPORT GLEndResetCycler : public virtual GLCycler {
public:
    GLEndResetCycler();
    explicit GLEndResetCycler(GLCel* cel);
    ~GLEndResetCycler() override;

private:
    int NextCel(GLCel* cel) override;
};
