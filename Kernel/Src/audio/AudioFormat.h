// The sample formats every audio manager reads: the kernel audio header ("Qel"), RIFF
// WAVE files with PCM data, and the DPCM codes of compressed samples.
//
// Headers come from the install folder and are read through a bounded source: a header
// or chunk that would run past the bytes available, a rate of 0, a channel count other
// than 1 or 2, a header size below 11 or a data size beyond the bytes available is
// refused, never read past.
#pragma once

#include <cstddef>
#include <cstdint>

// Where a sample's bytes are read from: positional reads of the bytes available from the
// start of the sample (a memory block, a patch file or a volume entry to its end).
class AudioByteSource {
public:
    virtual ~AudioByteSource() = default;
    // Bytes available from the start of the sample.
    virtual int64_t Size() const = 0;
    // Reads count bytes at offset (from the start of the sample); the bytes read.
    virtual int64_t ReadAt(void* buffer, uint64_t count, int64_t offset) const = 0;
};

// A sample in memory.
class AudioMemorySource : public AudioByteSource {
public:
    AudioMemorySource(const uint8_t* data, size_t size) : mData(data), mSize(size) {}
    int64_t Size() const override { return static_cast<int64_t>(mSize); }
    int64_t ReadAt(void* buffer, uint64_t count, int64_t offset) const override;

private:
    const uint8_t* mData;
    size_t mSize;
};

// The format of a sample and where its data lie.
struct AudioSampleFormat {
    int32_t rate = 0;     // Hz
    int32_t bits = 8;     // 8 or 16
    int32_t channels = 1; // 1 or 2
    int32_t kind = 0;     // compression: 0 none, else DPCM
    int64_t dataOffset = 0;
    uint32_t dataSize = 0; // stored bytes, a multiple of 4

    int32_t BytesPerFrame() const { return bits / 8 * channels; }
    // Decoded bytes per stored byte: 1 uncompressed, 2 for 8-bit DPCM of any kind and
    // 16-bit kind 1, 4 for 16-bit kind 3.
    int32_t SizeFactor() const;
    uint64_t DecodedSize() const { return static_cast<uint64_t>(dataSize) * SizeFactor(); }
    // The play length in ticks: decoded bytes x 60 / (bytes per second) + 1.
    int32_t PlayTicks() const;
};

enum class AudioHeaderStatus {
    kOk,
    kInvalid,        // neither a kernel audio header nor a readable WAVE file
    kCompressedWave, // a WAVE file with ADPCM data or a sample width other than 8 or 16
};

constexpr uint8_t kQelSignature[4] = {'Q', 'e', 'l', 0};
constexpr int kQelMinHeaderSize = 11;
constexpr int kQelFixedBytes = 13; // the header's fixed fields

// Marks a kernel audio header (kQelFixedBytes at least) as holding its samples decoded:
// no compression, size bytes of data.
void MarkQelDecoded(uint8_t* header, uint32_t size);

// The kernel audio header, then WAVE.
AudioHeaderStatus ReadAudioHeader(const AudioByteSource& source, AudioSampleFormat& format);
AudioHeaderStatus ReadQelHeader(const AudioByteSource& source, AudioSampleFormat& format);
AudioHeaderStatus ReadWaveHeader(const AudioByteSource& source, AudioSampleFormat& format);

// The DPCM decoder's predictors, carried from one block to the next.
struct DpcmState {
    int32_t predictor[2] = {0, 0};
    // 0 for 16-bit samples, 128 for 8-bit ones (the start, and every loop restart).
    void Reset(int32_t bits);
};

// Decodes count stored bytes into out (count x SizeFactor bytes). out may be the end of
// the same buffer that holds the input, placed so that the input ends where the output
// ends: each input byte is read before the bytes it gives are written.
void DpcmDecode(const uint8_t* in, size_t count, uint8_t* out, const AudioSampleFormat& format,
                DpcmState& state);
