// A save and restore over the resource manager and the message resources: the resident
// resources come back resident, the message cursor, last keys and stack come back (the
// stack's blocks with the memory manager's).
#include "KernelErrorMgr.h"
#include "MemHandle.h"
#include "Message.h"
#include "MessageWriter.h"
#include "RandomSeed.h"
#include "ResourceInstall.h"
#include "SaveGame.h"
#include "Singletons.h"
#include "TimeMgr.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Thrown in place of the interpreter's restart, so that a successful Restore comes back to the
// test.
struct Restarted {};

// Takes plain ints for the test's convenience; the casts are needed because braces do not allow
// narrowing, and they keep the low 8 bits.
MessageKey Key(int noun, int verb, int condition, int sequence) {
    return MessageKey{static_cast<uint8_t>(noun), static_cast<uint8_t>(verb),
                      static_cast<uint8_t>(condition), static_cast<uint8_t>(sequence)};
}

class SaveResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The message state is process-wide, so it is reset both here and in TearDown.
        ResetMessageState();
        ResVolumeWriter set0;
        // Each view differs in size and filling: view 10 is 74 bytes of the value 10.
        for (uint16_t view : {10, 11, 12})
            set0.Add(MemType::View_Res, view, std::string(64 + view, static_cast<char>(view)));
        set0.Add(kResMsg, 100,
                 MessageWriter().Text(1, 2, 0, 1, "One.").Text(1, 2, 0, 2, "Two.").Bytes());
        set0.Add(kResMsg, 101, MessageWriter().Text(9, 9, 9, 1, "Other.").Bytes());
        // The volumes must be on disk before Start, which brings up the resource manager over
        // them.
        install.WriteVolumeSet(0, set0);
        install.Start();
        gTimeMgr = &time;
        gErrorMgr = errors.get();
        hooks = gSaveGameHooks;
        gSaveGameHooks.startPMachine = [] { throw Restarted{}; };
        gSaveGame = engine.get();
    }
    void TearDown() override {
        gSaveGame = nullptr;
        gSaveGameHooks = hooks;
        gErrorMgr = nullptr;
        gTimeMgr = nullptr;
        install.Stop();
        ResetMessageState();
    }
    // Tests both flags at once: a block that is resident but also purgeable does not count. A view
    // that is not loaded has handle 0 and is ruled out before its flags are read.
    bool Resident(uint16_t view) {
        uint16_t h = install.Mgr().Find(MemType::View_Res, view);
        return h != 0 && (MemHandle(h).Flags() & (kMemResident | kMemPurgeable)) == kMemResident;
    }

    ResourceInstall install{1024 * 1024};
    WinTimeMgr time{false};
    std::unique_ptr<KernelErrorMgr> errors{new ("Test", __LINE__) KernelErrorMgr()};
    std::unique_ptr<SaveGame> engine{new ("Test", __LINE__) SaveGame()};
    // The application stands the process-wide seed in its section at start-up.
    SaveSectionEntry randomSeed{SaveSection::Random, &gRandomSeed};
    SaveGameHooks hooks;
};

TEST_F(SaveResourcesTest, ResidentResourcesAndTheMessageStateComeBack) {
    ResourceMgr& resources = install.Mgr();
    // All three views are loaded but just 10 and 11 are locked; 12 shows that a restore does not
    // make everything resident.
    for (uint16_t view : {10, 11, 12})
        ASSERT_NE(0, resources.Get(MemType::View_Res, view, 0));
    resources.Lock(MemType::View_Res, 10);
    resources.Lock(MemType::View_Res, 11);
    // A single byte holds no message, so fetching a text has to resize the block.
    uint16_t text = install.Memory().Alloc(MemType::Text | kMemMovable, 1);
    MessageFetch(100, Key(1, 2, 0, 1), text);
    // The fetch of sequence 1 has already moved the cursor on, so the pushed copy points to
    // sequence 2, as the Pop at the end confirms.
    MessageStack::Push(CurrentMessageCursor());
    GetMessageText(text); // sequence 2
    const MessageKey savedTop = CurrentMessageCursor().Top();
    ASSERT_EQ(1, engine->Save("GAME", 3, "d", "v"));

    // The two views lose their residence in different ways, one released and the other unlocked.
    resources.Release(MemType::View_Res, 10);
    resources.Unlock(MemType::View_Res, 11);
    MessageCursor parked;
    MessageStack::Pop(parked);
    // Overwrites the cursor, the last keys and the text block with those of another module.
    MessageFetch(101, Key(9, 9, 9, 1), text);
    ASSERT_FALSE(Resident(10));
    ASSERT_FALSE(Resident(11));

    EXPECT_THROW(engine->Restore("GAME", 3, "v"), Restarted);
    EXPECT_TRUE(Resident(10));
    EXPECT_TRUE(Resident(11));
    EXPECT_FALSE(Resident(12));
    EXPECT_FALSE(install.Memory().IsValid(MemoryMgr::kResidentListHandle));

    EXPECT_EQ(100, CurrentMessageCursor().Module());
    EXPECT_EQ(savedTop, CurrentMessageCursor().Top());
    EXPECT_EQ(100, LastMessageKeys().module);
    // The last keys name the message fetched last, sequence 2, while the cursor stands at the one
    // to come.
    EXPECT_EQ(2, LastMessageKeys().sequence);
    ASSERT_EQ(0, MessageStack::TopIndex());
    MessageCursor back;
    MessageStack::Pop(back);
    EXPECT_EQ(100, back.Module());
    EXPECT_EQ(Key(1, 2, 0, 2), back.Top());
    // The block's bytes came back with the memory manager's, in place of "Other."
    EXPECT_STREQ("Two.", static_cast<const char*>(install.Memory().Pointer(text)));
}

} // namespace
