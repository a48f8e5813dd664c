// Text compares without regard to case. Only A-Z and a-z fold (HostPath.h), so the order
// is that of the bytes once folded to lower case; the answer is -1, 0 or 1. Both texts
// must be given.
#pragma once

#include "winapi/WinTypes.h"

int lstrcmpiA(LPCSTR a, LPCSTR b);
// At most count characters of each.
int StrCmpNIA(LPCSTR a, LPCSTR b, int count);
