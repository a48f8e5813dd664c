/*
 * Adapts the script object model to the interface of the sound module: object and property calls
 * go on to the shared model, while sound nodes live in a list owned here, each keyed by its
 * object's handle.
 */
#include "SoundObjectModel.h"

#include "ScriptObjectModel.h"

bool SoundObjectModel::IsObject(uint16_t handle) {
    return TheScriptObjectModel().IsObject(handle);
}

int16_t SoundObjectModel::GetProperty(uint16_t object, int selector) {
    return TheScriptObjectModel().GetProperty(object, selector);
}

void SoundObjectModel::SetProperty(uint16_t object, int selector, int16_t value) {
    TheScriptObjectModel().SetProperty(object, selector, value);
}

void SoundObjectModel::AddSoundNode(uint16_t node, uint16_t object) {
    mSoundList.AddToEnd(node, object);
}

void SoundObjectModel::RemoveSoundNode(uint16_t node) {
    mSoundList.Delete(node);
}

uint16_t SoundObjectModel::FirstSoundNode() {
    return mSoundList.First();
}

uint16_t SoundObjectModel::NextSoundNode(uint16_t node) {
    // Stepping and key lookup need only the node, so they don't go through mSoundList.
    return HandleList::NextOf(node);
}

uint16_t SoundObjectModel::SoundNodeObject(uint16_t node) {
    return HandleList::KeyOf(node);
}

KernelObject* SoundObjectModel::SoundListObject() {
    return &mSoundList;
}

SoundObjectModel& TheSoundObjectModel() {
    // Built on the first call and kept until the program ends, so the installed pointer stays
    // valid.
    static SoundObjectModel model;
    return model;
}

void InstallSoundObjectModel() {
    SetSoundObjectAccess(&TheSoundObjectModel());
}
