/*
 * Checks the host layer's keyboard: how a usage number becomes a virtual key, scan code and
 * extended flag, how those are packed into a message and its key data, and how noted messages
 * drive GetKeyState. The key state is shared by the whole process, so the test that notes messages
 * resets it first and last. The remaining tests turn keys and text into characters through
 * ToAscii, CharToOemA and OemToCharBuffA, taking their input from arguments.
 */
#include "winapi/KeyCodes.h"
#include "winapi/Keyboard.h"

#include <gtest/gtest.h>
#include <string>

TEST(HostKeys, UsagesBecomePcKeys) {
    struct Case {
        int usage;
        // Matters for the keypad: usage 96 gives VK_UP with it off and VK_NUMPAD8 with it on, both
        // with scan code 0x48.
        bool numLock;
        UINT vk, scan;
        // Separates keys that share a scan code: usages 82 and 96 both give VK_UP with 0x48, but
        // only 82 is extended.
        bool extended;
    } cases[] = {
        {4, false, 'A', 0x1E, false},         {39, false, '0', 0x0B, false},
        {58, false, VK_F1, 0x3B, false},      {67, false, VK_F10, 0x44, false},
        {74, false, VK_HOME, 0x47, true},     {82, false, VK_UP, 0x48, true},
        {75, false, VK_PRIOR, 0x49, true},    {80, false, VK_LEFT, 0x4B, true},
        {79, false, VK_RIGHT, 0x4D, true},    {77, false, VK_END, 0x4F, true},
        {81, false, VK_DOWN, 0x50, true},     {78, false, VK_NEXT, 0x51, true},
        {73, false, VK_INSERT, 0x52, true},   {76, false, VK_DELETE, 0x53, true},
        {96, false, VK_UP, 0x48, false},      {96, true, VK_NUMPAD8, 0x48, false},
        {93, false, VK_CLEAR, 0x4C, false},   {93, true, VK_NUMPAD5, 0x4C, false},
        {98, false, VK_INSERT, 0x52, false},  {98, true, VK_NUMPAD0, 0x52, false},
        {99, false, VK_DELETE, 0x53, false},  {99, true, VK_DECIMAL, 0x53, false},
        {88, true, VK_RETURN, 0x1C, true},    {84, true, VK_DIVIDE, 0x35, true},
        {86, true, VK_SUBTRACT, 0x4A, false}, {72, false, VK_PAUSE, 0x45, false},
        {229, false, VK_SHIFT, 0x36, false},  {230, false, VK_MENU, 0x38, true},
        {52, false, VK_OEM_7, 0x28, false},
    };
    for (const Case& c : cases) {
        HostKey key{};
        // Ends the test on a failed lookup, because the checks below read the key it fills in.
        ASSERT_TRUE(HostKeyFromUsage(c.usage, c.numLock, &key)) << c.usage;
        EXPECT_EQ(c.vk, key.virtualKey) << c.usage;
        EXPECT_EQ(c.scan, key.scanCode) << c.usage;
        EXPECT_EQ(c.extended, key.extended) << c.usage;
    }
    HostKey key{};
    // Numbers that stand for no key must be reported as a failure.
    EXPECT_FALSE(HostKeyFromUsage(0, false, &key));
    EXPECT_FALSE(HostKeyFromUsage(300, false, &key));
}

TEST(HostKeys, MessagesAndKeyData) {
    HostKey f10{VK_F10, 0x44, false}, up{VK_UP, 0x48, true}, a{'A', 0x1E, false};
    // F10 is a system key even without Alt; 'A' becomes one only while Alt is down.
    EXPECT_EQ(static_cast<UINT>(WM_SYSKEYDOWN), HostKeyMessage(f10, false, false));
    EXPECT_EQ(static_cast<UINT>(WM_SYSKEYUP), HostKeyMessage(a, true, true));
    EXPECT_EQ(static_cast<UINT>(WM_KEYDOWN), HostKeyMessage(a, false, false));
    // The repeat count fills the low word, the scan code starts at bit 16 and extended is bit 24:
    // 0x01000000 + 0x00480000 + 1.
    EXPECT_EQ(static_cast<uint32_t>(0x01480001),
              static_cast<uint32_t>(HostKeyData(up, false, false, false)));
    // Released (bit 31), down before (bit 30) and Alt (bit 29) together put 0xE0 above scan code
    // 0x1E.
    EXPECT_EQ(0xE01E0001u, static_cast<uint32_t>(HostKeyData(a, true, true, true)));
    EXPECT_EQ(0x401E0003u, static_cast<uint32_t>(HostKeyData(a, false, true, false, 3)));
}

