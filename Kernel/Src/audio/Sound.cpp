/*
 * Runs each sound object along one of two paths: digital samples go to the audio manager,
 * addressed by number and node, and MIDI songs go to the single MIDI player. The playing state is
 * spread over the object's properties, the data word of its node and one SoundState, which records
 * the object that owns the player. Playing gets the data, writes handle, signal and node word,
 * then starts; stopping undoes this and sets the signal to -1. Nothing here runs by itself:
 * SoundUpdateCues has to be called repeatedly to move a MIDI fade on and to notice that a sound
 * has ended.
 */
#include "Sound.h"

#include "AudioMgr.h"
#include "KernelErrorMgr.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "MidiStreamPlayer.h"
#include "ResTypeId.h"
#include "ResourceMgr.h"
#include "SaveGame.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "SoundMgr.h"
#include "SoundObjectAccess.h"
#include "TimeMgr.h"
#include "WindowsSettings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int16_t kEnded = -1;
constexpr int16_t kLoopForever = -1;
constexpr int16_t kPlayOnce = 1;
constexpr int kMaxVolume = 127;
constexpr int kQueryVolume = 255;
constexpr int16_t kPreloadFlag = 4;
// Nonzero, so the handle property still shows a started sample although no memory block belongs to
// it. The node's data word gets kNoData in its place.
constexpr uint16_t kFromVolume = 0xFFFF; // the data handle of a sample read from a volume
constexpr uint32_t kNoData = 0xFFFFFFFF;

// A fade of the current song. steps counts the steps still to come, 0 meaning no fade; interval is
// the ticks between two steps and due the tick of the next one.
struct MidiFade {
    int steps = 0;
    int volume = 0;
    int target = 0;
    int change = 0;
    int interval = 0;
    uint32_t due = 0;
    bool stopAtEnd = false;
};

// State of the one MIDI player. current stays set after a song runs out, until SoundStop or
// another start clears it, so use MusicPlays to learn whether music is really sounding.
struct SoundState {
    bool started = false;
    uint16_t current = 0; // the object whose music plays
    bool midiPlaying = false;
    int master = kMaxVolume;
    MidiFade fade;
    // True just while PauseSoundFromScript runs; it lets PauseSound reach digital sounds.
    bool fromDoSound = false;
    std::unique_ptr<SoundMgr> mgr;
};

SoundState& St() {
    static SoundState state;
    return state;
}

MidiStreamPlayer& Player() {
    return TheMidiPlayer();
}

SoundObjectAccess& Objects() {
    return *GetSoundObjectAccess();
}

void CheckObject(uint16_t object) {
    if (GetSoundObjectAccess() == nullptr || !Objects().IsObject(object))
        KernelErrorMgr::FatalNum(kFatalNotAnObject, object);
}

int16_t Get(uint16_t object, int selector) {
    return Objects().GetProperty(object, selector);
}
void Set(uint16_t object, int selector, int value) {
    Objects().SetProperty(object, selector, static_cast<int16_t>(value));
}
uint16_t Number(uint16_t object) {
    return static_cast<uint16_t>(Get(object, kSoundNumber));
}
uint16_t NodeOf(uint16_t object) {
    return static_cast<uint16_t>(Get(object, kSoundNode));
}

uint32_t Ticks() {
    return gTimeMgr != nullptr ? gTimeMgr->GetTicks() : 0;
}

// False without a resource manager, so code that has seen true here may use gResourceMgr without
// testing it again.
bool Exists(int type, uint16_t number) {
    return gResourceMgr != nullptr && gResourceMgr->Exists(type, number) != 0;
}

bool DigitalExists(uint16_t number) {
    return Exists(kResAudio, number) || Exists(kResWave, number);
}

