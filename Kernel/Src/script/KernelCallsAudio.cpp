/*
 * Routes script audio and sound calls to the services that carry them out. KDoAudio answers 0
 * until the kernel's audio service is initialised, then DoAudioFunction picks a case by
 * sub-function number and a form by the argument count. The form helpers call nothing when the
 * count fits none of their forms, and the accumulator then keeps its value. KDoSound works on
 * sound objects through the Sound functions and does not ask for the service first.
 */
#include "KernelCallsAudio.h"

#include "AudioMgr.h"
#include "FatalError.h"
#include "KernelCall.h"
#include "KernelErrorMgr.h"
#include "KernelInterface.h"
#include "Singletons.h"
#include "Sound.h"

namespace {

constexpr char kModule[] = "Kcallaud";
// Used when a preload or play call leaves its volume out.
constexpr int32_t kFullVolume = 127;
// Passed to SoundMasterVolume in place of a volume when the script gives none.
constexpr int32_t kQueryVolume = 255;
// As the volume argument of kAudioVolume, skips the setting and leaves just the reading.
constexpr int16_t kOnlyRead = -1;
// The fade of a message-keyed sample given by its key alone: to 0, a step of 10 every 30
// ticks, stopped at the end.
constexpr int32_t kKeyFadeTicks = 30;
constexpr int32_t kKeyFadeStep = 10;

// Only the first number is written out, and the rest count up to 21 for kAudioStopPan, so an entry
// put in the middle would shift the numbers scripts use.
enum AudioFunction : int {
    kAudioPreload = 1,
    kAudioPlay,
    kAudioStop,
    kAudioPause,
    kAudioResume,
    kAudioPosition,
    kAudioRate,
    kAudioVolume,
    kAudioQuery,
    kAudioBits,
    kAudioDistort,
    kAudioMixing,
    kAudioChannels,
    kAudioStreamLimit,
    kAudioFade,
    kAudioFadeKey,
    kAudioTrackedSample,
    kAudioDACCritical,
    kAudioLoop,
    kAudioPan,
    kAudioStopPan,
};

// The numbers have gaps, so an entry after a gap needs its number written out; kSoundDispose to
// kSoundFade run on from 6 as 7 to 11.
enum SoundFunction : int {
    kSoundMasterVolume = 0,
    kSoundQuery1 = 1,
    kSoundQuery3 = 3,
    kSoundQuery4 = 4,
    kSoundInit = 6,
    kSoundDispose,
    kSoundPlay,
    kSoundStop,
    kSoundPause,
    kSoundFade,
    kSoundSetVolume = 14,
    kSoundSetLoop = 16,
    kSoundUpdateCues,
    kSoundQuery19 = 19,
};

// The arguments of one call: n counts the sub-function (a0); a(k) is argument k, read only
// for k < n.
struct Args {
    uint16_t* block;
    int n;
    // The block's word 0 is the count, so a(k) lies in word k + 1: a(0) is the sub-function in
    // word 1. An argument that was not passed reads as 0.
    uint16_t U(int k) const { return KernelArg(block, k + 1); }
    // The same word with its sign: 0xFFFF is 65535 through U and -1 through S.
    int32_t S(int k) const { return static_cast<int16_t>(KernelArg(block, k + 1)); }
    // A loop argument loops when it is above 1 as an unsigned value (-1 loops).
    int32_t Loop(int k) const { return U(k) > 1 ? 1 : 0; }
};

void Result(int32_t value) {
    KernelAccumulator() = value;
}

// Preload and play share their forms: by number (n 2 to 5) or by key (n 6 to 8).
void PlayForms(KernelInterface& k, const Args& a, bool preload) {
    // The order is number, loop, volume, owner. What is left out takes no loop, volume 127 and
    // owner 0, so n 3 plays a number with its loop choice at full volume.
    if (a.n >= 2 && a.n <= 5) {
        const int32_t loop = a.n >= 3 ? a.Loop(2) : 0;
        const int32_t volume = a.n >= 4 ? a.S(3) : kFullVolume;
        const int32_t owner = a.n >= 5 ? a.U(4) : 0;
        Result(preload ? k.AudioPreload(a.U(1), loop, volume, owner)
                       : k.AudioPlay(a.U(1), loop, volume, owner, 0));
    } else if (a.n >= 6 && a.n <= 8) {
        // The key fills a1 to a5, which moves loop to a6 and volume to a7; n 6 is the key alone.
        const int32_t loop = a.n >= 7 ? a.Loop(6) : 0;
        const int32_t volume = a.n >= 8 ? a.S(7) : kFullVolume;
        Result(preload ? k.AudioPreload36(a.U(1), a.U(2), a.U(3), a.U(4), a.U(5), loop, volume)
                       : k.AudioPlay36(a.U(1), a.U(2), a.U(3), a.U(4), a.U(5), loop, volume, 0));
    }
}

// The forms of stop, pause and resume: all (n 1), by number (n 2, 3), by key (n 6 and up).
template <class All, class ByNumber, class ByKey>
bool SampleForms(const Args& a, int32_t& answer, All all, ByNumber byNumber, ByKey byKey) {
    // With n 4 or 5 no function is called and false comes back, so the caller must not write a
    // result. For n 2 the owner is passed as 0.
    if (a.n == 1)
        answer = all();
    else if (a.n == 2 || a.n == 3)
        answer = byNumber(a.U(1), a.n == 3 ? a.U(2) : 0);
    else if (a.n >= 6)
        answer = byKey(a.U(1), a.U(2), a.U(3), a.U(4), a.U(5));
    else
        return false;
    return true;
}

// The forms that set something of a sample given as a2 (by number, n 3 or 4, owner a3) or
// a2..a6 (by key, n 7 and up), with value a1.
template <class ByNumber, class ByKey>
bool ValueForms(const Args& a, int32_t& answer, ByNumber byNumber, ByKey byKey) {
    // An n of 5 or 6 fits neither form and gives false. The value a1 is not handed on here; the
    // callers' functions read it themselves.
    if (a.n == 3 || a.n == 4)
        answer = byNumber(a.U(2), a.n == 4 ? a.U(3) : 0);
    else if (a.n >= 7)
        answer = byKey(a.U(2), a.U(3), a.U(4), a.U(5), a.U(6));
    else
        return false;
    return true;
}

// A setting with a reset at 0: n 2 and up.
template <class Set, class Reset, class Read>
void SettingForm(const Args& a, Set set, Reset reset, Read read) {
    if (a.n < 2)
        return;
    // The answer is read back after the change, so the script gets the setting in force, which
    // need not be the one it asked for.
    if (a.U(1) != 0)
        set(a.S(1));
    else
        reset();
    Result(read());
}

void DoAudioFunction(KernelInterface& k, const Args& a) {
    // answer receives what the service call returns and out the value it writes through a pointer;
    // out counts only when answer is not 0.
    int32_t answer = 0;
    int32_t out = 0;
    switch (a.U(0)) {
    case kAudioPreload:
        // With no further arguments, preload answers the number of streamed samples, or 0 without
        // an audio manager.
        if (a.n == 1)
            Result(gAudioMgr != nullptr ? gAudioMgr->CountStreamedSamples() : 0);
        else
            PlayForms(k, a, true);
        break;
    case kAudioPlay:
        if (a.n == 1)
            Result(k.AudioGetActiveCount());
        else
            PlayForms(k, a, false);
        break;
    case kAudioStop:
        // What the stop call returned is dropped; the script gets the number of samples still
        // active afterwards.
        if (SampleForms(
                a, answer, [&] { return k.AudioStopAll(); },
                [&](uint16_t n, uint16_t o) { return k.AudioStop(n, o); },
                [&](auto... key) { return k.AudioStop36(key...); }))
            Result(k.AudioGetActiveCount());
        break;
    case kAudioPause:
        if (SampleForms(
                a, answer, [&] { return k.AudioPauseAll(); },
                [&](uint16_t n, uint16_t o) { return k.AudioPause(n, o); },
                [&](auto... key) { return k.AudioPause36(key...); }))
            Result(answer);
        break;
    case kAudioResume:
        if (SampleForms(
                a, answer, [&] { return k.AudioResumeAll(); },
                [&](uint16_t n, uint16_t o) { return k.AudioResume(n, o); },
                [&](auto... key) { return k.AudioResume36(key...); }))
            Result(answer);
        break;
    case kAudioPosition:
        // A position that could not be read is answered as -1, which keeps it apart from position
        // 0.
        if (SampleForms(
                a, answer, [&] { return k.AudioGetGlobalPosition(&out); },
                [&](uint16_t n, uint16_t o) { return k.AudioGetPosition(n, &out, o); },
                [&](auto... key) { return k.AudioGetPosition36(key..., &out); }))
            Result(answer != 0 ? out : -1);
        break;
    case kAudioRate:
        SettingForm(
            a, [&](int32_t v) { k.AudioSetRate(static_cast<uint16_t>(v)); },
            [&] { k.AudioResetRate(); }, [&] { return k.AudioGetRate(); });
        break;
    case kAudioVolume: {
        if (a.n < 2)
            break;
        const int32_t volume = a.S(1);
        // With a volume alone, the global volume is meant. Either way the global volume is read
        // back as the answer.
        if (a.n == 2) {
            if (volume != kOnlyRead)
                k.AudioSetGlobalVolume(volume);
            Result(k.AudioGetGlobalVolume());
            break;
        }
        // For a volume of -1 the left side is false, so ValueForms is not run and nothing is set.
        // Otherwise the volume is set first, and a count that fits no form ends the case without a
        // result.
        if (volume != kOnlyRead &&
            !ValueForms(
                a, answer, [&](uint16_t n, uint16_t o) { return k.AudioSetVolume(n, volume, o); },
                [&](auto... key) { return k.AudioSetVolume36(key..., volume); }))
            break;
        // Reads the same sample back: n 3 with a1 = 100 and a2 = 7 sets sample 7 to 100, then
        // answers the volume the service reports for it, or -1 when the read fails.
        if (ValueForms(
                a, answer, [&](uint16_t n, uint16_t o) { return k.AudioGetVolume(n, &out, o); },
                [&](auto... key) { return k.AudioGetVolume36(key..., &out); }))
            Result(answer != 0 ? out : -1);
        break;
    }
    case kAudioQuery:
        Result(1);
        break;
    case kAudioBits:
        SettingForm(
            a, [&](int32_t v) { k.AudioSetBits(v); }, [&] { k.AudioResetBits(); },
            [&] { return k.AudioGetBits(); });
        break;
    case kAudioDistort:
        // With the value alone it applies globally, otherwise to one sample. The accumulator is
        // not set by any of these forms, nor by the loop and pan cases below.
        if (a.n == 2)
            k.AudioSetGlobalDistort(a.S(1));
        else
            ValueForms(
                a, answer, [&](uint16_t n, uint16_t o) { return k.AudioSetDistort(n, a.S(1), o); },
                [&](auto... key) { return k.AudioSetDistort36(key..., a.S(1)); });
        break;
    case kAudioMixing:
        if (a.n >= 2) {
            k.AudioSetAutoVolAdjust(a.S(1));
            Result(k.AudioGetAutoVolAdjust());
        }
        break;
    case kAudioChannels:
        SettingForm(
            a, [&](int32_t v) { k.AudioSetChannels(v); }, [&] { k.AudioResetChannels(); },
            [&] { return k.AudioGetChannels(); });
        break;
    case kAudioStreamLimit:
        // A call without a limit passes 0, just as a limit of 0 does.
        Result(k.AudioSetStreamLimit(a.n == 1 ? 0 : a.S(1)));
        break;
    case kAudioFade:
        // Needs the number and all four fade values; just the owner in a6 may be left out.
        if (a.n >= 6)
            Result(k.AudioFade(a.U(1), a.S(2), a.S(3), a.S(4), a.S(5), a.n >= 7 ? a.U(6) : 0));
        break;
    case kAudioFadeKey:
        // The key alone takes the fixed fade from the constants above. With n 9 the script gives
        // the three fade values and the last parameter stays 1; from n 10 on a9 supplies it too.
        // An n of 7 or 8 is an incomplete fade and does nothing.
        if (a.n == 6)
            Result(k.AudioFade36(a.U(1), a.U(2), a.U(3), a.U(4), a.U(5), 0, kKeyFadeTicks,
                                 kKeyFadeStep, 1));
        else if (a.n == 9)
            Result(
                k.AudioFade36(a.U(1), a.U(2), a.U(3), a.U(4), a.U(5), a.S(6), a.S(7), a.S(8), 1));
        else if (a.n >= 10)
            Result(k.AudioFade36(a.U(1), a.U(2), a.U(3), a.U(4), a.U(5), a.S(6), a.S(7), a.S(8),
                                 a.S(9)));
        break;
    case kAudioTrackedSample:
        Result(k.AudioGetTrackedSample());
        break;
    case kAudioDACCritical:
        if (a.n >= 2) {
            k.AudioSetDACCritical(a.S(1));
            Result(k.AudioGetDACCritical());
        }
        break;
    case kAudioLoop:
        // a1 goes through Loop, so 0 and 1 both turn looping off, while 2 and -1 turn it on.
        ValueForms(
            a, answer, [&](uint16_t n, uint16_t o) { return k.AudioSetLoop(n, a.Loop(1), o); },
            [&](auto... key) { return k.AudioSetLoop36(key..., a.Loop(1)); });
        break;
    case kAudioPan:
        ValueForms(
            a, answer, [&](uint16_t n, uint16_t o) { return k.AudioSetPan(n, a.S(1), o); },
            [&](auto... key) { return k.AudioSetPan36(key..., a.S(1)); });
        break;
    case kAudioStopPan:
        // Uses the argument layout of stop, pause and resume, but without a form for all samples:
        // n 1 does nothing.
        if (a.n == 2 || a.n == 3)
            k.AudioStopPan(a.U(1), a.n == 3 ? a.U(2) : 0);
        else if (a.n >= 6)
            k.AudioStopPan36(a.U(1), a.U(2), a.U(3), a.U(4), a.U(5));
        break;
    default:
        // An unknown number raises an alert that names it and answers 0, whereas KDoSound passes
        // over unknown numbers silently.
        KernelErrorMgr::AlertNumAt(kModule, __LINE__, kAlertNoSuchAudioFunction, a.U(0));
        Result(0);
        break;
    }
}

} // namespace

