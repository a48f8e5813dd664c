// The movie device of the command interface: command strings parsed exactly, replies,
// frames on the clock, the notification at the end, and the forms it refuses.
#include "AviWriter.h"
#include "HostWindowFixture.h"
#include "Sandbox.h"

#include "winapi/AviReader.h"
#include "winapi/DirectSound.h"
#include "winapi/HostClock.h"
#include "winapi/HostWindows.h"
#include "winapi/Mci.h"
#include "winapi/MessageQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// What the presenter was handed, call by call.
struct Presented {
    HWND window;
    RECT destination;
    // Pixel 0 is enough to tell frames apart, since Movie gives it a different colour in each
    // frame. Keeping the value also avoids holding on to the picture pointer after the call.
    uint32_t firstPixel;
    int width, height;
};
// The presenter is a plain function without a context argument, so its record has to be global. A
// test that uses it clears it first.
std::vector<Presented> gPresented;
void RecordPresent(HWND window, const RECT& destination, const uint32_t* picture, int width,
                   int height) {
    gPresented.push_back({window, destination, picture[0], width, height});
}

// The 16-bit samples of the wave capture.
std::vector<int16_t> CapturedSamples() {
    // The bytes are copied into 16-bit values rather than cast in place, which keeps alignment out
    // of the matter. The channels stay interleaved, so a stereo capture gives two values per
    // moment.
    const std::vector<uint8_t> bytes = HostWaveCapture();
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Frame f: every pixel of palette index f + 1 (8-bit) with a stripe of index 200.
AviMovieSpec Movie(int frames, bool rle = false) {
    AviMovieSpec s;
    s.rle = rle;
    // Entry i holds i in bits 16 to 23, 255 - i in bits 8 to 15 and 7 below, so a colour tells its
    // index: index 3 gives 3, 252, 7.
    for (int i = 0; i < 256; ++i)
        s.palette.push_back(static_cast<uint32_t>(i << 16 | (255 - i) << 8 | 7));
    for (int f = 0; f < frames; ++f) {
        std::vector<uint32_t> p(static_cast<size_t>(s.width) * s.height,
                                static_cast<uint32_t>(f + 1));
        // The stripe is column 3 of every row and is the same in each frame, while the pixels
        // around it change.
        for (int y = 0; y < s.height; ++y)
            p[static_cast<size_t>(y) * s.width + 3] = 200;
        s.frames.push_back(p);
    }
    return s;
}

// Gives each test a virtual clock, no open devices and a folder for its movies. The tests talk to
// the device through command strings and look at the results through the Host calls.
class MciTest : public HostWindowTest {
protected:
    void SetUp() override {
        HostWindowTest::SetUp();
        // Time no longer follows the real clock, so positions can be checked to the exact frame.
        HostClockSetVirtual(true);
        HostMciReset();
    }
    void TearDown() override {
        // Devices go before the base class takes down its windows, the reverse of the order in
        // SetUp.
        HostMciReset();
        HostWindowTest::TearDown();
    }
    std::string Write(const std::string& name, const AviMovieSpec& spec) {
        return box.WriteInstallFile(name, AviFileBytes(spec)).string();
    }
    // Folds both outcomes into one string: the reply on success, which may be empty, or "error"
    // and the code. One comparison thus checks both. It passes no window, so a play that has to
    // notify one calls mciSendStringA itself.
    static std::string Send(const std::string& command, MCIERROR* error = nullptr) {
        char reply[256] = {};
        const MCIERROR e = mciSendStringA(command.c_str(), reply, sizeof(reply), nullptr);
        if (error != nullptr)
            *error = e;
        return e == 0 ? std::string(reply) : "error " + std::to_string(e);
    }
    Sandbox box;
};

TEST_F(MciTest, CommandsOfTheMoviePlayerAnswerAsTheyShould) {
    // The blank in the file name makes the quotes in the open command necessary.
    const std::string path = Write("MOVIES/a b.avi", Movie(10));
    EXPECT_EQ(Send("open \"" + path + "\" alias zilMovie3 wait"), "");
    // The reply is left, top, width and height; the movie is 32 by 24 pixels.
    EXPECT_EQ(Send("where zilMovie3 source max wait"), "0 0 32 24");
    EXPECT_EQ(Send("put zilMovie3 destination at 10 20 64 48 wait"), "");
    EXPECT_EQ(Send("status zilMovie3 length wait"), "10");
    EXPECT_EQ(Send("status zilMovie3 position wait"), "0");
    EXPECT_EQ(Send("status zilMovie3 frames skipped wait"), "0");
    // The two blanks before "to" are deliberate: a run of blanks must separate words as a single
    // one does.
    EXPECT_EQ(Send("seek zilMovie3  to 4"), "");
    EXPECT_EQ(Send("status zilMovie3 position wait"), "4");
    // Cueing moves the movie as a seek does, so the picture checked below is frame 2 and not frame
    // 4.
    EXPECT_EQ(Send("cue zilMovie3 output to 2"), "");
    EXPECT_EQ(Send("setvideo zilMovie3 palette handle to wait"), "");
    EXPECT_EQ(Send("window zilMovie3 handle 1234 wait"), "");
    // The picture shows frame 2 through the palette.
    int w = 0, h = 0;
    const std::vector<uint32_t> picture = HostMciPicture("zilMovie3", &w, &h);
    ASSERT_EQ(picture.size(), 32u * 24u);
    // Frame 2 is filled with index 3, which gives 3 and 255 - 3 = 252. Pixel 3 lies in the stripe
    // of index 200, which gives 200 and 55.
    EXPECT_EQ(picture[0], static_cast<uint32_t>(3 << 16 | 252 << 8 | 7));
    EXPECT_EQ(picture[3], static_cast<uint32_t>(200 << 16 | 55 << 8 | 7));
    EXPECT_EQ(Send("close zilMovie3"), "");
    // One entry for each of the twelve commands sent, the close included; HostMciPicture is no
    // command and adds none. The log outlives the device.
    EXPECT_EQ(HostMciLog().size(), 12u);
    EXPECT_EQ(HostMciLog()[0], "open \"" + path + "\" alias zilMovie3 wait");
}

TEST_F(MciTest, WrongWordsAndDevicesAreErrors) {
    const std::string path = Write("m.avi", Movie(3));
    // This device must stay open through the whole table. Without it the rows that name m would
    // fail for want of a device and not for the word or number they are about.
    ASSERT_EQ(Send("open " + path + " alias m wait"), "");
    // The movie has frames 0 to 2, so 3 is the first number out of range, and a play from 2 to 1
    // is refused because it would end before it starts. The put command needs four numbers and
    // gets three.
    const struct {
        const char* command;
        MCIERROR error;
    } cases[] = {
        {"play nothing", MCIERR_INVALID_DEVICE_NAME},
        {"dance m", MCIERR_UNRECOGNIZED_COMMAND},
        {"status m colour wait", MCIERR_UNRECOGNIZED_KEYWORD},
        {"seek m to x", MCIERR_BAD_INTEGER},
        {"seek m to 3", MCIERR_OUTOFRANGE},
        {"play m from 2 to 1", MCIERR_OUTOFRANGE},
        {"put m destination at 1 2 3", MCIERR_UNRECOGNIZED_KEYWORD},
        {"open \"unclosed alias q", MCIERR_NO_CLOSING_QUOTE},
        {"open m.avi alias m", MCIERR_DUPLICATE_ALIAS},
        {"open missing.avi alias q", MCIERR_FILE_NOT_FOUND},
        {"stop m extra", MCIERR_UNRECOGNIZED_KEYWORD},
    };
    for (const auto& c : cases) {
        MCIERROR e = 0;
        Send(c.command, &e);
        EXPECT_EQ(e, c.error) << c.command;
        char text[128] = {};
        // Each of these codes must also have a text of its own to show, not just a number.
        EXPECT_TRUE(mciGetErrorStringA(e, text, sizeof(text)));
        EXPECT_NE(text[0], 0);
    }
}

TEST_F(MciTest, APlayWithNotifyPostsTheEndToItsWindow) {
    const std::string path = Write("m.avi", Movie(10, true));
    ASSERT_EQ(Send("open \"" + path + "\" alias zilMovie0 wait"), "");
    RegisterRecorder("MovieOwner");
    const HWND window =
        CreateWindowExA(0, "MovieOwner", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(mciSendStringA("play zilMovie0 from 2 to 5 notify", nullptr, 0, window), 0u);
    HostClockAdvance(250); // 2.5 frames of 100 ms
    // Starting at 2, two and a half frames lead to 4.5, and the position counts whole frames.
    EXPECT_EQ(Send("status zilMovie0 position wait"), "4");
    MSG m;
    // The play from 2 to 5 lasts 300 ms and only 250 have passed, so no notification may be queued
    // yet.
    EXPECT_FALSE(PeekMessageA(&m, nullptr, MM_MCINOTIFY, MM_MCINOTIFY, PM_NOREMOVE));
    // Now 450 ms have passed, well beyond the end; the position must stop at 5 and not run on to
    // 6.
    HostClockAdvance(200);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, MM_MCINOTIFY, MM_MCINOTIFY, PM_REMOVE));
    EXPECT_EQ(m.hwnd, window);
    EXPECT_EQ(m.wParam, MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(Send("status zilMovie0 position wait"), "5");
    // The run-length frames built up to frame 5.
    const std::vector<uint32_t> picture = HostMciPicture("zilMovie0", nullptr, nullptr);
    // Frame 5 is filled with index 6, hence 6 and 255 - 6 = 249.
    EXPECT_EQ(picture[0], static_cast<uint32_t>(6 << 16 | 249 << 8 | 7));
    // A paused play does not move; a play with wait passes its time before it answers.
    ASSERT_EQ(Send("play zilMovie0 from 0 to 9"), "");
    // Paused before any time has passed, so the position must still be 0 after half a second.
    ASSERT_EQ(Send("pause zilMovie0"), "");
    HostClockAdvance(500);
    EXPECT_EQ(Send("status zilMovie0 position wait"), "0");
    const DWORD before = timeGetTime();
    // Without "from", the play goes on from frame 0. Reaching frame 9 takes nine frames of 100 ms,
    // and the command itself moves the virtual clock by those 900 ms.
    ASSERT_EQ(Send("play zilMovie0 wait"), "");
    EXPECT_GE(timeGetTime() - before, 900u);
    EXPECT_EQ(Send("status zilMovie0 position wait"), "9");
}

TEST_F(MciTest, ThePictureGoesToTheWindowAtThePlacedRectangleAsFramesChange) {
    const std::string path = Write("m.avi", Movie(10));
    gPresented.clear();
    HostMciSetPresenter(RecordPresent);
    ASSERT_EQ(Send("open \"" + path + "\" alias zilMovie0 wait"), "");
    ASSERT_EQ(Send("put zilMovie0 destination at 10 20 64 48 wait"), "");
    ASSERT_EQ(Send("window zilMovie0 handle 4660 wait"), "");
    // Three commands lead to two pictures: one without a window and one for the named window,
    // which already carries the rectangle from the put command.
    ASSERT_EQ(gPresented.size(), 2u);
    EXPECT_EQ(gPresented[0].window, nullptr) << "its own window until one is named";
    const Presented& placed = gPresented[1];
    // The handle in a command is a decimal number, taken as the value of the window handle.
    EXPECT_EQ(placed.window, reinterpret_cast<HWND>(uintptr_t{4660}));
    EXPECT_EQ(placed.destination.left, 10);
    EXPECT_EQ(placed.destination.top, 20);
    // The command gives width and height while RECT holds edges: 10 + 64 = 74 and 20 + 48 = 68.
    EXPECT_EQ(placed.destination.right, 74);
    EXPECT_EQ(placed.destination.bottom, 68);
    // The picture comes in the movie's own size although the rectangle is 64 by 48, so stretching
    // is left to the presenter.
    EXPECT_EQ(placed.width, 32);
    EXPECT_EQ(placed.height, 24);
    EXPECT_EQ(placed.firstPixel, static_cast<uint32_t>(1 << 16 | 254 << 8 | 7)); // frame 0

    ASSERT_EQ(Send("play zilMovie0 from 0 to 9"), "");
    // Counted after the play command, so the checks below hold whether or not starting a play
    // presents a picture.
    const size_t atStart = gPresented.size();
    // The clock alone draws nothing; the next look at the queue shows frame 3.
    HostClockAdvance(350);
    EXPECT_EQ(gPresented.size(), atStart);
    MSG m;
    PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE);
    // At 350 ms the movie stands at 3.5, so frame 3 is due, with index 4. Frames 1 and 2 are
    // passed over and not made up for: the count grows by one.
    ASSERT_EQ(gPresented.size(), atStart + 1);
    EXPECT_EQ(gPresented.back().firstPixel, static_cast<uint32_t>(4 << 16 | 251 << 8 | 7));
    // The same frame is not drawn twice.
    PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE);
    EXPECT_EQ(gPresented.size(), atStart + 1);
    // A seek shows its frame at once.
    ASSERT_EQ(Send("seek zilMovie0  to 7"), "");
    EXPECT_EQ(gPresented.back().firstPixel, static_cast<uint32_t>(8 << 16 | 247 << 8 | 7));
    // Takes the recorder out again, so that pictures of later tests do not land in gPresented.
    HostMciSetPresenter(nullptr);
}

