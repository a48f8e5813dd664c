/*
 * Plays sound samples through DirectSound, one sound buffer per sample, all kept in one table,
 * mSamples, under a recursive lock. A play call finds the sample's data, AddSample builds a
 * channel outside the table and then appends it, and later calls look it up by number and owner or
 * by a five-part key. Finished channels stay in the table until a call sweeps them out. Init
 * installs hooks that reach the manager through gTarget; Terminate takes them down after the
 * channels and the device are gone.
 */
#include "AudioDS.h"

#include "AudioDSChannel.h"

#include "ClockMilliseconds.h"
#include "Config.h"
#include "Interrupt.h"
#include "KernelErrorMgr.h"
#include "MemoryMgr.h"
#include "ResourceMgr.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "TimeMgr.h"
#include "WindowsSettings.h"

#include "winapi/MessageBox.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace {
// Highest position reported, in ticks: 65,534, about 18 minutes at 60 ticks a second.
constexpr int32_t kMaxPosition = 0xFFFE;
// Volumes 128 to 255 carry this bit: the sample plays at full volume and becomes the tracked one.
constexpr int32_t kTrackedBit = 0x80;
constexpr int32_t kMaxVolume = 127;
constexpr int32_t kMaxPan = 100;
constexpr int32_t kCentrePan = 50;
constexpr int32_t kSilentDb = -10000;
constexpr int32_t kFullScale = 100;
// Sample volume times master volume at their highest, the product that scales to 100.
constexpr int32_t kVolumeSquare = 127 * 127;
constexpr int32_t kMaxVolDivisor = 1000;
constexpr int kAllChannels = -1;
constexpr int kStreamChannels = -3;
constexpr int32_t kReleaseByNumber = -4;
constexpr int32_t kReleaseAny = -1;
// Not found and running share the value 1, so a caller can only tell a fade that was done at once,
// 0, from the rest.
constexpr int32_t kFadeNotFound = 1;
constexpr int32_t kFadeDone = 0;
constexpr int32_t kFadeRunning = 1;

// The hooks are plain functions that get no manager argument, so they find it here; while none is
// set they do nothing.
std::atomic<DSoundAudioMgr*> gTarget{nullptr};

void HandlerEntry() {
    if (DSoundAudioMgr* m = gTarget.load())
        m->HandlerTick();
}
void EnterLock() {
    if (DSoundAudioMgr* m = gTarget.load())
        m->Lock();
}
void LeaveLock() {
    if (DSoundAudioMgr* m = gTarget.load())
        m->Unlock();
}
int ReleaseHook(int which) {
    DSoundAudioMgr* m = gTarget.load();
    return m != nullptr ? m->ReleaseSampleMemory(which) : 0;
}
void ShellPause() {
    if (DSoundAudioMgr* m = gTarget.load())
        m->SuspendDevice();
}
void ShellResume() {
    if (DSoundAudioMgr* m = gTarget.load())
        m->ResumeDevice();
}

// Zero stands for "not paused" and "no fade" in the time fields, so a clock reading of 0 is stored
// as 1.
uint32_t NonZero(uint32_t t) {
    return t == 0 ? 1 : t;
}
} // namespace

DSoundAudioMgr::DSoundAudioMgr() = default;

DSoundAudioMgr::~DSoundAudioMgr() {
    Terminate();
}

// Opens a device only to see whether that works and lets it go again; the manager's own state is
// untouched.
int DSoundAudioMgr::Probe() {
    IDirectSound* ds = nullptr;
    if (DirectSoundCreate(nullptr, &ds, nullptr) != DS_OK || ds == nullptr)
        return 0;
    ds->Release();
    return 1;
}

// Turns a percentage into hundredths of a decibel by a natural logarithm. With divisor 1, 50 gives
// -1386 and 1 gives -9210; 0 or less gives -10000, DirectSound's silence. A larger divisor
// flattens the curve: 50 with divisor 2 gives -693.
int32_t DSoundAudioMgr::Attenuation(int32_t v, int32_t divisor) {
    if (v <= 0)
        return kSilentDb;
    const double db = 2000.0 * std::log(std::min(v, kFullScale) / 100.0) / std::max(divisor, 1);
    return std::max(static_cast<int32_t>(db), kSilentDb);
}

// Folds sample and master volume into one percentage first. 64 with master 127 gives 812800 /
// 16129 = 50, so -1386 with divisor 1; volume 1 with master 127 rounds down to 0 and is silent.
int32_t DSoundAudioMgr::BufferVolume(int32_t volume, int32_t master, int32_t divisor) {
    const int64_t v = static_cast<int64_t>(std::clamp(volume, 0, kMaxVolume)) *
                      std::clamp(master, 0, kMaxVolume) * kFullScale / kVolumeSquare;
    return Attenuation(static_cast<int32_t>(v), divisor);
}

// Pan runs from 0 to 100, and a negative value means centre. With divisor 1, 75 gives
// -Attenuation(50) = 1386, which lowers the left side, and 25 gives -1386, which lowers the right.
// The ends 0 and 100 reach -10000 and 10000.
int32_t DSoundAudioMgr::BufferPan(int32_t pan, int32_t divisor) {
    const int32_t p = pan < 0 ? kCentrePan : std::min(pan, kMaxPan);
    if (p == kCentrePan)
        return 0;
    return p > kCentrePan ? -Attenuation(200 - 2 * p, divisor) : Attenuation(2 * p, divisor);
}

