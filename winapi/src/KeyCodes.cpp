/*
 * Translates physical key numbers (USB HID usages) into Windows virtual keys and scan codes, and
 * builds the message and lParam that report a key. HostKeyFromUsage computes the regular runs of
 * letters, digits and function keys and takes other keys from tables. The HostKey it fills is the
 * input of HostKeyMessage and HostKeyData. The tables are constant and no state is kept, so the
 * caller supplies the NumLock, Alt and previous key states.
 */
#include "winapi/KeyCodes.h"

namespace {

// Set-1 scan codes by virtual key; the extended bit comes from the usage table.
struct ScanRow {
    UINT virtualKey;
    // Not unique to a key: VK_INSERT and VK_NUMPAD0 share 0x52, so this table cannot be read
    // backwards to find the key.
    UINT scanCode;
};
constexpr ScanRow kScanRows[] = {
    {VK_BACK, 0x0E},     {VK_TAB, 0x0F},       {VK_RETURN, 0x1C},    {VK_SHIFT, 0x2A},
    {VK_CONTROL, 0x1D},  {VK_MENU, 0x38},      {VK_PAUSE, 0x45},     {VK_CAPITAL, 0x3A},
    {VK_ESCAPE, 0x01},   {VK_SPACE, 0x39},     {VK_PRIOR, 0x49},     {VK_NEXT, 0x51},
    {VK_END, 0x4F},      {VK_HOME, 0x47},      {VK_LEFT, 0x4B},      {VK_UP, 0x48},
    {VK_RIGHT, 0x4D},    {VK_DOWN, 0x50},      {VK_SNAPSHOT, 0x37},  {VK_INSERT, 0x52},
    {VK_DELETE, 0x53},   {'0', 0x0B},          {'1', 0x02},          {'2', 0x03},
    {'3', 0x04},         {'4', 0x05},          {'5', 0x06},          {'6', 0x07},
    {'7', 0x08},         {'8', 0x09},          {'9', 0x0A},          {'A', 0x1E},
    {'B', 0x30},         {'C', 0x2E},          {'D', 0x20},          {'E', 0x12},
    {'F', 0x21},         {'G', 0x22},          {'H', 0x23},          {'I', 0x17},
    {'J', 0x24},         {'K', 0x25},          {'L', 0x26},          {'M', 0x32},
    {'N', 0x31},         {'O', 0x18},          {'P', 0x19},          {'Q', 0x10},
    {'R', 0x13},         {'S', 0x1F},          {'T', 0x14},          {'U', 0x16},
    {'V', 0x2F},         {'W', 0x11},          {'X', 0x2D},          {'Y', 0x15},
    {'Z', 0x2C},         {VK_LWIN, 0x5B},      {VK_RWIN, 0x5C},      {VK_APPS, 0x5D},
    {VK_NUMPAD0, 0x52},  {VK_NUMPAD1, 0x4F},   {VK_NUMPAD2, 0x50},   {VK_NUMPAD3, 0x51},
    {VK_NUMPAD4, 0x4B},  {VK_NUMPAD5, 0x4C},   {VK_NUMPAD6, 0x4D},   {VK_NUMPAD7, 0x47},
    {VK_NUMPAD8, 0x48},  {VK_NUMPAD9, 0x49},   {VK_MULTIPLY, 0x37},  {VK_ADD, 0x4E},
    {VK_SUBTRACT, 0x4A}, {VK_DECIMAL, 0x53},   {VK_DIVIDE, 0x35},    {VK_F1, 0x3B},
    {VK_F1 + 1, 0x3C},   {VK_F1 + 2, 0x3D},    {VK_F1 + 3, 0x3E},    {VK_F1 + 4, 0x3F},
    {VK_F1 + 5, 0x40},   {VK_F1 + 6, 0x41},    {VK_F1 + 7, 0x42},    {VK_F1 + 8, 0x43},
    {VK_F10, 0x44},      {VK_F11, 0x57},       {VK_F12, 0x58},       {VK_NUMLOCK, 0x45},
    {VK_SCROLL, 0x46},   {VK_LSHIFT, 0x2A},    {VK_RSHIFT, 0x36},    {VK_LCONTROL, 0x1D},
    {VK_RCONTROL, 0x1D}, {VK_LMENU, 0x38},     {VK_RMENU, 0x38},     {VK_OEM_1, 0x27},
    {VK_OEM_PLUS, 0x0D}, {VK_OEM_COMMA, 0x33}, {VK_OEM_MINUS, 0x0C}, {VK_OEM_PERIOD, 0x34},
    {VK_OEM_2, 0x35},    {VK_OEM_3, 0x29},     {VK_OEM_4, 0x1A},     {VK_OEM_5, 0x2B},
    {VK_OEM_6, 0x1B},    {VK_OEM_7, 0x28},     {VK_OEM_102, 0x56},
};

// F13 to F24.
constexpr UINT kHighFunctionScans[12] = {0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
                                         0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x76};

// Usages 40 to 56 and 57 to 101 that are not letters, digits or function keys.
struct UsageRow {
    int usage;
    // The modifiers, usages 224 to 231, give the general key such as VK_CONTROL, not VK_LCONTROL
    // or VK_RCONTROL. The side shows in the extended flag, or for Shift in the scan code: 0x2A
    // left, 0x36 right.
    UINT virtualKey;
    UINT scanCode;
    // Separates keys that share a scan code: Enter is 0x1C on both the main block and the keypad,
    // and only the keypad's is extended.
    bool extended;
};
constexpr UsageRow kUsageRows[] = {
    {40, VK_RETURN, 0x1C, false},    {41, VK_ESCAPE, 0x01, false},
    {42, VK_BACK, 0x0E, false},      {43, VK_TAB, 0x0F, false},
    {44, VK_SPACE, 0x39, false},     {45, VK_OEM_MINUS, 0x0C, false},
    {46, VK_OEM_PLUS, 0x0D, false},  {47, VK_OEM_4, 0x1A, false},
    {48, VK_OEM_6, 0x1B, false},     {49, VK_OEM_5, 0x2B, false},
    {50, VK_OEM_5, 0x2B, false},     {51, VK_OEM_1, 0x27, false},
    {52, VK_OEM_7, 0x28, false},     {53, VK_OEM_3, 0x29, false},
    {54, VK_OEM_COMMA, 0x33, false}, {55, VK_OEM_PERIOD, 0x34, false},
    {56, VK_OEM_2, 0x35, false},     {57, VK_CAPITAL, 0x3A, false},
    {70, VK_SNAPSHOT, 0x37, true},   {71, VK_SCROLL, 0x46, false},
    {72, VK_PAUSE, 0x45, false},     {73, VK_INSERT, 0x52, true},
    {74, VK_HOME, 0x47, true},       {75, VK_PRIOR, 0x49, true},
    {76, VK_DELETE, 0x53, true},     {77, VK_END, 0x4F, true},
    {78, VK_NEXT, 0x51, true},       {79, VK_RIGHT, 0x4D, true},
    {80, VK_LEFT, 0x4B, true},       {81, VK_DOWN, 0x50, true},
    {82, VK_UP, 0x48, true},         {83, VK_NUMLOCK, 0x45, true},
    {84, VK_DIVIDE, 0x35, true},     {85, VK_MULTIPLY, 0x37, false},
    {86, VK_SUBTRACT, 0x4A, false},  {87, VK_ADD, 0x4E, false},
    {88, VK_RETURN, 0x1C, true},     {100, VK_OEM_102, 0x56, false},
    {101, VK_APPS, 0x5D, true},      {224, VK_CONTROL, 0x1D, false},
    {225, VK_SHIFT, 0x2A, false},    {226, VK_MENU, 0x38, false},
    {227, VK_LWIN, 0x5B, true},      {228, VK_CONTROL, 0x1D, true},
    {229, VK_SHIFT, 0x36, false},    {230, VK_MENU, 0x38, true},
    {231, VK_RWIN, 0x5C, true},
};

// The keypad's digit keys (usages 89 to 98: 1 to 9, then 0) and its full stop (99):
// the key with NumLock off; with it on, VK_NUMPAD0..9 and VK_DECIMAL.
constexpr UINT kKeypadCursorKeys[11] = {VK_END,  VK_DOWN, VK_NEXT,  VK_LEFT,   VK_CLEAR, VK_RIGHT,
                                        VK_HOME, VK_UP,   VK_PRIOR, VK_INSERT, VK_DELETE};
// In the same order as the cursor keys above; both arrays are indexed by usage - 89 and must stay
// in step.
constexpr UINT kKeypadScans[11] = {0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D,
                                   0x47, 0x48, 0x49, 0x52, 0x53};

} // namespace

