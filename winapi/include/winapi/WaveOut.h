// Wave output device open and close, as the start-up's device probe uses them. The
// headless backend has a device unless a test takes it away; the SDL backend asks SDL
// for an audio output device.
#pragma once

#include "winapi/WinTypes.h"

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

MMRESULT waveOutOpen(HWAVEOUT* device, UINT deviceId, const WAVEFORMATEX* format,
                     uintptr_t callback, uintptr_t instance, DWORD flags);
MMRESULT waveOutClose(HWAVEOUT device);
MMRESULT waveOutGetErrorTextA(MMRESULT error, LPSTR text, UINT size);

// Test hook: whether the headless backend has a wave output device (it has by default).
void HostSetWaveDeviceAvailable(bool available);
