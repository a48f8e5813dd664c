/*
 * Stores the numbers that select a cel; Init narrows view and extra to 32 bits.
 */
#include "GLCelRes.h"
#include "GLAlloc.h"

GL_DEFINE_ALLOCATION_OPERATORS(GLCelRes)

GLCelRes::GLCelRes(unsigned long v, short l, short c, long e) {
    Init(v, l, c, e);
}

void GLCelRes::Init(unsigned long v, short l, short c, long e) {
    view = static_cast<uint32_t>(v);
    loop = l;
    cel = c;
    extra = static_cast<int32_t>(e);
}
