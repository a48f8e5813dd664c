/*
 * Checks how the [Windows] section of a configuration file becomes global settings. A test writes
 * the file into a sandbox, points gConfigFileName at it and calls ReadWindowsSection, then
 * compares the globals with what the lines should give: defaults for absent keys, corrected values
 * for bad ones, and settings that depend on one another. Message boxes are answered by a
 * ScriptedBoxes object, which has to exist before the read that shows them. The last test measures
 * time, to hold the reader to a single pass over the file.
 */
#include "WindowsSettings.h"
#include "Config.h"
#include "Sandbox.h"
#include "ScriptedBoxes.h"

#include "winapi/Profile.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Reads a section "Windows" of the given lines (a title is added unless given).
class WindowsSection : public ::testing::Test {
protected:
    // Puts the lines under the section header just as they are given. A section without a title
    // brings up a message box, so tests that expect no box for it pass a title line themselves.
    void Read(const std::string& lines) {
        box.WriteInstallFile("RESOURCE.WIN", "[Windows]\n" + lines);
        gConfigFileName = "C:\\RESOURCE.WIN";
        ReadWindowsSection();
    }
    // The settings are globals that outlive the sandbox; clearing the file name keeps later tests
    // from looking for a file that belonged to this one.
    void TearDown() override {
        gConfigFileName.clear();
        monodisp = 0;
    }
    Sandbox box;
};

} // namespace

TEST_F(WindowsSection, MissingKeysTakeTheirDefaults) {
    struct Case {
        const char* key;
        int* setting;
        int expected;
    } cases[] = {
        {"synthtype", &synthtype, 11},
        {"wwidth", &wwidth, 640},
        {"wheight", &wheight, 480},
        {"borderpixels", &borderpixels, 5},
        {"reservek", &reservek, 600},
        {"zilmink", &zilmink, 1500},
        {"zilmaxk", &zilmaxk, 16384},
        {"DSoundMSec", &DSoundMSec, 1000},
        {"AudioFeedMSec", &AudioFeedMSec, 2000},
        {"AudioIOBytes", &AudioIOBytes, 65536},
        {"cursorviewadd", &cursorviewadd, 0},
        {"maxCursorSize", &maxCursorSize, 4},
        {"forceppc", &forceppc, 0},
        {"asynccheckfreq", &asynccheckfreq, 10},
        {"pollInterval", &pollInterval, 100},
        {"monodisp", &monodisp, 0},
        {"reserveSize", &reserveSize, 36000},
        {"cacheSize1", &cacheSize1, 400},
        {"cacheSize2", &cacheSize2, 500},
        {"cacheSize3", &cacheSize3, 50},
        {"entrySize1", &entrySize1, 32},
        {"entrySize2", &entrySize2, 512},
        {"entrySize3", &entrySize3, 1200},
        {"midiBuffSize0", &midiBuffSize[0], 100},
        {"midiBuffSize5", &midiBuffSize[5], 65000},
        {"midiBuffSize9", &midiBuffSize[9], 0},
        {"confirmdac", &confirmdac, 1},
        {"requiredac", &requiredac, 0},
        {"confirmmidi", &confirmmidi, 0},
        {"usemidi", &usemidi, 1},
        {"useaudio", &useaudio, 1},
        {"confirmredbook", &confirmredbook, 0},
        {"titlebar", &titlebar, 1},
        {"titlebarfixed", &titlebarfixed, 0},
        {"lockmain", &lockmain, 0},
        {"lockaudio", &lockaudio, 0},
        {"showmem", &showmem, 0},
        {"shownews", &shownews, 0},
        {"doppctest", &doppctest, 1},
        {"allowresize", &allowresize, 1},
        {"allowtruecolor", &allowtruecolor, 1},
        {"trapclose", &trapclose, 1},
        {"colorcursor", &colorcursor, 0},
        {"maximized", &maximized, 0},
        {"enableMidi", &enableMidi, 0},
        {"leakCheck", &leakCheck, 0},
        {"maxMemLockable", &maxMemLockable, 1},
        {"useDirectSound", &useDirectSound, 1},
        {"smoothCursor", &smoothCursor, 0}, // off because colorcursor is off
        {"useDirectDraw", &useDirectDraw, 1},
    };
    // Every setting starts wrong, so only a read of its key puts the default there.
    for (const Case& c : cases)
        *c.setting = 777;
    winPatchDir = resMap = "wrong";
    Read("title=Vexholt in Belmor\n");
    EXPECT_EQ("Vexholt in Belmor", title);
    EXPECT_EQ("", winPatchDir);
    // pollInterval has no line of its own to follow here: it comes from asynccheckfreq as 1000 /
    // 10 = 100 milliseconds.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, *c.setting) << c.key;
    EXPECT_EQ("", resMap);
    // The result steps up between two neighbouring inputs: 23552 still gives 8192, and 23553 gives
    // 16384.
    EXPECT_EQ(16384, DefaultZilmaxk(23553));
    EXPECT_EQ(8192, DefaultZilmaxk(23552));
    EXPECT_EQ(5120, DefaultZilmaxk(15360));
}

