// An audio manager that writes every call it gets to a log ("Play 3 1 100 7 0") and
// answers a set result, for tests of the code that forwards to the audio manager. While
// it exists it is gAudioMgr (the previous one comes back afterwards).
#pragma once

#include "AudioMgr.h"

#include <cstdint>
#include <string>
#include <vector>

// A test sets the public answer fields, runs the code that forwards, then compares calls. The
// fields are read at each call, so an answer can be changed between two calls; the class itself
// does not clear calls, which grows until the test empties it.
class RecordingAudioMgr : public AudioMgr {
public:
    // Being built is enough to take over gAudioMgr; there is no separate install step.
    RecordingAudioMgr();
    // Puts back the saved pointer without looking at what gAudioMgr holds by then, so a pointer
    // stored there meanwhile is overwritten.
    ~RecordingAudioMgr() override;
    // A copy would hold the same mPrevious, and its destructor would reset gAudioMgr while the
    // first object is still in use.
    RecordingAudioMgr(const RecordingAudioMgr&) = delete;
    RecordingAudioMgr& operator=(const RecordingAudioMgr&) = delete;

    // Oldest call first, one string each: the method name, then the integer arguments with a space
    // before each. Pointer arguments do not appear.
    std::vector<std::string> calls;
    // Methods with an answer field of their own ignore this, and StartSync cuts it to 16 bits.
    int32_t result = 7;      // what every operation answers
    // Kept apart from result, so changing result leaves the channel count alone.
    int32_t channels = 2;    // what GetChannels answers
    // Differs from the default result, so a mix-up between the two shows in a test. The cue and
    // time pointers of the sync methods get fixed numbers instead.
    int32_t outValue = 42;   // written to every out argument
    // Given for locking and unlocking alike; no lock is remembered between calls.
    int32_t lockFound = 0;   // what LockSample answers
    int32_t soundType = 4;   // what GetSoundResourceType answers
    // One field serves both lookups, so they agree with each other whatever the arguments are.
    int32_t audio36 = -1;    // what FindAudio36 and FindAudio36Offset answer
    std::string audio36Name; // what MakeAudio36Name writes

    int32_t GetActiveCount() override;
    // Nonzero by default, since it answers result; a test that wants 0 here changes the other
    // answers with it.
    int32_t IsInitialized() override;
    int32_t SetStreamLimit(int32_t limit) override;
    int32_t Play(int32_t number, int32_t loop, int32_t volume, int32_t owner,
                 int32_t paused) override;
    int32_t Play36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                   int32_t loop, int32_t volume, int32_t paused) override;
    int32_t Preload(int32_t number, int32_t loop, int32_t volume, int32_t owner) override;
    int32_t Preload36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                      int32_t loop, int32_t volume) override;
    int32_t StopAll() override;
    int32_t Stop(int32_t number, int32_t owner) override;
    int32_t Stop36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq) override;
    int32_t SetLoop(int32_t number, int32_t loop, int32_t owner) override;
    int32_t SetLoop36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                      int32_t loop) override;
    int32_t PauseAll() override;
    int32_t ResumeAll() override;
    int32_t Pause(int32_t number, int32_t owner) override;
    int32_t Resume(int32_t number, int32_t owner) override;
    int32_t Pause36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq) override;
    int32_t Resume36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                     int32_t seq) override;
    int32_t GetGlobalPosition(int32_t* out) override;
    int32_t GetPosition(int32_t number, int32_t* out, int32_t owner) override;
    int32_t GetPosition36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                          int32_t* out) override;
    int32_t SetRate(int32_t rate) override;
    int32_t ResetRate() override;
    int32_t GetRate() override;
    int32_t SetBits(int32_t bits) override;
    int32_t ResetBits() override;
    int32_t GetBits() override;
    int32_t SetChannels(int32_t channels) override;
    int32_t ResetChannels() override;
    int32_t GetChannels() override;
    int32_t GetAutoVolAdjust() override;
    int32_t SetAutoVolAdjust(int32_t mode) override;
    int32_t SetGlobalDistort(int32_t value) override;
    int32_t SetDistort(int32_t number, int32_t value, int32_t owner) override;
    int32_t SetDistort36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                         int32_t value) override;
    int32_t GetGlobalVolume() override;
    int32_t SetGlobalVolume(int32_t volume) override;
    int32_t GetVolume(int32_t number, int32_t* out, int32_t owner) override;
    int32_t GetVolume36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                        int32_t* out) override;
    int32_t SetVolume(int32_t number, int32_t volume, int32_t owner) override;
    int32_t SetVolume36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                        int32_t volume) override;
    int32_t Fade(int32_t number, int32_t target, int32_t ticksPerStep, int32_t step,
                 int32_t stopAtEnd, int32_t owner) override;
    int32_t Fade36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                   int32_t target, int32_t ticksPerStep, int32_t step, int32_t stopAtEnd) override;
    int32_t GetTrackedSample() override;
    int32_t SetPan(int32_t number, int32_t pan, int32_t owner) override;
    int32_t SetPan36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                     int32_t pan) override;
    int32_t StopPan(int32_t number, int32_t owner) override;
    int32_t StopPan36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                      int32_t seq) override;
    int32_t GetDACCritical() override;
    int32_t SetDACCritical(int32_t flag) override;
    int32_t LockSample(int32_t number, int32_t lock) override;
    // Returns nothing, so the log entry is its one effect.
    void UnloadSample(int32_t number) override;
    void MakeAudio36Name(int32_t type, char* out, int32_t module, int32_t noun, int32_t verb,
                         int32_t cond, int32_t seq) override;
    int32_t FindAudio36Offset(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                              int32_t seq) override;
    int32_t FindAudio36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                        int32_t* size) override;
    int32_t GetSoundResourceType(int32_t number) override;
    uint16_t StartSync(int32_t number, int16_t* cue) override;
    int32_t StartSync36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                        int16_t* cue) override;
    void NextSync(int16_t* time, int16_t* cue) override;
    // Changes no sync state: NextSync gives the same pair before and after.
    void StopSync() override;

private:
    // Logs the name and the values, answers result.
    template <class... V> int32_t Note(const char* name, V... values);
    // Answers 1 when it wrote and 0 for a null pointer.
    int32_t Out(int32_t* out);
    // Not owned. It must outlive this object, because the destructor makes it the audio manager
    // again; no call is forwarded to it.
    AudioMgr* mPrevious;
};
