/*
 * Plays number-addressed, key-addressed and stream samples through one waveOut device, mixing them
 * into buffers that are queued ahead of the sound. The device is opened without a callback, so
 * progress is polled: Service collects finished headers and BuffersDone credits them to the
 * channels, drops finished channels and asks for more buffers. Play and Play36 locate a sample,
 * AddSample turns it into a channel and JoinMix picks the output buffer where it is first heard.
 * Channels share one buffer count: mBase is the first buffer not yet completed, mQueued how many
 * are queued from there, and buffer n uses slot n modulo mMaxSubmits. Init must succeed before
 * samples are accepted, and Terminate undoes it.
 */
#include "AudioWin.h"

#include "Config.h"
#include "KernelErrorMgr.h"
#include "ResFile.h"
#include "ResourceMgr.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "TimeMgr.h"

#include "winapi/MessageBox.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int32_t kTicksPerSecond = 60;
constexpr int32_t kMaxPosition = 0xFFFE;
constexpr int32_t kTrackedBit = 0x80;
constexpr int32_t kVolumeMask = 0x7F;
// The module value of channels started by number. Find requires it, which keeps those channels
// apart from the message-keyed ones.
constexpr int32_t kNumberModule = 0xFFFF;
constexpr int kAllChannels = -1;
constexpr int kStreamChannels = -3;
constexpr int32_t kSwapDataOffset = 9;
constexpr const char* kSwapExtension = "swp";
// The shell hooks are plain function pointers without a context argument, so the manager they act
// on is kept here. Init sets it and Terminate clears it.
AudioWin* gShellTarget = nullptr;

int32_t ClampVolume(int32_t v) {
    return std::clamp(v, 0, 127);
}

// The integer ratio by which a value grows or shrinks to the output's.
void Ratio(int32_t sample, int32_t output, int32_t& grow, int32_t& shrink) {
    // One of the two stays 1. The division drops the remainder: 44100 to 22050 gives shrink 2,
    // 11025 to 44100 gives grow 4. A zero on either side leaves both at 1, so nothing divides by
    // zero.
    grow = shrink = 1;
    if (sample > output && output > 0)
        shrink = sample / output;
    else if (sample < output && sample > 0)
        grow = output / sample;
}

void ShellPause() {
    if (gShellTarget != nullptr)
        gShellTarget->SuspendDevice();
}
void ShellResume() {
    if (gShellTarget != nullptr)
        gShellTarget->ResumeDevice();
}
void ShellService() {
    if (gShellTarget != nullptr)
        gShellTarget->Service();
}
} // namespace

AudioWin::AudioWin() = default;

AudioWin::~AudioWin() {
    // Harmless after an explicit Terminate, because that call has already cleared mInitialized.
    Terminate();
}

// Fits the configured counts together so that 1 <= min <= max <= kHeaderCount and 0 <= lead < max
// hold on return. The maximum is also capped by how many buffers fit in twice audioSize, less the
// lead: with 65536, 4096 and a lead of 2 the cap is 32 - 2 = 30, so a maximum of 24 passes it.
AudioWin::SubmitCounts AudioWin::ClampSubmits(int32_t minSubmits, int32_t maxSubmits,
                                              int32_t leadSubmits, uint32_t audioSize,
                                              uint32_t dacSize) {
    if (maxSubmits < minSubmits)
        maxSubmits = minSubmits;
    const int64_t cap =
        dacSize != 0 ? 2 * static_cast<int64_t>(audioSize) / dacSize - leadSubmits : 1;
    if (maxSubmits > cap)
        maxSubmits = static_cast<int32_t>(std::max<int64_t>(cap, 1));
    // The order matters: the minimum is limited by the final maximum, and the lead stays at least
    // one buffer below it.
    maxSubmits = std::clamp(maxSubmits, 1, kHeaderCount);
    minSubmits = std::clamp(minSubmits, 1, maxSubmits);
    leadSubmits = std::clamp(leadSubmits, 0, maxSubmits - 1);
    return {minSubmits, maxSubmits, leadSubmits};
}

uint32_t AudioWin::Now() const {
    // Without a time manager the clock stands at 0. That is why the pause code replaces a tick of
    // 0 by 1, since 0 there means not paused.
    return gTimeMgr != nullptr ? gTimeMgr->GetTicks() : 0;
}

uint32_t AudioWin::TicksToFrames(uint32_t ticks) const {
    // The product is formed in 64 bits so that a large tick count cannot overflow. At 22050 Hz, 6
    // ticks are 2205 frames.
    return static_cast<uint32_t>(static_cast<uint64_t>(ticks) * static_cast<uint32_t>(mRate) /
                                 kTicksPerSecond);
}

uint32_t AudioWin::BufferTicks(uint32_t buffers) const {
    // The playing time of whole output buffers, rounded down. At 44100 bytes a second, 2 buffers
    // of 4096 bytes last 491520 / 44100 = 11 ticks.
    const uint64_t perSecond =
        static_cast<uint64_t>(OutFrameBytes()) * static_cast<uint32_t>(mRate);
    return perSecond == 0 ? 0
                          : static_cast<uint32_t>(static_cast<uint64_t>(buffers) * mDacSize *
                                                  kTicksPerSecond / perSecond);
}

// Device.

