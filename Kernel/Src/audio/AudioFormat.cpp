/*
 * Turns the start of a stored sample into an AudioSampleFormat and expands DPCM data into plain
 * samples. ReadAudioHeader tries the kernel header first and then a WAVE chunk walk, both through
 * a source that reports its size. The resulting kind, bits and channels choose the decoding path
 * in DpcmDecode. Predictors live in a DpcmState owned by the caller, who resets it before the
 * first block and passes it unchanged from block to block.
 */
#include "AudioFormat.h"

#include "ByteOrder.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int32_t kTicksPerSecond = 60;
constexpr int kChunkHeaderSize = 8;
constexpr int kFmtBodySize = 16;
constexpr uint16_t kWaveAdpcm = 2;
constexpr uint8_t kQelTypeMask = 0x7F;
constexpr uint8_t kQelType = 13;
constexpr uint8_t kKindMask = 0x03;
constexpr uint8_t kFlag16Bit = 0x04;
constexpr uint8_t kFlagStereo = 0x10;
// Clears the low two bits, rounding a size down to a multiple of 4: 1003 becomes 1000.
constexpr uint32_t kSizeAlign = ~3u;

constexpr int8_t kT8[8] = {0, 1, 2, 3, 6, 10, 15, 21};
constexpr int16_t kT16Nibble[8] = {0, 4, 16, 128, 256, 512, 1024, 2048};

// Step sizes for 7-bit codes, built from straight segments that meet at their ends: 33 gives 16 *
// 32 = 512 and 34 gives 520, 97 gives 1024 and 98 gives 1088. Changing one segment means checking
// both neighbours.
constexpr int32_t T16(int i) {
    if (i == 0)
        return 0;
    if (i == 1)
        return 8;
    if (i <= 33)
        return 16 * (i - 1);
    if (i <= 97)
        return 512 + 8 * (i - 33);
    if (i <= 113)
        return 1024 + 64 * (i - 97);
    if (i <= 121)
        return 2048 + 256 * (i - 113);
    if (i <= 125)
        return 4096 + 1024 * (i - 121);
    return i == 126 ? 12288 : 16384;
}

// Filled at compile time, so decoding costs one lookup per byte instead of the chain of tests in
// T16.
struct T16Table {
    int32_t v[128];
    constexpr T16Table() : v() {
        for (int i = 0; i < 128; ++i)
            v[i] = T16(i);
    }
};
constexpr T16Table kT16;

bool Id(const uint8_t* b, const char* id) {
    return std::memcmp(b, id, 4) == 0;
}

// 8-bit code: the predictor wraps in 8 bits.
inline uint8_t Step8(int32_t& p, int code) {
    // Codes 8 to 15 subtract the step that codes 0 to 7 add. From 250, code 7 gives 271, which
    // wraps to 15. Codes must stay below 16, which callers ensure by passing single nibbles.
    p = (code >= 8 ? p - kT8[code - 8] : p + kT8[code]) & 0xFF;
    return static_cast<uint8_t>(p);
}
// Adds delta with 16-bit wraparound, not clamping: 32767 + 8 becomes -32761. The sample is written
// low byte first, one byte at a time, so out needs no alignment.
inline void Put16(uint8_t* out, int32_t& p, int32_t delta) {
    p = static_cast<int16_t>(static_cast<uint16_t>(p + delta));
    const uint16_t u = static_cast<uint16_t>(p);
    out[0] = static_cast<uint8_t>(u);
    out[1] = static_cast<uint8_t>(u >> 8);
}
} // namespace

int64_t AudioMemorySource::ReadAt(void* buffer, uint64_t count, int64_t offset) const {
    // This test must precede the subtraction below, which is unsigned and would wrap for an offset
    // past the end.
    if (offset < 0 || static_cast<uint64_t>(offset) >= mSize)
        return 0;
    const uint64_t n = std::min<uint64_t>(count, mSize - static_cast<uint64_t>(offset));
    std::memcpy(buffer, mData + offset, n);
    return static_cast<int64_t>(n);
}

int32_t AudioSampleFormat::SizeFactor() const {
    // Tested first, because uncompressed 8-bit data would otherwise get the DPCM factor 2.
    if (kind == 0)
        return 1;
    if (bits == 8)
        return 2;
    return kind == 1 ? 2 : 4;
}

