// Forwarding kernel functions over the real service object: arguments by count, the
// checks on what scripts pass, and results written into script blocks.
#include "AlertLog.h"
#include "Array.h"
#include "ByteOrder.h"
#include "FatalHook.h"
#include "KernelCall.h"
#include "KernelCaller.h"
#include "KernelCalls.h"
#include "KernelInterface.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "ScriptHeap.h"
#include "Singletons.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

// Calls kernel functions with short argument lists and checks the accumulator each one leaves, the
// script blocks it writes into, or the report it ends with. The fixture puts a real service object
// behind the global interface pointer for the length of one test, so forwarded calls reach working
// code. Handles made on the test heap are passed as plain words, just as a script would pass them.
class KernelForwardingTest : public ::testing::Test {
protected:
    // The pointer found here is put back in the destructor's body, which runs before mService is
    // destroyed, so the global never points at a dead service object.
    KernelForwardingTest() : mPrevious(gKernelInterface) { gKernelInterface = &mService; }
    ~KernelForwardingTest() override { gKernelInterface = mPrevious; }

    ScriptHeap heap;
    AlertLog alerts;
    KernelInterface mService;
    KernelInterface* mPrevious;
};

} // namespace

TEST_F(KernelForwardingTest, RandomByArgumentCount) {
    EXPECT_EQ(0, Call(KRandom, {1234}));
    EXPECT_EQ(1234, Call(KRandom, {})) << "the seed";
    for (int i = 0; i < 50; ++i) {
        const int32_t r = Call(KRandom, {-3, 4});
        EXPECT_GE(r, -3);
        EXPECT_LE(r, 4);
    }
    EXPECT_EQ(55, Call(KRandom, {1, 2, 3}, 55)) << "three arguments do nothing";
}

// The large distance has differences 65535 and 32768, whose squares sum to 5368578049. The root is
// about 73270.6, so the expected 73271 also fixes that the result is rounded and not cut off.
TEST_F(KernelForwardingTest, AngleFunctionsNeverDivideByZero) {
    EXPECT_EQ(0, Call(KSinDiv, {0, 5}));
    EXPECT_EQ(0, Call(KSinDiv, {180, -5}));
    EXPECT_EQ(0, Call(KCosDiv, {90, 5}));
    EXPECT_EQ(0, Call(KCosDiv, {270, 5}));
    EXPECT_EQ(50, Call(KSinDiv, {90, 50}));
    EXPECT_EQ(10, Call(KCosDiv, {0, 10}));
    // The squares of the differences need more than 32 bits.
    EXPECT_EQ(73271, Call(KGetDistance, {-32768, -32768, 32767, 0}));
    EXPECT_EQ(5, Call(KGetDistance, {0, 0, 3, 4}));
}

TEST_F(KernelForwardingTest, SetLanguageTakesOneFolderName) {
    // The accumulator starts at 7, so a 0 shows that the function answered a refusal and did not
    // merely leave the old value. Two dots are refused even inside a name, as in "x..y".
    for (const char* name : {"..", "a/b", "a\\b", "c:x", "x..y"}) {
        const uint16_t text = MemHandle().SetText(name).Number();
        EXPECT_EQ(0, Call(KSetLanguage, {text}, 7)) << name;
    }
}

TEST_F(KernelForwardingTest, MemoryInfoOfAnInvalidHandleIsZero) {
    const uint16_t text = MemHandle().SetText("x").Number();
    EXPECT_EQ(MemType::Text, Call(KMemoryInfo, {4, text}));
    EXPECT_EQ(0, Call(KMemoryInfo, {4, 0}));
    EXPECT_EQ(0, Call(KMemoryInfo, {4, 0xFFF0}));
    gMemoryMgr->Free(text);
    EXPECT_EQ(0, Call(KMemoryInfo, {4, text}));
}

TEST_F(KernelForwardingTest, RectanglesGrowTheBlockTheyAreWrittenInto) {
    // Words 2..5: a 4-byte block grows to 12 bytes; a word Array to four elements.
    const uint16_t small = gMemoryMgr->Alloc(MemType::Text | kMemMovable, 4);
    Call(KRobot, {2, small});
    EXPECT_GE(MemHandle(small).Size(), 12u);
    const uint16_t array = heap.NewArray({});
    Call(KRobot, {2, array});
    EXPECT_EQ(4, Array(array).size());
    const uint16_t text = MemHandle().SetText("abc").Number();
    const uint16_t rect = gMemoryMgr->Alloc(MemType::Text | kMemMovable, 2);
    Call(KText, {0, rect, text, 0, 100});
    EXPECT_GE(MemHandle(rect).Size(), 12u);
    EXPECT_TRUE(gMemoryMgr->Verify());
    EXPECT_FATAL(Call(KText, {9}), 255, "Unknown command in call to KText.");
    EXPECT_FATAL(Call(KFont, {9}), 255, "Unknown command in call to KFont.");
}

TEST_F(KernelForwardingTest, ProfileStringsStayInsideTheBuffer) {
    const uint16_t section = MemHandle().SetText("none").Number();
    const uint16_t fallback = MemHandle().SetText("a long default text").Number();
    const uint16_t buffer = gMemoryMgr->Alloc(MemType::Text | kMemMovable, 5);
    const uint16_t after = MemHandle().SetText("after").Number();
    // The buffer holds 5 bytes although the call claims 200. The default text is therefore cut to
    // 4 characters and a terminator, and the answer is the length copied, not the length of the
    // default.
    const int32_t length = Call(KGetMorvekProfileString, {section, section, fallback, buffer, 200});
    EXPECT_EQ(4, length);
    EXPECT_STREQ("a lo", static_cast<const char*>(MemHandle(buffer).Pointer()));
    EXPECT_STREQ("after", TextOf(MemHandle(after)));
    EXPECT_TRUE(gMemoryMgr->Verify());
}

TEST_F(KernelForwardingTest, ShowStyleCellsMustBeWords) {
    const uint16_t bytes = Array(3, 2).Handle();
    EXPECT_FATAL(Call(KSetShowStyle, {1, 2, 3, 4, 5, 6, 7, 8, bytes}), 255, "16-bit elements");
    const uint16_t words = heap.NewArray({1, 2, 3});
    // Neither of these calls has an expectation: they pass by returning without a fatal report.
    Call(KSetShowStyle, {1, 2, 3, 4, 5, 6, 7, 8, words, 4});
    Call(KSetHotRectangles, {100, words}); // more rectangles asked than the array holds
}

TEST_F(KernelForwardingTest, SetCursorWithMinusOneDoesNothingAndRobotAlertsUnknownFunctions) {
    // The single alert counted below has to come from the Robot call, so this line also proves
    // that a cursor of -1 raises none.
    Call(KSetCursor, {-1});
    Call(KRobot, {3});
    ASSERT_EQ(1u, alerts.alerts.size());
    EXPECT_NE(std::string::npos, alerts.alerts[0].find("Robot kernel-> function not implemented"));
}
