// The demo installation's interface sounds: the effects volume RESOURCE.SFX with its map
// 65535 (in the patch folder), made by the audio writers. Sample 900 is a click (kernel
// audio header, 22050 Hz 16-bit mono), 901 a two-tone chime (WAVE, 22050 Hz 8-bit mono)
// and 902 a soft tick (kernel audio header, 8-bit DPCM).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

constexpr uint16_t kDemoClickSound = 900;
constexpr uint16_t kDemoChimeSound = 901;
constexpr uint16_t kDemoTickSound = 902;

bool WriteDemoSounds(const std::filesystem::path& installDir, std::string* error);
