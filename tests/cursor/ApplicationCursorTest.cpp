// The application's factories give every screen its cursors, hand the chosen mouse to
// the main screen's cursor and let the resource manager show its loading cursor there.
#include "CursorFixture.h"

#include "ResLoader.h"
#include "ResourceInstall.h"
#include "Singletons.h"
#include "WinSysCursor.h"
#include "WindowsSettings.h"
#include "ZilApp.h"

namespace {

class ApplicationCursors : public CursorTest {
protected:
    bool MakesRoot() const override { return false; }
};

// The managers the application's tear-down would end while the fixture owns them: kept
// at the start, taken away just before the application ends (Clear) and put back after
// it (Restore).
struct Restore {
    SaveGame* save = gSaveGame;
    TimeMgr* time = gTimeMgr;
    PaletteMgr* palette = gPaletteMgr;
    EventMgr* events = gEventMgr;
    ResourceMgr* resources = gResourceMgr;
    Config* config = gConfig;
    MemoryMgr* memory = gMemoryMgr;
    KernelErrorMgr* errors = gErrorMgr;
    DiskErrorMgr* diskErrors = gDiskErrorMgr;
    WinMouse* mouse = gMouse;
    WinMouse* colorMouse = gColorMouse;
    WinMouse* systemMouse = gSystemMouse;
    ~Restore() {
        gSaveGame = save;
        gTimeMgr = time;
        gPaletteMgr = palette;
        gEventMgr = events;
        gResourceMgr = resources;
        gConfig = config;
        gMemoryMgr = memory;
        gErrorMgr = errors;
        gDiskErrorMgr = diskErrors;
        gMouse = mouse;
        gColorMouse = colorMouse;
        gSystemMouse = systemMouse;
    }
};
struct Clear {
    ~Clear() {
        gSaveGame = nullptr;
        gTimeMgr = nullptr;
        gPaletteMgr = nullptr;
        gEventMgr = nullptr;
        gResourceMgr = nullptr;
        gConfig = nullptr;
        gMemoryMgr = nullptr;
        gErrorMgr = nullptr;
        gDiskErrorMgr = nullptr;
    }
};

TEST_F(ApplicationCursors, ScreensGetTheirCursorsAndTheChosenMouse) {
    for (int colour : {1, 0}) {
        SCOPED_TRACE(colour ? "colour cursor" : "system cursor");
        colorcursor = colour;
        ResourceInstall install(1024 * 1024);
        ResourceMgr& resources = install.Start();
        Restore restore;
        WinZilApp app; // its tear-down ends the root and the mice it made, nothing else
        Clear clear;
        MulGraphMgr* root = app.MakeGraphicsMgr();
        EXPECT_EQ(gGraphMgr, root);
        gMouse = app.MakeMouse();
        KernelCursor* cursor = root->GetCursor();
        auto* software = dynamic_cast<WinCursor*>(cursor);
        if (!colour) {
            EXPECT_NE(dynamic_cast<WinSysCursor*>(cursor), nullptr);
            EXPECT_EQ(gMouse, gSystemMouse);
            continue;
        }
        ASSERT_NE(software, nullptr);
        EXPECT_EQ(gMouse, gColorMouse);
        software->SetView(kArrow, 0, 0);
        // The mouse moves the cursor it was handed.
        gMouse->HandleMessage(WM_MOUSEMOVE, Qel_Point{50, 60},
                              dynamic_cast<WinMultiGraphMgr*>(root)->GetHwnd(0));
        EXPECT_EQ(software->Position(), (Qel_Point{50, 60}));
        // The loading cursor is shown with the root's cursor and put back after.
        resources.SetLoadingCursor(true, -1);
        LoadingCursorSave shown;
        resources.ShowLoadingCursor(shown);
        EXPECT_EQ(cursor->GetCursorInfo()->view, -1);
        resources.RestoreCursor(shown);
        EXPECT_EQ(cursor->GetCursorInfo()->view, kArrow);
    }
    EXPECT_EQ(gGraphMgr, nullptr);
}

} // namespace
