/*
 * Holds the shared cursor handles; changing the current one also sets it at once.
 */
#include "ShellCursors.h"

#include "DisplayEmulation.h"

HCURSOR gCurrentCursor = nullptr;
HCURSOR gArrowCursor = nullptr;
HCURSOR gEmptyCursor = nullptr;
HCURSOR gSysCursorHandle = nullptr;

void SetCurrentCursor(HCURSOR cursor) {
    gCurrentCursor = cursor;
    CompatSetCursor(cursor);
}
