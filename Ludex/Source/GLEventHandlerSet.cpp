/*
 * Offers an event to the handlers in list order and stops at the first one that returns nonzero.
 */
#include "GLEventHandlerSet.h"
#include "GLEvent.h"

GLEventHandlerSet::GLEventHandlerSet(int capacity, int delta)
    : GLListAsArray<GLObject>(capacity, delta) {}

GLEventHandlerSet::~GLEventHandlerSet() = default;

int GLEventHandlerSet::HandleEvent(GLEvent* event) {
    for (int i = 0; i < NumElements(); ++i) {
        if (At(i)->HandleEvent(event) != 0)
            return 1;
        // A handler may have localized the event; the next one must get it in global coordinates.
        event->Globalize();
    }
    return 0;
}
