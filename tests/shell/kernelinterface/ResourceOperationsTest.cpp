// Resource, message, memory and configuration operations of the service object.
#include "KernelInterface.h"
#include "Message.h"
#include "MessageWriter.h"
#include "RecordingAudioMgr.h"
#include "ResourceInstall.h"
#include "Singletons.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Runs the service object's resource, message, memory and configuration calls against a small
// installed volume set. SetUp installs view 10 and message module 100; tests then ask the resource
// manager and gMemoryMgr directly what is loaded, held or freed. Audio cases create their recorder
// inside the test, so the kernel can also be called with no audio manager present. Many inputs sit
// just beyond a field's width, to show that a number is refused and not cut down to a valid one.
constexpr uint16_t kModule = 100;

class ResourceOperations : public ::testing::Test {
protected:
    // The volume set has to be written before the install starts. The message state is reset
    // before and after, because it lives outside the fixture and would carry a position from one
    // test into the next.
    void SetUp() override {
        ResetMessageState();
        ResVolumeWriter set0;
        set0.Add(kResView, 10, std::string(300, 'v'));
        set0.Add(kResMsg, kModule,
                 MessageWriter()
                     .Text(1, 2, 0, 1, "Hello there.", 3)
                     .Text(1, 2, 0, 2, "Bye.", 4)
                     .Bytes());
        install.WriteVolumeSet(0, set0);
        install.Start();
    }
    void TearDown() override {
        install.Stop();
        ResetMessageState();
    }
    ResourceInstall install;
    KernelInterface kernel;
};

} // namespace

// The high bit is dropped before the lookup, so 0x80 + kResView finds view 10 as well. Number
// 0x10000 + 10 would turn into 10 if cut to 16 bits, so it has to be refused. Load differs from
// ResCheck and Unload in that it fails with the bit set.
TEST_F(ResourceOperations, MaskedTypesTakeTheTypeWithOrWithoutItsHighBit) {
    struct Case {
        int32_t type;
        int32_t number;
        int32_t exists;
    };
    for (const Case& c : {Case{kResView, 10, 1}, Case{0x80 + kResView, 10, 1},
                          Case{0x80 + kResView, 11, 0}, Case{kResPic, 10, 0}, Case{200, 10, 0},
                          Case{kResView, -1, 0}, Case{kResView, 0x10000 + 10, 0}})
        EXPECT_EQ(kernel.ResCheck(c.type, c.number), c.exists) << c.type << " " << c.number;
    // Load takes its type unchanged.
    const int32_t numbers[] = {10};
    EXPECT_EQ(kernel.Load(0x80 + kResView, numbers, 1), 0);
    EXPECT_EQ(kernel.Load(kResView, numbers, 1), 1);
    EXPECT_NE(install.Mgr().Find(kResView, 10), 0);
    EXPECT_EQ(kernel.Unload(0x80 + kResView, 10), 1);
    EXPECT_EQ(install.Mgr().Find(kResView, 10), 0);
}

// One missing number makes the whole result 0 but does not undo the loads that worked. A null list
// is accepted with count 0, as there is no number to read; a negative count is refused.
TEST_F(ResourceOperations, LoadOfNothingSucceedsAndOfAMissingResourceFails) {
    EXPECT_EQ(kernel.Load(kResView, nullptr, 0), 1);
    const int32_t numbers[] = {10, 11};
    EXPECT_EQ(kernel.Load(kResView, numbers, 2), 0);
    EXPECT_NE(install.Mgr().Find(kResView, 10), 0); // the one that exists is in
    EXPECT_EQ(kernel.Load(kResView, numbers, -1), 0);
}

// Sound 30 is not installed, so the result 1 can come only from the audio manager. Lock and unlock
// both ask for the sound's type first and then pass 1 or 0 to LockSample. For the view, holding
// shows as a cleared purgeable flag, which the unlock sets again.
TEST_F(ResourceOperations, LockOfASoundWhoseDigitalSamplePlaysLeavesTheResourcesAlone) {
    RecordingAudioMgr audio;
    audio.soundType = kResAudio;
    audio.lockFound = 1;
    EXPECT_EQ(kernel.Lock(0x80 + kResSound, 30), 1);
    EXPECT_EQ(kernel.Unlock(kResSound, 30), 1);
    EXPECT_EQ(audio.calls,
              (std::vector<std::string>{"GetSoundResourceType 30", "LockSample 30 1",
                                        "GetSoundResourceType 30", "LockSample 30 0"}));
    EXPECT_EQ(install.Mgr().Count(kResAudio), 0);
    // A view is loaded and held.
    EXPECT_NE(kernel.Lock(kResView, 10), 0);
    const uint16_t h = install.Mgr().Find(kResView, 10);
    ASSERT_NE(h, 0);
    EXPECT_EQ(gMemoryMgr->Descriptor(h).flags & kMemPurgeable, 0u);
    kernel.Unlock(kResView, 10);
    EXPECT_NE(gMemoryMgr->Descriptor(h).flags & kMemPurgeable, 0u);
}