TEST(HostKeys, BothShiftKeysHoldTheCommonOne) {
    HostKeyboardReset();
    HostKey left{VK_SHIFT, 0x2A, false}, right{VK_SHIFT, 0x36, false};
    // Both Shift keys arrive as VK_SHIFT, so only the scan code in the key data, 0x2A or 0x36,
    // tells left from right.
    HostKeyboardNoteMessage(WM_KEYDOWN, VK_SHIFT, HostKeyData(left, false, false, false));
    HostKeyboardNoteMessage(WM_KEYDOWN, VK_SHIFT, HostKeyData(right, false, false, false));
    HostKeyboardNoteMessage(WM_KEYUP, VK_SHIFT, HostKeyData(left, true, true, false));
    // The high bit means held: the right key still holds VK_SHIFT after the left one is released.
    EXPECT_TRUE(GetKeyState(VK_SHIFT) & 0x8000);
    EXPECT_TRUE(GetKeyState(VK_RSHIFT) & 0x8000);
    EXPECT_FALSE(GetKeyState(VK_LSHIFT) & 0x8000);
    HostKeyboardNoteMessage(WM_KEYUP, VK_SHIFT, HostKeyData(right, true, true, false));
    EXPECT_FALSE(GetKeyState(VK_SHIFT) & 0x8000);
    // Toggle keys change on each press.
    HostKey numLock{VK_NUMLOCK, 0x45, true};
    HostKeyboardNoteMessage(WM_KEYDOWN, VK_NUMLOCK, HostKeyData(numLock, false, false, false));
    // The down-before flag marks this as auto-repeat, which must not toggle again, or the state
    // would end at 0.
    HostKeyboardNoteMessage(WM_KEYDOWN, VK_NUMLOCK, HostKeyData(numLock, false, true, false));
    HostKeyboardNoteMessage(WM_KEYUP, VK_NUMLOCK, HostKeyData(numLock, true, true, false));
    // Exactly 1 means toggled on (low bit) and no longer held (high bit clear).
    EXPECT_EQ(1, GetKeyState(VK_NUMLOCK));
    HostKeyboardReset();
}

TEST(HostKeys, ControlCharactersOfAUsKeyboard) {
    BYTE state[256] = {};
    state[VK_CONTROL] = 0x80;
    struct Case {
        UINT vk;
        int count;
        WORD c;
    } cases[] = {
        {'C', 1, 3}, {VK_OEM_4, 1, 0x1B}, {VK_RETURN, 1, '\n'}, {VK_BACK, 1, 0x7F},
        {'5', 0, 0}, {VK_SPACE, 1, ' '},  {VK_NUMPAD1, 0, 0},
    };
    for (const Case& c : cases) {
        WORD out[2] = {0, 0};
        // Control keeps the low five bits of a letter: 'C' is 0x43, which gives 3. A count of 0
        // leaves out[0] at its initial 0.
        EXPECT_EQ(c.count, ToAscii(c.vk, 0, state, out, 0)) << c.vk;
        EXPECT_EQ(c.c, out[0]) << c.vk;
    }
    state[VK_MENU] = 0x80; // Control + Alt types nothing on this layout
    WORD out[2] = {0, 0};
    EXPECT_EQ(0, ToAscii('A', 0, state, out, 0));
}

TEST(HostKeys, AnsiTextBecomesCodePage437) {
    struct Case {
        unsigned char ansi, oem;
    } cases[] = {
        {'A', 'A'},   {0xE9, 0x82}, {0xFC, 0x81}, {0xC4, 0x8E}, {0xDF, 0xE1}, {0xA3, 0x9C},
        {0xB0, 0xF8}, {0xBD, 0xAB}, {0xA0, 0xFF}, {0xF1, 0xA4}, {0xC0, 'A'},  {0xF5, 'o'},
        {0x80, 'E'},  {0x93, '"'},  {0xA7, 0x15}, {0x81, '?'},
    };
    for (const Case& c : cases) {
        char text[2] = {static_cast<char>(c.ansi), 0};
        // Source and destination are the same buffer, so the conversion must work in place.
        ASSERT_TRUE(CharToOemA(text, text));
        // Without the cast a signed char holding 0x82 would compare as -126.
        EXPECT_EQ(c.oem, static_cast<unsigned char>(text[0])) << int(c.ansi);
    }
    std::string oem = "\x82t\xE1";
    char ansi[4] = {};
    ASSERT_TRUE(OemToCharBuffA(oem.data(), ansi, 3));
    EXPECT_EQ(std::string("\xE9t\xDF"), std::string(ansi, 3));
    char box[4] = {'\xB3', '\xC4', '\xDA', '\xB1'};
    // Takes a length, not a terminator, as box has none; line-drawing characters become plain
    // ASCII look-alikes.
    OemToCharBuffA(box, box, 4);
    EXPECT_EQ(std::string("|-+#"), std::string(box, 4));
}