bool AudioWin::OpenDevice() {
    if (waveOutGetNumDevs() == 0)
        return false;
    WAVEFORMATEX f{};
    f.wFormatTag = WAVE_FORMAT_PCM;
    // Asks the mapper whether it accepts a format, without opening anything. As a side effect f
    // keeps the format last asked about, and the real open below relies on that.
    auto query = [&](int32_t rate, int32_t bits, int32_t channels) {
        f.nSamplesPerSec = static_cast<DWORD>(rate);
        f.wBitsPerSample = static_cast<WORD>(bits);
        f.nChannels = static_cast<WORD>(channels);
        f.nBlockAlign = static_cast<WORD>(bits / 8 * channels);
        f.nAvgBytesPerSec = f.nSamplesPerSec * f.nBlockAlign;
        return waveOutOpen(nullptr, WAVE_MAPPER, &f, 0, 0, WAVE_FORMAT_QUERY) == MMSYSERR_NOERROR;
    };
    // Found one after another: the highest rate in 8-bit mono, then 16 bits at that rate, then
    // stereo at that rate and depth. 11025 stands when no query succeeds.
    mMaxRate = 11025;
    for (int32_t rate : {44100, 22050, 11025})
        if (query(rate, 8, 1)) {
            mMaxRate = rate;
            break;
        }
    mMaxBits = query(mMaxRate, 16, 1) ? 16 : 8;
    mMaxChannels = query(mMaxRate, mMaxBits, 2) ? 2 : 1;
    // The answer is ignored; the call only puts f at 11025 Hz, 8-bit mono for the first open.
    // ReopenDevice moves the device to the output format before a sample plays.
    query(11025, 8, 1);
    mHeaderInUse.fill(false);
    mDeviceFormat = f;
    // CALLBACK_NULL means that the driver reports nothing by itself, so Service has to be called
    // regularly for the queue to advance.
    return waveOutOpen(&mDevice, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR;
}

void AudioWin::ReopenDevice() {
    // A device with buffers queued is left alone. The wanted format stays in mRate, mBits and
    // mChannels and is applied by a later call made while nothing is queued, such as the one in
    // FollowFirstSample.
    if (mDevice == nullptr || mBusy != 0)
        return;
    if (static_cast<int32_t>(mDeviceFormat.nSamplesPerSec) == mRate &&
        mDeviceFormat.wBitsPerSample == mBits && mDeviceFormat.nChannels == mChannels)
        return;
    waveOutReset(mDevice);
    waveOutClose(mDevice);
    mDevice = nullptr;
    WAVEFORMATEX f{};
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nSamplesPerSec = static_cast<DWORD>(mRate);
    f.wBitsPerSample = static_cast<WORD>(mBits);
    f.nChannels = static_cast<WORD>(mChannels);
    f.nBlockAlign = static_cast<WORD>(OutFrameBytes());
    f.nAvgBytesPerSec = f.nSamplesPerSec * f.nBlockAlign;
    // mDeviceFormat records just a format that really opened, because ResumeDevice opens the
    // device with it again. On failure mDevice stays null, which Service and SuspendDevice test.
    if (waveOutOpen(&mDevice, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR)
        mDeviceFormat = f;
    else
        mDevice = nullptr;
}

// Discards everything queued; the output and every channel's mixing restart there.
void AudioWin::ResetDevice() {
    // The reset has to come first: it makes the driver hand back every pending buffer, and a
    // header still in the driver's queue cannot be unprepared.
    if (mDevice != nullptr)
        waveOutReset(mDevice);
    for (int i = 0; i < mBusy; ++i) {
        // mHeaderQueue is a ring of header indices in submission order, so the busy ones are the
        // mBusy entries from mQueueHead on, wrapping at kHeaderCount.
        const int h = mHeaderQueue[static_cast<size_t>((mQueueHead + i) % kHeaderCount)];
        waveOutUnprepareHeader(mDevice, &mHeaders[static_cast<size_t>(h)], sizeof(WAVEHDR));
        mHeaderInUse[static_cast<size_t>(h)] = false;
    }
    mBusy = 0;
    mQueueHead = 0;
    mQueued = 0;
    for (auto& c : mSamples) {
        // Blocks that were mixed but not heard are mixed again, so a channel goes on from its last
        // completed block. mBase is kept, and a start planned beyond it is pulled back to it
        // because the buffers that would have come before are gone.
        c->nextBlock = c->playedBlocks;
        if (c->startBuffer > mBase)
            c->startBuffer = mBase;
    }
}

int32_t AudioWin::Init() {
    // A second call while the device is up answers 1 and changes nothing.
    if (mInitialized)
        return 1;
    if (!OpenDevice())
        return 0;
    mDacCriticalForced = false;
    // A value beginning with T or t turns the flag on and locks it against SetDACCritical. Another
    // value leaves it to the script.
    if (GetConfigCount("DACCritical") > 0) {
        const char* v = GetConfigString("DACCritical", 0);
        if (v != nullptr && (v[0] == 'T' || v[0] == 't')) {
            mDacCritical = true;
            mDacCriticalForced = true;
        }
    }
    mAudioSize = static_cast<uint32_t>(GetConfigInt("audioSize", 0, 0x10000));
    // Rounded down to a multiple of 4, so a buffer holds whole frames even in 16-bit stereo; 4098
    // becomes 4096.
    mDacSize = static_cast<uint32_t>(GetConfigInt("dacSize", 0, 4096)) & ~3u;
    const int32_t minSubmits = GetConfigInt("minSubmits", 0, 4);
    const int32_t maxSubmits = GetConfigInt("maxSubmits", 0, 24);
    const int32_t leadSubmits = GetConfigInt("leadSubmits", 0, 2);
    mVmdSync = GetConfigInt("vmdSync", 0, 0);
    // The device is already open here, so unusable settings must close it again before 0 is
    // returned.
    if (mAudioSize == 0 || mDacSize == 0 || minSubmits <= 0 || maxSubmits <= 0) {
        waveOutClose(mDevice);
        mDevice = nullptr;
        return 0;
    }
    const SubmitCounts counts =
        ClampSubmits(minSubmits, maxSubmits, leadSubmits, mAudioSize, mDacSize);
    mMinSubmits = counts.minSubmits;
    mMaxSubmits = counts.maxSubmits;
    mLeadSubmits = counts.leadSubmits;
    mScratch.assign(mDacSize, 0);
    mOutRing.assign(static_cast<size_t>(mMaxSubmits) * mDacSize, 0);
    // The output depth is fixed at the device's best from the start, so FollowFirstSample leaves
    // it alone until ResetBits. An 8-bit sample on a 16-bit output is grown by 2.
    mBits = std::min(16, mMaxBits);
    mBitsFixed = true;
    mInitialized = true;
    // The hooks are installed last, when the buffers and counts that a call to Service depends on
    // are in place.
    FileSetAudioService(this);
    gShellTarget = this;
    gShellServices.audioPauseDevice = ShellPause;
    gShellServices.audioResumeDevice = ShellResume;
    gShellServices.audioServiceDevice = ShellService;
    return 1;
}

void AudioWin::Terminate() {
    if (!mInitialized)
        return;
    // Channels go first: their samples may read from the shared audio volumes closed below, and
    // headers can be unprepared only while the device is open.
    RemoveChannel(kAllChannels);
    if (mDevice != nullptr) {
        // Needed although RemoveAt resets the device with the last channel: when there was no
        // channel to remove, buffers may still be queued.
        ResetDevice();
        waveOutClose(mDevice);
        mDevice = nullptr;
    }
    CloseAudioVolumes();
    mScratch.clear();
    mOutRing.clear();
    mActivity.clear();
    FileSetAudioService(nullptr);
    // The hooks are cleared only if they still point to this object, so another manager that has
    // taken them over keeps them.
    if (gShellTarget == this) {
        gShellTarget = nullptr;
        gShellServices.audioPauseDevice = nullptr;
        gShellServices.audioResumeDevice = nullptr;
        gShellServices.audioServiceDevice = nullptr;
    }
    mInitialized = false;
}

void AudioWin::Service() {
    // BuffersDone mixes and removes channels and can lead back here. The flag turns such a nested
    // call into a no-op, so the header queue is not walked twice at once.
    if (mInService || mBusy == 0 || mDevice == nullptr)
        return;
    mInService = true;
    MMTIME t{};
    t.wType = TIME_BYTES;
    waveOutGetPosition(mDevice, &t, sizeof(t)); // brings the device's buffers up to date
    int32_t done = 0;
    while (mBusy > 0) {
        const int h = mHeaderQueue[static_cast<size_t>(mQueueHead)];
        WAVEHDR& header = mHeaders[static_cast<size_t>(h)];
        // Buffers finish in the order they were queued, so the first one not marked done ends the
        // walk.
        if ((header.dwFlags & WHDR_DONE) == 0)
            break;
        waveOutUnprepareHeader(mDevice, &header, sizeof(header));
        mHeaderInUse[static_cast<size_t>(h)] = false;
        mQueueHead = (mQueueHead + 1) % kHeaderCount;
        --mBusy;
        mPlayedFrames += mDacSize / static_cast<uint32_t>(OutFrameBytes());
        ++done;
    }
    if (done > 0) {
        ++mCompletions;
        // Called once with the total, after all finished headers have been taken off the queue, so
        // that new submissions find them free.
        BuffersDone(done);
    }
    mInService = false;
}

void AudioWin::BuffersDone(int32_t count) {
    mLastCompletion = Now();
    // Limited to mQueued, so mQueued cannot wrap below 0 and mBase cannot pass the last buffer
    // queued.
    const auto played =
        static_cast<uint32_t>(std::min<int32_t>(count, static_cast<int32_t>(mQueued)));
    for (uint32_t k = 0; k < played; ++k) {
        // The slot tells which channels had a block in that buffer. With mMaxSubmits 24, buffer 30
        // is slot 6. A channel without a mark there, because it was paused or not yet started,
        // makes no progress. The mark is cleared so that the slot can be used again.
        const uint64_t slot = (mBase + k) % static_cast<uint64_t>(mMaxSubmits);
        for (auto& c : mSamples) {
            if (c->usedBlock[slot] != 0) {
                ++c->playedBlocks;
                if (c->converted > 0)
                    --c->converted;
                c->usedBlock[slot] = 0;
            }
        }
    }
    // Must be advanced before RemoveFinished, which compares fade ends and channel starts with the
    // new mBase.
    mBase += played;
    mQueued -= played;
    const size_t before = mSamples.size();
    RemoveFinished();
    // When a channel has left, the output is mixed again without it; otherwise the queue is only
    // refilled to the minimum.
    if (mSamples.size() != before)
        Remix();
    else
        Submit(mMinSubmits);
}

void AudioWin::RemoveFinished() {
    // Walks backwards because RemoveAt erases the entry, which shifts the later ones down.
    for (int i = static_cast<int>(mSamples.size()) - 1; i >= 0; --i) {
        Channel& c = *mSamples[static_cast<size_t>(i)];
        // The fade is over once the buffer holding its last frame has been played completely. The
        // target then becomes the channel's plain volume, or the channel goes if it was asked to
        // stop.
        if (c.fade.active && c.fade.lastBuffer < mBase) {
            c.fade.active = false;
            c.volume = c.fade.target;
            if (c.fade.stopAtEnd) {
                RemoveAt(i);
                continue;
            }
        }
        if (NothingLeft(c))
            RemoveAt(i);
    }
}

bool AudioWin::NothingLeft(const Channel& c) const {
    // The source being exhausted is not enough: its last blocks must have been played too, and the
    // start must have been reached, so a channel waiting behind the lead is not dropped early.
    return c.sourceDone && c.playedBlocks >= c.totalBlocks && c.startBuffer <= mBase;
}

void AudioWin::TopUp() {
    // Fills the queue to the maximum, while the regular refills ask for mMinSubmits.
    // ReleaseSampleMemory uses this ahead of slow file work.
    Submit(mMaxSubmits);
}

// Channels.

int AudioWin::IndexOf(const Channel* c) const {
    // The -1 for an absent channel has the same value as kAllChannels. A result passed to
    // RemoveChannel, PauseChannel or ResumeChannel must therefore come from a pointer that is
    // still in mSamples, or the call acts on every channel.
    for (size_t i = 0; i < mSamples.size(); ++i)
        if (mSamples[i].get() == c)
            return static_cast<int>(i);
    return -1;
}

AudioWin::Channel* AudioWin::Find(int32_t number, int32_t owner) {
    // The first match in mixing order wins when several owners play the same number and owner is
    // 0.
    for (auto& c : mSamples)
        if (c->module == kNumberModule && c->number == number && (owner == 0 || c->owner == owner))
            return c.get();
    return nullptr;
}

AudioWin::Channel* AudioWin::Find36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                    int32_t seq) {
    // The stream test is needed because the VMD channel has module and number 0 and would
    // otherwise answer to a key of zeros.
    for (auto& c : mSamples)
        if (c->number == 0 && c->stream == StreamKind::kNone && c->module == module &&
            c->noun == noun && c->verb == verb && c->cond == cond && c->seq == seq)
            return c.get();
    return nullptr;
}

// Drops one channel and gives back what it holds: memory, file, swap file and robot state. It does
// not remix the others; that is left to the caller. References to the channel are invalid
// afterwards.
void AudioWin::RemoveAt(int index) {
    if (index < 0 || index >= static_cast<int>(mSamples.size()))
        return;
    Channel& c = *mSamples[static_cast<size_t>(index)];
    if (!c.sample.handle.IsNull()) {
        // Several channels may play from the same block, so only the last one unlocks it. A
        // stream's block belongs to whoever supplied it and is not unlocked here.
        bool shared = false;
        for (auto& other : mSamples)
            shared = shared || (other.get() != &c && other->sample.handle == c.sample.handle);
        if (!shared && c.stream == StreamKind::kNone && c.sample.handle.IsValid()) {
            c.sample.handle.Unlock();
            if ((c.flags & kLockMark) != 0 && gResourceMgr != nullptr && c.sample.resType >= 0)
                gResourceMgr->Unlock(c.sample.resType, static_cast<uint16_t>(c.number));
        }
        // Cleared before ReleaseLocated, which unlocks the memory a sample still names; otherwise
        // the block would be unlocked a second time, or while another channel uses it.
        c.sample.handle = MemHandle();
    }
    ReleaseLocated(c.sample);
    if (c.swapFile != 0 && gResourceMgr != nullptr)
        gResourceMgr->DeleteSwapFiles(c.swapFile, kSwapExtension);
    if (c.stream == StreamKind::kRobot)
        ResetRobotStream();
    // mTracked is an index into mSamples and has to follow the erase: with 3 tracked, removing 1
    // makes it 2, and removing 3 itself makes it -1.
    if (mTracked == index)
        mTracked = -1;
    else if (mTracked > index)
        --mTracked;
    mSamples.erase(mSamples.begin() + index);
    if (mSamples.empty()) {
        // With no channel left the sound stops at once, and buffer numbering starts again at 0 for
        // the next sample.
        ResetDevice();
        mBase = 0;
    }
}

void AudioWin::RemoveChannel(int32_t index) {
    if (index == kAllChannels) {
        // Takes the last entry each time, so nothing has to be shifted, and needs no Remix because
        // the final RemoveAt resets the device.
        while (!mSamples.empty())
            RemoveAt(static_cast<int>(mSamples.size()) - 1);
        return;
    }
    if (index < 0)
        return;
    RemoveAt(index);
    if (!mSamples.empty())
        Remix();
}

int32_t AudioWin::PauseChannel(int32_t index) {
    const uint32_t now = Now();
    if (index == kAllChannels) {
        if (mPaused)
            return 0;
        // A pause at tick 0 is stored as 1, because ChannelPosition reads 0 as no global pause.
        mGlobalPause = now == 0 ? 1 : now;
        mPaused = true;
        Remix();
        return 1;
    }
    if (index == kStreamChannels) {
        // The robot streams wait: a channel in play is silent, a new one does not start.
        mRobot.paused = true;
        int32_t paused = 0;
        for (auto& c : mSamples)
            if (c->stream == StreamKind::kRobot && c->pauseTime == 0) {
                c->pauseTime = now == 0 ? 1 : now;
                paused = 1;
            }
        if (paused != 0)
            Remix();
        return paused;
    }
    if (index < 0 || index >= static_cast<int32_t>(mSamples.size()))
        return 0;
    Channel& c = *mSamples[static_cast<size_t>(index)];
    // A second pause is refused. Overwriting pauseTime would count the time already spent paused
    // as played.
    if (c.pauseTime != 0)
        return 0;
    c.pauseTime = now == 0 ? 1 : now;
    Remix();
    return 1;
}

int32_t AudioWin::ResumeChannel(int32_t index) {
    const uint32_t now = Now();
    if (index == kAllChannels) {
        if (!mPaused)
            return 0;
        // Starts are moved forward by the paused span, so positions continue where they stopped.
        // Started at 100, paused at 200 and resumed at 260, a channel starts at 160, and at tick
        // 300 its position is 140. A channel with its own pause is left out: its own resume covers
        // the whole time since pauseTime, and the span would be counted twice.
        const uint32_t span = now - mGlobalPause;
        for (auto& c : mSamples)
            if (c->pauseTime == 0)
                c->startTime += span;
        mMixerStart += span;
        mGlobalPause = 0;
        mPaused = false;
        Submit(mMinSubmits);
        return 1;
    }
    if (index == kStreamChannels)
        return ResumeRobotStream(now);
    if (index < 0 || index >= static_cast<int32_t>(mSamples.size()))
        return 0;
    Channel& c = *mSamples[static_cast<size_t>(index)];
    if (c.pauseTime == 0)
        return 0;
    c.startTime += now - c.pauseTime;
    c.pauseTime = 0;
    // The channel is heard again behind the lead.
    const uint64_t delay = std::min<uint64_t>(mQueued, static_cast<uint64_t>(mLeadSubmits));
    // With mBase 40, 5 buffers queued and a lead of 2, the channel is heard from buffer 42 on. The
    // maximum keeps a start already planned later than that.
    c.startBuffer = std::max(c.startBuffer, mBase + delay);
    Remix();
    return 1;
}

// Adding a sample.

void AudioWin::SetUpConversion(Channel& c) {
    // Must run after the output format is settled, since the ratios and the identity flag are
    // computed from mRate, mBits and mChannels.
    const AudioSampleFormat& f = c.sample.format;
    Ratio(f.bits, mBits, c.growBits, c.shrinkBits);
    Ratio(f.channels, mChannels, c.growChannels, c.shrinkChannels);
    Ratio(f.rate, mRate, c.growRate, c.shrinkRate);
    // Set only when kind is 0 and neither depth, channels nor rate needs a conversion.
    c.identity = f.kind == 0 && f.bits == mBits && f.channels == mChannels && c.growRate == 1 &&
                 c.shrinkRate == 1;
    c.dpcm.Reset(f.bits);
    c.raw.assign(mDacSize, 0);
    c.pcm.assign(static_cast<size_t>(mDacSize) * static_cast<size_t>(f.SizeFactor()), 0);
    // One block of output size for each slot; usedBlock has the matching mark for each, which
    // BuffersDone reads by the same slot number.
    c.ring.assign(static_cast<size_t>(mMaxSubmits) * mDacSize, 0);
    c.usedBlock.assign(static_cast<size_t>(mMaxSubmits), 0);
}

int32_t AudioWin::PlayLength(const Channel& c) const {
    return c.sample.format.PlayTicks();
}

// The output restarts at the play position with the channel starting now: everything
// queued is mixed again from there, without start delays.
void AudioWin::RestartOutputWith(Channel& c, uint32_t now) {
    ResetDevice();
    c.startBuffer = mBase;
    c.nextBlock = c.playedBlocks;
    // During a global pause the start is pinned to the pause tick. The position then reads 0, and
    // ResumeChannel later moves the start by the paused span like that of the other channels.
    c.startTime = mPaused ? mGlobalPause : now;
    if (!mPaused)
        Submit(mMinSubmits);
}

bool AudioWin::RobotInPlay(const Channel* except) const {
    for (auto& c : mSamples)
        if (c.get() != except && c->stream == StreamKind::kRobot && c->inPlay)
            return true;
    return false;
}

int32_t AudioWin::ResumeRobotStream(uint32_t now) {
    // Cleared before looking for the channel, so that a robot stream created later is not held
    // back even though this call answers 0.
    mRobot.paused = false;
    Channel* c = RobotChannel();
    if (c == nullptr)
        return 0;
    if (c->pauseTime != 0) {
        c->startTime += now - c->pauseTime;
        c->pauseTime = 0;
    }
    // A stream both of whose halves came while paused starts now; one in play is heard
    // again behind the lead, from where it stopped.
    const bool bothHalves = mRobot.filled[0] > 0 && mRobot.filled[1] > 2;
    if (c->inPlay) {
        const uint64_t delay = std::min<uint64_t>(mQueued, static_cast<uint64_t>(mLeadSubmits));
        c->startBuffer = std::max(c->startBuffer, mBase + delay);
        Remix();
    } else if (mRobot.pendingStart != -1 && bothHalves) {
        StartRobotPlay(*c);
    }
    return 1;
}

void AudioWin::JoinMix(Channel& c) {
    // The new channel is already in mSamples, so it is skipped here. Finished ones go first, so
    // that a sample joining only leftovers counts as the first one below.
    for (int i = static_cast<int>(mSamples.size()) - 1; i >= 0; --i)
        if (mSamples[static_cast<size_t>(i)].get() != &c &&
            NothingLeft(*mSamples[static_cast<size_t>(i)]))
            RemoveAt(i);
    const uint32_t now = Now();
    if (mSamples.size() == 1) {
        // Alone in the mixer, the sample restarts the device, the buffer numbering and the mixer
        // clock, and is heard from buffer 0 without the lead.
        ResetDevice();
        mBase = 0;
        mPlayedFrames = 0;
        c.startBuffer = 0;
        c.nextBlock = 0;
        mMixerStart = mPaused ? mGlobalPause : now;
        c.startTime = mPaused ? mGlobalPause : now;
        if (c.pauseTime == 0 && !mPaused)
            Submit(mMinSubmits);
        return;
    }
    // A stream joining the output format the script fixed waits for the completion its
    // start asked for, then the output restarts with it.
    if (c.stream != StreamKind::kNone && mRateFixed && mBitsFixed) {
        WaitForCompletion();
        // The clock is read again because the wait above took time; the earlier value would place
        // the start too early.
        RestartOutputWith(c, Now());
        return;
    }
    // While a robot plays with the DAC critical, nothing is placed behind the lead.
    if (mDacCritical && RobotInPlay(&c)) {
        Service();
        RestartOutputWith(c, Now());
        return;
    }
    // The normal case: the sample enters behind the buffers about to be heard. Its start time is
    // when it will sound, so with a lead lasting 11 ticks it is now + 11, and until then
    // ChannelPosition gives 0.
    const uint32_t delay = std::min<uint32_t>(mQueued, static_cast<uint32_t>(mLeadSubmits));
    c.startBuffer = mBase + delay;
    c.nextBlock = 0;
    c.startTime = mPaused ? mGlobalPause : now + BufferTicks(delay);
    Remix();
}

// The output follows the first sample unless the script fixed it.
void AudioWin::FollowFirstSample(const AudioSampleFormat& f) {
    // The format may change only while no sample is in the mixer and no buffer is queued. A 44100
    // Hz sample on a device limited to 22050 Hz gives an output of 22050 and a shrink of 2.
    if (mSamples.empty() && mBusy == 0) {
        if (!mRateFixed)
            mRate = std::min(f.rate, mMaxRate);
        if (!mBitsFixed)
            mBits = std::min(f.bits, mMaxBits);
        if (!mChannelsFixed)
            mChannels = std::max(1, std::min(f.channels, mMaxChannels));
    }
    ReopenDevice();
}

int32_t AudioWin::AddSample(std::unique_ptr<Channel> channel, bool byKey, int32_t volume,
                            int32_t paused) {
    Channel& c = *channel;
    // The tracked mark is removed before clamping: 0x80 + 100 gives volume 100 and tracking. A
    // volume of -1 also has that bit set but gives 127 untracked, because tracking needs a value
    // above 0.
    c.volume = ClampVolume(volume & kVolumeMask);
    const bool tracked = (volume & kTrackedBit) != 0 && volume > 0;
    // A pan set before the start applies only if this sample has the remembered number. The memory
    // is cleared either way, so it lasts for just one start, by number or by key.
    if (!byKey && c.number == mPendingPanNumber)
        c.pan = mPendingPan;
    mPendingPanNumber = -1;
    FollowFirstSample(c.sample.format);
    SetUpConversion(c);
    if (mScratch.size() < mDacSize)
        mScratch.assign(mDacSize, 0);
    // A length of 0 refuses the sample. Nothing has entered mSamples yet, so releasing the located
    // data is all the cleanup needed.
    const int32_t length = PlayLength(c);
    // A looping sample without data would never give a block.
    if (length == 0 || (c.loop && c.sample.format.dataSize == 0)) {
        ReleaseLocated(c.sample);
        return 0;
    }
    if (c.sample.fd >= 0) {
        // The samples already in the mixer are counted, including those in memory. With a limit of
        // 3 and two present, the third is read in whole.
        const bool whole =
            mStreamLimit > 0 && static_cast<int32_t>(mSamples.size()) >= mStreamLimit - 1;
        if (whole && gMemoryMgr != nullptr) {
            // The stream limit: the whole sample is read into memory.
            MemHandle h;
            EnsureBuffer(
                h, static_cast<uint32_t>(c.sample.format.dataOffset + c.sample.format.dataSize));
            // Reads from the first byte of the sample, header included, so that format.dataOffset
            // still holds with base 0. The read must precede ReleaseLocated, which may close the
            // file. A resType of -1 marks the block as no resource, and ReleaseSampleMemory then
            // frees it directly.
            LocatedSampleSource source(c.sample);
            source.ReadAt(h.Lock(), h.Size(), 0);
            ReleaseLocated(c.sample);
            c.sample.handle = h;
            c.sample.base = 0;
            c.sample.available = h.Size();
            c.sample.resType = -1;
            c.stream = StreamKind::kNone;
        } else {
            c.streamBuffer.assign(2 * static_cast<size_t>(mAudioSize), 0);
        }
    }
    c.playTicks = length;
    // c stays valid after the move because the Channel itself is on the heap and only its owning
    // pointer changes hands.
    mSamples.push_back(std::move(channel));
    if (tracked)
        mTracked = static_cast<int32_t>(mSamples.size()) - 1;
    // Set before JoinMix so that the first sample of the mixer is not submitted when it should
    // start paused.
    if (paused != 0)
        c.pauseTime = Now() == 0 ? 1 : Now();
    JoinMix(c);
    // JoinMix may have put the start later than the provisional pause tick. Pausing exactly at the
    // start makes the position 0 and lets a resume set the start to the current tick.
    if (paused != 0)
        c.pauseTime = c.startTime == 0 ? 1 : c.startTime;
    return length;
}

int32_t AudioWin::Play(int32_t number, int32_t loop, int32_t volume, int32_t owner,
                       int32_t paused) {
    // Finished channels are collected first, so they neither count against kMaxSamples nor pass
    // for a sample still playing.
    Service();
    if (!mInitialized)
        return 0;
    if (owner != 0) {
        for (auto& c : mSamples)
            if (c->module == kNumberModule && c->owner == owner && c->number != number) {
                // Stop erases from mSamples, which invalidates the loop's iterator, so the loop
                // must end here.
                Stop(c->number, owner);
                break;
            }
    }
    if (Channel* c = Find(number, owner)) {
        // A sample already playing is not restarted and answers 0; a paused one continues and
        // answers its stored length.
        if (c->pauseTime == 0)
            return 0;
        ResumeChannel(IndexOf(c));
        return c->playTicks;
    }
    if (static_cast<int>(mSamples.size()) >= kMaxSamples)
        return 0;
    auto c = std::make_unique<Channel>();
    c->module = kNumberModule;
    c->number = number;
    c->owner = owner;
    c->loop = loop != 0;
    if (!LocateByNumber(number, c->sample)) {
        // A tracked sample that cannot be located ends the tracking, so GetTrackedSample does not
        // go on reporting the previous one.
        if ((volume & kTrackedBit) != 0)
            mTracked = -1;
        return 0;
    }
    return AddSample(std::move(c), false, volume, paused);
}

int32_t AudioWin::Play36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                         int32_t loop, int32_t volume, int32_t paused) {
    Service();
    if (!mInitialized)
        return 0;
    if (Channel* c = Find36(module, noun, verb, cond, seq)) {
        if (c->pauseTime == 0)
            return 0;
        ResumeChannel(IndexOf(c));
        return c->playTicks;
    }
    if (static_cast<int>(mSamples.size()) >= kMaxSamples)
        return 0;
    auto c = std::make_unique<Channel>();
    c->module = module;
    // Number 0 is part of what Find36 looks for in a keyed channel. No owner is recorded, so a
    // keyed start stops no other sample.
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
    return AddSample(std::move(c), true, volume, paused);
}

