/*
 * Connects the palette code to the kernel's managers through one replaceable host object. Callers
 * fetch the host in use for each request, so a replacement takes effect at once. The default host
 * answers with a neutral value, or does nothing, when the time, resource, memory or graphics
 * manager it needs does not exist.
 */
#include "PaletteHost.h"

#include "Config.h"
#include "KernelErrorMgr.h"
#include "MemoryMgr.h"
#include "MulGraphMgr.h"
#include "Palette.h"
#include "ResourceMgr.h"
#include "Singletons.h"
#include "StartupState.h"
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

bool PaletteHost::GetPaletteResource(int number, uint8_t** data, size_t* size) {
    // The range is tested before the narrowing below; otherwise 65541 would silently become
    // resource 5.
    if (gResourceMgr == nullptr || gMemoryMgr == nullptr || number < 0 || number > 0xFFFF)
        return false;
    const auto n = static_cast<uint16_t>(number);
    if (gResourceMgr->Find(kResPal, n) == 0 && gResourceMgr->Exists(kResPal, n) == 0)
        return false;
    const uint16_t h = gResourceMgr->Get(kResPal, n, 0);
    if (h == 0)
        return false;
    *data = static_cast<uint8_t*>(gMemoryMgr->Pointer(h));
    *size = gMemoryMgr->Descriptor(h).Requested();
    return true;
}

// What the start-up display check found (the palette manager is chosen by it too).
bool PaletteHost::TrueColorDisplay() {
    return trueColorDisplay != 0;
}

void PaletteHost::ShowScreen(int screen) {
    if (gGraphMgr != nullptr)
        gGraphMgr->ShowWholeWindow(screen);
}

PaletteHost& GetPaletteHost() {
    return *gHost;
}

void SetPaletteHost(PaletteHost* host) {
    // Only the pointer is kept and nothing here deletes it, so the installed host must outlive its
    // use.
    gHost = host != nullptr ? host : &gDefaultHost;
}

bool ReadPaletteResource(int number, Palette& out) {
    uint8_t* image = nullptr;
    size_t size = 0;
    if (!GetPaletteHost().GetPaletteResource(number, &image, &size))
        return false;
    const PaletteData data(image, size);
    // Damage is tested before out is touched, although the view could still deliver some colours.
    // An image with no palettes is not damage: out becomes all zero and the result is true.
    if (data.Damage() != nullptr) {
        KernelErrorMgr::Alert("Palette resource %d is damaged: %s", number, data.Damage());
        return false;
    }
    out.Read(data);
    return true;
}
