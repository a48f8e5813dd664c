/*
 * Mixes playing sound buffers in software into 16-bit stereo at 22050 Hz and feeds the result to a
 * waveOut device. Creating the first buffer opens the device and starts a periodic timer, whose
 * Pump unprepares finished headers and queues mixed blocks up to a fixed lead; position and status
 * queries pump too. Data enters a buffer through Lock and Unlock by way of a staging copy. One
 * lock guards mixer and buffer state, and releasing the last device object stops the timer and
 * closes the output.
 */
#include "winapi/DirectSound.h"

#include "winapi/MmTimer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The primary format, the mixer's block and how far it runs ahead of the device.
constexpr DWORD kMixRate = 22050;
constexpr WORD kMixBits = 16;
constexpr WORD kMixChannels = 2;
constexpr uint32_t kMixFrameBytes = kMixBits / 8 * kMixChannels;
// 22050 / 100 is cut to 220 frames, so a block is 220 * 4 = 880 bytes.
constexpr uint32_t kBlockFrames = kMixRate / 100; // 10 ms
constexpr uint32_t kBlockBytes = kBlockFrames * kMixFrameBytes;
// 12 blocks are 10560 bytes, about 120 ms queued ahead; the 32 headers leave room for finished
// blocks not yet unprepared.
constexpr uint32_t kLeadBlocks = 12;
constexpr size_t kHeaderCount = 32;
constexpr UINT kPumpPeriodMs = 10;
constexpr int kFixedShift = 16;

class SoundDevice;
class SoundBuffer;

// Outlives the device objects, since a block's header and samples must stay at a fixed address
// while waveOut plays them. A null wave means the output is closed.
struct MixState {
    std::mutex lock;
    std::vector<SoundDevice*> devices;
    std::vector<SoundBuffer*> buffers; // secondary buffers, in the order made
    HWAVEOUT wave = nullptr;
    UINT timer = 0;
    uint64_t mixedBytes = 0;
    std::array<WAVEHDR, kHeaderCount> headers{};
    std::array<bool, kHeaderCount> inUse{};
    std::array<std::array<uint8_t, kBlockBytes>, kHeaderCount> blocks{};
};

MixState& Mix() {
    static MixState* state = new MixState; // the timer may still run during exit
    return *state;
}

double Attenuation(LONG hundredthsDb) {
    // Hundredths of a decibel become a factor by 10^(x / 2000): -600 gives 10^-0.3, about 0.5. The
    // lowest volume gives exactly 0.
    return hundredthsDb <= DSBVOLUME_MIN ? 0.0 : std::pow(10.0, hundredthsDb / 2000.0);
}

class SoundBuffer final : public IDirectSoundBuffer {
public:
    SoundBuffer(SoundDevice* device, const DSBUFFERDESC& desc)
        : mDevice(device), mFlags(desc.dwFlags) {
        // The primary buffer has no format, so its data stays empty and its block align 0; methods
        // that divide by the align turn it away first.
        if (desc.lpwfxFormat != nullptr) {
            mFormat = *desc.lpwfxFormat;
            // The frame size is worked out afresh rather than taken from the caller, and the
            // length is cut to whole frames: 1003 bytes of 4-byte frames leave 1000.
            mFormat.nBlockAlign = static_cast<WORD>(mFormat.nChannels * mFormat.wBitsPerSample / 8);
            mFrequency = mFormat.nSamplesPerSec;
            // 8-bit samples are unsigned with their middle at 0x80, so zero bytes would not be
            // silence.
            mSilence = mFormat.wBitsPerSample == 8 ? 0x80 : 0;
            mData.assign(desc.dwBufferBytes / mFormat.nBlockAlign * mFormat.nBlockAlign, mSilence);
        }
    }