// Sizes a buffer in multiples of 11025 Hz, so a rate just above 11025 already counts as 22050.
// 16-bit stereo at 22050 Hz for 1000 ms gives 4 * 2 * 11025 = 88200 bytes, provided 1000 is not
// below the minimum.
uint32_t DSoundAudioMgr::ChunkBytes(const AudioSampleFormat& f, int32_t ms) {
    const int64_t factor = f.rate <= 11025 ? 1 : f.rate <= 22050 ? 2 : f.rate <= 44100 ? 4 : 1;
    const int64_t bytes = static_cast<int64_t>(f.BytesPerFrame()) * factor *
                          std::max(ms, kMinBufferMs) * 11025 / 1000;
    // Capped before narrowing, then rounded down to a multiple of 4 so that it holds whole frames
    // up to 16-bit stereo.
    return static_cast<uint32_t>(std::min<int64_t>(bytes, 0x0FFFFFFF)) & ~3u;
}

uint32_t DSoundAudioMgr::NowMs() const {
    return ClockMilliseconds();
}
uint32_t DSoundAudioMgr::NowTicks() const {
    return gTimeMgr != nullptr ? gTimeMgr->GetTicks() : 0;
}

// Life.

int32_t DSoundAudioMgr::Init() {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    if (mInitialized)
        return 1;
    mVmdSync = GetConfigInt("vmdSync", 0, 0);
    mVolDivisor = std::clamp(GetConfigInt("volDirectSound", 0, 1), 1, kMaxVolDivisor);
    mRate = 22050;
    mBits = 16;
    mChannels = 2;
    // Set before the hooks, so a hook called right after its installation already finds the
    // manager. The device itself is not opened here.
    gTarget.store(this);
    gMemoryHooks.enterAudioLock = EnterLock;
    gMemoryHooks.leaveAudioLock = LeaveLock;
    gMemoryHooks.releaseSample = ReleaseHook;
    gShellServices.audioPauseDevice = ShellPause;
    gShellServices.audioResumeDevice = ShellResume;
    mInitialized = true;
    return 1;
}

void DSoundAudioMgr::Terminate() {
    {
        // The inner block ends the lock before ReleaseDirectSound, whose handler removal must not
        // run under it.
        std::lock_guard<std::recursive_mutex> guard(mLock);
        if (!mInitialized)
            return;
        RemoveChannel(kAllChannels);
        CloseAudioVolumes();
        mInitialized = false;
    }
    ReleaseDirectSound();
    // Only the manager the hooks lead to takes them down; another instance leaves them alone.
    if (gTarget.load() == this) {
        gMemoryHooks.enterAudioLock = nullptr;
        gMemoryHooks.leaveAudioLock = nullptr;
        gMemoryHooks.releaseSample = nullptr;
        gShellServices.audioPauseDevice = nullptr;
        gShellServices.audioResumeDevice = nullptr;
        gTarget.store(nullptr);
    }
}

bool DSoundAudioMgr::EnsureDirectSound() {
    if (mDirectSound != nullptr)
        return true;
    if (mDirectSoundFailed)
        return false;
    // Taken as failed until the last step succeeds, so each early return leaves the mark and later
    // calls give up at once. ReleaseDirectSound clears it and so permits another try.
    mDirectSoundFailed = true;
    IDirectSound* ds = nullptr;
    if (DirectSoundCreate(nullptr, &ds, nullptr) != DS_OK)
        return false;
    ds->Release();
    if (DirectSoundCreate(nullptr, &ds, nullptr) != DS_OK)
        return false;
    DSBUFFERDESC primary{sizeof(DSBUFFERDESC), DSBCAPS_PRIMARYBUFFER, 0, 0, nullptr};
    if (ds->SetCooperativeLevel(nullptr, DSSCL_NORMAL) != DS_OK ||
        ds->CreateSoundBuffer(&primary, &mPrimary, nullptr) != DS_OK) {
        ds->Release();
        mPrimary = nullptr;
        return false;
    }
    // Stored only now, so a non-null device also means that the primary buffer exists.
    mDirectSound = ds;
    mDirectSoundFailed = false;
    AddInterrupt(HandlerEntry, kHandlerPeriodMs);
    // This flag keeps additions and removals of the handler paired across suspend, resume and
    // release.
    mHandlerAdded = true;
    return true;
}

// Outside the lock: the handler's removal waits for a handler that runs.
void DSoundAudioMgr::ReleaseDirectSound() {
    if (mHandlerAdded) {
        RemoveInterrupt(HandlerEntry);
        mHandlerAdded = false;
    }
    std::lock_guard<std::recursive_mutex> guard(mLock);
    if (mPrimary != nullptr)
        mPrimary->Release();
    mPrimary = nullptr;
    if (mDirectSound != nullptr)
        mDirectSound->Release();
    mDirectSound = nullptr;
    mDirectSoundFailed = false;
}

// Pauses the samples, then takes the periodic handler away. mSuspended makes a repeated call do
// nothing, so the handler is not removed twice.
void DSoundAudioMgr::SuspendDevice() {
    if (mDirectSound == nullptr || mSuspended)
        return;
    PauseChannel(kAllChannels);
    mSuspended = true;
    if (mHandlerAdded) {
        RemoveInterrupt(HandlerEntry);
        mHandlerAdded = false;
    }
}

void DSoundAudioMgr::ResumeDevice() {
    if (mDirectSound == nullptr || !mSuspended)
        return;
    mSuspended = false;
    // The handler is back before the samples run again, the reverse of the order in SuspendDevice.
    AddInterrupt(HandlerEntry, kHandlerPeriodMs);
    mHandlerAdded = true;
    ResumeChannel(kAllChannels);
}

// The table.

int DSoundAudioMgr::IndexOf(const Channel* c) const {
    // Positions shift on removal, so the index is good only until the next one. A channel outside
    // the table gives -1, which PauseChannel and ResumeChannel take as every sample, so callers
    // pass only channels they have just found.
    for (size_t i = 0; i < mSamples.size(); ++i)
        if (mSamples[i].get() == c)
            return static_cast<int>(i);
    return -1;
}

