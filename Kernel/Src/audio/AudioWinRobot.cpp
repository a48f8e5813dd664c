// The waveOut manager's robot stream: the robot player feeds 16-bit DPCM blocks of two
// half-rate streams (even and odd samples); they are decoded into the robot channel's
// stream ring, every second sample slot each, and the channel converts from there into
// the output format like any other sample. The channel joins the mix once both halves
// have delivered a block.
#include "AudioWin.h"

#include "RobotInterleave.h"

#include "TimeMgr.h"

#include "winapi/HostClock.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int32_t kRobotRate = 22050;
constexpr int32_t kRobotBits = 16;
constexpr int32_t kStopFeeding = 0;
constexpr int32_t kEndFeeding = -1;
constexpr int32_t kTicksPerSecond = 60;
constexpr int kWaitLimitMs = 2000; // the longest wait for one buffer completion
constexpr int64_t kSlot = 2;       // bytes of one sample slot
} // namespace

AudioWin::Channel* AudioWin::RobotChannel() {
    for (auto& c : mSamples)
        if (c->stream == StreamKind::kRobot)
            return c.get();
    return nullptr;
}

int64_t AudioWin::RobotCapacity(const Channel& c) const {
    return RobotStart(c) + static_cast<int64_t>(c.robotRing.size());
}

// Bytes filled beyond what the channel has read: as far as both halves came, or once
// feeding has ended as far as either came.
uint64_t AudioWin::RobotReadable(const Channel& c) const {
    const int64_t end = mRobot.ended ? std::max(mRobot.filled[0], mRobot.filled[1])
                                     : std::min(mRobot.filled[0], mRobot.filled[1]);
    const auto read = static_cast<int64_t>(c.readPos);
    return end > read ? static_cast<uint64_t>(end - read) : 0;
}

// A whole output block can be converted (once feeding has ended, whatever is left).
bool AudioWin::RobotBlockReady(const Channel& c) const {
    if (mRobot.ended)
        return true;
    const uint64_t outFrames = mDacSize / static_cast<uint32_t>(OutFrameBytes());
    const uint64_t grow = static_cast<uint64_t>(std::max(c.growRate, 1));
    const uint64_t sourceFrames = (outFrames + grow - 1) / grow * std::max(c.shrinkRate, 1);
    return RobotReadable(c) >= sourceFrames * kSlot;
}

size_t AudioWin::ReadRobot(Channel& c, uint8_t* out, size_t count) {
    const size_t ring = c.robotRing.size();
    count = static_cast<size_t>(std::min<uint64_t>(count, RobotReadable(c)));
    size_t done = 0;
    while (done < count) {
        const size_t at = static_cast<size_t>(c.readPos % ring);
        const size_t n = std::min(count - done, ring - at);
        std::memcpy(out + done, c.robotRing.data() + at, n);
        done += n;
        c.readPos += n;
    }
    return done;
}

// A new robot channel (not yet in the mix) in place of any robot channel there was.
int32_t AudioWin::StartRobotStream() {
    for (int i = static_cast<int>(mSamples.size()) - 1; i >= 0; --i)
        if (mSamples[static_cast<size_t>(i)]->stream == StreamKind::kRobot)
            RemoveChannel(i);
    if (static_cast<int>(mSamples.size()) >= kMaxSamples)
        return 0;
    auto c = std::make_unique<Channel>();
    c->module = 0;
    c->number = 0;
    c->stream = StreamKind::kRobot;
    c->inPlay = false;
    c->sample.format.rate = kRobotRate;
    c->sample.format.bits = kRobotBits;
    c->sample.format.channels = 1;
    FollowFirstSample(c->sample.format);
    SetUpConversion(*c);
    // The stream ring spans as much time as the conversion ring (twice the bytes when the
    // output is 8-bit).
    const size_t ringBytes = static_cast<size_t>(mMaxSubmits) * mDacSize * (mBits == 8 ? 2u : 1u);
    c->robotRing.assign(ringBytes, 0);
    mSamples.push_back(std::move(c));
    ResetRobotStream();
    return 1;
}

void AudioWin::ResetRobotStream() {
    const bool paused = mRobot.paused;
    mRobot = RobotStream{};
    mRobot.paused = paused;
}

