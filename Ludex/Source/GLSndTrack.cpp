#include "GLSndTrack.h"
#include "GLKernel.h"
#include "GLSndManager.h"

namespace {
constexpr int kPercent = 100;
constexpr int kNextNode = 1;
constexpr int kPoll = 2;
constexpr int kStoppedState = -1;

uint32_t gTrackSeed = 1;
} // namespace

int GLSndTrack::NextRandom() {
    gTrackSeed = gTrackSeed * 214013u + 2531011u;
    return static_cast<int>((gTrackSeed >> 16) & 0x7FFF);
}

GLSndTrack::GLSndTrack()
    : GLScript(sndTrkCode), mHead(GL_NEW("Glsound") GLHdrNode), mCurrent(mHead) {
    mHead->next = mHead;
    mHead->prev = mHead;
}

GLSndTrack::~GLSndTrack() {
    ReleaseLock();
    GLNode* node = mHead->next;
    while (node != mHead) {
        GLNode* next = node->next;
        delete node;
        node = next;
    }
    delete mHead;
}

void GLSndTrack::Append(GLNode* node) {
    node->next = mHead;
    node->prev = mHead->prev;
    mHead->prev->next = node;
    mHead->prev = node;
}

void GLSndTrack::Unlink(GLNode* node) {
    if (mCurrent == node)
        mCurrent = node->prev;
    node->prev->next = node->next;
    node->next->prev = node->prev;
}

void GLSndTrack::AddSndNode(SndByte* b) {
    if (b != nullptr)
        AddSndNode(b->sample, b->volume, b->mode, b->pan, b->chance);
}

void GLSndTrack::AddSndNode(int sample, int volume, int mode, int pan, int chance) {
    GLSndNode* s = GL_NEW("Glsound") GLSndNode;
    s->sample = sample;
    s->volume = volume;
    s->mode = mode;
    s->pan = pan;
    s->chance = chance;
    Append(s);
}

void GLSndTrack::AddWaitNode(int seconds, int range, int mode, int chance) {
    GLWaitNode* w = GL_NEW("Glsound") GLWaitNode;
    w->seconds = seconds > 0 ? seconds : 0;
    w->range = range > 0 ? range : 0;
    w->mode = mode;
    w->chance = chance;
    Append(w);
}

void GLSndTrack::AddPRSNode(SndByte* b) {
    if (b != nullptr)
        AddPRSNode(b->sample, b->chance, b->volume, b->pan);
}

void GLSndTrack::AddPRSNode(int sample, int chance, int volume, int pan) {
    if (mHead->prev->type != GLNode::kRandomGroup)
        Append(GL_NEW("Glsound") GLPRSNode);
    GLSndNode* s = GL_NEW("Glsound") GLSndNode;
    s->sample = sample;
    s->chance = chance;
    s->volume = volume;
    s->pan = pan;
    s->mode = GLNode::kStays;
    static_cast<GLPRSNode*>(mHead->prev)->AddMember(s);
}

int GLSndTrack::DeleteWaitNode(int seconds) {
    for (GLNode* n = mHead->next; n != mHead; n = n->next) {
        if (n->type == GLNode::kWait && static_cast<GLWaitNode*>(n)->seconds == seconds) {
            Unlink(n);
            delete n;
            return 1;
        }
    }
    return 0;
}

int GLSndTrack::DeleteSndNode(int sample) {
    for (GLNode* n = mHead->next; n != mHead; n = n->next) {
        if (n->type == GLNode::kSound && static_cast<GLSndNode*>(n)->sample == sample) {
            Unlink(n);
            delete n;
            return 1;
        }
    }
    return 0;
}

void GLSndTrack::Play() {
    mStopped = 0;
    Cue();
}

void GLSndTrack::Stop() {
    mStopped = 1;
    if (mCurrentSample != kNoSample)
        theKernel->AudioStop(mCurrentSample, 0);
}

int GLSndTrack::Fade() {
    constexpr int32_t kTicksPerStep = 5;
    constexpr int32_t kStep = 60;
    if (mCurrentSample != kNoSample)
        theKernel->AudioFade(mCurrentSample, 0, kTicksPerStep, kStep, 1, 0);
    mStopped = 1;
    return 1;
}

int GLSndTrack::Pause() {
    return mCurrentSample != kNoSample ? theKernel->AudioPause(mCurrentSample, 0) : 0;
}

int GLSndTrack::Resume() {
    return mCurrentSample != kNoSample ? theKernel->AudioResume(mCurrentSample, 0) : 0;
}

bool GLSndTrack::Chance(int chance) const {
    return NextRandom() % kPercent <= chance;
}

void GLSndTrack::PlaySample(int sample, int volume, int pan, bool lock) {
    if (lock) {
        ReleaseLock();
        GLSndManager::Lock(sample);
        mLockedSample = sample;
    }
    if (pan != GLSndNode::kCentrePan)
        theKernel->AudioSetPan(sample, pan, 0);
    theKernel->AudioPlay(sample, 0, volume, 0, 0);
}

void GLSndTrack::ReleaseLock() {
    if (mLockedSample == kNoSample)
        return;
    GLSndManager::Unlock(mLockedSample);
    mLockedSample = kNoSample;
}

void GLSndTrack::sndTrkCode(GLScript* script, int state) {
    auto* track = static_cast<GLSndTrack*>(script);
    if (state == kNextNode)
        track->NextNode();
    else if (state == kPoll)
        track->Poll();
}

void GLSndTrack::NextNode() {
    GLNode* node = mCurrent->next;
    if (node == mHead)
        node = mHead->next;
    if (node == mHead)
        return; // an empty circle
    mCurrent = node;
    bool waiting = false;
    int mode = GLNode::kStays;
    switch (node->type) {
    case GLNode::kSound: {
        auto* s = static_cast<GLSndNode*>(node);
        mode = s->mode;
        mCurrentSample = s->sample;
        if (s->chance == GLSndNode::kAlways || Chance(s->chance))
            PlaySample(s->sample, s->volume, s->pan, s->lockRes != 0);
        break;
    }
    case GLNode::kWait: {
        auto* w = static_cast<GLWaitNode*>(node);
        mode = w->mode;
        if (w->chance == GLSndNode::kAlways || Chance(w->chance)) {
            const int extra = w->range != 0 ? NextRandom() % w->range : 0;
            // Seconds from a track file may be as large as an int holds: summed unsigned.
            SetSeconds(static_cast<unsigned long>(w->seconds) + static_cast<unsigned long>(extra));
            waiting = true;
        }
        break;
    }
    case GLNode::kRandomGroup: {
        auto* g = static_cast<GLPRSNode*>(node);
        if (g->count > 0) {
            GLSndNode* m = g->Member(NextRandom() % g->count);
            mCurrentSample = m->sample;
            if (Chance(m->chance))
                PlaySample(m->sample, m->volume, m->pan, false);
        }
        break;
    }
    default:
        break;
    }
    if (mode == GLNode::kRunsOnce && node->type != GLNode::kRandomGroup) {
        Unlink(node);
        delete node;
    }
    // A wait that passed its chance is the armed step; anything else goes on next cycle.
    if (!waiting)
        SetCycles(1);
}

void GLSndTrack::Poll() {
    if (mStopped != 0) {
        mState = kStoppedState;
    } else {
        int32_t volume = 0;
        const bool playing = mCurrentSample != kNoSample &&
                             theKernel->AudioGetVolume(mCurrentSample, &volume, 0) != 0;
        mState = playing ? kNextNode : 0;
    }
    if (mState != kNextNode)
        ReleaseLock();
    SetCycles(1);
}
