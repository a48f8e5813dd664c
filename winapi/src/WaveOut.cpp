#include "HostInternal.h"

#include "winapi/WaveOut.h"

#include <atomic>
#include <cstdio>
#include <cstring>

using namespace host;

namespace {
std::atomic<bool> gHeadlessDevice{true};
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

MMRESULT waveOutOpen(HWAVEOUT* device, UINT, const WAVEFORMATEX* format, uintptr_t, uintptr_t,
                     DWORD) {
    if (format == nullptr || device == nullptr)
        return MMSYSERR_INVALPARAM;
    if (format->wFormatTag != WAVE_FORMAT_PCM || format->nChannels < 1 || format->nChannels > 2 ||
        (format->wBitsPerSample != 8 && format->wBitsPerSample != 16) ||
        format->nSamplesPerSec == 0)
        return WAVERR_BADFORMAT;
    std::string reason;
    if (!TheBackend().ProbeWaveDevice(reason))
        return MMSYSERR_NODRIVER;
    *device = reinterpret_cast<HWAVEOUT>(gNextDevice.fetch_add(4));
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutClose(HWAVEOUT device) {
    return device != nullptr ? MMSYSERR_NOERROR : MMSYSERR_INVALHANDLE;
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
    std::snprintf(text, size, "%s", message);
    return MMSYSERR_NOERROR;
}
