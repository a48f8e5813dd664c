// The fake kernel's mixer, message cursor, robot player, movies and memory files.
#include "FakeKernel.h"

#include <algorithm>
#include <cstring>

namespace {
// Simulates a kernel's media services in memory: sounds, messages, robots, movies, resource locks
// and files. The Put methods register lengths, texts and cue lists, and later calls look them up,
// so anything unregistered fails its lookup. Samples and speech share one mixer, where string ids
// keep them apart, and both are started through Start. Nothing decodes or draws: AdvanceAudio
// moves sounds and fades on by a number of ticks, and AdvanceRobot moves a robot on by one frame.
// Calls that change state generally pass their name and arguments to Note before they act, so a
// refused call is noted too.
constexpr size_t kMixerSlots = 8;
// As the frame argument of RobotShowFrame, leaves the current frame as it is.
constexpr int32_t kKeep = 50000;
constexpr int32_t kRobotNone = 0;
constexpr int32_t kRobotPlaying = 1;
constexpr int32_t kRobotAtEnd = 2;
constexpr int32_t kRobotPaused = 3;
// Overwrites a working cue's frame once the cue is spent, so no real cue may sit on frame -1.
constexpr int32_t kUsedCue = -1;
constexpr int32_t kOpenRead = 1;
constexpr int32_t kVmdOpen = 1;
constexpr int32_t kVmdFinished = 5;

std::string SampleId(int32_t number) {
    return std::to_string(number);
}

// The word prefix keeps speech ids distinct from the plain numbers of SampleId, as both live in
// mMixer. The spaces matter too: without them module 1, noun 12 and module 11, noun 2 would give
// the same id.
std::string SpeechId(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq) {
    return "speech " + std::to_string(module) + " " + std::to_string(noun) + " " +
           std::to_string(verb) + " " + std::to_string(cond) + " " + std::to_string(seq);
}

// Each value brings its own leading space, so the result joins straight onto a call name:
// "AudioStop" with {5, 0} gives "AudioStop 5 0".
std::string Args(std::initializer_list<int32_t> values) {
    std::string s;
    for (int32_t v : values)
        s += " " + std::to_string(v);
    return s;
}
} // namespace

// The mixer.

void FakeKernel::PutSample(int32_t number, int32_t lengthTicks) {
    // Start copies the length into the mixer entry, so a new length here affects later starts and
    // not a sample already in the mixer.
    mSampleLengths[number] = lengthTicks;
}

void FakeKernel::PutSpeech(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                           int32_t lengthTicks) {
    mSpeechLengths[SpeechId(module, noun, verb, cond, seq)] = lengthTicks;
}

// The pointer leads into mMixer, so it must not be used after a sample is added or removed.
FakeKernel::MixerSample* FakeKernel::Find(const std::string& id) {
    auto it = std::find_if(mMixer.begin(), mMixer.end(),
                           [&](const MixerSample& s) { return s.id == id; });
    return it != mMixer.end() ? &*it : nullptr;
}

const FakeKernel::MixerSample* FakeKernel::Find(const std::string& id) const {
    auto it = std::find_if(mMixer.begin(), mMixer.end(),
                           [&](const MixerSample& s) { return s.id == id; });
    return it != mMixer.end() ? &*it : nullptr;
}

// A paused or preloaded sample counts as playing here, because the test is only whether it is in
// the mixer.
bool FakeKernel::IsPlaying(int32_t number) const {
    return Find(SampleId(number)) != nullptr;
}

// Gives -1 when the sample is not in the mixer, which keeps that case apart from a volume of 0.
int32_t FakeKernel::VolumeOf(int32_t number) const {
    const MixerSample* s = Find(SampleId(number));
    return s != nullptr ? s->volume : -1;
}

void FakeKernel::StopSample(const std::string& id) {
    std::erase_if(mMixer, [&](const MixerSample& s) { return s.id == id; });
}

// Returns the ticks left plus one, so a started sample of length 120 answers 121, and 0 is left to
// mean that no slot was free.
int32_t FakeKernel::Start(const std::string& id, int32_t length, int32_t loop, int32_t volume,
                          int32_t paused) {
    if (MixerSample* s = Find(id)) {
        // A paused sample that is played again carries on from where it stood. It keeps the loop
        // and volume it was first given, and the new ones are ignored; this is how a preloaded
        // sample gets going.
        if (s->paused && paused == 0) {
            s->paused = false;
            return s->ticksLeft + 1;
        }
        // Any other replay starts afresh. Removing the old entry before the slot check lets a
        // sample replace itself even when all eight slots are taken.
        StopSample(id);
    }
    if (mMixer.size() >= kMixerSlots)
        return 0;
    mMixer.push_back(MixerSample{id, length, length, volume, loop != 0, paused != 0});
    return length + 1;
}

