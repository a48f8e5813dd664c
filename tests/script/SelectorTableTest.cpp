// The selector table and the vocabulary string resources, damaged ones included.
#include "ScriptFixture.h"

#include "ByteWriter.h"

namespace {

// The span only borrows the string's bytes. A temporary passed to it lives until the end of the
// full expression, which covers the call it is an argument of but nothing later.
std::span<const uint8_t> Span(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

} // namespace

TEST(SelectorTableLoad, AShortVocabularyFillsWhatItHoldsAndZeroesTheRest) {
    SelectorTable::LoadFrom(Span(SelectorTableVocab(KitSelectors())));
    EXPECT_EQ(KitSelector(133), SelectorTable::Translate(133));
    // Three whole values are followed by one stray byte. Index 2 reads the last whole value, 9,
    // and index 3 has only half of its word. Index 133 held a value from the load above, so its 0
    // shows that a short load also wipes old entries.
    SelectorTable::LoadFrom(Span(SelectorTableVocab({7, 8, 9}) + "\x05"));
    EXPECT_EQ(9, SelectorTable::Translate(2));
    EXPECT_EQ(0, SelectorTable::Translate(3)) << "a half word is not taken";
    EXPECT_EQ(0, SelectorTable::Translate(133));
    // 133 is the last index of the table. Indexes inside it without data give 0, while those on
    // either side of it give kNoSelector.
    EXPECT_EQ(SelectorTable::kNoSelector, SelectorTable::Translate(134));
    EXPECT_EQ(SelectorTable::kNoSelector, SelectorTable::Translate(-1));
    SelectorTable::LoadFrom({});
    EXPECT_EQ(0, SelectorTable::Translate(0));
}

TEST(VocabStrings, EntriesStayInsideTheResource) {
    const std::string vocab = StringVocab({"alpha", "", "gamma"});
    std::string text;
    // The result is the length of the text, so 0 stands both for an empty entry and for a refused
    // index.
    EXPECT_EQ(5, VocabStringIn(Span(vocab), 0, &text));
    EXPECT_EQ("alpha", text);
    EXPECT_EQ(0, VocabStringIn(Span(vocab), 1, &text));
    EXPECT_EQ("", text);
    // Three strings give N = 2: the count word holds the last index and not the number of entries.
    EXPECT_EQ(5, VocabStringIn(Span(vocab), 2, &text)) << "index N still answers";
    EXPECT_EQ(0, VocabStringIn(Span(vocab), 3, &text)) << "N + 1 does not";
    EXPECT_EQ(0, VocabStringIn(Span(vocab), -1, &text));

    // Builds a resource from a count, offsets and raw bytes, with nothing checked. With one offset
    // the head takes 2 + 2 bytes, so offset 4 lands on the length word that starts the tail.
    auto damaged = [](int16_t n, std::vector<int16_t> offsets, std::string tail) {
        ByteWriter w;
        w.I16(n);
        for (int16_t o : offsets)
            w.I16(o);
        w.Bytes(tail);
        return w.Take();
    };
    // The tails are given with their size, since a zero byte in a length word would otherwise end
    // the string early.
    const struct {
        const char* what;
        std::string bytes;
        int index;
    } cases[] = {
        {"offset negative", damaged(0, {-4}, std::string("\x02\x00hi", 4)), 0},
        {"offset past the end", damaged(0, {40}, std::string("\x02\x00hi", 4)), 0},
        {"length negative", damaged(0, {4}, std::string("\xFE\xFFhi", 4)), 0},
        {"length past the end", damaged(0, {4}, std::string("\x09\x00hi", 4)), 0},
        {"N beyond the offsets", damaged(30, {4}, std::string("\x02\x00hi", 4)), 5},
        {"no offsets at all", std::string("\x05", 1), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The old text is there to show that a refused read empties the string and does not just
        // leave it alone.
        text = "x";
        EXPECT_EQ(0, VocabStringIn(Span(c.bytes), c.index, &text));
        EXPECT_EQ("", text);
    }
}

TEST(VocabStrings, FindSelectorGoesPastEmptyEntries) {
    const std::string vocab = StringVocab({"play", "", "", "x", "name"});
    // Entries 1 and 2 are empty but still count, which puts "x" at 3.
    EXPECT_EQ(3, FindSelectorIn(Span(vocab), "x"));
    EXPECT_EQ(4, FindSelectorIn(Span(vocab), "name"));
    // A miss gives 0, which is also the index of "play", so the result alone can't tell the two
    // apart. "nam" shows that the whole name has to match.
    EXPECT_EQ(0, FindSelectorIn(Span(vocab), "nothing"));
    EXPECT_EQ(0, FindSelectorIn(Span(vocab), "nam"));
}

class SelectorNames : public ScriptTest {};

TEST_F(SelectorNames, NamesComeFromVocabulary997) {
    Start({});
    EXPECT_EQ(Kit(kSelName), FindSelector("name"));
    EXPECT_EQ(Kit(3), FindSelector("x"));
    EXPECT_EQ(0, FindSelector("unknown"));
    EXPECT_EQ("view", SelectorName(Kit(16)));
    // 42 is 2 * 16 + 10, hence "2a", with no prefix or padding.
    EXPECT_EQ("2a", SelectorName(42)) << "an unnamed selector is its hexadecimal number";
    EXPECT_EQ("fff0", SelectorName(0xFFF0));
    EXPECT_EQ(Kit(kSelLanguage), SelectorTable::Translate(kSelLanguage));
}