TEST_F(MciTest, TheSoundPlaysFromTheFrameIntoTheWaveOutputAndStopsWithThePlay) {
    // Frame f's sound is a level of 1000 * (f + 1): 16-bit mono, 100 ms a frame.
    AviMovieSpec s = Movie(10);
    // At 22050 samples a second, a frame of 100 ms holds 2205 samples, the count written per frame
    // below.
    s.soundRate = 22050;
    s.soundBits = 16;
    for (int f = 0; f < 10; ++f)
        for (int i = 0; i < 2205; ++i) {
            // The highest level is 10000, which fits 16 bits. The low byte is stored first.
            const auto v = static_cast<int16_t>(1000 * (f + 1));
            s.sound.push_back(static_cast<uint8_t>(v & 0xFF));
            s.sound.push_back(static_cast<uint8_t>(v >> 8));
        }
    const std::string path = Write("s.avi", s);
    HostWaveCaptureClear();
    ASSERT_EQ(Send("open \"" + path + "\" alias zilMovie0 wait"), "");
    // The sound buffer exists from the open on, before anything plays.
    ASSERT_EQ(HostDirectSoundBuffers().size(), 1u);
    ASSERT_EQ(Send("play zilMovie0 from 5 to 9"), "");
    // Twenty steps of 10 ms make 200 ms, the length of frames 5 and 6.
    for (int i = 0; i < 20; ++i)
        HostClockAdvance(10);
    ASSERT_EQ(Send("pause zilMovie0"), "");
    // The mix (22050 Hz stereo) starts with the sound of frame 5 and follows the stream.
    std::vector<int16_t> samples = CapturedSamples();
    // Silence before the sound is skipped. The first level must be 1000 * 6 exactly: a play that
    // began with the start of the stream would show 1000 here.
    const auto first = std::find_if(samples.begin(), samples.end(), [](int16_t v) { return v; });
    ASSERT_NE(first, samples.end()) << "the movie's sound reached the output";
    EXPECT_EQ(*first, 6000);
    // Frame 6 has level 7000 and fills up to 2205 * 2 = 4410 values in stereo; asking for 2000
    // leaves room for a delay before the sound starts.
    EXPECT_GT(std::count(samples.begin(), samples.end(), 7000), 2000);
    // Paused, the output falls silent once what was mixed ahead has played.
    for (int i = 0; i < 30; ++i)
        HostClockAdvance(10);
    // Cleared only after the 300 ms above, since sound mixed ahead of the pause would otherwise
    // count against the silence.
    HostWaveCaptureClear();
    for (int i = 0; i < 30; ++i)
        HostClockAdvance(10);
    samples = CapturedSamples();
    // The output goes on while paused and delivers zeros. An empty capture would pass the count
    // below without proving anything.
    EXPECT_FALSE(samples.empty());
    EXPECT_EQ(std::count(samples.begin(), samples.end(), 0),
              static_cast<ptrdiff_t>(samples.size()));
    // Closing the device releases its sound.
    ASSERT_EQ(Send("close zilMovie0"), "");
    EXPECT_TRUE(HostDirectSoundBuffers().empty());
    HostWaveCaptureClear();
}

