#include "DemoResources.h"

#include "MessageWriter.h"
#include "PaletteWriter.h"
#include "ResTypeId.h"
#include "ResourceFiles.h"

namespace fs = std::filesystem;

namespace {

std::string Repeat(const std::string& unit, size_t size) {
    std::string s;
    while (s.size() < size)
        s += unit;
    s.resize(size);
    return s;
}

// Bytes that do not pack (a fixed pseudo-random sequence).
std::string Noise(size_t size, uint32_t seed) {
    std::string s(size, '\0');
    for (char& c : s) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return s;
}

// The start palette: a grey ramp over all 256 colours, as a real palette resource.
std::string GreyRamp() {
    PaletteImage image;
    for (int i = 0; i < 256; ++i) {
        PalColor c;
        c.used = 1;
        c.r = c.g = c.b = static_cast<uint8_t>(i);
        image.colors.push_back(c);
    }
    return WritePaletteResource(image);
}

// The greeting conversation: a stage direction, an escape and a reference to a run of
// lines that packs well.
std::string Greetings() {
    MessageWriter w;
    w.Text(1, 1, 0, 1, "(WARMLY)  Welcome to Vexholt in Belmor\\21", 1)
        .Reference(1, 1, 0, 2, 2, 1, 0, 1)
        .Text(1, 1, 0, 3, "Safe travels.", 1);
    for (uint8_t n = 1; n <= 20; ++n)
        w.Text(2, 1, 0, n, "The road to Belmor is long, and the nights are cold.", 2);
    return w.Bytes();
}

} // namespace

bool WriteDemoResources(const fs::path& installDir, std::vector<DemoResource>* written,
                        std::string* error) {
    const std::vector<DemoResource> volume = {
        {kResPal, 999, "", false, GreyRamp()},                                        // packed
        {kResView, 0, "", false, Repeat(std::string(40, '\x07') + "\x0F\x0F", 4000)}, // packed
        {kResPic, 100, "", false, Noise(3000, 100)},                                  // stored
        {kResMsg, 0, "", false, Greetings()},                                         // packed
        {kResVocab, 993, "", false, Noise(200, 993)},                                 // stored
    };
    const std::vector<DemoResource> patches = {
        {kResView, 1, "", true, Repeat("\x03\x03\x03\x05", 800)},
        {kResMsg, 1, "", true, MessageWriter().Text(1, 1, 0, 1, "A patched message.").Bytes()},
        {kResSync36, 0, "S0000001.SYN", true, Noise(24, 7)},
    };
    ResVolumeWriter set0;
    for (const DemoResource& r : volume)
        set0.Add(r.type, r.number, r.data);
    if (!WriteVolumeSet(installDir, 0, set0, error))
        return false;
    const fs::path patchDir = installDir / "PATCH";
    for (const DemoResource& r : patches) {
        const bool ok = r.name.empty() ? WriteLoosePatch(patchDir, r.type, r.number, r.data, error)
                                       : WriteNamedPatch(patchDir, r.name, r.type, r.data, error);
        if (!ok)
            return false;
    }
    if (written) {
        *written = volume;
        written->insert(written->end(), patches.begin(), patches.end());
    }
    return true;
}
