/*
 * Holds one input event in the library's form, beside the kernel record it is read from. Refresh
 * has the kernel fill the record and copies the fields out. The position is global while plane is
 * null and otherwise local to that plane; Localize and Globalize convert it and keep the two in
 * step.
 */
#include "GLEvent.h"
#include "GLAlloc.h"
#include "GLKernel.h"
#include "GLPlane.h"
#include "KernelEvent.h"

#include <new>

GL_DEFINE_ALLOCATION_OPERATORS(GLEvent)

namespace {
KernelEvent* NewKernelEvent(int line) {
    void* block = GLAlloc(sizeof(KernelEvent), "Glevent", line);
    if (block == nullptr)
        return nullptr;
    // No position and screen 0 until the kernel fills the record.
    return new (block) KernelEvent{};
}
} // namespace

GLEvent::GLEvent() : kernelEvent(NewKernelEvent(__LINE__)) {}

GLEvent::GLEvent(const GLEvent& other)
    : type(other.type), message(other.message), modifiers(other.modifiers), claimed(other.claimed),
      screen(other.screen), where(other.where), plane(other.plane),
      kernelEvent(NewKernelEvent(__LINE__)) {
    // Each event owns its record, so the contents are copied and not the pointer. Sharing it would
    // free it twice.
    if (kernelEvent != nullptr && other.kernelEvent != nullptr)
        *kernelEvent = *other.kernelEvent;
}

GLEvent& GLEvent::operator=(const GLEvent& other) {
    type = other.type;
    message = other.message;
    modifiers = other.modifiers;
    claimed = other.claimed;
    screen = other.screen;
    where = other.where;
    plane = other.plane;
    if (kernelEvent != nullptr && other.kernelEvent != nullptr)
        *kernelEvent = *other.kernelEvent;
    return *this;
}

GLEvent::~GLEvent() {
    GLFree(kernelEvent);
    kernelEvent = nullptr;
}

void GLEvent::Refresh(unsigned mask) {
    if (kernelEvent != nullptr) {
        theKernel->GetEvent(static_cast<int32_t>(mask), kernelEvent);
        type = static_cast<int16_t>(kernelEvent->type);
        // Only the low 16 bits are kept: 0x12345 becomes 0x2345.
        message = static_cast<int16_t>(kernelEvent->message & 0xFFFF);
        modifiers = static_cast<int16_t>(kernelEvent->modifiers);
        where.SetPoint(kernelEvent->point);
        screen = kernelEvent->screen;
    }
    claimed = 0;
    // The kernel's point is global, so an old plane must not be left to convert it again.
    plane = nullptr;
}

void GLEvent::Refresh() {
    Refresh(kAllTypes);
}

void GLEvent::Localize(AbsGLPlane* p) {
    Qel_Point point = where.GetQelPoint();
    // Goes through global coordinates, so an event can pass straight from one plane to another. p
    // must not be null.
    if (plane != nullptr)
        plane->ToGlobal(&point);
    p->ToLocal(&point);
    where.SetPoint(point);
    plane = p;
}

void GLEvent::Globalize() {
    if (plane == nullptr)
        return;
    Qel_Point point = where.GetQelPoint();
    plane->ToGlobal(&point);
    where.SetPoint(point);
    plane = nullptr;
}
