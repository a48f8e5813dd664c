// Kernel strings: the text handle operations, formatting with script argument words,
// trimming, replacing and lower case.
#include "KernelString.h"
#include "FatalHook.h"
#include "MemoryMgr.h"
#include "ScriptHeap.h"
#include "ScriptObjectAccess.h"
#include "TestArena.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives the memory-backed cases an arena and short ways in and out of it: Text() puts a C string
// in a block, Str() reads a handle back, and Format() runs both around StringFormat. The trimming
// and lower case tests work on plain characters and use TEST without this fixture.
class KernelStringTest : public ::testing::Test {
protected:
    static MemHandle Text(const std::string& s) { return MemHandle().SetText(s.c_str()); }
    static std::string Str(uint16_t handle) { return TextOf(MemHandle(handle)); }
    std::string Format(const std::string& format, std::vector<int16_t> words,
                       ScriptObjectAccess* objects = nullptr) {
        // Destination 0 asks for a new handle as the result; a nonzero destination is written and
        // its own number returned.
        return Str(StringFormat(0, Text(format).Number(), words, objects));
    }
    TestArena arena;
};

} // namespace

TEST_F(KernelStringTest, HandleTextOperations) {
    MemHandle h;
    h.Reserve(0);
    h.AppendText("abc");
    // Size counts the terminator: three letters and a zero byte.
    EXPECT_EQ(4u, h.Size());
    EXPECT_EQ("abc", Str(h.Number()));
    h.AppendHandleText(h); // itself: read after the block grew
    EXPECT_EQ("abcabc", Str(h.Number()));
    // A null handle appends nothing, so the next text follows "abcabc" directly.
    h.AppendHandleText(MemHandle());
    h.AppendFormat("-%d-%s", 7, "x");
    EXPECT_EQ("abcabc-7-x", Str(h.Number()));
    h.AppendFormat("%s", std::string(300, 'y'));
    // One AppendFormat call adds at most 239 characters, so the 300 are cut; the 10 already there
    // stay.
    EXPECT_EQ(10u + 239u, TextLength(h));
    h.Reserve(50);
    h.ShrinkToText();
    // 249 characters and the terminator, whatever room Reserve left.
    EXPECT_EQ(250u, h.Size());

    // A source inside a movable block, also inside the very block being set.
    arena->SetMoveOnAlloc(true);
    MemHandle other = Text("hello world");
    MemHandle copy;
    copy.SetText(TextOf(other) + 6);
    EXPECT_EQ("world", Str(copy.Number()));
    // Setting the text may move the block, which would leave this source pointer stale unless the
    // characters are fetched safely from the new place.
    other.SetText(TextOf(other) + 6);
    EXPECT_EQ("world", Str(other.Number()));
    EXPECT_EQ(6u, other.Size());
    arena->SetMoveOnAlloc(false);
}

TEST_F(KernelStringTest, TextOfRefusesWhatIsNoText) {
    EXPECT_STREQ("", TextOf(MemHandle()));
    // All three bytes become 'x', so no zero byte ends the text inside the block.
    MemHandle raw(arena->Alloc(kTextBlockFlags, 3));
    raw.Fill('x');
    EXPECT_FATAL(TextOf(raw), 255, "holds no terminated text");
    EXPECT_FATAL(TextOf(MemHandle(1999)), 255, "not a valid memory block");
}