// Works through each unpaused sample in order: fade first, then time, then loop wrap. Finished
// samples are erased after the loop, so the vector does not change while it is being walked. A
// paused sample's fade stands still along with its time.
void FakeKernel::AdvanceAudio(int32_t ticksPassed) {
    for (MixerSample& s : mMixer) {
        if (s.paused)
            continue;
        // A negative fadeTarget means that no fade is running.
        if (s.fadeTarget >= 0) {
            s.fadeClock += ticksPassed;
            // One call may cover several steps. With volume 100, target 70, step 20 and 5 ticks
            // per step, 12 ticks give 80, then 70 after clamping to the target. The fade ends
            // there with 2 ticks left on the clock.
            while (s.fadeTarget >= 0 && s.fadeClock >= s.fadeTicksPerStep) {
                // Taking off at least 1 makes the clock fall even when ticksPerStep is 0, so the
                // loop cannot spin on an unchanged clock.
                s.fadeClock -= std::max(s.fadeTicksPerStep, 1);
                s.volume = s.volume < s.fadeTarget ? std::min(s.volume + s.fadeStep, s.fadeTarget)
                                                   : std::max(s.volume - s.fadeStep, s.fadeTarget);
                if (s.volume == s.fadeTarget) {
                    s.fadeTarget = -1;
                    // Clearing loop along with the time stops the wrap below from reviving the
                    // sample, so the erase at the end removes it in this same call.
                    if (s.stopAtEnd)
                        s.ticksLeft = 0, s.loop = false;
                }
            }
        }
        s.ticksLeft -= ticksPassed;
        // Adds whole lengths until time is left again: length 60 with 10 ticks left, advanced by
        // 130, goes from -120 through -60 and 0 to 60. The length test prevents an endless loop
        // for an empty sample, which is erased instead.
        while (s.loop && s.ticksLeft <= 0 && s.length > 0)
            s.ticksLeft += s.length;
    }
    std::erase_if(mMixer, [](const MixerSample& s) { return s.ticksLeft <= 0; });
}

// An unregistered number answers 0 and leaves the mixer alone. The owner is only noted, here and
// in the other audio calls that take one.
int32_t FakeKernel::AudioPlay(int32_t number, int32_t loop, int32_t volume, int32_t owner,
                              int32_t paused) {
    Note("AudioPlay" + Args({number, loop, volume, owner, paused}));
    auto it = mSampleLengths.find(number);
    return it != mSampleLengths.end() ? Start(SampleId(number), it->second, loop, volume, paused)
                                      : 0;
}

// Starts the sample paused, so it takes up a mixer slot at once. A later AudioPlay with paused 0
// sets it running.
int32_t FakeKernel::AudioPreload(int32_t number, int32_t loop, int32_t volume, int32_t owner) {
    Note("AudioPreload" + Args({number, loop, volume, owner}));
    auto it = mSampleLengths.find(number);
    return it != mSampleLengths.end() ? Start(SampleId(number), it->second, loop, volume, 1) : 0;
}

int32_t FakeKernel::AudioStop(int32_t number, int32_t owner) {
    Note("AudioStop" + Args({number, owner}));
    // Must be read before the stop, which removes the entry that the answer depends on.
    const bool found = IsPlaying(number);
    StopSample(SampleId(number));
    return found ? 1 : 0;
}

int32_t FakeKernel::AudioStopAll() {
    Note("AudioStopAll");
    mMixer.clear();
    return 1;
}

int32_t FakeKernel::AudioPause(int32_t number, int32_t owner) {
    Note("AudioPause" + Args({number, owner}));
    MixerSample* s = Find(SampleId(number));
    if (s != nullptr)
        s->paused = true;
    return s != nullptr ? 1 : 0;
}

// Marks only what is in the mixer now, speech included; a sample started afterwards runs as usual.
int32_t FakeKernel::AudioPauseAll() {
    Note("AudioPauseAll");
    for (MixerSample& s : mMixer)
        s.paused = true;
    return 1;
}

