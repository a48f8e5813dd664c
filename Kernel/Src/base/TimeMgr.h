// The time manager: the kernel's tick count, 60 ticks a second, from the platform's
// millisecond clock. It can be paused (time spent in a movie does not count), and its
// count is part of a kernel save.
//
// Tick arithmetic runs on the wrapped 32-bit millisecond difference widened to 64 bits, so
// the count stays right past 16 days; ticks set are given back exactly (the millisecond
// offset rounds up). Counts up to 257,698,037 ticks (2^32 milliseconds) are kept.
#pragma once

#include "KernelObject.h"
#include "SaveSection.h"

#include <cstdint>
#include <ctime>

class TimeMgr : public KernelObject {
public:
    TimeMgr() = default;
    ~TimeMgr() override = default;

    // Saving writes the tick count (4 bytes); restoring sets it.
    void SaveRestore(SaveStream* stream, int saving) override;

    virtual uint32_t GetTicks();
    virtual uint32_t GetMilliseconds() = 0;
    virtual void SetTicks(uint32_t ticks);
    virtual void Reserved10() {}

    void Pause();
    void Resume();

protected:
    // Starts the count at 0; called by the constructor of the concrete manager.
    void Start();
    uint32_t Reference();

    uint32_t mStart = 0;     // clock value at tick 0
    uint32_t mPauseTime = 0; // clock value of the last pause
    bool mRunning = false;

private:
    SaveSectionEntry mSaveSection{SaveSection::Time, this};
};

class WinTimeMgr : public TimeMgr {
public:
    // enableMidi: the Windows-section setting, kept for the MIDI side.
    explicit WinTimeMgr(bool enableMidi);

    uint32_t GetMilliseconds() override;
    bool MidiEnabled() const { return mEnableMidi; }

private:
    bool mEnableMidi;
};

// The local wall-clock time packed into one number: mode 1 (hour12 << 12) | (minute << 6)
// | second, hour12 1 to 12; mode 2 (hour << 11) | (minute << 5) | (second / 2); mode 3
// ((year - 1980) << 9) | (month << 5) | day; any other mode 0.
uint32_t GetClockTime(int mode);
uint32_t PackClockTime(int mode, const std::tm& local);
