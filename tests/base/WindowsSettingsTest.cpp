#include "WindowsSettings.h"
#include "Config.h"
#include "Sandbox.h"
#include "ScriptedBoxes.h"

#include <gtest/gtest.h>

namespace {

// Reads a section "Windows" of the given lines (a title is added unless given).
class WindowsSection : public ::testing::Test {
protected:
    void Read(const std::string& lines) {
        box.WriteInstallFile("RESOURCE.WIN", "[Windows]\n" + lines);
        gConfigFileName = "C:\\RESOURCE.WIN";
        ReadWindowsSection();
    }
    void TearDown() override {
        gConfigFileName.clear();
        monodisp = 0;
    }
    Sandbox box;
};

} // namespace

TEST_F(WindowsSection, MissingKeysTakeTheirDefaults) {
    Read("title=Vexholt in Belmor\n");
    EXPECT_EQ("Vexholt in Belmor", title);
    EXPECT_EQ("", winPatchDir);
    struct Case {
        const char* key;
        int value, expected;
    } cases[] = {
        {"synthtype", synthtype, 11},
        {"wwidth", wwidth, 640},
        {"wheight", wheight, 480},
        {"borderpixels", borderpixels, 5},
        {"reservek", reservek, 600},
        {"zilmink", zilmink, 1500},
        {"zilmaxk", zilmaxk, 16384},
        {"DSoundMSec", DSoundMSec, 1000},
        {"AudioFeedMSec", AudioFeedMSec, 2000},
        {"AudioIOBytes", AudioIOBytes, 65536},
        {"maxCursorSize", maxCursorSize, 4},
        {"asynccheckfreq", asynccheckfreq, 10},
        {"pollInterval", pollInterval, 100},
        {"reserveSize", reserveSize, 36000},
        {"cacheSize1", cacheSize1, 400},
        {"cacheSize3", cacheSize3, 50},
        {"entrySize2", entrySize2, 512},
        {"midiBuffSize5", midiBuffSize[5], 65000},
        {"confirmdac", confirmdac, 1},
        {"requiredac", requiredac, 0},
        {"useaudio", useaudio, 1},
        {"titlebar", titlebar, 1},
        {"doppctest", doppctest, 1},
        {"trapclose", trapclose, 1},
        {"colorcursor", colorcursor, 0},
        {"useDirectSound", useDirectSound, 1},
        {"smoothCursor", smoothCursor, 0}, // off because colorcursor is off
        {"useDirectDraw", useDirectDraw, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.value) << c.key;
    EXPECT_EQ("", resMap);
    EXPECT_EQ(16384, DefaultZilmaxk(23553));
    EXPECT_EQ(8192, DefaultZilmaxk(23552));
    EXPECT_EQ(5120, DefaultZilmaxk(15360));
}

TEST_F(WindowsSection, LettersNumbersAndCrossRules) {
    struct Synth {
        const char* value;
        int expected;
    } synths[] = {{"h", 7}, {"Hxyz", 7}, {"a", 0}, {"M", 12}, {"c", 20}, {"B", 11}, {"z", 11}};
    for (const Synth& s : synths) {
        Read(std::string("title=t\nsynthtype=") + s.value + "\n");
        EXPECT_EQ(s.expected, synthtype) << s.value;
    }
    Read("title=t\nasynccheckfreq=2000\nmaxCursorSize=5\nwwidth=0x400\ncolorcursor=True\n"
         "smoothCursor=t\nforceppc=1\ndoppctest=F\nuseaudio=0\ntitlebar=f\nresMap=q:\\maps\n");
    EXPECT_EQ(1, pollInterval);
    EXPECT_EQ(8, maxCursorSize);
    EXPECT_EQ(0, wwidth);
    EXPECT_EQ(1, colorcursor);
    EXPECT_EQ(1, smoothCursor);
    EXPECT_EQ(1, doppctest);
    EXPECT_EQ(1, useaudio); // only the letters count
    EXPECT_EQ(0, titlebar);
    EXPECT_EQ("", resMap);

    for (const char* rate : {"0", "-5"}) {
        Read(std::string("title=t\nasynccheckfreq=") + rate + "\n");
        EXPECT_EQ(10, asynccheckfreq) << rate;
        EXPECT_EQ(100, pollInterval) << rate;
    }

    Read("title=t\nresMap = d:\\maps , other\nmonodisp=3\n");
    EXPECT_EQ("d:\\maps", resMap);
    EXPECT_EQ(3, monodisp);
    std::string token;
    EXPECT_EQ(1, ReadWindowsToken("resMap", 1, token));
    EXPECT_EQ("other", token);
    EXPECT_EQ(0, ReadWindowsToken("resMap", 2, token));
    EXPECT_EQ(0, ReadWindowsToken("nokey", 0, token));
    EXPECT_EQ(1, ReadWindowsBool("nokey", 1));
}

TEST_F(WindowsSection, AMissingTitleIsShown) {
    ScriptedBoxes boxes({IDOK});
    Read("wwidth=800\n");
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("Windows title not found", boxes.Shown()[0].text);
    EXPECT_EQ("", boxes.Shown()[0].caption);
    EXPECT_EQ(800, wwidth);
}

TEST_F(WindowsSection, TheShippedTemplateReads) {
    std::string text = Sandbox::ReadFile(std::string(BELMOR_SOURCE_DIR) + "/data/RESOURCE.WIN");
    box.WriteInstallFile("RESOURCE.WIN", text);
    gConfigFileName = "RESOURCE.WIN";
    ReadWindowsSection();
    EXPECT_EQ("Vexholt in Belmor", title);
    EXPECT_EQ(640, wwidth);

    Config config;
    config.ReadFile(gConfigFileName);
    EXPECT_GT(config.GetConfigCount("patchDir"), 0);
}