    bool IsPrimary() const { return (mFlags & DSBCAPS_PRIMARYBUFFER) != 0; }
    SoundDevice* Device() const { return mDevice; }
    HostSoundBuffer Describe() const {
        return {static_cast<DWORD>(mData.size()),
                (mFlags & DSBCAPS_STATIC) != 0,
                mPlaying,
                mLooping,
                mVolume,
                mPan,
                mFrequency};
    }
    void Lose() { mLost = true; }

    // Lock held: adds this buffer's next frames into the mix.
    void MixInto(int32_t* acc, uint32_t frames);

    // Hands out a staging copy instead of the live data, so the mixer goes on with the old samples
    // until Unlock. A range past the end is split: in a 1000-byte buffer, offset 900 and 200 bytes
    // give parts of 100 and 100, lying one behind the other in the staging vector. A second Lock
    // before Unlock is refused.
    HRESULT Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2,
                 DWORD* bytes2, DWORD flags) override {
        std::lock_guard<std::mutex> guard(Mix().lock);
        if (IsPrimary())
            return DSERR_INVALIDCALL;
        if (mLost)
            return DSERR_BUFFERLOST;
        const auto size = static_cast<DWORD>(mData.size());
        if ((flags & DSBLOCK_ENTIREBUFFER) != 0) {
            offset = 0;
            bytes = size;
        }
        if (part1 == nullptr || bytes1 == nullptr || offset >= size || bytes == 0 || bytes > size ||
            mLocked)
            return DSERR_INVALIDPARAM;
        const DWORD first = std::min(bytes, size - offset);
        // A range that wraps cannot be described without the second part's pointers, so it fails
        // before the buffer is marked locked.
        if (first < bytes && (part2 == nullptr || bytes2 == nullptr))
            return DSERR_INVALIDPARAM;
        mStaging.assign(mData.begin() + offset, mData.begin() + offset + first);
        mStaging.insert(mStaging.end(), mData.begin(), mData.begin() + (bytes - first));
        mLockOffset = offset;
        mLocked = true;
        *part1 = mStaging.data();
        *bytes1 = first;
        if (part2 != nullptr)
            *part2 = first < bytes ? mStaging.data() + first : nullptr;
        if (bytes2 != nullptr)
            *bytes2 = bytes - first;
        return DS_OK;
    }

    HRESULT Unlock(void* part1, DWORD bytes1, void*, DWORD bytes2) override {
        std::lock_guard<std::mutex> guard(Mix().lock);
        // The pointer has to be the one Lock gave, and the byte counts together may not exceed
        // what was locked.
        if (!mLocked || part1 != mStaging.data() ||
            static_cast<size_t>(bytes1) + bytes2 > mStaging.size())
            return DSERR_INVALIDPARAM;
        mLocked = false;
        const size_t size = mData.size();
        // Indices wrap at the buffer's end: in a 1000-byte buffer locked at 900, staging byte 100
        // goes back to byte 0.
        for (size_t i = 0; i < static_cast<size_t>(bytes1) + bytes2; ++i)
            mData[(mLockOffset + i) % size] = mStaging[i];
        return DS_OK;
    }

    HRESULT Play(DWORD, DWORD, DWORD flags) override;
    // Keeps the position, so a later Play goes on from the same place.
    HRESULT Stop() override {
        std::lock_guard<std::mutex> guard(Mix().lock);
        mPlaying = false;
        return DS_OK;
    }
    HRESULT GetCurrentPosition(DWORD* play, DWORD* write) override;
    HRESULT SetCurrentPosition(DWORD position) override {
        std::lock_guard<std::mutex> guard(Mix().lock);
        if (IsPrimary() || position >= mData.size())
            return DSERR_INVALIDPARAM;
        // A position inside a frame is cut to its start: byte 10 with 4-byte frames gives frame 2,
        // kept as 2 << 16.
        mPosition = static_cast<uint64_t>(position / mFormat.nBlockAlign) << kFixedShift;
        return DS_OK;
    }
    HRESULT GetStatus(DWORD* status) override;
    HRESULT SetVolume(LONG volume) override {
        if ((mFlags & DSBCAPS_CTRLVOLUME) == 0 && !IsPrimary())
            return DSERR_INVALIDCALL;
        if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX)
            return DSERR_INVALIDPARAM;
        std::lock_guard<std::mutex> guard(Mix().lock);
        mVolume = volume;
        return DS_OK;
    }
    HRESULT GetVolume(LONG* volume) override {
        std::lock_guard<std::mutex> guard(Mix().lock);
        if (volume == nullptr)
            return DSERR_INVALIDPARAM;
        *volume = mVolume;
        return DS_OK;
    }
    HRESULT SetPan(LONG pan) override {
        if ((mFlags & DSBCAPS_CTRLPAN) == 0 && !IsPrimary())
            return DSERR_INVALIDCALL;
        if (pan < DSBPAN_LEFT || pan > DSBPAN_RIGHT)
            return DSERR_INVALIDPARAM;
        std::lock_guard<std::mutex> guard(Mix().lock);
        mPan = pan;
        return DS_OK;
    }
    HRESULT GetPan(LONG* pan) override {
        std::lock_guard<std::mutex> guard(Mix().lock);
        if (pan == nullptr)
            return DSERR_INVALIDPARAM;
        *pan = mPan;
        return DS_OK;
    }
    HRESULT SetFrequency(DWORD frequency) override {
        if ((mFlags & DSBCAPS_CTRLFREQUENCY) == 0 || IsPrimary())
            return DSERR_INVALIDCALL;
        if (frequency == 0)
            frequency = mFormat.nSamplesPerSec; // 0 restores the format's rate
        if (frequency < DSBFREQUENCY_MIN || frequency > DSBFREQUENCY_MAX)
            return DSERR_INVALIDPARAM;
        std::lock_guard<std::mutex> guard(Mix().lock);
        // MixInto works out its step from this at the start of a block, so a change is heard from
        // the next block mixed.
        mFrequency = frequency;
        return DS_OK;
    }
    HRESULT GetFrequency(DWORD* frequency) override {
        std::lock_guard<std::mutex> guard(Mix().lock);
        if (frequency == nullptr)
            return DSERR_INVALIDPARAM;
        *frequency = IsPrimary() ? kMixRate : mFrequency;
        return DS_OK;
    }
    HRESULT Restore() override {
        std::lock_guard<std::mutex> guard(Mix().lock);
        if (mLost) {
            // What a lost buffer held is replaced by silence; the caller has to write its samples
            // again.
            std::fill(mData.begin(), mData.end(), mSilence);
            mLost = false;
        }
        return DS_OK;
    }
    ULONG Release() override;

