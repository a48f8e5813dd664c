// The cursor of a screen: the platform's pointer (WinSysCursor) or the software cursor
// drawn over the picture (WinCursor). Both answer these operations; points and
// rectangles are in the screen's game coordinates.
#pragma once

#include "KernelObject.h"
#include "QelTypes.h"

#include <cstdint>

class WinMouse;

// The image a cursor shows. The resource manager reads view, loop and cel to put the
// image back after its loading cursor.
struct CursorInfo {
    int32_t kind; // 0 once an image is set; 2 for a new system cursor
    int32_t view;
    int32_t loop;
    int32_t cel;
    int16_t last;
};

class KernelCursor : public KernelObject {
public:
    // Counted hide; Unhide undoes one hide, Show clears them all.
    virtual void Hide() = 0;
    virtual void Unhide() = 0;
    virtual void Show() = 0;
    virtual void SetView(int view, int loop, int cel) = 0;
    virtual CursorInfo* GetCursorInfo() = 0;
    virtual void Move(Qel_Point point, int screen) = 0;
    // Moves the platform pointer.
    virtual void SetPos(Qel_Point point, int screen) = 0;
    // The frame-out brackets its blits: BeginUpdate for each shown rectangle,
    // DrawIntoFrame once, the blits, EndUpdate once.
    virtual void BeginUpdate(Qel_Rect rect) = 0;
    virtual void DrawIntoFrame() = 0;
    virtual void EndUpdate() = 0;
    virtual void Restrict(Qel_Rect rect) = 0;
    virtual void Unrestrict() = 0;
    virtual void SetMouse(WinMouse* mouse) = 0;
    virtual int GetHideCount() = 0;
};

// Hands out the current screen's cursor to code below the graphics layer (null while there
// is none). The graphics root's owner installs it.
using CursorSource = KernelCursor* (*)();