int32_t AudioWin::Preload(int32_t number, int32_t loop, int32_t volume, int32_t owner) {
    // The pause applies to a new sample only. Preloading one that already waits paused in the
    // mixer resumes it, as Play does.
    return Play(number, loop, volume, owner, 1);
}
int32_t AudioWin::Preload36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                            int32_t loop, int32_t volume) {
    return Play36(module, noun, verb, cond, seq, loop, volume, 1);
}

int32_t AudioWin::StopAll() {
    Service();
    RemoveChannel(kAllChannels);
    return 0;
}
int32_t AudioWin::Stop(int32_t number, int32_t owner) {
    // The lookup must come after Service, which can remove finished channels; a pointer taken
    // before could be dangling. The other operations on a sample keep the same order.
    Service();
    Channel* c = Find(number, owner);
    if (c == nullptr)
        return 0;
    RemoveChannel(IndexOf(c));
    return 1;
}
int32_t AudioWin::Stop36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq) {
    Service();
    Channel* c = Find36(module, noun, verb, cond, seq);
    if (c == nullptr)
        return 0;
    RemoveChannel(IndexOf(c));
    return 1;
}
int32_t AudioWin::SetLoop(int32_t number, int32_t loop, int32_t owner) {
    Service();
    Channel* c = Find(number, owner);
    if (c == nullptr)
        return 0;
    // No Remix here, so buffers already queued stay as they were mixed. The answer is the loop
    // value itself, so switching looping off gives 0 just like a sample not found.
    c->loop = loop != 0;
    return loop;
}
int32_t AudioWin::SetLoop36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                            int32_t loop) {
    Service();
    Channel* c = Find36(module, noun, verb, cond, seq);
    if (c == nullptr)
        return 0;
    c->loop = loop != 0;
    return loop;
}
int32_t AudioWin::PauseAll() {
    Service();
    return PauseChannel(kAllChannels);
}
int32_t AudioWin::ResumeAll() {
    Service();
    return ResumeChannel(kAllChannels);
}
int32_t AudioWin::Pause(int32_t number, int32_t owner) {
    Service();
    Channel* c = Find(number, owner);
    // The null test is essential: IndexOf would give -1 for a null pointer, and PauseChannel would
    // pause the whole mixer.
    return c != nullptr ? PauseChannel(IndexOf(c)) : 0;
}
int32_t AudioWin::Resume(int32_t number, int32_t owner) {
    Service();
    Channel* c = Find(number, owner);
    return c != nullptr ? ResumeChannel(IndexOf(c)) : 0;
}
int32_t AudioWin::Pause36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq) {
    Service();
    Channel* c = Find36(module, noun, verb, cond, seq);
    return c != nullptr ? PauseChannel(IndexOf(c)) : 0;
}
int32_t AudioWin::Resume36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq) {
    Service();
    Channel* c = Find36(module, noun, verb, cond, seq);
    return c != nullptr ? ResumeChannel(IndexOf(c)) : 0;
}

