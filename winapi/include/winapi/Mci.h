// The multimedia command interface as the movie player uses it: command strings for a
// digital-video device over our own AVI reader (winapi/AviReader.h). A device is opened
// by file name under an alias and then named by it; time runs on the host clock, and a
// play with "notify" posts MM_MCINOTIFY (MCI_NOTIFY_SUCCESSFUL, device id) to the given
// window when it reaches its end. Every command string is parsed exactly; an unknown word
// is an error. A device shows its picture through the presenter the presentation layer
// sets, and plays its sound into the wave output through DirectSound. Test hooks give the
// log of the strings sent and a device's picture.
#pragma once

#include "winapi/WinTypes.h"

#include <cstdint>
#include <string>
#include <vector>

using MCIERROR = DWORD;

enum : MCIERROR {
    MCIERR_BASE = 256,
    MCIERR_INVALID_DEVICE_ID = MCIERR_BASE + 1,
    MCIERR_UNRECOGNIZED_KEYWORD = MCIERR_BASE + 3,
    MCIERR_UNRECOGNIZED_COMMAND = MCIERR_BASE + 5,
    MCIERR_INVALID_DEVICE_NAME = MCIERR_BASE + 7,
    MCIERR_MISSING_PARAMETER = MCIERR_BASE + 17,
    MCIERR_FILE_NOT_FOUND = MCIERR_BASE + 19,
    MCIERR_BAD_INTEGER = MCIERR_BASE + 14,
    MCIERR_OUTOFRANGE = MCIERR_BASE + 26,
    MCIERR_DUPLICATE_ALIAS = MCIERR_BASE + 33,
    MCIERR_NO_CLOSING_QUOTE = MCIERR_BASE + 38,
    MCIERR_INVALID_FILE = MCIERR_BASE + 40,
};
constexpr WPARAM MCI_NOTIFY_SUCCESSFUL = 1;

// Sends a command string; the reply (when asked for) is written into returnString.
MCIERROR mciSendStringA(LPCSTR command, LPSTR returnString, UINT returnLength, HWND callback);
// The text of an error code (FALSE for a code that is none).
BOOL mciGetErrorStringA(MCIERROR error, LPSTR text, UINT length);

// The drawing of a device's picture (0x00RRGGBB, top-down, width x height) into the window
// "window ... handle" named (null: the device's own window over the game window), at the
// destination "put" gave (right and bottom exclusive; the source size at 0, 0 until then),
// in the window's pixels. Called on the thread that sends commands or looks at the message
// queue, whenever the frame shown, the window or the destination changes.
using HostMciPresenter = void (*)(HWND window, const RECT& destination, const uint32_t* picture,
                                  int width, int height);
void HostMciSetPresenter(HostMciPresenter presenter);

// Test hooks: the strings sent since the last clear, the picture of an open device
// (0x00RRGGBB, top-down; empty for an unknown alias), and the end of every device.
std::vector<std::string> HostMciLog();
void HostMciClearLog();
std::vector<uint32_t> HostMciPicture(const std::string& alias, int* width, int* height);
void HostMciReset();
