// The kernel calls of sound: DoAudio drives the digital-audio manager through the service
// object's audio operations, DoSound drives sound objects (Sound.h). Both take their
// sub-function as the first argument and choose the form of an operation by the number of
// arguments; a form given too few arguments does nothing and leaves the result as it was,
// so no argument past the count is ever read.
#pragma once

#include <cstdint>

// Kernel call 118.
void KDoAudio(uint16_t* args);
// Kernel call 117.
void KDoSound(uint16_t* args);
