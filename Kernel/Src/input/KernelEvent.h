// The kernel's input event: what the mouse, the keyboard, the background loader and the
// screens post into the event manager's ring, and what the game takes out again.
#pragma once

#include "QelTypes.h"

#include <cstdint>

// Event types; a mask selects any combination.
enum : uint16_t {
    kEventNull = 0,
    kEventMouseDown = 1,
    kEventMouseUp = 2,
    kEventKeyDown = 4,
    kEventKeyUp = 8,
    kEventDirection = 16,
    kEventCommand = 128,
    kEventResourceLoaded = 256,
    kEventHotRect = 1024,
    kEventDoubleClick = 2048,
    kEventAll = 0x7FFF,
    kEventPeek = 0x8000, // in a mask given to GetEvent: leave the event queued
};

// Modifier bits. Shift sets both of its bits; the mouse marks the right button with
// kModRightButton and the middle one with kModMiddleButton.
enum : uint16_t {
    kModShift = 3,
    kModControl = 4,
    kModAlt = 8,
    kModKeypad = 16,
    kModRightButton = 3,
    kModMiddleButton = 4,
};

struct KernelEvent {
    uint16_t type = kEventNull;
    uint32_t message = 0; // key code, direction, resource number, hot rectangle...
    uint16_t modifiers = 0;
    uint32_t ticks = 0;                        // tick count when posted
    Qel_Point point{kUnsetValue, kUnsetValue}; // game coordinates; unset: no position
    int32_t screen = 0;                        // the screen the point belongs to
};

// Script event objects: the five properties an event moves to and from, by kernel
// selector index.
enum : int {
    kSelectorEventX = 3,
    kSelectorEventY = 4,
    kSelectorEventType = 44,
    kSelectorEventMessage = 47,
    kSelectorEventModifiers = 68,
};

// Access to script objects for the event conversion, installed by the script machine.
// IsObject answers whether a handle is a live block of memory type Object.
struct ScriptEventAccess {
    virtual ~ScriptEventAccess() = default;
    virtual bool IsObject(uint16_t handle) = 0;
    virtual int16_t GetProperty(uint16_t handle, int selector) = 0;
    virtual void SetProperty(uint16_t handle, int selector, int16_t value) = 0;
};
void SetScriptEventAccess(ScriptEventAccess* access);

// Writes type, modifiers, message, x and y into the event object; reads them back (ticks
// and screen are not moved). A handle that is not a live Object is fatal (kFatalNotAnObject).
void PutEvent(uint16_t handle, const KernelEvent& event);
KernelEvent EventFromObject(uint16_t handle);
