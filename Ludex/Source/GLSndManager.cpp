#include "GLSndManager.h"
#include "GLCue.h"
#include "GLGame.h"
#include "GLKernel.h"
#include "GLSndNode.h"
#include "GLSndTrack.h"
#include "GLSndTrackFile.h"
#include "ResTypeId.h"

GLSndManager::GLSndManager() {
    if (GLSetAsArray<GLObject>* list = TheDoItList())
        list->AddToFront(this);
}

GLSndManager::~GLSndManager() {
    while (mTracks != nullptr) {
        GLSndTrack* t = mTracks;
        mTracks = t->mNextTrack;
        t->Stop();
        delete t;
    }
    while (mWatches != nullptr) {
        GLSndNode* w = mWatches;
        mWatches = static_cast<GLSndNode*>(w->next);
        delete w;
    }
    if (GLSetAsArray<GLObject>* list = TheDoItList())
        list->Remove(this);
}

void GLSndManager::Watch(int kind, int sample, int volume, GLObject* client, int lockRes) {
    GLSndNode* w = GL_NEW("Glsound") GLSndNode;
    w->mode = kind;
    w->sample = sample;
    w->volume = volume;
    w->lockRes = lockRes;
    w->client = client;
    w->prev = nullptr;
    w->next = mWatches;
    if (mWatches != nullptr)
        mWatches->prev = w;
    mWatches = w;
}

void GLSndManager::Unlink(GLSndNode* w) {
    if (w->prev != nullptr)
        w->prev->next = w->next;
    else
        mWatches = static_cast<GLSndNode*>(w->next);
    if (w->next != nullptr)
        w->next->prev = w->prev;
}

void GLSndManager::DoIt() {
    GLSndNode* w = mWatches;
    while (w != nullptr) {
        GLSndNode* next = static_cast<GLSndNode*>(w->next);
        int32_t volume = 0;
        const bool playing = theKernel->AudioGetVolume(w->sample, &volume, 0) != 0;
        const bool met = w->mode == GLSndNode::kWatchEnd      ? !playing
                         : w->mode == GLSndNode::kWatchVolume ? !playing || volume == w->volume
                                                              : false;
        if (met) {
            GL_NEW("Glsound") GLCue(w->client, this, 0, nullptr);
            if (w->mode == GLSndNode::kWatchEnd && w->lockRes != 0)
                Unlock(w->sample);
            Unlink(w);
            delete w;
        }
        w = next;
    }
}

void GLSndManager::Play(int sample, int loop, int volume, int preload, GLObject* client,
                        int owner) {
    if (preload != 0)
        theKernel->AudioPreload(sample, loop, volume, owner);
    else
        theKernel->AudioPlay(sample, loop, volume, owner, 0);
    // Play locks nothing, so the watch unlocks nothing.
    if (client != nullptr)
        Watch(GLSndNode::kWatchEnd, sample, volume, client, 0);
}

int GLSndManager::Fade(int sample, int target, int a, int b, int stopAtEnd, GLObject* client,
                       int owner) {
    const int r = theKernel->AudioFade(sample, target, a, b, stopAtEnd, owner);
    if (client != nullptr)
        Watch(GLSndNode::kWatchVolume, sample, target, client, 0);
    return r;
}

void GLSndManager::Stop(int sample, int owner) {
    if (sample == kAllSamples)
        theKernel->AudioStopAll();
    else
        theKernel->AudioStop(sample, owner);
}

int GLSndManager::Pause(int sample, int owner) {
    return sample == kAllSamples ? theKernel->AudioPauseAll()
                                 : theKernel->AudioPause(sample, owner);
}

int GLSndManager::Resume(int sample, int owner) {
    return sample == kAllSamples ? theKernel->AudioResumeAll()
                                 : theKernel->AudioResume(sample, owner);
}

void GLSndManager::Pan(int sample, int pan, int owner) {
    int32_t volume = 0;
    const int32_t playing = theKernel->AudioGetVolume(sample, &volume, 0);
    theKernel->AudioSetPan(sample, pan, owner);
    if (playing == 0)
        theKernel->AudioPlay(sample, 0, GLSndNode::kFullVolume, 0, 0);
}

void GLSndManager::StopPan(int sample, int owner) {
    theKernel->AudioStopPan(sample, owner);
}