TEST_F(WindowsSection, LettersNumbersAndCrossRules) {
    // The first letter decides, so "h" and "Hxyz" both give 7. A letter without a meaning, such as
    // z, gives 11, the same as a missing key.
    struct Synth {
        const char* value;
        int expected;
    } synths[] = {{"h", 7}, {"Hxyz", 7}, {"a", 0}, {"M", 12}, {"c", 20}, {"B", 11}, {"z", 11}};
    for (const Synth& s : synths) {
        Read(std::string("title=t\nsynthtype=") + s.value + "\n");
        EXPECT_EQ(s.expected, synthtype) << s.value;
    }
    // Several of these values are overruled or adjusted. 1000 / 2000 would make pollInterval 0, so
    // it is held at 1; a cursor size of 5 becomes 8; 0x400 reads as 0, not as 1024; smoothCursor
    // may be on because colorcursor is; and forceppc=1 keeps doppctest on in spite of its F. The
    // resMap on q: comes back empty, while the one on d: further down is kept.
    Read("title=t\nasynccheckfreq=2000\nmaxCursorSize=5\nborderpixels=0x400\ncolorcursor=True\n"
         "smoothCursor=t\nforceppc=1\ndoppctest=F\nuseaudio=0\ntitlebar=f\nresMap=q:\\maps\n");
    EXPECT_EQ(1, pollInterval);
    EXPECT_EQ(8, maxCursorSize);
    EXPECT_EQ(0, borderpixels);
    EXPECT_EQ(1, colorcursor);
    EXPECT_EQ(1, smoothCursor);
    EXPECT_EQ(1, doppctest);
    EXPECT_EQ(1, useaudio); // only the letters count
    EXPECT_EQ(0, titlebar);
    EXPECT_EQ("", resMap);

    // A rate of zero or less cannot be turned into an interval, so the default rate of 10 and its
    // interval of 100 take its place.
    for (const char* rate : {"0", "-5"}) {
        Read(std::string("title=t\nasynccheckfreq=") + rate + "\n");
        EXPECT_EQ(10, asynccheckfreq) << rate;
        EXPECT_EQ(100, pollInterval) << rate;
    }

    // Values are split at commas and the blanks around each part are dropped. resMap takes part 0,
    // and ReadWindowsToken counts from 0 as well, returning 0 when the part or the key does not
    // exist.
    Read("title=t\nresMap = d:\\maps , other\nmonodisp=3\n");
    EXPECT_EQ("d:\\maps", resMap);
    EXPECT_EQ(3, monodisp);
    std::string token;
    EXPECT_EQ(1, ReadWindowsToken("resMap", 1, token));
    EXPECT_EQ("other", token);
    EXPECT_EQ(0, ReadWindowsToken("resMap", 2, token));
    EXPECT_EQ(0, ReadWindowsToken("nokey", 0, token));
    // For an absent key the second argument comes back as the answer.
    EXPECT_EQ(1, ReadWindowsBool("nokey", 1));
}

TEST_F(WindowsSection, AMissingTitleIsShown) {
    ScriptedBoxes boxes({IDOK});
    Read("wwidth=800\n");
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("Windows title not found", boxes.Shown()[0].text);
    EXPECT_EQ("", boxes.Shown()[0].caption);
    // The missing title does not end the reading: the keys of the section still take effect once
    // the box is answered.
    EXPECT_EQ(800, wwidth);
}

