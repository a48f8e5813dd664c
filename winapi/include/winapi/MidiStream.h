// MIDI output: the midiStream calls and the few midiOut calls the MIDI player makes.
//
// A stream plays the short events of the buffers sent to it in order, each at its delta
// time in stream ticks after the one before (a tick lasts tempo / time division
// microseconds; the tempo is 500000 until set), on the clock (the virtual clock under
// test). A stream is opened paused; midiStreamRestart starts its clock. When the last event
// of a buffer has played, the buffer is marked done and MM_MOM_DONE (wParam the stream,
// lParam the header) is posted to the callback window. midiStreamStop returns every queued
// buffer the same way and turns the notes off.
//
// Devices behind a stream: the headless backend's null device logs every event with its
// time (HostMidiLog); the SDL backend's device plays them through a software synthesizer
// (FluidSynth with a General MIDI sound font from /usr/share/sounds/sf2, mixed into the
// audio output). When no synthesizer or sound font is there the device is silent: events
// keep their times and buffers come back done, and the reason is written once to stderr.
#pragma once

#include "winapi/WaveOut.h"
#include "winapi/WinTypes.h"

#include <cstdint>
#include <string>
#include <vector>

struct HMIDISTRM__;
using HMIDISTRM = HMIDISTRM__*;
struct HMIDIOUT__;
using HMIDIOUT = HMIDIOUT__*;

struct MIDIHDR {
    LPSTR lpData;
    DWORD dwBufferLength;
    DWORD dwBytesRecorded;
    DWORD_PTR dwUser;
    DWORD dwFlags;
    MIDIHDR* lpNext;
    DWORD_PTR reserved;
    DWORD dwOffset;
    DWORD_PTR dwReserved[8];
};
#define MHDR_DONE 0x00000001
#define MHDR_PREPARED 0x00000002
#define MHDR_INQUEUE 0x00000004
#define MHDR_ISSTRM 0x00000008

// A stream event: delta (stream ticks), stream id, event word; the event's top byte is its
// kind (0 a short message: status | data1 << 8 | data2 << 16), and with MEVT_F_LONG the
// low 24 bits are the length of parameter bytes that follow, padded to 4.
struct MIDIEVENT {
    DWORD dwDeltaTime;
    DWORD dwStreamID;
    DWORD dwEvent;
};
#define MEVT_F_LONG 0x80000000
#define MEVT_SHORTMSG 0x00
#define MEVT_TEMPO 0x01
#define MEVT_NOP 0x02

struct MIDIPROPTIMEDIV {
    DWORD cbStruct;
    DWORD dwTimeDiv;
};
struct MIDIPROPTEMPO {
    DWORD cbStruct;
    DWORD dwTempo;
};
#define MIDIPROP_SET 0x80000000
#define MIDIPROP_GET 0x40000000
#define MIDIPROP_TIMEDIV 0x00000001
#define MIDIPROP_TEMPO 0x00000002

#define MIDI_MAPPER (static_cast<UINT>(-1))
#define CALLBACK_WINDOW 0x00010000

#define MIDIERR_UNPREPARED 64
#define MIDIERR_STILLPLAYING 65
#define MIDIERR_NODEVICE 68

MMRESULT midiStreamOpen(HMIDISTRM* stream, UINT* deviceId, DWORD streams, DWORD_PTR callback,
                        DWORD_PTR instance, DWORD flags);
MMRESULT midiStreamClose(HMIDISTRM stream);
MMRESULT midiStreamProperty(HMIDISTRM stream, BYTE* property, DWORD flags);
MMRESULT midiStreamOut(HMIDISTRM stream, MIDIHDR* header, UINT size);
MMRESULT midiStreamRestart(HMIDISTRM stream);
MMRESULT midiStreamPause(HMIDISTRM stream);
MMRESULT midiStreamStop(HMIDISTRM stream);
// The stream's handle serves as its output device (cast, as the calls expect).
MMRESULT midiOutPrepareHeader(HMIDIOUT device, MIDIHDR* header, UINT size);
MMRESULT midiOutUnprepareHeader(HMIDIOUT device, MIDIHDR* header, UINT size);
// Low word the left, high word the right volume, 0 to 0xFFFF.
MMRESULT midiOutSetVolume(HMIDIOUT device, DWORD volume);
MMRESULT midiOutShortMsg(HMIDIOUT device, DWORD message);
MMRESULT midiOutGetErrorTextA(MMRESULT error, LPSTR text, UINT size);

// Test hooks.
// One event a device received: the clock's milliseconds when it was due, the stream's
// position in ticks (since the stream was opened or stopped), and the short message.
struct HostMidiEvent {
    DWORD ms;
    DWORD tick;
    DWORD message;
    bool operator==(const HostMidiEvent&) const = default;
};
std::vector<HostMidiEvent> HostMidiLog();
void HostMidiLogClear();
// The last volume set on a device (0xFFFFFFFF until one is).
DWORD HostMidiVolume();
// The next call of that name ("midiStreamOut", ...) answers the error instead of working.
void HostMidiFailNext(const std::string& call, MMRESULT error);
// Headless streams opened from now on play through the synthesizer device (as the SDL
// backend's do) instead of the null device.
void HostMidiUseSynthesizer(bool on);
// The folder searched for the General MIDI sound font (default /usr/share/sounds/sf2).
void HostMidiSetSoundFontFolder(const std::string& folder);
// Why the synthesizer device is silent ("" while it plays, or before one was opened).
std::string HostMidiSilentReason();
// Renders frames of the synthesizer's output (stereo, 16-bit, 44100 Hz) for a device that
// is not mixed into an audio output (headless); empty without a synthesizer. The count of
// synthesizer calls that failed since the process started.
std::vector<int16_t> HostMidiRenderSynthesizer(size_t frames);
int HostMidiSynthesizerErrors();
