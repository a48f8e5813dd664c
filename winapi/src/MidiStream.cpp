/*
 * Plays buffers of timed MIDI events for the Windows midiStream and midiOut calls, keeping per
 * handle a queue of the caller's headers and a position in ticks and microseconds. Update does the
 * playing: it walks the front buffer, logs and sends the short messages that are due, and collects
 * finished headers. It runs from a background thread on the real clock, from a clock hook, and
 * inside calls made through OnStream. One lock guards the streams; completion messages are posted
 * after its release. A stream opens paused: headers are prepared, queued, then started by
 * midiStreamRestart, and the queue must be empty before midiStreamClose.
 */
#include "HostInternal.h"
#include "MidiDevice.h"

#include "winapi/MidiStream.h"

#include "winapi/HostClock.h"
#include "winapi/MessageQueue.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

using namespace host;

namespace {

constexpr DWORD kDefaultTempo = 500000; // microseconds per quarter note
constexpr DWORD kDefaultTimeDiv = 96;
// The fixed part of an event is three 32-bit words: the ticks since the previous event, a word
// that is not read here, and the event code with its parameters. The data of a long event follows
// it.
constexpr size_t kEventBytes = 12;
constexpr size_t kLogLimit = 1u << 20;
// What HostMidiVolume reports until a NullDevice is given a volume.
constexpr DWORD kNoVolume = 0xFFFFFFFF;
constexpr uint32_t kShortMessageKind = 0xFF000000;

// Has its own lock, which is taken while the stream lock is held (Update logs as it plays). Taking
// the stream lock with this one held would invert that order and could deadlock.
struct LogState {
    std::mutex lock;
    std::vector<HostMidiEvent> log;
    DWORD volume = kNoVolume;
};
LogState& Logs() {
    static LogState* s = new LogState; // never destroyed: the stream thread may log at exit
    return *s;
}

void Log(DWORD ms, DWORD tick, DWORD message) {
    LogState& s = Logs();
    std::lock_guard<std::mutex> guard(s.lock);
    // A full log keeps its oldest entries and drops the new ones; the messages still reach the
    // device.
    if (s.log.size() < kLogLimit)
        s.log.push_back({ms, tick, message});
}

// The headless device: logs what it gets.
class NullDevice : public MidiDevice {
public:
    // Nothing to do: Update and midiOutShortMsg log a message before they send it, whichever
    // device is behind the stream.
    void Send(DWORD) override {}
    void SetVolume(DWORD volume) override {
        std::lock_guard<std::mutex> guard(Logs().lock);
        Logs().volume = volume;
    }
    void Silence() override {}
};

// A device without a synthesizer: keeps the times, plays nothing.
class SilentDevice : public NullDevice {};

struct Stream {
    std::unique_ptr<MidiDevice> device;
    HWND window = nullptr;
    bool paused = true;
    DWORD timeDiv = kDefaultTimeDiv;
    DWORD tempo = kDefaultTempo;
    // The caller's headers, not owned: each must stay valid until it is marked done, since Update
    // reads and writes through these pointers.
    std::deque<MIDIHDR*> queue;
    DWORD offset = 0;  // of the next event in the front buffer
    uint64_t tick = 0; // the stream's position: the time of the last event played
    // While running: the clock's milliseconds at which the stream stood at anchorUs.
    DWORD anchorMs = 0;
    uint64_t anchorUs = 0;
    uint64_t positionUs = 0; // while paused
};

// A finished buffer's notice, gathered under the stream lock and posted by PostDone once the lock
// is free.
struct Posted {
    HWND window;
    HMIDISTRM stream;
    MIDIHDR* header;
};

struct StreamState {
    std::mutex lock;
    std::condition_variable changed;
    std::map<uintptr_t, std::unique_ptr<Stream>> streams;
    // Handles are map keys counted up in steps of 4, not pointers, so the handle of a closed
    // stream is not found rather than followed.
    uintptr_t next = 0x70000;
    bool hookAdded = false;
    bool threadStarted = false;
    bool useSynth = false;
    std::string failCall;
    MMRESULT failError = 0;
    std::string silentReason;
    bool silentSaid = false;
};
StreamState& Streams() {
    static StreamState* s = new StreamState; // never destroyed: see Logs
    return *s;
}

// The time from tick 0 at the present rate, as if the tempo had never been different;
// midiStreamProperty makes up for that when the rate changes. With the defaults, 96 ticks give 96
// * 500000 / 96 = 500000 us. Multiplying first keeps the fraction of a tick's length: one tick is
// 5208 us.
uint64_t TicksToUs(const Stream& s, uint64_t ticks) {
    return ticks * s.tempo / std::max<DWORD>(s.timeDiv, 1);
}

// Lock held. The stream's time in microseconds now.
uint64_t NowUs(const Stream& s, DWORD nowMs) {
    if (s.paused)
        return s.positionUs;
    // The difference is taken in 32 bits, so it survives the wrap of the millisecond clock: from
    // 0xFFFFFFFB to 5 is 10 ms. Only then is it widened for the multiplication.
    return s.anchorUs + uint64_t{static_cast<DWORD>(nowMs - s.anchorMs)} * 1000;
}

// MHDR_PREPARED stays set, so the caller can queue the same header again without preparing it
// anew.
void MarkDone(MIDIHDR* h) {
    h->dwFlags = (h->dwFlags & ~static_cast<DWORD>(MHDR_INQUEUE)) | MHDR_DONE;
}

// Lock held. Plays every event due by now; the buffers that finished are added to done.
void Update(uintptr_t id, Stream& s, DWORD nowMs, std::vector<Posted>& done) {
    if (s.paused)
        return;
    const uint64_t now = NowUs(s, nowMs);
    while (!s.queue.empty()) {
        MIDIHDR* h = s.queue.front();
        const DWORD recorded = std::min(h->dwBytesRecorded, h->dwBufferLength);
        // Too few bytes for another event: the buffer is finished, and at once, with no wait after
        // its last event. An empty buffer ends here too. The tick is left alone, so the first
        // event of the next buffer counts from the last one played.
        if (s.offset + kEventBytes > recorded) {
            MarkDone(h);
            s.queue.pop_front();
            s.offset = 0;
            done.push_back({s.window, reinterpret_cast<HMIDISTRM>(id), h});
            continue;
        }
        // The words are put together byte by byte, low byte first, so the data needs no alignment.
        const auto* e = reinterpret_cast<const uint8_t*>(h->lpData) + s.offset;
        auto word = [e](int k) {
            return static_cast<DWORD>(e[4 * k] | e[4 * k + 1] << 8 | e[4 * k + 2] << 16 |
                                      static_cast<DWORD>(e[4 * k + 3]) << 24);
        };
        const uint64_t due = s.tick + word(0);
        const uint64_t dueUs = TicksToUs(s, due);
        // Neither tick nor offset has moved yet, so the next Update reads this same event again.
        if (dueUs > now)
            break;
        const DWORD event = word(2);
        s.tick = due;
        s.offset += kEventBytes;
        if ((event & MEVT_F_LONG) != 0) {
            // The low 24 bits are the data's length, padded to a multiple of 4: 5 bytes take up 8.
            // The data is skipped, not sent; if it reaches past the recorded bytes, the check at
            // the top of the loop ends the buffer.
            s.offset += ((event & 0xFFFFFF) + 3) & ~3u;
        } else if ((event & kShortMessageKind) == MEVT_SHORTMSG && (event & 0x80) != 0) {
            // Its time on the clock; one that was due before the stream last started (a
            // buffer sent late) plays now.
            const DWORD message = event & 0xFFFFFF;
            // Logs when the event was due, not when this call got round to it. With anchorMs 1000,
            // anchorUs 500000 and dueUs 750000 the entry says 1250, however late the update ran.
            const DWORD ms = dueUs >= s.anchorUs
                                 ? s.anchorMs + static_cast<DWORD>((dueUs - s.anchorUs) / 1000)
                                 : nowMs;
            Log(ms, static_cast<DWORD>(due), message);
            s.device->Send(message);
        }
    }
}

// Call without the stream lock. A stream opened without a window gets no message; its caller sees
// only MHDR_DONE in the header.
void PostDone(const std::vector<Posted>& done) {
    for (const Posted& p : done)
        if (p.window != nullptr)
            PostMessageA(p.window, MM_MOM_DONE, reinterpret_cast<WPARAM>(p.stream),
                         reinterpret_cast<LPARAM>(p.header));
}

void UpdateAll(DWORD nowMs) {
    std::vector<Posted> done;
    {
        StreamState& st = Streams();
        std::lock_guard<std::mutex> guard(st.lock);
        for (auto& [id, s] : st.streams)
            Update(id, *s, nowMs, done);
    }
    PostDone(done);
}

void AdvanceHook(void*, DWORD nowMs) {
    UpdateAll(nowMs);
}

// On the real clock: plays the events as they fall due (every 2 ms while a stream is open).
void StreamThread() {
    StreamState& st = Streams();
    for (;;) {
        {
            // The lock is given up before UpdateAll, which takes the same non-recursive mutex
            // itself.
            std::unique_lock<std::mutex> guard(st.lock);
            st.changed.wait(guard, [&st] { return !st.streams.empty(); });
            // A notification may end this wait early, which does no harm: Update plays only what
            // is due.
            st.changed.wait_for(guard, std::chrono::milliseconds(2));
        }
        // On a virtual clock this thread plays nothing; the advance hook and the calls themselves
        // move the streams.
        if (!HostClockIsVirtual())
            UpdateAll(timeGetTime());
    }
}

// Lock held. The stream of a handle, or null.
Stream* Find(StreamState& st, const void* handle) {
    auto it = st.streams.find(reinterpret_cast<uintptr_t>(handle));
    return it != st.streams.end() ? it->second.get() : nullptr;
}

// Lock held. The error a test asked for this call, or 0.
MMRESULT Injected(StreamState& st, const char* call) {
    // A request for another call stays pending until that call is made; a match uses it up, so it
    // fails once.
    if (st.failCall != call)
        return MMSYSERR_NOERROR;
    st.failCall.clear();
    return st.failError;
}

// A call on a stream: the lock taken, the events due played, the failure a test asked for.
template <class F> MMRESULT OnStream(const void* handle, const char* call, F body) {
    StreamState& st = Streams();
    std::vector<Posted> done;
    MMRESULT result;
    {
        std::lock_guard<std::mutex> guard(st.lock);
        Stream* s = Find(st, handle);
        if (s == nullptr)
            return MMSYSERR_INVALHANDLE;
        // Comes before Update, so an injected failure leaves the stream as it was and there is
        // nothing to post.
        if ((result = Injected(st, call)) != MMSYSERR_NOERROR)
            return result;
        const DWORD now = timeGetTime();
        // Catches up first, so that the body acts on the stream as it stands now: events due
        // before a pause or a tempo change are still played under the old state.
        Update(reinterpret_cast<uintptr_t>(handle), *s, now, done);
        result = body(*s, now, done);
        st.changed.notify_all();
    }
    // Reached even when the body fails, since the catch-up may already have finished some buffers.
    PostDone(done);
    return result;
}

// Lock held: returns every queued buffer done and turns the notes off.
void ReturnAll(uintptr_t id, Stream& s, std::vector<Posted>& done) {
    for (MIDIHDR* h : s.queue) {
        MarkDone(h);
        done.push_back({s.window, reinterpret_cast<HMIDISTRM>(id), h});
    }
    s.queue.clear();
    // The next buffer queued must start at its first event, not partway in.
    s.offset = 0;
    s.device->Silence();
}

} // namespace

