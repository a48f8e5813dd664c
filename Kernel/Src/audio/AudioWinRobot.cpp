// The waveOut manager's robot stream: the robot player feeds 16-bit DPCM blocks of two
// half-rate streams (even and odd samples); they are decoded into the robot channel's
// stream ring, every second sample slot each, and the channel converts from there into
// the output format like any other sample. The channel joins the mix once both halves
// have delivered a block.
#include "AudioWin.h"

#include "TimeMgr.h"

#include "winapi/HostClock.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int32_t kRobotRate = 22050;
constexpr int32_t kRobotBits = 16;
constexpr int32_t kRobotKind = 1;
constexpr int32_t kStopFeeding = 0;
constexpr int32_t kEndFeeding = -1;
constexpr int32_t kTicksPerSecond = 60;
constexpr int kWaitLimitMs = 2000; // the longest wait for one buffer completion
constexpr int64_t kSlot = 2;       // bytes of one sample slot
constexpr int64_t kHalfStep = 4;   // bytes from one sample of a half to its next

int16_t RingSample(const std::vector<uint8_t>& ring, int64_t position) {
    const size_t at = static_cast<size_t>(position % static_cast<int64_t>(ring.size()));
    return static_cast<int16_t>(static_cast<uint16_t>(ring[at] | ring[at + 1] << 8));
}
void SetRingSample(std::vector<uint8_t>& ring, int64_t position, int32_t value) {
    const size_t at = static_cast<size_t>(position % static_cast<int64_t>(ring.size()));
    const auto u = static_cast<uint16_t>(value);
    ring[at] = static_cast<uint8_t>(u);
    ring[at + 1] = static_cast<uint8_t>(u >> 8);
}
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

void AudioWin::RobotWriteHalf(Channel& c, int64_t position, const int16_t* samples, size_t count) {
    for (size_t i = 0; i < count; ++i)
        SetRingSample(c.robotRing, position + static_cast<int64_t>(i) * kHalfStep, samples[i]);
}

// Before a block that starts past its half's filled extent: the slots neither half has
// reached become silence, and this half's slots that the other half covers are the
// average of their neighbours.
void AudioWin::RobotFillGap(Channel& c, int half, int64_t upTo) {
    const int other = 1 - half;
    const int64_t start = RobotStart(c);
    const int64_t otherFilled = mRobot.filled[other];
    for (int64_t q = mRobot.filled[other]; q < upTo; q += kHalfStep)
        SetRingSample(c.robotRing, q, 0);
    for (int64_t q = mRobot.filled[half]; q < upTo; q += kHalfStep) {
        const bool before = q - kSlot >= start && q - kSlot < otherFilled;
        const bool after = q + kSlot < otherFilled;
        int32_t value = 0;
        if (before && after)
            value = (RingSample(c.robotRing, q - kSlot) + RingSample(c.robotRing, q + kSlot)) / 2;
        else if (before)
            value = RingSample(c.robotRing, q - kSlot);
        SetRingSample(c.robotRing, q, value);
    }
}

// A first block offered again (its tail did not fit) continues the stream it began.
bool AudioWin::RobotOfferedAgain(int32_t position) {
    const Channel* c = RobotChannel();
    return c != nullptr && !mRobot.ended && position >= 0 &&
           mRobot.filled[position % 4 == 0 ? 0 : 1] > position;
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
    const int half = position % 4 == 0 ? 0 : 1;
    const int64_t p = position;
    const int64_t end = p + kHalfStep * size;
    const int64_t start = RobotStart(*c);
    const int64_t capacity = RobotCapacity(*c);
    mRobot.filled[0] = std::max(mRobot.filled[0], start);
    mRobot.filled[1] = std::max(mRobot.filled[1], start + kSlot);
    if (mRobot.filled[half] >= end || end <= start)
        return 1;
    if (mRobot.filled[half] >= capacity)
        return 0;
    // The samples kept: from the later of the stream start and the half's extent, before
    // the capacity.
    const int64_t from = std::max(start + kSlot * half, mRobot.filled[half]);
    const int64_t first = from > p ? (from - p + kHalfStep - 1) / kHalfStep : 0;
    const int64_t last = std::min<int64_t>(size, (capacity - p + kHalfStep - 1) / kHalfStep);
    if (first < last) {
        if (mRobot.filled[half] < p + kHalfStep * first)
            RobotFillGap(*c, half, p + kHalfStep * first);
        // Decoded in pieces that fit the scratch, the predictor carried over.
        AudioSampleFormat f;
        f.rate = kRobotRate;
        f.bits = kRobotBits;
        f.channels = 1;
        f.kind = kRobotKind;
        DpcmState state;
        state.Reset(kRobotBits);
        const auto* in = static_cast<const uint8_t*>(block.Pointer());
        const int64_t piece = std::max<int64_t>(static_cast<int64_t>(mScratch.size()) / 2, 1);
        for (int64_t a = 0; a < last; a += piece) {
            const int64_t b = std::min(a + piece, last);
            DpcmDecode(in + a, static_cast<size_t>(b - a), mScratch.data(), f, state);
            const int64_t k = std::max(a, first);
            if (k < b)
                RobotWriteHalf(*c, p + kHalfStep * k,
                               reinterpret_cast<const int16_t*>(mScratch.data()) + (k - a),
                               static_cast<size_t>(b - k));
        }
        mRobot.filled[half] = std::max(mRobot.filled[half], p + kHalfStep * last);
    }
    if (mRobot.pendingStart != -1 && position != mRobot.pendingStart && !mRobot.paused)
        StartRobotPlay(*c);
    else
        RemixStarved(*c);
    return capacity >= end ? 1 : 0;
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
