// The cursor of a screen: the platform's pointer (WinSysCursor) or the software cursor
// drawn over the picture (WinCursor). Both answer these operations.
#pragma once

#include "KernelObject.h"
#include "QelTypes.h"

#include <cstdint>

class WinMouse;

// The image a cursor shows.
struct CursorInfo {
    int32_t kind;
    int32_t view;
    int32_t loop;
    int32_t cel;
    int16_t last;
};

class KernelCursor : public KernelObject {
public:
    virtual void Hide() = 0;
    virtual void Unhide() = 0;
    virtual void Show() = 0;
    virtual void SetView(int view, int loop, int cel) = 0;
    virtual CursorInfo* GetCursorInfo() = 0;
    virtual void Move(Qel_Point point, int screen) = 0;
    virtual void SetPos(Qel_Point point, int screen) = 0;
    virtual void BeginUpdate(Qel_Rect rect) = 0;
    virtual void DrawIntoFrame() = 0;
    virtual void EndUpdate() = 0;
    virtual void Restrict(Qel_Rect rect) = 0;
    virtual void Unrestrict() = 0;
    virtual void SetMouse(WinMouse* mouse) = 0;
    virtual int GetHideCount() = 0;
};
