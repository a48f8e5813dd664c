// The library's view of the kernel and of the game: the service object handed to DLLInit
// and the game object handed to GLDLLInit.
#pragma once

#include "KernelInterface.h"

class GLGame;

extern KernelInterface* theKernel;

// The game object as the library uses it. The program's game object derives from GLGame
// as its first base, so its address is its GLGame part's.
GLGame* TheGLGame();
