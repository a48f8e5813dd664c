// The script object model as the sound module sees it (SoundObjectAccess): sound objects'
// properties through the object model and SoundList, a HandleList of the sound nodes.
#pragma once

#include "HandleList.h"
#include "SoundObjectAccess.h"

class SoundObjectModel : public SoundObjectAccess {
public:
    bool IsObject(uint16_t handle) override;
    int16_t GetProperty(uint16_t object, int selector) override;
    void SetProperty(uint16_t object, int selector, int16_t value) override;
    void AddSoundNode(uint16_t node, uint16_t object) override;
    void RemoveSoundNode(uint16_t node) override;
    uint16_t FirstSoundNode() override;
    uint16_t NextSoundNode(uint16_t node) override;
    uint16_t SoundNodeObject(uint16_t node) override;
    KernelObject* SoundListObject() override;

    HandleList& SoundList() { return mSoundList; }

private:
    HandleList mSoundList;
};

// The one the kernel installs for its sound module.
SoundObjectModel& TheSoundObjectModel();
// Installs it (SetSoundObjectAccess).
void InstallSoundObjectModel();
