// The DirectSound manager's robot stream: the robot player's 16-bit DPCM blocks of the
// two half-rate streams are decoded into the robot channel's feed buffer, its interleave
// ring, every second sample slot each; the 100 ms handler copies what both halves have
// reached into the channel's streaming buffer, behind the play cursor, and silence where
// the data has not come yet. The buffer starts once both halves have delivered a block.
#include "AudioDS.h"

#include "AudioDSChannel.h"

#include "ClockMilliseconds.h"
#include "WindowsSettings.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int32_t kRobotRate = 22050;
constexpr int32_t kRobotBits = 16;
constexpr int32_t kRobotKind = 1;
constexpr int32_t kRobotVolume = 127;
constexpr int32_t kStopFeeding = 0;
constexpr int32_t kEndFeeding = -1;
constexpr int32_t kLastStartPosition = 2; // a block at or before it begins a stream
constexpr int64_t kOddStart = 2;          // the odd half's first slot
constexpr size_t kScratchBytes = 8192;
constexpr uint32_t kEndMarginMs = 20;

uint32_t NonZero(uint32_t t) {
    return t == 0 ? 1 : t;
}
} // namespace

DSoundAudioMgr::Channel* DSoundAudioMgr::RobotChannel() {
    for (auto& c : mSamples)
        if (c->stream == StreamKind::kRobot && !c->finished)
            return c.get();
    return nullptr;
}

bool DSoundAudioMgr::RobotBothHalves() const {
    return mRobot.halves.filled[0] > 0 && mRobot.halves.filled[1] > kOddStart;
}

// A first block offered again (its tail did not fit) continues the stream it began.
bool DSoundAudioMgr::RobotOfferedAgain(int32_t position) {
    return RobotChannel() != nullptr && mRobot.endPosition < 0 && position >= 0 &&
           mRobot.halves.filled[RobotHalfOf(position)] > position;
}

// A new robot channel (not playing yet) in place of any robot channel there was; the
// record joins the table once its buffers exist.
int32_t DSoundAudioMgr::StartRobotStream() {
    for (int i = static_cast<int>(mSamples.size()) - 1; i >= 0; --i)
        if (mSamples[static_cast<size_t>(i)]->stream == StreamKind::kRobot)
            RemoveAt(i);
    mRobot = RobotState{};
    if (static_cast<int>(mSamples.size()) >= kMaxSamples)
        return 0;
    auto channel = std::make_unique<Channel>();
    Channel& c = *channel;
    c.module = 0;
    c.number = 0;
    c.stream = StreamKind::kRobot;
    c.volume = kRobotVolume;
    AudioSampleFormat& f = c.sample.format;
    f.rate = kRobotRate;
    f.bits = kRobotBits;
    f.channels = 1;
    f.kind = kRobotKind; // the blocks' coding; the ring holds them decoded
    c.streamSize = ChunkBytes(f, DSoundMSec);
    c.feedSize = ChunkBytes(f, AudioFeedMSec);
    c.buffer.size = c.streamSize;
    c.buffer.loop = true;
    if (!InterruptBlock(c.feed, c.feedSize) || !CreateBuffer(c)) {
        if (c.buffer.sound != nullptr)
            c.buffer.sound->Release();
        c.buffer.sound = nullptr;
        FreeBlock(c.feed);
        return 0;
    }
    std::memset(c.feed.Pointer(), 0, c.feedSize);
    // The buffer holds silence; nothing of the stream is written yet.
    c.sourceDone = false;
    c.buffer.totalWritten = 0;
    c.buffer.endBytesAtStart = 0;
    ApplyVolume(c);
    ApplyPan(c);
    mSamples.push_back(std::move(channel));
    return 1;
}

// The bytes the play cursor has passed; past the data written it has played silence, and
// the next data follows the cursor.
void DSoundAudioMgr::RobotCursor(Channel& c) {
    Buffer& b = c.buffer;
    if (b.sound == nullptr || !b.playing || b.size == 0)
        return;
    DWORD cursor = 0;
    b.sound->GetCurrentPosition(&cursor, nullptr);
    b.played += (cursor + b.size - b.lastCursor) % b.size;
    b.lastCursor = cursor;
    b.totalWritten = std::max(b.totalWritten, b.played);
}

// Copies what the stream has ready into the part of the buffer the cursor has freed; the
// rest of that part becomes silence, so a cursor that overtakes the data plays nothing old.
void DSoundAudioMgr::WriteRobot(Channel& c) {
    Buffer& b = c.buffer;
    const uint64_t queued = b.totalWritten - b.played;
    if (b.sound == nullptr || queued >= b.size)
        return;
    const auto span = static_cast<DWORD>(b.size - queued);
    const int64_t end = mRobot.endPosition >= 0
                            ? mRobot.endPosition
                            : std::min(mRobot.halves.filled[0], mRobot.halves.filled[1]);
    const int64_t ready = std::max<int64_t>(end - mRobot.readPos, 0) & ~int64_t{1};
    auto n = static_cast<size_t>(std::min<int64_t>(ready, span));
    void* p1 = nullptr;
    void* p2 = nullptr;
    DWORD n1 = 0, n2 = 0;
    const auto from = static_cast<DWORD>(b.totalWritten % b.size);
    HRESULT r = b.sound->Lock(from, span, &p1, &n1, &p2, &n2, 0);
    if (r == DSERR_BUFFERLOST) {
        b.sound->Restore();
        r = b.sound->Lock(from, span, &p1, &n1, &p2, &n2, 0);
    }
    if (r != DS_OK)
        return;
    const auto* ring = static_cast<const uint8_t*>(c.feed.Pointer());
    const size_t ringSize = c.feedSize;
    size_t done = 0;
    for (auto [p, size] : {std::pair<void*, DWORD>{p1, n1}, std::pair<void*, DWORD>{p2, n2}}) {
        if (p == nullptr || size == 0)
            continue;
        auto* out = static_cast<uint8_t*>(p);
        size_t k = 0;
        while (k < size && done < n) {
            const size_t at = static_cast<size_t>((mRobot.readPos + done) % ringSize);
            const size_t m = std::min({size - k, n - done, ringSize - at});
            std::memcpy(out + k, ring + at, m);
            k += m;
            done += m;
        }
        std::memset(out + k, b.silence, size - k);
    }
    b.sound->Unlock(p1, n1, p2, n2);
    b.totalWritten += done;
    mRobot.readPos += static_cast<int64_t>(done);
}

