// The readers of the kernel audio header and of WAVE files, and the DPCM decoder.
#include "AudioFormat.h"
#include "AudioFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks that sample headers are read into one format record or refused with the right status, and
// that compressed codes decode to exact sample values. The header tests build a whole file as a
// string, damage copies of it and pass them through this helper, which wraps the bytes as a memory
// source. The decoder tests keep the running sample in a DpcmState, which is reset for the sample
// width before a new stream.
AudioHeaderStatus Read(const std::string& bytes, AudioSampleFormat& f) {
    AudioMemorySource source(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return ReadAudioHeader(source, f);
}

TEST(AudioHeader, KernelHeaderFieldsAndRefusals) {
    AudioSampleFormat f;
    // A 16-bit stereo frame takes 4 bytes, so one of the 4097 data bytes is left over and must not
    // count.
    std::string ok = QelSampleBytes(22050, kQel16Bit | kQelStereo | 1, std::string(4097, 'x'), 3);
    ASSERT_EQ(Read(ok, f), AudioHeaderStatus::kOk);
    EXPECT_EQ(f.rate, 22050);
    EXPECT_EQ(f.bits, 16);
    EXPECT_EQ(f.channels, 2);
    EXPECT_EQ(f.kind, 1);
    EXPECT_EQ(f.dataOffset, 16);
    EXPECT_EQ(f.dataSize, 4096u); // rounded down to 4
    ok[0] = static_cast<char>(0x8D);
    EXPECT_EQ(Read(ok, f), AudioHeaderStatus::kOk);

    struct Bad {
        const char* why;
        std::string bytes;
    };
    std::string sig = QelSampleBytes(22050, 0, "abcd");
    sig[5] = 'x';
    std::string small = QelSampleBytes(22050, 0, "abcdefgh");
    small[1] = 10;
    const Bad bad[] = {
        {"signature", sig},
        {"header size below 11", small},
        {"rate 0", QelSampleBytes(0, 0, "abcd")},
        {"data past the end", QelSampleBytes(11025, 0, "abcd", 0, 8)},
        {"16-bit kind 2", QelSampleBytes(11025, kQel16Bit | 2, "abcd")},
        {"cut inside the header", QelSampleBytes(11025, 0, "").substr(0, 10)},
    };
    for (const Bad& b : bad)
        EXPECT_EQ(Read(b.bytes, f), AudioHeaderStatus::kInvalid) << b.why;
}

TEST(AudioHeader, WaveChunksInOrderAndRefusals) {
    AudioSampleFormat f;
    const std::string pcm(4098, '\x40');
    std::string wave = WaveFileBytes(44100, 16, 2, pcm);
    // A chunk of our own between "fmt " and "data", odd-sized and padded.
    wave.insert(36, std::string("LIST\x03\0\0\0abc\0", 12));
    ASSERT_EQ(Read(wave, f), AudioHeaderStatus::kOk);
    EXPECT_EQ(f.rate, 44100);
    EXPECT_EQ(f.bits, 16);
    EXPECT_EQ(f.channels, 2);
    // 12 bytes of RIFF header, 24 of "fmt ", 12 of the extra chunk with its pad byte and 8 of data
    // chunk header make 56.
    EXPECT_EQ(f.dataOffset, 56);
    EXPECT_EQ(f.dataSize, 4096u);

    const std::string good = WaveFileBytes(11025, 8, 1, "abcd");
    std::string dataFirst = "RIFF\0\0\0\0WAVEdata\4\0\0\0abcd" + good.substr(12);
    dataFirst[4] = 0;
    std::string adpcm = good, bits = good, rate = good, channels = good, cut = good;
    // The format tag is at byte 20, the channel count at 22, the rate at 24 to 27 and the bits per
    // sample at 34.
    adpcm[20] = 2;
    bits[34] = 12;
    rate[24] = rate[25] = rate[26] = rate[27] = 0;
    channels[22] = 3;
    // The data chunk still claims 4 bytes, but only 3 follow.
    cut.resize(cut.size() - 1);
    EXPECT_EQ(Read(dataFirst, f), AudioHeaderStatus::kInvalid);
    EXPECT_EQ(Read(adpcm, f), AudioHeaderStatus::kCompressedWave);
    EXPECT_EQ(Read(bits, f), AudioHeaderStatus::kCompressedWave);
    EXPECT_EQ(Read(rate, f), AudioHeaderStatus::kInvalid);
    EXPECT_EQ(Read(channels, f), AudioHeaderStatus::kInvalid);
    EXPECT_EQ(Read(cut, f), AudioHeaderStatus::kInvalid);
    EXPECT_EQ(Read("JUNK\4\0\0\0abcd" + good, f), AudioHeaderStatus::kInvalid);
}

TEST(AudioHeader, SizeFactorsAndPlayLengths) {
    struct Case {
        int bits, kind, factor;
    };
    // 8-bit samples use 4-bit codes whatever the kind.
    const Case cases[] = {{8, 0, 1}, {8, 1, 2}, {8, 3, 2}, {16, 0, 1}, {16, 1, 2}, {16, 3, 4}};
    for (const Case& c : cases) {
        AudioSampleFormat f;
        f.bits = c.bits;
        f.kind = c.kind;
        EXPECT_EQ(f.SizeFactor(), c.factor) << c.bits << " " << c.kind;
    }
    AudioSampleFormat f;
    f.rate = 11025;
    f.bits = 8;
    f.kind = 3;
    f.dataSize = 11025;
    // 11025 bytes of 4-bit codes give 22050 samples, or 2 seconds at this rate; at 60 ticks a
    // second that is 120, plus 1.
    EXPECT_EQ(f.PlayTicks(), 121); // two seconds of decoded bytes + 1
}

TEST(Dpcm, EightBitNibblesWrapAndStereoInterleaves) {
    AudioSampleFormat mono;
    mono.bits = 8;
    mono.kind = 3;
    DpcmState s;
    s.Reset(8);
    const uint8_t in[2] = {0x7F, 0x88}; // +21, -21, -0, -0
    uint8_t out[4];
    DpcmDecode(in, 2, out, mono, s);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{149, 128, 128, 128}));
    s.predictor[0] = 250;
    const uint8_t up = 0x77;
    DpcmDecode(&up, 1, out, mono, s);
    EXPECT_EQ(out[0], 15); // 250 + 21 wraps
    AudioSampleFormat stereo = mono;
    stereo.channels = 2;
    s.Reset(8);
    // Each byte holds two successive codes of one channel, high nibble first. From 128 the left
    // goes to 129 and 131, the right to 127 and 125, and the output alternates them.
    const uint8_t pair[2] = {0x12, 0x9A}; // left +1 +2, right -1 -2
    DpcmDecode(pair, 2, out, stereo, s);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{129, 127, 131, 125}));
}

