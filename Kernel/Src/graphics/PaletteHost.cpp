#include "PaletteHost.h"

#include "Config.h"
#include "Singletons.h"
#include "TimeMgr.h"

namespace {

PaletteHost gDefaultHost;
PaletteHost* gHost = &gDefaultHost;

} // namespace

uint32_t PaletteHost::Ticks() {
    return gTimeMgr != nullptr ? gTimeMgr->GetTicks() : 0;
}

int PaletteHost::ConfigInt(const char* key, int index, int defaultValue) {
    return GetConfigInt(key, index, defaultValue);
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
