/*
 * Sets only the procedure and name; the other class fields stay zero.
 */
#include "GameWindowClass.h"

#include "DisplayEmulation.h"
#include "MainWndProc.h"

void RegisterGameWindowClass() {
    WNDCLASSA c{};
    c.lpfnWndProc = MainWndProc;
    c.lpszClassName = "ZilWin";
    CompatRegisterClassA(&c);
}
