/*
 * Holds one unowned pointer, which the setter replaces and the getter returns.
 */
#include "SoundObjectAccess.h"

namespace {
SoundObjectAccess* gAccess = nullptr;
}

void SetSoundObjectAccess(SoundObjectAccess* access) {
    gAccess = access;
}

SoundObjectAccess* GetSoundObjectAccess() {
    return gAccess;
}
