/*
 * Checks the start-up helpers mostly through the globals they leave behind: the token table and
 * configuration name split from the command line, the settings that the display check clears, and
 * the answers of the message boxes and the disc check. Tests that need a configuration write
 * RESOURCE.WIN into a Sandbox, and boxes and dialogs get their answers scripted before the call.
 * Paths that end the program are caught with EXPECT_FATAL, so globals can still be examined
 * afterwards. The display tests share a fixture that saves and restores the settings flags,
 * because these outlive a test.
 */
#include "WinStartup.h"
#include "Config.h"
#include "FatalHook.h"
#include "Sandbox.h"
#include "ScriptedBoxes.h"
#include "ShellBoxes.h"
#include "ShellServices.h"
#include "StartupState.h"
#include "WindowsSettings.h"

#include "winapi/Dialog.h"
#include "winapi/HostWindows.h"
#include "winapi/WaveOut.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Starts at 1 because gTokenCount includes slot 0, which these tests don't compare; three typed
// tokens give a count of 4.
std::vector<std::string> Tokens() {
    std::vector<std::string> out;
    for (int i = 1; i < gTokenCount; ++i)
        out.push_back(gTokenTable[i]);
    return out;
}
} // namespace

TEST(ReadCommandLine, TokensAndTheConfigurationName) {
    Sandbox sandbox;
    sandbox.WriteInstallFile("RESOURCE.WIN", "[Windows]\n");
    sandbox.WriteInstallFile("second.cfg", "[Windows]\n");
    struct Case {
        const char* line;
        std::vector<std::string> tokens;
        std::string configFile; // file the check found (the name is upper case)
    } cases[] = {
        {"", {}, "RESOURCE.WIN"},
        {"first.cfg -R second.cfg", {"first.cfg", "-R", "second.cfg"}, "SECOND.CFG"},
        {"second.cfg  ", {"second.cfg", ""}, "RESOURCE.WIN"}, // empty last token: the default
        {"  /v -X", {"/v", "-X"}, "RESOURCE.WIN"},
    };
    // The cases run one after another on the same globals, so a shorter token list also shows that
    // nothing lingers from the call before.
    for (const Case& c : cases) {
        ReadCommandLine(c.line);
        EXPECT_EQ(Tokens(), c.tokens) << c.line;
        std::string found = gCommandLineConfigName;
        // When there is no slash, find_last_of answers npos and adding 1 wraps to 0, so the whole
        // name is compared.
        EXPECT_EQ(found.substr(found.find_last_of('/') + 1), c.configFile) << c.line;
    }
    EXPECT_EQ(std::string(gProgramFolder).back(), '/');
}

TEST(ReadCommandLine, LongLinesStayInTheTokenTable) {
    Sandbox sandbox;
    sandbox.WriteInstallFile("RESOURCE.WIN", "[Windows]\n");
    std::string line;
    for (int i = 0; i < 12; ++i)
        line += "-o" + std::to_string(i) + " ";
    // The last token has 301 characters and comes after twelve short ones, so both the slot count
    // and the text space are put under pressure.
    line += "-" + std::string(300, 'x');
    ReadCommandLine(line.c_str());
    EXPECT_EQ(gTokenCount, 10); // nine tokens kept
    // "-o0" sits in slot 1, so slot 9 holds the ninth token; "-o9" and what follows are dropped.
    EXPECT_EQ(std::string(gTokenTable[9]), "-o8");
    std::string longName(400, 'N');
    EXPECT_FATAL(ReadCommandLine(longName.c_str()), 1, "Can't open configuration file");
    // The limits are checked after a call that failed, so they must hold on that path too. Each
    // token is counted with its terminating zero.
    size_t used = 0;
    for (int i = 1; i < gTokenCount; ++i)
        used += std::strlen(gTokenTable[i]) + 1;
    EXPECT_LE(used, static_cast<size_t>(kTokenTextSize));
    EXPECT_LT(std::strlen(gCommandLineConfigName), sizeof gCommandLineConfigName);
}

TEST(ReadCommandLine, AMissingConfigurationEndsWithCodeOne) {
    Sandbox sandbox;
    ScriptedBoxes boxes({IDOK});
    EXPECT_FATAL(ReadCommandLine("MISSING.WIN"), 1, "Can't open configuration file");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, "Error");
    EXPECT_NE(boxes.Shown()[0].text.find("MISSING.WIN.\nPlease run Setup."), std::string::npos);
}