TEST_F(ResourceOperations, UnloadOfDigitalAudioStopsItsSamplesFirst) {
    RecordingAudioMgr audio;
    kernel.Unload(0x80 + kResWave, 5);
    kernel.Unload(kResView, 5);
    EXPECT_EQ(audio.calls, std::vector<std::string>{"UnloadSample 5"});
}

TEST_F(ResourceOperations, ResCheck36AsksThePatchFolderThenTheMapOrTheVolume) {
    EXPECT_EQ(kernel.ResCheck36(kResSync36, kModule, 1, 2, 0, 1), 0); // no audio manager
    RecordingAudioMgr audio;
    audio.audio36Name = "A00002S1.0A1";
    EXPECT_EQ(kernel.ResCheck36(0x80 + kResSync36, kModule, 1, 2, 0, 1), 0);
    // Zero turns the answer from missing to found for the same keys, so here it counts as a valid
    // result and must not be tested as a failure.
    audio.audio36 = 0;
    EXPECT_EQ(kernel.ResCheck36(kResSync36, kModule, 1, 2, 0, 1), 1);
    EXPECT_EQ(kernel.ResCheck36(kResAudio36, kModule, 1, 2, 0, 1), 1);
    EXPECT_EQ(audio.calls[1], "FindAudio36 100 1 2 0 1");
    EXPECT_EQ(audio.calls.back(), "FindAudio36Offset 100 1 2 0 1");
    EXPECT_EQ(kernel.ResCheck36(kResAudio36, 0x10000, 1, 2, 0, 1), 0); // module beyond 16 bits
}

// The text goes into the buffer only with its terminating zero.
TEST_F(ResourceOperations, MessageGetCopiesTheTextOnlyWhenItFitsWithItsZero) {
    // The text has 12 characters, so size 12 is too small and 13 fits. The call returns 3 either
    // way, which means a caller cannot tell from the result whether the text was copied.
    const std::string text = "Hello there.";
    struct Case {
        int32_t size;
        bool copied;
    };
    for (const Case& c : {Case{static_cast<int32_t>(text.size()), false},
                          Case{static_cast<int32_t>(text.size()) + 1, true}, Case{0, false}}) {
        char buffer[32];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(kernel.MessageGet(kModule, 1, 2, 0, 1, buffer, c.size), 3) << c.size;
        if (c.copied)
            EXPECT_EQ(std::string(buffer), text);
        else
            EXPECT_EQ(buffer[0], '#') << c.size;
    }
    char next[32] = {};
    EXPECT_EQ(kernel.MessageNext(next, sizeof next), 4);
    EXPECT_STREQ(next, "Bye.");
    KernelMessageKeys keys;
    kernel.MessageGetKeys(&keys);
    EXPECT_EQ(keys.module, kModule);
    EXPECT_EQ(keys.seq, 2);
}

