// Kernel functions called directly with an argument block: the table, the forwarding
// arithmetic, the object functions, and the List, Array and String functions that send
// nothing.
#include "AlertLog.h"
#include "Array.h"
#include "ByteOrder.h"
#include "FatalHook.h"
#include "HandleList.h"
#include "KernelCall.h"
#include "KernelCaller.h"
#include "KernelCalls.h"
#include "KernelCallsAudio.h"
#include "KernelTable.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "ScriptHeap.h"
#include "ScriptObject.h"
#include "Singletons.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Calls kernel functions with argument blocks built on a test heap and checks the accumulator, the
// blocks behind the returned handles and the alerts raised. Functions are named directly or
// fetched from the kernel table by number; List, Array and String take a sub-function number as
// their first argument. A handle answered by one call is often an argument of the next, so the
// order of calls within a test matters. No machine is started here, which is why functions that
// would have to send messages can only be tested up to their report.
std::string Text(uint16_t handle) {
    return TextOf(MemHandle(handle));
}

constexpr int kList = 90, kArray = 91, kString = 92;

// Alerts whose numbered texts show their arguments.
class ArgumentAlerts : public AlertLog {
public:
    // With "%s" as every numbered text, an alert shows the argument put into it, and the tests can
    // search for a function name or "Divide by zero".
    void GetMessage(int, std::string& text) override { text = "%s"; }
};

class KernelFunctionsTest : public ::testing::Test {
protected:
    // The number indexes the table without a range check, so it must stay below kKernelCallCount.
    KernelFunction F(int number) { return KernelCallTable()[number].function; }
    ScriptHeap heap;
    ArgumentAlerts alerts;
};

} // namespace

TEST_F(KernelFunctionsTest, TheTableNamesEveryNumber) {
    EXPECT_STREQ("Load", KernelCallTable()[0].name);
    EXPECT_STREQ("List", KernelCallTable()[90].name);
    EXPECT_STREQ("DoSound", KernelCallTable()[117].name);
    EXPECT_STREQ("ThreadLoad", KernelCallTable()[kKernelCallCount - 1].name);
    EXPECT_EQ(&KDoSound, KernelCallTable()[117].function);
    EXPECT_EQ(&KDoAudio, KernelCallTable()[118].function);
    EXPECT_STREQ("LSort", kListFunctionNames[kListFunctionCount - 1]);
    EXPECT_STREQ("", kListFunctionNames[kListFunctionCount]);
    EXPECT_EQ(1234, Call(F(8), {1, 2}, 1234)) << "Dummy leaves the accumulator";
}

TEST_F(KernelFunctionsTest, ArithmeticWithoutTheServiceObject) {
    // Halves round away from zero: 7 * 3 / 2 is 10.5 and gives 11, and -10.5 gives -11. A zero
    // divisor gives 0 and is the only one of these calls that alerts.
    EXPECT_EQ(11, Call(KMulDiv, {7, 3, 2}));
    EXPECT_EQ(-11, Call(KMulDiv, {-7, 3, 2}));
    EXPECT_EQ(0, Call(KMulDiv, {7, 3, 0}));
    ASSERT_EQ(1u, alerts.alerts.size());
    EXPECT_NE(std::string::npos, alerts.alerts[0].find("Divide by zero"));
    EXPECT_EQ(32767, Call(KMulDiv, {32767, 32767, 32767})) << "the product is 64-bit";
    EXPECT_EQ(5, Call(KAbs, {-5}));
}

TEST_F(KernelFunctionsTest, CloneSetsPairsAndDisposeCloneOnlyFreesDisposableClones) {
    const uint16_t object = heap.NewObject({{3, 1}});
    // After the object come pairs of selector and value: 3 gets 10 and 4 gets 20. The final 5 has
    // no value to go with it, so property 5 stays 0.
    const int32_t clone = Call(KClone, {object, 3, 10, 4, 20, 5});
    ASSERT_TRUE(ScriptObject::IsObject(static_cast<uint16_t>(clone)));
    EXPECT_EQ(10, heap.Prop(static_cast<uint16_t>(clone), 3));
    EXPECT_EQ(20, heap.Prop(static_cast<uint16_t>(clone), 4));
    EXPECT_EQ(0, heap.Prop(static_cast<uint16_t>(clone), 5)) << "a trailing word is ignored";
    EXPECT_EQ(1, heap.Prop(object, 3));

    Call(KDisposeClone, {object});
    EXPECT_TRUE(ScriptObject::IsObject(object)) << "not a clone";
    ScriptObject c = ScriptObject::Of(static_cast<uint16_t>(clone));
    // The flag alone decides the next two calls: while it is set the clone survives KDisposeClone,
    // and once it is cleared the same call frees it.
    c.SetWord(ObjectLayout::kInfo, c.Info() | kInfoNotDisposable);
    Call(KDisposeClone, {clone});
    EXPECT_TRUE(ScriptObject::IsObject(static_cast<uint16_t>(clone)));
    c = ScriptObject::Of(static_cast<uint16_t>(clone));
    c.SetWord(ObjectLayout::kInfo, c.Info() & ~kInfoNotDisposable);
    Call(KDisposeClone, {clone});
    EXPECT_FALSE(ScriptObject::IsObject(static_cast<uint16_t>(clone)));
    EXPECT_FATAL(Call(KRespondsTo, {clone, 3}), 255, NumberedReport(kFatalNotAnObject));
}

