// The digital-audio and lip-sync operations: each forwards its arguments unchanged to the
// audio manager and answers its result. While no audio manager exists every operation
// answers 0 (outs untouched) and the lip-sync ends at once.
#include "AudioMgr.h"
#include "KernelInterface.h"
#include "Singletons.h"

#define KEY module, noun, verb, cond, seq

namespace {
// Refused without an audio manager: the result is 0.
template <class F> int32_t WithAudio(F call) {
    return gAudioMgr != nullptr ? call(*gAudioMgr) : 0;
}
} // namespace

#define FORWARD(expression) return WithAudio([&](AudioMgr& audio) { return audio.expression; })

int32_t KernelInterface::AudioGetActiveCount() {
    FORWARD(GetActiveCount());
}
int32_t KernelInterface::AudioIsInitialized() {
    FORWARD(IsInitialized());
}
int32_t KernelInterface::AudioSetStreamLimit(int32_t limit) {
    FORWARD(SetStreamLimit(limit));
}
int32_t KernelInterface::AudioPreload36(KI_KEY, int32_t loop, int32_t volume) {
    FORWARD(Preload36(KEY, loop, volume));
}
int32_t KernelInterface::AudioPreload(int32_t number, int32_t loop, int32_t volume, int32_t owner) {
    FORWARD(Preload(number, loop, volume, owner));
}
int32_t KernelInterface::AudioPlay36(KI_KEY, int32_t loop, int32_t volume, int32_t paused) {
    FORWARD(Play36(KEY, loop, volume, paused));
}
int32_t KernelInterface::AudioPlay(int32_t number, int32_t loop, int32_t volume, int32_t owner,
                                   int32_t paused) {
    FORWARD(Play(number, loop, volume, owner, paused));
}
int32_t KernelInterface::AudioStopAll() {
    FORWARD(StopAll());
}
int32_t KernelInterface::AudioStop36(KI_KEY) {
    FORWARD(Stop36(KEY));
}
int32_t KernelInterface::AudioStop(int32_t number, int32_t owner) {
    FORWARD(Stop(number, owner));
}
int32_t KernelInterface::AudioSetLoop36(KI_KEY, int32_t loop) {
    FORWARD(SetLoop36(KEY, loop));
}
int32_t KernelInterface::AudioSetLoop(int32_t number, int32_t loop, int32_t owner) {
    FORWARD(SetLoop(number, loop, owner));
}
int32_t KernelInterface::AudioPauseAll() {
    FORWARD(PauseAll());
}
int32_t KernelInterface::AudioPause36(KI_KEY) {
    FORWARD(Pause36(KEY));
}
int32_t KernelInterface::AudioPause(int32_t number, int32_t owner) {
    FORWARD(Pause(number, owner));
}
int32_t KernelInterface::AudioResumeAll() {
    FORWARD(ResumeAll());
}
int32_t KernelInterface::AudioResume36(KI_KEY) {
    FORWARD(Resume36(KEY));
}
int32_t KernelInterface::AudioResume(int32_t number, int32_t owner) {
    FORWARD(Resume(number, owner));
}
int32_t KernelInterface::AudioGetGlobalPosition(int32_t* out) {
    FORWARD(GetGlobalPosition(out));
}
int32_t KernelInterface::AudioGetPosition36(KI_KEY, int32_t* out) {
    FORWARD(GetPosition36(KEY, out));
}
int32_t KernelInterface::AudioGetPosition(int32_t number, int32_t* out, int32_t owner) {
    FORWARD(GetPosition(number, out, owner));
}
int32_t KernelInterface::AudioSetRate(int32_t rate) {
    FORWARD(SetRate(rate));
}
int32_t KernelInterface::AudioResetRate() {
    FORWARD(ResetRate());
}
int32_t KernelInterface::AudioGetRate() {
    FORWARD(GetRate());
}
int32_t KernelInterface::AudioSetBits(int32_t bits) {
    FORWARD(SetBits(bits));
}
int32_t KernelInterface::AudioResetBits() {
    FORWARD(ResetBits());
}
int32_t KernelInterface::AudioGetBits() {
    FORWARD(GetBits());
}
int32_t KernelInterface::AudioSetChannels(int32_t channels) {
    FORWARD(SetChannels(channels));
}
int32_t KernelInterface::AudioResetChannels() {
    FORWARD(ResetChannels());
}
int32_t KernelInterface::AudioGetChannels() {
    FORWARD(GetChannels());
}
int32_t KernelInterface::AudioGetAutoVolAdjust() {
    FORWARD(GetAutoVolAdjust());
}
int32_t KernelInterface::AudioSetAutoVolAdjust(int32_t mode) {
    FORWARD(SetAutoVolAdjust(mode));
}
int32_t KernelInterface::AudioSetGlobalDistort(int32_t value) {
    FORWARD(SetGlobalDistort(value));
}
int32_t KernelInterface::AudioSetDistort36(KI_KEY, int32_t value) {
    FORWARD(SetDistort36(KEY, value));
}
int32_t KernelInterface::AudioSetDistort(int32_t number, int32_t value, int32_t owner) {
    FORWARD(SetDistort(number, value, owner));
}
int32_t KernelInterface::AudioGetGlobalVolume() {
    FORWARD(GetGlobalVolume());
}
int32_t KernelInterface::AudioGetVolume36(KI_KEY, int32_t* out) {
    FORWARD(GetVolume36(KEY, out));
}
int32_t KernelInterface::AudioGetVolume(int32_t number, int32_t* out, int32_t owner) {
    FORWARD(GetVolume(number, out, owner));
}
int32_t KernelInterface::AudioSetGlobalVolume(int32_t volume) {
    FORWARD(SetGlobalVolume(volume));
}
int32_t KernelInterface::AudioSetVolume36(KI_KEY, int32_t volume) {
    FORWARD(SetVolume36(KEY, volume));
}
int32_t KernelInterface::AudioSetVolume(int32_t number, int32_t volume, int32_t owner) {
    FORWARD(SetVolume(number, volume, owner));
}
// The manager's answer passes unchanged, 1 for a sample that is not found and 0 for a
// fade that ended at once: the library's sound objects rely on exactly these values.
int32_t KernelInterface::AudioFade(int32_t number, int32_t target, int32_t ticksPerStep,
                                   int32_t step, int32_t stopAtEnd, int32_t owner) {
    FORWARD(Fade(number, target, ticksPerStep, step, stopAtEnd, owner));
}
int32_t KernelInterface::AudioGetTrackedSample() {
    FORWARD(GetTrackedSample());
}
int32_t KernelInterface::AudioSetPan36(KI_KEY, int32_t pan) {
    FORWARD(SetPan36(KEY, pan));
}
// Pan needs stereo output: otherwise the channel count is the answer (1 for mono) and the
// sample's pan stays as it was; callers rely on that answer. The channel count is read
// through this object's own table, so it reaches whatever operation sits at that position.
int32_t KernelInterface::AudioSetPan(int32_t number, int32_t pan, int32_t owner) {
    constexpr int32_t kStereo = 2;
    const int32_t channels = AudioGetChannels();
    if (channels != kStereo)
        return channels;
    FORWARD(SetPan(number, pan, owner));
}
int32_t KernelInterface::AudioStopPan36(KI_KEY) {
    FORWARD(StopPan36(KEY));
}
int32_t KernelInterface::AudioStopPan(int32_t number, int32_t owner) {
    FORWARD(StopPan(number, owner));
}
int32_t KernelInterface::AudioGetDACCritical() {
    FORWARD(GetDACCritical());
}
int32_t KernelInterface::AudioSetDACCritical(int32_t flag) {
    FORWARD(SetDACCritical(flag));
}
int32_t KernelInterface::AudioFade36(KI_KEY, int32_t target, int32_t ticksPerStep, int32_t step,
                                     int32_t stopAtEnd) {
    FORWARD(Fade36(KEY, target, ticksPerStep, step, stopAtEnd));
}

// Lip-sync. Without an audio manager there are no data: a start fails (cue -1) and the
// next pair is the end (both -1).
MemHandle KernelInterface::SyncStart(int32_t number, int16_t* cue) {
    if (gAudioMgr == nullptr) {
        if (cue != nullptr)
            *cue = -1;
        return MemHandle();
    }
    return MemHandle(gAudioMgr->StartSync(number, cue));
}
int32_t KernelInterface::SyncStart36(KI_KEY, int16_t* cue) {
    if (gAudioMgr == nullptr) {
        if (cue != nullptr)
            *cue = -1;
        return -1;
    }
    return gAudioMgr->StartSync36(KEY, cue);
}
void KernelInterface::SyncNext(int16_t* time, int16_t* cue) {
    if (gAudioMgr != nullptr) {
        gAudioMgr->NextSync(time, cue);
        return;
    }
    if (time != nullptr)
        *time = -1;
    if (cue != nullptr)
        *cue = -1;
}
void KernelInterface::SyncStop() {
    if (gAudioMgr != nullptr)
        gAudioMgr->StopSync();
}
