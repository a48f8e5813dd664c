// The sound module's kernel object in a kernel save: before a save every sound is paused,
// before a restore every sound object is disposed and every digital channel removed;
// afterwards the sound goes on. Its fields are the MIDI master volume; the visit takes
// SoundList (whose nodes the memory section holds) and then the module itself.
#pragma once

#include "KernelObject.h"
#include "SaveSection.h"

class SoundMgr : public KernelObject {
public:
    void BeginSaveRestore(SaveStream* stream, int saving) override;
    void SaveRestore(SaveStream* stream, int saving) override;
    void EndSaveRestore(SaveStream* stream, int saving) override;
    void Visit(Pass pass, SaveStream* stream, int saving) override;

private:
    SaveSectionEntry mSaveSection{SaveSection::Sound, this};
};
