// The library's front end to the kernel's digital audio: it forwards plays, stops,
// volumes, fades and mixer settings, watches samples for their end or for a fade target
// and then cues a client, and keeps the sound tracks it made or was given. It runs on the
// game's per-cycle list from construction to destruction.
#pragma once

#include "GLObject.h"

class GLSndNode;
class GLSndTrack;

class GL_EXPORT GLSndManager : public GLObject {
public:
    static constexpr int kAllSamples = -1;

    GLSndManager();
    GLSndManager(const GLSndManager&) = delete;
    GLSndManager& operator=(const GLSndManager&) = delete;
    // Stops and deletes every track, deletes every watch record, leaves the per-cycle list.
    ~GLSndManager() override;

    // Cues the watch records' clients whose condition is met.
    void DoIt() override;

    // With a client, the client is cued once the sample has stopped.
    void Play(int sample, int loop, int volume, int preload, GLObject* client, int owner);
    // With a client, the client is cued once the sample's volume is the target or the
    // sample has stopped.
    int Fade(int sample, int target, int a, int b, int stopAtEnd, GLObject* client, int owner);
    // Sample -1: every sample.
    void Stop(int sample, int owner);
    int Pause(int sample, int owner);
    int Resume(int sample, int owner);
    // Sets the pan; a sample that is not playing is started at full volume.
    void Pan(int sample, int pan, int owner);
    void StopPan(int sample, int owner);
    // Sample -1: the global distortion.
    void Distort(int sample, int value, int owner);
    void GetSampleDuration(int sample, int* out, int owner);
    int GetSampleVolume(int sample, int* out, int owner);
    void SetSampleVolume(int sample, int volume, int owner);
    int GetGlobalDuration(int* out);
    int GetGlobalVolume();
    void SetGlobalVolume(int volume);
    // The setters with 0 let the output follow the samples again.
    int GetRate();
    void SetRate(int rate);
    int GetBits();
    void SetBits(int bits);
    int GetChannels();
    void SetChannels(int channels);
    int GetAutoVolAdjust();
    void SetAutoVolAdjust(int mode);
    int GetDACCritical();
    void SetDACCritical(int flag);
    int NumActiveSamples();
    int IsAudioInstalled();
    int CheckNoise();
    int Preload(int n);
    // The sample's resource: the 36-key audio type when such a resource exists, else wave.
    static void Lock(int sample);
    static void Unlock(int sample);

    // A track read from a file (an empty idle track when the file cannot be opened), or a
    // new empty one; both attached.
    GLSndTrack* CreateSndTrack(const char* path);
    GLSndTrack* CreateSndTrack();
    // The next id becomes the track's; returned.
    int AttachSndTrack(GLSndTrack* track);
    GLSndTrack* GetSndTrack(int id) const;
    // Unlinks, stops and deletes the track: 1; 0 when no track has that id.
    int DeleteSndTrack(int id);

    int GetTrackCount() const { return mTrackCount; }
    GLSndNode* GetWatches() const { return mWatches; }

private:
    void Watch(int kind, int sample, int volume, GLObject* client, int lockRes);
    void Unlink(GLSndNode* watch);

    int mTrackCount = 0;
    GLSndTrack* mTracks = nullptr;
    GLSndNode* mWatches = nullptr;
};
