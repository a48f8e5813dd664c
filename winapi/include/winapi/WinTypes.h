// Basic types and constants of the Windows calls the kernel makes. Our own declarations:
// sizes follow the 32-bit data model where files or messages depend on it, pointers and
// handles are native.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using INT = int32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using SHORT = int16_t;
using USHORT = uint16_t;
using BOOL = int32_t;
using CHAR = char;
using UCHAR = unsigned char;
using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using LPCVOID = const void*;
using DWORD_PTR = uintptr_t;
using UINT_PTR = uintptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using ATOM = uint16_t;
using COLORREF = uint32_t;
using LONGLONG = int64_t;
using ULONGLONG = uint64_t;
using DWORDLONG = uint64_t;

using HANDLE = void*;
// Each handle points to its own incomplete struct, so passing an HWND where an HDC is wanted fails
// to compile. HANDLE and HGDIOBJ are void* and accept all of them, but the way back needs a cast.
struct HWND__;
using HWND = HWND__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
struct HDC__;
using HDC = HDC__*;
struct HCURSOR__;
using HCURSOR = HCURSOR__*;
using HICON = HCURSOR;
struct HPALETTE__;
using HPALETTE = HPALETTE__*;
struct HBITMAP__;
using HBITMAP = HBITMAP__*;
struct HKEY__;
using HKEY = HKEY__*;
struct HMENU__;
using HMENU = HMENU__*;
using HGDIOBJ = void*;
using FARPROC = void (*)();

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#define WINAPI
#define CALLBACK
#define MAX_PATH 260
// The -1 is widened through intptr_t so that every bit of a 64-bit pointer is set. The result is
// not null, so a null test does not catch it.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)))

inline WORD LOWORD(uintptr_t v) {
    return static_cast<WORD>(v & 0xFFFF);
}
// Takes bits 16 to 31 and drops whatever a sign-extended LPARAM holds above them:
// 0xFFFFFFFF80010002 gives 0x8001.
inline WORD HIWORD(uintptr_t v) {
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
inline BYTE LOBYTE(uintptr_t v) {
    return static_cast<BYTE>(v & 0xFF);
}
inline LPARAM MAKELPARAM(WORD lo, WORD hi) {
    // The words are widened to uint32_t first, since a WORD promotes to int and a high word from
    // 0x8000 up would not fit after the shift. The int32_t step then carries the sign into a
    // 64-bit LPARAM: lo 5, hi 0xFFFF gives 0xFFFF0005, that is -65531.
    return static_cast<LPARAM>(
        static_cast<int32_t>(static_cast<uint32_t>(lo) | (static_cast<uint32_t>(hi) << 16)));
}
inline WPARAM MAKEWPARAM(WORD lo, WORD hi) {
    // Without the signed step the upper half of a 64-bit WPARAM stays zero: lo 5, hi 0xFFFF gives
    // 4294901765, which is not equal to what MAKELPARAM makes of the same words.
    return static_cast<WPARAM>(static_cast<uint32_t>(lo) | (static_cast<uint32_t>(hi) << 16));
}
// The signed coordinates packed into a mouse message's lParam.
inline int GET_X_LPARAM(LPARAM v) {
    // The cast to SHORT restores the sign: 0xFFFB becomes -5, where LOWORD would answer 65531 for
    // a point left of the origin.
    return static_cast<SHORT>(v & 0xFFFF);
}
inline int GET_Y_LPARAM(LPARAM v) {
    return static_cast<SHORT>((v >> 16) & 0xFFFF);
}
// A resource named by number instead of by text (cursor and icon ids).
inline LPCSTR MAKEINTRESOURCEA(WORD id) {
    // The result is a number in pointer form, at most 0xFFFF, and not the address of any text; a
    // receiver must test for that range before it reads characters.
    return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(id));
}
inline COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    // Red sits in the lowest byte: RGB(0x11, 0x22, 0x33) is 0x00332211. The MCI pictures are
    // 0x00RRGGBB, so red and blue must be swapped between the two.
    return static_cast<COLORREF>(r | (g << 8) | (b << 16));
}

