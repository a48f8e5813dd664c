/*
 * Keeps a MIDI stream supplied by refilling two buffers in turn. MidiInit has to come first: it
 * enables the player and installs the hooks for suspend, resume and buffer done. MidiPlaySong
 * opens the stream if needed, loads the song and sends the first buffers, after which
 * MidiBufferDone refills them alternately until the parser runs out. The parser keeps its position
 * across a suspend, so MidiResume can carry on with the events not yet buffered. Device results go
 * through Check, where a failure ends the program.
 */
#include "MidiStreamPlayer.h"

#include "ByteOrder.h"
#include "KernelExit.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "WinMultiGraphMgr.h"
#include "WindowsSettings.h"

#include "winapi/MessageBox.h"

#include <cstring>
#include <string>

namespace {

constexpr int kChannels = 16;
constexpr uint32_t kControllerStatus = 0xB0;
constexpr uint32_t kChannelVolume = 7;
constexpr int kSynthTypeBaseLevel = 11;
constexpr DWORD kBothChannelsUnit = 0x2000200; // 512 on the left and on the right word

HWND MainGameWindow() {
    auto* screens = dynamic_cast<WinMultiGraphMgr*>(gGraphMgr);
    return screens != nullptr ? screens->GetHwnd(0) : nullptr;
}

} // namespace

MidiStreamPlayer::MidiStreamPlayer() = default;

void MidiStreamPlayer::MidiInit(int synthType) {
    if (!enableMidi)
        return;
    mEnabled = true;
    mSynthType = synthType;
    mParser.SmfInit(synthType);
    for (int i = 0; i < 2; ++i) {
        MIDIHDR& h = mHeaders[static_cast<size_t>(i)];
        h = MIDIHDR{};
        h.lpData = reinterpret_cast<LPSTR>(mBuffers[static_cast<size_t>(i)].data());
        h.dwBufferLength = kBufferBytes;
        h.dwBytesRecorded = kBufferBytes;
        h.dwFlags = MHDR_ISSTRM;
    }
    mPlaying = false;
    mOpen = false;
    gShellServices.midiSuspend = [] { TheMidiPlayer().MidiSuspend(); };
    gShellServices.midiResume = [] { TheMidiPlayer().MidiResume(); };
    gShellServices.midiBufferDone = [] { TheMidiPlayer().MidiBufferDone(); };
}

// Writes 100 entries of 12 bytes: delta time, a stream number of 0, and the event. Once the parser
// runs out, the rest is padded with zero entries, which add no time, because Send always submits
// the full 1200 bytes.
void MidiStreamPlayer::Fill(int index) {
    uint8_t* p = mBuffers[static_cast<size_t>(index)].data();
    for (int i = 0; i < kBufferEvents; ++i, p += kEventBytes) {
        uint32_t delta = 0, event = 0;
        if (mMoreEvents && !mParser.SmfNextEvent(&delta, &event))
            mMoreEvents = false;
        StoreU32(p, mMoreEvents ? delta : 0);
        StoreU32(p + 4, 0);
        StoreU32(p + 8, mMoreEvents ? event : 0);
    }
}

void MidiStreamPlayer::Send(int index) {
    MIDIHDR& h = mHeaders[static_cast<size_t>(index)];
    h.dwBytesRecorded = kBufferBytes;
    Check(midiStreamOut(mStream, &h, sizeof h), "midiStreamOut");
    mLastFilled = index;
}

void MidiStreamPlayer::Start() {
    Fill(0);
    Send(0);
    // The end is noticed only when an event is asked for and none comes. A song of exactly 100
    // events therefore still sends buffer 1, filled with padding alone.
    if (mMoreEvents) {
        Fill(1);
        Send(1);
    }
}

bool MidiStreamPlayer::Queued(int index) const {
    return (mHeaders[static_cast<size_t>(index)].dwFlags & MHDR_INQUEUE) != 0;
}

int MidiStreamPlayer::MidiPlaySong(const uint8_t* song, size_t size) {
    if (!mEnabled)
        return 1;
    if (mPlaying && mOpen) {
        // The buffers of the song playing come back now, before they are filled anew.
        mPlaying = false;
        Check(midiStreamStop(mStream), "midiStreamStop");
    }
    // Cleared even when the stream is closed, or MidiResume would take up the old song again on
    // opening.
    mPlaying = false;
    MidiResume();
    // MidiResume declines while an error box is showing, which leaves the stream closed.
    if (!mOpen)
        return 1;
    // A newly opened stream is paused, so without this the buffers would be queued but not played.
    Check(midiStreamRestart(mStream), "midiStreamRestart");
    mSong = song;
    mSongSize = size;
    if (!mParser.SmfLoad(song, size))
        return 1;
    mMoreEvents = true;
    Start();
    mPlaying = true;
    return 0;
}

void MidiStreamPlayer::MidiBufferDone() {
    if (!mOpen || !mPlaying)
        return;
    if (mMoreEvents) {
        // The buffer not filled last is the one due: after Start has sent both, mLastFilled is 1
        // and 1 ^ 1 gives buffer 0.
        const int next = mLastFilled ^ 1;
        if (Queued(next))
            return; // the message of a buffer that has been sent again since
        Fill(next);
        Send(next);
        return;
    }
    if (Queued(0) || Queued(1))
        return; // the tail still plays
    // With this already false, the looping call below skips stopping the stream and just loads the
    // song again from its first byte.
    mPlaying = false;
    if (mLoop)
        MidiPlaySong(mSong, mSongSize);
}