// Buffers queued while the stream waited for its data are mixed again with it.
void AudioWin::RemixStarved(Channel& c) {
    if (!c.starved || !c.inPlay)
        return;
    c.starved = false;
    Remix();
}

void AudioWin::StartRobotPlay(Channel& c) {
    mRobot.pendingStart = -1;
    c.inPlay = true;
    JoinMix(c);
}

// A first block offered again (its tail did not fit) continues the stream it began.
bool AudioWin::RobotOfferedAgain(int32_t position) {
    const Channel* c = RobotChannel();
    return c != nullptr && !mRobot.ended && position >= 0 &&
           mRobot.filled[RobotHalfOf(position)] > position;
}

int32_t AudioWin::FeedRobotAudio(MemHandle block, int32_t size, int32_t position) {
    if (!mInitialized)
        return 0;
    if (position <= 2 && mRobot.pendingStart == -1 && size != kStopFeeding && size != kEndFeeding &&
        !RobotOfferedAgain(position)) {
        if (StartRobotStream() == 0)
            return 0;
        mRobot.pendingStart = position;
    }
    Channel* c = RobotChannel();
    if (c == nullptr)
        return 0;
    if (size == kStopFeeding) {
        RemoveChannel(IndexOf(c));
        return 1;
    }
    if (size == kEndFeeding) {
        Service();
        mRobot.pendingStart = -1;
        mRobot.ended = true;
        RemixStarved(*c);
        return 1;
    }
    // Nothing that could be decoded: taken, so it is not offered again.
    if (size < 0 || (position & 1) != 0 || !block.IsValid() ||
        block.Size() < static_cast<uint32_t>(size))
        return 1;
    RobotRing ring{c->robotRing.data(), c->robotRing.size(), RobotStart(*c), RobotCapacity(*c)};
    RobotHalves halves;
    halves.filled[0] = mRobot.filled[0];
    halves.filled[1] = mRobot.filled[1];
    const RobotBlockResult result =
        WriteRobotBlock(ring, halves, static_cast<const uint8_t*>(block.Pointer()), size, position,
                        mScratch.data(), mScratch.size());
    mRobot.filled[0] = halves.filled[0];
    mRobot.filled[1] = halves.filled[1];
    if (result == RobotBlockResult::kCovered)
        return 1;
    if (result == RobotBlockResult::kFull)
        return 0;
    if (mRobot.pendingStart != -1 && position != mRobot.pendingStart && !mRobot.paused)
        StartRobotPlay(*c);
    else
        RemixStarved(*c);
    return result == RobotBlockResult::kTaken ? 1 : 0;
}

// Per output channel: bytes of the robot channel that completed buffers played, that plus
// the bytes due since the last completion (never beyond the next), the bytes mixed.
int32_t AudioWin::GetRobotAudioStatus(int32_t* played, int32_t* current, int32_t* bufferedEnd,
                                      int32_t* rate, int32_t* bits) {
    const Channel* c = RobotChannel();
    if (c == nullptr || !c->inPlay)
        return 0;
    const uint64_t perChannel = mDacSize / static_cast<uint32_t>(mChannels);
    const uint64_t done = c->playedBlocks * perChannel;
    const uint64_t mixed = std::max(c->nextBlock, c->playedBlocks) * perChannel;
    const uint64_t perTick =
        static_cast<uint64_t>(mBits / 8) * static_cast<uint32_t>(mRate) / kTicksPerSecond;
    const uint64_t due = done + perTick * (Now() - mLastCompletion);
    auto out = [](int32_t* to, uint64_t v) {
        if (to != nullptr)
            *to = static_cast<int32_t>(std::min<uint64_t>(v, INT32_MAX));
    };
    out(played, done);
    out(current, std::min(due, mixed));
    out(bufferedEnd, mixed);
    out(rate, static_cast<uint64_t>(mRate));
    out(bits, static_cast<uint64_t>(mBits));
    return 1;
}

void AudioWin::WaitForCompletion() {
    const uint64_t before = mCompletions;
    for (int ms = 0; ms < kWaitLimitMs && mBusy > 0 && mDevice != nullptr; ++ms) {
        Service();
        if (mCompletions != before)
            return;
        Sleep(1);
    }
}
