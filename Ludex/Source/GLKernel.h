// The library's view of the kernel and of the game: the service object handed to DLLInit
// and the game object handed to GLDLLInit.
#pragma once

#include "KernelInterface.h"

#include <cstdint>

class GLGame;

extern KernelInterface* theKernel;

// The game object as the library uses it. The program's game object derives from GLGame
// as its first base, so its address is its GLGame part's.
GLGame* TheGLGame();

class GLObject;
template <class T> class GLSetAsArray;

// The game's per-cycle list, or null without a game.
GLSetAsArray<GLObject>* TheDoItList();
// The tick count of the game's current cycle (0 without a game).
uint32_t TheCurTicks();
