// A sound track: a script that walks a circle of nodes (play a sound, wait some seconds,
// play one sound of a random group) again and again. State 1 takes the next node; state 2
// polls the sample the track last chose every cycle while it plays, so a node runs only
// once the sound before it has ended. A stopped track falls idle until Play is called.
//
// Random choices come from the library's own generator (seed 1 when the library is
// loaded, never reseeded), so a run's tracks follow the same sequence.
#pragma once

#include "GLScript.h"
#include "GLSndNode.h"

class GLSndManager;

class GL_EXPORT GLSndTrack : public GLScript {
public:
    static constexpr int kNoSample = -1;

    GLSndTrack();
    // Deletes every node (with a group's members) and the header; gives back a sample
    // lock the track still holds.
    ~GLSndTrack() override;

    // Append at the end of the circle (before the header).
    void AddSndNode(SndByte* b);
    void AddSndNode(int sample, int volume, int mode, int pan, int chance);
    // Negative seconds or ranges count as 0.
    void AddWaitNode(int seconds, int range, int mode, int chance);
    // A sound of mode 1 at the front of the last random group; a new group is appended
    // first when the last node is not one.
    void AddPRSNode(SndByte* b);
    void AddPRSNode(int sample, int chance, int volume, int pan);
    // Remove the first node of the kind after the header whose first value matches; the
    // current node, when removed, becomes the one before it. 1 when one was removed.
    int DeleteWaitNode(int seconds);
    int DeleteSndNode(int sample);

    // Starts (or restarts) the walk: clears the stopped flag and advances to state 1.
    void Play();
    // Stop and Fade mark the track stopped; without a chosen sample they call nothing.
    void Stop();
    int Fade();
    int Pause();
    int Resume();

    int GetTrackId() const { return mTrackId; }
    int GetCurrentSample() const { return mCurrentSample; }
    int IsStopped() const { return mStopped; }
    GLHdrNode* GetHead() const { return mHead; }
    GLNode* GetCurrent() const { return mCurrent; }

    // The library's generator: 0 to 32767.
    static int NextRandom();

private:
    friend class GLSndManager;

    static void sndTrkCode(GLScript* script, int state);
    void NextNode();
    void Poll();
    void Append(GLNode* node);
    void Unlink(GLNode* node);
    // Plays a sample with its pan; locks its resource first when lock is set.
    void PlaySample(int sample, int volume, int pan, bool lock);
    void ReleaseLock();
    bool Chance(int chance) const;

    int mTrackId = -1;
    int mCurrentSample = kNoSample;
    int mStopped = 0;
    GLHdrNode* mHead;
    GLNode* mCurrent;
    GLSndTrack* mNextTrack = nullptr;
    // The sample whose resource the track locked and has not unlocked yet.
    int mLockedSample = kNoSample;
};
