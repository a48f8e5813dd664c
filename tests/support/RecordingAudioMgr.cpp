/*
 * Logs the calls meant for the audio manager and answers them with values the test has set,
 * without playing anything. Most methods hand their name and integer arguments to Note, which adds
 * one line to calls and returns result. Methods with an out argument fill it through Out or write
 * it themselves, and lookups with an answer of their own use Note for the log alone. Calls arrive
 * through gAudioMgr, which points here from construction to destruction.
 */
#include "RecordingAudioMgr.h"

#include "Singletons.h"

#include <cstring>

// The old pointer is saved before the body overwrites the global. With two of these alive, the
// later one holds the earlier as mPrevious, so they have to be destroyed in reverse order, or
// gAudioMgr ends up pointing at a destroyed object.
RecordingAudioMgr::RecordingAudioMgr() : mPrevious(gAudioMgr) {
    gAudioMgr = this;
}

RecordingAudioMgr::~RecordingAudioMgr() {
    gAudioMgr = mPrevious;
}

// Builds the log line from the name and each value after a space, so Note("Play", 3, 1, 100, 7, 0)
// adds "Play 3 1 100 7 0" and Note("StopAll") adds just the name. The template body can live here
// because its callers are all in this file.
template <class... V> int32_t RecordingAudioMgr::Note(const char* name, V... values) {
    // The fold over the comma runs from left to right, which keeps the values in argument order.
    std::string call = name;
    ((call += " " + std::to_string(values)), ...);
    calls.push_back(call);
    return result;
}

// Passes over a null pointer, so callers that want no value can be tested too. The write leaves no
// trace in the log.
int32_t RecordingAudioMgr::Out(int32_t* out) {
    if (out != nullptr)
        *out = outValue;
    return out != nullptr ? 1 : 0;
}

// The count is not worked out from earlier Play and Stop calls; it is result, 7 unless the test
// changes it.
int32_t RecordingAudioMgr::GetActiveCount() {
    return Note("GetActiveCount");
}

int32_t RecordingAudioMgr::IsInitialized() {
    return Note("IsInitialized");
}

int32_t RecordingAudioMgr::SetStreamLimit(int32_t limit) {
    return Note("SetStreamLimit", limit);
}

int32_t RecordingAudioMgr::Play(int32_t number, int32_t loop, int32_t volume, int32_t owner,
                                int32_t paused) {
    return Note("Play", number, loop, volume, owner, paused);
}

// The five numbers from module to seq pick the sound, and there is no owner: Play36(1, 2, 3, 4, 5,
// 1, 100, 0) gives "Play36 1 2 3 4 5 1 100 0".
int32_t RecordingAudioMgr::Play36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                  int32_t seq, int32_t loop, int32_t volume, int32_t paused) {
    return Note("Play36", module, noun, verb, cond, seq, loop, volume, paused);
}

int32_t RecordingAudioMgr::Preload(int32_t number, int32_t loop, int32_t volume, int32_t owner) {
    return Note("Preload", number, loop, volume, owner);
}

int32_t RecordingAudioMgr::Preload36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                     int32_t seq, int32_t loop, int32_t volume) {
    return Note("Preload36", module, noun, verb, cond, seq, loop, volume);
}

int32_t RecordingAudioMgr::StopAll() {
    return Note("StopAll");
}

int32_t RecordingAudioMgr::Stop(int32_t number, int32_t owner) {
    return Note("Stop", number, owner);
}

int32_t RecordingAudioMgr::Stop36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                  int32_t seq) {
    return Note("Stop36", module, noun, verb, cond, seq);
}

int32_t RecordingAudioMgr::SetLoop(int32_t number, int32_t loop, int32_t owner) {
    return Note("SetLoop", number, loop, owner);
}

int32_t RecordingAudioMgr::SetLoop36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                     int32_t seq, int32_t loop) {
    return Note("SetLoop36", module, noun, verb, cond, seq, loop);
}

int32_t RecordingAudioMgr::PauseAll() {
    return Note("PauseAll");
}

int32_t RecordingAudioMgr::ResumeAll() {
    return Note("ResumeAll");
}