// The 32-bit data word of a node (the handle of the data it plays, kNoData for none).
uint32_t NodeData(uint16_t node) {
    const MemHandle h(node);
    // The word ends at byte 12, so a shorter block is treated as holding no data.
    if (!h.IsValid() || h.Size() < kSoundNodeDataOffset + 4)
        return kNoData;
    uint32_t v;
    std::memcpy(&v, static_cast<uint8_t*>(h.Pointer()) + kSoundNodeDataOffset, 4);
    return v;
}
void SetNodeData(uint16_t node, uint32_t value) {
    const MemHandle h(node);
    if (h.IsValid() && h.Size() >= kSoundNodeDataOffset + 4)
        std::memcpy(static_cast<uint8_t*>(h.Pointer()) + kSoundNodeDataOffset, &value, 4);
}

// The test for 0 matters because current is itself 0 when no music plays, and SoundMasterVolume
// passes current straight in.
bool MusicPlays(uint16_t object) {
    const SoundState& s = St();
    return object != 0 && s.current == object && s.midiPlaying && Player().MidiIsPlaying();
}

// Drops the fade too, so that it can't carry over to the next song. The player is not stopped
// here; callers do that first where it is needed.
void ClearCurrent() {
    St().current = 0;
    St().midiPlaying = false;
    St().fade = MidiFade{};
}

void ApplyVolume() {
    const uint16_t current = St().current;
    if (current == 0)
        return;
    // The property may lie outside 0 to 127, hence the clamp. The master volume then scales it:
    // master 64 and volume 100 give 6400 / 127 = 50.
    const int volume = std::clamp<int>(Get(current, kSoundVolume), 0, kMaxVolume);
    Player().ChangeVol(St().master * volume / kMaxVolume);
}

// Loads the sound resource and holds it for the player: marked as read by the audio code
// and locked. 0 when it can't be had.
uint16_t HoldMidiData(uint16_t number) {
    if (!Exists(kResSound, number))
        return 0;
    const uint16_t data = gResourceMgr->Get(kResSound, number, 0);
    if (data == 0)
        return 0;
    MemHandle h(data);
    h.SetInterruptUse(true);
    // The player reads the song through a raw pointer, so the block has to stay in place until
    // SoundStop unlocks it.
    h.Lock();
    return data;
}

// Starts the music of an object whose data is held; false (with an alert naming the
// resource) when the data is no MIDI file the reader takes.
bool StartMusic(uint16_t object, uint16_t data) {
    const uint16_t number = Number(object);
    const MemHandle h(data);
    const auto* bytes = static_cast<const uint8_t*>(h.Pointer());
    const size_t size = h.Size();
    // The size is tested first, so that neither byte is read from a block too short to hold it.
    if (size < 2 || bytes[0] != 'M' || bytes[1] != 'T') {
        KernelErrorMgr::Alert("%d.snd is not a MIDI file %c", number,
                              size > 0 ? static_cast<char>(bytes[0]) : ' ');
        return false;
    }
    // The object that owned the player until now is not told. Its next SoundUpdateCues finds that
    // its music no longer plays and calls SoundStop, which leaves the new song alone because
    // current has changed.
    ClearCurrent();
    St().current = object;
    Player().MidiSetLoop(Get(object, kSoundLoop) == kLoopForever);
    if (Player().MidiPlaySong(bytes, size) != 0) {
        ClearCurrent();
        if (!Player().SongProblem().empty())
            KernelErrorMgr::Alert("%d.snd is a damaged MIDI file: %s", number,
                                  Player().SongProblem().c_str());
        return false;
    }
    St().midiPlaying = true;
    // Needs current to be set already, since the volume is read from that object.
    ApplyVolume();
    return true;
}

