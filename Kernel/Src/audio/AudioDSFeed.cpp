// The DirectSound manager's buffers: sizes, the sample buffer's creation and first data,
// feeding from memory, files and DPCM, and the periodic handler.
#include "AudioDS.h"

#include "AudioDSChannel.h"

#include "ClockMilliseconds.h"
#include "MemoryMgr.h"
#include "Singletons.h"
#include "WindowsSettings.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr uint32_t kEndMarginMs = 20;

uint64_t BitsPerSecond(const AudioSampleFormat& f) {
    return static_cast<uint64_t>(f.bits) * static_cast<uint32_t>(f.channels) *
           static_cast<uint32_t>(f.rate);
}

} // namespace

// A block marked for interrupt use: the handler reads it, so it moves only under the lock.
bool DSoundAudioMgr::InterruptBlock(MemHandle& h, uint32_t size) {
    if (gMemoryMgr == nullptr || size == 0)
        return false;
    EnsureBuffer(h, size);
    if (h.IsNull())
        return false;
    h.SetInterruptUse(true);
    return true;
}

// Outside the lock: the record is not in the table yet.
bool DSoundAudioMgr::PrepareChannel(Channel& c) {
    AudioSampleFormat& f = c.sample.format;
    c.streamSize = ChunkBytes(f, DSoundMSec);
    c.feedSize = ChunkBytes(f, AudioFeedMSec);
    c.readSize = std::max(static_cast<uint32_t>(std::max(AudioIOBytes, 0)) & ~3u, c.feedSize);
    c.dpcm.Reset(f.bits);
    c.buffer.silence = f.bits == 8 ? 0x80 : 0;
    const uint64_t decoded = f.DecodedSize();
    int32_t active = 0;
    {
        std::lock_guard<std::recursive_mutex> guard(mLock);
        active = static_cast<int32_t>(mSamples.size());
    }
    if (c.sample.handle.IsNull()) {
        const bool whole = (mStreamLimit > 0 && active >= mStreamLimit - 1) ||
                           c.readSize >= f.dataSize || c.feedSize + c.readSize >= decoded;
        if (whole) {
            MemHandle h;
            const uint64_t size = static_cast<uint64_t>(f.dataOffset) + f.dataSize;
            if (size > UINT32_MAX || !InterruptBlock(h, static_cast<uint32_t>(size)))
                return false;
            LocatedSampleSource source(c.sample);
            source.ReadAt(h.Pointer(), size, 0);
            ReleaseLocated(c.sample);
            c.sample.handle = h;
            c.sample.base = 0;
            c.sample.available = static_cast<int64_t>(size);
            c.sample.resType = -1;
        }
    }
    // A compressed sample in memory that nearly fits is decoded whole at once.
    const bool decodedWhole = !c.sample.handle.IsNull() && f.kind != 0 &&
                              c.feedSize + f.dataSize >= decoded && DecodeWhole(c);
    if (!decodedWhole && !c.sample.handle.IsNull())
        c.sample.handle.SetInterruptUse(true);
    const bool fromFile = c.sample.handle.IsNull();
    if (fromFile) {
        if (!InterruptBlock(c.read, c.readSize))
            return false;
        c.streamSize += c.streamSize / 8 * 4;
    }
    if (fromFile || f.kind != 0) {
        if (!InterruptBlock(c.feed, c.feedSize))
            return false;
        c.buffer.size = c.streamSize;
        c.buffer.isStatic = false;
        c.buffer.loop = true;
    } else if (f.dataSize > c.streamSize || c.stream != StreamKind::kNone) {
        c.buffer.size = c.streamSize;
        c.buffer.isStatic = false;
        c.buffer.loop = true;
    } else {
        c.buffer.size = f.dataSize;
        c.buffer.isStatic = true;
        c.buffer.loop = c.loop;
    }
    return true;
}

// Outside the lock: the sample's own block grows to the decoded size, the stored bytes
// move to its end and are expanded in place. A resource addressed by number gets its
// header patched too, so later plays find it decoded. Bytes another channel reads stay
// as they are (this one then streams them).
bool DSoundAudioMgr::DecodeWhole(Channel& c) {
    AudioSampleFormat& f = c.sample.format;
    MemHandle h = c.sample.handle;
    const uint64_t decoded = f.DecodedSize();
    const uint64_t at = static_cast<uint64_t>(c.sample.base) + static_cast<uint64_t>(f.dataOffset);
    if (at + decoded > UINT32_MAX || gMemoryMgr == nullptr)
        return false;
    {
        std::lock_guard<std::recursive_mutex> guard(mLock);
        for (auto& other : mSamples)
            if (other->sample.handle == h)
                return false;
    }
    if (h.Size() < at + decoded)
        h.Realloc(static_cast<uint32_t>(at + decoded));
    auto* block = static_cast<uint8_t*>(h.Pointer());
    uint8_t* data = block + at;
    uint8_t* stored = data + decoded - f.dataSize;
    std::memmove(stored, data, f.dataSize);
    DpcmState state;
    state.Reset(f.bits);
    DpcmDecode(stored, f.dataSize, data, f, state);
    if (c.sample.resType >= 0 && c.module == kNumberModule)
        MarkQelDecoded(block + c.sample.base, static_cast<uint32_t>(decoded));
    c.sample.available = static_cast<int64_t>(h.Size()) - c.sample.base;
    f.kind = 0;
    f.dataSize = static_cast<uint32_t>(decoded);
    h.SetInterruptUse(true);
    return true;
}

