// The robot player's sound through the DirectSound manager: the even and odd samples
// interleaved, primers first, on both sides of the mix, and the stream ends with the robot.
#include "RobotSpecs.h"

namespace {

class RobotDirectSound : public RobotTest, public ::testing::WithParamInterface<uint16_t> {
protected:
    // One side of the stereo mix.
    static std::vector<int16_t> Side(int side) {
        const std::vector<int16_t> got = Capture16();
        std::vector<int16_t> out;
        for (size_t i = static_cast<size_t>(side); i < got.size(); i += 2)
            out.push_back(got[i]);
        return out;
    }
};

TEST_P(RobotDirectSound, ItsSoundIsTheEvenAndOddSamplesInterleavedPrimersFirst) {
    directSound = true;
    Start(ThreeCelRobot(GetParam()));
    Init();
    kernel.RobotResume();
    const std::vector<int32_t> shown = PlayToEnd();
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(kernel.RobotDoneYet(), 1);
    Advance(3000);
    for (int side = 0; side < 2; ++side) {
        int64_t first = -1;
        EXPECT_EQ(WrongThreeCelSamples(Side(side), &first), 0)
            << "side " << side << ", first at " << first;
    }
    EXPECT_EQ(Audio()->GetActiveCount(), 0); // the stream played out and ended
}

INSTANTIATE_TEST_SUITE_P(Versions, RobotDirectSound, ::testing::Values(5, 6));

} // namespace
