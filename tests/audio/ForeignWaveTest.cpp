// WAVE files made by another program (sox) play as they are: 11025, 22050 and 44100 Hz,
// mono and stereo, 8 and 16 bits, each as the first sample so the output takes its format.
#include "AudioFixture.h"

#include <cstdlib>
#include <filesystem>

namespace {

// Has sox generate short two-tone WAVE files in twelve formats, plays each by its number from the
// PATCH folder and compares the capture with the file's own PCM data. The files are written before
// the manager starts. Each sample ends before the next begins, so the output format is chosen anew
// every time. Without sox the test is skipped.
bool HaveSox() {
    return std::system("sox --version >/dev/null 2>&1") == 0;
}

// The PCM bytes of a WAVE file, found by walking its chunks.
std::string WaveData(const std::string& file) {
    // The chunks begin behind the 12 bytes of "RIFF", the file size and "WAVE".
    size_t at = 12;
    while (at + 8 <= file.size()) {
        // The size is little-endian. The casts to uint8_t keep bytes from 0x80 up from being
        // sign-extended into the higher bits.
        const uint32_t size = static_cast<uint8_t>(file[at + 4]) |
                              static_cast<uint8_t>(file[at + 5]) << 8 |
                              static_cast<uint8_t>(file[at + 6]) << 16 |
                              static_cast<uint32_t>(static_cast<uint8_t>(file[at + 7])) << 24;
        if (file.compare(at, 4, "data") == 0)
            return file.substr(at + 8, size);
        // Chunks are padded to an even length that their size leaves out: a chunk of size 5 takes
        // 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    // An empty result means no data chunk was found, and the caller asserts against it.
    return std::string();
}

TEST_F(AudioFixture, WaveFilesOfAnotherProgramPlayUnchanged) {
    if (!HaveSox())
        GTEST_SKIP() << "sox is not installed (Debian package sox): no foreign WAVE files";
    struct Case {
        uint16_t number;
        int rate, channels, bits;
    };
    std::vector<Case> cases;
    // Twelve cases take the numbers 31 to 42, which are also the file names.
    uint16_t n = 31;
    for (int rate : {11025, 22050, 44100})
        for (int channels : {1, 2})
            for (int bits : {8, 16})
                cases.push_back({n++, rate, channels, bits});
    const std::filesystem::path patch = install.Path("PATCH");
    std::filesystem::create_directories(patch);
    for (const Case& c : cases) {
        const std::string command = "sox -n -r " + std::to_string(c.rate) + " -c " +
                                    std::to_string(c.channels) + " -b " + std::to_string(c.bits) +
                                    " " + (patch / (std::to_string(c.number) + ".wav")).string() +
                                    " synth 0.05 sine 440 sine 660 vol 0.7";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    AudioWin& audio = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels, " +
                     std::to_string(c.bits) + " bits");
        const std::string data =
            WaveData(Sandbox::ReadFile(patch / (std::to_string(c.number) + ".wav")));
        ASSERT_FALSE(data.empty());
        HostWaveCaptureClear();
        ASSERT_GT(audio.Play(c.number, 0, 127, 0, 0), 0);
        Advance(300);
        // The tone lasts 50 ms. It has to be over here, or the next file would join a running mix
        // in this one's format.
        EXPECT_EQ(audio.GetActiveCount(), 0);
        EXPECT_EQ(static_cast<int>(HostWaveCaptureFormat().nSamplesPerSec), c.rate);
        EXPECT_EQ(HostWaveCaptureFormat().nChannels, c.channels);
        // The output is 16-bit: 8-bit samples widen (high byte 127 minus the value).
        std::vector<int16_t> expect;
        // Rounds down to whole groups of four bytes, so 551 bytes of data are compared up to 548.
        const size_t used = data.size() & ~size_t{3};
        if (c.bits == 16) {
            for (size_t i = 0; i + 1 < used; i += 2)
                expect.push_back(static_cast<int16_t>(static_cast<uint8_t>(data[i]) |
                                                      static_cast<uint8_t>(data[i + 1]) << 8));
        } else {
            for (size_t i = 0; i < used; ++i) {
                // A byte of 200 gives 127 - 200 = -73, or 0xB7, and so 0xB7FF; a byte of 100 gives
                // 0x1B00.
                const int u = static_cast<uint8_t>(data[i]);
                expect.push_back(
                    static_cast<int16_t>(((127 - u) & 0xFF) << 8 | (u > 127 ? 0xFF : 0)));
            }
        }
        const std::vector<int16_t> got = Capture16();
        ASSERT_GE(got.size(), expect.size());
        EXPECT_TRUE(std::equal(expect.begin(), expect.end(), got.begin()));
    }
}

} // namespace
