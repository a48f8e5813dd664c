/*
 * Holds start-up defaults; the version's low byte is the major number.
 */
#include "StartupState.h"

#include "winapi/SystemInfo.h"

HINSTANCE gInstance = nullptr;
int win4Shell = 0;
int displayColors = 256;
int trueColorDisplay = 0;

int Win4ShellOfPlatform() {
    return LOBYTE(GetVersion()) >= 4 ? 1 : 0;
}
