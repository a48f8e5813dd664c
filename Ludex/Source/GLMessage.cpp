/*
 * Fetches a message from the kernel into a buffer it owns. Both Fill forms ask for the size,
 * allocate, read the text and then take over the keys, and both return the talker number, or 0
 * when nothing could be read.
 */
#include "GLMessage.h"
#include "GLAlloc.h"
#include "GLKernel.h"

GLMessage::~GLMessage() {
    GLFree(mText);
}

char* GLMessage::NewText(int size, int line) {
    // The old text goes first, so a pointer to it is dead after the next successful size query.
    GLFree(mText);
    mText = static_cast<char*>(GLAlloc(static_cast<std::size_t>(size), "Glmsg", line));
    // Leaves a valid empty string before the kernel writes.
    if (mText != nullptr)
        mText[0] = '\0';
    return mText;
}

int GLMessage::Fill(int module, int noun, int verb, int cond, int seq) {
    mModule = module;
    mNoun = noun;
    mVerb = verb;
    mCond = cond;
    mSeq = seq;
    int32_t size = 0;
    if (theKernel->MessageSize(module, noun, verb, cond, seq, &size) == 0 || size <= 0)
        return 0;
    char* text = NewText(size, __LINE__);
    if (text == nullptr)
        return 0;
    mTalker = theKernel->MessageGet(module, noun, verb, cond, seq, text, size);
    GetKeys();
    return mTalker;
}

// Passes no keys: the kernel itself tracks which message comes next.
int GLMessage::Fill() {
    int32_t size = 0;
    if (theKernel->MessageNextSize(&size) == 0 || size <= 0)
        return 0;
    char* text = NewText(size, __LINE__);
    if (text == nullptr)
        return 0;
    mTalker = theKernel->MessageNext(text, size);
    GetKeys();
    return mTalker;
}

void GLMessage::GetKeys() {
    KernelMessageKeys keys;
    theKernel->MessageGetKeys(&keys);
    // The keys the kernel reports replace those asked for.
    mLastKeys[0] = mModule = keys.module;
    mLastKeys[1] = mNoun = keys.noun;
    mLastKeys[2] = mVerb = keys.verb;
    mLastKeys[3] = mCond = keys.cond;
    mLastKeys[4] = mSeq = keys.seq;
}
