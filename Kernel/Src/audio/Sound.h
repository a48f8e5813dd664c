// Sound objects: script objects that name a sound resource and carry its playing state in
// their properties (SoundObjectAccess.h). Each initialised object has a node in SoundList
// and plays either as digital audio through the audio manager (the node is the sample's
// owner) or as MIDI music through the MIDI player. These are the sub-functions of the
// kernel call DoSound, the module's start-up and exit, and the restart after a restore.
//
// An object handle that is not a script object is the fatal kernel error 47. MIDI data is
// played only while MIDI is on ("enableMidi"); otherwise a MIDI sound does not start and
// its signal is -1. A sound resource that is no MIDI file, or a damaged one, is reported in
// an alert naming it, and nothing plays.
#pragma once

#include <cstdint>

class SoundMgr;

constexpr int kSoundNodeBytes = 16;
constexpr uint32_t kSoundNodeDataOffset = 8;

// 13 (digital) when digital audio is up and an audio or wave resource of the number exists,
// else 4 (MIDI).
int GetSoundResourceType(int number);
void SoundInit(uint16_t object);
void SoundDispose(uint16_t object);
void SoundPlay(uint16_t object);
void SoundStop(uint16_t object);
// Object 0: the MIDI music (and, from DoSound, all digital audio).
void PauseSound(uint16_t object, int pause);
// PauseSound as DoSound calls it.
void PauseSoundFromScript(uint16_t object, int pause);
void SoundFade(uint16_t object, int target, int ticks, int steps, int stopAtEnd);
void SoundSetVolume(uint16_t object, int volume);
void SoundSetLoop(uint16_t object, int loop);
void SoundUpdateCues(uint16_t object);
// The previous master volume; 255 only asks. 0 while MIDI is off.
int SoundMasterVolume(int volume);
// After a kernel restore: restarts the sounds that were playing.
void RestoreSounds();
// Every object of SoundList disposed (the restore's first step and the exit).
void DisposeAllSounds();

// Start-up: the MIDI player with the configured synthesizer type when MIDI is on, the
// module's save section and the restore hook. Exit: every sound disposed, the player
// closed.
void InitSound();
void ExitSound();
bool SoundStarted();
// The shell's hooks of the module: start-up, exit and the pause on deactivation.
void InstallSoundServices();

// The object whose music the MIDI player plays (0 for none).
uint16_t CurrentMidiObject();
// The MIDI master volume as a kernel save moves it (0 to 127).
int MidiMasterVolume();
void SetMidiMasterVolume(int volume);
