/*
 * Tests the headless window layer: sizes and activation, drawing into a window's picture, cursors
 * and metrics, locks, scripted dialogs and destruction. Several tests register a recording class
 * first, create windows of it, and read back through Log what those windows received. CheckDialog
 * and DestroysItselfAgain are procedures for one test each and leave their findings in file-level
 * variables, which the test reads after the dialog or window is gone.
 */
#include "HostWindowFixture.h"

#include "winapi/Cursor.h"
#include "winapi/Dialog.h"
#include "winapi/Gdi.h"
#include "winapi/Sync.h"
#include "winapi/SystemInfo.h"

#include "Sandbox.h"

TEST_F(HostWindowTest, GameWindowReportsAFixedClientAreaAndTakesMovesAsDone) {
    RegisterRecorder("ZilWin");
    RegisterRecorder("Other");
    HWND game = CreateWindowExA(0, "ZilWin", "g", WS_POPUP, 0, 0, 1920, 1080, nullptr, nullptr,
                                nullptr, nullptr);
    HWND other = CreateWindowExA(0, "Other", "o", WS_POPUP, 10, 20, 100, 50, nullptr, nullptr,
                                 nullptr, nullptr);
    // The moves are reported as done, yet the ZilWin window stays 640 x 480, while the other one
    // takes its new size.
    EXPECT_TRUE(MoveWindow(game, 5, 5, 800, 600, TRUE));
    EXPECT_TRUE(SetWindowPos(game, nullptr, 0, 0, 700, 500, SWP_NOMOVE));
    EXPECT_TRUE(MoveWindow(other, 0, 0, 200, 80, TRUE));
    RECT r;
    GetClientRect(game, &r);
    EXPECT_EQ(r.right, 640);
    EXPECT_EQ(r.bottom, 480);
    GetWindowRect(game, &r);
    EXPECT_EQ(r.right - r.left, 640);
    GetClientRect(other, &r);
    EXPECT_EQ(r.right, 200);
    EXPECT_EQ(r.bottom, 80);
    EXPECT_EQ(FindWindowA("zilwin", nullptr), game); // class names ignore case
    // Registration ignores case too, so this is a second ZilWin and yields no atom.
    EXPECT_EQ(RegisterRecorder("ZILWIN"), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
}

TEST_F(HostWindowTest, ShowingAWindowActivatesItAndFocusFollowsTheDefault) {
    RegisterRecorder("Plain");
    HWND a =
        CreateWindowExA(0, "Plain", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HWND b =
        CreateWindowExA(0, "Plain", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(a, SW_SHOWNORMAL);
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), a);
    Log().clear();
    ShowWindow(b, SW_SHOWNORMAL);
    // The first WM_ACTIVATE takes activation from a, the second gives it to b; the default
    // handling of the second then moves the focus, so the two focus messages come last.
    EXPECT_EQ(Messages({WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS}),
              (std::vector<UINT>{WM_ACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS}));
    EXPECT_EQ(GetFocus(), b);
    // SetCapture returns the window that held the capture before: none at first, then b.
    EXPECT_EQ(SetCapture(b), nullptr);
    EXPECT_EQ(SetCapture(a), b);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    ShowWindow(b, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(b));
    EXPECT_EQ(Log().back().message, static_cast<UINT>(WM_SIZE));
    EXPECT_EQ(Log().back().wParam, static_cast<WPARAM>(SIZE_MINIMIZED));
}

TEST_F(HostWindowTest, PaintingDrawsIntoTheWindowPicture) {
    WNDCLASSA c{};
    c.lpfnWndProc = Recorder;
    c.lpszClassName = "Painted";
    c.hbrBackground = GetStockObject(LTGRAY_BRUSH);
    // With this style GetDC has to return the same context each time, which is checked below.
    c.style = CS_OWNDC;
    RegisterClassA(&c);
    HWND w =
        CreateWindowExA(0, "Painted", "", WS_POPUP, 0, 0, 4, 2, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(w, SW_SHOWNORMAL);
    UpdateWindow(w); // WM_PAINT: the default erases with the class brush
    HDC dc = GetDC(w);
    EXPECT_EQ(GetDC(w), dc); // its own context
    // An 8-bit bottom-up 2 x 2 bitmap copied to (1, 0): rows are 4 bytes apart.
    struct {
        BITMAPINFOHEADER h;
        RGBQUAD colours[256];
    } info{};
    // A positive height means that the rows are stored bottom first.
    info.h = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 2, 2, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    // RGBQUAD holds blue, green, red, while the picture packs 0xRRGGBB, so this entry reads back
    // as 0x102030.
    info.colours[1] = RGBQUAD{0x30, 0x20, 0x10, 0};
    info.colours[2] = RGBQUAD{0x03, 0x02, 0x01, 0};
    // Two pixels a row are padded to 4 bytes; the 9s are that padding and must not appear in the
    // picture.
    const uint8_t bits[8] = {1, 2, 9, 9, 2, 1, 9, 9}; // bottom row first
    EXPECT_EQ(SetDIBitsToDevice(dc, 1, 0, 2, 2, 0, 0, 0, 2, bits,
                                reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS),
              2);
    int width = 0, height = 0;
    // The pointer is kept and read again after the BitBlt below, so later drawing has to show up
    // in the same memory.
    const uint32_t* picture = HostWindowPicture(w, &width, &height);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(width, 4);
    EXPECT_EQ(picture[0], 0xC0C0C0u); // background
    EXPECT_EQ(picture[1], 0x010203u); // top row = last row in memory
    EXPECT_EQ(picture[2], 0x102030u);
    // The index is y * 4 + x, with 4 the window's width.
    EXPECT_EQ(picture[4 + 1], 0x102030u);
    EXPECT_EQ(picture[4 + 2], 0x010203u);
    EXPECT_EQ(picture[3], 0xC0C0C0u);
    // A memory copy: BitBlt clips against the source and the destination.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
    SelectObject(memory, bitmap);
    RECT all{0, 0, 2, 2};
    FillRect(memory, &all, GetStockObject(WHITE_BRUSH));
    // Only one pixel of the 5 x 5 request lies within the 4 x 2 window, at (3, 1).
    EXPECT_TRUE(BitBlt(dc, 3, 1, 5, 5, memory, 0, 0, SRCCOPY));
    EXPECT_EQ(picture[4 + 3], 0xFFFFFFu);
    EXPECT_FALSE(DeleteObject(bitmap)); // still selected
    // Deleting the context ends the selection, and only then can the bitmap be deleted.
    DeleteDC(memory);
    EXPECT_TRUE(DeleteObject(bitmap));
    ReleaseDC(w, dc);
}

TEST_F(HostWindowTest, CursorsAndMetrics) {
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    HCURSOR empty = LoadCursorA(nullptr, "nullcur");
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);
    EXPECT_EQ(LoadCursorA(nullptr, "nosuch"), nullptr);
    // SetCursor returns the cursor set before, so this also shows that none was set.
    EXPECT_EQ(SetCursor(arrow), nullptr);
    EXPECT_EQ(SetCursor(empty), arrow);
    // The return value is a display count that starts at 0; hiding lowers it, showing raises it.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_EQ(ShowCursor(TRUE), 0);
    HostSetScreenSize(1920, 1080);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    HDC info = CreateICA("Display", nullptr, nullptr, nullptr);
    ASSERT_NE(info, nullptr);
    // -1 is the answer for a display with more than 8 bits a pixel, which has no palette either.
    EXPECT_EQ(GetDeviceCaps(info, NUMCOLORS), -1);
    EXPECT_EQ(GetDeviceCaps(info, RASTERCAPS) & RC_PALETTE, 0);
    DeleteDC(info);
}

TEST(HostSync, CriticalSectionsNestAndNamedMutexesAreExclusive) {
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    EXPECT_TRUE(TryEnterCriticalSection(&section)); // the owner may enter again
    // One leave for each successful enter, the nested one included.
    LeaveCriticalSection(&section);
    LeaveCriticalSection(&section);
    DeleteCriticalSection(&section);

    // The sandbox has to exist before the mutex, whose lock file goes to the scratch folder with
    // the slash turned into an underscore.
    Sandbox sandbox;
    HANDLE first = CreateMutexA(nullptr, TRUE, "Test/Mutex");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_TRUE(std::filesystem::exists(sandbox.ScratchDir() / "Test_Mutex.lock"));
    // The name is still in use by first, which shows in GetLastError; once both handles are closed
    // it is free again.
    HANDLE second = CreateMutexA(nullptr, TRUE, "Test/Mutex");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    CloseHandle(second);
    CloseHandle(first);
    HANDLE again = CreateMutexA(nullptr, TRUE, "Test/Mutex");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    CloseHandle(again);
}

namespace {
// Starts at a value that is neither check state, so a dialog that never got its command would be
// noticed.
int gChecked = -1;
intptr_t CheckDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        // The box is read before EndDialog, while the dialog's controls can still be asked.
        gChecked = static_cast<int>(SendDlgItemMessageA(dialog, 104, BM_GETCHECK, 0, 0));
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    // TRUE for WM_INITDIALOG leaves the first focus to the dialog; FALSE passes other messages on
    // to the default handling.
    return message == WM_INITDIALOG;
}
} // namespace

