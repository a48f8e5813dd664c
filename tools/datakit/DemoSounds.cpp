#include "DemoSounds.h"

#include "AudioFiles.h"
#include "ResTypeId.h"
#include "ResourceFiles.h"

#include <cmath>
#include <vector>

namespace {
constexpr int kRate = 22050;

// A short decaying burst of a high tone.
std::string Click() {
    std::vector<int16_t> s(kRate / 25);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] = static_cast<int16_t>(12000 * std::exp(-t * 180) * std::sin(2 * M_PI * 2400 * t));
    }
    return Pcm16Bytes(s);
}

// Two tones one after the other, 8-bit.
std::string Chime() {
    std::string s(kRate / 4, '\x80');
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = i < s.size() / 2 ? 880 : 1320;
        s[i] = static_cast<char>(128 + 70 * std::exp(-t * 6) * std::sin(2 * M_PI * f * t));
    }
    return s;
}

// 8-bit DPCM codes of a small triangle wave: up twice, down twice.
std::string Tick() {
    std::string s;
    for (int i = 0; i < 400; ++i)
        s += static_cast<char>(i % 8 < 4 ? 0x55 : 0xDD);
    return s;
}
} // namespace

bool WriteDemoSounds(const std::filesystem::path& installDir, std::string* error) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(kDemoClickSound, kRate, kQel16Bit, Click());
    sfx.AddEntry(kDemoChimeSound, WaveFileBytes(kRate, 8, 1, Chime()));
    sfx.AddAudio(kDemoTickSound, kRate, 1, Tick());
    return WriteDataFile(installDir / "RESOURCE.SFX", sfx.Volume(), error) &&
           WriteLoosePatch(installDir / "PATCH", kResMap, 65535, sfx.Index(), error);
}