// One step of the MIDI fade when it is due.
void FadeStep() {
    SoundState& s = St();
    MidiFade& f = s.fade;
    // The signed difference keeps working when the tick counter wraps: with due at 5 and the
    // counter at 0xFFFFFFFE it is -7, so the step still waits.
    if (f.steps <= 0 || s.current == 0 || static_cast<int32_t>(Ticks() - f.due) < 0)
        return;
    --f.steps;
    // The last step lands exactly on the target and so absorbs the remainder lost when change was
    // divided.
    f.volume = f.steps == 0 ? f.target : f.volume + f.change;
    Set(s.current, kSoundVolume, f.volume);
    ApplyVolume();
    // Counted from the planned time and not from now, so a late call does not stretch the fade;
    // missed steps are made up one per call.
    f.due += static_cast<uint32_t>(f.interval);
    if (f.steps == 0 && f.stopAtEnd) {
        // The data stays locked and the signal unchanged here. The next SoundUpdateCues sees that
        // the music is gone and lets SoundStop finish both. ClearCurrent also resets the fade that
        // f refers to.
        Player().MidiStopSong();
        ClearCurrent();
    }
}

} // namespace

int GetSoundResourceType(int number) {
    return gAudioMgr != nullptr ? gAudioMgr->GetSoundResourceType(number) : kResSound;
}

void SoundInit(uint16_t object) {
    CheckObject(object);
    const uint16_t number = Number(object);
    const int type = GetSoundResourceType(number);
    if (type == kResSound) {
        // A number that exists just as digital audio, while the type says MIDI, gets no node;
        // SoundPlay then ends with signal -1.
        if (!Exists(kResSound, number) && DigitalExists(number))
            return;
        if (number != 0 && Exists(kResSound, number))
            gResourceMgr->Get(kResSound, number, 0);
    }
    // An object that already has a node keeps it and is merely stopped, so a repeated call does
    // not add a second node.
    if (NodeOf(object) != 0) {
        SoundStop(object);
    } else if (gMemoryMgr != nullptr) {
        const uint16_t node =
            gMemoryMgr->Alloc(MemType::Sound | kMemMovable | kMemFill, kSoundNodeBytes);
        Objects().AddSoundNode(node, object);
        Set(object, kSoundNode, static_cast<int16_t>(node));
    }
    // Written after the stop, because SoundStop picks its path by the old value.
    Set(object, kSoundDigital, type == kResAudio ? 1 : 0);
}

// The stop comes first because it works through the node, and the node leaves the list before its
// memory is freed, so the list never holds a freed handle.
void SoundDispose(uint16_t object) {
    CheckObject(object);
    SoundStop(object);
    const uint16_t node = NodeOf(object);
    if (node == 0)
        return;
    Objects().RemoveSoundNode(node);
    gMemoryMgr->Free(node);
    Set(object, kSoundNode, 0);
}

void SoundPlay(uint16_t object) {
    CheckObject(object);
    if (NodeOf(object) == 0) {
        SoundInit(object);
        // Still 0 when SoundInit found digital data alone for a MIDI type, or had no memory
        // manager.
        if (NodeOf(object) == 0) {
            Set(object, kSoundSignal, kEnded);
            return;
        }
    }
    const uint16_t number = Number(object);
    const uint16_t node = NodeOf(object);
    const bool digital = GetSoundResourceType(number) == kResAudio;
    if (digital) {
        if (gAudioMgr != nullptr)
            gAudioMgr->Stop(number, node);
    } else if (Get(object, kSoundHandle) != 0) {
        // Releases the data of the previous start before the handle property is overwritten below;
        // the digital flag must still have its old value here.
        SoundStop(object);
    }
    Set(object, kSoundDigital, digital ? 1 : 0);

    uint16_t data = 0;
    if (digital) {
        if (gResourceMgr != nullptr)
            data = gResourceMgr->Find(kResWave, number);
        // The preload flag asks for the sample in memory, the wave resource being preferred to the
        // audio one. Without the flag, a sample that Find does not give is played from the volume.
        if (data == 0 && (Get(object, kSoundFlags) & kPreloadFlag) != 0) {
            if (Exists(kResWave, number))
                data = gResourceMgr->Get(kResWave, number, 0);
            else if (Exists(kResAudio, number))
                data = gResourceMgr->Get(kResAudio, number, 0);
        }
        if (data == 0)
            data = kFromVolume;
    } else {
        // MIDI data plays only while MIDI is on, and only from a sound resource.
        if (!Player().Enabled()) {
            Set(object, kSoundSignal, kEnded);
            return;
        }
        // The type says MIDI but the number has digital data alone: the object is marked digital
        // and reported as ended at once.
        if (!Exists(kResSound, number) && DigitalExists(number)) {
            Set(object, kSoundDigital, 1);
            Set(object, kSoundSignal, kEnded);
            return;
        }
        data = HoldMidiData(number);
        if (data == 0) {
            Set(object, kSoundSignal, kEnded);
            return;
        }
    }
    Set(object, kSoundHandle, static_cast<int16_t>(data));
    Set(object, kSoundSignal, 0);
    // SoundStop compares these words between nodes to see whether another object uses the same
    // block.
    SetNodeData(node, data == kFromVolume ? kNoData : data);

    if (digital) {
        // Digital sounds loop on any value but 0 and 1, whereas StartMusic loops on -1 alone.
        const int16_t loop = Get(object, kSoundLoop);
        if (gAudioMgr != nullptr)
            gAudioMgr->Play(number, loop != 0 && loop != 1 ? 1 : 0, Get(object, kSoundVolume), node,
                            0);
        return;
    }
    // On failure the handle property stays set, so the block remains held until the next SoundStop
    // releases it.
    if (!StartMusic(object, data))
        Set(object, kSoundSignal, kEnded);
}

