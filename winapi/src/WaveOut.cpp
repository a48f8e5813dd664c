/*
 * Plays queued PCM buffers either through the backend's native audio stream or on a null device
 * that only follows the clock and records what it "played". waveOutWrite queues a header, Update
 * moves the device forward and marks finished headers done, and the position is read from the
 * bytes played. All devices and the capture live in one WaveState, and its lock is held around
 * each Update. A header passes through prepare, write, done and unprepare; a device with buffers
 * still queued can't be closed until they finish or waveOutReset drops them.
 */
#include "HostInternal.h"

#include "winapi/WaveOut.h"

#include "winapi/HostClock.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

using namespace host;

namespace {
// Stands for the presence of an output device when the backend isn't SDL. It is read on queries
// and opens, so a change leaves devices that are already open playing.
std::atomic<bool> gHeadlessDevice{true};
// Handles are keys into WaveState::devices, not pointers. They go up by 4 (0x60000, 0x60004) and
// are not handed out again after a close, so a stale handle finds nothing.
std::atomic<uintptr_t> gNextDevice{0x60000};
} // namespace

namespace host {
bool Backend::ProbeWaveDevice(std::string& reason) {
    if (gHeadlessDevice.load())
        return true;
    reason = "no sound output device";
    return false;
}
} // namespace host

void HostSetWaveDeviceAvailable(bool available) {
    gHeadlessDevice.store(available);
}