private:
    SoundDevice* mDevice;
    DWORD mFlags;
    WAVEFORMATEX mFormat{};
    std::vector<uint8_t> mData;
    uint8_t mSilence = 0;
    uint64_t mPosition = 0; // frames, 16.16 fixed point
    bool mPlaying = false, mLooping = false, mLost = false, mLocked = false;
    LONG mVolume = 0, mPan = 0;
    DWORD mFrequency = kMixRate;
    std::vector<uint8_t> mStaging;
    DWORD mLockOffset = 0;
};

void CALLBACK PumpEvent(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR);

// Lock held: mixes blocks until the device is the lead ahead.
void Pump(MixState& s) {
    if (s.wave == nullptr)
        return;
    // A header the device is done with unprepares (the flags are the device's to read).
    for (size_t i = 0; i < kHeaderCount; ++i)
        if (s.inUse[i] &&
            waveOutUnprepareHeader(s.wave, &s.headers[i], sizeof(WAVEHDR)) == MMSYSERR_NOERROR)
            s.inUse[i] = false;
    MMTIME t{};
    t.wType = TIME_BYTES;
    waveOutGetPosition(s.wave, &t, sizeof(t));
    // Capped at what has been queued, so a device count beyond that cannot push the target further
    // ahead.
    const uint64_t played = std::min<uint64_t>(t.u.cb, s.mixedBytes);
    // Sums are kept in 32 bits, since several loud buffers together pass the 16-bit range.
    // Clipping waits until the buffers are added up: 30000 + 10000 becomes 32767.
    std::array<int32_t, kBlockFrames * kMixChannels> acc{};
    while (s.mixedBytes < played + static_cast<uint64_t>(kLeadBlocks) * kBlockBytes) {
        size_t slot = kHeaderCount;
        for (size_t i = 0; i < kHeaderCount && slot == kHeaderCount; ++i)
            if (!s.inUse[i])
                slot = i;
        if (slot == kHeaderCount)
            break;
        acc.fill(0);
        for (SoundBuffer* b : s.buffers)
            b->MixInto(acc.data(), kBlockFrames);
        auto* out = reinterpret_cast<int16_t*>(s.blocks[slot].data());
        for (size_t i = 0; i < acc.size(); ++i)
            out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768, 32767));
        WAVEHDR& h = s.headers[slot];
        h = WAVEHDR{};
        h.lpData = reinterpret_cast<LPSTR>(s.blocks[slot].data());
        h.dwBufferLength = kBlockBytes;
        waveOutPrepareHeader(s.wave, &h, sizeof(h));
        // A block that is not accepted is unprepared again and not counted, which leaves its slot
        // free.
        if (waveOutWrite(s.wave, &h, sizeof(h)) != MMSYSERR_NOERROR) {
            waveOutUnprepareHeader(s.wave, &h, sizeof(h));
            break;
        }
        s.inUse[slot] = true;
        s.mixedBytes += kBlockBytes;
    }
}

