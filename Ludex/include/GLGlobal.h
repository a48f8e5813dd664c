// Binding of the library: the program hands it the kernel's service object (DLLInit) and
// its game object (GLDLLInit), in that order, before it makes any library object (the
// kernel) or any object that uses the game (the game). Both pointers stay as stored for
// the rest of the process; calling either again replaces the pointer.
#pragma once

#include "GLExport.h"

class FRPGame;

extern "C" {
GL_EXPORT void DLLInit(void* kernelInterface);
GL_EXPORT void GLDLLInit(void* game);
}

class GL_EXPORT GL_GLOBAL {
public:
    static FRPGame* theGame;
    static void GLInit();
    static void GLCleanUp();
    static FRPGame* GetGame();
};

// Bound to GL_GLOBAL's members by the library's static initialisation.
GL_EXPORT extern FRPGame*& theGame;
GL_EXPORT extern void (&GLInit)();
GL_EXPORT extern void (&GLCleanUp)();
GL_EXPORT extern FRPGame* (&GetGame)();

// Seeds the kernel's generator with the current tick count.
GL_EXPORT void GLSeedRandom();
// The kernel's random number from low to high inclusive.
GL_EXPORT unsigned long GLRandom(unsigned long low, unsigned long high);
