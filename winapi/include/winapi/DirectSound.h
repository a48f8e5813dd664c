// DirectSound: a device object, its primary buffer and secondary buffers (static or
// streaming, with volume, pan and frequency), lock and unlock of a circular region and
// play cursors. The secondary buffers that play are mixed in software into the primary
// format (22050 Hz, 16-bit stereo) and the mix goes to the backend's wave output, the
// same output waveOut uses: the null device (captured for tests) headless, the SDL audio
// device in the game. The device exists whenever the backend has a wave output device.
//
// The play cursor is the mixer's read position: what lies behind it has been mixed and
// may be rewritten. The mixer runs a short lead ahead of what the device has played,
// driven by a multimedia timer event of its own (under the virtual clock, by the clock's
// advances), and by every call that reads a buffer's state.
//
// Lock hands out a copy of the region; Unlock writes it back into the buffer under the
// mixer's lock, so a writer never shares bytes with the mixer thread.
#pragma once

#include "winapi/WaveOut.h"
#include "winapi/WinTypes.h"

#include <vector>

using HRESULT = int32_t;

#define DS_OK 0
#define DSERR_GENERIC static_cast<HRESULT>(0x80004005)
#define DSERR_INVALIDPARAM static_cast<HRESULT>(0x80070057)
#define DSERR_OUTOFMEMORY static_cast<HRESULT>(0x8007000E)
#define DSERR_NODRIVER static_cast<HRESULT>(0x88780078)
#define DSERR_BUFFERLOST static_cast<HRESULT>(0x88780096)
#define DSERR_INVALIDCALL static_cast<HRESULT>(0x88780032)

#define DSSCL_NORMAL 0x00000001

#define DSBCAPS_PRIMARYBUFFER 0x00000001
#define DSBCAPS_STATIC 0x00000002
#define DSBCAPS_LOCSOFTWARE 0x00000008
#define DSBCAPS_CTRLFREQUENCY 0x00000020
#define DSBCAPS_CTRLPAN 0x00000040
#define DSBCAPS_CTRLVOLUME 0x00000080

#define DSBPLAY_LOOPING 0x00000001
#define DSBSTATUS_PLAYING 0x00000001
#define DSBSTATUS_BUFFERLOST 0x00000002
#define DSBSTATUS_LOOPING 0x00000004
#define DSBLOCK_ENTIREBUFFER 0x00000002

#define DSBVOLUME_MIN (-10000)
#define DSBVOLUME_MAX 0
#define DSBPAN_LEFT (-10000)
#define DSBPAN_RIGHT 10000
#define DSBFREQUENCY_MIN 100
#define DSBFREQUENCY_MAX 200000
#define DSBSIZE_MIN 4
#define DSBSIZE_MAX 0x0FFFFFFF

struct DSBUFFERDESC {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes; // 0 for the primary buffer
    DWORD dwReserved;
    const WAVEFORMATEX* lpwfxFormat; // null for the primary buffer
};

class IDirectSoundBuffer {
public:
    // Two parts of the region [offset, offset + bytes) of the circular buffer (the second
    // part is empty unless the region wraps); the whole buffer with DSBLOCK_ENTIREBUFFER.
    virtual HRESULT Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2,
                         DWORD* bytes2, DWORD flags) = 0;
    virtual HRESULT Unlock(void* part1, DWORD bytes1, void* part2, DWORD bytes2) = 0;
    virtual HRESULT Play(DWORD reserved1, DWORD priority, DWORD flags) = 0;
    // Stops and keeps the play position.
    virtual HRESULT Stop() = 0;
    virtual HRESULT GetCurrentPosition(DWORD* play, DWORD* write) = 0;
    virtual HRESULT SetCurrentPosition(DWORD position) = 0;
    virtual HRESULT GetStatus(DWORD* status) = 0;
    // Hundredths of a decibel: volume -10000 (silent) to 0; pan -10000 (left) to 10000.
    virtual HRESULT SetVolume(LONG volume) = 0;
    virtual HRESULT GetVolume(LONG* volume) = 0;
    virtual HRESULT SetPan(LONG pan) = 0;
    virtual HRESULT GetPan(LONG* pan) = 0;
    virtual HRESULT SetFrequency(DWORD frequency) = 0;
    virtual HRESULT GetFrequency(DWORD* frequency) = 0;
    // A lost buffer answers DSERR_BUFFERLOST to Lock and Play until restored (its bytes
    // are then silence).
    virtual HRESULT Restore() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IDirectSoundBuffer() = default;
};

class IDirectSound {
public:
    virtual HRESULT SetCooperativeLevel(HWND window, DWORD level) = 0;
    virtual HRESULT CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** buffer,
                                      void* outer) = 0;
    // Releasing the object releases the buffers it made.
    virtual ULONG Release() = 0;

protected:
    virtual ~IDirectSound() = default;
};

// Creates the device object on the default device; DSERR_NODRIVER without a wave output.
HRESULT DirectSoundCreate(const void* guid, IDirectSound** object, void* outer);

// Test hooks: the secondary buffers alive now, in the order they were made, and the
// loss of every buffer (as when another program takes the device).
struct HostSoundBuffer {
    DWORD size;
    bool isStatic;
    bool playing;
    bool looping;
    LONG volume;
    LONG pan;
    DWORD frequency;
};
std::vector<HostSoundBuffer> HostDirectSoundBuffers();
void HostDirectSoundLoseBuffers();
