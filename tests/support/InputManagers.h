// The kernel's input managers for a test: a time manager on the virtual clock, the Windows
// event manager with its keyboard object and both mice, in their singletons while the
// object lives (the platform-cursor mouse in use unless the software cursor is asked).
#pragma once

#include "EventMgr.h"
#include "TimeMgr.h"
#include "WinMouse.h"

struct InputManagers {
    explicit InputManagers(bool softwareCursor);
    ~InputManagers();
    InputManagers(const InputManagers&) = delete;
    InputManagers& operator=(const InputManagers&) = delete;

    WinTimeMgr* time;
    WinEventMgr* events;
    WinMouse* systemMouse;
    WinColorMouse* colorMouse;
};
