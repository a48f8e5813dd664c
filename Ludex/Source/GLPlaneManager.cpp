/*
 * Keeps planes sorted by falling priority and passes ticks and events to their casts, so an event
 * reaches the highest plane under it first.
 */
#include "GLPlaneManager.h"
#include "GLCast.h"
#include "GLEvent.h"

GLPlaneManager::GLPlaneManager() : GLSetAsArray<AbsGLPlane>(1, 1) {}

GLPlaneManager::~GLPlaneManager() = default;

void GLPlaneManager::Add(AbsGLPlane* p) {
    if (IsInList(p) != 0)
        return;
    int i = 0;
    // Equal priorities keep their order of arrival: adding a 5 to 10, 5, 5, 1 puts it after the
    // second 5.
    while (i < NumElements() && At(i)->GetPri() >= p->GetPri())
        ++i;
    if (i == 0)
        AddToFront(p);
    else
        AddAfter(At(i - 1), p);
}

void GLPlaneManager::Remove(AbsGLPlane* p) {
    GLSetAsArray<AbsGLPlane>::Remove(p);
}

void GLPlaneManager::Update(AbsGLPlane* p) {
    // Add ignores a plane already listed, so re-sorting needs the removal first.
    Remove(p);
    Add(p);
}

void GLPlaneManager::DoIt() {
    for (int i = 0; i < NumElements(); ++i)
        if (GLCast* cast = At(i)->GetCast())
            cast->DoIt();
}

int GLPlaneManager::HandleEvent(GLEvent* event) {
    for (int i = 0; i < NumElements(); ++i) {
        AbsGLPlane* plane = At(i);
        if (plane->OnMe(event->where) == 0)
            continue;
        event->Localize(plane);
        GLCast* cast = plane->GetCast();
        if (cast != nullptr && cast->HandleEvent(event) != 0)
            break;
        event->Globalize();
    }
    return event->claimed;
}