// Owner 0 matches any owner. When a number is in the table more than once, the one added first is
// found.
DSoundAudioMgr::Channel* DSoundAudioMgr::Find(int32_t number, int32_t owner) {
    for (auto& c : mSamples)
        if (!c->finished && c->module == kNumberModule && c->number == number &&
            (owner == 0 || c->owner == owner))
            return c.get();
    return nullptr;
}

DSoundAudioMgr::Channel* DSoundAudioMgr::Find36(int32_t module, int32_t noun, int32_t verb,
                                                int32_t cond, int32_t seq) {
    // The number and stream tests keep out the VMD track, which also has module 0 and number 0.
    for (auto& c : mSamples)
        if (!c->finished && c->number == 0 && c->stream == StreamKind::kNone &&
            c->module == module && c->noun == noun && c->verb == verb && c->cond == cond &&
            c->seq == seq)
            return c.get();
    return nullptr;
}

// Common path of the calls by number: sweep, look up, then run f under the lock. The lock is
// recursive, so f may call other locking methods; it may also remove the channel, as nothing
// touches it after f returns. No match gives 0.
template <class F> int32_t DSoundAudioMgr::WithSample(int32_t number, int32_t owner, F f) {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    DropFinished();
    Channel* c = Find(number, owner);
    return c != nullptr ? f(*c) : 0;
}

template <class F>
int32_t DSoundAudioMgr::WithKey(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                int32_t seq, F f) {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    DropFinished();
    Channel* c = Find36(module, noun, verb, cond, seq);
    return c != nullptr ? f(*c) : 0;
}

// Runs from the end, because RemoveAt moves the later entries down.
void DSoundAudioMgr::DropFinished() {
    for (int i = static_cast<int>(mSamples.size()) - 1; i >= 0; --i)
        if (mSamples[static_cast<size_t>(i)]->finished)
            RemoveAt(i);
}

// A block that is already gone is not freed again, and the handle is cleared in either case.
void DSoundAudioMgr::FreeBlock(MemHandle& h) {
    if (!h.IsNull() && h.IsValid() && gMemoryMgr != nullptr)
        gMemoryMgr->Free(h.Number());
    h = MemHandle();
}

// Stops the sound before its memory is let go. An index outside the table does nothing; on return,
// references to the channel are dead and later indexes have moved down by one.
void DSoundAudioMgr::RemoveAt(int index) {
    if (index < 0 || index >= static_cast<int>(mSamples.size()))
        return;
    Channel& c = *mSamples[static_cast<size_t>(index)];
    if (c.buffer.sound != nullptr) {
        c.buffer.sound->Stop();
        c.buffer.sound->Release();
        c.buffer.sound = nullptr;
    }
    FreeBlock(c.feed);
    FreeBlock(c.read);
    if (!c.sample.handle.IsNull()) {
        // Channels that play the same resource share its handle, so the block is unlocked only
        // when the last of them goes.
        bool shared = false;
        for (auto& other : mSamples)
            shared = shared || (other.get() != &c && other->sample.handle == c.sample.handle);
        if (c.stream == StreamKind::kExternal) {
            // The caller's block.
        } else if (c.sample.resType < 0) {
            // A negative resource type marks a block of the channel's own, which is freed instead
            // of unlocked.
            FreeBlock(c.sample.handle);
        } else if (!shared && c.sample.handle.IsValid()) {
            c.sample.handle.SetInterruptUse(false);
            c.sample.handle.Unlock();
            // LockSample with 0 sets this mark; the resource manager's own lock is dropped here
            // only for marked samples.
            if ((c.flags & kLockMark) != 0 && gResourceMgr != nullptr)
                gResourceMgr->Unlock(c.sample.resType, static_cast<uint16_t>(c.number));
        }
        c.sample.handle = MemHandle();
    }
    ReleaseLocated(c.sample);
    if (c.stream == StreamKind::kRobot)
        mRobot = RobotState{};
    // The tracked sample is known by its index: with 3 tracked, removing 1 makes it 2, and
    // removing 3 leaves none.
    if (mTracked == index)
        mTracked = -1;
    else if (mTracked > index)
        --mTracked;
    // Comes last, since it destroys the channel that c refers to.
    mSamples.erase(mSamples.begin() + index);
}

void DSoundAudioMgr::RemoveChannel(int32_t index) {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    if (index == kAllChannels) {
        while (!mSamples.empty())
            RemoveAt(static_cast<int>(mSamples.size()) - 1);
        return;
    }
    RemoveAt(index);
}

// Volume and pan.

void DSoundAudioMgr::ApplyVolume(Channel& c) {
    // The master volume is part of each buffer's own volume, so a change of either needs this call
    // again.
    if (c.buffer.sound != nullptr)
        c.buffer.sound->SetVolume(BufferVolume(c.volume, mMasterVolume, mVolDivisor));
}
void DSoundAudioMgr::ApplyPan(Channel& c) {
    if (c.buffer.sound != nullptr)
        c.buffer.sound->SetPan(BufferPan(c.pan, mVolDivisor));
}

// Works the volume out from the clock, not from the last step applied. A fade from 127 to 27 over
// 1000 ms stands at 127 + 250 * -100 / 1000 = 102 after 250 ms.
int32_t DSoundAudioMgr::CurrentVolume(const Channel& c, uint32_t nowMs) const {
    if (c.fadeStartMs == 0)
        return c.volume;
    // Unsigned, so the difference survives a wrap of the millisecond clock.
    const uint32_t elapsed = nowMs - c.fadeStartMs;
    if (elapsed >= c.fadeMs)
        return c.fadeTo;
    return c.fadeFrom +
           static_cast<int32_t>(static_cast<int64_t>(elapsed) * (c.fadeTo - c.fadeFrom) /
                                static_cast<int64_t>(c.fadeMs));
}

// Pause and resume.