void CALLBACK PumpEvent(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) {
    MixState& s = Mix();
    std::lock_guard<std::mutex> guard(s.lock);
    Pump(s);
}

// Lock held: the output opens with the first buffer of the first device object.
bool OpenOutput(MixState& s) {
    if (s.wave != nullptr)
        return true;
    WAVEFORMATEX f{WAVE_FORMAT_PCM,
                   kMixChannels,
                   kMixRate,
                   kMixRate * kMixFrameBytes,
                   static_cast<WORD>(kMixFrameBytes),
                   kMixBits,
                   0};
    if (waveOutOpen(&s.wave, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
        // Null lets the next buffer creation try to open the output again.
        s.wave = nullptr;
        return false;
    }
    // A newly opened device counts its position from 0, so the queue count starts there too.
    s.mixedBytes = 0;
    s.inUse.fill(false);
    s.timer = timeSetEvent(kPumpPeriodMs, 1, PumpEvent, 0, TIME_PERIODIC);
    return true;
}

class SoundDevice final : public IDirectSound {
public:
    HRESULT SetCooperativeLevel(HWND, DWORD level) override {
        return level == 0 ? DSERR_INVALIDPARAM : DS_OK;
    }
    HRESULT CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** buffer,
                              void*) override {
        if (desc == nullptr || buffer == nullptr || desc->dwSize < sizeof(DSBUFFERDESC))
            return DSERR_INVALIDPARAM;
        *buffer = nullptr;
        const bool primary = (desc->dwFlags & DSBCAPS_PRIMARYBUFFER) != 0;
        if (primary) {
            if (desc->dwBufferBytes != 0 || desc->lpwfxFormat != nullptr)
                return DSERR_INVALIDPARAM;
        } else {
            const WAVEFORMATEX* f = desc->lpwfxFormat;
            if (f == nullptr || f->wFormatTag != WAVE_FORMAT_PCM || f->nChannels < 1 ||
                f->nChannels > 2 || (f->wBitsPerSample != 8 && f->wBitsPerSample != 16) ||
                f->nSamplesPerSec < DSBFREQUENCY_MIN || f->nSamplesPerSec > DSBFREQUENCY_MAX ||
                desc->dwBufferBytes < DSBSIZE_MIN || desc->dwBufferBytes > DSBSIZE_MAX)
                return DSERR_INVALIDPARAM;
        }
        MixState& s = Mix();
        std::lock_guard<std::mutex> guard(s.lock);
        if (!OpenOutput(s))
            return DSERR_NODRIVER;
        auto* b = new SoundBuffer(this, *desc);
        if (!primary)
            s.buffers.push_back(b);
        else
            mPrimaries.push_back(b);
        *buffer = b;
        return DS_OK;
    }
    ULONG Release() override;

    // Lock held.
    void ForgetPrimary(SoundBuffer* b) {
        mPrimaries.erase(std::remove(mPrimaries.begin(), mPrimaries.end(), b), mPrimaries.end());
    }

private:
    std::vector<SoundBuffer*> mPrimaries;
};

