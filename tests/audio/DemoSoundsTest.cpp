// The demo installation's interface sounds play through the manager.
#include "AudioFixture.h"

#include "DemoSounds.h"

namespace {

// Writes the demo sounds into the install folder before the manager starts, then checks that each
// one ends and can be heard.
TEST_F(AudioFixture, DemoInterfaceSoundsPlay) {
    std::string error;
    ASSERT_TRUE(WriteDemoSounds(install.Box().InstallDir(), &error)) << error;
    AudioWin& audio = Start();
    for (uint16_t n : {kDemoClickSound, kDemoChimeSound, kDemoTickSound}) {
        HostWaveCaptureClear();
        ASSERT_GT(audio.Play(n, 0, 127, 0, 0), 0) << n;
        Advance(600);
        EXPECT_EQ(audio.GetActiveCount(), 0) << n;
        const std::vector<int16_t> got = Capture16();
        // Silence is captured as zeros, so enough samples beyond 2000 either way show real sound.
        EXPECT_GT(
            std::count_if(got.begin(), got.end(), [](int16_t s) { return s > 2000 || s < -2000; }),
            100)
            << n;
    }
}

} // namespace