// Four ways to be refused with one code: a video codec, a sound format, a file cut in half, and a
// RIFF file of another kind.
TEST_F(MciTest, OtherCodecsAndDamagedFilesAreRefused) {
    AviMovieSpec mjpeg = Movie(2);
    mjpeg.codec = "MJPG";
    AviMovieSpec adpcm = Movie(2);
    adpcm.soundRate = 11025;
    adpcm.sound.assign(2000, 128);
    adpcm.soundFormat = 2;
    std::string cut = AviFileBytes(Movie(2));
    cut.resize(cut.size() / 2);
    const std::string files[] = {Write("j.avi", mjpeg), Write("a.avi", adpcm),
                                 box.WriteInstallFile("c.avi", cut).string(),
                                 box.WriteInstallFile("t.avi", "RIFF....WAVE").string()};
    for (const std::string& f : files) {
        MCIERROR e = 0;
        // The alias is the same each time, so a refused open must not keep it; the next file would
        // then fail as a duplicate alias instead.
        Send("open \"" + f + "\" alias x wait", &e);
        EXPECT_EQ(e, MCIERR_INVALID_FILE) << f;
    }
    std::string why;
    AviReader reader;
    const std::string bytes = AviFileBytes(mjpeg);
    // The command interface answers with a code alone, so the reader is asked directly for the
    // reason in words.
    EXPECT_FALSE(reader.Open(std::vector<uint8_t>(bytes.begin(), bytes.end()), why));
    EXPECT_EQ(why, "its video codec \"MJPG\" is not supported");
}