int32_t FakeKernel::AudioResume(int32_t number, int32_t owner) {
    Note("AudioResume" + Args({number, owner}));
    MixerSample* s = Find(SampleId(number));
    if (s != nullptr)
        s->paused = false;
    return s != nullptr ? 1 : 0;
}

int32_t FakeKernel::AudioResumeAll() {
    Note("AudioResumeAll");
    for (MixerSample& s : mMixer)
        s.paused = false;
    return 1;
}

// A null out is allowed, and the result then just tells whether the sample is in the mixer. This
// query is not noted.
int32_t FakeKernel::AudioGetVolume(int32_t number, int32_t* out, int32_t) {
    const MixerSample* s = Find(SampleId(number));
    if (s == nullptr)
        return 0;
    if (out != nullptr)
        *out = s->volume;
    return 1;
}

int32_t FakeKernel::AudioSetVolume(int32_t number, int32_t volume, int32_t owner) {
    Note("AudioSetVolume" + Args({number, volume, owner}));
    MixerSample* s = Find(SampleId(number));
    if (s != nullptr)
        s->volume = volume;
    return s != nullptr ? 1 : 0;
}

// Answers 0 when the volume is settled at once. It answers 1 both when a fade is left for
// AdvanceAudio to carry out and when the sample is not in the mixer.
int32_t FakeKernel::AudioFade(int32_t number, int32_t target, int32_t ticksPerStep, int32_t step,
                              int32_t stopAtEnd, int32_t owner) {
    Note("AudioFade" + Args({number, target, ticksPerStep, step, stopAtEnd, owner}));
    MixerSample* s = Find(SampleId(number));
    if (s == nullptr)
        return 1;
    if (step == 0 || s->volume == target) {
        s->volume = target;
        if (stopAtEnd != 0)
            StopSample(SampleId(number));
        return 0;
    }
    s->fadeTarget = target;
    s->fadeTicksPerStep = ticksPerStep;
    // Only the size of the step is kept, since AdvanceAudio takes the direction from comparing the
    // volume with the target.
    s->fadeStep = step < 0 ? -step : step;
    s->fadeClock = 0;
    s->stopAtEnd = stopAtEnd != 0;
    return 1;
}

// Panning has no state here: the call is noted and answers 1 without looking the sample up.
int32_t FakeKernel::AudioSetPan(int32_t number, int32_t pan, int32_t owner) {
    Note("AudioSetPan" + Args({number, pan, owner}));
    return 1;
}

int32_t FakeKernel::AudioStopPan(int32_t number, int32_t owner) {
    Note("AudioStopPan" + Args({number, owner}));
    return 1;
}

// The rate, bits, channels and distort setters store nothing and hand their value back; the resets
// answer 0.
int32_t FakeKernel::AudioSetRate(int32_t rate) {
    Note("AudioSetRate" + Args({rate}));
    return rate;
}
int32_t FakeKernel::AudioResetRate() {
    Note("AudioResetRate");
    return 0;
}
int32_t FakeKernel::AudioSetBits(int32_t bits) {
    Note("AudioSetBits" + Args({bits}));
    return bits;
}
int32_t FakeKernel::AudioResetBits() {
    Note("AudioResetBits");
    return 0;
}
int32_t FakeKernel::AudioSetChannels(int32_t channels) {
    Note("AudioSetChannels" + Args({channels}));
    return channels;
}
int32_t FakeKernel::AudioResetChannels() {
    Note("AudioResetChannels");
    return 0;
}
int32_t FakeKernel::AudioSetGlobalDistort(int32_t value) {
    Note("AudioSetGlobalDistort" + Args({value}));
    return value;
}
int32_t FakeKernel::AudioSetDistort(int32_t number, int32_t value, int32_t owner) {
    Note("AudioSetDistort" + Args({number, value, owner}));
    return value;
}

// Speech goes through the same Start as samples, so it competes for the same eight slots and
// resumes from pause in the same way.
int32_t FakeKernel::AudioPlay36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                int32_t seq, int32_t loop, int32_t volume, int32_t paused) {
    Note("AudioPlay36" + Args({module, noun, verb, cond, seq, loop, volume, paused}));
    const std::string id = SpeechId(module, noun, verb, cond, seq);
    auto it = mSpeechLengths.find(id);
    return it != mSpeechLengths.end() ? Start(id, it->second, loop, volume, paused) : 0;
}

