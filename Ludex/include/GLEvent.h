// An input event as the library dispatches it: the kernel event's type, message,
// modifiers, screen and position, whether a handler has claimed it, and the plane whose
// local coordinates the position is in (null: global screen coordinates).
#pragma once

#include "GLExport.h"
#include "GLPoint.h"

#include <cstdint>

class AbsGLPlane;
struct KernelEvent;

class GL_EXPORT GLEvent {
public:
    // Event types (the kernel's).
    enum : int16_t {
        kNull = 0,
        kMouseDown = 1,
        kMouseUp = 2,
        kKeyDown = 4,
        kKeyUp = 8,
        kHotRect = 0x400,
        kDoubleClick = 0x800,
    };
    // A mask of every event type, taken off the queue; kPeek leaves the event queued.
    static constexpr unsigned kAllTypes = 0x7FFF;
    static constexpr unsigned kPeek = 0x8000;

    GLEvent();
    // A copy has its own point and kernel event record.
    GLEvent(const GLEvent& other);
    GLEvent& operator=(const GLEvent& other);
    ~GLEvent();

    // The next kernel event whose type is in mask (a null event, type 0, with the mouse
    // position when none is waiting); unclaimed and global.
    void Refresh(unsigned mask);
    void Refresh();
    // Converts the position into p's local coordinates.
    void Localize(AbsGLPlane* p);
    // Converts the position back to global coordinates.
    void Globalize();

    GL_ALLOCATION_OPERATORS

    int16_t type = kNull;
    int16_t message = 0;
    int16_t modifiers = 0;
    int32_t claimed = 0;
    int32_t screen = 0;
    GLPoint where;
    AbsGLPlane* plane = nullptr;
    KernelEvent* kernelEvent = nullptr;
};