// Outside the lock: makes the secondary buffer and writes its first data.
bool DSoundAudioMgr::CreateBuffer(Channel& c) {
    if (!EnsureDirectSound())
        return false;
    const AudioSampleFormat& f = c.sample.format;
    WAVEFORMATEX format{WAVE_FORMAT_PCM,
                        static_cast<WORD>(f.channels),
                        static_cast<DWORD>(f.rate),
                        static_cast<DWORD>(f.rate) * c.FrameBytes(),
                        static_cast<WORD>(c.FrameBytes()),
                        static_cast<WORD>(f.bits),
                        0};
    DWORD flags =
        DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_CTRLFREQUENCY | DSBCAPS_LOCSOFTWARE;
    if (c.buffer.isStatic)
        flags |= DSBCAPS_STATIC;
    DSBUFFERDESC desc{sizeof(DSBUFFERDESC), flags, c.buffer.size, 0, &format};
    if (mDirectSound->CreateSoundBuffer(&desc, &c.buffer.sound, nullptr) != DS_OK)
        return false;
    void* p1 = nullptr;
    void* p2 = nullptr;
    DWORD n1 = 0, n2 = 0;
    if (c.buffer.sound->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER) != DS_OK)
        return false;
    c.buffer.size = n1 + n2;
    std::lock_guard<std::recursive_mutex> guard(mLock);
    const size_t got = FillFromSource(c, static_cast<uint8_t*>(p1), n1);
    if (got < n1)
        std::memset(static_cast<uint8_t*>(p1) + got, c.buffer.silence, n1 - got);
    if (!c.buffer.isStatic && c.Exhausted())
        c.buffer.endBytesAtStart = got;
    c.buffer.sound->Unlock(p1, n1, p2, n2);
    c.buffer.lastWrite = 0;
    c.buffer.totalWritten = n1;
    return true;
}

// Lock held. Stored bytes from memory or, through the read buffer, from the file; reads
// of a file are positional, so a shared volume's descriptor has no position to lose.
size_t DSoundAudioMgr::ReadStored(Channel& c, uint8_t* out, size_t count) {
    const AudioSampleFormat& f = c.sample.format;
    const uint64_t left = f.dataSize > c.storedPos ? f.dataSize - c.storedPos : 0;
    count = static_cast<size_t>(std::min<uint64_t>(count, left));
    if (!c.sample.handle.IsNull()) {
        const auto* data = static_cast<const uint8_t*>(c.sample.handle.Pointer());
        std::memcpy(out, data + c.sample.base + f.dataOffset + c.storedPos, count);
        c.storedPos += count;
        return count;
    }
    size_t done = 0;
    while (done < count) {
        if (c.readPos == c.readFill) {
            const uint64_t ahead = f.dataSize - c.storedPos; // nothing buffered now
            const auto n = static_cast<uint32_t>(std::min<uint64_t>(c.readSize, ahead));
            const int64_t got = LocatedSampleSource(c.sample).ReadAt(
                c.read.Pointer(), n, f.dataOffset + static_cast<int64_t>(c.storedPos));
            c.readPos = 0;
            c.readFill = got > 0 ? static_cast<uint32_t>(got) : 0;
            if (c.readFill == 0)
                break;
        }
        const size_t n = std::min<size_t>(count - done, c.readFill - c.readPos);
        std::memcpy(out + done, static_cast<const uint8_t*>(c.read.Pointer()) + c.readPos, n);
        c.readPos += static_cast<uint32_t>(n);
        c.storedPos += n;
        done += n;
    }
    return done;
}

// Lock held. Decoded bytes of the sample; a looping sample rewinds at its end with its
// predictors reset.
size_t DSoundAudioMgr::ReadDecoded(Channel& c, uint8_t* out, size_t count) {
    const AudioSampleFormat& f = c.sample.format;
    const auto factor = static_cast<size_t>(f.SizeFactor());
    size_t done = 0;
    bool rewound = false;
    while (done < count) {
        if (c.storedPos >= f.dataSize) {
            if (!c.loop || f.dataSize == 0 || rewound) {
                c.sourceDone = !c.loop;
                break;
            }
            c.storedPos = 0;
            c.readPos = c.readFill = 0;
            c.dpcm.Reset(f.bits);
            rewound = done == 0; // a whole pass gave nothing: stop
            continue;
        }
        rewound = false;
        const size_t want = (count - done) / factor;
        if (want == 0)
            break;
        if (f.kind == 0) {
            const size_t n = ReadStored(c, out + done, want);
            if (n == 0)
                break;
            done += n;
            continue;
        }
        // Stored bytes at the end of the area, expanded in place.
        uint8_t* area = out + done;
        uint8_t* in = area + want * factor - want;
        const size_t n = ReadStored(c, in, want);
        if (n == 0)
            break;
        if (n < want) {
            std::memmove(area + n * factor - n, in, n);
            in = area + n * factor - n;
        }
        DpcmDecode(in, n, area, f, c.dpcm);
        done += n * factor;
    }
    return done;
}

