// The font reader on arbitrary resources: every glyph is read and its rows stay inside
// the font, and text is laid out and drawn in the font into a new bitmap. A damaged font
// ends in a fatal report naming it.
#include "FakeCelSource.h"
#include "FontResource.h"
#include "FuzzSupport.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FakeCelSource source;
    const std::string& bytes =
        source.PutResource(kResFont, kFont, std::string(reinterpret_cast<const char*>(data), size));
    volatile int set = 0;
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
    MemHandle text = MemHandle().SetText("Belmor |f5|gate\n of |c3|stone AWAW 0123 ~\x7f\xe9");
    for (bool scaled : {false, true}) {
        MemHandle bitmap;
        try {
            TextMgr mgr;
            bitmap = mgr.CreateTextBitmap(60, 30, Qel_Rect{1, 1, 58, 28}, text, 1, 2, 250, kFont,
                                          scaled ? 1 : 0, scaled ? 1 : 0, 0, scaled);
        } catch (const FatalExit&) {
        }
        Free(bitmap);
    }
    Free(text);
    return 0;
}