int32_t AudioSampleFormat::PlayTicks() const {
    // 64-bit arithmetic is needed: about 36 million decoded bytes times 60 already exceeds
    // int32_t. For 44100 uncompressed bytes of 16-bit mono at 11025 Hz, 44100 * 60 / 22050 + 1
    // gives 121 ticks.
    const int64_t perSecond = static_cast<int64_t>(BytesPerFrame()) * rate;
    if (perSecond <= 0)
        return 0;
    return static_cast<int32_t>(static_cast<int64_t>(DecodedSize()) * kTicksPerSecond / perSecond +
                                1);
}

AudioHeaderStatus ReadQelHeader(const AudioByteSource& source, AudioSampleFormat& format) {
    uint8_t h[kQelFixedBytes];
    if (source.ReadAt(h, sizeof(h), 0) != static_cast<int64_t>(sizeof(h)))
        return AudioHeaderStatus::kInvalid;
    // The top bit of the type byte is ignored, so 0x0D and 0x8D both pass.
    if ((h[0] & kQelTypeMask) != kQelType || std::memcmp(h + 2, kQelSignature, 4) != 0)
        return AudioHeaderStatus::kInvalid;
    const int headerSize = h[1];
    const int32_t rate = LoadU16(h + 6);
    const uint8_t flags = h[8];
    const int32_t bits = (flags & kFlag16Bit) != 0 ? 16 : 8;
    const int32_t kind = flags & kKindMask;
    // 16-bit samples know kinds 1 (byte codes) and 3 (4-bit codes) only.
    if (headerSize < kQelMinHeaderSize || rate == 0 || (bits == 16 && kind == 2))
        return AudioHeaderStatus::kInvalid;
    // The stored header size does not count the first two bytes. The minimum of 11 therefore puts
    // the data at 13, just after the fixed fields.
    const int64_t dataOffset = headerSize + 2;
    const uint32_t size = LoadU32(h + 9) & kSizeAlign;
    if (dataOffset + static_cast<int64_t>(size) > source.Size())
        return AudioHeaderStatus::kInvalid;
    // Written only once every check has passed, so a refused header leaves the caller's format as
    // it was.
    format.rate = rate;
    format.bits = bits;
    format.channels = (flags & kFlagStereo) != 0 ? 2 : 1;
    format.kind = kind;
    format.dataOffset = dataOffset;
    format.dataSize = size;
    return AudioHeaderStatus::kOk;
}

AudioHeaderStatus ReadWaveHeader(const AudioByteSource& source, AudioSampleFormat& format) {
    const int64_t end = source.Size();
    bool riff = false, wave = false, fmt = false;
    // Collected locally and copied out only at the data chunk, so a failed walk does not change
    // the caller's format.
    AudioSampleFormat f;
    int64_t at = 0;
    // Every pass moves forward by at least 4 bytes, so the walk ends.
    for (;;) {
        uint8_t c[kChunkHeaderSize];
        if (at + kChunkHeaderSize > end || source.ReadAt(c, sizeof(c), at) != kChunkHeaderSize)
            return AudioHeaderStatus::kInvalid;
        // For the WAVE mark these four bytes are really the next chunk's id, since the mark has no
        // size field. That branch ignores the value and moves on 4 bytes only.
        const int64_t size = LoadU32(c + 4);
        if (Id(c, "RIFF")) {
            riff = true;
            // Steps into the RIFF chunk instead of over it, because the other chunks lie inside.
            at += kChunkHeaderSize;
        } else if (Id(c, "WAVE")) {
            wave = true;
            at += 4;
        } else if (Id(c, "fmt ")) {
            uint8_t b[kFmtBodySize];
            if (size < kFmtBodySize || at + kChunkHeaderSize + kFmtBodySize > end ||
                source.ReadAt(b, sizeof(b), at + kChunkHeaderSize) != kFmtBodySize)
                return AudioHeaderStatus::kInvalid;
            const uint16_t tag = LoadU16(b);
            f.channels = LoadU16(b + 2);
            // Capped so that a rate above the int32_t range does not turn negative.
            f.rate = static_cast<int32_t>(std::min<uint32_t>(LoadU32(b + 4), 0x7FFFFFFF));
            f.bits = LoadU16(b + 14);
            // Checked before rate and channels, so a compressed file gets its own status even when
            // those fields are also unusable.
            if (tag == kWaveAdpcm || (f.bits != 8 && f.bits != 16))
                return AudioHeaderStatus::kCompressedWave;
            if (f.rate == 0 || f.channels < 1 || f.channels > 2)
                return AudioHeaderStatus::kInvalid;
            fmt = true;
            // Chunks are padded to an even length: a size of 17 advances 8 + 17 + 1 = 26 bytes.
            at += kChunkHeaderSize + size + (size & 1);
        } else if (Id(c, "data")) {
            // The data chunk ends the walk, so the format must already be known when it is
            // reached.
            if (!riff || !wave || !fmt)
                return AudioHeaderStatus::kInvalid;
            f.dataOffset = at + kChunkHeaderSize;
            f.dataSize = static_cast<uint32_t>(size) & kSizeAlign;
            if (f.dataOffset + static_cast<int64_t>(f.dataSize) > end)
                return AudioHeaderStatus::kInvalid;
            f.kind = 0;
            format = f;
            return AudioHeaderStatus::kOk;
        } else {
            if (!riff)
                return AudioHeaderStatus::kInvalid;
            at += kChunkHeaderSize + size + (size & 1);
        }
    }
}