// -1 every sample, -3 the robot stream, else the sample at the index.
bool DSoundAudioMgr::Chosen(const Channel& c, size_t at, int32_t index) {
    if (index == kStreamChannels)
        return c.stream == StreamKind::kRobot;
    return index == kAllChannels || static_cast<int32_t>(at) == index;
}

// Returns 1 when at least one sample was paused by this call. A sample already paused is passed
// over, which keeps its first pause time.
int32_t DSoundAudioMgr::PauseChannel(int32_t index) {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    if (index == kStreamChannels)
        mRobotPaused = true; // a robot stream waits, and one to come does not start
    const uint32_t now = NonZero(NowTicks());
    int32_t done = 0;
    for (size_t i = 0; i < mSamples.size(); ++i) {
        Channel& c = *mSamples[i];
        // A robot stream that has not started yet has nothing to pause.
        if (!Chosen(c, i, index) || c.pauseTime != 0 || c.finished ||
            (c.stream == StreamKind::kRobot && !c.buffer.playing))
            continue;
        // Two clocks are noted: ticks for the reported position, milliseconds for the buffer's end
        // and fade times.
        c.pauseTime = now;
        c.buffer.pauseMs = NowMs();
        // DirectSound keeps the play cursor on Stop, so a later Play goes on from there.
        if (c.buffer.sound != nullptr)
            c.buffer.sound->Stop();
        c.playing = false;
        done = 1;
    }
    return done;
}

int32_t DSoundAudioMgr::ResumeChannel(int32_t index) {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    const uint32_t now = NowTicks();
    const uint32_t nowMs = NowMs();
    int32_t done = 0;
    for (size_t i = 0; i < mSamples.size(); ++i) {
        Channel& c = *mSamples[i];
        if (!Chosen(c, i, index) || c.pauseTime == 0 || c.finished)
            continue;
        // Moves the start past the pause: started at 100, paused at 160 and resumed at 400, the
        // start becomes 340 and the position is still 60.
        c.startTime += now - c.pauseTime;
        c.pauseTime = 0;
        if (!c.buffer.playing) {
            StartBuffer(c); // a preloaded sample starts from its beginning
        } else {
            const uint32_t span = nowMs - c.buffer.pauseMs;
            c.buffer.startMs += span;
            // These times move by the paused span as well, but a 0 means that the time is not set
            // and has to stay 0.
            if (c.buffer.endMs != 0)
                c.buffer.endMs += span;
            if (c.streamEndMs != 0)
                c.streamEndMs += span;
            if (c.fadeStartMs != 0)
                c.fadeStartMs += span;
            // A streamed buffer plays round even when its sample does not loop; only a static
            // buffer without loop stops by itself.
            if (c.buffer.sound != nullptr)
                c.buffer.sound->Play(0, 0,
                                     !c.buffer.isStatic || c.buffer.loop ? DSBPLAY_LOOPING : 0);
        }
        c.playing = true;
        done = 1;
    }
    if (index == kStreamChannels) {
        mRobotPaused = false;
        // A stream whose halves came (or whose feeding ended) while paused starts now.
        Channel* robot = RobotChannel();
        if (robot != nullptr && !robot->buffer.playing &&
            (RobotBothHalves() || mRobot.endPosition >= 0)) {
            StartRobotPlay(*robot);
            done = 1;
        }
    }
    return done;
}

// Starts a buffer from its beginning and works out when it will end. An endMs of 0 means no set
// end, as for loops and streamed buffers.
void DSoundAudioMgr::StartBuffer(Channel& c) {
    Buffer& b = c.buffer;
    b.playing = true;
    b.startMs = NowMs();
    b.endMs = 0;
    if (b.isStatic && !b.loop) {
        const uint64_t bitsPerSecond = static_cast<uint64_t>(c.sample.format.bits) *
                                       c.sample.format.channels * c.sample.format.rate;
        // 44100 bytes of 16-bit mono at 22050 Hz take 44100 * 8000 / 352800 = 1000 ms, and 20 ms
        // are added on top.
        b.endMs = b.startMs + static_cast<uint32_t>(b.size * 8000ull / bitsPerSecond) + 20;
    }
    // The same sum gives a stream its end time when endBytesAtStart is already known.
    if (b.endBytesAtStart != 0)
        c.streamEndMs = b.startMs +
                        static_cast<uint32_t>(b.endBytesAtStart * 8000ull /
                                              (static_cast<uint64_t>(c.sample.format.bits) *
                                               c.sample.format.channels * c.sample.format.rate)) +
                        20;
    // GetStreamSample measures movement from these two, so they begin with the buffer.
    b.lastCursor = 0;
    b.lastCursorMs = b.startMs;
    if (b.sound != nullptr) {
        // Play does not rewind by itself.
        b.sound->SetCurrentPosition(0);
        b.sound->Play(0, 0, !b.isStatic || b.loop ? DSBPLAY_LOOPING : 0);
    }
    c.playing = true;
}

// Adding a sample.

int32_t DSoundAudioMgr::BeginAdd(Channel* found) {
    // A paused match, which includes a preloaded one, is resumed with the volume and loop it
    // already has, and its play time is returned. -1 tells the caller to add a new sample, even
    // when the same one is already sounding.
    if (found != nullptr && found->pauseTime != 0) {
        ResumeChannel(IndexOf(found));
        return found->playTicks;
    }
    return -1;
}