void KDoAudio(uint16_t* args) {
    const Args a{args, KernelArgCount(args)};
    // Without a sub-function there is nothing to choose, and the accumulator is left alone.
    if (a.n < 1)
        return;
    KernelInterface* k = GetKernelInterface();
    // This comes before the sub-function is looked at, so even kAudioQuery, which otherwise
    // answers 1, gives 0 while audio is not initialised.
    if (k == nullptr || k->AudioIsInitialized() == 0) {
        Result(0);
        return;
    }
    DoAudioFunction(*k, a);
}

void KDoSound(uint16_t* args) {
    const Args a{args, KernelArgCount(args)};
    if (a.n < 1)
        return;
    const int function = a.U(0);
    // The forms on an object need it; those with more arguments need them all.
    auto needs = [&a](int count) { return a.n >= count; };
    switch (function) {
    case kSoundMasterVolume:
        // n 1 asks for the master volume by passing 255; otherwise a1 is passed on unsigned. The
        // answer is what SoundMasterVolume returns in both cases.
        Result(SoundMasterVolume(a.n == 1 ? kQueryVolume : a.U(1)));
        break;
    case kSoundQuery1:
    case kSoundQuery3:
    case kSoundQuery19:
        // These three numbers have a fixed answer and touch no sound.
        Result(0);
        break;
    case kSoundQuery4:
        Result(1);
        break;
    case kSoundInit:
        // A missing object would read as 0, so the call is dropped instead. needs counts the
        // sub-function as well: 2 means the object alone, 3 the object and one value.
        if (needs(2))
            SoundInit(a.U(1));
        break;
    case kSoundDispose:
        if (needs(2))
            SoundDispose(a.U(1));
        break;
    case kSoundPlay:
        if (needs(2))
            SoundPlay(a.U(1));
        break;
    case kSoundStop:
        if (needs(2))
            SoundStop(a.U(1));
        break;
    case kSoundPause:
        if (needs(3))
            PauseSoundFromScript(a.U(1), a.S(2));
        break;
    case kSoundFade:
        // Six is the sub-function, the object and four fade values; with fewer, the missing ones
        // would silently be 0.
        if (needs(6))
            SoundFade(a.U(1), a.S(2), a.S(3), a.S(4), a.S(5));
        break;
    case kSoundSetVolume:
        if (needs(3))
            SoundSetVolume(a.U(1), a.S(2));
        break;
    case kSoundSetLoop:
        if (needs(3))
            SoundSetLoop(a.U(1), a.S(2));
        break;
    case kSoundUpdateCues:
        if (needs(2))
            SoundUpdateCues(a.U(1));
        break;
    default:
        break; // 2, 5, 12, 13, 15, 18, 20 and above: nothing
    }
}
