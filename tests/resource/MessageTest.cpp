// Message resources through the resource manager: conversations with references, cleaned
// texts, the cursor, the message stack and the saver, and damaged resources.
#include "Message.h"
#include "DemoResources.h"
#include "FatalHook.h"
#include "MessageWriter.h"
#include "ResourceInstall.h"
#include "SaveGame.h"
#include "Singletons.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

// Message volumes are written with MessageWriter, installed in a sandbox and fetched through the
// resource manager into a movable text block. MessageFetch places a cursor at a key, and
// GetMessageText then walks on from it, following references and returning the talker. The cursor,
// the last keys and the message stack are global, so tests that fetch reset them before and after.
// The damage tests build MessageResource straight from bytes and expect a fatal error that names
// the resource.
constexpr uint16_t kModule = 100;

MessageKey Key(int noun, int verb, int condition, int sequence) {
    return MessageKey{static_cast<uint8_t>(noun), static_cast<uint8_t>(verb),
                      static_cast<uint8_t>(condition), static_cast<uint8_t>(sequence)};
}

// A conversation of three sequences whose second refers to a run of two others.
MessageWriter Conversation() {
    MessageWriter w;
    // Only the third text has an escape: \21 is hexadecimal for '!'. The reference names noun,
    // verb and condition but no sequence, since a referred run starts at sequence 1.
    w.Text(1, 2, 0, 1, "(SMILING)  \r\nHello there.", 3)
        .Reference(1, 2, 0, 2, 5, 6, 0, 3)
        .Text(1, 2, 0, 3, "Goodbye\\21", 3)
        .Text(5, 6, 0, 1, "Referred one.", 7)
        .Text(5, 6, 0, 2, "Referred (two) done.", 7);
    return w;
}

class MessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMessageState();
        ResVolumeWriter set0;
        set0.Add(kResMsg, kModule, Conversation().Bytes(), EntryPacking::kPacked);
        set0.Add(kResMsg, 101, MessageWriter().Text(9, 9, 9, 1, "Other.").Bytes());
        install.WriteVolumeSet(0, set0);
        install.Start();
        // One byte is too small for any of the messages, so each fetch has to resize the block to
        // fit its text.
        text = install.Memory().Alloc(MemType::Text | kMemMovable, 1);
    }
    void TearDown() override {
        // The message state is global and would otherwise carry a cursor into the next test.
        install.Stop();
        ResetMessageState();
    }

    // The block is movable, so its address is looked up on each call and the text is copied out at
    // once.
    std::string Text() const { return static_cast<const char*>(gMemoryMgr->Pointer(text)); }

    ResourceInstall install;
    uint16_t text = 0;
};

} // namespace

