/*
 * Keeps the keyboard state that programs query, turns keys into characters by the US layout, and
 * converts text between the ANSI and OEM character sets. Key messages passed to
 * HostKeyboardNoteMessage update a table of 256 bytes under a lock, and the state queries read it
 * under the same lock. ToAscii works on the state array its caller passes, which GetKeyboardState
 * can fill. The conversions use two tables built once from the code points of both sets and
 * unchanged after that, so they need no lock.
 */
#include "winapi/Keyboard.h"

#include <array>
#include <cstring>
#include <mutex>

namespace {

std::mutex gLock;
// One byte for each virtual key, guarded by gLock: bit 0x80 is set while the key is down, and bit
// 1 flips on each new press.
BYTE gKeys[256];

// Upper halves of the two character sets as Unicode code points (0: not assigned).
constexpr uint16_t kOemHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

constexpr uint16_t kAnsiHigh[32] = { // 0x80 to 0x9F; 0xA0 to 0xFF are Latin-1
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

uint16_t AnsiCodePoint(BYTE c) {
    // Outside 0x80 to 0x9F the byte equals its code point. Inside that range the result may be 0
    // for an unassigned byte.
    if (c < 0x80 || c >= 0xA0)
        return c;
    return kAnsiHigh[c - 0x80];
}

uint16_t OemCodePoint(BYTE c) {
    return c < 0x80 ? c : kOemHigh[c - 0x80];
}

// Nearest plain form of a character that the other set lacks.
struct Fallback {
    uint16_t codePoint;
    // Serves both directions, so the list holds accented letters the OEM set lacks beside Greek
    // letters and signs the ANSI set lacks.
    char plain;
};
constexpr Fallback kFallbacks[] = {
    {0x00A4, '?'}, {0x00A6, '|'}, {0x00A8, '"'},  {0x00A9, 'c'},  {0x00AD, '-'}, {0x00AE, 'r'},
    {0x00AF, '-'}, {0x00B3, '3'}, {0x00B4, '\''}, {0x00B8, ','},  {0x00B9, '1'}, {0x00BE, '?'},
    {0x00C0, 'A'}, {0x00C1, 'A'}, {0x00C2, 'A'},  {0x00C3, 'A'},  {0x00C8, 'E'}, {0x00CA, 'E'},
    {0x00CB, 'E'}, {0x00CC, 'I'}, {0x00CD, 'I'},  {0x00CE, 'I'},  {0x00CF, 'I'}, {0x00D0, 'D'},
    {0x00D2, 'O'}, {0x00D3, 'O'}, {0x00D4, 'O'},  {0x00D5, 'O'},  {0x00D7, 'x'}, {0x00D8, 'O'},
    {0x00D9, 'U'}, {0x00DA, 'U'}, {0x00DB, 'U'},  {0x00DD, 'Y'},  {0x00E3, 'a'}, {0x00F0, 'd'},
    {0x00F5, 'o'}, {0x00F8, 'o'}, {0x00FD, 'y'},  {0x0152, 'O'},  {0x0153, 'o'}, {0x0160, 'S'},
    {0x0161, 's'}, {0x0178, 'Y'}, {0x017D, 'Z'},  {0x017E, 'z'},  {0x02C6, '^'}, {0x02DC, '~'},
    {0x0393, 'G'}, {0x0398, 'T'}, {0x03A3, 'S'},  {0x03A6, 'F'},  {0x03A9, 'O'}, {0x03B1, 'a'},
    {0x03B4, 'd'}, {0x03B5, 'e'}, {0x03C0, 'p'},  {0x03C3, 's'},  {0x03C4, 't'}, {0x03C6, 'f'},
    {0x2013, '-'}, {0x2014, '-'}, {0x2018, '\''}, {0x2019, '\''}, {0x201A, ','}, {0x201C, '"'},
    {0x201D, '"'}, {0x201E, '"'}, {0x2020, '+'},  {0x2021, '+'},  {0x2026, '.'}, {0x2030, '%'},
    {0x2039, '<'}, {0x203A, '>'}, {0x207F, 'n'},  {0x20A7, 'P'},  {0x20AC, 'E'}, {0x2122, 'T'},
    {0x221A, 'v'}, {0x221E, '8'}, {0x2229, 'n'},  {0x2248, '~'},  {0x2261, '='}, {0x2264, '<'},
    {0x2265, '>'}, {0x2320, '('}, {0x2321, ')'},  {0x2500, '-'},  {0x2502, '|'}, {0x2550, '='},
    {0x2551, '|'}};

BYTE Nearest(uint16_t codePoint) {
    // The list goes first, so that straight lines such as 0x2500 and 0x2550 become '-' and '='
    // before the range below would turn them into '+'.
    for (const Fallback& f : kFallbacks)
        if (f.codePoint == codePoint)
            return static_cast<BYTE>(f.plain);
    if (codePoint >= 0x2500 && codePoint <= 0x257F)
        return '+'; // corners and crossings of the box-drawing set
    if (codePoint >= 0x2580 && codePoint <= 0x25A0)
        return '#'; // blocks and shades
    return '?';
}

// Characters of the other set whose code points a set shares map exactly; the two
// sets' symbols for the section and pilcrow signs sit in the OEM control range.
struct Tables {
    std::array<BYTE, 256> ansiToOem;
    std::array<BYTE, 256> oemToAnsi;
    Tables() {
        // The lower halves stay as they are in both directions; the next loop replaces the upper
        // halves alone.
        for (int c = 0; c < 256; ++c) {
            ansiToOem[c] = static_cast<BYTE>(c);
            oemToAnsi[c] = static_cast<BYTE>(c);
        }
        for (int c = 0x80; c < 256; ++c) {
            uint16_t u = AnsiCodePoint(static_cast<BYTE>(c));
            // The nearest plain form is the starting value, and a byte with exactly the same code
            // point replaces it. ANSI 0xE9 is found at OEM 0x82, while 0xC1, absent there, stays
            // 'A'. An unassigned byte such as 0x81 ends as '?'.
            BYTE oem = Nearest(u);
            for (int o = 0x80; o < 256; ++o)
                if (u != 0 && kOemHigh[o - 0x80] == u)
                    oem = static_cast<BYTE>(o);
            if (u == 0x00A7)
                oem = 0x15;
            if (u == 0x00B6)
                oem = 0x14;
            // The OEM set has no 0x2022 bullet; without this line it would become '?' instead of
            // the small dot at 0xF9.
            if (u == 0x2022)
                oem = 0xF9;
            ansiToOem[c] = oem;

            uint16_t v = OemCodePoint(static_cast<BYTE>(c));
            BYTE ansi = Nearest(v);
            for (int a = 0x80; a < 256; ++a)
                if (AnsiCodePoint(static_cast<BYTE>(a)) == v)
                    ansi = static_cast<BYTE>(a);
            // The reverse case: the ANSI set lacks 0x2219, so the middle dot takes its place.
            if (v == 0x2219)
                ansi = 0xB7;
            // The reversed not sign becomes the ordinary one.
            if (v == 0x2310)
                ansi = 0xAC;
            oemToAnsi[c] = ansi;
        }
    }
};

const Tables& CharTables() {
    // Built on the first call; C++ makes other threads wait until a function's static is complete.
    static const Tables tables;
    return tables;
}

bool Down(const BYTE* state, int vk) {
    return (state[vk] & 0x80) != 0;
}
bool Toggled(const BYTE* state, int vk) {
    return (state[vk] & 1) != 0;
}

// US layout: the plain and shifted character of the digit row and the punctuation keys.
struct KeyChars {
    UINT vk;
    char plain;
    char shifted;
    // Takes precedence over the shifted character, so Control+6 gives 0x1E with or without Shift.
    char control; // with Control held, 0 for none
};
constexpr KeyChars kKeyChars[] = {
    {'0', '0', ')', 0},
    {'1', '1', '!', 0},
    {'2', '2', '@', 0},
    {'3', '3', '#', 0},
    {'4', '4', '$', 0},
    {'5', '5', '%', 0},
    {'6', '6', '^', 0x1E},
    {'7', '7', '&', 0},
    {'8', '8', '*', 0},
    {'9', '9', '(', 0},
    {VK_OEM_1, ';', ':', 0},
    {VK_OEM_PLUS, '=', '+', 0},
    {VK_OEM_COMMA, ',', '<', 0},
    {VK_OEM_MINUS, '-', '_', 0x1F},
    {VK_OEM_PERIOD, '.', '>', 0},
    {VK_OEM_2, '/', '?', 0},
    {VK_OEM_3, '`', '~', 0},
    {VK_OEM_4, '[', '{', 0x1B},
    {VK_OEM_5, '\\', '|', 0x1C},
    {VK_OEM_6, ']', '}', 0x1D},
    {VK_OEM_7, '\'', '"', 0},
    {VK_OEM_102, '\\', '|', 0x1C},
    {VK_SPACE, ' ', ' ', ' '},
    {VK_TAB, '\t', '\t', 0},
    {VK_RETURN, '\r', '\r', '\n'},
    {VK_BACK, '\b', '\b', 0x7F},
    {VK_ESCAPE, 0x1B, 0x1B, 0x1B},
    {VK_CANCEL, 0x03, 0x03, 0x03},
    {VK_MULTIPLY, '*', '*', 0},
    {VK_ADD, '+', '+', 0},
    {VK_SUBTRACT, '-', '-', 0},
    {VK_DECIMAL, '.', '.', 0},
    {VK_DIVIDE, '/', '/', 0},
};

int Translate(UINT vk, const BYTE* state) {
    // Reads the general modifier bytes only. A state array with just VK_LSHIFT marked down
    // therefore gives the unshifted character.
    bool shift = Down(state, VK_SHIFT);
    bool control = Down(state, VK_CONTROL);
    // Tested before the letters, or Control+Alt+A would come out as the control character 1.
    if (control && Down(state, VK_MENU))
        return 0; // AltGr: nothing on a US keyboard
    if (vk >= 'A' && vk <= 'Z') {
        // Control+A to Control+Z give 1 to 26, whatever Shift and Caps Lock say.
        if (control)
            return static_cast<int>(vk - 'A' + 1);
        // Shift and Caps Lock cancel each other: either one alone gives a capital, both together a
        // small letter.
        bool upper = shift != Toggled(state, VK_CAPITAL);
        return static_cast<int>(upper ? vk : vk - 'A' + 'a');
    }
    // Depends on the virtual key alone; NumLock has already been applied where the key was chosen,
    // as in HostKeyFromUsage.
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return control ? 0 : static_cast<int>('0' + vk - VK_NUMPAD0);
    for (const KeyChars& k : kKeyChars) {
        if (k.vk != vk)
            continue;
        char c = control ? k.control : shift ? k.shifted : k.plain;
        return static_cast<BYTE>(c);
    }
    return 0;
}

} // namespace

SHORT GetKeyState(int virtualKey) {
    std::lock_guard<std::mutex> guard(gLock);
    BYTE k = gKeys[virtualKey & 0xFF];
    // The down bit moves to the sign bit of the SHORT, so the result is negative while the key is
    // held, and bit 0 carries the toggle.
    return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 1));
}

