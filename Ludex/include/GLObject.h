// The root of the library's objects: the three mFlags that tell a plane's cast which of its
// sets an object joins, and the per-cycle, input and cue operations every object offers.
#pragma once

#include "GLExport.h"

#include <cstdint>

class GLEvent;
class GLCue;

class GL_EXPORT GLObject {
public:
    enum : uint32_t {
        kIsScreenItem = 0x1,
        kNeedsDoIt = 0x2,
        kNeedsEvent = 0x4,
    };

    GLObject() = default;
    GLObject(const GLObject&) = default;
    GLObject& operator=(const GLObject&) = default;
    virtual ~GLObject();

    // Per-cycle work.
    virtual void DoIt();
    // An input event offered to the object; non-zero when the object takes it.
    virtual int HandleEvent(GLEvent* event);
    // A notification delivered by a cue.
    virtual void Cue(GLCue* cue);

    void NeedsDoIt(int on) { SetFlag(kNeedsDoIt, on); }
    void NeedsEvent(int on) { SetFlag(kNeedsEvent, on); }
    void IsScreenItem(int on) { SetFlag(kIsScreenItem, on); }
    // The flag word masked with the bit: a set flag reads 2, 4 or 1.
    int NeedsDoIt() const { return static_cast<int>(mFlags & kNeedsDoIt); }
    int NeedsEvent() const { return static_cast<int>(mFlags & kNeedsEvent); }
    int IsScreenItem() const { return static_cast<int>(mFlags & kIsScreenItem); }

    GL_ALLOCATION_OPERATORS

    uint32_t mFlags = 0;

private:
    void SetFlag(uint32_t bit, int on) { mFlags = on != 0 ? mFlags | bit : mFlags & ~bit; }
};
