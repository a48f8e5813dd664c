// The objects that live on a plane, in three sets (none owned): its screen items, the
// objects it runs each cycle, and the targets it offers input to, in order.
#pragma once

#include "GLExport.h"
#include "KernelList.h"

class GLEvent;

class GL_EXPORT GLCast {
public:
    static constexpr int kSetCapacity = 10;
    static constexpr int kSetDelta = 10;

    GLCast();
    GLCast(const GLCast&) = delete;
    GLCast& operator=(const GLCast&) = delete;
    virtual ~GLCast();

    // Into each set the object's flags ask for (screen item, per-cycle, event), at the end
    // and only when not there yet.
    void Add(GLObject* o);
    // Out of every set.
    void Remove(GLObject* o);
    // Sets the object's event flag and appends it to the event set when absent.
    void AddToEvents(GLObject* o);
    // Clears the event flag and takes it out of the event set.
    void RemoveFromEvents(GLObject* o);

    int IsInCast(GLObject* o) const;
    int IsInScreenItemSet(GLScreenItem* item) const;
    int IsInDoItSet(GLObject* o) const;
    int IsInEventSet(GLTarget* t) const;
    GLSetAsArray<GLTarget>* GetEventSet() const { return mEventSet; }
    GLSetAsArray<GLScreenItem>* GetScreenItemSet() const { return mScreenItemSet; }
    GLSetAsArray<GLObject>* GetDoItSet() const { return mDoItSet; }

    // Runs each member of the per-cycle set (the count re-read at every step).
    void DoIt();
    // Offers the event to the event set in order until it is claimed; the claimed flag.
    int HandleEvent(GLEvent* event);

    GL_ALLOCATION_OPERATORS

private:
    GLSetAsArray<GLScreenItem>* mScreenItemSet;
    GLSetAsArray<GLObject>* mDoItSet;
    GLSetAsArray<GLTarget>* mEventSet;
};