MMRESULT midiStreamOpen(HMIDISTRM* stream, UINT* deviceId, DWORD streams, DWORD_PTR callback,
                        DWORD_PTR, DWORD flags) {
    if (stream == nullptr || deviceId == nullptr || streams != 1)
        return MMSYSERR_INVALPARAM;
    if (*deviceId != MIDI_MAPPER && *deviceId != 0)
        return MMSYSERR_BADDEVICEID;
    StreamState& st = Streams();
    auto s = std::make_unique<Stream>();
    if ((flags & CALLBACK_WINDOW) != 0)
        s->window = reinterpret_cast<HWND>(callback);
    bool useSynth;
    {
        // Held only for the test's failure and the choice of device. Opening the synthesizer can
        // mean loading a sound font, and other streams go on playing meanwhile.
        std::lock_guard<std::mutex> guard(st.lock);
        if (MMRESULT r = Injected(st, "midiStreamOpen"); r != MMSYSERR_NOERROR)
            return r;
        useSynth = st.useSynth || TheBackend().IsSdl();
    }
    if (useSynth) {
        std::string reason;
        s->device = OpenSynthesizerDevice(TheBackend().IsSdl(), reason);
        // A missing synthesizer does not fail the open: the stream keeps time and returns its
        // buffers, only without sound.
        if (s->device == nullptr) {
            s->device = std::make_unique<SilentDevice>();
            std::lock_guard<std::mutex> guard(st.lock);
            st.silentReason = reason;
            if (!st.silentSaid) { // said once for the process
                st.silentSaid = true;
                std::fprintf(stderr, "No MIDI synthesizer, the music is silent: %s\n",
                             reason.c_str());
            }
        } else {
            std::lock_guard<std::mutex> guard(st.lock);
            st.silentReason.clear();
        }
    } else {
        s->device = std::make_unique<NullDevice>();
    }
    bool addHook = false;
    {
        std::lock_guard<std::mutex> guard(st.lock);
        const uintptr_t id = st.next;
        st.next += 4;
        st.streams[id] = std::move(s);
        *stream = reinterpret_cast<HMIDISTRM>(id);
        // The flag is set under the lock so that one caller alone adds the hook; the adding waits
        // until the lock is free, as the hook takes it too.
        if (!st.hookAdded) {
            st.hookAdded = true;
            addHook = true;
        }
        if (!st.threadStarted) {
            st.threadStarted = true;
            // Runs until the process ends and is never joined, which is why the state it uses is
            // never destroyed.
            std::thread(StreamThread).detach();
        }
        st.changed.notify_all();
    }
    if (addHook)
        HostClockAddAdvanceHook(AdvanceHook, nullptr);
    return MMSYSERR_NOERROR;
}

