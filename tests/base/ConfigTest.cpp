/*
 * Checks how a configuration file and the command line are read into a Config, using files written
 * to a sandbox install folder. Load writes the text as RESOURCE.WIN and parses it with the given
 * arguments; the tests then question the same Config through its getters. Rejected input shows up
 * as a default value, as a line in the debug list window or as a fatal exit. The last test asks
 * the free functions without loading anything.
 */
#include "Config.h"
#include "DebugOut.h"
#include "FatalHook.h"
#include "Sandbox.h"
#include "ScriptedBoxes.h"

#include "winapi/HostPath.h"

#include <gtest/gtest.h>

namespace {

// A configuration read from the given file text through the command line.
class ConfigFile : public ::testing::Test {
protected:
    // The debug list outlives a test, so without this reset DebugSaid could match a line left by
    // an earlier one.
    void SetUp() override { DebugListWindowReset(); }
    void Load(const std::string& text, std::vector<const char*> args = {"belmorr"}) {
        box.WriteInstallFile("RESOURCE.WIN", text);
        config.LoadConfiguration(path, "resource.win", static_cast<int>(args.size()), args.data());
    }
    bool DebugSaid(const std::string& text) {
        for (const std::string& line : DebugListWindowState().lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    Sandbox box;
    Config config;
    std::string path;
};

} // namespace

TEST_F(ConfigFile, KeyLinesFillTheTable) {
    // The first line splits at comma, blank and semicolon into three values. PATCHDIR without a
    // value does not count as given; otherwise the later patchDir line would be a fatal second
    // reference.
    Load("resMap = a, b;c\n"
         "PATCHDIR\r\n"
         "RESSFX=x\n"
         "; a comment mentioning patchDir\n"
         "[Windows]\n"
         "title=Vexholt in Belmor\n"
         "patchDir = d1 d2\n"
         "audio = sounds\n"
         "   language = 1\n"
         "unknownKey = 5\n");
    EXPECT_EQ(3, config.GetConfigCount("resmap"));
    EXPECT_STREQ("a", config.GetConfigString("resMap", 0));
    EXPECT_STREQ("c", config.GetConfigString("resMap", 2));
    // An index past the last value gives an empty string, not null.
    EXPECT_STREQ("", config.GetConfigString("resMap", 3));
    EXPECT_STREQ("x", config.GetConfigString("resSfx", 0));
    EXPECT_TRUE(config.GetConfigSeen("patchDir"));
    EXPECT_EQ(2, config.GetConfigCount("patchDir"));
    // Ids 12 and 13 both reach the value of the audio line.
    EXPECT_STREQ("sounds", config.GetConfigStringById(13, 0));
    EXPECT_STREQ("sounds", config.GetConfigStringById(12, 0));
    EXPECT_EQ(1, config.GetConfigCountById(12));
    EXPECT_EQ(0, config.GetConfigCountById(0));
    EXPECT_EQ(1, config.GetConfigInt("language", 0, 7));
    // The 5 in the file is ignored because the key is not a known one, so the caller's default
    // comes back.
    EXPECT_EQ(7, config.GetConfigInt("unknownKey", 0, 7));
    EXPECT_EQ(0x1000000, config.GetConfigInt("maxMemory", 0, 0x1000000));
    EXPECT_FALSE(config.GetConfigSeen("tracking"));

    // New values go in at the front: d1 d2 becomes new d1 d2, which moves d2 from index 1 to 2.
    // The empty value adds nothing, so the count stops at 3.
    config.AddConfigValue("patchDir", "new");
    config.AddConfigValue("patchDir", "");
    EXPECT_EQ(3, config.GetConfigCount("patchDir"));
    EXPECT_STREQ("new", config.GetConfigString("patchDir", 0));
    EXPECT_STREQ("d2", config.GetConfigString("patchDir", 2));
    config.FreeConfigValues();
    EXPECT_EQ(0, config.GetConfigCount("patchDir"));
}

TEST_F(ConfigFile, NumbersAndYesNoWords) {
    // 2M is 2 * 1048576, the same as 0x200000. 4096M is 2^32 and 0x1FFFFFFFF needs 33 bits, so
    // neither fits an int32_t. The default -9 is not among the values, so it marks a refused word
    // or, at index 10, a missing one.
    Load("minMemory = 2M 0x200000 1k 0X10 12 abc 4096M 0x1FFFFFFFF -3 x\n"
         "vmdSkip = Yes 1 no T false maybe\n");
    struct Case {
        int index;
        int32_t expected;
    } numbers[] = {{0, 2097152}, {1, 2097152}, {2, 1024}, {3, 16}, {4, 12}, {5, -9},
                   {6, -9},      {7, -9},      {8, -3},   {9, -9}, {10, -9}};
    for (const Case& c : numbers)
        EXPECT_EQ(c.expected, config.GetConfigInt("minMemory", c.index, -9)) << c.index;
    EXPECT_TRUE(DebugSaid("4096M of minMemory is out of range"));
    EXPECT_TRUE(DebugSaid("abc of minMemory is not a number"));

    // Three answers are possible: 1 for yes, 0 for no, and -1 for an unknown word such as maybe or
    // an index past the end.
    int words[] = {1, -1, 0, 1, 0, -1, -1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(words[i], config.GetConfigBool("vmdSkip", i)) << i;
    EXPECT_EQ(-1, config.GetConfigBool("brightness", 0));
}

TEST_F(ConfigFile, OverlongLinesAreReportedAndIgnored) {
    // The key part adds 9 characters to the 240, making 249. The whole line is dropped rather than
    // cut, and reading goes on with the next one.
    Load("resMap = " + std::string(240, 'a') + "\nresAud = ok\n");
    EXPECT_EQ(0, config.GetConfigCount("resMap"));
    EXPECT_STREQ("ok", config.GetConfigString("resAud", 0));
    EXPECT_TRUE(DebugSaid("line 1 is longer than 240 characters"));
}

TEST_F(ConfigFile, ValuesGivenTwiceAreFatal) {
    EXPECT_FATAL(Load("patchDir = a\npatchDir = b\n"), 255,
                 "Config file contains more than 1 reference to patchDir!");
}

TEST_F(ConfigFile, CommandLineOptionsAndFileName) {
    box.WriteInstallFile("OTHER.WIN", "resAud = other\n");
    // Of two file names the last wins. $3BE is hexadecimal for 958, so -c and -X end with equal
    // values. Option numbers are not argument positions: -X is the fifth argument but answers as
    // option 4.
    Load("resAud = default\n", {"belmorr", "-c958", "/R", "first.win", "other.win", "-X$3BE"});
    EXPECT_EQ("C:\\OTHER.WIN", path);
    EXPECT_STREQ("other", config.GetConfigString("resAud", 0));
    ASSERT_TRUE(config.ConfigOptionPresent(1));
    EXPECT_TRUE(config.GetOption(1)->numeric);
    EXPECT_EQ(958, config.ConfigOptionValue(1));
    EXPECT_EQ("958", config.GetOption(1)->valueText);
    EXPECT_TRUE(config.ConfigOptionPresent(2));
    EXPECT_FALSE(config.GetOption(2)->numeric);
    EXPECT_FALSE(config.ConfigOptionPresent(3));
    EXPECT_EQ(958, config.ConfigOptionValue(4));
    EXPECT_FALSE(config.ConfigOptionPresent(0));
    EXPECT_FALSE(config.ConfigOptionPresent(5));

    // A second Config without arguments reads the RESOURCE.WIN that Load wrote above, so it sees
    // default instead of other.
    Config plain;
    std::string defaultPath;
    const char* none[] = {"belmorr"};
    plain.LoadConfiguration(defaultPath, "resource.win", 1, none);
    EXPECT_EQ("resource.win", defaultPath); // not next to the test program: the bare name
    EXPECT_STREQ("default", plain.GetConfigString("resAud", 0));
}

TEST_F(ConfigFile, BadCommandLinesEndTheProgram) {
    {
        // The scripted box answers OK in place of a user; the braces end its life before the next
        // cases.
        ScriptedBoxes boxes({IDOK});
        EXPECT_FATAL(Load("", {"belmorr", "-q"}), 1, "Invalid command line argument");
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ("Invalid command line argument", boxes.Shown()[0].text);
        EXPECT_TRUE(DebugSaid("INTERPRETER VERSION : 3.000.000"));
    }
    std::string longName(260, 'n');
    EXPECT_FATAL(Load("", {"belmorr", longName.c_str()}), 255,
                 "Config file name can not exceed 260 characters");
    EXPECT_FATAL(Load("", {"belmorr", "missing.win"}), 255,
                 "Can't find config file C:\\MISSING.WIN.  Please reinstall.");
}

TEST_F(ConfigFile, DirectKeyLookup) {
    std::string file = box.WriteInstallFile("KEYS.WIN", "resMap=a,b;c d\n"
                                                        "Title = Vexholt\n"
                                                        "empty =\n")
                           .string();
    // A direct lookup stops at the blank but does not split at commas or semicolons, unlike the
    // table. An empty value and an absent key both give null.
    EXPECT_STREQ("a,b;c", ReadConfigKey(file.c_str(), "RESMAP"));
    EXPECT_STREQ("Vexholt", ReadConfigKey("keys.win", "title"));
    EXPECT_EQ(nullptr, ReadConfigKey(file.c_str(), "empty"));
    EXPECT_EQ(nullptr, ReadConfigKey(file.c_str(), "none"));
    EXPECT_FATAL(ReadConfigKey("nofile.win", "title"), 255,
                 NumberedReport(kFatalConfigFileNotOpened));
}

TEST(ConfigFunctions, AnswerDefaultsWithoutAConfiguration) {
    EXPECT_EQ(5, GetConfigInt("language", 0, 5));
    EXPECT_STREQ("", GetConfigString("resMap", 0));
    EXPECT_EQ(-1, GetConfigBool("vmdSkip", 0));
    EXPECT_EQ(0, GetConfigCount("patchDir"));
    EXPECT_FALSE(ConfigOptionPresent(1));
}
