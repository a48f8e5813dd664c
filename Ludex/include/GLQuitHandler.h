// A ready-made handler that ends the game loop on Control+End.
#pragma once

#include "GLTarget.h"

class GL_EXPORT GLQuitHandler : public GLTarget {
public:
    static constexpr int kModifiers = 4;    // Control alone
    static constexpr int kMessage = 0x4F00; // the End key

    GLQuitHandler() = default;
    ~GLQuitHandler() override;

    // Claims Control+End (of any event type) and sets the game's quit flag; returns the
    // event's claimed flag.
    int HandleEvent(GLEvent* event) override;
    using GLTarget::OnMe;
    virtual int OnMe(GLPoint p);
};