// Returns the play time in ticks, or 0 when nothing was added or resumed. A nonzero paused value
// loads the sample without starting it.
int32_t DSoundAudioMgr::Play(int32_t number, int32_t loop, int32_t volume, int32_t owner,
                             int32_t paused) {
    {
        std::lock_guard<std::recursive_mutex> guard(mLock);
        if (!mInitialized)
            return 0;
        DropFinished();
        // Removes the owner's first sample with a different number; copies of the same number
        // stay.
        if (owner != 0)
            for (size_t i = 0; i < mSamples.size(); ++i)
                if (mSamples[i]->module == kNumberModule && mSamples[i]->owner == owner &&
                    mSamples[i]->number != number) {
                    RemoveAt(static_cast<int>(i));
                    break;
                }
        if (const int32_t resumed = BeginAdd(Find(number, owner)); resumed >= 0)
            return resumed;
        // Checked before loading and again in AddSample, because the lock is open in between and
        // the table may have grown.
        if (static_cast<int>(mSamples.size()) >= kMaxSamples) {
            KernelErrorMgr::Alert("Cannot play more than %d samples", kMaxSamples);
            return 0;
        }
    }
    auto c = std::make_unique<Channel>();
    c->module = kNumberModule;
    c->number = number;
    c->owner = owner;
    c->loop = loop != 0;
    if (!LocateByNumber(number, c->sample)) {
        // A tracked play that cannot find its sample leaves none tracked, so the former one is not
        // taken for it.
        if ((volume & kTrackedBit) != 0)
            mTracked = -1;
        return 0;
    }
    return AddSample(std::move(c), volume, paused);
}

// The same path as Play for a five-part key, but without an owner and so without removing another
// sample.
int32_t DSoundAudioMgr::Play36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                               int32_t seq, int32_t loop, int32_t volume, int32_t paused) {
    {
        std::lock_guard<std::recursive_mutex> guard(mLock);
        if (!mInitialized)
            return 0;
        DropFinished();
        if (const int32_t resumed = BeginAdd(Find36(module, noun, verb, cond, seq)); resumed >= 0)
            return resumed;
        if (static_cast<int>(mSamples.size()) >= kMaxSamples) {
            KernelErrorMgr::Alert("Cannot play more than %d samples", kMaxSamples);
            return 0;
        }
    }
    auto c = std::make_unique<Channel>();
    c->module = module;
    // Find36 expects number 0 of a keyed sample.
    c->number = 0;
    c->noun = noun;
    c->verb = verb;
    c->cond = cond;
    c->seq = seq;
    c->loop = loop != 0;
    if (!LocateByKey({module, noun, verb, cond, seq}, c->sample)) {
        if ((volume & kTrackedBit) != 0)
            mTracked = -1;
        return 0;
    }
    return AddSample(std::move(c), volume, paused);
}

// A later Play of the same number and owner finds the sample paused and starts it through
// BeginAdd.
int32_t DSoundAudioMgr::Preload(int32_t number, int32_t loop, int32_t volume, int32_t owner) {
    return Play(number, loop, volume, owner, 1);
}
int32_t DSoundAudioMgr::Preload36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                  int32_t seq, int32_t loop, int32_t volume) {
    return Play36(module, noun, verb, cond, seq, loop, volume, 1);
}

// The record is built outside the table and joins it only at the end, so a release of
// sample memory during its own allocations can neither lose nor duplicate it.
int32_t DSoundAudioMgr::AddSample(std::unique_ptr<Channel> channel, int32_t volume,
                                  int32_t paused) {
    Channel& c = *channel;
    const AudioSampleFormat& f = c.sample.format;
    // An empty sound or a rate of 0 ends here; the division by perSecond below relies on that.
    if (f.DecodedSize() == 0 || f.rate <= 0) {
        ReleaseLocated(c.sample);
        return 0;
    }
    if (!PrepareChannel(c) || !CreateBuffer(c)) {
        MessageBoxA(nullptr, "dsound init fail", "Audio", MB_OK);
        std::lock_guard<std::recursive_mutex> guard(mLock);
        if (c.buffer.sound != nullptr)
            c.buffer.sound->Release();
        c.buffer.sound = nullptr;
        FreeBlock(c.feed);
        FreeBlock(c.read);
        // Only a block of the channel's own is freed; the one of an external stream belongs to the
        // caller.
        if (c.sample.resType < 0 && c.stream == StreamKind::kNone)
            FreeBlock(c.sample.handle);
        ReleaseLocated(c.sample);
        return 0;
    }
    const uint64_t perSecond =
        static_cast<uint64_t>(c.FrameBytes()) * static_cast<uint32_t>(f.rate);
    const uint64_t ms = f.DecodedSize() * 1000 / perSecond;
    c.playMs = static_cast<uint32_t>(std::min<uint64_t>(ms, UINT32_MAX));
    // Ticks run at 60 a second, so 1000 ms give 61. The added 1 keeps even the shortest sample
    // above 0, which means failure.
    c.playTicks = static_cast<int32_t>(std::min<uint64_t>(ms * 3 / 50 + 1, INT32_MAX));

    std::lock_guard<std::recursive_mutex> guard(mLock);
    if (static_cast<int>(mSamples.size()) >= kMaxSamples) {
        KernelErrorMgr::Alert("Cannot play more than %d samples", kMaxSamples);
        c.buffer.sound->Release();
        c.buffer.sound = nullptr;
        FreeBlock(c.feed);
        FreeBlock(c.read);
        ReleaseLocated(c.sample);
        return 0;
    }
    // A pan set before its sample existed waits in a single slot. Adding any numbered sample
    // empties the slot, whether it matched or not.
    if (c.stream == StreamKind::kNone && c.module == kNumberModule && c.number == mPendingPanNumber)
        c.pan = mPendingPan;
    if (c.module == kNumberModule)
        mPendingPanNumber = -1;
    // 128 and above count as full volume, negative values as 0.
    c.volume = std::clamp(volume >= kTrackedBit ? kMaxVolume : volume, 0, kMaxVolume);
    // Only the owning pointer moves; the channel stays at its address, so c remains good below.
    mSamples.push_back(std::move(channel));
    if (volume >= kTrackedBit && volume <= 255)
        mTracked = static_cast<int32_t>(mSamples.size()) - 1;
    ApplyVolume(c);
    ApplyPan(c);
    c.startTime = NonZero(NowTicks());
    // A preload counts as paused since its start: its position is 0 and its buffer has not begun.
    // ResumeChannel starts it later.
    if (paused != 0)
        c.pauseTime = c.startTime;
    else
        StartBuffer(c);
    return c.playTicks;
}