MMRESULT midiStreamClose(HMIDISTRM stream) {
    StreamState& st = Streams();
    // Declared outside the locked block so that the stream and its device are destroyed after the
    // lock is released.
    std::unique_ptr<Stream> closed;
    {
        std::lock_guard<std::mutex> guard(st.lock);
        auto it = st.streams.find(reinterpret_cast<uintptr_t>(stream));
        if (it == st.streams.end())
            return MMSYSERR_INVALHANDLE;
        if (MMRESULT r = Injected(st, "midiStreamClose"); r != MMSYSERR_NOERROR)
            return r;
        // No catch-up happens here, so a buffer whose last event has just fallen due still counts
        // as playing. midiStreamStop empties the queue.
        if (!it->second->queue.empty())
            return MIDIERR_STILLPLAYING;
        // The synthesizer outlives the device, so notes left on would go on sounding.
        it->second->device->Silence();
        closed = std::move(it->second);
        st.streams.erase(it);
    }
    return MMSYSERR_NOERROR;
}

MMRESULT midiStreamProperty(HMIDISTRM stream, BYTE* property, DWORD flags) {
    if (property == nullptr)
        return MMSYSERR_INVALPARAM;
    return OnStream(stream, "midiStreamProperty", [&](Stream& s, DWORD now, auto&) -> MMRESULT {
        const bool set = (flags & MIDIPROP_SET) != 0;
        // Exactly one of set and get must be asked for; both or neither is refused.
        if (set == ((flags & MIDIPROP_GET) != 0))
            return MMSYSERR_INVALPARAM;
        DWORD* value;
        if ((flags & MIDIPROP_TIMEDIV) != 0)
            value = &reinterpret_cast<MIDIPROPTIMEDIV*>(property)->dwTimeDiv;
        else if ((flags & MIDIPROP_TEMPO) != 0)
            value = &reinterpret_cast<MIDIPROPTEMPO*>(property)->dwTempo;
        else
            return MMSYSERR_INVALPARAM;
        DWORD& field = (flags & MIDIPROP_TIMEDIV) != 0 ? s.timeDiv : s.tempo;
        if (!set) {
            *value = field;
            return MMSYSERR_NOERROR;
        }
        // A tempo of zero would make every event due at once, and a time division of zero cannot
        // divide.
        if (*value == 0)
            return MMSYSERR_INVALPARAM;
        // The position in ticks stays; its time is counted anew at the new rate.
        const uint64_t us = NowUs(s, now);
        // The time since the last event is kept as it is, not scaled. At tick 96 of 96 per
        // quarter, tempo 500000 and 600000 us, it is 100000; at tempo 250000 the tick lies at
        // 250000 and the position becomes 350000. An event 96 ticks on is then due at 500000, 150
        // ms from now.
        const uint64_t sinceTick = us - std::min(us, TicksToUs(s, s.tick));
        field = *value;
        const uint64_t re = TicksToUs(s, s.tick) + sinceTick;
        // Both forms of the position are set, so the result holds for a paused stream and a
        // running one.
        s.positionUs = re;
        s.anchorUs = re;
        s.anchorMs = now;
        return MMSYSERR_NOERROR;
    });
}