// Lock held. The next bytes for the sample buffer: through the feed buffer for file and
// compressed samples, straight from memory otherwise.
size_t DSoundAudioMgr::FillFromSource(Channel& c, uint8_t* out, size_t count) {
    if (!c.UsesFeed())
        return ReadDecoded(c, out, count);
    size_t done = 0;
    while (done < count) {
        if (c.feedPos == c.feedFill) {
            c.feedPos = 0;
            c.feedFill = static_cast<uint32_t>(
                ReadDecoded(c, static_cast<uint8_t*>(c.feed.Pointer()), c.feedSize));
            if (c.feedFill == 0)
                break;
        }
        const size_t n = std::min<size_t>(count - done, c.feedFill - c.feedPos);
        std::memcpy(out + done, static_cast<const uint8_t*>(c.feed.Pointer()) + c.feedPos, n);
        c.feedPos += static_cast<uint32_t>(n);
        done += n;
    }
    return done;
}

// Lock held. Refills bytes [from, from + span) of the circular buffer; the rest after a
// non-looping source's end is silence, and the stream's end time is then known.
void DSoundAudioMgr::FeedSpan(Channel& c, uint32_t from, uint32_t span, uint32_t nowMs) {
    Buffer& b = c.buffer;
    void* p1 = nullptr;
    void* p2 = nullptr;
    DWORD n1 = 0, n2 = 0;
    HRESULT r = b.sound->Lock(from, span, &p1, &n1, &p2, &n2, 0);
    if (r == DSERR_BUFFERLOST) {
        b.sound->Restore();
        r = b.sound->Lock(from, span, &p1, &n1, &p2, &n2, 0);
    }
    if (r != DS_OK)
        return;
    const bool wasDone = c.Exhausted();
    size_t got = 0;
    for (auto [p, n] : {std::pair<void*, DWORD>{p1, n1}, std::pair<void*, DWORD>{p2, n2}}) {
        if (p == nullptr || n == 0)
            continue;
        const size_t k = wasDone ? 0 : FillFromSource(c, static_cast<uint8_t*>(p), n);
        if (k < n)
            std::memset(static_cast<uint8_t*>(p) + k, b.silence, n - k);
        got += k;
    }
    b.sound->Unlock(p1, n1, p2, n2);
    b.totalWritten += n1 + n2;
    if (!wasDone && c.Exhausted() && c.streamEndMs == 0) {
        const uint64_t toPlay = static_cast<uint64_t>(b.size) + got - span;
        c.streamEndMs = nowMs +
                        static_cast<uint32_t>(toPlay * 8000 / BitsPerSecond(c.sample.format)) +
                        kEndMarginMs;
    }
}

// Lock held: one channel's share of the periodic handler.
void DSoundAudioMgr::ServiceChannel(Channel& c, uint32_t nowMs) {
    Buffer& b = c.buffer;
    if (!c.playing || c.finished || b.sound == nullptr)
        return;
    DWORD status = 0;
    b.sound->GetStatus(&status);
    const bool staticEnded = b.endMs != 0 && static_cast<int32_t>(nowMs - b.endMs) >= 0;
    const bool streamEnded = c.streamEndMs != 0 && static_cast<int32_t>(nowMs - c.streamEndMs) >= 0;
    if ((status & DSBSTATUS_PLAYING) == 0 || staticEnded || streamEnded) {
        c.finished = true;
        c.playing = false;
        b.sound->Stop();
        return;
    }
    if (c.fadeStartMs != 0) {
        c.volume = CurrentVolume(c, nowMs);
        if (nowMs - c.fadeStartMs >= c.fadeMs) {
            c.fadeStartMs = 0;
            c.volume = c.fadeTo;
            if (c.fadeStop) {
                c.finished = true;
                c.playing = false;
                b.sound->Stop();
                return;
            }
        }
        ApplyVolume(c);
    }
    if (c.stream == StreamKind::kRobot) {
        ServiceRobot(c);
        return;
    }
    if (b.isStatic)
        return;
    DWORD cursor = 0;
    b.sound->GetCurrentPosition(&cursor, nullptr);
    const uint32_t span = (cursor + b.size - b.lastWrite) % b.size;
    if (span != 0) {
        FeedSpan(c, b.lastWrite, span, nowMs);
        b.lastWrite = cursor;
    }
}

void DSoundAudioMgr::HandlerTick() {
    std::lock_guard<std::recursive_mutex> guard(mLock);
    if (mInHandler)
        return;
    mInHandler = true;
    const uint32_t nowMs = ClockMilliseconds();
    for (auto& c : mSamples)
        ServiceChannel(*c, nowMs);
    mInHandler = false;
}
