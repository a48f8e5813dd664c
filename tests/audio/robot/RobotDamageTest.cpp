// Damaged robot files: a damaged header or table is refused at open with a report naming
// it; a frame whose cels or chunks do not fit is not shown and play goes on; audio blocks
// of impossible sizes are no audio.
#include "RobotSpecs.h"

#include "ByteOrder.h"
#include "FatalHook.h"
#include "MemoryMgr.h"

namespace {

// Body offsets are resource offsets less the two bytes of the type header.
void Put16(std::string& bytes, size_t resourceOffset, uint32_t v) {
    StoreU16(reinterpret_cast<uint8_t*>(bytes.data()) + resourceOffset - 2, v);
}

class RobotDamage : public RobotTest {
protected:
    void StartBytes(const std::string& bytes) {
        install.WritePatch(kResRobot, kRobot, bytes);
        install.Start();
    }
};

TEST_F(RobotDamage, ADamagedHeaderIsRefusedAtOpen) {
    const std::string good = RobotBytes(ThreeCelRobot(6, 2));
    struct Case {
        const char* what;
        size_t offset;
        uint32_t value;
        const char* report;
    };
    const Case cases[] = {
        {"signature", 4, 'x', "Resource is not Robot type!"},
        {"version 4", 6, 4, "Unsupported version of Robot resource"},
        {"version 7", 6, 7, "Unsupported version of Robot resource"},
        {"rate 0", 28, 0, "Damaged robot 300: its frame rate is outside 1 to 120"},
        {"rate 121", 28, 121, "Damaged robot 300: its frame rate is outside 1 to 120"},
        {"rate -5", 28, 0xFFFB, "its frame rate is outside 1 to 120"},
        {"audio block 7", 8, 7, "Damaged robot 300: its audio block is smaller than its header"},
        {"primer packing", 64, 1, "Unknown audio header compression type"},
        {"a huge cel area", 38, 0x7FFF, "a preallocated cel is larger than any screen"},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        Put16(bytes, c.offset, c.value);
        StartBytes(bytes);
        SCOPED_TRACE(c.what);
        EXPECT_FATAL(Init(), 255, c.report);
        kernel.RobotTerminate();
    }
    // Cut inside the tables (after the header and the palette), or missing altogether.
    RobotSpec silent = ThreeCelRobot(6, 2);
    silent.sound = false;
    StartBytes(RobotBytes(silent).substr(0, 58 + 1200 + 100));
    EXPECT_FATAL(Init(), 255, "Read error on robot: 300");
    kernel.RobotTerminate();
    install.Start();
    EXPECT_FATAL(kernel.RobotInit(301, plane->mId, 0, 0, 0, 128), 255,
                 "Could not open Robot resource 301");
}

TEST_F(RobotDamage, APaletteBlockOver1200BytesKeepsItsFirst1200) {
    RobotSpec spec = ThreeCelRobot(6, 2);
    spec.palette.clear();
    for (int i = 0; i < 1500; ++i)
        spec.palette += static_cast<char>(i % 199);
    Start(spec, false);
    Init();
    EXPECT_EQ(std::string(Player().File().mPalette.begin(), Player().File().mPalette.end()),
              spec.palette.substr(0, 1200));
    // The tables after the block are read where they are.
    kernel.RobotShowFrame(1, 50000, 50000, 50000);
    Frame();
    EXPECT_EQ(Pixel(kX + 5, kY + 5), 41);
}

// A frame's video data (its first cel's pixels 41), to be changed.
std::string GoodVideo() {
    return RobotVideoBytes(ThreeCelRobot(6, 2).frames[1]);
}
std::string WithField(size_t offset, uint32_t value, size_t size = 2) {
    std::string v = GoodVideo();
    auto* p = reinterpret_cast<uint8_t*>(v.data()) + offset;
    if (size == 1)
        *p = static_cast<uint8_t>(value);
    else if (size == 2)
        StoreU16(p, value);
    else
        StoreU32(p, value);
    return v;
}

struct VideoCase {
    const char* what;
    std::string video;
};
// Cel 0's record starts at 2; its data (one stored chunk) at 24; the chunk's sizes at 24
// and 28, its type at 32.
std::vector<VideoCase> DamagedVideo() {
    const std::string good = GoodVideo();
    return {
        {"eleven cels", WithField(0, 11)},
        {"a negative cel count", WithField(0, 0xFFFF)},
        {"records past the data", good.substr(0, 20)},
        {"cel data past the video", WithField(2 + 14, 0xFFFF)},
        {"a packed size past the cel", WithField(24, 0x10000, 4)},
        {"more pixels than the cel holds", WithField(28, 201, 4)},
        {"a stored chunk longer than its bytes", WithField(24, 199, 4)},
        {"scale 0", WithField(2 + 1, 0, 1)},
        {"scale 101", WithField(2 + 1, 101, 1)},
        {"a scaled height of 0", WithField(2 + 1, 5, 1)},
        {"width 0", WithField(2 + 2, 0)},
        {"height -1", WithField(2 + 4, 0xFFFF)},
        {"no video at all", std::string(1, '\0')},
    };
}

TEST(RobotCels, RecordsAndChunksThatDoNotFitAreRefused) {
    std::vector<RobotCel> cels;
    const std::string good = GoodVideo();
    ASSERT_TRUE(ParseRobotCels(reinterpret_cast<const uint8_t*>(good.data()), good.size(), cels));
    EXPECT_EQ(cels.size(), 3u);
    EXPECT_EQ(cels[2].storedRows, 5);
    for (const VideoCase& c : DamagedVideo())
        EXPECT_FALSE(
            ParseRobotCels(reinterpret_cast<const uint8_t*>(c.video.data()), c.video.size(), cels))
            << c.what;
}

TEST_F(RobotDamage, AFrameWhoseCelsDoNotFitIsNotShownAndPlayGoesOn) {
    for (const VideoCase& c : DamagedVideo()) {
        RobotSpec spec = ThreeCelRobot(6, 3);
        spec.frames[1].rawVideo = c.video;
        Start(spec, false);
        Init();
        kernel.RobotShowFrame(0, 50000, 50000, 50000);
        Frame();
        kernel.RobotShowFrame(1, 50000, 50000, 50000);
        Frame();
        EXPECT_EQ(Player().CelCount(), 3) << c.what;
        EXPECT_EQ(Pixel(kX + 5, kY + 5), 40) << c.what; // frame 0 stays
        kernel.RobotShowFrame(2, 50000, 50000, 50000);
        Frame();
        EXPECT_EQ(Pixel(kX + 5, kY + 5), 42) << c.what;
        kernel.RobotTerminate();
    }
}

TEST_F(RobotDamage, AnUnknownChunkTypeEndsTheProgram) {
    RobotSpec spec = ThreeCelRobot(6, 2);
    spec.frames[1].rawVideo = WithField(32, 7);
    Start(spec, false);
    Init();
    EXPECT_FATAL(kernel.RobotShowFrame(1, 50000, 50000, 50000), 255, "Unknown compression type!");
}

TEST_F(RobotDamage, CelsPastThePreallocatedCountGetBuffersOfTheirOwn) {
    RobotSpec spec = ThreeCelRobot(6, 2);
    spec.preallocAreas = {200, 5000, 5000, 5000}; // only the first is made
    spec.preallocCount = 1;
    Start(spec, false);
    Init();
    kernel.RobotShowFrame(1, 50000, 50000, 50000);
    Frame();
    EXPECT_EQ(Pixel(kX + 5, kY + 5), 41);
    EXPECT_EQ(Pixel(kX + 30, kY + 5), 61);
    EXPECT_EQ(Pixel(kX + 52, kY + 20), 100);
}

TEST_F(RobotDamage, AudioBlocksOfImpossibleSizesAreNoAudio) {
    struct Case {
        int32_t size;
        int32_t queued; // bytes queued for frame 0
    };
    for (const Case& c : {Case{kFullBlock, kFullBlock}, Case{1000, 1000 + 2048},
                          Case{kFullBlock + 1, 0}, Case{-5, 0}}) {
        RobotSpec spec = ThreeCelRobot(6, 2);
        spec.frames[0].audio.assign(static_cast<size_t>(std::max(c.size, 0)), kRising);
        std::string bytes = RobotBytes(spec);
        if (c.size < 0) {
            // The data size field of frame 0's block, after its video data.
            const size_t packet = bytes.size() - 2 * (RobotVideoBytes(spec.frames[0]).size() + 8) -
                                  static_cast<size_t>(kFullBlock);
            StoreU32(reinterpret_cast<uint8_t*>(bytes.data()) + packet +
                         RobotVideoBytes(spec.frames[0]).size() + 4,
                     static_cast<uint32_t>(c.size));
        }
        install.WritePatch(kResRobot, kRobot, bytes);
        install.Start();
        Init();
        kernel.RobotResume(); // the primers
        Frame();              // frame 0 and its block
        const RobotAudioQueue& q = Player().AudioQueue();
        if (c.queued == 0) {
            EXPECT_EQ(q.Count(), 2) << c.size;
        } else {
            ASSERT_EQ(q.Count(), 3) << c.size;
            EXPECT_EQ(q.At(2).size, c.queued);
        }
        kernel.RobotTerminate();
    }
}

TEST_F(RobotDamage, AResumeFindsTheBlockThatSpansItsPositionWithTheAudioStartCountedOnce) {
    // Blocks of 1000 samples do not reach the next frame's block of their half.
    RobotSpec spec = ThreeCelRobot(6, 12);
    spec.audioBlockSize = 1000 + 8;
    for (auto& f : spec.frames)
        f.audio.assign(1000, kRising);
    Start(spec, false);
    Init();
    kernel.RobotShowFrame(10, 50000, 50000, 50000);
    kernel.RobotResume(); // sample 22050, inside block 2 only
    const RobotAudioQueue& q = Player().AudioQueue();
    ASSERT_GE(q.Count(), 1);
    EXPECT_EQ(q.At(0).position, 22050);
    EXPECT_EQ(q.At(0).size, 1000 - (22050 - RobotBlockPosition(spec, 2)) / 2);
}

TEST_F(RobotDamage, ABlockSaidToLieAfterTheResumeIsQueuedFromItsStart) {
    RobotSpec spec = ThreeCelRobot(6, 12);
    for (size_t i = 0; i < spec.frames[0].audio.size(); ++i)
        spec.frames[0].audio[i] = static_cast<char>(i % 251);
    spec.frames[0].audioPosition = 20000; // after the resume's position, 19844
    Start(spec, false);
    Init();
    kernel.RobotShowFrame(9, 50000, 50000, 50000);
    kernel.RobotResume();
    const RobotAudioQueue& q = Player().AudioQueue();
    ASSERT_GE(q.Count(), 1);
    EXPECT_EQ(q.At(0).position, 19844);
    auto* data = static_cast<const char*>(gMemoryMgr->Lock(q.At(0).handle));
    EXPECT_EQ(std::string(data, static_cast<size_t>(q.At(0).size)), spec.frames[0].audio);
    gMemoryMgr->Unlock(q.At(0).handle);
}

TEST_F(RobotDamage, ABlockLyingBeforeTheResumeLeavesNothingToQueue) {
    RobotSpec spec = ThreeCelRobot(6, 12);
    spec.frames[0].audioPosition = 2; // a block far behind where it is said to be
    Start(spec, false);
    Init();
    kernel.RobotShowFrame(9, 50000, 50000, 50000);
    kernel.RobotResume();
    const RobotAudioQueue& q = Player().AudioQueue();
    ASSERT_GE(q.Count(), 1);
    EXPECT_EQ(q.At(0).position, 19845); // block 1 from the next, odd sample
}

} // namespace
