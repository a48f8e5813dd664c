// A state machine on a timer: a function receives (script, state) each time the script
// advances. A state arms a wait (SetCycles, SetTicks, SetSeconds), starts something that
// will cue the script, changes state itself, or deletes the script.
//
// The first state runs inside the constructor. A state function may delete its script
// there: the deletion then waits until the script's next turn on the per-cycle list (the
// object is still being constructed), and the script neither advances nor takes cues
// meanwhile.
#pragma once

#include "GLTimer.h"

#include <new>

class GL_EXPORT GLScript : public GLTimer {
public:
    using StateFunction = void (*)(GLScript* script, int state);

    explicit GLScript(StateFunction fn);
    GLScript(StateFunction fn, int state);
    GLScript(StateFunction fn, int state, int value);
    GLScript(StateFunction fn, int state, int value, void* data);
    // Leaves the per-cycle list and, when cuer is set, cues it with the script.
    ~GLScript() override;

    // Deleting a script from its first state (inside the constructor) waits; see above.
    static void operator delete(GLScript* script, std::destroying_delete_t);
    // The allocation of GLObject, and its release when construction fails.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const char* unit, int line);
    static void operator delete(void* pointer);
    static void operator delete(void* pointer, const char* unit, int line);

    void ChangeState(int n);
    // Advances by one state.
    void Cue() override;
    void Cue(GLCue* cue) override;
    // While a wait is armed: advances when it is over.
    void DoIt() override;

    void SetCycles(unsigned long n);
    void SetTicks(unsigned long n);
    void SetSeconds(unsigned long n);

    int GetState() const { return mState; }
    StateFunction GetStateFunction() const { return mStateFunction; }

protected:
    int mState;
    StateFunction mStateFunction;

private:
    bool mConstructing = false;
    bool mDeletePending = false;
};
