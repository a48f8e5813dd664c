// Kernel calls from running scripts: a game object's start method that uses the List,
// Array, String, Clone and Random functions, and the element iterations of lists.
#include "AlertLog.h"
#include "ByteOrder.h"
#include "HandleList.h"
#include "KernelInterface.h"
#include "PMachineFixture.h"
#include "Singletons.h"

#include <string>

namespace {

constexpr int kListCall = 90, kArrayCall = 91, kStringCall = 92, kCloneCall = 10, kRandomCall = 60;
constexpr int kSelX = 3; // a kernel selector index the helper objects hold

// Alerts whose numbered texts show their arguments.
class ArgumentAlerts : public AlertLog {
public:
    void GetMessage(int, std::string& text) override { text = "%s"; }
};

class ScriptKernelCallsTest : public PMachineTest {
protected:
    ScriptKernelCallsTest() : mPrevious(gKernelInterface) { gKernelInterface = &mService; }
    ~ScriptKernelCallsTest() override { gKernelInterface = mPrevious; }

    // Pushes the kernel call's argument count and arguments (pushed by the caller after).
    static A& Args(A& a, int argc) { return a.Pushi(argc); }
    void PushObject(A& a, int object) {
        mRefs.push_back({a.Offset() + 1, object});
        a.Op16(A::kLofss, 0);
    }
    void ApplyRefs(ScriptWriter& w, ScriptRef::Kind kind = ScriptRef::Kind::kObject) {
        for (const auto& [at, index] : mRefs)
            w.CodeRef(at,
                      {index < 0 ? ScriptRef::Kind::kText : kind, index < 0 ? -index - 1 : index});
    }
    // A helper object: value and x properties, method "kSelMethod" adds p1 to value and
    // answers it, "kSelMethod2" answers value.
    static ScriptObjectImage Helper(int16_t value, uint16_t method, uint16_t method2) {
        return ScriptObjectImage::Instance()
            .Property(kSelValue, static_cast<uint16_t>(value))
            .Property(Kit(kSelX), 0)
            .Method(kSelMethod, method)
            .Method(kSelMethod2, method2);
    }

    std::vector<std::pair<uint32_t, int>> mRefs; // code offset, object (or -1 - text)
    KernelInterface mService;
    KernelInterface* mPrevious;
    ArgumentAlerts mAlerts;
};

} // namespace

