#include "PaletteHost.h"

#include "Config.h"
#include "Singletons.h"
#include "TimeMgr.h"
#include "WinStartup.h"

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

// What the start-up display check found (the palette manager is chosen by it too).
bool PaletteHost::TrueColorDisplay() {
    return trueColorDisplay != 0;
}

void PaletteHost::ShowScreen(int) {}

PaletteHost& GetPaletteHost() {
    return *gHost;
}

void SetPaletteHost(PaletteHost* host) {
    gHost = host != nullptr ? host : &gDefaultHost;
}
