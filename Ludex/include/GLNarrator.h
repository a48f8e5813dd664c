// The talker base: it says one message line (a derived talker shows the text in Display),
// plays the line's speech, keeps the line up for 5 ticks a character of text or the
// speech's length, takes all input while it talks (it is an event hog) and cues its
// caller when the line is done (value 0) or skipped (value 1).
#pragma once

#include "GLObject.h"

#include <cstdint>

class GLMessage;
class GLTextView;

class GL_EXPORT GLNarrator : public GLObject {
public:
    static constexpr uint32_t kTicksPerCharacter = 5;

    GLNarrator();
    // Keeps the view for a derived talker.
    explicit GLNarrator(GLTextView* view);
    GLNarrator(const GLNarrator&) = delete;
    GLNarrator& operator=(const GLNarrator&) = delete;
    // Leaves the per-cycle list and the hog set; cues nobody.
    ~GLNarrator() override;

    // Starts the line: text and speech as the game's switches say, the end time from the
    // game's tick count, and the narrator on the per-cycle list and in the hog set.
    void Say(GLMessage* m, GLObject* caller);
    void StartText();
    void StartAudio();
    // Ends the line once its time has passed and its speech has stopped.
    void DoIt() override;
    // Claims every event; a mouse-up or Enter ends the line, Escape or a right-button
    // (or Shift) mouse-up skips it.
    int HandleEvent(GLEvent* event) override;
    using GLObject::Cue;
    virtual void Done(int aborted);
    // Shows the text; nothing in the library.
    virtual void Display();

    GLMessage* GetMessage() const { return mMessage; }
    GLObject* GetCaller() const { return mCaller; }
    GLTextView* GetTextView() const { return mTextView; }
    uint32_t GetEndTime() const { return mEndTime; }
    int IsTalking() const { return mTalking; }

protected:
    GLMessage* mMessage = nullptr;
    GLObject* mCaller = nullptr;
    GLTextView* mTextView = nullptr;
    uint32_t mEndTime = 0;
    int mTalking = 0;

private:
    void Leave();
};
