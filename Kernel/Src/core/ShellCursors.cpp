/*
 * Records the latest cursor in gCurrentCursor and hands it to SetCursor.
 */
#include "ShellCursors.h"

#include "winapi/Cursor.h"

HCURSOR gCurrentCursor = nullptr;
HCURSOR gEmptyCursor = nullptr;
HCURSOR gSysCursorHandle = nullptr;

void SetCurrentCursor(HCURSOR cursor) {
    gCurrentCursor = cursor;
    SetCursor(cursor);
}
