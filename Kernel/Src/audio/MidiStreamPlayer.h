// The MIDI player: plays one song (a Standard MIDI File read by SmfParser) at a time
// through the midiStream service, in two alternating buffers of 100 events. When the
// device reports a buffer done (MM_MOM_DONE through the main window procedure) the next
// part of the song is filled into it; at the song's end a looping song starts again.
//
// A done message is acted on only for a buffer that is done: the messages of buffers an
// earlier song left queued (a stream stopped for a new song returns them) refill nothing,
// and a song ends, or loops, only once the last filled buffer has played too.
//
// Nothing is opened without the setting "enableMidi"; a song played then is refused. A
// device call that fails shows the device's error text in a box captioned with the call's
// name, closes the stream and ends the program (exit code 1).
#pragma once

#include "SmfParser.h"

#include "winapi/MidiStream.h"

#include <array>
#include <cstddef>
#include <cstdint>

class MidiStreamPlayer {
public:
    static constexpr int kBufferEvents = 100;
    static constexpr uint32_t kEventBytes = 12;
    static constexpr uint32_t kBufferBytes = kBufferEvents * kEventBytes;
    static constexpr DWORD kTimeDivision = 30; // ticks of 1/60 s at the default tempo
    static constexpr int kExitCode = 1;

    MidiStreamPlayer();
    MidiStreamPlayer(const MidiStreamPlayer&) = delete;
    MidiStreamPlayer& operator=(const MidiStreamPlayer&) = delete;

    // With "enableMidi": the synthesizer type (channel range of the reader) and the buffers;
    // the window procedure's and the message poll's hooks are set.
    void MidiInit(int synthType);
    // 0 started, 1 not (MIDI off, or a song the reader refused: SongProblem says why).
    // A song already playing is stopped first. The bytes stay in place while it plays.
    int MidiPlaySong(const uint8_t* song, size_t size);
    void MidiBufferDone();
    void MidiStopSong();
    // 1 pauses, 0 goes on.
    void MidiPause(int flag);
    // 0 to 127.
    void ChangeVol(int volume);
    void MidiSetLoop(bool loop) { mLoop = loop; }
    bool MidiIsPlaying() const { return mPlaying; }
    // Opens the stream (it was closed while the game window was inactive); a song that was
    // playing goes on from where its buffers had got to.
    void MidiResume();
    void MidiSuspend();
    void MidiTerminate();

    bool Enabled() const { return mEnabled; }
    bool IsOpen() const { return mOpen; }
    const std::string& SongProblem() const { return mParser.Problem(); }
    const SmfParser& Parser() const { return mParser; }
    // The window that gets the done messages; unset, the main game window.
    void SetCallbackWindow(HWND window) { mWindow = window; }

private:
    void Fill(int index);
    void Send(int index);
    // Fills and sends buffer 0, and buffer 1 when more events remain.
    void Start();
    bool Queued(int index) const;
    HMIDIOUT Out() const { return reinterpret_cast<HMIDIOUT>(mStream); }
    // A failed call: the box, the stream closed, the end of the program.
    void Check(MMRESULT result, const char* call);
    [[noreturn]] void DeviceError(MMRESULT result, const char* call);

    bool mEnabled = false;
    bool mOpen = false;
    bool mSuspended = false;
    bool mPlaying = false;
    bool mLoop = false;
    bool mMoreEvents = false;
    int mLastFilled = 0;
    int mSynthType = 11;
    const uint8_t* mSong = nullptr;
    size_t mSongSize = 0;
    HMIDISTRM mStream = nullptr;
    HWND mWindow = nullptr;
    std::array<std::array<uint8_t, kBufferBytes>, 2> mBuffers{};
    std::array<MIDIHDR, 2> mHeaders{};
    SmfParser mParser;
};

MidiStreamPlayer& TheMidiPlayer();