UINT HostScanCodeOfVirtualKey(UINT virtualKey) {
    // The range check keeps the index within 0 to 11.
    if (virtualKey >= VK_F13 && virtualKey <= VK_F24)
        return kHighFunctionScans[virtualKey - VK_F13];
    for (const ScanRow& row : kScanRows)
        if (row.virtualKey == virtualKey)
            return row.scanCode;
    // 0 tells the caller that the key has no scan code here.
    return 0;
}

bool HostKeyFromUsage(int usage, bool numLock, HostKey* key) {
    if (key == nullptr)
        return false;
    if (usage >= 4 && usage <= 29) { // A to Z
        // Usage 4 gives 'A' and usage 29 gives 'Z'; virtual keys of letters are their capital
        // ASCII codes.
        UINT vk = static_cast<UINT>('A' + usage - 4);
        *key = {vk, HostScanCodeOfVirtualKey(vk), false};
        return true;
    }
    if (usage >= 30 && usage <= 39) { // 1 to 9, then 0
        // The row's 0 comes after 9, so usage 39 is taken out of the run: 30 gives '1' and 38
        // gives '9'.
        UINT vk = usage == 39 ? '0' : static_cast<UINT>('1' + usage - 30);
        *key = {vk, HostScanCodeOfVirtualKey(vk), false};
        return true;
    }
    if (usage >= 58 && usage <= 69) { // F1 to F12
        UINT vk = static_cast<UINT>(VK_F1 + usage - 58);
        *key = {vk, HostScanCodeOfVirtualKey(vk), false};
        return true;
    }
    if (usage >= 104 && usage <= 115) { // F13 to F24
        UINT vk = static_cast<UINT>(VK_F13 + usage - 104);
        *key = {vk, HostScanCodeOfVirtualKey(vk), false};
        return true;
    }
    if (usage >= 89 && usage <= 99) {
        // For usage 92, i is 3: VK_LEFT with NumLock off, VK_NUMPAD4 with it on, and scan code
        // 0x4B either way. The extended flag stays false, which tells this VK_LEFT from the arrow
        // key's, usage 80.
        int i = usage - 89;
        UINT vk = kKeypadCursorKeys[i];
        // Only usages 89 to 97 follow VK_NUMPAD1 in order; 98 is the keypad's 0 and 99 its full
        // stop.
        if (numLock)
            vk = usage == 99 ? VK_DECIMAL : usage == 98 ? VK_NUMPAD0 : VK_NUMPAD1 + i;
        *key = {vk, kKeypadScans[i], false};
        return true;
    }
    for (const UsageRow& row : kUsageRows) {
        if (row.usage == usage) {
            *key = {row.virtualKey, row.scanCode, row.extended};
            return true;
        }
    }
    // An unknown usage leaves the caller's key untouched.
    return false;
}

