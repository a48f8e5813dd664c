// The library's front end to the kernel's mouse cursor. The game owns one.
#pragma once

#include "GLObject.h"

class GL_EXPORT GLCursor : public GLObject {
public:
    GLCursor() = default;
    ~GLCursor() override;
};