TEST(HostDialogs, ScriptedChoicesReachTheProcedure) {
    HostResetWindows();
    // 900 is the id the calls below ask for; 104 is the check box that CheckDialog queries.
    HostRegisterDialogTemplate(
        900,
        HostDialogTemplate{"Caption", "Text", {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}, 104, "Box"});
    // One choice is scripted, OK with the box ticked, and the first dialog uses it up.
    HostScriptDialogChoices({{IDOK, true}});
    EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(900), nullptr, CheckDialog, 0), IDOK);
    EXPECT_EQ(gChecked, BST_CHECKED);
    // Unscripted: the last button, box clear; an unknown template fails.
    EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(900), nullptr, CheckDialog, 0), IDCANCEL);
    EXPECT_EQ(gChecked, BST_UNCHECKED);
    EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(901), nullptr, CheckDialog, 0), -1);
    HostResetWindows();
}

namespace {
int gDestroys = 0;
// Calls DestroyWindow from within WM_DESTROY; if that were not refused, the procedure would be
// entered again and the count would pass 1.
LRESULT DestroysItselfAgain(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        ++gDestroys;
        EXPECT_FALSE(DestroyWindow(window)); // already on its way out
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
} // namespace

TEST_F(HostWindowTest, DestroyingAWindowFromItsOwnDestroyIsRefused) {
    WNDCLASSA c{};
    c.lpfnWndProc = DestroysItselfAgain;
    c.lpszClassName = "SelfDestroying";
    RegisterClassA(&c);
    HWND w = CreateWindowExA(0, "SelfDestroying", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                             nullptr, nullptr);
    gDestroys = 0;
    EXPECT_TRUE(DestroyWindow(w));
    EXPECT_EQ(gDestroys, 1);
    EXPECT_FALSE(IsWindow(w));
}
