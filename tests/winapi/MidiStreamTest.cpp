// The midiStream calls on the headless backend: events play at their ticks on the virtual
// clock and are logged by the null device, a buffer whose last event has played comes back
// done with MM_MOM_DONE to the callback window, pause holds the stream's time, stop returns
// every queued buffer; and the synthesizer device without a sound font is silent but keeps
// the times.
#include "HostWindowFixture.h"

#include "winapi/HostClock.h"
#include "winapi/MidiStream.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// Send spreads these two over a 12-byte stream record. delta counts ticks from the event before;
// event packs a short message with its status in the low byte, so 0x403C90 is status 0x90, note
// 0x3C, velocity 0x40.
struct Ev {
    DWORD delta;
    DWORD event;
};

// Each test starts with a stream opened on the mapper, its time division set and nothing queued.
// The headers and bytes are members because a queued buffer stays in use after Send returns.
class MidiStreamTest : public HostWindowTest {
protected:
    void SetUp() override {
        HostWindowTest::SetUp();
        HostClockSetVirtual(true);
        HostMidiLogClear();
        RegisterRecorder("MidiWin");
        // The window has to exist before the stream is opened, since its handle is the callback
        // target.
        window = CreateWindowExA(0, "MidiWin", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
        UINT device = MIDI_MAPPER;
        ASSERT_EQ(midiStreamOpen(&stream, &device, 1, reinterpret_cast<DWORD_PTR>(window), 0,
                                 CALLBACK_WINDOW),
                  MMSYSERR_NOERROR);
        // At the default tempo a quarter note lasts 500 ms, so 30 ticks to the quarter make a tick
        // 16.67 ms; the expected times below rest on that.
        MIDIPROPTIMEDIV div{sizeof div, 30};
        ASSERT_EQ(midiStreamProperty(stream, reinterpret_cast<BYTE*>(&div),
                                     MIDIPROP_SET | MIDIPROP_TIMEDIV),
                  MMSYSERR_NOERROR);
        for (MIDIHDR& h : headers) {
            h = MIDIHDR{};
            h.lpData = reinterpret_cast<LPSTR>(h.dwReserved); // replaced in Fill
        }
        // Logged times are clock readings, so tests compare them with start plus the elapsed ms.
        start = timeGetTime();
    }
    void TearDown() override {
        // Stop comes first: while a buffer is queued, both the unprepare and the close are refused
        // with MIDIERR_STILLPLAYING.
        midiStreamStop(stream);
        for (MIDIHDR& h : headers)
            midiOutUnprepareHeader(Out(), &h, sizeof h);
        EXPECT_EQ(midiStreamClose(stream), MMSYSERR_NOERROR);
        HostWindowTest::TearDown();
    }
    HMIDIOUT Out() const { return reinterpret_cast<HMIDIOUT>(stream); }

    // Writes the events into buffer i, prepares and sends it.
    MMRESULT Send(int i, const std::vector<Ev>& events) {
        std::vector<uint8_t>& b = bytes[static_cast<size_t>(i)];
        // Delta at offset 0, stream id at 4 left zero, event at 8. Assigning may move the bytes,
        // so buffer i must not be queued at this point; i is 0 or 1.
        b.assign(events.size() * 12, 0);
        for (size_t k = 0; k < events.size(); ++k) {
            std::memcpy(&b[12 * k], &events[k].delta, 4);
            std::memcpy(&b[12 * k + 8], &events[k].event, 4);
        }
        MIDIHDR& h = headers[static_cast<size_t>(i)];
        h.lpData = reinterpret_cast<LPSTR>(b.data());
        h.dwBufferLength = h.dwBytesRecorded = static_cast<DWORD>(b.size());
        // The stop test sends header 0 twice without unpreparing it in between, so this has to
        // succeed for such a header too.
        if (MMRESULT r = midiOutPrepareHeader(Out(), &h, sizeof h); r != MMSYSERR_NOERROR)
            return r;
        return midiStreamOut(stream, &h, sizeof h);
    }
    // The done messages dispatched so far, as the headers they name.
    std::vector<LPARAM> DoneHeaders() {
        // Waiting messages must be dispatched before Log is read. The log is not cleared here, so
        // a later call returns the earlier headers again.
        Drain();
        std::vector<LPARAM> out;
        for (const Received& r : Log())
            if (r.message == MM_MOM_DONE) {
                EXPECT_EQ(r.wParam, reinterpret_cast<WPARAM>(stream));
                out.push_back(r.lParam);
            }
        return out;
    }
    // In the form MM_MOM_DONE carries it in lParam, for comparing with DoneHeaders.
    LPARAM Header(int i) { return reinterpret_cast<LPARAM>(&headers[static_cast<size_t>(i)]); }

    HWND window = nullptr;
    HMIDISTRM stream = nullptr;
    std::array<MIDIHDR, 2> headers{};
    std::array<std::vector<uint8_t>, 2> bytes;
    DWORD start = 0;
};

} // namespace

