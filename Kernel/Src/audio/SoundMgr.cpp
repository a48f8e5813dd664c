/*
 * Quiets sound around a kernel save or restore and carries the MIDI master volume through the
 * stream; the begin and end passes leave sound alone when the stream is only counting.
 */
#include "SoundMgr.h"

#include "AudioMgr.h"
#include "SaveStream.h"
#include "Singletons.h"
#include "Sound.h"
#include "SoundObjectAccess.h"

namespace {
constexpr int32_t kAllChannels = -1;
}

void SoundMgr::BeginSaveRestore(SaveStream* stream, int saving) {
    if (stream != nullptr && stream->Counting())
        return;
    if (saving) {
        PauseSoundFromScript(0, 1);
        return;
    }
    DisposeAllSounds();
    if (gAudioMgr != nullptr)
        gAudioMgr->RemoveChannel(kAllChannels);
}

void SoundMgr::SaveRestore(SaveStream* stream, int saving) {
    // Loaded before the stream call so that one path serves both directions: a save has the
    // current value to write.
    int32_t master = MidiMasterVolume();
    stream->SaveRestoreInt(&master, saving);
    if (!saving)
        SetMidiMasterVolume(master);
}

void SoundMgr::EndSaveRestore(SaveStream* stream, int saving) {
    if (stream != nullptr && stream->Counting())
        return;
    PauseSoundFromScript(0, 0);
    (void)saving;
}

void SoundMgr::Visit(Pass pass, SaveStream* stream, int saving) {
    // Without an installed access or a list object, only the module's own pass runs.
    if (SoundObjectAccess* objects = GetSoundObjectAccess())
        if (KernelObject* list = objects->SoundListObject())
            list->Visit(pass, stream, saving);
    (this->*pass)(stream, saving);
}