int32_t RecordingAudioMgr::Pause(int32_t number, int32_t owner) {
    return Note("Pause", number, owner);
}

int32_t RecordingAudioMgr::Resume(int32_t number, int32_t owner) {
    return Note("Resume", number, owner);
}

int32_t RecordingAudioMgr::Pause36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                   int32_t seq) {
    return Note("Pause36", module, noun, verb, cond, seq);
}

int32_t RecordingAudioMgr::Resume36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                    int32_t seq) {
    return Note("Resume36", module, noun, verb, cond, seq);
}

// The caller gets two values, outValue through the pointer and result as the return, 42 and 7 by
// default, so a test can see which of them is passed on.
int32_t RecordingAudioMgr::GetGlobalPosition(int32_t* out) {
    Out(out);
    return Note("GetGlobalPosition");
}

// The out pointer sits between number and owner but is left out of the log: number 3 and owner 7
// give "GetPosition 3 7".
int32_t RecordingAudioMgr::GetPosition(int32_t number, int32_t* out, int32_t owner) {
    Out(out);
    return Note("GetPosition", number, owner);
}

int32_t RecordingAudioMgr::GetPosition36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                         int32_t seq, int32_t* out) {
    Out(out);
    return Note("GetPosition36", module, noun, verb, cond, seq);
}

// The rate is only logged. GetRate still answers result afterwards, not the rate given here.
int32_t RecordingAudioMgr::SetRate(int32_t rate) {
    return Note("SetRate", rate);
}

int32_t RecordingAudioMgr::ResetRate() {
    return Note("ResetRate");
}

int32_t RecordingAudioMgr::GetRate() {
    return Note("GetRate");
}

int32_t RecordingAudioMgr::SetBits(int32_t bits) {
    return Note("SetBits", bits);
}

int32_t RecordingAudioMgr::ResetBits() {
    return Note("ResetBits");
}

int32_t RecordingAudioMgr::GetBits() {
    return Note("GetBits");
}

// The parameter hides the member of the same name, so the log shows the argument, and the value
// GetChannels answers stays as the test set it.
int32_t RecordingAudioMgr::SetChannels(int32_t channels) {
    return Note("SetChannels", channels);
}

int32_t RecordingAudioMgr::ResetChannels() {
    return Note("ResetChannels");
}

int32_t RecordingAudioMgr::GetAutoVolAdjust() {
    return Note("GetAutoVolAdjust");
}

int32_t RecordingAudioMgr::SetAutoVolAdjust(int32_t mode) {
    return Note("SetAutoVolAdjust", mode);
}

int32_t RecordingAudioMgr::SetGlobalDistort(int32_t value) {
    return Note("SetGlobalDistort", value);
}

int32_t RecordingAudioMgr::SetDistort(int32_t number, int32_t value, int32_t owner) {
    return Note("SetDistort", number, value, owner);
}

int32_t RecordingAudioMgr::SetDistort36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                        int32_t seq, int32_t value) {
    return Note("SetDistort36", module, noun, verb, cond, seq, value);
}

int32_t RecordingAudioMgr::GetGlobalVolume() {
    return Note("GetGlobalVolume");
}

int32_t RecordingAudioMgr::SetGlobalVolume(int32_t volume) {
    return Note("SetGlobalVolume", volume);
}

int32_t RecordingAudioMgr::GetVolume(int32_t number, int32_t* out, int32_t owner) {
    Out(out);
    return Note("GetVolume", number, owner);
}

int32_t RecordingAudioMgr::GetVolume36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                       int32_t seq, int32_t* out) {
    Out(out);
    return Note("GetVolume36", module, noun, verb, cond, seq);
}

int32_t RecordingAudioMgr::SetVolume(int32_t number, int32_t volume, int32_t owner) {
    return Note("SetVolume", number, volume, owner);
}

int32_t RecordingAudioMgr::SetVolume36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                       int32_t seq, int32_t volume) {
    return Note("SetVolume36", module, noun, verb, cond, seq, volume);
}