void SoundStop(uint16_t object) {
    CheckObject(object);
    const uint16_t node = NodeOf(object);
    if (node == 0) {
        Set(object, kSoundSignal, kEnded);
        return;
    }
    const uint16_t number = Number(object);
    // Goes by the flag stored at the start and not by the resource type, which may have changed
    // since.
    if (Get(object, kSoundDigital) != 0) {
        if (gAudioMgr != nullptr)
            gAudioMgr->Stop(number, node);
        Set(object, kSoundHandle, 0);
    } else {
        // The player stops only for the song of this object.
        if (St().current == object) {
            Player().MidiStopSong();
            ClearCurrent();
        }
        const auto data = static_cast<uint16_t>(Get(object, kSoundHandle));
        if (data != 0 && data != kFromVolume) {
            // Two objects with the same number can hold the same block. It stays locked and
            // unreleased while another node carries the same data word and its object still has a
            // handle.
            bool shared = false;
            for (uint16_t n = Objects().FirstSoundNode(); n != 0 && !shared;
                 n = Objects().NextSoundNode(n)) {
                const uint16_t other = Objects().SoundNodeObject(n);
                shared = n != node && NodeData(n) == data && Objects().IsObject(other) &&
                         Get(other, kSoundHandle) != 0;
            }
            MemHandle h(data);
            if (!shared && h.IsValid()) {
                h.SetInterruptUse(false);
                h.Unlock();
                if (gResourceMgr != nullptr)
                    gResourceMgr->Release(kResSound, number);
            }
        }
        Set(object, kSoundHandle, 0);
        // Without this, a later stop of another object could still count this node's word as a
        // match.
        SetNodeData(node, kNoData);
    }
    Set(object, kSoundSignal, kEnded);
}

void PauseSound(uint16_t object, int pause) {
    const int flag = pause != 0 ? 1 : 0;
    if (object == 0) {
        Player().MidiPause(flag);
        // A pause that does not come from DoSound, such as the shell's, leaves digital sounds
        // running.
        if (St().fromDoSound && gAudioMgr != nullptr) {
            if (flag)
                gAudioMgr->PauseAll();
            else
                gAudioMgr->ResumeAll();
        }
        return;
    }
    CheckObject(object);
    const uint16_t node = NodeOf(object);
    if (node == 0)
        return;
    if (Get(object, kSoundDigital) != 0 && St().fromDoSound) {
        if (gAudioMgr == nullptr)
            return;
        if (flag)
            gAudioMgr->Pause(Number(object), node);
        else
            gAudioMgr->Resume(Number(object), node);
        return;
    }
    Player().MidiPause(flag);
}

