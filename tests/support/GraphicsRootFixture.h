// A headless game screen: a memory manager, cels from fake resources, the true-colour
// palette manager over a start palette, the game window class, the input managers and the
// graphics root with its main screen (640 x 480, no border). A helper reads what a
// window shows.
#pragma once

#include "FakeCelSource.h"
#include "InputManagers.h"
#include "MemoryBitmapSource.h"
#include "Palette.h"
#include "StartPaletteHost.h"
#include "TestArena.h"
#include "WinGraphMgr.h"
#include "WinMultiGraphMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

class WinPalMgrTrue;

struct GraphicsRootOptions {
    // The software-cursor mouse in use instead of the platform-cursor one.
    bool softwareCursor = false;
    Palette startPalette = StartPaletteHost::GreyRamp();
};

class GraphicsRootTest : public ::testing::Test {
protected:
    explicit GraphicsRootTest(GraphicsRootOptions options = {});

    void SetUp() override;
    void TearDown() override;
    // Without a root the test makes the graphics root itself.
    virtual bool MakesRoot() const { return true; }

    // From now on cels come from the fake resources and kernel bitmaps from the memory
    // manager, until the test ends.
    void UseMemoryBitmaps();

    WinGraphMgr& Screen() { return *mRoot->Screen(0); }
    // The colour a window shows at a picture point (0 when nothing is shown).
    static uint32_t Presented(HWND window, int32_t x, int32_t y);
    uint32_t Presented(int32_t x, int32_t y) { return Presented(Screen().Window(), x, y); }

    std::unique_ptr<TestArena> mArena;
    std::unique_ptr<FakeCelSource> mSource;
    std::unique_ptr<MemoryBitmapSource> mBitmaps; // the cel source when bitmaps are used
    std::unique_ptr<InputManagers> mInput;
    std::unique_ptr<StartPaletteHost> mPaletteHost;
    WinPalMgrTrue* mPalette = nullptr;
    WinMultiGraphMgr* mRoot = nullptr;

private:
    GraphicsRootOptions mOptions;
    int mSavedTrueColor = 0;
};
