// The system cursor: the view cel made into the platform's 32 x 32 monochrome pointer,
// the "cursorviewadd" views, hide counting on the platform's display counter, moves and
// restriction.
#include "CursorFixture.h"

#include "ResourceInstall.h"
#include "ScriptedBoxes.h"
#include "ShellCursors.h"
#include "WinMouse.h"
#include "WinSysCursor.h"
#include "WindowsSettings.h"

#include "winapi/Cursor.h"

namespace {

constexpr uint8_t kBlack = 0;   // brightness 0
constexpr uint8_t kGrey = 127;  // 26,162: the middle third of a black-to-white range
constexpr uint8_t kWhite = 230; // 52,530

// A mask pixel: 't' see-through, 'b' black, 'w' white.
char MaskPixel(const WinSysCursor& cursor, int x, int y) {
    // A row is 32 pixels in 4 bytes with the leftmost in the top bit: (10, 1) is byte 4 + 1 = 5,
    // bit 7 - 2 = 5.
    const int byte = y * 4 + x / 8, bit = 7 - x % 8;
    const bool a = (cursor.AndMask()[byte] >> bit) & 1, o = (cursor.XorMask()[byte] >> bit) & 1;
    // AND 1 with XOR 1 would invert the screen; it gives '?', which no case expects, so such a
    // pixel fails.
    if (a)
        return o ? '?' : 't';
    return o ? 'w' : 'b';
}

class SystemCursor : public CursorTest {
protected:
    // Reads back the pointer the host holds under the global handle, so the tests see what was
    // handed over and not just the cursor's own masks.
    HostCursorImage Made() {
        HostCursorImage image;
        EXPECT_TRUE(HostCursorImageOf(gSysCursorHandle, &image));
        return image;
    }
};

TEST_F(SystemCursor, CelsBecomeMonochromePointers) {
    // 16 x 16 and smaller is doubled; the middle third of the brightness range is grey.
    std::vector<uint8_t> small(16 * 16, kBlack);
    // Doubling sends cel pixel (x, y) to the 2 x 2 block at (2x, 2y), and the hot spot (3, 2) to
    // (6, 4). The grey pixel (2, 0) fills (4, 0) to (5, 1) with a checker of white and black,
    // white where x + y is even.
    small[0] = 255;
    small[1] = kWhite;
    small[2] = kGrey;
    PutView(40, 16, 16, small, 3, 2);
    // 17 wide is drawn one to one; black and white split at the middle brightness.
    std::vector<uint8_t> wide(17 * 5, kBlack);
    // 17 is past the doubling limit, so the cel keeps its size, and the part of the 32 x 32
    // pointer beyond 17 x 5 is see-through.
    wide[0] = kWhite;
    wide[16] = 255;
    PutView(41, 17, 5, wide, 16, 4);
    PutView(42, 8, 8, std::vector<uint8_t>(64, kGrey)); // one colour: all black

    const struct {
        int32_t view;
        int hotX, hotY;
        std::vector<std::tuple<int, int, char>> pixels;
    } cases[] = {
        {40,
         6,
         4,
         {{0, 0, 't'},
          {1, 1, 't'},
          {2, 0, 'w'},
          {3, 1, 'w'},
          {4, 0, 'w'},
          {5, 0, 'b'},
          {4, 1, 'b'},
          {5, 1, 'w'},
          {6, 0, 'b'},
          {31, 31, 'b'}}},
        {41,
         16,
         4,
         {{0, 0, 'w'},
          {1, 0, 'b'},
          {16, 0, 't'},
          {16, 4, 'b'},
          {17, 0, 't'},
          {0, 5, 't'},
          {31, 31, 't'}}},
        {42, 0, 0, {{0, 0, 'b'}, {15, 15, 'b'}, {16, 0, 't'}, {0, 16, 't'}}},
    };
    WinSysCursor cursor;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view);
        cursor.SetView(c.view, 0, 0);
        const HostCursorImage made = Made();
        EXPECT_EQ(made.width, 32);
        EXPECT_EQ(made.height, 32);
        EXPECT_EQ(made.hotX, c.hotX);
        EXPECT_EQ(made.hotY, c.hotY);
        EXPECT_EQ(made.andMask, std::vector<uint8_t>(cursor.AndMask(), cursor.AndMask() + 128));
        for (const auto& [x, y, want] : c.pixels)
            EXPECT_EQ(MaskPixel(cursor, x, y), want) << "at " << x << ", " << y;
        EXPECT_EQ(gCurrentCursor, gSysCursorHandle);
        EXPECT_EQ(cursor.GetCursorInfo()->kind, 0);
        EXPECT_EQ(cursor.GetCursorInfo()->view, c.view);
        EXPECT_EQ(cursor.GetHideCount(), 0);
    }
    // The drawing rectangle keeps the size of the cel itself: view 42 is 8 x 8 here although its
    // pointer is drawn 16 x 16.
    EXPECT_EQ(cursor.DrawingRect(), (Qel_Rect{0, 0, 7, 7}));
}