TEST(AviReaderTest, SoundAndUncompressedFormsRead) {
    AviMovieSpec s = Movie(3);
    // With 24 bits a pixel is a colour and no palette index. The factor below gives the three
    // bytes different values, 3 becoming 0x030609, so swapped channels would show.
    s.bitCount = 24;
    s.topDown = true;
    for (auto& f : s.frames)
        for (auto& p : f)
            p = p * 0x010203u;
    s.soundRate = 22050;
    s.soundBits = 16;
    s.soundChannels = 2;
    // The bytes count up and wrap at 256. At four bytes per stereo sample, 1200 make 300 whole
    // ones.
    for (int i = 0; i < 1200; ++i)
        s.sound.push_back(static_cast<uint8_t>(i));
    const std::string bytes = AviFileBytes(s);
    AviReader reader;
    std::string why;
    ASSERT_TRUE(reader.Open(std::vector<uint8_t>(bytes.begin(), bytes.end()), why)) << why;
    EXPECT_EQ(reader.FrameCount(), 3);
    EXPECT_EQ(reader.FrameMicroseconds(), 100000u);
    EXPECT_EQ(reader.SoundRate(), 22050);
    EXPECT_EQ(reader.SoundBits(), 16);
    EXPECT_EQ(reader.SoundChannels(), 2);
    EXPECT_EQ(reader.SoundBytes(), s.sound);
    // Goes straight to frame 2 without showing the two before it.
    reader.ShowFrame(2);
    EXPECT_EQ(reader.Picture()[0], 3u * 0x010203u);
    // 200 * 0x010203 is 0xC99258 with the carries between the bytes. That fits 24 bits, so the
    // mask changes nothing.
    EXPECT_EQ(reader.Picture()[3], 200u * 0x010203u & 0xFFFFFF);
}

} // namespace
