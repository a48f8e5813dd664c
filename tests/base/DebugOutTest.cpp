/*
 * Sends debug text through the channels that monodisp selects and checks where it arrives: the
 * list window, the debugger string sink or a character screen held in memory. The fixture empties
 * the list and installs Collect as the sink before a test, then puts the shared state back
 * afterwards.
 */
#include "DebugOut.h"
#include "KernelErrorMgr.h"
#include "WindowsSettings.h"

#include "winapi/DebugString.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

std::vector<std::string> debuggerStrings;
void Collect(const char* text) {
    debuggerStrings.emplace_back(text);
}

class DebugChannel : public ::testing::Test {
protected:
    void SetUp() override {
        DebugListWindowReset();
        debuggerStrings.clear();
        HostSetDebugStringSink(Collect);
    }
    // The screen buffers are locals of a test, so the pointers must be dropped before a later test
    // writes through them.
    void TearDown() override {
        HostSetDebugStringSink(nullptr);
        monodisp = 0;
        MonoSetTextScreen(nullptr, nullptr);
    }
};

// A cell is two bytes, character then attribute, hence the * 2. Trailing blanks are cut; for a
// blank row npos + 1 wraps to 0 and gives an empty string.
std::string Row(const uint8_t* cells, int row) {
    std::string s;
    for (int i = 0; i < 80; ++i)
        s += static_cast<char>(cells[(row * 80 + i) * 2]);
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

} // namespace

TEST_F(DebugChannel, TheListWindowKeepsTheNewestLines) {
    for (int i = 1; i <= 51; ++i)
        DebugPrintf("line %d", i);
    DebugListWindow w = DebugListWindowState();
    ASSERT_EQ(50u, w.lines.size());
    EXPECT_EQ("line 2", w.lines.front());
    EXPECT_EQ("line 51", w.lines.back());
    EXPECT_EQ(49, w.selected);
    EXPECT_EQ(620, w.x);
    EXPECT_EQ(200, w.height);
    DebugOut("two\nparts\n", 0, 0, 10, 10, 3);
    EXPECT_EQ("two parts ", DebugListWindowState().lines.back());
    EXPECT_TRUE(debuggerStrings.empty());
}

TEST_F(DebugChannel, OtherChannels) {
    struct Case {
        int channel;
        std::vector<std::string> strings;
    } cases[] = {{1, {"text"}}, {2, {"text", "\n"}}, {7, {}}, {3, {}}};
    for (const Case& c : cases) {
        debuggerStrings.clear();
        monodisp = c.channel;
        DebugOut("text", 0, 0, 0, 0, 50);
        EXPECT_EQ(c.strings, debuggerStrings) << c.channel;
    }
    EXPECT_TRUE(DebugListWindowState().lines.empty());
}

TEST_F(DebugChannel, TheCharacterScreenWritesMovesAndScrolls) {
    MonoOut("absent: nothing happens");
    uint8_t mono[kMonoCells * 2], colour[kMonoCells * 2];
    // The x filling makes untouched cells tell apart from cleared ones.
    std::memset(mono, 'x', sizeof mono);
    std::memset(colour, 'x', sizeof colour);
    MonoSetTextScreen(mono, colour);
    monodisp = 4;
    DebugOut("hello", 0, 0, 0, 0, 50); // probes: the screen is cleared first
    EXPECT_EQ("hello", Row(mono, 0));
    EXPECT_EQ(7, mono[1]);
    EXPECT_EQ("", Row(mono, 1));
    // The return goes to column 0, X replaces a, the backspace steps back and Y replaces X.
    MonoOut("abc\rX\bY");
    EXPECT_EQ("Ybc", Row(mono, 1));
    MonoOut(0);
    MonoOut("\b\bq");
    EXPECT_EQ("q", Row(mono, 0)); // a backspace at the start stays there
    // The newline after row 24 scrolls once more, so row 0 is lost and the bottom row is blank.
    for (int i = 0; i < 25; ++i)
        MonoOut(("row " + std::to_string(i) + "\n").c_str());
    EXPECT_EQ("row 1", Row(mono, 0));
    EXPECT_EQ("row 24", Row(mono, 23));
    EXPECT_EQ("", Row(mono, 24));
    MonoOut(std::string(80 * 25, 'w').c_str());
    EXPECT_EQ(std::string(80, 'w'), Row(mono, 0));
    EXPECT_EQ("", Row(mono, 24));

    // Output moves to the colour buffer but the cursor stays at row 24, column 0, where the 2000
    // characters left it.
    MonoOut(2);
    MonoOut("c");
    EXPECT_EQ('c', colour[(24 * 80) * 2]);
    EXPECT_EQ('x', colour[(24 * 80) * 2 + 1]); // attributes are left alone
}
