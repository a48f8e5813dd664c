// An ordered list of input handlers (not owned).
#pragma once

#include "GLObject.h"
#include "KernelList.h"

class GL_EXPORT GLEventHandlerSet : public GLListAsArray<GLObject> {
public:
    GLEventHandlerSet() = default;
    GLEventHandlerSet(int capacity, int delta);
    ~GLEventHandlerSet() override;

    // Offers the event to each member in order (the count re-read at every step) until one
    // returns non-zero (1); after a member returns 0 the event is made global again for
    // the next. 0 when none took it.
    int HandleEvent(GLEvent* event);
};