void MidiStreamPlayer::MidiStopSong() {
    if (!mOpen)
        return;
    // This is what sets a stop apart from a suspend: MidiSuspend alone leaves mPlaying set, and
    // the next MidiResume continues the song.
    mPlaying = false;
    MidiSuspend();
}

void MidiStreamPlayer::MidiPause(int flag) {
    if (!mOpen || mSuspended)
        return;
    if (flag == 1)
        Check(midiStreamPause(mStream), "midiStreamPause");
    else
        Check(midiStreamRestart(mStream), "midiStreamRestart");
}

void MidiStreamPlayer::ChangeVol(int volume) {
    if (!mOpen)
        return;
    const auto v = static_cast<DWORD>(volume < 0 ? 0 : volume > 127 ? 127 : volume);
    if (mSynthType == kSynthTypeBaseLevel) {
        // At the top value, 127 * 512 = 65024 (0xFE00) still fits a 16-bit word, so the right
        // level never carries into the left.
        Check(midiOutSetVolume(Out(), v * kBothChannelsUnit), "ChangeVol");
        return;
    }
    // One controller message goes to each channel, status in the low byte: volume 100 on c = 3 is
    // 0xB3 | 0x0700 | 0x640000 = 0x6407B3.
    for (uint32_t c = 0; c < kChannels; ++c)
        Check(midiOutShortMsg(Out(), (kControllerStatus + c) | kChannelVolume << 8 | v << 16),
              "ChangeVol");
}

void MidiStreamPlayer::MidiResume() {
    if (!mEnabled || mOpen || mSuspended)
        return;
    UINT device = MIDI_MAPPER;
    const HWND window = mWindow != nullptr ? mWindow : MainGameWindow();
    Check(midiStreamOpen(&mStream, &device, 1, reinterpret_cast<DWORD_PTR>(window), 0,
                         CALLBACK_WINDOW),
          "midiStreamOpen");
    mOpen = true;
    // The time division can be set only while the stream is stopped, so this comes before any
    // restart.
    MIDIPROPTIMEDIV division{sizeof(MIDIPROPTIMEDIV), kTimeDivision};
    Check(midiStreamProperty(mStream, reinterpret_cast<BYTE*>(&division),
                             MIDIPROP_SET | MIDIPROP_TIMEDIV),
          "midiStreamProperty");
    // Headers are prepared for the stream now open; MidiSuspend undoes this before closing, so
    // each opening has to do it again.
    for (MIDIHDR& h : mHeaders)
        Check(midiOutPrepareHeader(Out(), &h, sizeof h), "midiOutPrepareHeader");
    if (mPlaying) {
        // The song goes on after the events its buffers held when the stream closed.
        Check(midiStreamRestart(mStream), "midiStreamRestart");
        // What the buffers held went with the old stream. If the parser has nothing further, the
        // song counts as over.
        if (mMoreEvents)
            Start();
        else
            mPlaying = false;
    }
}

void MidiStreamPlayer::MidiSuspend() {
    if (!mOpen || mSuspended)
        return;
    // Stopping returns the queued buffers first, because a header still in the queue cannot be
    // unprepared.
    Check(midiStreamStop(mStream), "midiStreamStop");
    for (MIDIHDR& h : mHeaders)
        Check(midiOutUnprepareHeader(Out(), &h, sizeof h), "midiOutUnprepareHeader");
    Check(midiStreamClose(mStream), "midiStreamClose");
    mOpen = false;
    mStream = nullptr;
}

void MidiStreamPlayer::MidiTerminate() {
    if (!mEnabled)
        return;
    mPlaying = false;
    MidiSuspend();
    gShellServices.midiSuspend = nullptr;
    gShellServices.midiResume = nullptr;
    gShellServices.midiBufferDone = nullptr;
    mEnabled = false;
}

void MidiStreamPlayer::Check(MMRESULT result, const char* call) {
    if (result != MMSYSERR_NOERROR)
        DeviceError(result, call);
}

void MidiStreamPlayer::DeviceError(MMRESULT result, const char* call) {
    char text[256];
    if (midiOutGetErrorTextA(result, text, sizeof text) != MMSYSERR_NOERROR)
        std::strcpy(text, "midi error");
    // The box runs its own message loop, so the suspend and resume hooks can be called while it is
    // up; this flag makes them return at once.
    mSuspended = true;
    MessageBoxA(nullptr, text, call, MB_OK);
    mSuspended = false;
    // The stream is null when opening it was the call that failed.
    if (mStream != nullptr) {
        // What can still be closed is closed; the calls' own failures are past caring.
        midiStreamStop(mStream);
        for (MIDIHDR& h : mHeaders)
            midiOutUnprepareHeader(Out(), &h, sizeof h);
        midiStreamClose(mStream);
    }
    // The fields are cleared before the exit, so a MidiSuspend called on the way out finds nothing
    // to close.
    mOpen = false;
    mPlaying = false;
    mStream = nullptr;
    KernelExit(kExitCode, std::string(call) + ": " + text);
}

MidiStreamPlayer& TheMidiPlayer() {
    static MidiStreamPlayer player;
    return player;
}
