// One message of the kernel's message resources: the five keys asked for, the keys and
// the talker number of the message last fetched, and its text (owned).
#pragma once

#include "GLObject.h"

class GL_EXPORT GLMessage : public GLObject {
public:
    GLMessage() = default;
    GLMessage(const GLMessage&) = delete;
    GLMessage& operator=(const GLMessage&) = delete;
    ~GLMessage() override;

    // The message of the keys: its talker number, or 0 (and nothing else changes) when
    // there is none.
    int Fill(int module, int noun, int verb, int cond, int seq);
    // The next message of the kernel's current sequence, or 0 when there is none.
    int Fill();
    // Takes the keys of the message last fetched from the kernel.
    void GetKeys();

    int GetModule() const { return mModule; }
    int GetNoun() const { return mNoun; }
    int GetVerb() const { return mVerb; }
    int GetCond() const { return mCond; }
    int GetSeq() const { return mSeq; }
    int GetTalker() const { return mTalker; }
    const char* GetText() const { return mText; }

private:
    // A text buffer of size bytes in place of the old one.
    char* NewText(int size, int line);

    int mModule = -1;
    int mNoun = -1;
    int mVerb = -1;
    int mCond = -1;
    int mSeq = -1;
    int mLastKeys[5] = {-1, -1, -1, -1, -1};
    int mTalker = 0;
    char* mText = nullptr;
};