// Once feeding has ended: the stream ends when what is buffered has played.
void DSoundAudioMgr::FixRobotEnd(Channel& c, uint32_t nowMs) {
    RobotCursor(c);
    const Buffer& b = c.buffer;
    const uint64_t buffered =
        static_cast<uint64_t>(mRobot.endPosition - mRobot.readPos) + (b.totalWritten - b.played);
    const uint64_t bitsPerSecond = static_cast<uint64_t>(kRobotBits) * kRobotRate;
    c.streamEndMs =
        NonZero(nowMs + static_cast<uint32_t>(buffered * 8000 / bitsPerSecond) + kEndMarginMs);
}

void DSoundAudioMgr::StartRobotPlay(Channel& c) {
    mRobot.pendingStart = -1;
    Buffer& b = c.buffer;
    b.played = b.totalWritten = 0;
    b.lastCursor = 0;
    WriteRobot(c);
    StartBuffer(c);
    c.startTime = NonZero(NowTicks());
    if (mRobot.endPosition >= 0)
        FixRobotEnd(c, NowMs());
}

void DSoundAudioMgr::ServiceRobot(Channel& c) {
    RobotCursor(c);
    WriteRobot(c);
}

int32_t DSoundAudioMgr::FeedRobotAudio(MemHandle block, int32_t size, int32_t position) {
    // DirectSound (and with it the handler) is made outside the lock: adding the handler
    // waits for the timer, whose handler takes the lock.
    if (mInitialized && size > 0 && position <= kLastStartPosition)
        EnsureDirectSound();
    std::lock_guard<std::recursive_mutex> guard(mLock);
    if (!mInitialized)
        return 0;
    DropFinished();
    if (position <= kLastStartPosition && mRobot.pendingStart == -1 && size != kStopFeeding &&
        size != kEndFeeding && !RobotOfferedAgain(position)) {
        if (StartRobotStream() == 0)
            return 0;
        mRobot.pendingStart = position;
    }
    Channel* c = RobotChannel();
    if (c == nullptr)
        return 0;
    if (size == kStopFeeding) {
        RemoveAt(IndexOf(c));
        return 1;
    }
    RobotRing ring{static_cast<uint8_t*>(c->feed.Pointer()), c->feedSize, mRobot.readPos & ~3,
                   (mRobot.readPos & ~3) + c->feedSize};
    if (size == kEndFeeding) {
        if (mRobot.endPosition < 0) {
            // The half that came short is made from its neighbours up to the other's end.
            mRobot.endPosition = std::max(mRobot.halves.filled[0], mRobot.halves.filled[1]);
            for (int half = 0; half < 2; ++half)
                FillRobotHalf(ring, mRobot.halves, half, mRobot.endPosition);
        }
        mRobot.pendingStart = -1;
        if (c->buffer.playing)
            FixRobotEnd(*c, NowMs());
        else if (!mRobotPaused)
            StartRobotPlay(*c);
        return 1;
    }
    // Nothing that could be decoded, or a block after the end: taken, so it is not
    // offered again.
    if (size < 0 || (position & 1) != 0 || mRobot.endPosition >= 0 || !block.IsValid() ||
        block.Size() < static_cast<uint32_t>(size))
        return 1;
    mRobotBlock.resize(kScratchBytes);
    const RobotBlockResult result =
        WriteRobotBlock(ring, mRobot.halves, static_cast<const uint8_t*>(block.Pointer()), size,
                        position, mRobotBlock.data(), mRobotBlock.size());
    if (result == RobotBlockResult::kCovered)
        return 1;
    if (result == RobotBlockResult::kFull)
        return 0;
    if (!c->buffer.playing && !mRobotPaused && RobotBothHalves())
        StartRobotPlay(*c);
    return result == RobotBlockResult::kTaken ? 1 : 0;
}

int32_t DSoundAudioMgr::GetRobotAudioStatus(int32_t* played, int32_t* current, int32_t* bufferedEnd,
                                            int32_t* rate, int32_t* bits) {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    Channel* c = RobotChannel();
    if (c == nullptr || !c->buffer.playing)
        return 0;
    RobotCursor(*c);
    auto out = [](int32_t* to, uint64_t v) {
        if (to != nullptr)
            *to = static_cast<int32_t>(std::min<uint64_t>(v, INT32_MAX));
    };
    out(played, c->buffer.played);
    out(current, c->buffer.played);
    out(bufferedEnd, c->buffer.totalWritten);
    out(rate, kRobotRate);
    out(bits, kRobotBits);
    return 1;
}

MemHandle DSoundAudioMgr::RobotInterleaveBuffer() {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    const Channel* c = RobotChannel();
    return c != nullptr ? c->feed : MemHandle();
}