void PauseSoundFromScript(uint16_t object, int pause) {
    St().fromDoSound = true;
    PauseSound(object, pause);
    St().fromDoSound = false;
}

void SoundFade(uint16_t object, int target, int ticks, int steps, int stopAtEnd) {
    CheckObject(object);
    const uint16_t node = NodeOf(object);
    if (node == 0)
        return;
    if (Get(object, kSoundDigital) != 0) {
        if (gAudioMgr != nullptr)
            gAudioMgr->Fade(Number(object), target, ticks, steps, stopAtEnd, node);
        return;
    }
    // With no music to fade, the volume takes the target value at once.
    if (!MusicPlays(object)) {
        Set(object, kSoundVolume, target);
        return;
    }
    const int volume = Get(object, kSoundVolume);
    const int difference = target - volume;
    // Also keeps distance above 0 for the division below.
    if (difference == 0)
        return;
    MidiFade f;
    f.steps = std::max(steps, 1);
    const int distance = std::abs(difference);
    // Volumes are whole numbers, so a step must change at least 1. From 100 to 97 in 10 steps of 6
    // ticks, distance is 3: the fade becomes 3 steps of 60 / 3 = 20 ticks and still lasts 60.
    if (distance < f.steps) {
        f.interval = f.steps * ticks / distance;
        f.steps = distance;
    } else {
        f.interval = ticks;
    }
    f.volume = volume;
    f.target = target;
    // Truncated toward zero: from 100 to 0 in 8 steps it is -12, so seven steps reach 16 and the
    // eighth goes straight to 0.
    f.change = difference / f.steps;
    f.due = Ticks() + static_cast<uint32_t>(f.interval);
    f.stopAtEnd = stopAtEnd != 0;
    St().fade = f;
}

void SoundSetVolume(uint16_t object, int volume) {
    CheckObject(object);
    if (Get(object, kSoundDigital) != 0) {
        if (gAudioMgr != nullptr)
            gAudioMgr->SetVolume(Number(object), volume, NodeOf(object));
        return;
    }
    if (Get(object, kSoundVolume) == volume)
        return;
    // A running fade keeps its own volume, so its next step overwrites a value set here.
    Set(object, kSoundVolume, volume);
    if (MusicPlays(object))
        ApplyVolume();
}

void SoundSetLoop(uint16_t object, int loop) {
    CheckObject(object);
    // Every value but -1 is stored as 1, so a count such as 5 plays once.
    const int16_t value = loop == kLoopForever ? kLoopForever : kPlayOnce;
    Set(object, kSoundLoop, value);
    if (Get(object, kSoundDigital) != 0) {
        if (gAudioMgr != nullptr)
            gAudioMgr->SetLoop(Number(object), value == kLoopForever ? 1 : 0, NodeOf(object));
        return;
    }
    if (MusicPlays(object))
        Player().MidiSetLoop(value == kLoopForever);
}

void SoundUpdateCues(uint16_t object) {
    CheckObject(object);
    const uint16_t node = NodeOf(object);
    if (node == 0)
        return;
    if (Get(object, kSoundDigital) != 0) {
        const uint16_t number = Number(object);
        // Stays -1 when the audio manager can't give the volume.
        Set(object, kSoundVolume, -1);
        int32_t value = 0;
        if (gAudioMgr != nullptr && gAudioMgr->GetVolume(number, &value, node) != 0)
            Set(object, kSoundVolume, value);
        // A result of 0 is taken as the end of the sample, and SoundStop then sets the signal.
        if (gAudioMgr == nullptr || gAudioMgr->GetPosition(number, &value, node) == 0)
            SoundStop(object);
        return;
    }
    // True when the song has run out, when a fade stopped it, and when another object has taken
    // the player.
    if (!MusicPlays(object)) {
        SoundStop(object);
        return;
    }
    FadeStep();
}