TEST_F(KernelFunctionsTest, ListNodesKeysAndLookups) {
    // Sub-function 0 makes a list and 2 makes a node from a value and an optional key.
    // Sub-function 11 appends a node under the key given and answers the node.
    const int32_t list = Call(F(kList), {0});
    const int32_t a = Call(F(kList), {2, 100});
    const int32_t b = Call(F(kList), {2, 200, 7});
    EXPECT_EQ(a, Call(F(kList), {11, list, a, 100}));
    EXPECT_EQ(b, Call(F(kList), {11, list, b, 7}));
    EXPECT_EQ(a, Call(F(kList), {15, list, 100})) << "the key of a new node is its value";
    EXPECT_EQ(b, Call(F(kList), {15, list, 7}));
    // Positions count from 0, so 1 finds the second value and 2 is already past the end, answering
    // 0. The reverse lookup answers -1 when the value is absent, because 0 is a valid position.
    EXPECT_EQ(200, Call(F(kList), {17, list, 1}));
    EXPECT_EQ(0, Call(F(kList), {17, list, 2}));
    EXPECT_EQ(1, Call(F(kList), {18, list, 200}));
    EXPECT_EQ(-1, Call(F(kList), {18, list, 300}));
    EXPECT_EQ(0, Call(F(kList), {16, list, 55})) << "a missing key frees nothing";
    // Deleting by key frees the node's own block as well as unlinking it, which leaves b as the
    // first node.
    EXPECT_EQ(1, Call(F(kList), {16, list, 100}));
    EXPECT_FALSE(MemHandle(static_cast<uint16_t>(a)).IsValid());
    EXPECT_EQ(b, Call(F(kList), {3, list}));
    EXPECT_EQ(0, Call(F(kList), {5, list}));
    // Disposing of the list also frees the nodes still in it, so b must not be used afterwards.
    Call(F(kList), {1, list});
    EXPECT_FALSE(MemHandle(static_cast<uint16_t>(b)).IsValid());
    EXPECT_FALSE(MemHandle(static_cast<uint16_t>(list)).IsValid());
}

TEST_F(KernelFunctionsTest, ListHandlesThatAreNoListsOrNoNodesAreRefused) {
    const uint16_t text = NewText("not a list");
    const int32_t list = Call(F(kList), {0});
    struct Case {
        std::vector<int> args;
        const char* name;
    };
    // Each case starts with the sub-function number, followed by a bad handle: 0, a text block, or
    // a list where a node belongs.
    const std::vector<Case> cases = {
        {{3, 0}, "FirstNode"},   {{3, text}, "FirstNode"},
        {{1, 0}, "DisposeList"}, {{11, list, text, 1}, "AddToEnd"},
        {{6, text}, "NextNode"}, {{8, list}, "NodeValue"},
        {{22, 0, 5}, "Sort"},    {{19, text, 5}, "ListEachElementDo"},
    };
    for (const Case& c : cases) {
        // The block starts with the argument count, then the arguments: {6, text} becomes 2, 6,
        // text.
        std::vector<uint16_t> block{static_cast<uint16_t>(c.args.size())};
        for (int v : c.args)
            block.push_back(static_cast<uint16_t>(v));
        alerts.alerts.clear();
        // The 99 makes the expected 0 meaningful, since a function that left the accumulator alone
        // would fail here.
        KernelAccumulator() = 99;
        KList(block.data());
        EXPECT_EQ(0, KernelAccumulator()) << c.name;
        ASSERT_EQ(1u, alerts.alerts.size()) << c.name;
        EXPECT_NE(std::string::npos, alerts.alerts[0].find(c.name)) << alerts.alerts[0];
        EXPECT_NE(std::string::npos, alerts.alerts[0].find("Error 126")) << alerts.alerts[0];
    }
    EXPECT_EQ("not a list", Text(text));
}