// Answers 1 whether or not the speech was in the mixer, unlike AudioStop.
int32_t FakeKernel::AudioStop36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                int32_t seq) {
    Note("AudioStop36" + Args({module, noun, verb, cond, seq}));
    StopSample(SpeechId(module, noun, verb, cond, seq));
    return 1;
}

int32_t FakeKernel::AudioGetVolume36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                     int32_t seq, int32_t* out) {
    const MixerSample* s = Find(SpeechId(module, noun, verb, cond, seq));
    if (s == nullptr)
        return 0;
    if (out != nullptr)
        *out = s->volume;
    return 1;
}

// Resources.

int32_t FakeKernel::ResCheck(int32_t type, int32_t number) {
    return mResources.count({type, number}) != 0 ? 1 : 0;
}

// Counts locks without checking that the resource exists; a first lock starts from the zero that
// the map creates.
int32_t FakeKernel::Lock(int32_t type, int32_t number) {
    Note("Lock" + Args({type, number}));
    ++mLocks[{type, number}];
    return 1;
}

int32_t FakeKernel::Unlock(int32_t type, int32_t number) {
    Note("Unlock" + Args({type, number}));
    int& n = mLocks[{type, number}];
    if (n == 0) // the kernel's lock count would go below zero
        Note("Unlock of an unlocked resource" + Args({type, number}));
    else
        --n;
    return 1;
}

int FakeKernel::LockCount(int32_t type, int32_t number) const {
    auto it = mLocks.find({type, number});
    return it != mLocks.end() ? it->second : 0;
}

// Messages.

void FakeKernel::PutMessage(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                            int32_t talker, const std::string& text) {
    mMessages[MessageKey{module, noun, verb, cond, seq}] = Message{talker, text};
}

const FakeKernel::Message* FakeKernel::MessageAt(const MessageKey& key) const {
    auto it = mMessages.find(key);
    return it != mMessages.end() ? &it->second : nullptr;
}

// Shared by MessageGet and MessageNext. On failure it answers 0 and leaves the buffer, the cursor
// and the last keys untouched.
int32_t FakeKernel::Fetch(const MessageKey& key, char* buffer, int32_t size) {
    const Message* m = MessageAt(key);
    if (m == nullptr || buffer == nullptr || size <= 0)
        return 0;
    // Cuts the text to leave room for the terminator: "Hello" with size 4 becomes "Hel". The
    // earlier check that size is positive keeps size - 1 from wrapping round in the cast.
    const size_t n = std::min(m->text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, m->text.data(), n);
    buffer[n] = '\0';
    // Moves only on a successful fetch, so MessageNext goes on from the last message actually
    // read.
    mCursor = key;
    mLastKeys = KernelMessageKeys{key[0], key[1], key[2], key[3], key[4]};
    return m->talker;
}

// The size includes the terminator, so "Hi" needs 3, and a buffer of this size makes Fetch copy
// the text whole.
int32_t FakeKernel::MessageSize(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                int32_t seq, int32_t* size) {
    const Message* m = MessageAt(MessageKey{module, noun, verb, cond, seq});
    if (m == nullptr || size == nullptr)
        return 0;
    *size = static_cast<int32_t>(m->text.size() + 1);
    return 1;
}

int32_t FakeKernel::MessageGet(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                               int32_t seq, char* buffer, int32_t size) {
    Note("MessageGet" + Args({module, noun, verb, cond, seq}));
    return Fetch(MessageKey{module, noun, verb, cond, seq}, buffer, size);
}

// Looks one sequence number past the cursor without moving it, so it can be asked before
// MessageNext to size the buffer.
int32_t FakeKernel::MessageNextSize(int32_t* size) {
    MessageKey next = mCursor;
    ++next[4];
    const Message* m = MessageAt(next);
    if (m == nullptr || size == nullptr)
        return 0;
    *size = static_cast<int32_t>(m->text.size() + 1);
    return 1;
}

// Element 4 of the key is the sequence number, so this stays within one module, noun, verb and
// cond. A gap in the numbers ends the run: the fetch fails, the cursor stays, and calling again
// asks for the same missing message.
int32_t FakeKernel::MessageNext(char* buffer, int32_t size) {
    MessageKey next = mCursor;
    ++next[4];
    Note("MessageNext" + Args({next[0], next[1], next[2], next[3], next[4]}));
    return Fetch(next, buffer, size);
}

void FakeKernel::MessageGetKeys(KernelMessageKeys* keys) {
    if (keys != nullptr)
        *keys = mLastKeys;
}

// Robots.

