#include "PaletteHost.h"

#include "winapi/HostClock.h"

namespace {

PaletteHost gDefaultHost;
PaletteHost* gHost = &gDefaultHost;

} // namespace

// The host clock at 60 ticks a second, until the time manager is wired in.
uint32_t PaletteHost::Ticks() {
    return static_cast<uint32_t>(uint64_t{timeGetTime()} * 3 / 50);
}

int PaletteHost::ConfigInt(const char*, int, int defaultValue) {
    return defaultValue;
}

bool PaletteHost::GetPaletteResource(int, uint8_t**, size_t*) {
    return false;
}

// The display emulation reports a display without a hardware palette.
bool PaletteHost::TrueColorDisplay() {
    return true;
}

void PaletteHost::ShowScreen(int) {}

PaletteHost& GetPaletteHost() {
    return *gHost;
}

void SetPaletteHost(PaletteHost* host) {
    gHost = host != nullptr ? host : &gDefaultHost;
}
