// The game object library over the fake kernel: the kernel is bound before each test and
// every block the library took from it must be back when the test ends. GameTest also
// makes a game object and binds it.
#pragma once

#include "FakeKernel.h"
#include "GLGame.h"
#include "GLGlobal.h"
#include "GLObject.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The program's game object.
class FRPGame : public GLGame {
public:
    using GLGame::GLGame;
};

class LudexTest : public ::testing::Test {
protected:
    void SetUp() override { DLLInit(&mKernel); }
    void TearDown() override {
        GLDLLInit(nullptr);
        EXPECT_EQ(mKernel.LiveBlocks(), 0) << "blocks not given back to the kernel";
        EXPECT_EQ(mKernel.LiveItems(), 0) << "screen items not released";
    }
    FakeKernel mKernel;
    std::vector<std::string> mLog;
};

class GameTest : public LudexTest {
protected:
    void SetUp() override {
        LudexTest::SetUp();
        mGame = new FRPGame;
        GLDLLInit(mGame);
    }
    void TearDown() override {
        delete mGame;
        mGame = nullptr;
        LudexTest::TearDown();
    }
    // One game cycle.
    void Cycle(int n = 1) {
        for (int i = 0; i < n; ++i)
            mGame->DoIt();
    }
    FRPGame* mGame = nullptr;
};

// An object that notes its calls into a shared log under its name.
class Recorder : public GLObject {
public:
    Recorder(std::vector<std::string>& log, std::string name) : mLog(log), mName(std::move(name)) {}
    void DoIt() override {
        mLog.push_back(mName);
        if (onDoIt)
            onDoIt(*this);
    }
    void Cue(GLCue*) override { mLog.push_back(mName + " cued"); }
    std::vector<std::string>& mLog;
    std::string mName;
    void (*onDoIt)(Recorder&) = nullptr;
    void* context = nullptr;
};