TEST_F(MidiStreamTest, EventsPlayAtTheirTicksAndTheBufferComesBackDone) {
    // Due at ticks 0, 60 and 90; the all-zero event only puts off the buffer's end by 30 ticks.
    ASSERT_EQ(Send(0, {{0, 0x403C90}, {60, 0x003C80}, {30, 0}}), MMSYSERR_NOERROR);
    EXPECT_TRUE(HostMidiLog().empty()) << "a stream opens paused";
    ASSERT_EQ(midiStreamRestart(stream), MMSYSERR_NOERROR);
    HostClockAdvance(999); // 60 ticks of 16.67 ms are 1000 ms
    ASSERT_EQ(HostMidiLog().size(), 1u);
    EXPECT_EQ(HostMidiLog()[0], (HostMidiEvent{start, 0, 0x403C90}));
    EXPECT_NE(headers[0].dwFlags & MHDR_INQUEUE, 0u);
    HostClockAdvance(1);
    ASSERT_EQ(HostMidiLog().size(), 2u);
    EXPECT_EQ(HostMidiLog()[1], (HostMidiEvent{start + 1000, 60, 0x003C80}));
    EXPECT_TRUE(DoneHeaders().empty()) << "the zero event at tick 90 is still to come";
    // Tick 90 is 1500 ms, just reached by 999 + 1 + 500.
    HostClockAdvance(500);
    EXPECT_EQ(DoneHeaders(), std::vector<LPARAM>{Header(0)});
    // Masking both flags at once shows that done is set and in-queue is cleared.
    EXPECT_EQ(headers[0].dwFlags & (MHDR_DONE | MHDR_INQUEUE), static_cast<DWORD>(MHDR_DONE));
    EXPECT_EQ(HostMidiLog().size(), 2u) << "a zero event sends nothing";
}

TEST_F(MidiStreamTest, DeltasRunOnIntoTheNextBuffer) {
    ASSERT_EQ(Send(0, {{0, 0x90}, {30, 0x91}}), MMSYSERR_NOERROR);
    // This delta counts from the last event of buffer 0, not from the buffer's own start: tick 30
    // + 30 = 60, or 1000 ms.
    ASSERT_EQ(Send(1, {{30, 0x92}}), MMSYSERR_NOERROR);
    midiStreamRestart(stream);
    HostClockAdvance(1000);
    const std::vector<HostMidiEvent> log = HostMidiLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2].tick, 60u);
    EXPECT_EQ(log[2].ms, start + 1000);
    EXPECT_EQ(DoneHeaders(), (std::vector<LPARAM>{Header(0), Header(1)}));
}

TEST_F(MidiStreamTest, PauseHoldsTheStreamTime) {
    ASSERT_EQ(Send(0, {{0, 0x90}, {30, 0x91}}), MMSYSERR_NOERROR);
    midiStreamRestart(stream);
    // Tick 30 is due at 500 ms. Half of that runs here, the 5000 ms of the pause do not count, and
    // the other 250 ms follow, which puts the event at start + 5500.
    HostClockAdvance(250);
    midiStreamPause(stream);
    HostClockAdvance(5000);
    EXPECT_EQ(HostMidiLog().size(), 1u);
    midiStreamRestart(stream);
    HostClockAdvance(249);
    EXPECT_EQ(HostMidiLog().size(), 1u);
    HostClockAdvance(1);
    ASSERT_EQ(HostMidiLog().size(), 2u);
    EXPECT_EQ(HostMidiLog()[1].ms, start + 5500);
}

TEST_F(MidiStreamTest, StopReturnsEveryQueuedBufferAndStartsOver) {
    // Tick 300 is 5000 ms away, so 100 ms in, buffer 0 is still playing and buffer 1 has not
    // begun.
    ASSERT_EQ(Send(0, {{0, 0x90}, {300, 0x91}}), MMSYSERR_NOERROR);
    ASSERT_EQ(Send(1, {{30, 0x92}}), MMSYSERR_NOERROR);
    midiStreamRestart(stream);
    HostClockAdvance(100);
    EXPECT_EQ(midiOutUnprepareHeader(Out(), &headers[0], sizeof(MIDIHDR)), MIDIERR_STILLPLAYING);
    EXPECT_EQ(midiStreamClose(stream), MIDIERR_STILLPLAYING);
    ASSERT_EQ(midiStreamStop(stream), MMSYSERR_NOERROR);
    // The buffer that never began comes back as well, in the order of sending.
    EXPECT_EQ(DoneHeaders(), (std::vector<LPARAM>{Header(0), Header(1)}));
    // Long past the times of both unplayed events: stop has dropped them, so the log keeps its one
    // entry.
    HostClockAdvance(10000);
    EXPECT_EQ(HostMidiLog().size(), 1u);
    // After the stop the stream counts from tick 0 again, once restarted.
    ASSERT_EQ(Send(0, {{30, 0x93}}), MMSYSERR_NOERROR);
    midiStreamRestart(stream);
    HostClockAdvance(500);
    ASSERT_EQ(HostMidiLog().size(), 2u);
    // A count carried over from before the stop would give a later tick than 30.
    EXPECT_EQ(HostMidiLog()[1].tick, 30u);
}

