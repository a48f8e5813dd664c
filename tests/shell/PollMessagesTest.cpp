/*
 * Checks how PollMessages empties the queue, pauses and resumes the game with the focus, ends the
 * program on WM_QUIT and keeps to its rate. A poll that finds the game paused waits for the focus,
 * and the idle hook plays the returning player during that wait. The order of service calls is
 * read from the fixture's log. The rate test moves the host clock by hand, so its steps don't
 * depend on real time.
 */
#include "ShellFixture.h"

#include "FatalHook.h"
#include "ScriptedBoxes.h"

namespace {
int gWaits = 0;
// The poll is waiting: the player comes back to the game.
void GainFocusWhenWaiting(void*) {
    ++gWaits;
    // The window is looked up by class name because sWindow is protected in the fixture and out of
    // reach for a free function.
    HostFocusInput(FindWindowA("ZilWin", nullptr), true);
}
} // namespace

TEST_F(ShellTest, FocusLossPausesAndTheNextPollWaitsForTheFocus) {
    HostFocusInput(sWindow, true);
    PollMessages();
    Log().clear();
    HostFocusInput(sWindow, false);
    PollMessages(); // deactivation twice (WM_ACTIVATE, WM_ACTIVATEAPP): one pause
    EXPECT_EQ(gamePaused, 1);
    // Each of the two messages logs its own "deactivate", but the calls that make up the pause
    // stand there once.
    EXPECT_EQ(Log(), (std::vector<std::string>{"deactivate", "vmd 1", "audio pause", "sound 1",
                                               "midi suspend", "deactivate"}));
    Log().clear();
    gWaits = 0;
    HostSetIdleHook(GainFocusWhenWaiting, nullptr);
    PollMessages();
    EXPECT_EQ(gWaits, 1);
    EXPECT_EQ(gamePaused, 0);
    std::vector<std::string> resume = {"palette",      "activate",    "vmd 0",
                                       "audio resume", "midi resume", "sound 0"};
    // More entries may follow, but the first six are fixed. The size is asserted first because
    // begin() + 6 would run past the end of a shorter log.
    ASSERT_GE(Log().size(), resume.size());
    EXPECT_EQ(std::vector<std::string>(Log().begin(), Log().begin() + 6), resume);
    EXPECT_EQ(GetCapture(), sWindow); // WM_SETFOCUS captured the mouse again
}

TEST_F(ShellTest, PauseOutsideAPollLeavesTheDigitalAudioAlone) {
    PauseGame();
    // Pauses do not nest: two calls log one "vmd 1", and a single resume ends them.
    PauseGame();
    EXPECT_EQ(gamePaused, 1);
    EXPECT_FALSE(Logged("audio pause"));
    EXPECT_EQ(Count("vmd 1"), 1);
    ResumeGame();
    EXPECT_FALSE(Logged("audio resume")); // resumes exactly what the pause paused
    EXPECT_TRUE(Logged("midi resume"));
    Log().clear();
    ResumeGame(); // not paused: nothing
    EXPECT_TRUE(Log().empty());
    gameRunning = 0;
    PauseGame(); // before the game runs: nothing
    EXPECT_EQ(gamePaused, 0);
}

TEST_F(ShellTest, QuitEndsTheProgramWithCodeOne) {
    PostQuitMessage(0);
    EXPECT_FATAL(PollMessages(), 1, "WM_QUIT");
    // The fatal report cuts the poll short, yet the depth has to be back at 0 before the next
    // poll.
    EXPECT_EQ(PollDepth(), 0);
    // Also while paused and waiting.
    PauseGame();
    PostMessageA(sWindow, WM_QUIT, 0, 0);
    EXPECT_FATAL(PollMessages(), 1, "WM_QUIT");
}

TEST_F(ShellTest, PollsDrainAtTheConfiguredRate) {
    enableMidi = 0;
    pollInterval = 100; // "asynccheckfreq" 10
    // Time since the last drain at each step: none yet, 50 (too soon), 100 (due), 99 (too soon),
    // 100 (due).
    struct Step {
        DWORD advance;
        bool drains;
    } steps[] = {{0, true}, {50, false}, {50, true}, {99, false}, {1, true}};
    for (const Step& s : steps) {
        HostClockAdvance(s.advance);
        PostMessageA(sWindow, WM_USER, 0, 0);
        PollMessages();
        MSG m;
        // A message still there means the poll did not drain. Taking it out leaves nothing behind
        // for the next step.
        bool left = PeekMessageA(&m, nullptr, WM_USER, WM_USER, PM_REMOVE);
        EXPECT_EQ(!left, s.drains) << "after " << s.advance;
    }
    enableMidi = 1; // MIDI on, an ordinary driver: every call drains
    PostMessageA(sWindow, WM_USER, 0, 0);
    PollMessages();
    MSG m;
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_USER, WM_USER, PM_REMOVE));
    useDirectSound = 0;
    PollMessages();
    EXPECT_TRUE(Logged("audio service"));
}
