// The game's planes in descending priority (not owned); equal priorities keep the order
// in which they were added. Runs every plane's cast each cycle and routes input to the
// planes from front to back.
#pragma once

#include "GLPlane.h"
#include "KernelList.h"

class GLEvent;

class GL_EXPORT GLPlaneManager : public GLSetAsArray<AbsGLPlane> {
public:
    GLPlaneManager();
    ~GLPlaneManager() override;

    // Behind every plane of the same or a higher priority; nothing when already there.
    void Add(AbsGLPlane* p);
    void Remove(AbsGLPlane* p);
    // Moves p to its place for its current priority.
    void Update(AbsGLPlane* p);
    void DoIt();
    // Each plane (front first) that holds the event's position gets it in its own
    // coordinates; a plane whose cast claims it ends the walk. The claimed flag.
    int HandleEvent(GLEvent* event);
};
