// A notification sent after the fact: a cue puts itself at the front of the game's
// per-cycle list, so the walk that is running does not reach it; on the next walk it
// delivers Cue(this) to its client, leaves the list and deletes itself. Senders make it
// with new and forget it.
#pragma once

#include "GLObject.h"

class GL_EXPORT GLCue : public GLObject {
public:
    GLCue(GLObject* client, GLObject* cuer, int value, void* data);
    GLCue(const GLCue&) = delete;
    GLCue& operator=(const GLCue&) = delete;
    // Leaves the game's per-cycle list.
    ~GLCue() override;

    void DoIt() override;
    using GLObject::Cue;
    // Joins the front of the game's per-cycle list when not there yet.
    virtual void Init();
    // Delivers to the client, leaves the list and deletes the cue.
    virtual void Cue();
    // 1: a plain cue delivers on the first walk that reaches it.
    virtual int Check();
    // Deletes the cues on the per-cycle list that are still to reach client (an object
    // about to be deleted).
    static void Recall(GLObject* client);

    GLObject* client;
    GLObject* cuer;
    int value;
    void* data;

protected:
    void LeaveDoItList();
};
