// The devices behind a MIDI stream (MidiStream.cpp): what receives the short messages of
// the events as they fall due, and the volume.
#pragma once

#include "winapi/WinTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {

class MidiDevice {
public:
    virtual ~MidiDevice() = default;
    virtual void Send(DWORD message) = 0;
    // Low word left, high word right, 0 to 0xFFFF each.
    virtual void SetVolume(DWORD volume) = 0;
    // Every sounding note ends (a stopped or closed stream).
    virtual void Silence() = 0;
};

// The software synthesizer's device, or null with the reason when none can play (FluidSynth
// not built in, no sound font, or the synthesizer failed to start). mixIntoOutput: its
// sound is mixed into the backend's audio output; otherwise it is rendered on request.
std::unique_ptr<MidiDevice> OpenSynthesizerDevice(bool mixIntoOutput, std::string& reason);
void SetSoundFontFolder(const std::string& folder);
std::vector<int16_t> RenderSynthesizer(size_t frames);
int SynthesizerErrors();

} // namespace host