void FakeKernel::PutRobot(int32_t number, int32_t frameCount,
                          std::vector<std::pair<int32_t, int32_t>> cues) {
    mRobots[number] = Robot{frameCount, std::move(cues)};
}

void FakeKernel::RobotInit(int32_t robot, int32_t planeId, int32_t priority, int32_t x, int32_t y,
                           int32_t scale) {
    Note("RobotInit" + Args({robot, planeId, priority, x, y, scale}));
    robotStatus = kRobotNone; // the robot that played ends
    robotNumber = -1;
    mRobotFrame = 0;
    mWorkingCues.clear();
    // The reset above has already happened, so an unknown number leaves no robot at all rather
    // than the previous one.
    if (mRobots.count(robot) == 0)
        return;
    robotNumber = robot;
    // A robot starts out paused at frame 0, and AdvanceRobot does nothing until RobotResume is
    // called.
    robotStatus = kRobotPaused;
}

int32_t FakeKernel::RobotShowFrame(int32_t frame, int32_t x, int32_t y, int32_t priority) {
    Note("RobotShowFrame" + Args({frame, x, y, priority}));
    if (robotStatus == kRobotNone)
        return 0;
    if (frame != kKeep)
        mRobotFrame = frame;
    return 1;
}

// Only a paused robot can be resumed; in any other state the status comes back unchanged.
int32_t FakeKernel::RobotResume() {
    Note("RobotResume");
    if (robotStatus != kRobotPaused)
        return robotStatus;
    robotStatus = kRobotPlaying;
    mWorkingCues.clear();
    // Builds the working cues afresh from the registered list, which stays intact for the next
    // resume. Cues before the current frame count as spent: at frame 10, cues on 5, 10 and 20
    // leave 10 and 20 pending.
    for (const auto& [frame, value] : mRobots[robotNumber].cues)
        mWorkingCues.push_back({frame < mRobotFrame ? kUsedCue : frame, value});
    return robotStatus;
}

int32_t FakeKernel::RobotPause() {
    Note("RobotPause");
    if (robotStatus != kRobotPlaying)
        return robotStatus;
    robotStatus = kRobotPaused;
    return robotStatus;
}

void FakeKernel::AdvanceRobot() {
    if (robotStatus != kRobotPlaying)
        return;
    ++mRobotFrame;
    if (mRobotFrame >= mRobots[robotNumber].frameCount) {
        // Steps back to the last frame: a robot of 10 frames goes from 9 to 10, is put back to 9
        // and is marked as at its end.
        mRobotFrame = mRobots[robotNumber].frameCount - 1;
        robotStatus = kRobotAtEnd;
    }
}

// The status check matters because RobotTerminate leaves mRobotFrame at its old value.
int32_t FakeKernel::RobotGetFrameNo() {
    return robotStatus != kRobotNone ? mRobotFrame : 0;
}

int32_t FakeKernel::RobotSetPri(int32_t priority) {
    Note("RobotSetPri" + Args({priority}));
    return robotStatus != kRobotNone ? 1 : 0;
}

int32_t FakeKernel::RobotDoneYet() {
    return robotStatus == kRobotAtEnd ? 1 : 0;
}

// True for any robot that has been set up, including one that is paused or at its end.
int32_t FakeKernel::RobotIsPlaying() {
    return robotStatus != kRobotNone ? 1 : 0;
}

int32_t FakeKernel::RobotTerminate() {
    // Noted before the number is cleared, so that the entry names the robot being ended.
    Note("RobotTerminate " + std::to_string(robotNumber));
    robotStatus = kRobotNone;
    robotNumber = -1;
    mWorkingCues.clear();
    return 1;
}

// Hands out one cue per call, in list order. With cues on frames 5 and 7 and the robot at frame 8,
// two calls return their values and a third returns 0. At the end of the robot the answer is -1,
// and pending cues are not looked at.
int32_t FakeKernel::RobotGetCue() {
    if (robotStatus == kRobotNone || robotStatus == kRobotPaused)
        return 0;
    if (robotStatus == kRobotAtEnd)
        return -1;
    for (auto& [frame, value] : mWorkingCues) {
        // Spent cues need their own test, since -1 is below every real frame and would otherwise
        // match again.
        if (frame != kUsedCue && frame <= mRobotFrame) {
            frame = kUsedCue;
            return value;
        }
    }
    return 0;
}

int32_t FakeKernel::RobotIsPaused() {
    return robotStatus == kRobotPaused ? 1 : 0;
}