BOOL GetKeyboardState(BYTE* state256) {
    if (state256 == nullptr)
        return FALSE;
    std::lock_guard<std::mutex> guard(gLock);
    std::memcpy(state256, gKeys, sizeof gKeys);
    return TRUE;
}

int ToAscii(UINT virtualKey, UINT, const BYTE* keyState, WORD* chars, UINT) {
    // Keys above 0xFF are refused because the key indexes tables of 256 entries. The scan code and
    // the flags are not used.
    if (keyState == nullptr || chars == nullptr || virtualKey > 0xFF)
        return 0;
    int c = Translate(virtualKey, keyState);
    // 0 means that the key gives no character; chars is then left untouched.
    if (c == 0)
        return 0;
    chars[0] = static_cast<WORD>(c);
    return 1;
}

BOOL CharToOemA(LPCSTR source, LPSTR destination) {
    if (source == nullptr || destination == nullptr)
        return FALSE;
    const Tables& t = CharTables();
    size_t i = 0;
    // The cast to BYTE keeps characters from 0x80 up from becoming negative indexes where char is
    // signed. Each byte is read before the same position is written, so source and destination may
    // be the same buffer.
    for (; source[i] != '\0'; ++i)
        destination[i] = static_cast<char>(t.ansiToOem[static_cast<BYTE>(source[i])]);
    destination[i] = '\0';
    return TRUE;
}

