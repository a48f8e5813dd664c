// The font reader on arbitrary resources: every glyph is read and its rows stay inside
// the font, and text is laid out and drawn in the font into a new bitmap. A damaged font
// ends in a fatal report naming it. The text manager gets the font from the resource
// manager: the font is volume set 0's one resource, the volume opened again per input.
#include "FontResource.h"
#include "FuzzResources.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "ResVolume.h"
#include "TextMgr.h"

#include <memory>

namespace {

constexpr uint16_t kFont = 5;

void Free(MemHandle h) {
    if (h && gMemoryMgr->IsValid(h.Number()))
        gMemoryMgr->Free(h.Number());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    FuzzResourceInstall();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ResourceMgr* mgr = nullptr;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ResVolumeWriter volume;
    volume.Add(kResFont, kFont, bytes, EntryPacking::kStored);
    FuzzServe("RESMAP.000", volume.Map());
    FuzzServe("RESZIL.000", volume.Volume());
    if (mgr == nullptr && (mgr = FuzzStartResources()) == nullptr)
        __builtin_trap(); // the volume is sound: the manager must start
    if (!ResVolumes::Get().OpenVolume(0))
        __builtin_trap();
    bool fatal = false;
    int set = 0;
    try {
        const FontResource font(
            CelBytes{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, kFont);
        for (int code = font.LowChar(); code < font.HighChar() && code < 256; ++code) {
            const FontGlyph g = font.Glyph(code);
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x)
                    set += g.Bit(x, y);
        }
    } catch (const FatalExit&) {
    }
    __asm__ volatile("" : : "r"(set)); // the glyph reads stay
    MemHandle text = MemHandle().SetText("Belmor |f5|gate\n of |c3|stone AWAW 0123 ~\x7f\xe9");
    for (bool scaled : {false, true}) {
        MemHandle bitmap;
        try {
            TextMgr mgr;
            bitmap = mgr.CreateTextBitmap(60, 30, Qel_Rect{1, 1, 58, 28}, text, 1, 2, 250, kFont,
                                          scaled ? 1 : 0, scaled ? 1 : 0, 0, scaled);
        } catch (const FatalExit&) {
            fatal = true;
        }
        Free(bitmap);
    }
    Free(text);
    mgr->Release(kResFont, kFont);
    if (fatal) { // what the report left half done goes with the manager
        FuzzStopResources();
        mgr = nullptr;
    }
    return 0;
}