TEST_F(MidiStreamTest, RefusedCallsAndErrorTexts) {
    MIDIHDR h{};
    std::vector<uint8_t> b(12, 0);
    h.lpData = reinterpret_cast<LPSTR>(b.data());
    h.dwBufferLength = h.dwBytesRecorded = 12;
    // The same unprepared header gives two errors: a bad handle is reported ahead of the missing
    // preparation.
    EXPECT_EQ(midiStreamOut(stream, &h, sizeof h), MIDIERR_UNPREPARED);
    EXPECT_EQ(midiStreamOut(reinterpret_cast<HMIDISTRM>(1), &h, sizeof h), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(midiOutShortMsg(Out(), 0x40), MMSYSERR_INVALPARAM) << "no status byte";
    char text[128];
    EXPECT_EQ(midiOutGetErrorTextA(MIDIERR_STILLPLAYING, text, sizeof text), MMSYSERR_NOERROR);
    EXPECT_STREQ(text, "The MIDI buffer is still playing.");
    EXPECT_EQ(midiOutGetErrorTextA(9999, text, sizeof text), MMSYSERR_INVALPARAM);
    // The forced failure is used up by one call, so the second restart goes through.
    HostMidiFailNext("midiStreamRestart", MMSYSERR_NODRIVER);
    EXPECT_EQ(midiStreamRestart(stream), MMSYSERR_NODRIVER);
    EXPECT_EQ(midiStreamRestart(stream), MMSYSERR_NOERROR);
    // The low word is the left channel, the high word the right.
    ASSERT_EQ(midiOutSetVolume(Out(), 0x20002000), MMSYSERR_NOERROR);
    EXPECT_EQ(HostMidiVolume(), 0x20002000u);
}

TEST_F(MidiStreamTest, SynthesizerWithoutSoundFontIsSilentButKeepsTime) {
    HostMidiUseSynthesizer(true);
    HostMidiSetSoundFontFolder("/nonexistent/sound/fonts");
    HMIDISTRM synth = nullptr;
    UINT device = MIDI_MAPPER;
    const MMRESULT opened =
        midiStreamOpen(&synth, &device, 1, reinterpret_cast<DWORD_PTR>(window), 0, CALLBACK_WINDOW);
    // The kind of device is settled at the open, so both global settings can be put back here,
    // ahead of the assertion that might leave the test early.
    HostMidiUseSynthesizer(false);
    HostMidiSetSoundFontFolder("/usr/share/sounds/sf2");
    ASSERT_EQ(opened, MMSYSERR_NOERROR);
    EXPECT_NE(HostMidiSilentReason().find("no General MIDI sound font"), std::string::npos)
        << HostMidiSilentReason();
    MIDIHDR h{};
    std::vector<uint8_t> b(12, 0);
    const DWORD on = 0x403C90;
    // Delta stays 0, so this note is due as soon as the stream runs and 10 ms are enough.
    std::memcpy(&b[8], &on, 4);
    h.lpData = reinterpret_cast<LPSTR>(b.data());
    h.dwBufferLength = h.dwBytesRecorded = 12;
    ASSERT_EQ(midiOutPrepareHeader(reinterpret_cast<HMIDIOUT>(synth), &h, sizeof h),
              MMSYSERR_NOERROR);
    ASSERT_EQ(midiStreamOut(synth, &h, sizeof h), MMSYSERR_NOERROR);
    midiStreamRestart(synth);
    HostClockAdvance(10);
    Drain();
    bool done = false;
    for (const Received& r : Log())
        done = done || (r.message == MM_MOM_DONE && r.lParam == reinterpret_cast<LPARAM>(&h));
    EXPECT_TRUE(done);
    EXPECT_TRUE(HostMidiRenderSynthesizer(64).empty()) << "nothing to render";
    // No stop is needed: the only buffer is already done, so nothing holds up the close.
    EXPECT_EQ(midiStreamClose(synth), MMSYSERR_NOERROR);
}
