// The Message kernel function over the real service object and message resources: texts
// into script blocks that grow to hold them, the sequence it positions, sizes, references
// and the saved read position.
#include "Array.h"
#include "FatalHook.h"
#include "KernelArgs.h"
#include "KernelCaller.h"
#include "KernelCallsHost.h"
#include "KernelInterface.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "Message.h"
#include "MessageWriter.h"
#include "ResTypeId.h"
#include "ResourceInstall.h"
#include "ScriptHeap.h"
#include "ScriptObject.h"
#include "Singletons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kModule = 100;
constexpr int kTalker1 = 3, kTalker2 = 4;
// The values are the function numbers passed as the call's first argument. 3 is skipped, so
// kRefNoun restarts the count at 4 and kKeys ends at 9.
enum { kGet, kNext, kSize, kRefNoun = 4, kRefVerb, kRefCond, kPush, kPop, kKeys };

class KernelCallsMessageTest : public ::testing::Test {
protected:
    // The patch has to be written before install.Start(). The kernel interface in place is
    // remembered first, so that TearDown can put it back before the heap and the resources go.
    void SetUp() override {
        ResetMessageState();
        // Each text is found by four key numbers, the last being its place in a sequence: 1, 2, 0
        // holds two texts with different talkers. The reference at 7, 8, 9, 1 carries the distinct
        // values 11, 12, 13, so a mixed-up answer would show.
        install.WritePatch(kResMsg, kModule,
                           MessageWriter()
                               .Text(1, 2, 0, 1, "Hello there.", kTalker1)
                               .Text(1, 2, 0, 2, "Bye.", kTalker2)
                               .Text(5, 6, 0, 1, "Other.", 1)
                               .Reference(7, 8, 9, 1, 11, 12, 13)
                               .Bytes());
        install.Start();
        heap = std::make_unique<ScriptHeap>();
        mPrevious = gKernelInterface;
        gKernelInterface = &service;
    }
    void TearDown() override {
        gKernelInterface = mPrevious;
        heap.reset();
        install.Stop();
        ResetMessageState();
    }
    static std::string Text(uint16_t handle) { return TextOf(MemHandle(handle)); }
    static uint16_t Block(uint32_t size) {
        return gMemoryMgr->Alloc(MemType::Text | kMemMovable, size);
    }

    ResourceInstall install;
    std::unique_ptr<ScriptHeap> heap;
    KernelInterface service;
    KernelInterface* mPrevious = nullptr;
};

} // namespace

TEST_F(KernelCallsMessageTest, GetCopiesTheTextIntoABlockGrownToHoldIt) {
    // Two bytes cannot hold the 12 characters and their terminator, so the call has to grow the
    // block to at least 13 bytes. The handle must stay the same, since the script keeps using it.
    const uint16_t buffer = Block(2);
    EXPECT_EQ(buffer, Call(KMessage, {kGet, kModule, 1, 2, 0, 1, buffer}));
    EXPECT_EQ("Hello there.", Text(buffer));
    EXPECT_GE(MemHandle(buffer).Size(), 13u);
    // A string object's Array takes the text as well.
    const uint16_t string = heap->NewObject({{kSelData, static_cast<int16_t>(Block(1))}});
    EXPECT_EQ(string, Call(KMessage, {kGet, kModule, 5, 6, 0, 1, string}));
    EXPECT_EQ("Other.", Text(GetDataHandle(string)));
    const uint16_t keep = NewText("keep");
    // A failed lookup answers 0 and must leave the old text whole.
    EXPECT_EQ(0, Call(KMessage, {kGet, kModule, 9, 9, 9, 1, keep})) << "no such message";
    EXPECT_EQ("keep", Text(keep));
    EXPECT_TRUE(gMemoryMgr->Verify());
}

TEST_F(KernelCallsMessageTest, GetWithoutABufferPositionsTheSequenceForNext) {
    // The first text is not used up here: the next kNext still delivers it.
    EXPECT_EQ(0, Call(KMessage, {kGet, kModule, 1, 2, 0, 1}));
    const uint16_t buffer = Block(1);
    Call(KMessage, {kNext, buffer});
    EXPECT_EQ("Hello there.", Text(buffer));
    // This asks about the second text without moving past it, as the following kNext reads "Bye.".
    EXPECT_EQ(kTalker2, Call(KMessage, {kNext})) << "without a buffer: the next talker";
    Call(KMessage, {kNext, buffer});
    EXPECT_EQ("Bye.", Text(buffer));
}

TEST_F(KernelCallsMessageTest, SizesReferencesAndKeys) {
    // 12 characters plus the terminator make 13; a missing message gives 0, whereas the reference
    // functions below give -1.
    EXPECT_EQ(13, Call(KMessage, {kSize, kModule, 1, 2, 0, 1}));
    EXPECT_EQ(0, Call(KMessage, {kSize, kModule, 1, 2, 0, 9}));
    const struct {
        int function, answer;
    } refs[] = {{kRefNoun, 11}, {kRefVerb, 12}, {kRefCond, 13}};
    for (const auto& r : refs) {
        EXPECT_EQ(r.answer, Call(KMessage, {r.function, kModule, 7, 8, 9, 1})) << r.function;
        EXPECT_EQ(-1, Call(KMessage, {r.function, kModule, 7, 8, 9, 2})) << r.function;
    }
    Call(KMessage, {kGet, kModule, 1, 2, 0, 2, Block(8)});
    const uint16_t keys = heap->NewArray({});
    Call(KMessage, {kKeys, keys});
    const std::vector<int16_t> words = heap->Words(keys);
    // The range below takes five words from the front, so a shorter array must stop the test here.
    ASSERT_GE(words.size(), 5u);
    EXPECT_EQ((std::vector<int16_t>{kModule, 1, 2, 0, 2}),
              std::vector<int16_t>(words.begin(), words.begin() + 5));
}

TEST_F(KernelCallsMessageTest, PopReturnsToThePushedPosition) {
    // The pushed position stands before "Hello there.". The lookup of "Other." replaces the
    // current sequence, and the pop must bring back the first one with its text still unread.
    Call(KMessage, {kGet, kModule, 1, 2, 0, 1});
    Call(KMessage, {kPush});
    const uint16_t buffer = Block(1);
    Call(KMessage, {kGet, kModule, 5, 6, 0, 1, buffer});
    EXPECT_EQ("Other.", Text(buffer));
    Call(KMessage, {kPop});
    Call(KMessage, {kNext, buffer});
    EXPECT_EQ("Hello there.", Text(buffer));
}