void SoundBuffer::MixInto(int32_t* acc, uint32_t frames) {
    if (!mPlaying || mLost || mData.empty())
        return;
    const double gain = Attenuation(mVolume);
    // Pan lowers the opposite side: +600 leaves the right alone and multiplies the left by about
    // 0.5.
    const double left = gain * (mPan > 0 ? Attenuation(-mPan) : 1.0);
    const double right = gain * (mPan < 0 ? Attenuation(mPan) : 1.0);
    const uint64_t total = mData.size() / mFormat.nBlockAlign;
    // Source frames per mixed frame in 16.16 form: 11025 Hz gives (11025 << 16) / 22050 = 32768,
    // half a frame, so a source frame is used twice. There is no interpolation.
    const uint64_t step = (static_cast<uint64_t>(mFrequency) << kFixedShift) / kMixRate;
    const bool wide = mFormat.wBitsPerSample == 16;
    for (uint32_t i = 0; i < frames; ++i) {
        uint64_t frame = mPosition >> kFixedShift;
        if (frame >= total) {
            // A buffer that reaches its end is rewound, so the next Play starts at the beginning,
            // and the rest of this block gets nothing from it.
            if (!mLooping) {
                mPlaying = false;
                mPosition = 0;
                return;
            }
            mPosition -= total << kFixedShift;
            frame = mPosition >> kFixedShift;
        }
        const uint8_t* p = mData.data() + frame * mFormat.nBlockAlign;
        int32_t l, r;
        if (wide) {
            int16_t v[2];
            std::memcpy(v, p, mFormat.nChannels * 2u);
            l = v[0];
            r = mFormat.nChannels == 2 ? v[1] : v[0];
        } else {
            // Unsigned 8-bit samples are centred and scaled to 16 bits: 0 gives -32768, 128 gives
            // 0 and 255 gives 32512.
            l = (p[0] - 128) * 256;
            r = mFormat.nChannels == 2 ? (p[1] - 128) * 256 : l;
        }
        acc[2 * i] += static_cast<int32_t>(std::lrint(l * left));
        acc[2 * i + 1] += static_cast<int32_t>(std::lrint(r * right));
        mPosition += step;
    }
}

HRESULT SoundBuffer::Play(DWORD, DWORD, DWORD flags) {
    std::lock_guard<std::mutex> guard(Mix().lock);
    if (mLost)
        return DSERR_BUFFERLOST;
    // The primary has nothing to start: mixing runs for as long as the output is open.
    if (IsPrimary())
        return DS_OK;
    mLooping = (flags & DSBPLAY_LOOPING) != 0;
    mPlaying = true;
    return DS_OK;
}

HRESULT SoundBuffer::GetCurrentPosition(DWORD* play, DWORD* write) {
    MixState& s = Mix();
    std::lock_guard<std::mutex> guard(s.lock);
    if (IsPrimary())
        return DSERR_INVALIDCALL;
    // Pumping first brings the position up to date. It is where the mixer has read to, which can
    // be the whole lead ahead of what is heard.
    Pump(s);
    const auto at = static_cast<DWORD>((mPosition >> kFixedShift) * mFormat.nBlockAlign);
    if (play != nullptr)
        *play = at;
    // The write position is one frame further on, wrapping to 0 at the end.
    if (write != nullptr)
        *write = mData.empty() ? 0 : static_cast<DWORD>((at + mFormat.nBlockAlign) % mData.size());
    return DS_OK;
}