// Positions.

int32_t AudioWin::GetGlobalPosition(int32_t* out) {
    Service();
    // When idle, out is left untouched and only the result of 0 tells the caller.
    if (mSamples.empty() && mBusy == 0)
        return 0;
    const uint32_t now = mPaused ? mGlobalPause : Now();
    if (out != nullptr)
        *out = std::clamp<int64_t>(static_cast<int64_t>(now) - mMixerStart, 0, kMaxPosition);
    return 1;
}

namespace {
int32_t ChannelPosition(uint32_t now, uint32_t start, uint32_t pause, uint32_t globalPause) {
    // The channel's own pause wins over the global one, and both stop the clock. The 64-bit
    // difference makes a start still in the future negative, which the clamp turns into 0: at tick
    // 100 with start 111 the result is 0.
    const uint32_t at = pause != 0 ? pause : (globalPause != 0 ? globalPause : now);
    return static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(at) - start, 0, kMaxPosition));
}
} // namespace

int32_t AudioWin::GetPosition(int32_t number, int32_t* out, int32_t owner) {
    Service();
    Channel* c = Find(number, owner);
    if (c == nullptr)
        return 0;
    if (out != nullptr)
        *out = ChannelPosition(Now(), c->startTime, c->pauseTime, mGlobalPause);
    return 1;
}
int32_t AudioWin::GetPosition36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                int32_t seq, int32_t* out) {
    Service();
    Channel* c = Find36(module, noun, verb, cond, seq);
    if (c == nullptr)
        return 0;
    if (out != nullptr)
        *out = ChannelPosition(Now(), c->startTime, c->pauseTime, mGlobalPause);
    return 1;
}

