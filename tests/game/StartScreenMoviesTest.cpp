// Enter on the start screen plays the demo movies in turn through the service object's
// movie operations and comes back to the start picture; Escape ends the show.
#include "AviMoviePlayer.h"
#include "DemoMovies.h"
#include "DemoResources.h"
#include "EventMgr.h"
#include "GameEntry.h"
#include "MovieFixture.h"
#include "RecordingMoviePlayers.h"
#include "Singletons.h"

#include "winapi/HostClock.h"
#include "winapi/Mci.h"
#include "winapi/MessageQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

MSG Key(UINT message, WPARAM key) {
    MSG m{};
    m.message = message;
    m.wParam = key;
    return m;
}

// The service object of the start-up, for the test's lifetime.
class ServiceObject {
public:
    explicit ServiceObject(KernelInterface* ki) : mSaved(gKernelInterface) {
        gKernelInterface = ki;
    }
    ~ServiceObject() { gKernelInterface = mSaved; }
    ServiceObject(const ServiceObject&) = delete;
    ServiceObject& operator=(const ServiceObject&) = delete;

private:
    KernelInterface* mSaved;
};

// An AVI slot whose wait ends as the test says.
class WaitingAviPlayer : public RecordingAviPlayer {
public:
    int32_t WaitForEnd(int32_t flags) override {
        RecordingAviPlayer::WaitForEnd(flags);
        return waitAnswer;
    }
    int32_t waitAnswer = 1;
};

TEST(StartScreenMovies, EnterPlaysTheThreeMoviesInTurnAndEscapeEndsTheShow) {
    KernelInterface kernel;
    ServiceObject service(&kernel);
    const std::vector<std::string> vmdShow = {"Open 1000 512", "Play 2", "Close",
                                              "Open 1001 512", "Play 2", "Close"};
    const std::vector<std::string> aviShow = {"Open 0 DEMO.AVI", "Put 0 240 190 0 0",
                                              "Play 0 0 0 2 1", "WaitForEnd 3", "Close 0"};
    {
        RecordingVmdPlayer vmd;
        WaitingAviPlayer avi;
        avi.result = 0;
        EXPECT_FALSE(StartScreenMessage(Key(WM_KEYUP, VK_RETURN)));
        EXPECT_FALSE(StartScreenMessage(Key(WM_KEYDOWN, VK_SPACE)));
        EXPECT_TRUE(vmd.calls.empty());
        ASSERT_TRUE(StartScreenMessage(Key(WM_KEYDOWN, VK_RETURN)));
        EXPECT_EQ(vmd.calls, vmdShow);
        // Centred: the VMD player's 320 x 200.
        ASSERT_EQ(vmd.playedWith.size(), 2u);
        EXPECT_EQ(vmd.playedWith[0].position.x, 160);
        EXPECT_EQ(vmd.playedWith[0].position.y, 140);
        EXPECT_EQ(avi.calls, aviShow);
    }
    {
        // Escape during the first movie: the rest is not played.
        RecordingVmdPlayer vmd;
        WaitingAviPlayer avi;
        avi.result = 0;
        vmd.playResult = 2;
        EXPECT_EQ(PlayDemoMovies(), 0);
        EXPECT_EQ(vmd.calls, std::vector<std::string>(vmdShow.begin(), vmdShow.begin() + 3));
        EXPECT_TRUE(avi.calls.empty());
    }
    {
        // Escape during the AVI stops it before it closes.
        RecordingVmdPlayer vmd;
        WaitingAviPlayer avi;
        avi.result = 0;
        avi.waitAnswer = 2;
        EXPECT_EQ(PlayDemoMovies(), 2);
        std::vector<std::string> stopped = aviShow;
        stopped.insert(stopped.end() - 1, "Stop 0");
        EXPECT_EQ(avi.calls, stopped);
    }
    {
        // Without the service object nothing plays.
        ServiceObject none(nullptr);
        RecordingVmdPlayer vmd;
        EXPECT_EQ(PlayDemoMovies(), 0);
        EXPECT_TRUE(vmd.calls.empty());
    }
}

// The real players over the demo installation on the headless screen.
class StartScreenShowTest : public MovieTest {
protected:
    void SetUp() override {
        MovieTest::SetUp();
        HostMciReset();
        std::string error;
        ASSERT_TRUE(WriteDemoMovies(install.Path(""), &error)) << error;
        install.SetKey("MovieDir", {"MOVIES"});
        install.Start();
        mSource->PutResource(kResPic, kDemoStartPictureNumber, DemoStartPicture());
        SetAviPlayer(&avi);
    }
    void TearDown() override {
        avi.Close(0);
        SetAviPlayer(nullptr);
        HostMciReset();
        MovieTest::TearDown();
    }
    std::vector<uint32_t> Frame() {
        std::vector<uint32_t> all;
        for (int32_t y = 0; y < 480; y += 4)
            for (int32_t x = 0; x < 640; x += 4)
                all.push_back(Captured(x, y));
        return all;
    }

    AviMoviePlayer avi;
    ServiceObject service{&kernel};
};

// Posts an Escape key-down to the kernel's events once the clock reaches a time.
struct EscapeAt {
    static void Hook(void* context, DWORD now) {
        auto* e = static_cast<EscapeAt*>(context);
        if (e->posted || now < e->at || gEventMgr == nullptr)
            return;
        e->posted = true;
        KernelEvent key;
        key.type = kEventKeyDown;
        key.message = VK_ESCAPE;
        gEventMgr->Post(key);
    }
    DWORD at;
    bool posted = false;
};

TEST_F(StartScreenShowTest, EnterPlaysTheDemoMoviesToTheirEndAndTheStartPictureComesBack) {
    ASSERT_TRUE(ShowStartPicture());
    const std::vector<uint32_t> start = Frame();
    const DWORD begin = timeGetTime();
    EXPECT_EQ(PlayDemoMovies(), 3);
    // Three seconds of VMD 1000, VMD 1001, and three seconds of the AVI, on the clock.
    EXPECT_GT(timeGetTime() - begin, 6000u);
    const std::vector<std::string> log = HostMciLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "play zilMovie0 notify"), log.end());
    EXPECT_EQ(log.back(), "close zilMovie0");
    EXPECT_TRUE(Frame() == start) << "the start picture is shown again";
    EXPECT_TRUE(alerts.alerts.empty());
}

TEST_F(StartScreenShowTest, EscapeDuringAMovieEndsTheShow) {
    ASSERT_TRUE(ShowStartPicture());
    const std::vector<uint32_t> start = Frame();
    // Escape one second into VMD 1000: no other movie plays.
    EscapeAt esc{timeGetTime() + 1000};
    const int hook = HostClockAddAdvanceHook(EscapeAt::Hook, &esc);
    const DWORD begin = timeGetTime();
    EXPECT_EQ(PlayDemoMovies(), 0);
    HostClockRemoveAdvanceHook(hook);
    EXPECT_TRUE(esc.posted);
    EXPECT_LT(timeGetTime() - begin, 1500u);
    EXPECT_TRUE(HostMciLog().empty());
    EXPECT_TRUE(Frame() == start);
}

} // namespace
