/*
 * Supplies inert defaults: objects ignore ticks and cues, and handle no events.
 */
#include "GLObject.h"
#include "GLAlloc.h"

GL_DEFINE_ALLOCATION_OPERATORS(GLObject)

GLObject::~GLObject() = default;

void GLObject::DoIt() {}

int GLObject::HandleEvent(GLEvent*) {
    return 0;
}

void GLObject::Cue(GLCue*) {}
