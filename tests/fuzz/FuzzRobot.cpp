// The robot file reader on arbitrary files: a file is refused at open, or every frame's
// video data, cels and chunks, audio block and the primers are read inside their
// buffers (a damaged frame is refused, never read or written past).
#include "FuzzSupport.h"
#include "Lzs.h"
#include "ResFile.h"
#include "RobotFile.h"

#include <algorithm>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    FuzzInstall();
    return 0;
}

namespace {
constexpr int32_t kMaxFrames = 64; // frames looked at per input

void ReadFrames(const RobotFile& robot) {
    static std::unique_ptr<uint8_t[]> codec(new uint8_t[kLzsContextSize]);
    std::vector<uint8_t> video, pixels, stretch;
    std::vector<RobotCel> cels;
    std::vector<uint8_t> audio(static_cast<size_t>(robot.AudioDataSize() + kRobotZeroLead));
    for (int32_t frame = 0; frame < std::min(robot.mFrameCount, kMaxFrames); ++frame) {
        int32_t position = 0, size = 0;
        if (robot.mHasAudio && robot.ReadAudioBlock(frame, audio.data(), position, size) &&
            (size < 0 || static_cast<size_t>(size) > audio.size()))
            __builtin_trap();
        if (!robot.ReadVideo(frame, video) || !ParseRobotCels(video.data(), video.size(), cels))
            continue;
        uint32_t largest = 0;
        for (const RobotCel& cel : cels)
            largest = std::max(largest, cel.Area());
        stretch.assign(largest, 0);
        for (const RobotCel& cel : cels) {
            pixels.assign(cel.Area(), 0);
            DecodeRobotCel(video.data(), cel, pixels.data(), pixels.size(), stretch.data(),
                           stretch.size(), reinterpret_cast<LzsContext*>(codec.get()));
        }
    }
    std::vector<uint8_t> even(static_cast<size_t>(robot.mEvenPrimer)),
        odd(static_cast<size_t>(robot.mOddPrimer));
    robot.ReadPrimers(even.data(), odd.data());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzServe("FUZZ.RBT", std::string_view(reinterpret_cast<const char*>(data), size));
    const int fd = ResFileOpen("FUZZ.RBT");
    if (fd < 0)
        return 0;
    try {
        RobotFile robot;
        robot.Open(fd, 0, 1);
        ReadFrames(robot);
    } catch (const FatalExit&) {
    }
    ResFileClose(fd);
    return 0;
}
