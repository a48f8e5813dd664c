#include "GLCursor.h"

GLCursor::~GLCursor() = default;