// Stops, loops, positions.

int32_t DSoundAudioMgr::StopAll() {
    RemoveChannel(kAllChannels);
    return 0;
}
int32_t DSoundAudioMgr::Stop(int32_t number, int32_t owner) {
    return WithSample(number, owner, [&](Channel& c) {
        RemoveAt(IndexOf(&c));
        return 1;
    });
}
int32_t DSoundAudioMgr::Stop36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                               int32_t seq) {
    return WithKey(module, noun, verb, cond, seq, [&](Channel& c) {
        RemoveAt(IndexOf(&c));
        return 1;
    });
}
// Returns the loop value as given, so 0 can mean loop off or no such sample.
int32_t DSoundAudioMgr::SetLoop(int32_t number, int32_t loop, int32_t owner) {
    return WithSample(number, owner, [&](Channel& c) {
        c.loop = loop != 0;
        return loop;
    });
}
int32_t DSoundAudioMgr::SetLoop36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                  int32_t seq, int32_t loop) {
    return WithKey(module, noun, verb, cond, seq, [&](Channel& c) {
        c.loop = loop != 0;
        return loop;
    });
}
int32_t DSoundAudioMgr::PauseAll() {
    return PauseChannel(kAllChannels);
}
int32_t DSoundAudioMgr::ResumeAll() {
    return ResumeChannel(kAllChannels);
}
int32_t DSoundAudioMgr::Pause(int32_t number, int32_t owner) {
    return WithSample(number, owner, [&](Channel& c) { return PauseChannel(IndexOf(&c)); });
}
int32_t DSoundAudioMgr::Resume(int32_t number, int32_t owner) {
    return WithSample(number, owner, [&](Channel& c) { return ResumeChannel(IndexOf(&c)); });
}
int32_t DSoundAudioMgr::Pause36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                int32_t seq) {
    return WithKey(module, noun, verb, cond, seq,
                   [&](Channel& c) { return PauseChannel(IndexOf(&c)); });
}
int32_t DSoundAudioMgr::Resume36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                 int32_t seq) {
    return WithKey(module, noun, verb, cond, seq,
                   [&](Channel& c) { return ResumeChannel(IndexOf(&c)); });
}

// Ticks since the start, held still by a pause. A looped sample does not begin again at 0; its
// count runs on up to kMaxPosition.
int32_t DSoundAudioMgr::PositionOf(const Channel& c) const {
    const uint32_t at = c.pauseTime != 0 ? c.pauseTime : NowTicks();
    const int64_t ticks = static_cast<int64_t>(at) - c.startTime;
    return ticks > kMaxPosition - 1 ? kMaxPosition
                                    : static_cast<int32_t>(std::max<int64_t>(ticks, 0));
}

int32_t DSoundAudioMgr::GetGlobalPosition(int32_t* out) {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    DropFinished();
    // Stays -1 when the table is empty; that value is then written out and the call returns 0.
    int32_t best = -1;
    for (auto& c : mSamples)
        best = std::max(best, PositionOf(*c));
    if (out != nullptr)
        *out = best;
    return best >= 0 ? 1 : 0;
}
// Without a match, 0 is returned and out keeps its old value.
int32_t DSoundAudioMgr::GetPosition(int32_t number, int32_t* out, int32_t owner) {
    return WithSample(number, owner, [&](Channel& c) {
        if (out != nullptr)
            *out = PositionOf(c);
        return 1;
    });
}
int32_t DSoundAudioMgr::GetPosition36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                      int32_t seq, int32_t* out) {
    return WithKey(module, noun, verb, cond, seq, [&](Channel& c) {
        if (out != nullptr)
            *out = PositionOf(c);
        return 1;
    });
}

// Output values: stored only.

int32_t DSoundAudioMgr::SetRate(int32_t rate) {
    mRate = rate;
    return mRate;
}
int32_t DSoundAudioMgr::SetBits(int32_t bits) {
    mBits = bits;
    return mBits;
}
int32_t DSoundAudioMgr::SetChannels(int32_t channels) {
    mChannels = channels;
    return mChannels;
}
int32_t DSoundAudioMgr::SetAutoVolAdjust(int32_t mode) {
    mAutoVolAdjust = mode != 0 ? 1 : 0;
    return mAutoVolAdjust;
}
int32_t DSoundAudioMgr::GetDACCritical() {
    return mDacCritical ? 1 : 0;
}
int32_t DSoundAudioMgr::SetDACCritical(int32_t flag) {
    mDacCritical = flag != 0;
    return GetDACCritical();
}
int32_t DSoundAudioMgr::SetStreamLimit(int32_t limit) {
    // A limit of 0 or less only asks for the present value.
    if (limit > 0)
        mStreamLimit = limit;
    return mStreamLimit;
}
// Paused and preloaded samples count. Finished ones are swept out first, unlike in TableSize.
int32_t DSoundAudioMgr::GetActiveCount() {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    DropFinished();
    return static_cast<int32_t>(mSamples.size());
}
int32_t DSoundAudioMgr::IsInitialized() {
    return mInitialized ? 1 : 0;
}
int32_t DSoundAudioMgr::TableSize() {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    return static_cast<int32_t>(mSamples.size());
}
int32_t DSoundAudioMgr::TrackedIndex() {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    return mTracked;
}