// What SDL is handed for a pixel of the SDL form: 't' see-through, 'b' black, 'w' white,
// 'i' inverted.
char SdlPixel(const HostCursorBits& bits, int x, int y) {
    // The row length comes from bits, since it follows the width: 4 bytes for 32 pixels, 1 for 3.
    // Where the mask bit is set, SDL draws black for data 1 and white for data 0.
    const int byte = y * bits.rowBytes + x / 8, bit = 7 - x % 8;
    const bool d = (bits.data[byte] >> bit) & 1, m = (bits.mask[byte] >> bit) & 1;
    if (m)
        return d ? 'b' : 'w';
    return d ? 'i' : 't';
}

TEST_F(SystemCursor, ThePointerReachesSdlAsItsMasksSay) {
    // A doubled 3 x 2 cel, origin (2, 1): see-through, white and grey on the top row, black
    // below.
    std::vector<uint8_t> cel = {255, kWhite, kGrey, kBlack, kBlack, kBlack};
    PutView(44, 3, 2, cel, 2, 1);
    WinSysCursor cursor;
    cursor.SetView(44, 0, 0);
    const HostCursorImage made = Made();
    EXPECT_EQ(made.hotX, 4);
    EXPECT_EQ(made.hotY, 2);
    const HostCursorBits bits =
        HostSdlCursorBits(made.width, made.height, made.andMask.data(), made.xorMask.data());
    ASSERT_EQ(bits.rowBytes, 4);
    ASSERT_EQ(bits.data.size(), 128u);
    // Each cel pixel takes two columns and two rows: see-through, white, then the grey checker,
    // with the black row below.
    const char* want[] = {"ttwwwb", "ttwwbw", "bbbbbb", "bbbbbb"};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const char expected = y < 4 && x < 6 ? want[y][x] : 't';
            EXPECT_EQ(SdlPixel(bits, x, y), expected) << "at " << x << ", " << y;
        }
    // Inverted pixels (AND 1, XOR 1), which the pointer never makes, and rows of a width
    // that is no multiple of 16.
    const uint8_t andMask[] = {0xA0, 0x00, 0x40, 0x00}, xorMask[] = {0x60, 0x00, 0xC0, 0x00};
    // The input rows are padded to 16 bits, so 3 pixels take 2 bytes, while the result packs them
    // in 1. Top row: AND 101 and XOR 011 give see-through, white, inverted; next row: AND 010 and
    // XOR 110 give white, inverted, black.
    const HostCursorBits odd = HostSdlCursorBits(3, 2, andMask, xorMask);
    ASSERT_EQ(odd.rowBytes, 1);
    std::string rows;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            rows += SdlPixel(odd, x, y);
    EXPECT_EQ(rows, "twiwib");
}