TEST_F(ScriptKernelCallsTest, AGameObjectsStartMethodUsesListArrayStringCloneAndRandom) {
    A a;
    const int bump = a.NewLabel(), value = a.NewLabel();
    // g0 = List(LNew)
    Args(a, 1).Op(A::kPush0).CallKernel(kListCall, 1);
    StoreGlobal(a, 0);
    // Two nodes holding the helpers, added to the end.
    for (int helper : {1, 2}) {
        Args(a, 2).Op(A::kPush2);
        PushObject(a, helper);
        a.CallKernel(kListCall, 2).Var(A::kStore, A::kTemp, 0, false);
        Args(a, 4).Pushi(11).Var(A::kPushVar, A::kGlobal, 0).Op(A::kPush);
        PushObject(a, helper);
        a.CallKernel(kListCall, 4);
    }
    // List(LEachElementDo, g0, method, 5): every helper's value grows by 5.
    Args(a, 4).Pushi(19).Var(A::kPushVar, A::kGlobal, 0).Pushi(kSelMethod).Pushi(5);
    a.CallKernel(kListCall, 4);
    // g1 = List(LFirstTrue, g0, method2): the first helper whose value is not 0.
    Args(a, 3).Pushi(20).Var(A::kPushVar, A::kGlobal, 0).Pushi(kSelMethod2);
    a.CallKernel(kListCall, 3);
    StoreGlobal(a, 1);
    // g2 = (Clone helper1 x 33) x
    Args(a, 3);
    PushObject(a, 1);
    a.Pushi(kSelX).Pushi(33).CallKernel(kCloneCall, 3);
    a.Var(A::kStore, A::kGlobal, 6).Pushi(Kit(kSelX)).Op(A::kPush0).Var(A::kLoad, A::kGlobal, 6);
    a.Send(4);
    StoreGlobal(a, 2);
    // g3 = Array: new (3, type 0), store 11 22 33 from 0, element 1.
    Args(a, 3).Op(A::kPush0).Pushi(3).Op(A::kPush0).CallKernel(kArrayCall, 3);
    a.Var(A::kStore, A::kGlobal, 7);
    Args(a, 6).Pushi(3).Var(A::kPushVar, A::kGlobal, 7).Op(A::kPush0).Pushi(11).Pushi(22).Pushi(33);
    a.CallKernel(kArrayCall, 6);
    Args(a, 3).Pushi(2).Var(A::kPushVar, A::kGlobal, 7).Op(A::kPush1).CallKernel(kArrayCall, 3);
    StoreGlobal(a, 3);
    // g4 = String(length, "hello")
    Args(a, 2).Pushi(8);
    mRefs.push_back({a.Offset() + 1, -1});
    a.Op16(A::kLofss, 0).CallKernel(kStringCall, 2);
    StoreGlobal(a, 4);
    // Random: seed 42, then g5 = Random(10, 20).
    Args(a, 1).Pushi(42).CallKernel(kRandomCall, 1);
    Args(a, 2).Pushi(10).Pushi(20).CallKernel(kRandomCall, 2);
    StoreGlobal(a, 5).Ret();
    // The helpers' methods.
    a.Bind(bump).Op16(A::kPToS, kSelValue).Var(A::kLoad, A::kParam, 1).Op(A::kAdd);
    a.Op16(A::kAToP, kSelValue).Ret();
    a.Bind(value).Op16(A::kPToA, kSelValue).Ret();

    const auto m1 = static_cast<uint16_t>(a.LabelOffset(bump));
    const auto m2 = static_cast<uint16_t>(a.LabelOffset(value));
    ScriptWriter w = GameScript(a.Code(), {Helper(-5, m1, m2), Helper(10, m1, m2)});
    w.AddText("hello");
    ApplyRefs(w);
    Run(w);

    const int16_t helper2 = Global(1);
    ASSERT_TRUE(ScriptObject::IsObject(static_cast<uint16_t>(helper2)));
    EXPECT_EQ(15, ScriptObject::Of(static_cast<uint16_t>(helper2)).GetProperty(kSelValue));
    EXPECT_EQ(33, Global(2));
    EXPECT_EQ(22, Global(3));
    EXPECT_EQ(5, Global(4));
    EXPECT_GE(Global(5), 10);
    EXPECT_LE(Global(5), 20);
    EXPECT_TRUE(mAlerts.alerts.empty());
}

TEST_F(ScriptKernelCallsTest, AnIterationGoesOnWhenTheReceiverDeletesItsSuccessor) {
    // Three helpers in a list; the first one's method deletes the node keyed by helper 2.
    A a;
    const int bump = a.NewLabel(), value = a.NewLabel(), deleting = a.NewLabel();
    Args(a, 1).Op(A::kPush0).CallKernel(kListCall, 1);
    StoreGlobal(a, 0);
    for (int helper : {1, 2, 3}) {
        Args(a, 2).Op(A::kPush2);
        PushObject(a, helper);
        a.CallKernel(kListCall, 2).Var(A::kStore, A::kTemp, 0);
        Args(a, 4).Pushi(11).Var(A::kPushVar, A::kGlobal, 0).Op(A::kPush);
        PushObject(a, helper);
        a.CallKernel(kListCall, 4);
    }
    Args(a, 4).Pushi(19).Var(A::kPushVar, A::kGlobal, 0).Pushi(kSelMethod).Pushi(1);
    a.CallKernel(kListCall, 4);
    // AllTrue of the values: all are not 0.
    Args(a, 3).Pushi(21).Var(A::kPushVar, A::kGlobal, 0).Pushi(kSelMethod2);
    a.CallKernel(kListCall, 3);
    StoreGlobal(a, 1).Ret();
    a.Bind(deleting);
    Args(a, 3).Pushi(16).Var(A::kPushVar, A::kGlobal, 0);
    PushObject(a, 2);
    a.CallKernel(kListCall, 3);
    a.Bind(bump).Op16(A::kPToS, kSelValue).Var(A::kLoad, A::kParam, 1).Op(A::kAdd);
    a.Op16(A::kAToP, kSelValue).Ret();
    a.Bind(value).Op16(A::kPToA, kSelValue).Ret();
    const auto m1 = static_cast<uint16_t>(a.LabelOffset(bump));
    const auto m2 = static_cast<uint16_t>(a.LabelOffset(value));
    const auto md = static_cast<uint16_t>(a.LabelOffset(deleting));
    ScriptWriter w =
        GameScript(a.Code(), {Helper(1, md, m2), Helper(1, m1, m2), Helper(1, m1, m2)});
    ApplyRefs(w);
    Run(w);
    const auto value2 = [](uint16_t h) { return ScriptObject::Of(h).GetProperty(kSelValue); };
    const uint16_t list = static_cast<uint16_t>(Global(0));
    // Helper 1 deleted helper 2's node and grew itself; helper 3 grew; helper 2 was skipped.
    const uint16_t firstNode = LoadU16(static_cast<const uint8_t*>(MemHandle(list).Pointer()) + 4);
    const uint16_t helper1 = HandleList::ValueOf(firstNode);
    const uint16_t helper3 = HandleList::ValueOf(HandleList::NextOf(firstNode));
    EXPECT_EQ(2, value2(helper1)) << "the deleting method goes on into the growing one";
    EXPECT_EQ(2, value2(helper3)) << "the third helper got the message";
    EXPECT_EQ(0, HandleList::NextOf(HandleList::NextOf(firstNode))) << "two nodes are left";
    EXPECT_EQ(1, Global(1));
}

