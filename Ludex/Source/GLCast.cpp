#include "GLCast.h"
#include "GLAlloc.h"
#include "GLEvent.h"
#include "GLScreenItem.h"
#include "GLTarget.h"

GL_DEFINE_ALLOCATION_OPERATORS(GLCast)

namespace {
// Screen items and targets are GLObjects by their first base, so their sets hold the
// object's own address; any object may be looked for in them.
GLScreenItem* AsScreenItem(GLObject* o) {
    return reinterpret_cast<GLScreenItem*>(o);
}
GLTarget* AsTarget(GLObject* o) {
    return reinterpret_cast<GLTarget*>(o);
}
// Whether o is another part of an object whose screen item is elsewhere: the feature part
// of a cel carries the screen-item flag too, but it is never a screen item of its own.
bool IsOtherPartOfScreenItem(GLObject* o) {
    const GLScreenItem* item = dynamic_cast<GLScreenItem*>(o);
    return item != nullptr && static_cast<const GLObject*>(item) != o;
}
} // namespace

GLCast::GLCast()
    : mScreenItemSet(GL_NEW("Glcast") GLSetAsArray<GLScreenItem>(kSetCapacity, kSetDelta)),
      mDoItSet(GL_NEW("Glcast") GLSetAsArray<GLObject>(kSetCapacity, kSetDelta)),
      mEventSet(GL_NEW("Glcast") GLSetAsArray<GLTarget>(kSetCapacity, kSetDelta)) {}

GLCast::~GLCast() {
    delete mScreenItemSet;
    delete mDoItSet;
    delete mEventSet;
}

void GLCast::Add(GLObject* o) {
    if (o->IsScreenItem() != 0 && !IsOtherPartOfScreenItem(o))
        mScreenItemSet->AddToEnd(AsScreenItem(o));
    if (o->NeedsDoIt() != 0)
        mDoItSet->AddToEnd(o);
    if (o->NeedsEvent() != 0)
        mEventSet->AddToEnd(AsTarget(o));
}

void GLCast::Remove(GLObject* o) {
    mScreenItemSet->Remove(AsScreenItem(o));
    mDoItSet->Remove(o);
    mEventSet->Remove(AsTarget(o));
}

void GLCast::AddToEvents(GLObject* o) {
    o->NeedsEvent(1);
    mEventSet->AddToEnd(AsTarget(o));
}

void GLCast::RemoveFromEvents(GLObject* o) {
    o->NeedsEvent(0);
    mEventSet->Remove(AsTarget(o));
}

int GLCast::IsInCast(GLObject* o) const {
    return IsInScreenItemSet(AsScreenItem(o)) != 0 || IsInDoItSet(o) != 0 ||
                   IsInEventSet(AsTarget(o)) != 0
               ? 1
               : 0;
}

int GLCast::IsInScreenItemSet(GLScreenItem* item) const {
    return mScreenItemSet->IsInList(item);
}

int GLCast::IsInDoItSet(GLObject* o) const {
    return mDoItSet->IsInList(o);
}

int GLCast::IsInEventSet(GLTarget* t) const {
    return mEventSet->IsInList(t);
}

void GLCast::DoIt() {
    for (int i = 0; i < mDoItSet->NumElements(); ++i)
        mDoItSet->At(i)->DoIt();
}

int GLCast::HandleEvent(GLEvent* event) {
    for (int i = 0; i < mEventSet->NumElements(); ++i) {
        mEventSet->At(i)->HandleEvent(event);
        if (event->claimed == 1)
            break;
    }
    return event->claimed;
}