void GLSndManager::Distort(int sample, int value, int owner) {
    if (sample == kAllSamples)
        theKernel->AudioSetGlobalDistort(value);
    else
        theKernel->AudioSetDistort(sample, value, owner);
}

void GLSndManager::GetSampleDuration(int sample, int* out, int owner) {
    theKernel->AudioGetPosition(sample, out, owner);
}

int GLSndManager::GetSampleVolume(int sample, int* out, int owner) {
    return theKernel->AudioGetVolume(sample, out, owner);
}

void GLSndManager::SetSampleVolume(int sample, int volume, int owner) {
    theKernel->AudioSetVolume(sample, volume, owner);
}

int GLSndManager::GetGlobalDuration(int* out) {
    return theKernel->AudioGetGlobalPosition(out);
}

int GLSndManager::GetGlobalVolume() {
    return theKernel->AudioGetGlobalVolume();
}

void GLSndManager::SetGlobalVolume(int volume) {
    theKernel->AudioSetGlobalVolume(volume);
}

int GLSndManager::GetRate() {
    return theKernel->AudioGetRate();
}

void GLSndManager::SetRate(int rate) {
    if (rate == 0)
        theKernel->AudioResetRate();
    else
        theKernel->AudioSetRate(rate);
}

int GLSndManager::GetBits() {
    return theKernel->AudioGetBits();
}

void GLSndManager::SetBits(int bits) {
    if (bits == 0)
        theKernel->AudioResetBits();
    else
        theKernel->AudioSetBits(bits);
}

int GLSndManager::GetChannels() {
    return theKernel->AudioGetChannels();
}

void GLSndManager::SetChannels(int channels) {
    if (channels == 0)
        theKernel->AudioResetChannels();
    else
        theKernel->AudioSetChannels(channels);
}

int GLSndManager::GetAutoVolAdjust() {
    return theKernel->AudioGetAutoVolAdjust();
}

void GLSndManager::SetAutoVolAdjust(int mode) {
    theKernel->AudioSetAutoVolAdjust(mode);
}

int GLSndManager::GetDACCritical() {
    return theKernel->AudioGetDACCritical();
}

void GLSndManager::SetDACCritical(int flag) {
    theKernel->AudioSetDACCritical(flag);
}

int GLSndManager::NumActiveSamples() {
    return theKernel->AudioGetActiveCount();
}

int GLSndManager::IsAudioInstalled() {
    return theKernel->AudioIsInitialized();
}

int GLSndManager::CheckNoise() {
    return theKernel->AudioGetTrackedSample();
}

int GLSndManager::Preload(int n) {
    return theKernel->AudioSetStreamLimit(n);
}

namespace {
int32_t SampleType(int sample) {
    return theKernel->ResCheck(kResAudio, sample) != 0 ? kResAudio : kResWave;
}
} // namespace

void GLSndManager::Lock(int sample) {
    theKernel->Lock(SampleType(sample), sample);
}

void GLSndManager::Unlock(int sample) {
    theKernel->Unlock(SampleType(sample), sample);
}

GLSndTrack* GLSndManager::CreateSndTrack(const char* path) {
    GLSndTrack* track = GL_NEW("Glsound") GLSndTrack;
    AttachSndTrack(track);
    ReadSndTrackFile(*track, path);
    return track;
}

GLSndTrack* GLSndManager::CreateSndTrack() {
    GLSndTrack* track = GL_NEW("Glsound") GLSndTrack;
    AttachSndTrack(track);
    return track;
}

int GLSndManager::AttachSndTrack(GLSndTrack* track) {
    if (track == nullptr)
        return 0;
    track->mTrackId = ++mTrackCount;
    track->mNextTrack = mTracks;
    mTracks = track;
    return mTrackCount;
}

GLSndTrack* GLSndManager::GetSndTrack(int id) const {
    for (GLSndTrack* t = mTracks; t != nullptr; t = t->mNextTrack)
        if (t->mTrackId == id)
            return t;
    return nullptr;
}

int GLSndManager::DeleteSndTrack(int id) {
    for (GLSndTrack** link = &mTracks; *link != nullptr; link = &(*link)->mNextTrack) {
        GLSndTrack* t = *link;
        if (t->mTrackId != id)
            continue;
        *link = t->mNextTrack;
        t->Stop();
        delete t;
        return 1;
    }
    return 0;
}