UINT HostKeyMessage(const HostKey& key, bool keyUp, bool altDown) {
    // Alt itself is tested as well as altDown, so its own press and release are system messages
    // whichever way the caller has set altDown.
    bool system = altDown || key.virtualKey == VK_F10 || key.virtualKey == VK_MENU;
    if (keyUp)
        return system ? WM_SYSKEYUP : WM_KEYUP;
    return system ? WM_SYSKEYDOWN : WM_KEYDOWN;
}

LPARAM HostKeyData(const HostKey& key, bool keyUp, bool wasDown, bool altDown, WORD repeatCount) {
    // The repeat count fills bits 0 to 15. Releasing the right arrow, scan code 0x4D and extended,
    // with a count of 1 gives 0xC14D0001.
    uint32_t data = repeatCount;
    // The mask keeps the scan code within bits 16 to 23, clear of the flags above.
    data |= (key.scanCode & 0xFF) << 16;
    if (key.extended)
        data |= 1u << 24;
    if (altDown)
        data |= 1u << 29;
    // A released key was down before, so bit 30 is set for a release whatever wasDown says.
    if (wasDown || keyUp)
        data |= 1u << 30;
    if (keyUp)
        data |= 1u << 31;
    // Goes through a signed 32-bit value, so that where LPARAM is wider a release, with bit 31
    // set, is sign-extended to a negative number.
    return static_cast<LPARAM>(static_cast<int32_t>(data));
}