namespace {

// One written buffer; end is its last byte's position in the bytes fed to a native
// stream (0 until it has been fed whole).
struct QueuedHeader {
    // Owned by the caller. The header and its data must stay alive until WHDR_DONE is set, because
    // the queue keeps only this pointer.
    WAVEHDR* header;
    uint64_t end;
};

struct WaveDevice {
    WAVEFORMATEX format{};
    uint32_t byteRate = 0;
    bool native = false;
    bool paused = false;
    std::deque<QueuedHeader> queue;
    uint64_t played = 0; // bytes played since open or reset
    // Null device: bytes of the front buffer played, and the clock anchor.
    uint32_t frontOffset = 0;
    // Time and played count at the last start of the clock. The target position is always worked
    // out from this pair.
    DWORD anchorMs = 0;
    uint64_t anchorPlayed = 0;
    // Native stream: bytes fed, the played count of the backend at the last reset, the
    // next buffer to feed and the bytes of it fed.
    uint64_t fed = 0;
    // AudioPlayed() does not start at zero for each device, so positions are taken relative to
    // this. fed starts from the same value, which makes fed and QueuedHeader::end directly
    // comparable with AudioPlayed().
    uint64_t resetBase = 0;
    size_t feedIndex = 0;
    uint32_t feedOffset = 0;
    uint32_t lead = 0;
};

struct WaveState {
    std::mutex lock;
    std::map<uintptr_t, std::unique_ptr<WaveDevice>> devices;
    // The backend's stream calls take no stream handle, so one native device at most is open at a
    // time.
    bool nativeInUse = false;
    bool hookAdded = false;
    // Bytes played by the null devices, appended until HostWaveCaptureClear. Several devices
    // append to the same buffer one after another; nothing is mixed.
    std::vector<uint8_t> capture;
    WAVEFORMATEX captureFormat{};
};

WaveState& Waves() {
    static WaveState state;
    return state;
}

// The lead of a native stream: an eighth of a second, whole frames.
uint32_t NativeLead(const WAVEFORMATEX& f) {
    // At 44100 Hz, 16-bit stereo: 176400 / 8 = 22050, cut to whole 4-byte frames = 22048. Slow
    // formats get at least 1024 bytes, which is also whole frames for the 1, 2 and 4 byte frames
    // ValidFormat allows.
    const uint32_t frame = f.nBlockAlign != 0 ? f.nBlockAlign : 1;
    return std::max<uint32_t>(f.nAvgBytesPerSec / 8 / frame * frame, 1024);
}

// WHDR_PREPARED stays set, so the caller may write the same header again without preparing it
// anew.
void MarkDone(WAVEHDR* h) {
    h->dwFlags = (h->dwFlags & ~static_cast<DWORD>(WHDR_INQUEUE)) | WHDR_DONE;
}

// Lock held. Plays what the clock (null device) or the backend (native) has reached.
void Update(WaveState& s, WaveDevice& d) {
    if (d.native) {
        Backend& b = TheBackend();
        const uint64_t backendPlayed = b.AudioPlayed();
        d.played = backendPlayed - d.resetBase;
        // A buffer is finished once the backend has played up to its end. With resetBase 1000, a
        // first buffer of 4000 bytes ends at 5000. Zero marks a buffer not yet fed whole and stops
        // the loop. This runs before the pause check, so buffers already played are retired on a
        // paused device too.
        while (!d.queue.empty() && d.queue.front().end != 0 &&
               d.queue.front().end <= backendPlayed) {
            MarkDone(d.queue.front().header);
            d.queue.pop_front();
            // Removing the front shifts the rest down by one; feedIndex must follow to keep
            // pointing at the same buffer.
            if (d.feedIndex > 0)
                --d.feedIndex;
        }
        if (d.paused)
            return;
        // Tops the stream up to lead bytes ahead of playback. With lead 22048, fed 30000 and 10000
        // played, 20000 are outstanding and 2048 more go in. A long buffer is therefore fed in
        // pieces over several calls, with feedOffset keeping the place.
        while (d.feedIndex < d.queue.size() && d.fed - backendPlayed < d.lead) {
            QueuedHeader& q = d.queue[d.feedIndex];
            const uint32_t room = static_cast<uint32_t>(d.lead - (d.fed - backendPlayed));
            const uint32_t n = std::min(room, q.header->dwBufferLength - d.feedOffset);
            b.QueueAudio(reinterpret_cast<const uint8_t*>(q.header->lpData) + d.feedOffset, n);
            d.fed += n;
            d.feedOffset += n;
            if (d.feedOffset == q.header->dwBufferLength) {
                q.end = d.fed;
                ++d.feedIndex;
                d.feedOffset = 0;
            }
        }
        return;
    }
    if (d.paused)
        return;
    const DWORD now = timeGetTime();
    // Measured from the anchor, not from the last call, so rounding does not add up: at 11025
    // bytes per second, 1 ms steps give 11 bytes each, yet 1000 ms still gives 11025. The unsigned
    // difference also survives a wrap of the millisecond counter.
    const uint64_t target =
        d.anchorPlayed + static_cast<uint64_t>(now - d.anchorMs) * d.byteRate / 1000;
    uint64_t budget = target > d.played ? target - d.played : 0;
    // Spends the due bytes across as many buffers as they cover. A budget of 1500 on two 1000-byte
    // buffers finishes the first and leaves frontOffset at 500 in the second.
    while (budget > 0 && !d.queue.empty()) {
        WAVEHDR* h = d.queue.front().header;
        const uint32_t n =
            static_cast<uint32_t>(std::min<uint64_t>(budget, h->dwBufferLength - d.frontOffset));
        const auto* bytes = reinterpret_cast<const uint8_t*>(h->lpData) + d.frontOffset;
        s.capture.insert(s.capture.end(), bytes, bytes + n);
        s.captureFormat = d.format;
        d.frontOffset += n;
        d.played += n;
        budget -= n;
        if (d.frontOffset == h->dwBufferLength) {
            MarkDone(h);
            d.queue.pop_front();
            d.frontOffset = 0;
        }
    }
    // An empty queue leaves the device idle: the clock starts again with the next write.
    if (d.queue.empty()) {
        d.anchorMs = now;
        d.anchorPlayed = d.played;
    }
}

// Runs when the host clock advances and moves every null device forward. Native devices are left
// out; they move forward inside the waveOut calls on their own handle.
void AdvanceHook(void*, DWORD) {
    WaveState& s = Waves();
    std::lock_guard<std::mutex> guard(s.lock);
    for (auto& [id, device] : s.devices)
        if (!device->native)
            Update(s, *device);
}

// The caller checks for null first. The block size and byte rate are not looked at, because
// waveOutOpen works them out itself.
bool ValidFormat(const WAVEFORMATEX* format) {
    return format->wFormatTag == WAVE_FORMAT_PCM && format->nChannels >= 1 &&
           format->nChannels <= 2 &&
           (format->wBitsPerSample == 8 || format->wBitsPerSample == 16) &&
           format->nSamplesPerSec != 0;
}

// Lock taken; the device of a handle or null.
WaveDevice* Find(WaveState& s, HWAVEOUT device) {
    auto it = s.devices.find(reinterpret_cast<uintptr_t>(device));
    return it != s.devices.end() ? it->second.get() : nullptr;
}

} // namespace

