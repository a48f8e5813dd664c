/*
 * Feeds Windows key messages to the key map and checks the kernel events that come out. Most tests
 * go through the fixture's Key(), which sends one message, drains the queue and expects one event
 * when the map returns 1 and none when it returns 0. Modifier keys are set directly in the host
 * keyboard state, which the fixture resets around each test. Direction mapping and the scan table
 * are called without the queue.
 */
#include "InputFixture.h"

#include "winapi/KeyCodes.h"

namespace {

// Bit 24 of the key data, set for the arrow block and clear for the keypad.
constexpr LPARAM kExtended = 1 << 24;

// Builds key data with repeat count 1: Data(0x48, kExtended) is 0x01480001. Callers pass 1 << 29
// as the flag for Alt held.
LPARAM Data(UINT scan, LPARAM flags = 0) {
    return static_cast<LPARAM>(scan << 16) | flags | 1;
}

class KeyMapTest : public InputTest {};

} // namespace

TEST_F(KeyMapTest, KeysPostTheirCodes) {
    struct Case {
        const char* what;
        UINT message;
        WPARAM vk;
        LPARAM data;
        uint16_t type;
        // A character, or for keys without one the scan code in the high byte: 0x48 gives 0x4800.
        // Pause is an exception, posting 0x7000 although its scan code is 0x45.
        uint32_t code;
        uint16_t modifiers;
    } cases[] = {
        {"arrow up", WM_KEYDOWN, VK_UP, Data(0x48, kExtended), kEventKeyDown, 0x4800, 0},
        {"keypad 8, NumLock off", WM_KEYDOWN, VK_UP, Data(0x48), kEventKeyDown, 0x4800, kModKeypad},
        {"keypad 8, NumLock on", WM_KEYDOWN, VK_NUMPAD8, Data(0x48), kEventKeyDown, '8',
         kModKeypad},
        {"keypad minus", WM_KEYUP, VK_SUBTRACT, Data(0x4A), kEventKeyUp, '-', kModKeypad},
        {"keypad 5, NumLock off", WM_KEYDOWN, VK_CLEAR, Data(0x4C), kEventKeyDown, 0, 0},
        {"delete", WM_KEYUP, VK_DELETE, Data(0x53, kExtended), kEventKeyUp, 0x5300, 0},
        {"page down", WM_KEYDOWN, VK_NEXT, Data(0x51, kExtended), kEventKeyDown, 0x5100, 0},
        {"F1", WM_KEYDOWN, VK_F1, Data(0x3B), kEventKeyDown, 0x3B00, 0},
        {"F10", WM_KEYUP, VK_F10, Data(0x44), kEventKeyUp, 0x4400, 0},
        {"pause", WM_KEYDOWN, VK_PAUSE, Data(0x45), kEventKeyDown, 0x7000, 0},
        {"a", WM_KEYDOWN, 'A', Data(0x1E), kEventKeyDown, 'a', 0},
        {"escape", WM_KEYDOWN, VK_ESCAPE, Data(0x01), kEventKeyDown, 0x1B, 0},
        {"Alt+F10", WM_SYSKEYDOWN, VK_F10, Data(0x44, 1 << 29), kEventKeyDown, 68 << 8, 0},
        {"Alt released", WM_SYSKEYUP, VK_MENU, Data(0x38), kEventKeyUp, 0x3800, 0},
        {"Alt+a character", WM_SYSCHAR, 'a', Data(0x1E, 1 << 29), kEventKeyDown, 0x1E00, 0},
    };
    for (const Case& c : cases) {
        KernelEvent e = Key(c.message, c.vk, c.data);
        EXPECT_EQ(c.type, e.type) << c.what;
        EXPECT_EQ(c.code, e.message) << c.what;
        EXPECT_EQ(c.modifiers, e.modifiers) << c.what;
    }
}

TEST_F(KeyMapTest, CharactersFollowTheKeyboardState) {
    struct Case {
        bool shift, capsLock;
        uint32_t a, one;
    } cases[] = {
        {false, false, 'a', '1'},
        {true, false, 'A', '!'},
        {false, true, 'A', '1'},
        {true, true, 'a', '!'},
    };
    for (const Case& c : cases) {
        // The second argument is held, the third toggled. Both keys are set in each case, so
        // nothing carries over from the one before.
        HostKeyboardSetKey(VK_SHIFT, c.shift, false);
        HostKeyboardSetKey(VK_CAPITAL, false, c.capsLock);
        // Caps Lock reverses Shift for letters but leaves digits alone: with both on, the keys
        // give 'a' and '!'.
        EXPECT_EQ(c.a, Key(WM_KEYDOWN, 'A', Data(0x1E)).message);
        KernelEvent one = Key(WM_KEYDOWN, '1', Data(0x02));
        EXPECT_EQ(c.one, one.message);
        EXPECT_EQ(c.shift ? kModShift : 0, one.modifiers);
    }
}