TEST_F(ScriptKernelCallsTest, ATenthNestedIterationIsRefused) {
    // One helper whose method counts in g1 and iterates the same list again.
    A a;
    const int nest = a.NewLabel();
    Args(a, 1).Op(A::kPush0).CallKernel(kListCall, 1);
    StoreGlobal(a, 0);
    Args(a, 2).Op(A::kPush2);
    PushObject(a, 1);
    a.CallKernel(kListCall, 2).Var(A::kStore, A::kTemp, 0);
    Args(a, 4).Pushi(11).Var(A::kPushVar, A::kGlobal, 0).Op(A::kPush);
    PushObject(a, 1);
    a.CallKernel(kListCall, 4);
    Args(a, 3).Pushi(19).Var(A::kPushVar, A::kGlobal, 0).Pushi(kSelMethod);
    a.CallKernel(kListCall, 3).Ret();
    a.Bind(nest).Var(A::kIncLoad, A::kGlobal, 1);
    Args(a, 3).Pushi(19).Var(A::kPushVar, A::kGlobal, 0).Pushi(kSelMethod);
    a.CallKernel(kListCall, 3);
    StoreGlobal(a, 2).Ret();
    const auto m = static_cast<uint16_t>(a.LabelOffset(nest));
    ScriptWriter w = GameScript(a.Code(), {Helper(0, m, m)});
    ApplyRefs(w);
    Run(w);
    EXPECT_EQ(9, Global(1)) << "nine levels ran";
    ASSERT_EQ(1u, mAlerts.alerts.size());
    EXPECT_NE(std::string::npos, mAlerts.alerts[0].find("ListEachElementDo"));
    const uint8_t* fields =
        static_cast<const uint8_t*>(MemHandle(static_cast<uint16_t>(Global(0))).Pointer());
    EXPECT_EQ(0u, LoadU32(fields + 4 + 24)) << "every level counted itself off";
}

TEST_F(ScriptKernelCallsTest, IterationsOfEmptyListsAndTooFewArguments) {
    A a;
    Args(a, 1).Op(A::kPush0).CallKernel(kListCall, 1);
    StoreGlobal(a, 0);
    Args(a, 3).Pushi(21).Var(A::kPushVar, A::kGlobal, 0).Pushi(kSelMethod).CallKernel(kListCall, 3);
    StoreGlobal(a, 1);
    Args(a, 3).Pushi(20).Var(A::kPushVar, A::kGlobal, 0).Pushi(kSelMethod).CallKernel(kListCall, 3);
    StoreGlobal(a, 2).Ldi(9);
    Args(a, 2).Pushi(19).Var(A::kPushVar, A::kGlobal, 0).CallKernel(kListCall, 2);
    StoreGlobal(a, 3).Ret();
    RunCode(a);
    EXPECT_EQ(1, Global(1)) << "AllTrue of no element";
    EXPECT_EQ(0, Global(2)) << "FirstTrue of no element";
    EXPECT_EQ(0, Global(3)) << "fewer than 3 arguments";
}
