// Visibility and allocation of the game object library. The library is built with hidden
// symbols; GL_EXPORT marks what it exports (its GL* classes, the list instantiations and
// the binding entry points).
//
// Every object of the library lives in the kernel's tracked allocator, reached through
// the kernel's service object: its classes carry class-level operators, so an object made
// on one side of the library boundary may be deleted on the other. Library code names its
// source unit and line at each allocation:  GL_NEW("Glgame") GLUser
#pragma once

#include <cstddef>

#define GL_EXPORT __attribute__((visibility("default")))

// The class-level operators of a root class of the library (defined with
// GL_DEFINE_ALLOCATION_OPERATORS). Plain new is the program's form; it names the unit
// "Ludex".
#define GL_ALLOCATION_OPERATORS                                                                    \
    static void* operator new(std::size_t size);                                                   \
    static void* operator new(std::size_t size, const char* unit, int line);                       \
    static void operator delete(void* pointer);                                                    \
    static void operator delete(void* pointer, const char* unit, int line);

#define GL_NEW(unit) new (unit, __LINE__)

// The exported classes that are list elements, declared with their visibility before any
// definition so that every list instance of them is exported too.
class GL_EXPORT GLScreenItem;
class GL_EXPORT GLObject;
class GL_EXPORT GLTarget;
class GL_EXPORT AbsGLPlane;
class GL_EXPORT GLCel;
class GL_EXPORT GLNarrator;
class GL_EXPORT GLPoint;