// Output format.

int32_t AudioWin::SetRate(int32_t rate) {
    Service();
    mRateFixed = true;
    // The wanted rate is stored and answered even if the device is busy; ReopenDevice then leaves
    // the format as it is until a call with an empty queue.
    mRate = std::clamp(rate, 1, mMaxRate);
    ReopenDevice();
    return mRate;
}
int32_t AudioWin::ResetRate() {
    // The current rate stays in force. Only the next sample to start in an empty mixer sets it
    // anew.
    mRateFixed = false;
    return 0;
}
int32_t AudioWin::GetRate() {
    return mRate;
}
int32_t AudioWin::SetBits(int32_t bits) {
    Service();
    mBitsFixed = true;
    // Rounded to a depth the mixer knows: up to 8 gives 8, anything above gives 16, and a device
    // without 16 bits brings it back to 8.
    mBits = std::min(bits <= 8 ? 8 : 16, mMaxBits);
    ReopenDevice();
    return mBits;
}
int32_t AudioWin::ResetBits() {
    mBitsFixed = false;
    return 0;
}
int32_t AudioWin::GetBits() {
    return mBits;
}
int32_t AudioWin::SetChannels(int32_t channels) {
    Service();
    mChannelsFixed = true;
    mChannels = std::clamp(channels, 1, mMaxChannels);
    // The box only informs; the call continues, and ReopenDevice does not touch the busy device.
    if (mBusy != 0)
        MessageBoxA(nullptr, "set channels: device busy", "Audio", MB_OK);
    ReopenDevice();
    return mChannels;
}
int32_t AudioWin::ResetChannels() {
    mChannelsFixed = false;
    return 0;
}
int32_t AudioWin::GetChannels() {
    return mChannels;
}
int32_t AudioWin::GetAutoVolAdjust() {
    return mAutoVolAdjust;
}
int32_t AudioWin::SetAutoVolAdjust(int32_t mode) {
    Service();
    const int32_t flag = mode != 0 ? 1 : 0;
    // Setting the mode already in force is common enough to skip the cost of mixing the queue
    // again.
    if (flag != mAutoVolAdjust) {
        mAutoVolAdjust = flag;
        Remix();
    }
    return mAutoVolAdjust;
}
int32_t AudioWin::GetDACCritical() {
    return mDacCritical ? 1 : 0;
}
int32_t AudioWin::SetDACCritical(int32_t flag) {
    if (!mDacCriticalForced)
        mDacCritical = flag != 0;
    return GetDACCritical();
}
int32_t AudioWin::SetStreamLimit(int32_t limit) {
    if (limit > 0)
        mStreamLimit = limit;
    return mStreamLimit;
}
int32_t AudioWin::GetActiveCount() {
    Service();
    return static_cast<int32_t>(mSamples.size());
}
int32_t AudioWin::IsInitialized() {
    return mInitialized ? 1 : 0;
}

