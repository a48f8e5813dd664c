// Wave output: the device probe, and one output device that plays the buffers written
// to it in order, polled for completion (no callback). The headless backend has a null
// device unless a test takes it away: it plays on the clock (the virtual clock under
// test), reads each buffer's bytes as it plays them and keeps them in a capture that
// tests read. The SDL backend plays through an SDL audio device: the calls made on the
// main thread copy the bytes written into the backend's own queue at most a short lead
// ahead of what the device has played, and the SDL callback reads only that queue, so a
// buffer rewritten after it was written is heard as rewritten unless it is inside the
// lead.
#pragma once

#include "winapi/WinTypes.h"

#include <cstdint>
#include <vector>

struct HWAVEOUT__;
using HWAVEOUT = HWAVEOUT__*;
using MMRESULT = UINT;

struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;
};

#define WAVE_FORMAT_PCM 1
#define WAVE_MAPPER (static_cast<UINT>(-1))
#define CALLBACK_NULL 0x00000000
#define MMSYSERR_NOERROR 0
#define MMSYSERR_ERROR 1
#define MMSYSERR_BADDEVICEID 2
#define MMSYSERR_ALLOCATED 4
#define MMSYSERR_INVALHANDLE 5
#define MMSYSERR_NODRIVER 6
#define MMSYSERR_INVALPARAM 11
#define WAVERR_BADFORMAT 32
#define WAVERR_STILLPLAYING 33
#define WAVERR_UNPREPARED 34
#define WAVE_FORMAT_QUERY 0x0001

struct WAVEHDR {
    LPSTR lpData;
    DWORD dwBufferLength;
    DWORD dwBytesRecorded;
    DWORD_PTR dwUser;
    DWORD dwFlags;
    DWORD dwLoops;
    WAVEHDR* lpNext;
    DWORD_PTR reserved;
};
#define WHDR_DONE 0x00000001
#define WHDR_PREPARED 0x00000002
#define WHDR_INQUEUE 0x00000010

#define TIME_MS 0x0001
#define TIME_SAMPLES 0x0002
#define TIME_BYTES 0x0004
struct MMTIME {
    UINT wType;
    union {
        DWORD ms;
        DWORD sample;
        DWORD cb;
    } u;
};

UINT waveOutGetNumDevs();

MMRESULT waveOutOpen(HWAVEOUT* device, UINT deviceId, const WAVEFORMATEX* format,
                     uintptr_t callback, uintptr_t instance, DWORD flags);
MMRESULT waveOutClose(HWAVEOUT device);
MMRESULT waveOutGetErrorTextA(MMRESULT error, LPSTR text, UINT size);
MMRESULT waveOutPrepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size);
MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size);
MMRESULT waveOutWrite(HWAVEOUT device, WAVEHDR* header, UINT size);
// The position since the device was opened or last reset (bytes, samples or ms).
MMRESULT waveOutGetPosition(HWAVEOUT device, MMTIME* time, UINT size);
MMRESULT waveOutPause(HWAVEOUT device);
MMRESULT waveOutRestart(HWAVEOUT device);
// Stops, marks every written buffer done and sets the position to 0.
MMRESULT waveOutReset(HWAVEOUT device);

// Test hooks: whether the headless backend has a wave output device (it has by default);
// the bytes the null device has played since the capture was last cleared, with the
// format of the device that played them last.
void HostSetWaveDeviceAvailable(bool available);
void HostWaveCaptureClear();
std::vector<uint8_t> HostWaveCapture();
WAVEFORMATEX HostWaveCaptureFormat();