int SoundMasterVolume(int volume) {
    if (!Player().Enabled())
        return 0;
    const int previous = St().master;
    if (volume != kQueryVolume) {
        St().master = std::clamp(volume, 0, kMaxVolume);
        // Without music the new value is just kept; StartMusic applies it to the next song.
        if (MusicPlays(St().current))
            ApplyVolume();
    }
    return previous;
}

void RestoreSounds() {
    if (GetSoundObjectAccess() == nullptr)
        return;
    SoundObjectAccess& objects = Objects();
    for (uint16_t node = objects.FirstSoundNode(); node != 0;) {
        const uint16_t next = objects.NextSoundNode(node);
        const uint16_t object = objects.SoundNodeObject(node);
        CheckObject(object);
        if (Get(object, kSoundDigital) != 0) {
            // Of the digital sounds, those that loop and had a handle are restarted; one that
            // plays once is left as it is.
            if (Get(object, kSoundLoop) == kLoopForever && Get(object, kSoundHandle) != 0) {
                // Cleared first, so that SoundPlay does not take the saved handle for data it has
                // to stop and release.
                Set(object, kSoundHandle, 0);
                SoundPlay(object);
            }
        } else if (Get(object, kSoundSignal) != 0 || !Player().Enabled()) {
            Set(object, kSoundHandle, 0);
        } else {
            // Signal 0 marks music that was playing. Its data is fetched anew by number, and
            // handle and node word are replaced together so that SoundStop can match them.
            const uint16_t data = HoldMidiData(Number(object));
            Set(object, kSoundHandle, static_cast<int16_t>(data));
            SetNodeData(node, data != 0 ? data : kNoData);
            if (data == 0 || !StartMusic(object, data))
                Set(object, kSoundSignal, kEnded);
        }
        node = next;
    }
}

void DisposeAllSounds() {
    if (GetSoundObjectAccess() == nullptr)
        return;
    SoundObjectAccess& objects = Objects();
    for (uint16_t node = objects.FirstSoundNode(); node != 0;) {
        // Read before the disposal, which removes and frees the node.
        const uint16_t next = objects.NextSoundNode(node);
        SoundDispose(objects.SoundNodeObject(node));
        node = next;
    }
}

void InitSound() {
    SoundState& s = St();
    if (s.started)
        return;
    if (enableMidi)
        Player().MidiInit(synthtype);
    s.master = kMaxVolume;
    ClearCurrent();
    s.mgr.reset(new ("Soundw", __LINE__) SoundMgr());
    gSaveGameHooks.restoreSounds = RestoreSounds;
    s.started = true;
}

void ExitSound() {
    SoundState& s = St();
    if (!s.started)
        return;
    // Comes before the player is closed, because stopping the current song still calls it.
    DisposeAllSounds();
    Player().MidiTerminate();
    ClearCurrent();
    s.mgr.reset();
    // The hook is cleared just when it is still this module's own.
    if (gSaveGameHooks.restoreSounds == RestoreSounds)
        gSaveGameHooks.restoreSounds = nullptr;
    s.started = false;
}

bool SoundStarted() {
    return St().started;
}

void InstallSoundServices() {
    gShellServices.initSound = InitSound;
    gShellServices.shutdownSound = ExitSound;
    // The shell's pause arrives with fromDoSound false, so it acts on the MIDI music; a call that
    // names a sound does nothing.
    gShellServices.pauseSound = [](void* sound, int flag) {
        if (sound == nullptr)
            PauseSound(0, flag);
    };
}

uint16_t CurrentMidiObject() {
    return St().current;
}

int MidiMasterVolume() {
    return St().master;
}

// Unlike SoundMasterVolume, this works while MIDI is off and does not touch the player; the value
// is heard from the next ApplyVolume on.
void SetMidiMasterVolume(int volume) {
    St().master = std::clamp(volume, 0, kMaxVolume);
}