TEST_F(SystemCursor, AFailedDestroyIsReportedAndTheNewPointerMade) {
    PutView(45, 8, 8, std::vector<uint8_t>(64, kWhite), 1, 2);
    WinSysCursor cursor;
    cursor.SetView(45, 0, 0);
    HCURSOR old = gSysCursorHandle;
    ASSERT_TRUE(DestroyCursor(old)); // gone already: the next destroy fails
    ScriptedBoxes boxes({IDOK});
    // The failure does not stop SetView: past the box it makes a new handle, with the hot spot (1,
    // 2) doubled to (2, 4), and leaves no hide counted.
    cursor.SetView(45, 0, 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "cursor destroy err");
    EXPECT_EQ(boxes.Shown()[0].caption, "");
    EXPECT_NE(gSysCursorHandle, old);
    EXPECT_EQ(gCurrentCursor, gSysCursorHandle);
    const HostCursorImage made = Made();
    EXPECT_EQ(made.hotX, 2);
    EXPECT_EQ(made.hotY, 4);
    EXPECT_EQ(cursor.GetHideCount(), 0);
    EXPECT_GE(HostCursorShowCount(), 0);
}

TEST_F(SystemCursor, ACelTooBigKeepsTheOldPointer) {
    PutView(43, 33, 10, std::vector<uint8_t>(330, kBlack));
    WinSysCursor cursor;
    // Kind 2 is what a cursor has before a view is taken; it turns to 0 once one is, so seeing 2
    // again after the refusal shows that nothing was replaced.
    EXPECT_EQ(cursor.GetCursorInfo()->kind, 2);
    ScriptedBoxes boxes({IDOK});
    cursor.SetView(43, 0, 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "cursor too big. view:43 loop:0 cel:0 x:33 y:10");
    EXPECT_EQ(cursor.GetCursorInfo()->kind, 2);
    EXPECT_EQ(cursor.GetCursorInfo()->view, 0);
    EXPECT_TRUE(cursor.DrawingRect().IsEmpty());
    EXPECT_EQ(cursor.GetHideCount(), 0);
}

TEST_F(SystemCursor, AddedViewsAreUsedWhenTheyExistAndFit) {
    ResourceInstall install(512 * 1024);
    const std::vector<uint8_t> fits(8 * 8, kWhite), big(40 * 8, kWhite);
    PutView(5, 8, 8, fits);
    install.WritePatch(0, 1005, PutView(1005, 8, 8, fits));
    PutView(6, 8, 8, fits);
    install.WritePatch(0, 1006, PutView(1006, 40, 8, big));
    PutView(7, 8, 8, fits);
    install.Start();
    cursorviewadd = 1000;
    WinSysCursor cursor;
    // 5 becomes 1005, which exists and is 8 wide. 1006 is 40 wide, more than the pointer's 32, and
    // 1007 was not put anywhere, so 6 and 7 are used as asked.
    const struct { int32_t asked, used; } cases[] = {{5, 1005}, {6, 6}, {7, 7}};
    for (const auto& c : cases) {
        cursor.SetView(c.asked, 0, 0);
        EXPECT_EQ(cursor.GetCursorInfo()->view, c.used) << "view " << c.asked;
    }
    install.Stop();
}