struct POINT {
    LONG x;
    LONG y;
};

// By convention right and bottom lie just outside, so the width is right - left: {10, 20, 110, 70}
// covers 100 by 50.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

// The handle and both parameters are pointer-sized, so the struct takes 48 bytes on a usual 64-bit
// host against 28 with 32-bit pointers; its layout must not be assumed fixed.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // Milliseconds in 32 bits wrap after about 49.7 days; the unsigned difference of two times
    // stays right across the wrap, a plain less-than does not.
    DWORD time;
    POINT pt;
};

struct LARGE_INTEGER {
    LONGLONG QuadPart;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

// Window messages.
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_ACTIVATEAPP 0x001C
#define WM_SETCURSOR 0x0020
#define WM_GETMINMAXINFO 0x0024
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NCHITTEST 0x0084
#define WM_NCDESTROY 0x0082
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
// The wheel's movement is the signed high word of wParam. HIWORD is unsigned, so -120 reads as
// 65416 until it is cast to SHORT.
#define WM_MOUSEWHEEL 0x020A
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_SIZING 0x0214
#define WM_MOVING 0x0216
#define WM_ENTERSIZEMOVE 0x0231
#define WM_EXITSIZEMOVE 0x0232
#define WM_PALETTECHANGED 0x0311
#define WM_QUERYNEWPALETTE 0x030F
#define MM_MCINOTIFY 0x03B9
#define MM_MOM_DONE 0x03C9
// Private messages of a program start here; the system's own, the two MM_ messages above included,
// stay below.
#define WM_USER 0x0400
#define WM_MOUSEFIRST WM_MOUSEMOVE

// WM_SYSCOMMAND codes.
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
// Windows uses the low four bits of the code itself, so handlers usually mask with 0xFFF0. That
// turns this value into SC_MAXIMIZE (and SC_RESTORE2 into SC_RESTORE); telling them apart needs
// the unmasked wParam.
#define SC_MAXIMIZE2 0xF032 // maximise by a double click on the caption
#define SC_MOUSEMENU 0xF090
#define SC_KEYMENU 0xF100
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120
#define SC_RESTORE2 0xF122 // restore by a double click on the caption
#define SC_SCREENSAVE 0xF140

// WM_ACTIVATE states.
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

// WM_SIZE kinds.
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

// Window styles.
#define WS_OVERLAPPED 0x00000000
#define WS_MAXIMIZEBOX 0x00010000
#define WS_MINIMIZEBOX 0x00020000
#define WS_THICKFRAME 0x00040000
#define WS_SYSMENU 0x00080000
#define WS_DLGFRAME 0x00400000
#define WS_BORDER 0x00800000
// Equals WS_BORDER | WS_DLGFRAME, so a nonzero "style & WS_CAPTION" may mean a border alone;
// compare the masked value with WS_CAPTION.
#define WS_CAPTION 0x00C00000
#define WS_MAXIMIZE 0x01000000
#define WS_CLIPCHILDREN 0x02000000
#define WS_MINIMIZE 0x20000000
#define WS_VISIBLE 0x10000000
#define WS_POPUP 0x80000000
// The WS_EX_ bits belong to the separate extended style word and must not be mixed into the WS_
// styles.
#define WS_EX_TOPMOST 0x00000008
#define WS_EX_TOOLWINDOW 0x00000080
// The literal is unsigned; the cast makes it the lowest int, -2147483648, so it compares directly
// with int coordinates.
#define CW_USEDEFAULT (static_cast<int>(0x80000000))

// Window class styles.
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_NOCLOSE 0x0200

// ShowWindow commands.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
// Same value as SW_SHOWNORMAL, as SW_MAXIMIZE is of SW_SHOWMAXIMIZED: a switch naming both of a
// pair does not compile.
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9

// SetWindowPos flags.
#define SWP_NOSIZE 0x0001
// The flags switch things off: with 0 a call moves, sizes, reorders and activates at once.
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOACTIVATE 0x0010

// PeekMessage options.
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

// GetSystemMetrics indices.
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CYCAPTION 4
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_MOUSEPRESENT 19
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37

// GetDeviceCaps indices and raster capabilities.
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMCOLORS 24
#define RASTERCAPS 38
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
// The RC_ values are bits to test in the answer for RASTERCAPS, not indices to ask for.
#define RC_BITBLT 0x0001
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_STRETCHDIB 0x2000

// Buttons and dialogs.
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BST_UNCHECKED 0
#define BST_CHECKED 1
// Travels in the high word of WM_COMMAND's wParam; being 0, it leaves a click's wParam equal to
// the button's id.
#define BN_CLICKED 0

// Mouse-message key state bits (wParam).
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

// Virtual-key codes.
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
// The ten digits are consecutive, so code - VK_NUMPAD0 is the digit: 0x67 - 0x60 = 7.
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_F13 0x7C
// The function keys run without a gap from VK_F1: 0x70 + 23 = 0x87.
#define VK_F24 0x87
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE
#define VK_OEM_102 0xE2

// Key data (lParam) of key messages.
#define KF_EXTENDED 0x0100
// These flags fit the high word of lParam, so apply HIWORD first; tested against the whole lParam
// they would hit the repeat count in the low word.
#define KF_ALTDOWN 0x2000
#define KF_REPEAT 0x4000
#define KF_UP 0x8000

// System cursors.
#define IDC_ARROW MAKEINTRESOURCEA(32512)

// Message boxes.
#define MB_OK 0x00000000
#define MB_OKCANCEL 0x00000001
#define MB_ABORTRETRYIGNORE 0x00000002
#define MB_YESNOCANCEL 0x00000003
#define MB_YESNO 0x00000004
#define MB_RETRYCANCEL 0x00000005
// The box types are numbers, not bits: 3 is MB_YESNOCANCEL, not 1 and 2 together. Mask first, then
// compare: MB_YESNO | MB_ICONQUESTION is 0x24, and 0x24 & 0xF is 4.
#define MB_TYPEMASK 0x0000000F
#define MB_ICONHAND 0x00000010
#define MB_ICONQUESTION 0x00000020
// Contains the bits of both MB_ICONHAND and MB_ICONQUESTION, so icons too must be compared as a
// whole field (0xF0).
#define MB_ICONEXCLAMATION 0x00000030
#define MB_ICONASTERISK 0x00000040
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_APPLMODAL 0x00000000
#define MB_SYSTEMMODAL 0x00001000
#define MB_TASKMODAL 0x00002000
#define MB_SETFOREGROUND 0x00010000
#define MB_TOPMOST 0x00040000
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// Errors reported by GetLastError.
#define ERROR_SUCCESS 0
// The registry calls return such a code directly, so 0 means success there, while 0 from a BOOL
// call is FALSE.
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_INVALID_DRIVE 15
#define ERROR_NO_MORE_FILES 18
#define ERROR_WRITE_FAULT 29
#define ERROR_READ_FAULT 30
#define ERROR_SHARING_VIOLATION 32
#define ERROR_FILE_EXISTS 80
#define ERROR_INVALID_PARAMETER 87
#define ERROR_DISK_FULL 112
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_MOD_NOT_FOUND 126
#define ERROR_PROC_NOT_FOUND 127
// CreateMutexA reports this together with a usable handle, so a null test alone does not show that
// the name was taken.
#define ERROR_ALREADY_EXISTS 183
#define ERROR_FILENAME_EXCED_RANGE 206
#define ERROR_MORE_DATA 234
#define ERROR_INVALID_WINDOW_HANDLE 1400
#define ERROR_CANNOT_FIND_WND_CLASS 1407
#define ERROR_CLASS_ALREADY_EXISTS 1410
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814