TEST_F(KernelStringTest, FormatsWithScriptWords) {
    // Words are 16 bits and widen with their sign: -1 prints as ffffffff under %x, while the h in
    // %hx keeps the low 16 bits. An unfinished conversion at the end is copied as it stands, and
    // %n uses up a word without printing.
    struct Case {
        const char* format;
        std::vector<int16_t> words;
        const char* result;
    } cases[] = {
        {"%d of %d", {3, -2}, "3 of -2"},
        {"%x", {-1}, "ffffffff"},
        {"%u", {-2}, "4294967294"},
        {"%hx", {-1}, "ffff"},
        {"[%s]", {0}, "[]"},
        {"%5.2d|%d", {7, 8}, "   07|8"}, // width and precision as digits: one word
        {"%*d|%d", {4, 7, 8}, "   7|8"}, // width as a star: two words
        {"%*d|", {-3, 5}, "5  |"},
        {"%%%d", {7}, "%7"},
        {"ab%", {}, "ab%"},
        {"%5", {1}, "%5"},
        {"%q%d", {3}, "%q3"}, // no conversion: no word, the walk goes on
        {"%n%d", {1, 2}, "2"},
        {"%c%c", {'h', 'i'}, "hi"},
        {"%05d|%-4d|%+d", {42, 5, 6}, "00042|5   |+6"},
        {"%#o", {8}, "010"},
        {"%d %d", {1}, "1 0"}, // a word the caller did not give reads 0
        {"%.1f", {3}, "3.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.result, Format(c.format, c.words));
    }
}

TEST_F(KernelStringTest, FormatTextsAndStringObjects) {
    ScriptHeap objects;
    const MemHandle word = Text("ogre");
    const uint16_t stringObject =
        objects.NewObject({{kSelData, static_cast<int16_t>(word.Number())}});
    // The format, like a %s argument, may be an object whose kSelData property holds the text
    // handle.
    const uint16_t formatObject =
        objects.NewObject({{kSelData, static_cast<int16_t>(Text("an %s, a %s").Number())}});
    const int16_t words[] = {static_cast<int16_t>(word.Number()),
                             static_cast<int16_t>(stringObject)};
    const uint16_t made = StringFormat(0, formatObject, words, &objects);
    EXPECT_EQ("an ogre, a ogre", Str(made));
    EXPECT_EQ(MemType::Text | kMemMovable, MemHandle(made).Flags() & 0xFFF);
    // 15 characters and the terminator.
    EXPECT_EQ(16u, MemHandle(made).Size());

    MemHandle destination = Text("old text that is long");
    EXPECT_EQ(destination.Number(),
              StringFormat(destination.Number(), formatObject, words, &objects));
    EXPECT_EQ("an ogre, a ogre", Str(destination.Number()));
    // A format of 0 returns 0 even though a destination is given.
    EXPECT_EQ(0, StringFormat(destination.Number(), 0, words));
}

TEST_F(KernelStringTest, FormatOutputStopsAtItsLimits) {
    std::string format;
    for (int i = 0; i < 101; ++i)
        format += "%d,";
    const std::vector<int16_t> ones(101, 1);
    std::string hundred;
    for (int i = 0; i < 100; ++i)
        hundred += "1,";
    // Output ends at the 101st conversion, so its comma is missing too.
    EXPECT_EQ(hundred, Format(format, ones)); // 100 argument slots
    const std::vector<FormatSlot> slots =
        BuildFormatArgs("%*.*d%s", std::vector<int16_t>{1, 2, 3}, nullptr);
    // Two stars, the number and the text take a slot each; the text slot exists although the three
    // words are used up.
    EXPECT_EQ(4u, slots.size());
    EXPECT_TRUE(slots[3].isText);

    const MemHandle big = Text(std::string(3000, 'z'));
    const int16_t twice[] = {static_cast<int16_t>(big.Number()),
                             static_cast<int16_t>(big.Number())};
    // 6000 characters are cut to 4999.
    EXPECT_EQ(std::string(4999, 'z'), Str(StringFormat(0, Text("%s%s").Number(), twice)));
    EXPECT_EQ(std::string(4999, ' '), Format("%9999d", {1}).substr(0, 4999));
}

TEST(KernelStrings, Trim) {
    struct Case {
        const char* text;
        // Flags combine as bits: 5 clears both ends, 2 removes only the blanks between the
        // letters. A text of blanks alone keeps one under flag 1.
        int flags;
        // A character equal to this one is not trimmed; 0 exempts none of the blanks here.
        uint8_t kept;
        const char* result;
    } cases[] = {
        {"  ab ", 5, 0, "ab"},      {"   ", 1, 0, " "},     {"  a b c  ", 2, 0, "  abc  "},
        {"  ab ", 5, ' ', "  ab "}, {"\t a \n", 7, 0, "a"}, {"", 7, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The case text is a literal, so StringTrim gets a writable copy.
        std::string s = c.text;
        EXPECT_STREQ(c.result, StringTrim(s.data(), c.flags, c.kept));
    }
}

TEST_F(KernelStringTest, ReplaceAll) {
    struct Case {
        const char* source;
        const char* search;
        const char* replacement;
        const char* result;
        // A yes or no, not a count: "aXbXc" has two matches and gives 1. Matches run from the left
        // without overlap, so "aaa" turns its first two letters into "b" and keeps the third.
        int found;
    } cases[] = {
        {"aXbXc", "X", "--", "a--b--c", 1},
        {"aXbXc", "Y", "--", "aXbXc", 0},
        {"aaa", "aa", "b", "ba", 1},
        {"abc", "", "z", "abc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        MemHandle destination(arena->Alloc(kTextBlockFlags, 2)); // too small: it grows
        EXPECT_EQ(c.found, StringReplaceAll(Text(c.source), Text(c.search), Text(c.replacement),
                                            destination));
        EXPECT_EQ(c.result, Str(destination.Number()));
    }
    MemHandle same = Text("a.b");
    // Source and destination are one block, and the replacement contains the search text; inserted
    // dots are not searched again.
    EXPECT_EQ(1, StringReplaceAll(same, Text("."), Text("..."), same));
    EXPECT_EQ("a...b", Str(same.Number()));
    // A null destination handle receives a block of its own.
    MemHandle none;
    StringReplaceAll(Text("q"), Text("q"), Text("r"), none);
    EXPECT_EQ("r", Str(none.Number()));
}

TEST(KernelStrings, LowerChar) {
    // Above 127 the distance to the lower case code varies: 153 goes down by 5, 128 up by 7. '['
    // comes right after 'Z' and must stay.
    const std::pair<int, int> cases[] = {{'A', 'a'}, {'Z', 'z'}, {'[', '['}, {'a', 'a'},
                                         {153, 148}, {129, 129}, {166, 166}, {128, 135},
                                         {165, 164}, {142, 132}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(out, LowerChar(static_cast<uint8_t>(in))) << in;
}