// Treatments.

int32_t AudioWin::SetGlobalDistort(int32_t value) {
    Service();
    mGlobalDistort = value;
    Remix();
    return 0;
}
int32_t AudioWin::SetDistort(int32_t number, int32_t value, int32_t owner) {
    Service();
    Channel* c = Find(number, owner);
    if (c == nullptr)
        return 0;
    c->distort = value;
    Remix();
    return 1;
}
int32_t AudioWin::SetDistort36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                               int32_t seq, int32_t value) {
    Service();
    Channel* c = Find36(module, noun, verb, cond, seq);
    if (c == nullptr)
        return 0;
    c->distort = value;
    Remix();
    return 1;
}
int32_t AudioWin::GetGlobalVolume() {
    return mMasterVolume;
}
int32_t AudioWin::SetGlobalVolume(int32_t volume) {
    Service();
    mMasterVolume = ClampVolume(volume);
    Remix();
    return mMasterVolume;
}

// The volume now: while fading, the fade's value at the first frame of the buffer playing.
int32_t AudioWin::CurrentVolume(const Channel& c) const {
    // Computes the fade from the number of completed buffers, so the value moves in buffer steps.
    // From 100 to 40 by 10 every 6 ticks at 22050 Hz, an interval is 2205 frames; 5000 frames in,
    // two intervals have passed and the volume is 80. The target bounds the result in both
    // directions.
    if (!c.fade.active)
        return c.volume;
    const FadeState& f = c.fade;
    const uint64_t frame = mBase * (mDacSize / static_cast<uint32_t>(OutFrameBytes()));
    if (frame < f.startFrame)
        return f.startVolume;
    const uint64_t perInterval =
        std::max<uint32_t>(TicksToFrames(static_cast<uint32_t>(f.ticksPerStep)), 1);
    const int64_t moved = static_cast<int64_t>((frame - f.startFrame) / perInterval) * f.step;
    return f.target >= f.startVolume
               ? static_cast<int32_t>(std::min<int64_t>(f.startVolume + moved, f.target))
               : static_cast<int32_t>(std::max<int64_t>(f.startVolume - moved, f.target));
}

