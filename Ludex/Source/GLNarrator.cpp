/*
 * Presents one message as text, audio or both, then cues the caller. Say works out an end tick and
 * joins the do-it list and the event hogs. DoIt ends the message when time runs out, HandleEvent
 * when the user clicks or presses a key, and both go through Done.
 */
#include "GLNarrator.h"
#include "GLCue.h"
#include "GLEvent.h"
#include "GLEventHandlerSet.h"
#include "GLGame.h"
#include "GLKernel.h"
#include "GLMessage.h"
#include "GLUser.h"

#include <cstring>

namespace {
constexpr int16_t kEnter = 13;
constexpr int16_t kEscape = 27;
constexpr int16_t kSkipModifier = 0x1; // right button, or Shift held
constexpr int32_t kFullVolume = 127;

GLEventHandlerSet* Hogs() {
    GLGame* game = TheGLGame();
    return game != nullptr && game->GetUser() != nullptr ? game->GetUser()->GetHogs() : nullptr;
}
} // namespace

GLNarrator::GLNarrator() = default;

GLNarrator::GLNarrator(GLTextView* view) : mTextView(view) {}

GLNarrator::~GLNarrator() {
    Leave();
}

void GLNarrator::Leave() {
    if (GLSetAsArray<GLObject>* list = TheDoItList())
        list->Remove(this);
    if (GLEventHandlerSet* hogs = Hogs())
        hogs->Remove(this);
}

void GLNarrator::Say(GLMessage* m, GLObject* caller) {
    mMessage = m;
    mCaller = caller;
    mEndTime = 0;
    GLGame* game = TheGLGame();
    if (game != nullptr && game->GetTextOn() != 0)
        StartText();
    if (game != nullptr && game->GetSpeechOn() != 0)
        StartAudio();
    // Until here mEndTime is a length, and a nonzero audio length has replaced the text length.
    // Adding the current tick makes it a deadline: audio returning 120 at tick 1000 gives 121,
    // then 1121, so DoIt can first finish at tick 1122.
    mEndTime += TheCurTicks();
    if (GLSetAsArray<GLObject>* list = TheDoItList())
        list->AddToFront(this);
    if (GLEventHandlerSet* hogs = Hogs(); hogs != nullptr && hogs->IsInList(this) == 0)
        hogs->AddToFront(this);
    mTalking = 1;
}

void GLNarrator::StartText() {
    const char* text = mMessage != nullptr ? mMessage->GetText() : nullptr;
    const std::size_t length = text != nullptr ? std::strlen(text) : 0;
    mEndTime = static_cast<uint32_t>(length) * kTicksPerCharacter;
    Display();
}

void GLNarrator::StartAudio() {
    if (mMessage == nullptr)
        return;
    const int32_t r =
        theKernel->AudioPlay36(mMessage->GetModule(), mMessage->GetNoun(), mMessage->GetVerb(),
                               mMessage->GetCond(), mMessage->GetSeq(), 0, kFullVolume, 0);
    if (r != 0)
        mEndTime = static_cast<uint32_t>(r) + 1;
}

void GLNarrator::DoIt() {
    if (mTalking == 0 || TheCurTicks() <= mEndTime)
        return;
    int32_t volume = 0;
    // The deadline alone is not enough; the kernel's volume query for this message must also
    // return 0.
    if (theKernel->AudioGetVolume36(mMessage->GetModule(), mMessage->GetNoun(), mMessage->GetVerb(),
                                    mMessage->GetCond(), mMessage->GetSeq(), &volume) == 0)
        Done(0);
}

int GLNarrator::HandleEvent(GLEvent* e) {
    if (e == nullptr)
        return 1;
    // Claimed even while nothing is being said, so the caller sees each non-null event as taken.
    e->claimed = 1;
    if (mTalking == 0)
        return 1;
    if (e->type == GLEvent::kMouseUp)
        Done((e->modifiers & kSkipModifier) != 0 ? 1 : 0);
    else if (e->type == GLEvent::kKeyUp && e->message == kEnter)
        Done(0);
    else if (e->type == GLEvent::kKeyUp && e->message == kEscape)
        Done(1);
    return 1;
}

void GLNarrator::Done(int aborted) {
    // Leaves both lists before the cue is made, so this object is no longer polled or sent events
    // for a finished message.
    Leave();
    if (mMessage != nullptr)
        theKernel->AudioStop36(mMessage->GetModule(), mMessage->GetNoun(), mMessage->GetVerb(),
                               mMessage->GetCond(), mMessage->GetSeq());
    mTalking = 0;
    if (mCaller != nullptr)
        GL_NEW("Gltalker") GLCue(mCaller, this, aborted, nullptr);
}

void GLNarrator::Display() {}