TEST_F(SystemCursor, HidesAreCountedAndMovesKeepAHiddenPointerHidden) {
    WinSysCursor cursor;
    // The platform shows the pointer while its display counter is 0 or more, so the tests check
    // the sign and not an exact number.
    const int shown = HostCursorShowCount();
    ASSERT_GE(shown, 0);
    const struct {
        void (KernelCursor::*call)();
        int count;
        bool visible;
    } steps[] = {{&KernelCursor::Hide, 1, false},
                 {&KernelCursor::Hide, 2, false},
                 {&KernelCursor::Unhide, 1, false},
                 {&KernelCursor::Show, 0, true}};
    for (const auto& step : steps) {
        (cursor.*step.call)();
        EXPECT_EQ(cursor.GetHideCount(), step.count);
        EXPECT_EQ(HostCursorShowCount() >= 0, step.visible) << "at count " << step.count;
    }
    // While a hide is counted (a movie, an alert), no way of moving the pointer shows it.
    cursor.Hide();
    const struct {
        const char* how;
        void (*move)(WinSysCursor&);
        POINT landed;
    } moves[] = {
        {"Move",
         [](WinSysCursor& c) {
             c.Move(Qel_Point{123, 45}, 0);
         },
         {123, 45}},
        {"SetPos",
         [](WinSysCursor& c) {
             c.SetPos(Qel_Point{60, 70}, 0);
         },
         {60, 70}},
        {"Restrict",
         [](WinSysCursor& c) {
             c.Restrict(Qel_Rect{200, 210, 300, 310});
         },
         {200, 210}},
    };
    // Restrict moves the pointer as well: from (60, 70), left by SetPos, it is pulled to the
    // nearest corner of the rectangle, (200, 210). The order of the cases matters for that.
    for (const auto& m : moves) {
        m.move(cursor);
        EXPECT_LT(HostCursorShowCount(), 0) << m.how;
        EXPECT_EQ(cursor.GetHideCount(), 1) << m.how;
        POINT at{};
        GetCursorPos(&at);
        EXPECT_EQ(at.x, m.landed.x) << m.how;
        EXPECT_EQ(at.y, m.landed.y) << m.how;
    }
    cursor.Unrestrict();
    cursor.Unhide();
    EXPECT_GE(HostCursorShowCount(), 0);
    // Not hidden: the pointer is shown again after the jump.
    cursor.Move(Qel_Point{10, 20}, 0);
    EXPECT_GE(HostCursorShowCount(), 0);
}

TEST_F(SystemCursor, APointerOutsideTheGameAreaIsLeftToTheDesktop) {
    {
        WinSysCursor cursor;
        // Outside the game area the pointer is the desktop's: a hide is only counted.
        mInput->colorMouse->HandleMessage(WM_MOUSEMOVE, Qel_Point{700, 500}, Screen().Window());
        ASSERT_TRUE(WinMouse::IsOutside());
        cursor.Hide();
        EXPECT_EQ(cursor.GetHideCount(), 1);
        EXPECT_GE(HostCursorShowCount(), 0);
        mInput->colorMouse->HandleMessage(WM_MOUSEMOVE, Qel_Point{100, 100}, Screen().Window());
        ASSERT_FALSE(WinMouse::IsOutside());
        // Clears the hide counted outside, so that the next Hide is a first one and reaches the
        // platform's counter.
        cursor.Show();
        cursor.Hide();
        EXPECT_LT(HostCursorShowCount(), 0);
    }
    // A system cursor that goes shows the pointer again, hidden or not.
    EXPECT_GE(HostCursorShowCount(), 0);
}

TEST_F(SystemCursor, RestrictionHoldsThePointerInsideThePicture) {
    WinSysCursor cursor;
    // The edges belong to the area, and here the picture's limit is 640 by 480, where the software
    // cursor keeps 639 by 479. Each axis is clamped alone: (0, 100) in (20, 30, 40, 50) lands on
    // (20, 50). For the empty (0, 0, -1, -1) the right and bottom edges win, giving (-1, -1).
    const struct {
        Qel_Rect asked;
        Qel_Rect kept;
        Qel_Point moveTo;
        POINT landed;
    } cases[] = {{{-10, -10, 700, 500}, {0, 0, 640, 480}, {700, 500}, {640, 480}},
                 {{20, 30, 40, 50}, {20, 30, 40, 50}, {0, 100}, {20, 50}},
                 {{700, 0, 800, 100}, {0, 0, -1, -1}, {5, 5}, {-1, -1}}};
    for (const auto& c : cases) {
        cursor.Restrict(c.asked);
        EXPECT_EQ(WinSysCursor::IsRestricted(), 1);
        EXPECT_EQ(cursor.Restriction(), c.kept);
        cursor.Move(c.moveTo, 0);
        POINT at{};
        GetCursorPos(&at);
        EXPECT_EQ(at.x, c.landed.x);
        EXPECT_EQ(at.y, c.landed.y);
    }
    cursor.Unrestrict();
    EXPECT_EQ(WinSysCursor::IsRestricted(), 0);
    // The same target as in the first case, which was held at 640; now it gets through.
    cursor.Move(Qel_Point{700, 500}, 0);
    POINT at{};
    GetCursorPos(&at);
    EXPECT_EQ(at.x, 700);
}

} // namespace