TEST_F(KernelFunctionsTest, ArrayFunctions) {
    // Type 3 makes a text block with room for a terminator, so 10 characters take 11 bytes.
    const int32_t text = Call(F(kArray), {0, 10, 3});
    EXPECT_EQ(MemType::Text, MemHandle(static_cast<uint16_t>(text)).Type());
    EXPECT_EQ(11u, MemHandle(static_cast<uint16_t>(text)).Size());
    const int32_t words = Call(F(kArray), {0, 2, 0});
    // Three values stored from index 1 fill indices 1 to 3, so the array of two elements grows to
    // four.
    EXPECT_EQ(words, Call(F(kArray), {3, words, 1, 5, 6, 7}));
    EXPECT_EQ(4, Call(F(kArray), {1, words}));
    EXPECT_EQ(7, Call(F(kArray), {2, words, 3}));
    // A count of -1 fills from the start index to the end of the array.
    EXPECT_EQ(words, Call(F(kArray), {5, words, 0, -1, 9}));
    EXPECT_EQ(9, Call(F(kArray), {2, words, 3}));
    const int32_t copy = Call(F(kArray), {8, words});
    EXPECT_EQ(MemType::Array, MemHandle(static_cast<uint16_t>(copy)).Type());
    EXPECT_EQ(9, Call(F(kArray), {2, copy, 2}));
    EXPECT_FATAL(Call(F(kArray), {0, 2, 5}), 255, "Invalid array type: 5");

    // Only text and array blocks are freed.
    const uint16_t object = heap.NewObject();
    Call(F(kArray), {4, object});
    EXPECT_TRUE(ScriptObject::IsObject(object));
    Call(F(kArray), {4, 0});
    Call(F(kArray), {4, copy});
    EXPECT_FALSE(MemHandle(static_cast<uint16_t>(copy)).IsValid());
    Call(F(kArray), {4, copy}); // freed already: nothing
}

TEST_F(KernelFunctionsTest, StringFunctionsReadInsideTheirBlocks) {
    const uint16_t abc = NewText("abc"), abd = NewText("abd");
    // With a limit of 2 only "ab" is compared, so the texts are equal; without one, c against d
    // decides.
    EXPECT_EQ(0, Call(F(kString), {7, abc, abd, 2}));
    EXPECT_EQ(-1, Call(F(kString), {7, abc, abd}));
    EXPECT_EQ(1, Call(F(kString), {7, abd, abc}));
    // Handle 0 is accepted in place of a text: it sorts before "abc" and has length 0.
    EXPECT_EQ(1, Call(F(kString), {7, abc, 0}));
    EXPECT_EQ(3, Call(F(kString), {8, abc}));
    EXPECT_EQ(0, Call(F(kString), {8, 0}));
    EXPECT_EQ(-42, Call(F(kString), {11, NewText("  -42abc")}));
    EXPECT_EQ(0, Call(F(kString), {11, NewText("x1")}));
    EXPECT_EQ(abc, Call(F(kString), {13, abc}));
    EXPECT_EQ("ABC", Text(abc));
    Call(F(kString), {14, abc});
    EXPECT_EQ("abc", Text(abc));
    const uint16_t padded = NewText("  a  b  ");
    // Mode 5 trims both ends and keeps the two blanks between the letters.
    Call(F(kString), {12, padded, 5});
    EXPECT_EQ("a  b", Text(padded));

    // A block with no terminator: its length is its size, never beyond.
    const uint16_t raw = gMemoryMgr->Alloc(MemType::Text | kMemMovable, 4);
    std::memcpy(MemHandle(raw).Pointer(), "wxyz", 4);
    EXPECT_EQ(4, Call(F(kString), {8, raw}));
    EXPECT_EQ(0, Call(F(kString), {7, raw, raw}));
    EXPECT_FATAL(Call(F(kString), {13, raw}), 255, "holds no terminated text");
    // The -5 travels as a 16-bit word and must be sign-extended before formatting, or it would
    // print as 65531.
    const int32_t formatted = Call(F(kString), {9, NewText("%d-%d"), 4, -5});
    EXPECT_EQ("4--5", Text(static_cast<uint16_t>(formatted)));
}

TEST_F(KernelFunctionsTest, DisposeScriptZeroIsRefused) {
    EXPECT_EQ(5, Call(KDisposeScript, {0, 5}));
}

TEST_F(KernelFunctionsTest, AnIterationNeedsARunningMachine) {
    const int32_t list = Call(F(kList), {0});
    // The node's value is an object, so the iteration has a receiver for selector 5.
    const int32_t node = Call(F(kList), {2, heap.NewObject()});
    Call(F(kList), {11, list, node});
    EXPECT_FATAL(Call(F(kList), {19, list, 5}), 255, "The script machine is not running");
}