TEST_F(KeyMapTest, KeysWithoutACharacterGoToTheDefault) {
    // The 0 is the expected result: the map declines the message and posts nothing.
    Key(WM_KEYDOWN, VK_SHIFT, Data(0x2A), 0);
    Key(WM_KEYDOWN, VK_F11, Data(0x57), 0);
    Key(WM_SYSKEYDOWN, 'X', Data(0x2D, 1 << 29), 0);
    // The character was already posted for WM_KEYDOWN, so taking WM_CHAR too would double it.
    Key(WM_CHAR, 'x', Data(0x2D), 0);
}

TEST_F(KeyMapTest, ModifiersCombineByBits) {
    HostKeyboardSetKey(VK_SHIFT, true, false);
    HostKeyboardSetKey(VK_CONTROL, true, false);
    HostKeyboardSetKey(VK_MENU, true, false);
    mSystemMouse->HandleMessage(WM_MOUSEMOVE, {33, 44}, FakeWindow(1));
    // Home without the extended flag is keypad 7, hence kModKeypad in the result.
    KernelEvent e = Key(WM_KEYDOWN, VK_HOME, Data(0x47));
    EXPECT_EQ(kModShift | kModControl | kModAlt | kModKeypad, e.modifiers);
    // A key event carries the last mouse position; here it is the window position unshifted.
    EXPECT_EQ((Qel_Point{33, 44}), e.point);
}

TEST_F(KeyMapTest, KeysTurnIntoDirections) {
    struct Case {
        uint32_t message;
        uint16_t modifiers;
        uint16_t type;
        uint32_t result;
    } cases[] = {
        {0x4800, 0, kEventDirection, 1},    {0x4900, 0, kEventDirection, 2},
        {0x4D00, 0, kEventDirection, 3},    {0x5100, 0, kEventDirection, 4},
        {0x5000, 0, kEventDirection, 5},    {0x4F00, 0, kEventDirection, 6},
        {0x4B00, 0, kEventDirection, 7},    {0x4700, 0, kEventDirection, 8},
        {0x4C00, 0, kEventDirection, 0},    {'8', 1, kEventDirection, 1},
        {'5', 2, kEventDirection, 0},       {'8', 0, kEventKeyDown, '8'},
        {0x4800, 3, kEventKeyDown, 0x4800}, {'a', 0, kEventKeyDown, 'a'},
    };
    // Directions run clockwise from 1 (up) to 8 (up and left), with 0 for the centre. A digit
    // needs a modifier to count: '8' with 1 becomes direction 1, with 0 it stays a key. An arrow
    // with modifiers 3 is left alone.
    for (const Case& c : cases) {
        KernelEvent e;
        e.type = kEventKeyDown;
        e.message = c.message;
        e.modifiers = c.modifiers;
        // Rewrites the event in place, both type and message.
        mEvents->GetKeyMap()->MapKeyToDir(&e);
        EXPECT_EQ(c.type, e.type) << c.message;
        EXPECT_EQ(c.result, e.message) << c.message;
    }
}

namespace {
class ColorKeyMapTest : public InputTest {
protected:
    // Has the fixture create its managers for the software cursor.
    ColorKeyMapTest() : InputTest(true) {}
};
} // namespace

TEST_F(ColorKeyMapTest, SystemKeysReleaseAndRetakeTheCapture) {
    SetCapture(FakeWindow(1));
    // Posts no event, yet gives up the capture; the matching key-up posts 0x2D00 and takes it back
    // for window 1.
    Key(WM_SYSKEYDOWN, 'X', Data(0x2D, 1 << 29), 0);
    EXPECT_EQ(nullptr, GetCapture());
    KernelEvent up = Key(WM_SYSKEYUP, 'X', Data(0x2D, 1 << 29));
    EXPECT_EQ(0x2D00u, up.message);
    EXPECT_EQ(FakeWindow(1), GetCapture());
}

TEST_F(KeyMapTest, TheScanTableEndsAt145) {
    // VK_SCROLL is 145, the last entry. VK_LSHIFT (160) and VK_OEM_1 (186) lie past the end and
    // must give 0, while VK_CLEAR (12) lies inside but has no scan code.
    EXPECT_EQ(0x45u, WinKeyMap::ScanCode(VK_NUMLOCK));
    EXPECT_EQ(0x46u, WinKeyMap::ScanCode(VK_SCROLL));
    EXPECT_EQ(0u, WinKeyMap::ScanCode(VK_CLEAR));
    EXPECT_EQ(0u, WinKeyMap::ScanCode(VK_LSHIFT));
    EXPECT_EQ(0u, WinKeyMap::ScanCode(VK_OEM_1));
}
