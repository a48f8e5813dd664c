// The game object library over the real headless kernel: the kernel's service object
// handed to the library and a game object, over a scene on the graphics root.
#pragma once

#include "GLGame.h"
#include "GLGlobal.h"
#include "KernelInterface.h"
#include "SceneFixture.h"

class FRPGame : public GLGame {};

class LibraryOnKernelTest : public SceneTest {
protected:
    // Called by SetUp once the kernel's resources are in place.
    void StartLibrary() {
        mKernel = new ("Test", __LINE__) KernelInterface;
        DLLInit(mKernel);
        mGame = new FRPGame;
        GLDLLInit(mGame);
    }
    // Called by TearDown once the library's objects are gone.
    void StopLibrary() {
        delete mGame;
        mGame = nullptr;
        GLDLLInit(nullptr);
        DLLInit(nullptr);
        delete mKernel;
        mKernel = nullptr;
    }

    KernelInterface* mKernel = nullptr;
    FRPGame* mGame = nullptr;
};
