#include "GLScript.h"
#include "GLAlloc.h"

GLScript::GLScript(StateFunction fn) : GLScript(fn, 0, 0, nullptr) {}

GLScript::GLScript(StateFunction fn, int firstState) : GLScript(fn, firstState, 0, nullptr) {}

GLScript::GLScript(StateFunction fn, int firstState, int v)
    : GLScript(fn, firstState, v, nullptr) {}

GLScript::GLScript(StateFunction fn, int firstState, int v, void* d)
    : GLTimer(nullptr, kNone, 0, v, d), mState(firstState - 1), mStateFunction(fn) {
    client = this;
    cuer = nullptr;
    // The first state runs now; a deletion from it waits for the script's next turn.
    mConstructing = true;
    GLScript::Cue();
    mConstructing = false;
}

GLScript::~GLScript() {
    LeaveDoItList();
    if (cuer != nullptr)
        cuer->Cue(this);
}

void GLScript::operator delete(GLScript* script, std::destroying_delete_t) {
    if (script->mConstructing) {
        script->mDeletePending = true;
        return;
    }
    script->~GLScript();
    GLFree(script);
}

void* GLScript::operator new(std::size_t size) {
    return GLObject::operator new(size);
}

void* GLScript::operator new(std::size_t size, const char* unit, int line) {
    return GLObject::operator new(size, unit, line);
}

void GLScript::operator delete(void* pointer) {
    GLFree(pointer);
}

void GLScript::operator delete(void* pointer, const char*, int) {
    GLFree(pointer);
}

void GLScript::ChangeState(int n) {
    mState = n;
    if (mStateFunction != nullptr)
        mStateFunction(this, n);
}

void GLScript::Cue() {
    if (mDeletePending)
        return;
    ChangeState(mState + 1);
}

void GLScript::Cue(GLCue*) {
    Cue();
}

void GLScript::DoIt() {
    if (mDeletePending) {
        delete this;
        return;
    }
    if (mTimerType != kNone && Check() != 0)
        Cue();
}

void GLScript::SetCycles(unsigned long n) {
    GLTimer::Init(kCycles, n);
}

void GLScript::SetTicks(unsigned long n) {
    GLTimer::Init(kTicks, n);
}

void GLScript::SetSeconds(unsigned long n) {
    GLTimer::Init(kSeconds, n);
}