// Distortion is kept (DirectSound has none to apply).
int32_t DSoundAudioMgr::SetGlobalDistort(int32_t value) {
    mGlobalDistort = value;
    return 0;
}
int32_t DSoundAudioMgr::SetDistort(int32_t number, int32_t value, int32_t owner) {
    return WithSample(number, owner, [&](Channel& c) {
        c.distort = value;
        return 1;
    });
}
int32_t DSoundAudioMgr::SetDistort36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                     int32_t seq, int32_t value) {
    return WithKey(module, noun, verb, cond, seq, [&](Channel& c) {
        c.distort = value;
        return 1;
    });
}

// Volumes and fades.

int32_t DSoundAudioMgr::GetGlobalVolume() {
    return mMasterVolume;
}
int32_t DSoundAudioMgr::SetGlobalVolume(int32_t volume) {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    mMasterVolume = std::clamp(volume, 0, kMaxVolume);
    for (auto& c : mSamples)
        ApplyVolume(*c);
    return mMasterVolume;
}
// During a fade this gives the value reached at this moment.
int32_t DSoundAudioMgr::GetVolume(int32_t number, int32_t* out, int32_t owner) {
    return WithSample(number, owner, [&](Channel& c) {
        if (out != nullptr)
            *out = CurrentVolume(c, NowMs());
        return 1;
    });
}
int32_t DSoundAudioMgr::GetVolume36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                    int32_t seq, int32_t* out) {
    return WithKey(module, noun, verb, cond, seq, [&](Channel& c) {
        if (out != nullptr)
            *out = CurrentVolume(c, NowMs());
        return 1;
    });
}
// Clearing the start time ends a running fade, whose values would otherwise still be reported by
// GetVolume. The tracked bit has no meaning here: 200 simply becomes 127.
int32_t DSoundAudioMgr::SetVolume(int32_t number, int32_t volume, int32_t owner) {
    return WithSample(number, owner, [&](Channel& c) {
        c.volume = std::clamp(volume, 0, kMaxVolume);
        c.fadeStartMs = 0;
        ApplyVolume(c);
        return 1;
    });
}
int32_t DSoundAudioMgr::SetVolume36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                    int32_t seq, int32_t volume) {
    return WithKey(module, noun, verb, cond, seq, [&](Channel& c) {
        c.volume = std::clamp(volume, 0, kMaxVolume);
        c.fadeStartMs = 0;
        ApplyVolume(c);
        return 1;
    });
}

// Lock held. A duration that comes to 0 reaches the target at once.
int32_t DSoundAudioMgr::StartFade(Channel* c, int32_t target, int32_t ticksPerStep, int32_t step,
                                  int32_t stopAtEnd) {
    if (c == nullptr)
        return kFadeNotFound;
    const uint32_t nowMs = NowMs();
    target = std::clamp(target, 0, kMaxVolume);
    // Converts ticks to milliseconds: 6 ticks per step and a step of 10 make 60 ticks, and 60 * 50
    // / 3 = 1000 ms.
    const int64_t ms = std::max<int64_t>(ticksPerStep, 0) * std::max<int64_t>(step, 0) * 50 / 3;
    if (ms <= 0) {
        c->fadeStartMs = 0;
        c->volume = target;
        ApplyVolume(*c);
        if (stopAtEnd != 0)
            RemoveAt(IndexOf(c));
        return kFadeDone;
    }
    // Read before the fade fields change, so a fade begun during another starts from the volume
    // reached so far.
    c->fadeFrom = CurrentVolume(*c, nowMs);
    c->fadeTo = target;
    c->fadeMs = static_cast<uint32_t>(std::min<int64_t>(ms, INT32_MAX));
    c->fadeStop = stopAtEnd != 0;
    c->fadeStartMs = NonZero(nowMs);
    return kFadeRunning;
}

int32_t DSoundAudioMgr::Fade(int32_t number, int32_t target, int32_t ticksPerStep, int32_t step,
                             int32_t stopAtEnd, int32_t owner) {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    DropFinished();
    return StartFade(Find(number, owner), target, ticksPerStep, step, stopAtEnd);
}
int32_t DSoundAudioMgr::Fade36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                               int32_t seq, int32_t target, int32_t ticksPerStep, int32_t step,
                               int32_t stopAtEnd) {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    DropFinished();
    return StartFade(Find36(module, noun, verb, cond, seq), target, ticksPerStep, step, stopAtEnd);
}

int32_t DSoundAudioMgr::SetPan(int32_t number, int32_t pan, int32_t owner) {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    DropFinished();
    pan = std::clamp(pan, 0, kMaxPan);
    Channel* c = Find(number, owner);
    // Kept for AddSample to apply. Only the latest number is remembered, and the keyed variant
    // remembers nothing.
    if (c == nullptr) {
        mPendingPanNumber = number;
        mPendingPan = pan;
        return 0;
    }
    c->pan = pan;
    ApplyPan(*c);
    return 1;
}
int32_t DSoundAudioMgr::SetPan36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                 int32_t seq, int32_t pan) {
    return WithKey(module, noun, verb, cond, seq, [&](Channel& c) {
        c.pan = std::clamp(pan, 0, kMaxPan);
        ApplyPan(c);
        return 1;
    });
}
// Sets the pan to -1, which BufferPan reads as centre.
int32_t DSoundAudioMgr::StopPan(int32_t number, int32_t owner) {
    return WithSample(number, owner, [&](Channel& c) {
        c.pan = -1;
        ApplyPan(c);
        return 1;
    });
}
int32_t DSoundAudioMgr::StopPan36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                  int32_t seq) {
    return WithKey(module, noun, verb, cond, seq, [&](Channel& c) {
        c.pan = -1;
        ApplyPan(c);
        return 1;
    });
}

// Memory.