void MarkQelDecoded(uint8_t* header, uint32_t size) {
    // Clears the kind bits only and keeps width and stereo: flags 0x15 become 0x14.
    header[8] = static_cast<uint8_t>(header[8] & ~kKindMask);
    StoreU32(header + 9, size & kSizeAlign);
}

// When both readers refuse the sample, the WAVE reader's status is returned, which is how
// kCompressedWave reaches the caller.
AudioHeaderStatus ReadAudioHeader(const AudioByteSource& source, AudioSampleFormat& format) {
    if (ReadQelHeader(source, format) == AudioHeaderStatus::kOk)
        return AudioHeaderStatus::kOk;
    return ReadWaveHeader(source, format);
}

void DpcmState::Reset(int32_t bits) {
    // 128 is the midpoint of unsigned 8-bit samples, as 0 is for signed 16-bit ones.
    predictor[0] = predictor[1] = bits == 8 ? 128 : 0;
}

// Call this only for compressed data: kind 0 is not tested here and would be decoded as DPCM. The
// 8-bit paths ignore the kind.
void DpcmDecode(const uint8_t* in, size_t count, uint8_t* out, const AudioSampleFormat& format,
                DpcmState& state) {
    int32_t* p = state.predictor;
    if (format.bits == 8) {
        if (format.channels == 2) {
            // Each byte holds two codes of one channel, left byte first, so a pair yields L R L R.
            // An odd last byte is left undecoded.
            for (size_t i = 0; i + 1 < count; i += 2) {
                const uint8_t left = in[i], right = in[i + 1];
                uint8_t* o = out + 2 * i;
                o[0] = Step8(p[0], left >> 4);
                o[1] = Step8(p[1], right >> 4);
                o[2] = Step8(p[0], left & 0x0F);
                o[3] = Step8(p[1], right & 0x0F);
            }
            return;
        }
        for (size_t i = 0; i < count; ++i) {
            const uint8_t b = in[i];
            // From 128, byte 0x19 gives 129 (code 1) and then 128 (code 9).
            out[2 * i] = Step8(p[0], b >> 4);
            out[2 * i + 1] = Step8(p[0], b & 0x0F);
        }
        return;
    }
    const int channels = format.channels == 2 ? 2 : 1;
    if (format.kind == 1) {
        for (size_t i = 0; i < count; ++i) {
            const uint8_t b = in[i];
            const int32_t t = kT16.v[b & 0x7F];
            // Bit 7 is the sign: 0x82 looks up entry 2 and subtracts 16. The channel follows from
            // i, which restarts at 0 on each call, so stereo blocks need an even count to keep
            // left and right apart.
            Put16(out + 2 * i, p[i % channels], (b & 0x80) != 0 ? -t : t);
        }
        return;
    }
    // Kind 3: 4-bit codes, high nibble first; stereo codes alternate left and right.
    for (size_t i = 0; i < count; ++i) {
        const uint8_t b = in[i];
        for (int half = 0; half < 2; ++half) {
            const int code = half == 0 ? b >> 4 : b & 0x0F;
            const int32_t t = code >= 8 ? -kT16Nibble[code - 8] : kT16Nibble[code];
            const size_t sample = 2 * i + half;
            Put16(out + 2 * sample, p[sample % channels], t);
        }
    }
}
