#include "StartupState.h"

HINSTANCE gInstance = nullptr;
int win4Shell = 0;
int displayColors = 256;
int trueColorDisplay = 0;
