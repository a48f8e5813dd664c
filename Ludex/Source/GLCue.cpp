/*
 * A one-shot notice that waits in the do-it list until Check passes, then calls its client and
 * deletes itself, so it must be created with new and not used afterwards.
 */
#include "GLCue.h"
#include "GLGame.h"
#include "GLKernel.h"

GLCue::GLCue(GLObject* c, GLObject* from, int v, void* d)
    : client(c), cuer(from), value(v), data(d) {
    // The constructor's own Init (a derived class's is not running yet).
    GLCue::Init();
}

GLCue::~GLCue() {
    LeaveDoItList();
}

void GLCue::Init() {
    if (GLSetAsArray<GLObject>* list = TheDoItList())
        list->AddToFront(this);
}

void GLCue::LeaveDoItList() {
    if (GLSetAsArray<GLObject>* list = TheDoItList())
        list->Remove(this);
}

void GLCue::DoIt() {
    if (Check() != 0)
        Cue();
}

int GLCue::Check() {
    return 1;
}

void GLCue::Cue() {
    if (client != nullptr)
        client->Cue(this);
    LeaveDoItList();
    delete this;
}

void GLCue::Recall(GLObject* c) {
    GLSetAsArray<GLObject>* list = TheDoItList();
    if (list == nullptr || c == nullptr)
        return;
    // Each deleted cue removes itself from the list, so walking backwards keeps the remaining
    // indexes valid.
    for (int i = list->NumElements() - 1; i >= 0; --i) {
        auto* cue = dynamic_cast<GLCue*>(list->At(i));
        if (cue != nullptr && cue != c && cue->client == c)
            delete cue;
    }
}
