/*
 * Creates the managers and publishes each in its global as it is made, then on destruction clears
 * the globals before deleting the objects in reverse order.
 */
#include "InputManagers.h"

#include "Singletons.h"

InputManagers::InputManagers(bool softwareCursor) {
    gTimeMgr = time = new ("Test", 1) WinTimeMgr(false);
    gEventMgr = events = new ("Test", 2) WinEventMgr(softwareCursor);
    gSystemMouse = systemMouse = new ("Test", 3) WinMouse;
    gColorMouse = colorMouse = new ("Test", 4) WinColorMouse;
    // The cast gives both branches the common type WinMouse*.
    gMouse = softwareCursor ? static_cast<WinMouse*>(colorMouse) : systemMouse;
}

InputManagers::~InputManagers() {
    gMouse = gColorMouse = gSystemMouse = nullptr;
    gEventMgr = nullptr;
    gTimeMgr = nullptr;
    delete colorMouse;
    delete systemMouse;
    delete events;
    delete time;
}
