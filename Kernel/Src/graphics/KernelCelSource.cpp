#include "KernelCelSource.h"

#include "MemoryMgr.h"
#include "ResourceMgr.h"
#include "Singletons.h"

namespace {

KernelCelSource::PaletteSink gPaletteSink = nullptr;

CelBytes BytesOf(uint16_t handle) {
    if (gMemoryMgr == nullptr || !gMemoryMgr->IsValid(handle))
        return {};
    return {static_cast<const uint8_t*>(gMemoryMgr->Pointer(handle)),
            gMemoryMgr->Descriptor(handle).Requested()};
}

} // namespace

CelBytes KernelCelSource::GetResource(int32_t type, int32_t number) {
    if (gResourceMgr == nullptr || number < 0 || number > 0xFFFF)
        return {};
    const auto n = static_cast<uint16_t>(number);
    if (gResourceMgr->Find(type, n) == 0 && gResourceMgr->Exists(type, n) == 0)
        return {};
    return BytesOf(gResourceMgr->Get(type, n, 0));
}

CelBytes KernelCelSource::GetBitmap(uint16_t handle) {
    return BytesOf(handle);
}

void KernelCelSource::SubmitPaletteData(CelBytes palette) {
    if (gPaletteSink != nullptr)
        gPaletteSink(palette);
}

void KernelCelSource::SetPaletteSink(PaletteSink sink) {
    gPaletteSink = sink;
}

KernelCelSource& TheKernelCelSource() {
    static KernelCelSource source;
    return source;
}
