/*
 * Finds the bytes of cels for a reader: a resource number or a bitmap handle becomes a pointer and
 * a length into kernel memory, and palette images are handed on to the palette manager. A missing
 * manager, resource or block gives an empty result instead of an error.
 */
#include "KernelCelSource.h"

#include "MemoryMgr.h"
#include "NeverDestroyed.h"
#include "Palette.h"
#include "PaletteMgr.h"
#include "ResourceMgr.h"
#include "Singletons.h"

namespace {

CelBytes BytesOf(uint16_t handle) {
    if (gMemoryMgr == nullptr || !gMemoryMgr->IsValid(handle))
        return {};
    return {static_cast<const uint8_t*>(gMemoryMgr->Pointer(handle)),
            gMemoryMgr->Descriptor(handle).Requested()};
}

} // namespace

CelBytes KernelCelSource::GetResource(int32_t type, int32_t number) {
    // The range check has to come before the narrowing cast, which would turn 65536 into resource
    // 0.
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
    if (gPaletteMgr == nullptr || palette.data == nullptr)
        return;
    // The image is resource memory: the palette manager stamps it in place.
    PaletteData data(const_cast<uint8_t*>(palette.data), palette.size);
    gPaletteMgr->SubmitPaletteData(data);
}

KernelCelSource& TheKernelCelSource() {
    static NeverDestroyed<KernelCelSource> source;
    return source.Get();
}
