/*
 * Plays a run of messages one after another through a narrator. Say and SayRange set the sequence
 * limits, and Start loads the first message and hands it to a talker. Cue then moves on to the
 * next message or ends the run, and Dispose cues the caller. Control thus returns to the messager
 * between messages.
 */
#include "GLMessager.h"
#include "GLCue.h"
#include "GLMessage.h"
#include "GLNarrator.h"

GLMessager::GLMessager()
    : mTalkers(GL_NEW("Glmsg") GLSetAsArray<GLNarrator>(1, 1)),
      mMessage(GL_NEW("Glmsg") GLMessage) {}

GLMessager::~GLMessager() {
    GLCue::Recall(this);
    while (mTalkers->NumElements() > 0) {
        GLNarrator* t = mTalkers->First();
        // Taken out before deletion, so the list never holds a dead talker. The messager owns
        // them.
        mTalkers->Remove(t);
        delete t;
    }
    delete mTalkers;
    delete mMessage;
}

int GLMessager::Start(int module, int noun, int verb, int cond, GLObject* caller) {
    mCaller = caller;
    if (mMessage->Fill(module, noun, verb, cond, mCurSeq) != 0)
        DoIt();
    else
        Dispose();
    return mMessage->GetTalker() != 0 ? 1 : 0;
}

int GLMessager::Say(int module, int noun, int verb, int cond, int seq, GLObject* caller) {
    // Sequence 0 means from 1 to the end; 5 means message 5 alone.
    mCurSeq = seq == 0 ? 1 : seq;
    mLastSeq = seq == 0 ? kToTheEnd : seq;
    return Start(module, noun, verb, cond, caller);
}

int GLMessager::SayRange(int module, int noun, int verb, int cond, int firstSeq, int lastSeq,
                         GLObject* caller) {
    mCurSeq = firstSeq;
    mLastSeq = lastSeq == 0 ? kToTheEnd : lastSeq;
    return Start(module, noun, verb, cond, caller);
}

void GLMessager::DoIt() {
    if (GLNarrator* t = FindTalker(mMessage->GetTalker()))
        t->Say(mMessage, this);
    else
        Dispose();
}

GLNarrator* GLMessager::FindTalker(int) {
    // The talker number is ignored: the first narrator in the list speaks every message, and one
    // is made if there is none.
    if (mTalkers->NumElements() > 0)
        return mTalkers->First();
    GLNarrator* t = GL_NEW("Glmsg") GLNarrator;
    mTalkers->AddToEnd(t);
    return t;
}

void GLMessager::Cue(GLCue* cue) {
    Cue(cue != nullptr ? cue->value : 0);
}

void GLMessager::Cue(int aborted) {
    if (aborted != 0)
        mAborted = 1;
    if (aborted == 0) {
        ++mCurSeq;
        // For the range 2 to 4, cues move mCurSeq to 3 and 4; the next makes it 5 and ends the
        // run. A failed Fill ends it early.
        if (mCurSeq <= mLastSeq && mMessage->Fill() != 0) {
            DoIt();
            return;
        }
    }
    Dispose();
}

void GLMessager::Dispose() {
    if (mCaller != nullptr)
        GL_NEW("Glmsg") GLCue(mCaller, this, mAborted, nullptr);
    // Reset after the cue has taken the value, so the next run starts clean.
    mAborted = 0;
}