// The log has stopAtEnd before owner. No volume changes, so GetVolume goes on writing outValue
// whatever the target was.
int32_t RecordingAudioMgr::Fade(int32_t number, int32_t target, int32_t ticksPerStep, int32_t step,
                                int32_t stopAtEnd, int32_t owner) {
    return Note("Fade", number, target, ticksPerStep, step, stopAtEnd, owner);
}

int32_t RecordingAudioMgr::Fade36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                  int32_t seq, int32_t target, int32_t ticksPerStep, int32_t step,
                                  int32_t stopAtEnd) {
    return Note("Fade36", module, noun, verb, cond, seq, target, ticksPerStep, step, stopAtEnd);
}

int32_t RecordingAudioMgr::GetTrackedSample() {
    return Note("GetTrackedSample");
}

int32_t RecordingAudioMgr::SetPan(int32_t number, int32_t pan, int32_t owner) {
    return Note("SetPan", number, pan, owner);
}

int32_t RecordingAudioMgr::SetPan36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                    int32_t seq, int32_t pan) {
    return Note("SetPan36", module, noun, verb, cond, seq, pan);
}

int32_t RecordingAudioMgr::StopPan(int32_t number, int32_t owner) {
    return Note("StopPan", number, owner);
}

int32_t RecordingAudioMgr::StopPan36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                     int32_t seq) {
    return Note("StopPan36", module, noun, verb, cond, seq);
}

int32_t RecordingAudioMgr::GetDACCritical() {
    return Note("GetDACCritical");
}

int32_t RecordingAudioMgr::SetDACCritical(int32_t flag) {
    return Note("SetDACCritical", flag);
}

int32_t RecordingAudioMgr::GetChannels() {
    Note("GetChannels");
    return channels;
}

int32_t RecordingAudioMgr::LockSample(int32_t number, int32_t lock) {
    Note("LockSample", number, lock);
    return lockFound;
}

void RecordingAudioMgr::UnloadSample(int32_t number) {
    Note("UnloadSample", number);
}

// The copy has no length limit: out must be non-null and hold audio36Name with its terminating
// zero. The pointer itself is not logged.
void RecordingAudioMgr::MakeAudio36Name(int32_t type, char* out, int32_t module, int32_t noun,
                                        int32_t verb, int32_t cond, int32_t seq) {
    Note("MakeAudio36Name", type, module, noun, verb, cond, seq);
    std::strcpy(out, audio36Name.c_str());
}

int32_t RecordingAudioMgr::FindAudio36Offset(int32_t module, int32_t noun, int32_t verb,
                                             int32_t cond, int32_t seq) {
    Note("FindAudio36Offset", module, noun, verb, cond, seq);
    return audio36;
}

// The size gets outValue whatever audio36 holds, even at its default of -1.
int32_t RecordingAudioMgr::FindAudio36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                       int32_t seq, int32_t* size) {
    Note("FindAudio36", module, noun, verb, cond, seq);
    Out(size);
    return audio36;
}

int32_t RecordingAudioMgr::GetSoundResourceType(int32_t number) {
    Note("GetSoundResourceType", number);
    return soundType;
}

// The cue gets a fixed 0, not outValue, and a null cue is passed over.
uint16_t RecordingAudioMgr::StartSync(int32_t number, int16_t* cue) {
    if (cue != nullptr)
        *cue = 0;
    // Only the low 16 bits of result survive: 7 stays 7, but -1 comes back as 65535, where
    // StartSync36 returns -1 unchanged.
    return static_cast<uint16_t>(Note("StartSync", number));
}

int32_t RecordingAudioMgr::StartSync36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                       int32_t seq, int16_t* cue) {
    if (cue != nullptr)
        *cue = 0;
    return Note("StartSync36", module, noun, verb, cond, seq);
}

// Both pointers must be non-null, since they are written without a check. Every call gives the
// same pair, 10 and 20, so the cues do not advance.
void RecordingAudioMgr::NextSync(int16_t* time, int16_t* cue) {
    Note("NextSync");
    *time = 10;
    *cue = 20;
}

void RecordingAudioMgr::StopSync() {
    Note("StopSync");
}
