// The name of a cel: view, loop, cel and a value carried with them that the library never
// reads.
#pragma once

#include "GLExport.h"

#include <cstdint>

class GL_EXPORT GLCelRes {
public:
    GLCelRes() = default;
    GLCelRes(unsigned long view, short loop, short cel, long extra);
    void Init(unsigned long view, short loop, short cel, long extra);

    GL_ALLOCATION_OPERATORS

    uint32_t view = 0;
    int16_t loop = 0;
    int16_t cel = 0;
    int32_t extra = 0;
};
