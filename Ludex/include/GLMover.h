// A mover walks one cel in a straight line to a destination, one step every moveSpeed
// ticks of the cel, each step no larger than the cel's moveStep; on arrival it cues its
// client. A path is a mover that visits a list of points in turn and cues its client
// after the last.
#pragma once

#include "GLObject.h"
#include "KernelList.h"

#include <cstdint>

class GLBresen;
class GLCel;
class GLPoint;

class GL_EXPORT GLMover : public GLObject {
public:
    explicit GLMover(GLCel* cel);
    GLMover(GLCel* cel, const GLPoint& dest);
    GLMover(GLCel* cel, const GLPoint& dest, GLObject* client);
    GLMover(const GLMover&) = delete;
    GLMover& operator=(const GLMover&) = delete;
    // Leaves the per-cycle list and, when it is the cel's mover, clears the cel's field.
    ~GLMover() override;

    // A step when one is due; the next destination on arrival.
    void DoIt() override;
    // From the cel's position toward dest (a running leg is dropped); the mover becomes the
    // cel's mover and joins the front of the per-cycle list.
    virtual void Start(const GLPoint& dest, GLObject* client);
    virtual void Start(const GLPoint& dest);
    // After arrival: Done.
    virtual void NextDest();

    // Off the per-cycle list, the leg dropped; the client is kept.
    void Stop();
    // One step: the cel moves and is updated; 1 on arrival.
    int DoStep();
    // Stops and cues the client.
    void Done();
    // The cel is being deleted: the mover stops without a cue and forgets it.
    void CelGone(GLCel* cel);

    GLCel* GetCel() const { return mCel; }
    GLObject* GetClient() const { return mClient; }
    int IsMoving() const { return mBresen != nullptr ? 1 : 0; }
    GLPoint& GetDest() { return *mDestPoint; }
    uint32_t GetNextStepTime() const { return mNextStepTime; }

protected:
    GLCel* mCel;
    GLObject* mClient = nullptr;
    GLBresen* mBresen = nullptr;
    GLPoint* mCurPoint;
    GLPoint* mDestPoint;
    uint32_t mNextStepTime = 0;
};

class GL_EXPORT GLPath : public GLMover {
public:
    explicit GLPath(GLCel* cel);
    GLPath(GLCel* cel, GLListAsArray<GLPoint>& points);
    GLPath(GLCel* cel, GLListAsArray<GLPoint>& points, GLObject* client);
    ~GLPath() override;

    using GLMover::Start;
    // Heads for the point at the current index; an empty list, or an index past its end,
    // finishes the path at once.
    void Start(GLListAsArray<GLPoint>& points);
    void Start(GLListAsArray<GLPoint>& points, GLObject* client);
    // The next point, or Done after the last.
    void NextDest() override;

    int GetIndex() const { return mIndex; }

protected:
    GLListAsArray<GLPoint>* mPoints = nullptr;
    int mIndex = 0;
};
