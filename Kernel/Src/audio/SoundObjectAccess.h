// What the sound module reads and writes of the script object model: properties of sound
// objects by kernel selector index, and the kernel's list of initialised sound objects
// (SoundList, a list of 16-byte nodes whose key is the object). The script layer installs
// the implementation at start-up (a stand-in under test); the sound module reaches the
// object model only through it.
#pragma once

#include <cstdint>

class KernelObject;

// Kernel selector indices of sound objects.
enum SoundSelector : int {
    kSoundLoop = 17,    // -1 loops, 1 plays once
    kSoundSignal = 28,  // 0 while playing, -1 when ended or not started
    kSoundNumber = 48,  // the resource number
    kSoundNode = 49,    // the object's SoundList node, 0 before it is initialised
    kSoundDigital = 84, // 1 digital audio, 0 MIDI
    kSoundHandle = 85,  // the data handle; -1 for a digital sample read from a volume
    kSoundVolume = 89,  // 0 to 127
    kSoundFlags = 92,   // bit 2: load a digital sample into memory before it plays
};

class SoundObjectAccess {
public:
    virtual ~SoundObjectAccess() = default;

    virtual bool IsObject(uint16_t handle) = 0;
    // Only asked of handles that passed IsObject.
    virtual int16_t GetProperty(uint16_t object, int selector) = 0;
    virtual void SetProperty(uint16_t object, int selector, int16_t value) = 0;

    // SoundList: a node appended with the object as its key, a node unlinked, and the walk
    // (0 at the end). The list's own fields move in a kernel save as SoundListObject's.
    virtual void AddSoundNode(uint16_t node, uint16_t object) = 0;
    virtual void RemoveSoundNode(uint16_t node) = 0;
    virtual uint16_t FirstSoundNode() = 0;
    virtual uint16_t NextSoundNode(uint16_t node) = 0;
    virtual uint16_t SoundNodeObject(uint16_t node) = 0;
    virtual KernelObject* SoundListObject() = 0;
};

// The installed access, null until the script layer installs one.
void SetSoundObjectAccess(SoundObjectAccess* access);
SoundObjectAccess* GetSoundObjectAccess();