namespace {
class DisplayCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostResetWindows();
        RegisterStartupDialogs();
        HostClearShownDialogs();
        // The order matters: TearDown puts the values back by index.
        mSaved = {useaudio, requiredac, confirmdac, useDirectSound, useDirectDraw};
        gShellServices = ShellServices{};
        mFile = mSandbox.WriteInstallFile("RESOURCE.WIN", "[Windows]\nconfirmdac=T\ntitle=T\n");
        gConfigFileName = mFile.string();
    }
    void TearDown() override {
        HostSetWaveDeviceAvailable(true);
        HostScriptDialogChoices({});
        useaudio = mSaved[0];
        requiredac = mSaved[1];
        confirmdac = mSaved[2];
        useDirectSound = mSaved[3];
        useDirectDraw = mSaved[4];
        gShellServices = ShellServices{};
    }
    // Reads the file from disk, so it sees a key that was really removed and not merely a changed
    // flag.
    bool KeyRemoved() const {
        return Sandbox::ReadFile(mFile).find("confirmdac") == std::string::npos;
    }

    Sandbox mSandbox;
    std::filesystem::path mFile;
    std::vector<int> mSaved;
};
} // namespace

TEST_F(DisplayCheckTest, TheEmulatedDisplayPassesAndProbesClearMissingFeatures) {
    CheckDisplay();
    EXPECT_EQ(displayColors, 256);
    EXPECT_EQ(trueColorDisplay, 1); // no hardware palette
    EXPECT_EQ(useaudio, 1);
    EXPECT_EQ(useDirectSound, 1); // DirectSound comes with the wave output
    EXPECT_EQ(useDirectDraw, 0);
    EXPECT_TRUE(HostShownDialogs().empty());
}

TEST_F(DisplayCheckTest, WithoutAWaveOutputDirectSoundIsTurnedOff) {
    HostSetWaveDeviceAvailable(false);
    // With both flags at 0 the check is expected to return normally although the device is
    // missing.
    requiredac = 0;
    confirmdac = 0;
    // Set to 1 by hand so that the 0 found afterwards must come from the check.
    useDirectSound = 1;
    CheckDisplay();
    HostSetWaveDeviceAvailable(true);
    EXPECT_EQ(useDirectSound, 0);
}

TEST_F(DisplayCheckTest, AMissingWaveDeviceAsksOrEnds) {
    HostSetWaveDeviceAvailable(false);
    {
        // confirmdac: the box with the device's error, then dialog 100; the ticked box
        // removes the key.
        ScriptedBoxes boxes({IDOK});
        // Each scripted choice is a button and the state of the tick box.
        HostScriptDialogChoices({{IDOK, true}});
        CheckDisplay();
        EXPECT_EQ(useaudio, 0);
        EXPECT_EQ(boxes.Shown()[0].caption, "waveOutOpen");
        EXPECT_EQ(HostShownDialogs(), std::vector<int>{100});
        EXPECT_EQ(dacNoAsk, BST_CHECKED);
        EXPECT_TRUE(KeyRemoved());
    }
    {
        ScriptedBoxes boxes({IDOK});
        HostScriptDialogChoices({{IDCANCEL, false}});
        EXPECT_FATAL(CheckDisplay(), 1, "");
    }
    {
        requiredac = 1;
        ScriptedBoxes boxes({IDOK});
        // Emptied first, so the single 200 expected below can only come from this call.
        HostClearShownDialogs();
        EXPECT_FATAL(CheckDisplay(), 1, "");
        EXPECT_EQ(HostShownDialogs(), std::vector<int>{200});
    }
}

TEST(MessageBoxes, YesNoAnswersOneForNo) {
    ScriptedBoxes boxes({IDNO, IDYES, IDOK});
    char text[] = "Question";
    // The answers are used in order: No gives 1, Yes gives 0, and the plain box passes IDOK
    // through.
    EXPECT_EQ(ShowYesNoBox(text, "Caption"), 1);
    EXPECT_EQ(ShowYesNoBox(text, "Caption"), 0);
    EXPECT_EQ(ShowMessageBox(text, "Caption"), IDOK);
    EXPECT_EQ(boxes.Shown()[0].type & MB_TASKMODAL, static_cast<UINT>(MB_TASKMODAL));
}

TEST(CheckGameDisc, AnEmptyKeySkipsTheCheckAndRetryLooksAgain) {
    Sandbox sandbox;
    gConfigFileName = sandbox.WriteInstallFile("RESOURCE.WIN", "[Windows]\n").string();
    EXPECT_EQ(CheckGameDisc(), 1);
    gConfigFileName = sandbox.WriteInstallFile("RESOURCE.WIN", "[Windows]\nCD:=D:\n").string();
    {
        // Retry repeats the search, which fails again and shows a second box; Cancel then gives 0.
        ScriptedBoxes boxes({IDRETRY, IDCANCEL});
        EXPECT_EQ(CheckGameDisc(), 0);
        EXPECT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[0].text,
                  "Please insert a Vexholt in Belmor CD into your CD-ROM drive.");
    }
    sandbox.WriteInstallFile("RESOURCE/8500.VMD", "movie");
    // No answers are scripted, since the file just written should satisfy the check without a
    // question.
    ScriptedBoxes none({});
    EXPECT_EQ(CheckGameDisc(), 1);
}