// Movies.

int32_t FakeKernel::VMDOpen(const char* name, int32_t cacheKB, int32_t flags) {
    // A null name is noted as the word null, because a std::string cannot be built from a null
    // pointer.
    Note(std::string("VMDOpen ") + (name != nullptr ? name : "null") + Args({cacheKB, flags}));
    vmdStatus = kVmdOpen;
    return 1;
}

int32_t FakeKernel::VMDInit(int32_t x, int32_t y, int32_t flags, int32_t boostPercent,
                            int32_t firstColour, int32_t lastColour) {
    Note("VMDInit" + Args({x, y, flags, boostPercent, firstColour, lastColour}));
    return flags;
}

// Playback takes no time: the status goes straight to finished, and the caller gets whatever
// vmdPlayResult holds.
int32_t FakeKernel::VMDPlay(int32_t flags, int32_t frame1, int32_t frame2) {
    Note("VMDPlay" + Args({flags, frame1, frame2}));
    vmdStatus = kVmdFinished;
    return vmdPlayResult;
}

int32_t FakeKernel::VMDClose() {
    Note("VMDClose");
    vmdStatus = 0;
    return 1;
}

int32_t FakeKernel::VMDGetStatus() {
    Note("VMDGetStatus");
    return vmdStatus;
}

int32_t FakeKernel::VMDShowCursor(int32_t flag) {
    Note("VMDShowCursor" + Args({flag}));
    return flag;
}

// All slots share the single aviState, so opening or closing any slot changes what AVIGetState
// answers for every slot.
int32_t FakeKernel::AVIOpen(int32_t slot, const char* file) {
    Note("AVIOpen" + Args({slot}) + " " + (file != nullptr ? file : "null"));
    aviState = 1;
    return 1;
}

int32_t FakeKernel::AVIClose(int32_t slot) {
    Note("AVIClose" + Args({slot}));
    aviState = 0;
    return 1;
}

int32_t FakeKernel::AVIPut(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height) {
    Note("AVIPut" + Args({slot, x, y, width, height}));
    return 1;
}

int32_t FakeKernel::AVIPutDoubled(int32_t slot, int32_t x, int32_t y) {
    Note("AVIPutDoubled" + Args({slot, x, y}));
    return 1;
}

// Leaves aviState alone, so playing does not show up in AVIGetState.
int32_t FakeKernel::AVIPlay(int32_t slot, int32_t from, int32_t to, int32_t showStyle,
                            int32_t flags) {
    Note("AVIPlay" + Args({slot, from, to, showStyle, flags}));
    return 1;
}

int32_t FakeKernel::AVIGetState(int32_t slot) {
    Note("AVIGetState" + Args({slot}));
    return aviState;
}

// Files.

int32_t FakeKernel::FileOpen(const char* name, int32_t mode) {
    Note(std::string("FileOpen ") + (name != nullptr ? name : "null") + Args({mode}));
    // Only reading is supported. The null test has to come first, as the lookup turns the name
    // into a string.
    if (name == nullptr || mode != kOpenRead || mFiles.count(name) == 0)
        return -1;
    // Numbers are not reused after a close, so a stale descriptor cannot reach a file opened
    // later.
    const int32_t fd = mNextFd++;
    // Holds the name and a read position rather than the bytes, so two opens of one file read
    // independently.
    mOpen[fd] = {name, 0};
    return fd;
}

// Reads on from the descriptor's own position: a 10-byte file read 6 bytes at a time gives 6, then
// 4, then 0. An unknown descriptor also gives 0, and reads are not noted.
int32_t FakeKernel::FileRead(int32_t fd, void* buffer, int32_t count) {
    auto it = mOpen.find(fd);
    if (it == mOpen.end() || buffer == nullptr || count <= 0)
        return 0;
    const std::string& bytes = mFiles[it->second.first];
    size_t& at = it->second.second;
    // The subtraction is unsigned, so it relies on the position never passing the end of the
    // file's contents.
    const size_t n = std::min(bytes.size() - at, static_cast<size_t>(count));
    std::memcpy(buffer, bytes.data() + at, n);
    at += n;
    return static_cast<int32_t>(n);
}

// Closing a descriptor that is not open, or closing one twice, answers -1.
int32_t FakeKernel::FileClose(int32_t fd) {
    Note("FileClose" + Args({fd}));
    return mOpen.erase(fd) != 0 ? 1 : -1;
}