int32_t AudioWin::GetVolume(int32_t number, int32_t* out, int32_t owner) {
    Service();
    Channel* c = Find(number, owner);
    if (c == nullptr)
        return 0;
    if (out != nullptr)
        *out = CurrentVolume(*c);
    return 1;
}
int32_t AudioWin::GetVolume36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                              int32_t* out) {
    Service();
    Channel* c = Find36(module, noun, verb, cond, seq);
    if (c == nullptr)
        return 0;
    if (out != nullptr)
        *out = CurrentVolume(*c);
    return 1;
}
int32_t AudioWin::SetVolume(int32_t number, int32_t volume, int32_t owner) {
    Service();
    Channel* c = Find(number, owner);
    if (c == nullptr)
        return 0;
    // Unlike a start, this does not strip the tracked mark: 0x80 + 100 is simply clamped to 127.
    // Setting a volume also cancels a running fade, which would otherwise overwrite it at its end.
    c->volume = ClampVolume(volume);
    c->fade.active = false;
    Remix();
    return 1;
}
int32_t AudioWin::SetVolume36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                              int32_t volume) {
    Service();
    Channel* c = Find36(module, noun, verb, cond, seq);
    if (c == nullptr)
        return 0;
    c->volume = ClampVolume(volume);
    c->fade.active = false;
    Remix();
    return 1;
}

namespace {
// Not found and running share the value 1; a caller can rely only on 0, which means that the
// target was reached within the call.
constexpr int32_t kFadeNotFound = 1;
constexpr int32_t kFadeDone = 0;
constexpr int32_t kFadeRunning = 1;
} // namespace

int32_t AudioWin::Fade(int32_t number, int32_t target, int32_t ticksPerStep, int32_t step,
                       int32_t stopAtEnd, int32_t owner) {
    Service();
    Channel* c = Find(number, owner);
    if (c == nullptr)
        return kFadeNotFound;
    target = ClampVolume(target);
    // A step or an interval of 0 reaches the target at once.
    if (step <= 0 || ticksPerStep <= 0 || target == c->volume) {
        c->fade.active = false;
        c->volume = target;
        // For an immediate change the channel is removed only when the target is silence.
        if (stopAtEnd != 0 && target == 0) {
            RemoveChannel(IndexOf(c));
            return kFadeDone;
        }
        Remix();
        return kFadeDone;
    }
    FadeState& f = c->fade;
    f.active = true;
    f.startVolume = c->volume;
    f.target = target;
    f.step = step;
    f.ticksPerStep = ticksPerStep;
    f.stopAtEnd = stopAtEnd != 0;
    const uint32_t framesPerBuffer = mDacSize / static_cast<uint32_t>(OutFrameBytes());
    // Fades are timed in output frames from the start of the buffer now playing, the same scale
    // CurrentVolume uses.
    f.startFrame = mBase * framesPerBuffer;
    const int32_t distance = std::abs(target - c->volume);
    // Rounded up so that a last partial step counts: a distance of 60 in steps of 25 takes 3
    // intervals. With 6 intervals of 2205 frames from frame 0 and 2048 frames a buffer, the end is
    // at 13230, in buffer 6, so RemoveFinished settles the fade once mBase is 7.
    const uint64_t intervals = static_cast<uint64_t>((distance + step - 1) / step);
    const uint64_t endFrame =
        f.startFrame +
        intervals * std::max<uint32_t>(TicksToFrames(static_cast<uint32_t>(ticksPerStep)), 1);
    f.lastBuffer = endFrame / framesPerBuffer;
    Remix();
    return kFadeRunning;
}
int32_t AudioWin::Fade36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                         int32_t target, int32_t ticksPerStep, int32_t step, int32_t stopAtEnd) {
    Service();
    Channel* c = Find36(module, noun, verb, cond, seq);
    if (c == nullptr)
        return kFadeNotFound;
    // The same as by number, on the key's channel.
    const int32_t saved = c->number;
    const int32_t savedModule = c->module;
    // The channel briefly poses as number -2 so that Fade finds exactly this one. Its identity is
    // restored through a new Find instead of c, since Fade may have removed the channel and c
    // would then dangle.
    c->module = kNumberModule;
    c->number = -2;
    const int32_t result = Fade(-2, target, ticksPerStep, step, stopAtEnd, 0);
    if (Channel* back = Find(-2, 0)) {
        back->module = savedModule;
        back->number = saved;
    }
    return result;
}

int32_t AudioWin::GetTrackedSample() {
    Service();
    // RemoveAt keeps mTracked in step with mSamples, so a value of 0 or more is a valid index
    // here.
    if (mTracked < 0 || mActivity.empty())
        return 0;
    const Channel& c = *mSamples[static_cast<size_t>(mTracked)];
    const uint32_t now = Now();
    if (now < c.startTime)
        return 0;
    const uint32_t perTick = std::max<uint32_t>(
        static_cast<uint32_t>(OutFrameBytes()) * static_cast<uint32_t>(mRate) / 60, 1);
    // Ticks covered by one buffer, at least 1: 4096 bytes at 735 bytes a tick give 5. A tick
    // beyond the buffers queued so far has no activity value yet and answers 0.
    const uint32_t ticks = std::max<uint32_t>(mDacSize / perTick, 1);
    const uint64_t tick = static_cast<uint64_t>(now - mMixerStart);
    if (tick >= (mBase + mQueued) * ticks)
        return 0;
    return mActivity[tick % mActivity.size()];
}

int32_t AudioWin::SetPan(int32_t number, int32_t pan, int32_t owner) {
    Service();
    pan = std::clamp(pan, 0, 100);
    Channel* c = Find(number, owner);
    if (c == nullptr) {
        // Only one pan is remembered, so a call for another number replaces it. The keyed variant
        // remembers nothing.
        mPendingPanNumber = number;
        mPendingPan = pan;
        return 0;
    }
    c->pan = pan;
    Remix();
    return 1;
}
int32_t AudioWin::SetPan36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                           int32_t pan) {
    Service();
    Channel* c = Find36(module, noun, verb, cond, seq);
    if (c == nullptr)
        return 0;
    c->pan = std::clamp(pan, 0, 100);
    Remix();
    return 1;
}
int32_t AudioWin::StopPan(int32_t number, int32_t owner) {
    Service();
    Channel* c = Find(number, owner);
    if (c == nullptr)
        return 0;
    c->pan = -1;
    Remix();
    return 1;
}
int32_t AudioWin::StopPan36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq) {
    Service();
    Channel* c = Find36(module, noun, verb, cond, seq);
    if (c == nullptr)
        return 0;
    c->pan = -1;
    Remix();
    return 1;
}

// Memory.

int32_t AudioWin::LockSample(int32_t number, int32_t lock) {
    int32_t found = 0;
    for (auto& c : mSamples)
        if (c->module == kNumberModule && c->number == number && !c->sample.handle.IsNull()) {
            // The sense is inverted: locking clears the mark and unlocking sets it. RemoveAt later
            // checks the mark to decide whether the resource itself must be unlocked too.
            if (lock != 0)
                c->flags &= ~kLockMark;
            else
                c->flags |= kLockMark;
            found = 1;
        }
    return found;
}
void AudioWin::UnloadSample(int32_t number) {
    // Backwards, because each removal shifts the entries behind it. Samples read from a file have
    // a null handle and are not affected.
    for (int i = static_cast<int>(mSamples.size()) - 1; i >= 0; --i) {
        const Channel& c = *mSamples[static_cast<size_t>(i)];
        if (c.module == kNumberModule && c.number == number && !c.sample.handle.IsNull())
            RemoveChannel(i);
    }
}
int32_t AudioWin::IsSampleUnlocked(int32_t number) {
    for (auto& c : mSamples)
        if (c->module == kNumberModule && c->number == number && !c->sample.handle.IsNull())
            return static_cast<int32_t>(c->flags & kLockMark);
    return 0;
}
int32_t AudioWin::CountStreamedSamples() {
    int32_t n = 0;
    for (auto& c : mSamples)
        if (c->sample.handle.IsNull())
            ++n;
    return n;
}