int32_t DSoundAudioMgr::LockSample(int32_t number, int32_t lock) {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    int32_t found = 0;
    for (auto& c : mSamples)
        if (c->module == kNumberModule && c->number == number && !c->sample.handle.IsNull()) {
            // The mark means unlocked, so a lock clears it and 0 sets it, on every sample of the
            // number that holds memory. RemoveAt acts on it later.
            if (lock != 0)
                c->flags &= ~kLockMark;
            else
                c->flags |= kLockMark;
            found = 1;
        }
    return found;
}
// Goes from the end, as removals shift the rest. Samples without a memory block stay.
void DSoundAudioMgr::UnloadSample(int32_t number) {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    for (int i = static_cast<int>(mSamples.size()) - 1; i >= 0; --i) {
        const Channel& c = *mSamples[static_cast<size_t>(i)];
        if (c.module == kNumberModule && c.number == number && !c.sample.handle.IsNull())
            RemoveAt(i);
    }
}
// Answers for the first match and returns the mark's own bit, so test for nonzero, not for 1.
int32_t DSoundAudioMgr::IsSampleUnlocked(int32_t number) {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    for (auto& c : mSamples)
        if (c->module == kNumberModule && c->number == number && !c->sample.handle.IsNull())
            return static_cast<int32_t>(c->flags & kLockMark);
    return 0;
}
// A sample without a memory block counts as streamed; channels with a stream kind of their own,
// such as the VMD track, do not.
int32_t DSoundAudioMgr::CountStreamedSamples() {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    int32_t n = 0;
    for (auto& c : mSamples)
        if (c->sample.handle.IsNull() && c->stream == StreamKind::kNone)
            ++n;
    return n;
}

// Nothing is swapped to a file: the first sample holding memory is stopped and removed.
int32_t DSoundAudioMgr::ReleaseSampleMemory(int32_t which) {
    // Reached through the memory manager's hook. -1 allows any ordinary sample and -4 only one
    // started by number; other values release nothing.
    if (which != kReleaseByNumber && which != kReleaseAny)
        return 0;
    std::lock_guard<std::recursive_mutex> guard(mLock);
    for (size_t i = 0; i < mSamples.size(); ++i) {
        const Channel& c = *mSamples[i];
        // Streams are passed over, as are samples that hold no memory. The search runs from the
        // sample added first.
        if (c.sample.handle.IsNull() || c.stream != StreamKind::kNone ||
            (which == kReleaseByNumber && c.module != kNumberModule))
            continue;
        RemoveAt(static_cast<int>(i));
        return 1;
    }
    return 0;
}

// The VMD sound track.

int32_t DSoundAudioMgr::StartStream(const AudioStreamBuffer& stream) {
    {
        // Only the checks run under this lock; AddSample takes it again to append the channel.
        std::lock_guard<std::recursive_mutex> guard(mLock);
        DropFinished();
        if (!mInitialized || stream.handle.IsNull() ||
            static_cast<int>(mSamples.size()) >= kMaxSamples)
            return 0;
    }
    auto c = std::make_unique<Channel>();
    c->module = 0;
    c->number = 0;
    c->stream = StreamKind::kExternal;
    c->loop = true;
    // The block stays the caller's: RemoveAt drops the handle without freeing it.
    c->sample.handle = stream.handle;
    c->sample.available = stream.handle.Size();
    // A rate below 1 becomes 1, since AddSample refuses 0.
    c->sample.format.rate = std::max(stream.rate, 1);
    c->sample.format.bits = stream.bits == 8 ? 8 : 16;
    c->sample.format.channels = stream.channels == 2 ? 2 : 1;
    // Cut to a multiple of 4, so it holds whole frames in each format allowed here.
    c->sample.format.dataSize = stream.handle.Size() & ~3u;
    // AddSample's play time is reduced to 1 for success.
    return AddSample(std::move(c), stream.volume, 0) != 0 ? 1 : 0;
}

int32_t DSoundAudioMgr::StopStream() {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    for (size_t i = 0; i < mSamples.size(); ++i)
        if (mSamples[i]->stream == StreamKind::kExternal) {
            RemoveAt(static_cast<int>(i));
            return 1;
        }
    return 0;
}

// Returns the frames the VMD track has played, worked out from the play cursor and, between its
// moves, from the clock. Without a track the result is 0.
int32_t DSoundAudioMgr::GetStreamSample() {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    for (auto& ptr : mSamples) {
        Channel& c = *ptr;
        Buffer& b = c.buffer;
        if (c.stream != StreamKind::kExternal || b.sound == nullptr)
            continue;
        const uint32_t nowMs = NowMs();
        DWORD cursor = 0;
        b.sound->GetCurrentPosition(&cursor, nullptr);
        // Distance round the buffer: with size 8000, last cursor 7000 and cursor 1000 it is 2000.
        // A whole lap would read as 0, so calls must come more often than the buffer goes round.
        const uint32_t passed = (cursor + b.size - b.lastCursor) % b.size;
        const uint64_t perSecond =
            static_cast<uint64_t>(c.FrameBytes()) * static_cast<uint32_t>(c.sample.format.rate);
        if (passed != 0) {
            b.played += passed;
            b.lastCursor = cursor;
            b.lastCursorMs = nowMs;
        } else if (c.playing && nowMs - b.lastCursorMs >= 3000) {
            // After 3 seconds without movement the clock base is reset, so the estimate below
            // cannot run on without limit.
            b.lastCursorMs = nowMs; // re-anchored
        }
        // Between cursor moves the count runs on with the clock; it never decreases.
        const uint64_t extra = c.playing ? perSecond * (nowMs - b.lastCursorMs) / 1000 : 0;
        // The estimate can run ahead of the cursor; keeping the larger value holds the count still
        // until the measured bytes catch up.
        b.reported = std::max(b.reported, b.played + extra);
        return static_cast<int32_t>(b.reported / c.FrameBytes());
    }
    return 0;
}