// The size includes the terminating zero: 12 characters give 13. Noun 256 and sequence 300 do not
// fit in 8 bits and count as missing, and a failed get leaves the caller's buffer as it was.
TEST_F(ResourceOperations, MessageSizesAndAMissingKey) {
    int32_t size = 0;
    EXPECT_NE(kernel.MessageSize(kModule, 1, 2, 0, 1, &size), 0);
    EXPECT_EQ(size, 13);
    EXPECT_EQ(kernel.MessageSize(kModule, 9, 9, 9, 9, &size), 0);
    EXPECT_EQ(kernel.MessageSize(kModule, 256, 2, 0, 1, &size), 0); // noun beyond 8 bits
    char buffer[8] = "keep";
    EXPECT_EQ(kernel.MessageGet(kModule, 1, 2, 0, 300, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "keep");
}

// A buffer in a movable block is found again after the text block's allocation moves it,
// and the temporary text block is gone afterwards.
TEST_F(ResourceOperations, ABufferInMovableMemoryIsFollowedAcrossTheAllocation) {
    const uint16_t holder = gMemoryMgr->Alloc(MemType::Text | kMemMovable, 64);
    const int textBlocks = gMemoryMgr->CountOfType(MemType::Text);
    // From here an allocation moves blocks, so the raw buffer pointer can go stale during the
    // call. The result is therefore read through the handle again, at offset 8, which shows that
    // the position inside the block is kept too.
    gMemoryMgr->SetMoveOnAlloc(true);
    char* buffer = static_cast<char*>(gMemoryMgr->Pointer(holder)) + 8;
    EXPECT_NE(kernel.MessageGet(kModule, 1, 2, 0, 1, buffer, 32), 0);
    gMemoryMgr->SetMoveOnAlloc(false);
    EXPECT_STREQ(static_cast<const char*>(gMemoryMgr->Pointer(holder)) + 8, "Hello there.");
    EXPECT_EQ(gMemoryMgr->CountOfType(MemType::Text), textBlocks);
    gMemoryMgr->Free(holder);
}

TEST_F(ResourceOperations, BadHandlesAnswerNullAndZero) {
    const uint16_t live = gMemoryMgr->Alloc(MemType::Bitmap | kMemMovable, 16);
    const uint16_t freed = gMemoryMgr->Alloc(MemType::Text | kMemMovable, 16);
    // Nothing may be allocated between this and the checks, or the freed handle could be in use
    // again. Of the other values, count lies one past the last descriptor, and 0x10000 + live
    // would become the live handle if cut to 16 bits.
    gMemoryMgr->Free(freed);
    const int32_t count = static_cast<int32_t>(gMemoryMgr->DescriptorCount());
    for (int32_t bad : {0, -1, static_cast<int32_t>(freed), count, count + 5, 0x10000 + live}) {
        EXPECT_EQ(kernel.HandleToPointer(bad), nullptr) << bad;
        EXPECT_EQ(kernel.MemoryGetType(bad), 0) << bad;
        EXPECT_EQ(kernel.IsValidHandle(bad), 0) << bad;
    }
    EXPECT_EQ(kernel.HandleToPointer(live), gMemoryMgr->Pointer(live));
    EXPECT_EQ(kernel.MemoryGetType(live), MemType::Bitmap);
    EXPECT_EQ(kernel.IsValidHandle(live), 1);
    gMemoryMgr->Free(live);
}

// The size counts the terminating zero: 5 leaves room for the four characters of "!NO " and 4 for
// "SPE". A missing key returns 0 but still writes its notice, so the buffer is not left unset.
TEST_F(ResourceOperations, GetConfigWritesAtMostSizeBytes) {
    install.SetKey("resaud", {"SPEECH"});
    struct Case {
        const char* key;
        int32_t size;
        int32_t found;
        const char* text;
    };
    for (const Case& c :
         {Case{"noSuchKey", 64, 0, "!NO ENTRY FOUND!"}, Case{"noSuchKey", 5, 0, "!NO "},
          Case{"resaud", 64, 1, "SPEECH"}, Case{"resaud", 4, 1, "SPE"}}) {
        char buffer[80];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(kernel.GetConfig(c.key, buffer, c.size), c.found) << c.key << c.size;
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(buffer[c.size], '#'); // nothing past size
    }
}

TEST_F(ResourceOperations, SetLanguageTakesOneFolderNameAndRefusesOthersUnchanged) {
    install.SetKey("resaud", {"SPEECH"});
    install.Write("SPEECH/GERMAN/RESOURCE.AUD", "audio");
    for (const char* bad : {"..", ".", "GERMAN\\..\\..", "A/B", "C:GERMAN", "\\GERMAN", "/tmp"}) {
        EXPECT_EQ(kernel.SetLanguage(bad), 0) << bad;
        EXPECT_TRUE(install.Mgr().LanguageFolder().empty()) << bad;
    }
    EXPECT_EQ(kernel.SetLanguage(std::string(300, 'G').c_str()), 0);
    EXPECT_EQ(kernel.SetLanguage("GERMAN"), 1);
    EXPECT_FALSE(install.Mgr().LanguageFolder().empty());
    EXPECT_EQ(kernel.SetLanguage(""), 1);
    EXPECT_TRUE(install.Mgr().LanguageFolder().empty());
}

TEST_F(ResourceOperations, TrackedAllocationAndTheMemoryQueries) {
    void* block = kernel.Alloc(40, "Lib", 12);
    ASSERT_NE(block, nullptr);
    kernel.Free(block);
    EXPECT_EQ(kernel.MemoryCountOfType(MemType::Bitmap), gMemoryMgr->CountOfType(MemType::Bitmap));
    // Both sides ask the same manager in turn, so an allocation between them could break the
    // match. The division drops any part of a kilobyte.
    EXPECT_EQ(kernel.MemoryGetFreeKB(), static_cast<int32_t>(gMemoryMgr->FreeMemory() / 1024));
    EXPECT_EQ(kernel.Purge(-1), 0);
}
