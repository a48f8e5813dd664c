// The platform cursors the window shell and the mouse switch between. Main thread only.
#pragma once

#include "winapi/WinTypes.h"

// The cursor last made current (set through SetCurrentCursor); the platform arrow; the
// program's empty cursor "nullcur" (null when the program has none, which shows no
// cursor either); the system cursor's platform cursor, none until that cursor gets its
// first image.
extern HCURSOR gCurrentCursor;
extern HCURSOR gArrowCursor;
extern HCURSOR gEmptyCursor;
extern HCURSOR gSysCursorHandle;

// Makes the cursor current and sets it.
void SetCurrentCursor(HCURSOR cursor);
