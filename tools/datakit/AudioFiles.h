// Writers of the digital-audio formats: samples with the kernel audio header ("Qel"),
// RIFF WAVE files with PCM data, lip-sync lists, and the speech volume RESOURCE.AUD with
// the audio map of its message module (the effects volume and its map 65535 are
// EffectsVolumeWriter's, ResourceFiles.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Flags of the kernel audio header: bits 0-1 the DPCM kind, 16-bit samples, stereo.
constexpr uint8_t kQelKindMask = 0x03;
constexpr uint8_t kQel16Bit = 0x04;
constexpr uint8_t kQelStereo = 0x10;

// A sample with the kernel audio header: header size 11 + extra (the data at 13 + extra);
// the stored size is samples.size() unless storedSize says otherwise (damaged tests).
std::string QelSampleBytes(uint16_t rate, uint8_t flags, std::string_view samples,
                           int extraHeader = 0, int64_t storedSize = -1);
// A RIFF WAVE file of PCM data.
std::string WaveFileBytes(uint32_t rate, int bits, int channels, std::string_view pcm);

// Lip-sync pairs (time in ticks, cue) as 16-bit words, ended by time -1.
using SyncPairs = std::vector<std::pair<uint16_t, uint16_t>>;
std::string SyncListBytes(const SyncPairs& pairs);
// The same as a block of RESOURCE.AUD or a Sync36 patch file: two bytes in front that
// are not part of the list.
std::string SyncBlockBytes(const SyncPairs& pairs);

// Little-endian 16-bit samples as bytes.
std::string Pcm16Bytes(const std::vector<int16_t>& samples);

// RESOURCE.AUD with the map of one message module: each entry a sample, optionally with
// a lip-sync block in front and a second block after it.
class SpeechVolumeWriter {
public:
    // base: where the module's entries begin in the volume (padding before them).
    explicit SpeechVolumeWriter(uint32_t base = 0);
    // Appends an entry; returns the offset of its audio in the volume.
    uint32_t Add(int noun, int verb, int cond, int seq, std::string_view audio,
                 std::string_view syncBlock = {}, std::string_view secondBlock = {});
    const std::string& Volume() const { return mVolume; }
    // The module's audio map (type 16 data).
    std::string Map() const;

private:
    struct Entry {
        uint8_t noun, verb, cond, seq;
        uint32_t offset;
        uint32_t syncSize, secondSize;
        bool sync, second;
    };
    uint32_t mBase;
    std::string mVolume;
    std::vector<Entry> mEntries;
};