int32_t AudioWin::ReleaseSampleMemory(int32_t which) {
    // Moves one in-memory sample to a swap file so that its block can be freed while it keeps
    // playing. Which channels qualify depends on the value: -4 takes only samples played by
    // number, -1 any that is not a stream.
    if ((which != -4 && which != -1) || gResourceMgr == nullptr)
        return 0;
    for (auto& ptr : mSamples) {
        Channel& c = *ptr;
        if (c.sample.handle.IsNull() || c.stream != StreamKind::kNone ||
            (which == -4 && c.module != kNumberModule))
            continue;
        // Fills the queue first, so that the device has sound to play while the swap file is
        // written.
        TopUp();
        // The whole resource goes to a swap file; the channel reads on from there.
        const int n = gResourceMgr->WriteSwap(c.sample.handle.Number(), kSwapExtension, 0);
        // Until the file is written and open the channel is unchanged, so either failure leaves it
        // playing from memory.
        if (n == 0)
            return 0;
        const int fd = gResourceMgr->OpenSwapFile(n, kSwapExtension);
        if (fd < 0) {
            gResourceMgr->DeleteSwapFiles(n, kSwapExtension);
            return 0;
        }
        MemHandle handle = c.sample.handle;
        const int resType = c.sample.resType;
        const int64_t available = c.sample.available;
        // Cleared before the search for sharers below, which does not skip this channel and would
        // otherwise count it as a user of the block.
        c.sample.handle = MemHandle();
        c.sample.fd = fd;
        c.sample.ownsFile = true;
        c.sample.base = kSwapDataOffset;
        c.sample.available = available;
        c.swapFile = n;
        c.streamBuffer.assign(2 * static_cast<size_t>(mAudioSize), 0);
        c.streamPos = c.streamFill = 0;
        bool shared = false;
        for (auto& other : mSamples)
            shared = shared || other->sample.handle == handle;
        // A block still used by another channel stays. Otherwise a resource goes back to the
        // resource manager and a plain block straight to the memory manager.
        if (!shared && handle.IsValid()) {
            handle.Unlock();
            if (resType >= 0)
                gResourceMgr->Release(resType, static_cast<uint16_t>(c.number));
            else if (gMemoryMgr != nullptr)
                gMemoryMgr->Free(handle.Number());
        }
        return 1;
    }
    return 0;
}

// Streams: the VMD sound track.

int32_t AudioWin::StartStream(const AudioStreamBuffer& stream) {
    Service();
    if (!mInitialized || stream.handle.IsNull())
        return 0;
    if (Channel* robot = RobotChannel()) {
        // A robot with a start still pending is a fatal conflict; one without is simply removed to
        // make way.
        if (mRobot.pendingStart != -1)
            KernelErrorMgr::Fatal("VMD started while ROBOT still playing");
        RemoveChannel(IndexOf(robot));
    }
    if (static_cast<int>(mSamples.size()) >= kMaxSamples)
        return 0;
    auto c = std::make_unique<Channel>();
    c->module = 0;
    c->number = 0;
    // The stream kind keeps RemoveAt from unlocking the caller's block and keeps Find36 from
    // matching the zero module and number.
    c->stream = StreamKind::kExternal;
    c->loop = true;
    c->sample.handle = stream.handle;
    c->sample.available = stream.handle.Size();
    c->sample.format.rate = std::max(stream.rate, 1);
    c->sample.format.bits = stream.bits == 8 ? 8 : 16;
    c->sample.format.channels = stream.channels == 2 ? 2 : 1;
    // Rounded down to a multiple of 4, so the loop point falls on a whole frame even in 16-bit
    // stereo.
    c->sample.format.dataSize = stream.handle.Size() & ~3u;
    MMTIME t{};
    t.wType = TIME_BYTES;
    if (mDevice != nullptr)
        waveOutGetPosition(mDevice, &t, sizeof(t));
    mStreamStartBytes = t.u.cb;
    return AddSample(std::move(c), true, stream.volume, 0) != 0 ? 1 : 0;
}

int32_t AudioWin::GetStreamSample() {
    for (auto& c : mSamples) {
        if (c->stream != StreamKind::kExternal || mDevice == nullptr)
            continue;
        MMTIME t{};
        t.wType = TIME_BYTES;
        waveOutGetPosition(mDevice, &t, sizeof(t));
        // Turns the device's byte position into samples of the track: 88200 bytes at 4 bytes a
        // frame are 22050 frames, which at 44100 Hz output are 11025 samples of a 22050 Hz track.
        // A position below the starting one counts as 0.
        const uint64_t bytes = t.u.cb >= mStreamStartBytes ? t.u.cb - mStreamStartBytes : 0;
        return static_cast<int32_t>(bytes / static_cast<uint64_t>(OutFrameBytes()) *
                                    static_cast<uint64_t>(c->sample.format.rate) /
                                    static_cast<uint64_t>(mRate));
    }
    return 0;
}

int32_t AudioWin::GetStreamPosition() {
    for (auto& c : mSamples)
        if (c->stream == StreamKind::kExternal)
            return static_cast<int32_t>(
                c->playedBlocks * mDacSize / static_cast<uint64_t>(OutFrameBytes()) *
                static_cast<uint64_t>(c->sample.format.rate) / static_cast<uint64_t>(mRate));
    return 0;
}

int32_t AudioWin::StopStream() {
    bool found = false;
    for (auto& c : mSamples)
        found = found || c->stream == StreamKind::kExternal;
    if (!found)
        return 0;
    // What the device has played is accounted before the output restarts without it.
    WaitForCompletion();
    // The stream is searched for again because channels may have changed during the wait; an index
    // or pointer from before could be stale.
    for (size_t i = 0; i < mSamples.size(); ++i)
        if (mSamples[i]->stream == StreamKind::kExternal) {
            // Forgotten before RemoveAt so that releasing the sample leaves the caller's memory
            // alone.
            mSamples[i]->sample.handle = MemHandle(); // the caller's block
            // Discards the queued buffers that still contain the stream and rewinds the other
            // channels to what was really heard, so Submit can mix them again without it.
            ResetDevice();
            RemoveAt(static_cast<int>(i));
            for (auto& c : mSamples)
                c->startBuffer = std::min(c->startBuffer, mBase);
            Submit(mMinSubmits);
            return 1;
        }
    return 0;
}

// Window deactivation and activation.

void AudioWin::SuspendDevice() {
    if (mSuspended || mDevice == nullptr)
        return;
    mSuspendedBusy = mBusy;
    // Pausing first freezes the play positions. The reset then rewinds each channel to its last
    // completed block, so what was queued is not lost when the device closes.
    PauseChannel(kAllChannels);
    mSuspended = true;
    ResetDevice();
    waveOutClose(mDevice);
    mDevice = nullptr;
}

void AudioWin::ResumeDevice() {
    if (!mSuspended)
        return;
    mSuspended = false;
    WAVEFORMATEX f = mDeviceFormat;
    if (waveOutOpen(&mDevice, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
        mDevice = nullptr;
    // After the device is open again, because resuming submits buffers at once. The starts move by
    // the time spent suspended, so it does not count as played.
    ResumeChannel(kAllChannels);
    mSuspendedBusy = 0;
}