BOOL OemToCharBuffA(LPCSTR source, LPSTR destination, DWORD length) {
    if (source == nullptr || destination == nullptr)
        return FALSE;
    const Tables& t = CharTables();
    // The length alone decides where to stop: a zero byte is converted like the others, and no
    // terminator is added.
    for (DWORD i = 0; i < length; ++i)
        destination[i] = static_cast<char>(t.oemToAnsi[static_cast<BYTE>(source[i])]);
    return TRUE;
}

void HostKeyboardNoteMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    bool up = message == WM_KEYUP || message == WM_SYSKEYUP;
    if (!down && !up)
        return;
    auto press = [down](BYTE& k) {
        if (down) {
            // Auto-repeat sends further down messages while the key is held, and those must not
            // flip the toggle. Two presses of Caps Lock take the byte through 0x81, 0x01, 0x80 and
            // 0x00.
            if (!(k & 0x80))
                k ^= 1; // toggle on each press
            k |= 0x80;
        } else {
            k &= static_cast<BYTE>(~0x80);
        }
    };
    // The mask keeps the index inside the 256 bytes.
    UINT vk = static_cast<UINT>(wParam & 0xFF);
    UINT scan = (static_cast<uint32_t>(lParam) >> 16) & 0xFF;
    bool extended = (static_cast<uint32_t>(lParam) & (1u << 24)) != 0;
    std::lock_guard<std::mutex> guard(gLock);
    press(gKeys[vk]);
    int left = 0, right = 0;
    bool isRight = false;
    if (vk == VK_SHIFT) {
        left = VK_LSHIFT;
        right = VK_RSHIFT;
        // The extended bit does not mark the right Shift, so its scan code has to tell it from the
        // left.
        isRight = scan == 0x36;
    } else if (vk == VK_CONTROL) {
        left = VK_LCONTROL;
        right = VK_RCONTROL;
        isRight = extended;
    } else if (vk == VK_MENU) {
        left = VK_LMENU;
        right = VK_RMENU;
        isRight = extended;
    }
    if (left != 0) {
        // Messages carry the general key, so the byte for the side is worked out here and has its
        // own toggle.
        press(gKeys[isRight ? right : left]);
        // The general key stays down while either side is held. With both Shifts down, releasing
        // the right one has just cleared the bit in VK_SHIFT, and the left one sets it again here;
        // the toggle is kept.
        bool either = ((gKeys[left] | gKeys[right]) & 0x80) != 0;
        gKeys[vk] = static_cast<BYTE>((gKeys[vk] & 1) | (either ? 0x80 : 0));
    }
}

void HostKeyboardSetKey(int virtualKey, bool down, bool toggled) {
    std::lock_guard<std::mutex> guard(gLock);
    // Replaces the whole byte of this one key. Setting VK_SHIFT leaves VK_LSHIFT and VK_RSHIFT as
    // they were, unlike a key message.
    gKeys[virtualKey & 0xFF] = static_cast<BYTE>((down ? 0x80 : 0) | (toggled ? 1 : 0));
}

void HostKeyboardReset() {
    std::lock_guard<std::mutex> guard(gLock);
    // Clears the toggles as well as the held keys, so Caps Lock and NumLock read as off
    // afterwards.
    std::memset(gKeys, 0, sizeof gKeys);
}