UINT waveOutGetNumDevs() {
    if (TheBackend().IsSdl())
        return 1;
    return gHeadlessDevice.load() ? 1 : 0;
}

MMRESULT waveOutOpen(HWAVEOUT* device, UINT, const WAVEFORMATEX* format, uintptr_t, uintptr_t,
                     DWORD flags) {
    if (format == nullptr || (device == nullptr && (flags & WAVE_FORMAT_QUERY) == 0))
        return MMSYSERR_INVALPARAM;
    if (!ValidFormat(format))
        return WAVERR_BADFORMAT;
    // A query stops here: nothing is opened and device, which may be null in this case, is not
    // touched.
    if ((flags & WAVE_FORMAT_QUERY) != 0)
        return waveOutGetNumDevs() != 0 ? MMSYSERR_NOERROR : MMSYSERR_NODRIVER;
    auto d = std::make_unique<WaveDevice>();
    d->format = *format;
    // The caller's values for these two fields are replaced, as all later arithmetic rests on
    // them. 16-bit stereo gives 2 * 16 / 8 = 4 bytes a frame, and at 44100 Hz 176400 bytes a
    // second.
    d->format.nBlockAlign = static_cast<WORD>(format->nChannels * format->wBitsPerSample / 8);
    d->format.nAvgBytesPerSec = format->nSamplesPerSec * d->format.nBlockAlign;
    d->byteRate = d->format.nAvgBytesPerSec;
    WaveState& s = Waves();
    std::lock_guard<std::mutex> guard(s.lock);
    Backend& b = TheBackend();
    if (b.IsSdl()) {
        std::string reason;
        if (s.nativeInUse)
            return MMSYSERR_ALLOCATED;
        if (!b.OpenAudioStream(static_cast<int>(format->nSamplesPerSec), format->wBitsPerSample,
                               format->nChannels, reason))
            return MMSYSERR_NODRIVER;
        s.nativeInUse = true;
        d->native = true;
        d->lead = NativeLead(d->format);
        d->resetBase = b.AudioPlayed();
        d->fed = d->resetBase;
    } else {
        std::string reason;
        if (!b.ProbeWaveDevice(reason))
            return MMSYSERR_NODRIVER;
        // The hook serves all null devices and stays registered after they close, so it is added
        // once per process.
        if (!s.hookAdded) {
            HostClockAddAdvanceHook(AdvanceHook, nullptr);
            s.hookAdded = true;
        }
        d->anchorMs = timeGetTime();
    }
    *device = reinterpret_cast<HWAVEOUT>(gNextDevice.fetch_add(4));
    s.devices[reinterpret_cast<uintptr_t>(*device)] = std::move(d);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutClose(HWAVEOUT device) {
    if (device == nullptr)
        return MMSYSERR_INVALHANDLE;
    WaveState& s = Waves();
    std::lock_guard<std::mutex> guard(s.lock);
    WaveDevice* d = Find(s, device);
    if (d == nullptr)
        return MMSYSERR_NOERROR; // a device of the probe's kind: nothing was kept
    // Retires buffers that have finished by now, so that they don't count as still playing.
    Update(s, *d);
    if (!d->queue.empty())
        return WAVERR_STILLPLAYING;
    if (d->native) {
        TheBackend().CloseAudioStream();
        s.nativeInUse = false;
    }
    s.devices.erase(reinterpret_cast<uintptr_t>(device));
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size) {
    if (device == nullptr || header == nullptr || size < sizeof(WAVEHDR))
        return MMSYSERR_INVALPARAM;
    header->dwFlags = (header->dwFlags & ~static_cast<DWORD>(WHDR_DONE)) | WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size) {
    if (device == nullptr || header == nullptr || size < sizeof(WAVEHDR))
        return MMSYSERR_INVALPARAM;
    // The clock's thread marks headers done under the lock.
    std::lock_guard<std::mutex> guard(Waves().lock);
    // A queued header is still referenced by the device, so it can't be released yet.
    if ((header->dwFlags & WHDR_INQUEUE) != 0)
        return WAVERR_STILLPLAYING;
    header->dwFlags &= ~static_cast<DWORD>(WHDR_PREPARED);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutWrite(HWAVEOUT device, WAVEHDR* header, UINT size) {
    if (header == nullptr || size < sizeof(WAVEHDR))
        return MMSYSERR_INVALPARAM;
    if ((header->dwFlags & WHDR_PREPARED) == 0)
        return WAVERR_UNPREPARED;
    WaveState& s = Waves();
    std::lock_guard<std::mutex> guard(s.lock);
    WaveDevice* d = Find(s, device);
    if (d == nullptr)
        return MMSYSERR_INVALHANDLE;
    // Charges the time up to now to the buffers already queued, before the new one joins them.
    Update(s, *d);
    // With nothing queued, time counts from this write, so the idle gap before it is not played
    // out of the new buffer.
    if (!d->native && d->queue.empty()) {
        d->anchorMs = timeGetTime();
        d->anchorPlayed = d->played;
    }
    header->dwFlags = (header->dwFlags & ~static_cast<DWORD>(WHDR_DONE)) | WHDR_INQUEUE;
    d->queue.push_back({header, 0});
    // A native stream gets its first bytes at once; a null device waits for the clock.
    if (d->native)
        Update(s, *d);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutGetPosition(HWAVEOUT device, MMTIME* time, UINT size) {
    if (time == nullptr || size < sizeof(MMTIME))
        return MMSYSERR_INVALPARAM;
    WaveState& s = Waves();
    std::lock_guard<std::mutex> guard(s.lock);
    WaveDevice* d = Find(s, device);
    if (d == nullptr)
        return MMSYSERR_INVALHANDLE;
    Update(s, *d);
    const uint64_t bytes = d->played;
    // For 16-bit stereo at 44100 Hz, 176400 bytes played give 44100 samples or 1000 ms. Other
    // requested units are answered in bytes, and wType is changed to tell the caller so.
    switch (time->wType) {
    case TIME_SAMPLES:
        time->u.sample = static_cast<DWORD>(bytes / d->format.nBlockAlign);
        break;
    case TIME_MS:
        time->u.ms = static_cast<DWORD>(bytes * 1000 / d->byteRate);
        break;
    default:
        time->wType = TIME_BYTES;
        time->u.cb = static_cast<DWORD>(bytes);
        break;
    }
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPause(HWAVEOUT device) {
    WaveState& s = Waves();
    std::lock_guard<std::mutex> guard(s.lock);
    WaveDevice* d = Find(s, device);
    if (d == nullptr)
        return MMSYSERR_INVALHANDLE;
    // Must come before paused is set: on a paused null device Update returns early, and the time
    // since the last call would be lost.
    Update(s, *d);
    d->paused = true;
    if (d->native)
        TheBackend().PauseAudio(true);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutRestart(HWAVEOUT device) {
    WaveState& s = Waves();
    std::lock_guard<std::mutex> guard(s.lock);
    WaveDevice* d = Find(s, device);
    if (d == nullptr)
        return MMSYSERR_INVALHANDLE;
    // A running device is left alone, since a new anchor without an Update first would drop the
    // time elapsed since the last one.
    if (!d->paused)
        return MMSYSERR_NOERROR;
    d->paused = false;
    if (d->native) {
        TheBackend().PauseAudio(false);
    } else {
        // Starts the clock anew at the held position, so the length of the pause is not counted as
        // playing time.
        d->anchorMs = timeGetTime();
        d->anchorPlayed = d->played;
    }
    Update(s, *d);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutReset(HWAVEOUT device) {
    WaveState& s = Waves();
    std::lock_guard<std::mutex> guard(s.lock);
    WaveDevice* d = Find(s, device);
    if (d == nullptr)
        return MMSYSERR_INVALHANDLE;
    Update(s, *d);
    // Buffers that were not played to the end are handed back as done too, which lets the caller
    // unprepare them and close the device.
    for (QueuedHeader& q : d->queue)
        MarkDone(q.header);
    d->queue.clear();
    d->played = 0;
    d->frontOffset = 0;
    d->paused = false;
    if (d->native) {
        Backend& b = TheBackend();
        b.ClearAudio();
        b.PauseAudio(false);
        // Read after ClearAudio, so the new zero position matches the backend's count as it stands
        // once the old audio is dropped.
        d->resetBase = b.AudioPlayed();
        d->fed = d->resetBase;
        d->feedIndex = 0;
        d->feedOffset = 0;
    } else {
        d->anchorMs = timeGetTime();
        d->anchorPlayed = 0;
    }
    return MMSYSERR_NOERROR;
}

void HostWaveCaptureClear() {
    WaveState& s = Waves();
    std::lock_guard<std::mutex> guard(s.lock);
    s.capture.clear();
}

std::vector<uint8_t> HostWaveCapture() {
    WaveState& s = Waves();
    std::lock_guard<std::mutex> guard(s.lock);
    // Brings the null devices up to the present first, so the returned copy includes bytes due
    // since the last clock advance.
    for (auto& [id, device] : s.devices)
        if (!device->native)
            Update(s, *device);
    return s.capture;
}

WAVEFORMATEX HostWaveCaptureFormat() {
    WaveState& s = Waves();
    std::lock_guard<std::mutex> guard(s.lock);
    // The format of the null device that last added bytes; clearing the capture leaves it as it
    // is.
    return s.captureFormat;
}

MMRESULT waveOutGetErrorTextA(MMRESULT error, LPSTR text, UINT size) {
    if (text == nullptr || size == 0)
        return MMSYSERR_INVALPARAM;
    const char* message;
    switch (error) {
    case MMSYSERR_NOERROR:
        message = "The command was carried out.";
        break;
    case MMSYSERR_NODRIVER:
        message = "There is no sound output device on this system.";
        break;
    case MMSYSERR_ALLOCATED:
        message = "The sound output device is already in use.";
        break;
    case WAVERR_STILLPLAYING:
        message = "The sound output device is still playing.";
        break;
    case WAVERR_UNPREPARED:
        message = "The buffer was not prepared.";
        break;
    case WAVERR_BADFORMAT:
        message = "The sound output device cannot play this format.";
        break;
    case MMSYSERR_INVALPARAM:
        message = "A parameter passed to the sound output device is invalid.";
        break;
    default:
        message = "The sound output device reported an unknown error.";
        break;
    }
    // Cuts the message to fit and always ends it with a null: a size of 5 leaves "The ".
    std::snprintf(text, size, "%s", message);
    return MMSYSERR_NOERROR;
}