TEST(MessageWriter, RecordsComeBackFromTheReader) {
    const MessageWriter w = Conversation();
    const std::string bytes = w.Bytes();
    const MessageResource r({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 7);
    ASSERT_EQ(r.Count(), w.Records().size());
    for (int i = 0; i < r.Count(); ++i) {
        const MessageRecord& want = w.Records()[static_cast<size_t>(i)];
        const MessageEntry e = r.Entry(i);
        EXPECT_EQ(e.key, Key(want.noun, want.verb, want.condition, want.sequence));
        EXPECT_EQ(e.talker, want.talker);
        EXPECT_EQ(r.Text(e), want.text);
        // A non-zero noun is what marks a reference, so an entry cannot refer to noun 0.
        EXPECT_EQ(e.IsReference(), want.refNoun != 0);
        EXPECT_EQ(r.Find(e.key), i);
    }
    EXPECT_EQ(r.Find(Key(1, 2, 0, 9)), -1);
}

TEST(MessageText, StageDirectionsAndEscapes) {
    // Upper-case words in brackets are a stage direction and go together with the white space
    // after them, so "A (B) C" becomes "A C". Lower-case letters inside keep the brackets, and an
    // opening bracket that is never closed is dropped alone. A backslash with two hex digits of
    // either case gives that character, but 00 gives none. An incomplete pair loses its digit, so
    // "\4z" gives "z".
    const struct {
        const char* raw;
        const char* clean;
    } cases[] = {
        {"(ANGRY)  Go away.", "Go away."},
        {"(ANGRY)\r\n\r\nGo away.", "Go away."},
        {"He said (quietly) no.", "He said (quietly) no."},
        {"Open (BRACKET", "Open BRACKET"},
        {"A (B) C", "A C"},
        {"\\41", "A"},
        {"\\4z", "z"},
        {"\\q", "q"},
        {"\\\\", "\\"},
        {"x\\00y", "xy"},
        {"ends\\", "ends"},
        {"ends\\4", "ends"},
        {"\\4A\\4a", "JJ"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanMessageText(c.raw), c.clean) << c.raw;
}

TEST_F(MessageTest, AConversationWithAReferenceComesBackInOrder) {
    const struct {
        int talker;
        const char* text;
        MessageKey last;
    } steps[] = {
        {3, "Hello there.", Key(1, 2, 0, 1)},
        {7, "Referred one.", Key(5, 6, 0, 1)},
        {7, "Referred (two) done.", Key(5, 6, 0, 2)},
        {3, "Goodbye!", Key(1, 2, 0, 3)},
        {0, "Msg 100: 1 2 0 4 not found", Key(1, 2, 0, 3)},
        {0, "Msg 100: 0 0 0 0 not found", Key(1, 2, 0, 3)}, // after a miss: still nothing
    };
    // The fetch delivers step 0, and each later step comes from GetMessageText, which moves the
    // cursor on by one message.
    EXPECT_EQ(MessageFetch(kModule, Key(1, 2, 0, 1), text), steps[0].talker);
    for (size_t k = 0; k < std::size(steps); ++k) {
        if (k > 0) {
            EXPECT_EQ(GetMessageText(text), steps[k].talker) << k;
        }
        EXPECT_EQ(Text(), steps[k].text) << k;
        // The block is sized to the text and its terminator: "Hello there." has 12 characters and
        // asks for 13 bytes.
        EXPECT_EQ(gMemoryMgr->Descriptor(text).Requested(), std::strlen(steps[k].text) + 1);
        const MessageLastKeys& last = LastMessageKeys();
        EXPECT_EQ(last.module, kModule);
        // A miss leaves the last keys at the last message that was found, so the final two steps
        // still expect sequence 3.
        EXPECT_EQ(Key(last.noun, last.verb, last.condition, last.sequence), steps[k].last) << k;
    }
}

TEST_F(MessageTest, LookAheadsAndSizesLeaveTheCursorAlone) {
    uint32_t size = 0;
    ASSERT_TRUE(MessageTextSize(kModule, Key(1, 2, 0, 1), &size));
    // This size is of the cleaned text, 12 + 1 = 13, unlike the raw size from MessageNextTextSize
    // below.
    EXPECT_EQ(size, std::strlen("Hello there.") + 1);
    EXPECT_TRUE(CurrentMessageCursor().Empty()); // a cursor of its own

    MessageFetch(kModule, Key(1, 2, 0, 1), 0); // a look-ahead: talker, nothing moves
    EXPECT_EQ(CurrentMessageCursor().Top(), Key(1, 2, 0, 1));
    ASSERT_TRUE(MessageNextTextSize(&size));
    // The direction, two spaces and line break add 9 + 2 + 2 = 13 characters to the 12 of the
    // text, so with the terminator the size is 26.
    EXPECT_EQ(size, std::strlen("(SMILING)  \r\nHello there.") + 1); // raw: an upper bound
    // Handle 0 asks for the talker only. The next call with a real handle still delivers the same
    // message, which shows that the cursor stayed.
    EXPECT_EQ(GetMessageText(0), 3);
    EXPECT_EQ(GetMessageText(text), 3);
    EXPECT_EQ(Text(), "Hello there.");
    EXPECT_EQ(GetMessageText(0), 7); // through the reference, cursor kept
    EXPECT_EQ(CurrentMessageCursor().Top(), Key(1, 2, 0, 2));

    // A fetch of the referring entry gives the referred run, then the entry after it.
    EXPECT_EQ(MessageFetch(kModule, Key(1, 2, 0, 2), text), 7);
    EXPECT_EQ(Text(), "Referred one.");
    // This steps over the second referred message, so the next call has to leave the run and
    // return to sequence 3.
    GetMessageText(text);
    EXPECT_EQ(GetMessageText(text), 3);
    EXPECT_EQ(Text(), "Goodbye!");

    MessageKey ref;
    ASSERT_TRUE(MessageRefKeys(kModule, Key(1, 2, 0, 2), &ref));
    // The sequence is filled in as 1, the start of the referred run.
    EXPECT_EQ(ref, Key(5, 6, 0, 1));
    EXPECT_FALSE(MessageRefKeys(kModule, Key(1, 2, 0, 7), &ref));
    EXPECT_FALSE(MessageTextSize(kModule, Key(1, 2, 0, 7), &size));
}

TEST_F(MessageTest, NextBeforeAnyFetchFindsNothingAndLoadsNothing) {
    uint32_t size = 0;
    EXPECT_EQ(GetMessageText(0), 0);
    EXPECT_FALSE(MessageNextTextSize(&size));
    EXPECT_EQ(GetMessageText(text), 0);
    // With no cursor there is no module to look for, so not even module 0 may be loaded.
    EXPECT_EQ(install.Mgr().Find(kResMsg, 0), 0);
    EXPECT_EQ(install.Mgr().Count(kResMsg), 0);
}

TEST_F(MessageTest, TextIsCopiedFromALockedResourceWhileBlocksMove) {
    // Every allocation moves every movable block: a source address kept across the text
    // block's growth would read moved bytes.
    install.Memory().SetMoveOnAlloc(true);
    // The text block starts at one byte, so the copy must enlarge it, and that allocation moves
    // the blocks.
    MessageFetch(kModule, Key(5, 6, 0, 2), text);
    install.Memory().SetMoveOnAlloc(false);
    EXPECT_EQ(Text(), "Referred (two) done.");
    const uint16_t resource = install.Mgr().Find(kResMsg, kModule);
    ASSERT_NE(resource, 0);
    EXPECT_NE(install.Memory().Descriptor(resource).flags & kMemMovable, 0u); // unlocked again
}

TEST_F(MessageTest, TheStackSavesAndRestoresCursors) {
    MessageFetch(kModule, Key(1, 2, 0, 1), text);
    // This is a copy taken after the first message was delivered, so it already points at sequence
    // 2.
    const MessageCursor first = CurrentMessageCursor();
    MessageStack::Push(CurrentMessageCursor());
    MessageFetch(101, Key(9, 9, 9, 1), text);
    EXPECT_EQ(Text(), "Other.");
    MessageStack::Push(CurrentMessageCursor());
    // Two cursors are on the stack already, so counting from 2 fills it to exactly kDepth and the
    // next push is one too many.
    for (int k = 2; k < MessageStack::kDepth; ++k)
        MessageStack::Push(CurrentMessageCursor());
    EXPECT_FATAL(MessageStack::Push(CurrentMessageCursor()), 255,
                 NumberedReport(kFatalMessageStackFull));
    // This takes off all but the bottom cursor. The last one popped is the second one pushed,
    // which belongs to module 101.
    for (int k = MessageStack::kDepth - 1; k >= 1; --k)
        MessageStack::Pop(CurrentMessageCursor());
    EXPECT_EQ(CurrentMessageCursor().Module(), 101);
    MessageStack::Pop(CurrentMessageCursor());
    EXPECT_EQ(CurrentMessageCursor().Module(), first.Module());
    EXPECT_EQ(CurrentMessageCursor().Top(), first.Top());
    // The restored cursor goes on where it was saved, at the reference, so talker 7 speaks next.
    EXPECT_EQ(GetMessageText(text), 7);
    EXPECT_EQ(Text(), "Referred one.");
    EXPECT_FATAL(MessageStack::Pop(CurrentMessageCursor()), 255,
                 NumberedReport(kFatalMessageStackEmpty));
    // Popping must also release the stack's memory blocks, not just lower its index.
    EXPECT_EQ(install.Memory().CountOfType(MemType::Msg_Stack), 0);
}

TEST_F(MessageTest, TheSaverMovesKeysCursorAndStack) {
    MessageFetch(kModule, Key(1, 2, 0, 1), text);
    MessageStack::Push(CurrentMessageCursor());
    // Moving on after the push makes the current cursor differ from the stacked one, so mixing
    // them up would show.
    GetMessageText(text);
    const MessageCursor cursor = CurrentMessageCursor();
    const MessageLastKeys last = LastMessageKeys();
    SaveGame out;
    out.StartMemory();
    // The second argument chooses the direction: 1 saves and 0 restores.
    TheMessageSaver().SaveRestore(&out, 1);
    EXPECT_EQ(out.MemoryBytes().size(), 2u + 16 + 48 + 16);

    const uint16_t stackBlock = MessageStack::HandleAt(0);
    // Clearing the state first means that the values checked below can only come from the saved
    // bytes.
    ResetMessageState();
    SaveGame in;
    in.StartMemory(out.MemoryBytes());
    TheMessageSaver().SaveRestore(&in, 0);
    EXPECT_EQ(CurrentMessageCursor().Top(), cursor.Top());
    EXPECT_EQ(CurrentMessageCursor().TopIndex(), cursor.TopIndex());
    EXPECT_EQ(LastMessageKeys().sequence, last.sequence);
    EXPECT_EQ(MessageStack::TopIndex(), 0);
    // The saved bytes carry the stack's handle, and the block itself stays in the running memory
    // manager, so the same handle must come back.
    EXPECT_EQ(MessageStack::HandleAt(0), stackBlock);

    std::string damaged = out.MemoryBytes();
    // The cursor follows the first 2 + 16 = 18 bytes and keeps its top index at byte 44. Ten keys
    // have indexes 0 to 9, so 10 is the first bad value.
    damaged[18 + 44] = 10; // a cursor top beyond its ten keys
    SaveGame bad;
    bad.StartMemory(damaged);
    EXPECT_FATAL(TheMessageSaver().SaveRestore(&bad, 0), 255, "message state is damaged");
}

TEST_F(MessageTest, ReferenceChainsAndOldResourcesAreFatal) {
    // Each entry refers to the next noun: the cursor runs out of its ten keys.
    MessageWriter chain;
    // Noun 1 refers to 2, and so on up to 12, which refers to 13. That makes twelve links, more
    // than ten keys can hold.
    for (int n = 1; n <= 12; ++n)
        chain.Reference(static_cast<uint8_t>(n), 1, 0, 1, static_cast<uint8_t>(n + 1), 1, 0);
    ResVolumeWriter set0;
    set0.Add(kResMsg, 200, chain.Bytes());
    set0.Add(kResMsg, 201, MessageWriter(3999).Text(1, 1, 1, 1, "old").Bytes());
    install.WriteVolumeSet(0, set0);
    install.Start();
    // The manager was started again to read the new volume, so the text block is allocated anew
    // instead of using the handle from SetUp.
    text = install.Memory().Alloc(MemType::Text | kMemMovable, 1);
    EXPECT_FATAL(MessageFetch(200, Key(1, 1, 0, 1), text), 255,
                 NumberedReport(kFatalMessageReferenceTooDeep));
    EXPECT_FATAL(MessageFetch(201, Key(1, 1, 1, 1), text), 255,
                 NumberedReport(kFatalMessageResourceTooOld));
}

TEST(MessageResourceDamage, CountsAndOffsetsPastTheEndAreNamed) {
    const std::string good = MessageWriter().Text(1, 1, 1, 1, "text").Text(2, 2, 2, 2, "x").Bytes();
    // Returns a copy of the good bytes with some overwritten from position at, so each case
    // damages one field and leaves the rest valid.
    auto with = [&](size_t at, std::initializer_list<uint8_t> bytes) {
        std::string s = good;
        for (uint8_t b : bytes)
            s[at++] = static_cast<char>(b);
        return s;
    };
    // The header takes 10 bytes with the entry count in its last two, low byte first. Entries of
    // 11 bytes follow, each with its text offset at byte 5, so 11 + 10 + 5 is the offset of the
    // second entry. A count of 3 would need 10 + 33 = 43 bytes. An offset equal to the file size
    // is the smallest one past the end.
    const struct {
        std::string bytes;
        const char* why;
    } cases[] = {
        {good.substr(0, 9), "shorter than its header"},
        {with(8, {3, 0}), "entry count"},
        {with(8, {0xFF, 0xFF}), "entry count"},
        {with(10 + 5, {0xFF, 0x00}), "text offset"},
        {with(11 + 10 + 5, {static_cast<uint8_t>(good.size()), 0}), "text offset"},
        {good.substr(0, good.size() - 1), "text offset"}, // the last text has no end
    };
    for (const auto& c : cases) {
        const auto* p = reinterpret_cast<const uint8_t*>(c.bytes.data());
        // Construction alone must fail, before any entry is read. It runs twice because each check
        // looks for one piece of the report: the resource's name, then the reason.
        EXPECT_FATAL(MessageResource({p, c.bytes.size()}, 321), 255, "Message resource 321.msg");
        EXPECT_FATAL(MessageResource({p, c.bytes.size()}, 321), 255, c.why);
    }
}

TEST(MessageResourceDamage, RandomMutationsStayInsideTheBytes) {
    const std::string good = Conversation().Bytes();
    // The fixed seed gives the same mutations on every run, so a failing round can be repeated.
    std::mt19937 rng(1145);
    for (int round = 0; round < 3000; ++round) {
        std::string s = good;
        const int edits = 1 + static_cast<int>(rng() % 6);
        for (int k = 0; k < edits; ++k)
            s[rng() % s.size()] = static_cast<char>(rng());
        // About one round in four is also cut short, to any length from nothing up to the full
        // size.
        if (rng() % 4 == 0)
            s.resize(rng() % (s.size() + 1));
        // A copy on the heap of exactly its size, so a read past it is caught.
        std::vector<uint8_t> bytes(s.begin(), s.end());
        // A mutation may do no harm, so a round passes if the resource reads within its bounds or
        // if it ends in one of the expected fatal errors.
        try {
            const MessageResource r({bytes.data(), bytes.size()}, 5);
            for (int i = 0; i < r.Count(); ++i) {
                const MessageEntry e = r.Entry(i);
                const std::string_view raw = r.Text(e);
                ASSERT_LE(e.textOffset + raw.size(), bytes.size());
                // Cleaning only drops characters or shortens escapes, so its result can never be
                // longer than the raw text.
                ASSERT_LE(CleanMessageText(raw).size(), raw.size());
                // The result is not needed: the search is run with whatever key the mutation left,
                // to see that it stays inside the bytes.
                r.Find(e.reference);
            }
        } catch (const FatalExit& e) {
            // A mutation can also hit the field that tells a resource's age, which ends in a
            // different report.
            ASSERT_TRUE(e.text.find("Message resource 5.msg") != std::string::npos ||
                        e.text.find(NumberedReport(kFatalMessageResourceTooOld)) !=
                            std::string::npos)
                << e.text;
        }
    }
}

TEST(DemoMessages, TheDemoInstallationsMessagesAreFetched) {
    ResetMessageState();
    ResourceInstall install; // resMap "." and patchDir "PATCH", as the demo configuration
    std::string error;
    ASSERT_TRUE(WriteDemoResources(install.Box().InstallDir(), nullptr, &error)) << error;
    install.Start();
    const uint16_t text = install.Memory().Alloc(MemType::Text | kMemMovable, 1);
    // The pointer is fetched again on each call because a fetch may resize or move the block.
    auto fetched = [&] { return std::string(static_cast<const char*>(gMemoryMgr->Pointer(text))); };
    EXPECT_EQ(MessageFetch(0, Key(1, 1, 0, 1), text), 1);
    EXPECT_EQ(fetched(), "Welcome to Vexholt in Belmor!");
    EXPECT_EQ(GetMessageText(text), 2);
    EXPECT_EQ(fetched(), "The road to Belmor is long, and the nights are cold.");
    EXPECT_EQ(MessageFetch(1, Key(1, 1, 0, 1), text), 0);
    // Talker 0 is also what a miss returns, so only the text shows that this message was found.
    EXPECT_EQ(fetched(), "A patched message.");
    install.Stop();
    ResetMessageState();
}
