// A cue that waits a number of cycles, ticks (60 a second, against the game's tick count
// of the cycle) or seconds of the clock before it delivers once and deletes itself.
#pragma once

#include "GLCue.h"

#include <cstdint>

class GL_EXPORT GLTimer : public GLCue {
public:
    enum TimerType : int32_t {
        kNone = 0,
        kCycles = 1,
        kTicks = 2,
        kSeconds = 3,
    };

    GLTimer(GLObject* client, TimerType type, unsigned long count);
    GLTimer(GLObject* client, TimerType type, unsigned long count, int value);
    GLTimer(GLObject* client, TimerType type, unsigned long count, int value, void* data);
    ~GLTimer() override;

    // Arms the timer. A count of 0 cycles fires on the next check; any other type than
    // the three never fires.
    void Init(TimerType type, unsigned long count);
    using GLCue::Init;
    // 1 when the wait is over (the timer is then disarmed).
    int Check() override;

    TimerType GetTimerType() const { return mTimerType; }

protected:
    TimerType mTimerType = kNone;
    uint32_t mCyclesLeft = 0;
    // Seconds still to wait (kSeconds), counted on the 12-hour clock since mSecondsSeen.
    uint32_t mSecondsDue = 0;
    uint32_t mTicksDue = 0;

private:
    // The clock as seconds since the start of its 12-hour dial.
    static uint32_t ClockSeconds();
    void Disarm();

    uint32_t mSecondsSeen = 0;
};
