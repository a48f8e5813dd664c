// The application's factories give every screen its cursors, hand the chosen mouse to
// the main screen's cursor and let the resource manager show its loading cursor there and
// the alert boxes hide it.
#include "CursorFixture.h"

#include "KernelErrorMgr.h"
#include "ResLoader.h"
#include "ResourceInstall.h"
#include "Singletons.h"
#include "WinSysCursor.h"
#include "WindowsSettings.h"
#include "ZilApp.h"

#include "winapi/MessageBox.h"

#include <tuple>

namespace {

class ApplicationCursors : public CursorTest {
protected:
    bool MakesRoot() const override { return false; }
};

// Pointers to managers the fixture owns: kept when made, put back when it ends; Clear
// takes them away (the application's tear-down would end them).
template <class... T> class Kept {
public:
    explicit Kept(T*&... slots) : mSlots(slots...), mValues(slots...) {}
    ~Kept() { mSlots = mValues; }
    void Clear() {
        std::apply([](auto&... slot) { ((slot = nullptr), ...); }, mSlots);
    }

private:
    std::tuple<T*&...> mSlots;
    std::tuple<T*...> mValues;
};
template <class K> struct ClearAtEnd {
    K& kept;
    ~ClearAtEnd() { kept.Clear(); }
};

TEST_F(ApplicationCursors, ScreensGetTheirCursorsAndTheChosenMouse) {
    for (int colour : {1, 0}) {
        SCOPED_TRACE(colour ? "colour cursor" : "system cursor");
        colorcursor = colour;
        ResourceInstall install(1024 * 1024);
        ResourceMgr& resources = install.Start();
        Kept mice(gMouse, gColorMouse, gSystemMouse);
        Kept owned(gSaveGame, gTimeMgr, gPaletteMgr, gEventMgr, gResourceMgr, gConfig, gMemoryMgr,
                   gErrorMgr, gDiskErrorMgr);
        WinZilApp app; // its tear-down ends the root and the mice it made, nothing else
        ClearAtEnd<decltype(owned)> clear{owned};
        MulGraphMgr* root = app.MakeGraphicsMgr();
        EXPECT_EQ(gGraphMgr, root);
        gMouse = app.MakeMouse();
        KernelCursor* cursor = root->GetCursor();
        // An alert box hides the root's cursor while it is up.
        static KernelCursor* alertCursor = nullptr;
        static int hidesDuringBox = -1;
        alertCursor = cursor;
        hidesDuringBox = -1;
        HostSetMessageBoxBackend([](HWND, const char*, const char*, UINT) {
            hidesDuringBox = alertCursor->GetHideCount();
            return IDYES;
        });
        const int hidesBefore = cursor->GetHideCount();
        KernelErrorMgr::Alert("Go on?");
        HostSetMessageBoxBackend(nullptr);
        EXPECT_EQ(hidesDuringBox, hidesBefore + 1);
        EXPECT_EQ(cursor->GetHideCount(), hidesBefore);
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