MMRESULT midiOutPrepareHeader(HMIDIOUT device, MIDIHDR* header, UINT size) {
    if (device == nullptr || header == nullptr || size < sizeof(MIDIHDR) ||
        header->lpData == nullptr)
        return MMSYSERR_INVALPARAM;
    {
        StreamState& st = Streams();
        std::lock_guard<std::mutex> guard(st.lock);
        if (MMRESULT r = Injected(st, "midiOutPrepareHeader"); r != MMSYSERR_NOERROR)
            return r;
    }
    // Only flags change: nothing is copied, and the handle is not looked up. midiStreamOut insists
    // on MHDR_PREPARED.
    header->dwFlags =
        (header->dwFlags & ~static_cast<DWORD>(MHDR_DONE | MHDR_INQUEUE)) | MHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutUnprepareHeader(HMIDIOUT device, MIDIHDR* header, UINT size) {
    if (device == nullptr || header == nullptr || size < sizeof(MIDIHDR))
        return MMSYSERR_INVALPARAM;
    {
        StreamState& st = Streams();
        std::lock_guard<std::mutex> guard(st.lock);
        if (MMRESULT r = Injected(st, "midiOutUnprepareHeader"); r != MMSYSERR_NOERROR)
            return r;
        // Tested under the lock because Update clears this flag under it. While it is set, a
        // stream's queue still points at the header.
        if ((header->dwFlags & MHDR_INQUEUE) != 0)
            return MIDIERR_STILLPLAYING;
    }
    header->dwFlags &= ~static_cast<DWORD>(MHDR_PREPARED);
    return MMSYSERR_NOERROR;
}

MMRESULT midiStreamOut(HMIDISTRM stream, MIDIHDR* header, UINT size) {
    if (header == nullptr || size < sizeof(MIDIHDR))
        return MMSYSERR_INVALPARAM;
    return OnStream(stream, "midiStreamOut", [&](Stream& s, DWORD now, auto& done) -> MMRESULT {
        if ((header->dwFlags & MHDR_PREPARED) == 0)
            return MIDIERR_UNPREPARED;
        // Keeps a header from standing in a queue twice, where it would be played and returned
        // twice.
        if ((header->dwFlags & MHDR_INQUEUE) != 0)
            return MIDIERR_STILLPLAYING;
        header->dwFlags =
            (header->dwFlags & ~static_cast<DWORD>(MHDR_DONE)) | MHDR_INQUEUE | MHDR_ISSTRM;
        s.queue.push_back(header);
        // The catch-up in OnStream ran before this buffer was queued. On a running stream, events
        // already due play now, and a buffer without events is done before the call returns. A
        // paused stream just keeps it.
        Update(reinterpret_cast<uintptr_t>(stream), s, now, done);
        return MMSYSERR_NOERROR;
    });
}

MMRESULT midiStreamRestart(HMIDISTRM stream) {
    return OnStream(stream, "midiStreamRestart", [&](Stream& s, DWORD now, auto& done) {
        // A running stream must not be anchored again: its positionUs is out of date, and the time
        // would jump.
        if (s.paused) {
            s.paused = false;
            s.anchorMs = now;
            s.anchorUs = s.positionUs;
            // Events due right at the start, such as those with a delta of 0, sound without
            // waiting for the thread.
            Update(reinterpret_cast<uintptr_t>(stream), s, now, done);
        }
        return MMSYSERR_NOERROR;
    });
}

MMRESULT midiStreamPause(HMIDISTRM stream) {
    return OnStream(stream, "midiStreamPause", [&](Stream& s, DWORD now, auto&) {
        if (!s.paused) {
            // Must come before paused is set, because NowUs of a paused stream merely returns
            // positionUs. Queue and offset stay, so a restart goes on with the next event.
            s.positionUs = NowUs(s, now);
            s.paused = true;
            s.device->Silence();
        }
        return MMSYSERR_NOERROR;
    });
}

MMRESULT midiStreamStop(HMIDISTRM stream) {
    return OnStream(stream, "midiStreamStop", [&](Stream& s, DWORD, auto& done) {
        ReturnAll(reinterpret_cast<uintptr_t>(stream), s, done);
        s.paused = true;
        // Back to the beginning, but the tempo and time division last set remain.
        s.tick = 0;
        s.positionUs = 0;
        return MMSYSERR_NOERROR;
    });
}

MMRESULT midiOutSetVolume(HMIDIOUT device, DWORD volume) {
    return OnStream(device, "midiOutSetVolume", [&](Stream& s, DWORD, auto&) {
        s.device->SetVolume(volume);
        return MMSYSERR_NOERROR;
    });
}

MMRESULT midiOutShortMsg(HMIDIOUT device, DWORD message) {
    return OnStream(device, "midiOutShortMsg", [&](Stream& s, DWORD now, auto&) -> MMRESULT {
        if ((message & 0x80) == 0)
            return MMSYSERR_INVALPARAM;
        // Logged at the present time with the tick of the last event played, as the message has
        // none of its own. It is sent even while the stream is paused.
        Log(now, static_cast<DWORD>(s.tick), message & 0xFFFFFF);
        s.device->Send(message & 0xFFFFFF);
        return MMSYSERR_NOERROR;
    });
}

MMRESULT midiOutGetErrorTextA(MMRESULT error, LPSTR text, UINT size) {
    if (text == nullptr || size == 0)
        return MMSYSERR_INVALPARAM;
    const char* message;
    switch (error) {
    case MMSYSERR_NOERROR:
        message = "The command was carried out.";
        break;
    case MMSYSERR_BADDEVICEID:
        message = "There is no MIDI output device of that number.";
        break;
    case MMSYSERR_INVALHANDLE:
        message = "The MIDI stream handle is not valid.";
        break;
    case MMSYSERR_INVALPARAM:
        message = "A parameter passed to the MIDI output device is invalid.";
        break;
    case MMSYSERR_NODRIVER:
    case MIDIERR_NODEVICE:
        message = "There is no MIDI output device on this system.";
        break;
    case MIDIERR_UNPREPARED:
        message = "The MIDI buffer was not prepared.";
        break;
    case MIDIERR_STILLPLAYING:
        message = "The MIDI buffer is still playing.";
        break;
    default:
        return MMSYSERR_INVALPARAM;
    }
    // Cuts the text to fit; size is at least 1 here, so the result is always terminated.
    std::snprintf(text, size, "%s", message);
    return MMSYSERR_NOERROR;
}

std::vector<HostMidiEvent> HostMidiLog() {
    // Plays what is due first, so the log is complete up to now. The stream lock is free again
    // before the log's is taken.
    UpdateAll(timeGetTime());
    std::lock_guard<std::mutex> guard(Logs().lock);
    return Logs().log;
}

void HostMidiLogClear() {
    std::lock_guard<std::mutex> guard(Logs().lock);
    Logs().log.clear();
    Logs().volume = kNoVolume;
}

// Only the devices without a synthesizer record a volume; one set on the synthesizer does not show
// up here.
DWORD HostMidiVolume() {
    std::lock_guard<std::mutex> guard(Logs().lock);
    return Logs().volume;
}

void HostMidiFailNext(const std::string& call, MMRESULT error) {
    StreamState& st = Streams();
    std::lock_guard<std::mutex> guard(st.lock);
    // One request at a time: a new one replaces one still pending. The name must match the
    // function's exactly.
    st.failCall = call;
    st.failError = error;
}

void HostMidiUseSynthesizer(bool on) {
    StreamState& st = Streams();
    std::lock_guard<std::mutex> guard(st.lock);
    // Read when a stream is opened; streams already open keep their device.
    st.useSynth = on;
}

void HostMidiSetSoundFontFolder(const std::string& folder) {
    // Takes effect when the synthesizer is made. Once made it is kept, so the folder has to be set
    // before the first successful open.
    SetSoundFontFolder(folder);
}

std::string HostMidiSilentReason() {
    StreamState& st = Streams();
    std::lock_guard<std::mutex> guard(st.lock);
    // Empty when the last attempt to open the synthesizer succeeded or none was made.
    return st.silentReason;
}

std::vector<int16_t> HostMidiRenderSynthesizer(size_t frames) {
    // Gives nothing until a stream has opened the synthesizer, or once its sound is mixed into the
    // backend's output.
    return RenderSynthesizer(frames);
}

int HostMidiSynthesizerErrors() {
    return SynthesizerErrors();
}
