// Says a message, or a run of its sequence numbers, by handing each line to a talker
// (FindTalker) and going on when the talker cues it; cues its caller at the end with 1
// when the player skipped, else 0.
#pragma once

#include "GLObject.h"
#include "KernelList.h"

class GLMessage;
class GLNarrator;

class GL_EXPORT GLMessager : public GLObject {
public:
    static constexpr int kToTheEnd = 0x7FFF;

    GLMessager();
    GLMessager(const GLMessager&) = delete;
    GLMessager& operator=(const GLMessager&) = delete;
    // Deletes every talker (which cue nobody), the talker set and the message.
    ~GLMessager() override;

    // Seq 0 says sequences 1 to the end, another seq that one alone. 1 when the first
    // message has a talker number; a missing message cues the caller at once.
    int Say(int module, int noun, int verb, int cond, int seq, GLObject* caller);
    // Sequences firstSeq to lastSeq (0: to the end).
    int SayRange(int module, int noun, int verb, int cond, int firstSeq, int lastSeq,
                 GLObject* caller);
    // Hands the current message to its talker.
    void DoIt() override;
    void Cue(GLCue* cue) override;
    // A line ended (skipped when aborted is non-zero).
    void Cue(int aborted);
    // The talker of a talker number; the library's messager has one plain narrator.
    virtual GLNarrator* FindTalker(int talker);
    // Cues the caller with the skip flag.
    void Dispose();

    GLMessage* GetMessage() const { return mMessage; }
    GLSetAsArray<GLNarrator>* GetTalkers() const { return mTalkers; }
    int GetCurSeq() const { return mCurSeq; }
    int GetLastSeq() const { return mLastSeq; }

protected:
    GLObject* mCaller = nullptr;
    int mCurSeq = 0;
    int mLastSeq = 0;
    GLSetAsArray<GLNarrator>* mTalkers;
    GLMessage* mMessage;
    int mAborted = 0;

private:
    int Start(int module, int noun, int verb, int cond, GLObject* caller);
};