TEST(Dpcm, SixteenBitCodesInPlace) {
    AudioSampleFormat f;
    f.bits = 16;
    f.kind = 1;
    DpcmState s;
    s.Reset(16);
    // Input at the end of the output area, decoded in place.
    std::vector<uint8_t> buffer(8);
    buffer[4] = 1;    // +8
    buffer[5] = 0x81; // -8
    buffer[6] = 127;  // +16384
    buffer[7] = 127;  // +16384 wraps
    // Four codes grow to 8 bytes. With the input at the tail, sample 2 overwrites bytes 4 and 5
    // when their codes are already used; input at the front would be lost before it was read.
    DpcmDecode(buffer.data() + 4, 4, buffer.data(), f, s);
    const auto at = [&](int i) {
        return static_cast<int16_t>(buffer[2 * i] | buffer[2 * i + 1] << 8);
    };
    EXPECT_EQ(at(0), 8);
    EXPECT_EQ(at(1), 0);
    EXPECT_EQ(at(2), 16384);
    // The sum reaches 32768, one past the 16-bit maximum, and wraps.
    EXPECT_EQ(at(3), -32768);
    f.kind = 3;
    s.Reset(16);
    // The high nibble 3 adds 128; B is 3 with the sign bit 8 set and takes it away again.
    const uint8_t nib = 0x3B; // +128, -128
    uint8_t out[4];
    DpcmDecode(&nib, 1, out, f, s);
    EXPECT_EQ(static_cast<int16_t>(out[0] | out[1] << 8), 128);
    EXPECT_EQ(static_cast<int16_t>(out[2] | out[3] << 8), 0);
}

} // namespace