TEST_F(WindowsSection, TheShippedTemplateReads) {
    // Copies the template from the source tree into the sandbox, so the test fails if an edit to
    // the shipped file breaks its title or width.
    std::string text = Sandbox::ReadFile(std::string(BELMOR_SOURCE_DIR) + "/data/RESOURCE.WIN");
    box.WriteInstallFile("RESOURCE.WIN", text);
    gConfigFileName = "RESOURCE.WIN";
    ReadWindowsSection();
    EXPECT_EQ("Vexholt in Belmor", title);
    EXPECT_EQ(640, wwidth);

    // The same file is also read by Config, which has to find at least one patchDir entry in it.
    Config config;
    config.ReadFile(gConfigFileName);
    EXPECT_GT(config.GetConfigCount("patchDir"), 0);
}

TEST_F(WindowsSection, WindowSizesOutOfRangeAreNamedAndTakeTheirDefaults) {
    // Both limits belong to the range, as the case with 64 and 8192 shows. A bad value affects
    // only its own setting, and 4294967295 is reported as -1 because it is held in a signed 32-bit
    // int.
    struct Case {
        const char* line;
        int width, height;
        const char* named; // in the box's text; empty when no box is shown
    } cases[] = {
        {"wwidth=-5\n", 640, 480, "wwidth=-5 is out of range (64 to 8192); the default 640"},
        {"wwidth=100000\n", 640, 480, "wwidth=100000 is out of range"},
        {"wheight=0\n", 640, 480, "wheight=0 is out of range (64 to 8192); the default 480"},
        {"wheight=4294967295\n", 640, 480, "wheight=-1 is out of range"},
        {"wwidth=64\nwheight=8192\n", 64, 8192, ""},
        {"wwidth=1024\nwheight=768\n", 1024, 768, ""},
    };
    for (const Case& c : cases) {
        // One answer is scripted when a box is expected and none otherwise; the object is made
        // anew for each case, so Shown holds the boxes of that case alone.
        ScriptedBoxes boxes(c.named[0] ? std::vector<int>{IDOK} : std::vector<int>{});
        Read(std::string("title=Vexholt in Belmor\n") + c.line);
        EXPECT_EQ(c.width, wwidth) << c.line;
        EXPECT_EQ(c.height, wheight) << c.line;
        const std::vector<HostShownBox> shown = boxes.Shown();
        if (c.named[0]) {
            ASSERT_EQ(1u, shown.size()) << c.line;
            EXPECT_NE(shown[0].text.find(c.named), std::string::npos) << shown[0].text;
        } else {
            EXPECT_TRUE(shown.empty()) << c.line;
        }
    }
}

// The section is read from one reading of the file: a file with a very long line costs
// about as much as reading one key of it, not once per key.
TEST_F(WindowsSection, TheSectionIsReadFromOneReadingOfTheFile) {
    // The line is 4 MiB long and stands before the section, so each reading of the file has to get
    // past it, and that cost outweighs the key lookups.
    const std::string longLine = "; " + std::string(4 << 20, 'x') + "\n";
    box.WriteInstallFile("RESOURCE.WIN", longLine + "[Windows]\ntitle=Vexholt in Belmor\n");
    gConfigFileName = "C:\\RESOURCE.WIN";
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // Reading one key through the profile call gives the yardstick, so the limit scales with the
    // speed of the machine. wwidth is not in the file, which means the search cannot end early at
    // a match. A reader that opened the file again for each key would take roughly 80 times as
    // long, far over the limit of 10.
    char buffer[8];
    GetPrivateProfileStringA("Windows", "wwidth", "", buffer, sizeof buffer,
                             (box.InstallDir() / "RESOURCE.WIN").c_str());
    const Clock::duration oneKey = Clock::now() - start;
    const Clock::time_point again = Clock::now();
    ReadWindowsSection();
    const Clock::duration section = Clock::now() - again;
    EXPECT_EQ("Vexholt in Belmor", title);
    // Some 80 keys are read; one reading of the file and the lookups stay well below 10.
    EXPECT_LT(section, 10 * oneKey)
        << "one key " << oneKey.count() << ", section " << section.count();
}