HRESULT SoundBuffer::GetStatus(DWORD* status) {
    MixState& s = Mix();
    std::lock_guard<std::mutex> guard(s.lock);
    if (status == nullptr)
        return DSERR_INVALIDPARAM;
    // A pump can bring a buffer to its end, so it comes before the flags are read.
    Pump(s);
    *status = (mPlaying ? DSBSTATUS_PLAYING : 0) | (mPlaying && mLooping ? DSBSTATUS_LOOPING : 0) |
              (mLost ? DSBSTATUS_BUFFERLOST : 0);
    return DS_OK;
}

// Deletes at once, with no count of references. The buffer may be in either list, so both are
// searched. The device must still be alive, and its own Release deletes buffers left over, so a
// buffer is released before its device or not at all.
ULONG SoundBuffer::Release() {
    MixState& s = Mix();
    std::lock_guard<std::mutex> guard(s.lock);
    s.buffers.erase(std::remove(s.buffers.begin(), s.buffers.end(), this), s.buffers.end());
    mDevice->ForgetPrimary(this);
    delete this;
    return 0;
}

ULONG SoundDevice::Release() {
    MixState& s = Mix();
    UINT timer = 0;
    HWAVEOUT wave = nullptr;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        for (SoundBuffer* b : mPrimaries)
            delete b;
        mPrimaries.clear();
        for (auto it = s.buffers.begin(); it != s.buffers.end();) {
            // The list holds buffers of other devices too; those stay.
            if ((*it)->Device() == this) {
                delete *it;
                it = s.buffers.erase(it);
            } else {
                ++it;
            }
        }
        s.devices.erase(std::remove(s.devices.begin(), s.devices.end(), this), s.devices.end());
        // Taking the timer id under the lock and zeroing it leaves one caller to kill it.
        if (s.devices.empty()) {
            timer = s.timer;
            s.timer = 0;
        }
    }
    // The pump event is stopped outside the lock: the kill waits for a pump in flight.
    if (timer != 0)
        timeKillEvent(timer);
    {
        std::lock_guard<std::mutex> guard(s.lock);
        if (s.devices.empty() && s.wave != nullptr) {
            wave = s.wave;
            s.wave = nullptr;
            // The reset hands back the queued blocks, which waveOut requires before they can be
            // unprepared and the device closed.
            waveOutReset(wave);
            for (size_t i = 0; i < kHeaderCount; ++i)
                if (s.inUse[i]) {
                    waveOutUnprepareHeader(wave, &s.headers[i], sizeof(WAVEHDR));
                    s.inUse[i] = false;
                }
            waveOutClose(wave);
        }
    }
    delete this;
    return 0;
}

} // namespace

HRESULT DirectSoundCreate(const void*, IDirectSound** object, void*) {
    if (object == nullptr)
        return DSERR_INVALIDPARAM;
    *object = nullptr;
    if (waveOutGetNumDevs() == 0)
        return DSERR_NODRIVER;
    auto* d = new SoundDevice;
    MixState& s = Mix();
    std::lock_guard<std::mutex> guard(s.lock);
    s.devices.push_back(d);
    *object = d;
    return DS_OK;
}

// Gives a snapshot of the secondary buffers in the order they were made; primaries are left out.
std::vector<HostSoundBuffer> HostDirectSoundBuffers() {
    MixState& s = Mix();
    std::lock_guard<std::mutex> guard(s.lock);
    std::vector<HostSoundBuffer> out;
    for (SoundBuffer* b : s.buffers)
        out.push_back(b->Describe());
    return out;
}

// Marks the secondary buffers lost: they fall silent, and Lock and Play refuse them until Restore.
void HostDirectSoundLoseBuffers() {
    MixState& s = Mix();
    std::lock_guard<std::mutex> guard(s.lock);
    for (SoundBuffer* b : s.buffers)
        b->Lose();
}
