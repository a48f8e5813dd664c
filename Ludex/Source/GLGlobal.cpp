/*
 * Holds the kernel and game pointers and the free functions through which the library reaches
 * them. DLLInit must run before anything allocates, frees, seeds or draws a random number, since
 * those calls use theKernel unchecked.
 */
#include "GLGlobal.h"
#include "GLAlloc.h"
#include "GLGame.h"
#include "GLKernel.h"

KernelInterface* theKernel = nullptr;
FRPGame* GL_GLOBAL::theGame = nullptr;

// A reference, not a second pointer: setting either name changes both.
FRPGame*& theGame = GL_GLOBAL::theGame;
void (&GLInit)() = GL_GLOBAL::GLInit;
void (&GLCleanUp)() = GL_GLOBAL::GLCleanUp;
FRPGame* (&GetGame)() = GL_GLOBAL::GetGame;

extern "C" void DLLInit(void* kernelInterface) {
    theKernel = static_cast<KernelInterface*>(kernelInterface);
}

extern "C" void GLDLLInit(void* game) {
    theGame = static_cast<FRPGame*>(game);
}

void GL_GLOBAL::GLInit() {}
void GL_GLOBAL::GLCleanUp() {}

FRPGame* GL_GLOBAL::GetGame() {
    return theGame;
}

GLGame* TheGLGame() {
    return reinterpret_cast<GLGame*>(GL_GLOBAL::theGame);
}

void GLSeedRandom() {
    theKernel->SetRandomSeed(static_cast<uint32_t>(theKernel->GetTicks()));
}

unsigned long GLRandom(unsigned long low, unsigned long high) {
    // The step through uint32_t stops sign extension where unsigned long has 64 bits: -1 becomes
    // 4294967295.
    return static_cast<unsigned long>(static_cast<uint32_t>(
        theKernel->Random(static_cast<int32_t>(low), static_cast<int32_t>(high))));
}

void* GLAlloc(std::size_t size, const char* unit, int line) {
    return theKernel->Alloc(static_cast<uint32_t>(size), unit, line);
}

void GLFree(void* pointer) {
    theKernel->Free(pointer);
}

GLSetAsArray<GLObject>* TheDoItList() {
    GLGame* game = TheGLGame();
    // Movers and cyclers may be destroyed when there is no game, so their callers test for null.
    return game != nullptr ? game->GetDoItList() : nullptr;
}

uint32_t TheCurTicks() {
    GLGame* game = TheGLGame();
    return game != nullptr ? game->GetCurTicks() : 0;
}
