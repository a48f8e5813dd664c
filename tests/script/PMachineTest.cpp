// The machine: opcodes, sends, calls, rest, kernel calls and the faults of bad bytecode.
#include "PMachineFixture.h"

#include "KernelCall.h"
#include "KernelTable.h"

namespace {

// Assembles small bytecode programs, runs each as the start method of script 0's game object, and
// reads what it stored in the globals. Faulty programs are expected to end with status 255 and a
// given report instead. A test that starts the machine more than once must first stop it, dispose
// of all scripts and stop the installation, since the next run writes script 0 again and starts
// afresh. This struct holds one binary operation: a goes on the stack, b in the accumulator, and
// expected is the signed 16-bit result.
struct ArithmeticCase {
    const char* name;
    uint8_t op;
    int32_t a, b, expected;
};

} // namespace

TEST_F(PMachineTest, ArithmeticWrapsAt16BitsAndDivisionByZeroGivesZero) {
    // The less obvious results: 300 * 300 is 90000, whose low 16 bits are 24464. Division cuts
    // toward zero, so -7 / 2 is -3. Modulo reads the dividend as unsigned but uses the size of the
    // divisor, so 7 mod -2 is 1. A negative shift count leaves the value alone, while a count of
    // 16 shifts every bit out.
    const ArithmeticCase cases[] = {
        {"add wraps", A::kAdd, 32767, 1, -32768},
        {"sub", A::kSub, 5, 7, -2},
        {"mul low bits", A::kMul, 300, 300, static_cast<int16_t>(90000 & 0xFFFF)},
        {"div truncates", A::kDiv, -7, 2, -3},
        {"div by zero", A::kDiv, 7, 0, 0},
        {"div overflow wraps", A::kDiv, -32768, -1, -32768},
        {"mod unsigned dividend", A::kMod, 7, -2, 1},
        {"mod of a large dividend", A::kMod, -1, 10, 5}, // 65535 % 10
        {"mod by zero", A::kMod, 7, 0, 0},
        {"shr logical", A::kShr, -32768, 15, 1},
        {"shr by 16", A::kShr, -1, 16, 0},
        {"shl by 16", A::kShl, 1, 16, 0},
        {"shl by a negative count", A::kShl, 5, -1, 5},
        {"xor", A::kXor, 12, 10, 6},
        {"and", A::kAnd, 12, 10, 8},
        {"or", A::kOr, 12, 10, 14},
        {"gt signed", A::kGt, -1, 1, 0},
        {"ugt unsigned", A::kUgt, -1, 1, 1},
        {"le", A::kLe, 3, 3, 1},
        {"ult", A::kUlt, 1, -1, 1},
    };
    for (const ArithmeticCase& c : cases) {
        SCOPED_TRACE(c.name);
        A a;
        a.Pushi(c.a).Ldi(c.b).Op(c.op);
        // Storing leaves the result in the accumulator. kPprev then pushes the previous value,
        // which the next line pops into global 1.
        StoreGlobal(a, 0).Op(A::kPprev);
        a.Var(A::kStorePop, A::kGlobal, 1).Ret();
        RunCode(a);
        EXPECT_EQ(c.expected, Global(0));
        // Global 1 is checked only for opcodes from kEq up, the comparisons, which keep the old
        // accumulator, here b, before replacing it with 0 or 1.
        if (c.op >= A::kEq) {
            EXPECT_EQ(static_cast<int16_t>(c.b), Global(1)) << "previous is the accumulator";
        }
        PMachine::Stop();
        DisposeAllScripts();
        mInstall.Stop();
    }
}

TEST_F(PMachineTest, UnaryOpsAndNarrowOperandsAreSigned) {
    A a;
    // Adding 1 to an opcode selects its form with an 8-bit operand. The accumulator runs through
    // the whole chain: 0xFF loads as -1, negation gives 1, the bitwise complement -2, and logical
    // not 0.
    a.Op8(A::kLdi + 1, 0xFF); // -1
    StoreGlobal(a, 0).Op(A::kNeg);
    StoreGlobal(a, 1).Op(A::kBnot);
    StoreGlobal(a, 2).Op(A::kNot);
    // The narrow push has to extend the sign too: 0x80 arrives as -128, not 128.
    StoreGlobal(a, 3).Op8(A::kPushi + 1, 0x80).Var(A::kStorePop, A::kGlobal, 4).Ret();
    RunCode(a);
    EXPECT_EQ(-1, Global(0));
    EXPECT_EQ(1, Global(1));
    EXPECT_EQ(-2, Global(2));
    EXPECT_EQ(0, Global(3));
    EXPECT_EQ(-128, Global(4));
}

TEST_F(PMachineTest, LoopsWithTemporariesAndIndexedGlobals) {
    // for (t0 = 0; t0 < 10; ++t0) { g[2 + t0] = t0; g0 += t0 }
    A a;
    const int loop = a.NewLabel(), done = a.NewLabel();
    // kLink reserves one stack word for temporary 0, which must exist before the loop uses it.
    a.Op8(A::kLink + 1, 1).Ldi(0).Var(A::kStore, A::kTemp, 0);
    a.Bind(loop).Var(A::kPushVar, A::kTemp, 0).Ldi(10).Op(A::kLt).Jump(A::kBnt, done);
    // The first t0 is the value to store, the second is loaded as the index. With t0 at 3 the
    // store goes to global 2 + 3 = 5; the last one, global 11, is still inside the 16 globals.
    a.Var(A::kPushVar, A::kTemp, 0).Var(A::kLoad, A::kTemp, 0);
    a.Var(A::kStoreIndexedPop, A::kGlobal, 2); // g[2 + acc] = pop
    a.Var(A::kPushVar, A::kGlobal, 0).Var(A::kLoad, A::kTemp, 0).Op(A::kAdd);
    // kIncLoad raises the temporary in place, so the test at the loop's head sees the new value.
    // The sum of 0 to 9 is the 45 expected below.
    StoreGlobal(a, 0).Var(A::kIncLoad, A::kTemp, 0, true).Jump(A::kJmp + 1, loop);
    a.Bind(done).Ret();
    RunCode(a);
    EXPECT_EQ(45, Global(0));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(i, Global(2 + i));
}

TEST_F(PMachineTest, SendsWithRestProceduresAndDispatchEntries) {
    // Procedure at P(a, b, c): sends "method" to the helper with its arguments by rest;
    // the helper's method answers p1 * 100 + p2 * 10 + p3.
    A main;
    const int proc = main.NewLabel(), method = main.NewLabel(), entry = main.NewLabel();
    // A call frame: the count, then the arguments.
    main.Pushi(3).Pushi(4).Pushi(5).Pushi(6).Call(proc, 6);
    StoreGlobal(main, 0);
    main.Op(A::kPush0).CallDispatch(1, 0); // entry 1 of script 0: a procedure
    StoreGlobal(main, 1);
    // A send with two messages: the property set and then the method (the answer).
    main.Pushi(kSelValue).Pushi(1).Pushi(42).Pushi(kSelMethod2).Pushi(0);
    // Offset() + 1 is the place of the operand, just after the opcode byte of the kLofsa that
    // follows. The 0 written there is only a placeholder, which the CodeRef entry below binds to
    // object 1, the helper. Nothing may be emitted between taking this offset and the kLofsa.
    const uint32_t helperRef = main.Offset() + 1;
    // Both messages share one frame of five words, selector, 1, 42, selector, 0, so the send takes
    // 10 bytes.
    main.Op16(A::kLofsa, 0).Send(10);
    StoreGlobal(main, 2).Ret();
    // The message is pushed with a count of 0, and kRest then adds the procedure's parameters from
    // number 1 on. Send(4) covers only the selector and the count, because the words added by rest
    // are accounted for by the machine.
    main.Bind(proc).Pushi(kSelMethod).Op(A::kPush0).Op8(A::kRest, 1);
    const uint32_t helperRef2 = main.Offset() + 1;
    main.Op16(A::kLofsa, 0).Send(4).Ret();
    // helper method: p1 * 100 + p2 * 10 + p3, and its parameter count in global 3
    main.Bind(method).Var(A::kLoad, A::kParam, 0);
    // Parameter 0 is the argument count, so the arguments themselves start at 1.
    StoreGlobal(main, 3);
    // Partial sums wait on the stack while the next product is formed: 400, then 450, then 456.
    main.Var(A::kPushVar, A::kParam, 1).Ldi(100).Op(A::kMul).Op(A::kPush);
    main.Var(A::kPushVar, A::kParam, 2).Ldi(10).Op(A::kMul).Op(A::kAdd).Op(A::kPush);
    main.Var(A::kLoad, A::kParam, 3).Op(A::kAdd).Ret();
    const int method2 = main.NewLabel();
    main.Bind(method2).Op16(A::kPToA, kSelValue).Ret();
    main.Bind(entry).Ldi(77).Ret();

    ScriptWriter w = GameScript(
        main.Code(), {ScriptObjectImage::Instance()
                          .Property(kSelValue, 0)
                          .Method(kSelMethod, static_cast<uint16_t>(main.LabelOffset(method)))
                          .Method(kSelMethod2, static_cast<uint16_t>(main.LabelOffset(method2)))});
    // This becomes entry 1, since the game object was already exported as entry 0; CallDispatch
    // above depends on that order.
    w.ExportValue(static_cast<uint16_t>(main.LabelOffset(entry)));
    w.CodeRef(helperRef, {ScriptRef::Kind::kObject, 1});
    w.CodeRef(helperRef2, {ScriptRef::Kind::kObject, 1});
    Run(w);
    EXPECT_EQ(456, Global(0)) << "the procedure's arguments reach the method through rest";
    EXPECT_EQ(3, Global(3)) << "rest raises the message's count";
    EXPECT_EQ(77, Global(1));
    EXPECT_EQ(42, Global(2)) << "the answer of the second message, after the first set it";
}

TEST_F(PMachineTest, AKernelCallWithRestPassesTheArgumentsAndPopsThemAll) {
    // Procedure(a, b): calls Abs through rest with both arguments; Abs reads the first.
    A main;
    const int proc = main.NewLabel();
    main.Pushi(2).Pushi(-9).Pushi(5).Call(proc, 4);
    StoreGlobal(main, 0).Op(A::kSelfId); // acc = self; the stack is back where it was
    // CallKernel takes the number of arguments, 1 here, whereas Call above takes bytes, 4 for two
    // words.
    main.Pushi(1).Pushi(-3).CallKernel(61, 1);
    StoreGlobal(main, 1).Ret();
    // The frame declares no arguments of its own; both come from rest. The kernel call must pop
    // these extra words as well.
    main.Bind(proc).Op(A::kPush0).Op8(A::kRest, 1).CallKernel(61, 0).Ret();
    RunCode(main);
    EXPECT_EQ(9, Global(0));
    EXPECT_EQ(3, Global(1));
}

TEST_F(PMachineTest, PropertyOpcodesOfSelfAndThe8BitForms) {
    A main;
    // The property goes from 5 to 6 by the increment that loads it, then back to 5 by the
    // decrement that pushes it for global 1.
    main.Ldi(5).Op16(A::kAToP, kSelValue).Op8(A::kIpToA + 1, kSelValue);
    StoreGlobal(main, 0).Op16(A::kDpToS, kSelValue).Var(A::kStorePop, A::kGlobal, 1);
    main.Op(A::kInfo);
    StoreGlobal(main, 2).Pushi(kSelValue).Op(A::kPush0).SendSelf(4);
    // The second message carries two arguments, so selector, count, 9 and 8 make a frame of 8
    // bytes.
    StoreGlobal(main, 3).Pushi(kSelValue).Op(A::kPush2).Pushi(9).Pushi(8).Op16(A::kSelf + 1, 8);
    main.Pushi(kSelValue).Op(A::kPush0).SendSelf(4);
    StoreGlobal(main, 4).Ret();
    Run(GameScript(main.Code(), {},
                   ScriptObjectImage::Instance().Property(kSelValue, 0).Tracked()));
    EXPECT_EQ(6, Global(0));
    EXPECT_EQ(5, Global(1));
    EXPECT_EQ(kInfoChanged, Global(2) & kInfoChanged) << "a store into a tracked block";
    EXPECT_EQ(5, Global(3)) << "a property message without arguments answers it";
    EXPECT_EQ(9, Global(4)) << "the first argument is stored, the second ignored";
}

TEST_F(PMachineTest, BadOpcodesEndWithTheirReport) {
    for (uint8_t op : {uint8_t{0x01}, uint8_t{0x5A}, uint8_t{0x7F}, uint8_t{0x61}}) {
        SCOPED_TRACE(op);
        A a;
        a.Op(op);
        EXPECT_FATAL(RunCode(a), 255, NumberedReport(kFatalBadOpcode));
        PMachine::Stop();
        DisposeAllScripts();
        mInstall.Stop();
    }
}

TEST_F(PMachineTest, AMissingSelectorEndsWithError48) {
    A a;
    // The game object has kSelOther neither as a property nor as a method.
    a.Pushi(kSelOther).Op(A::kPush0).SendSelf(4).Ret();
    EXPECT_FATAL(RunCode(a), 255, NumberedReport(kFatalNoSuchSelector));
}

TEST_F(PMachineTest, StackOverflowAndUnderflowEndWithTheStackReport) {
    A push;
    const int loop = push.NewLabel();
    push.Bind(loop).Op(A::kPush0).Jump(A::kJmp, loop);
    EXPECT_FATAL(RunCode(push), 255, "PMachine Internal Stack Overflow!!!");
    PMachine::Stop();
    DisposeAllScripts();
    mInstall.Stop();

    A pop;
    // Four pops take more words than the start frame left on the stack. Running below the stack
    // gives the same report as running over it.
    pop.Op(A::kToss).Op(A::kToss).Op(A::kToss).Op(A::kToss).Ret();
    EXPECT_FATAL(RunCode(pop), 255, "PMachine Internal Stack Overflow!!!");
    PMachine::Stop();
    DisposeAllScripts();
    mInstall.Stop();

    A link;
    link.Op16(A::kLink, 0xFFFF).Ret();
    EXPECT_FATAL(RunCode(link), 255, "PMachine Internal Stack Overflow!!!");
    PMachine::Stop();
    DisposeAllScripts();
    mInstall.Stop();

    // A call frame larger than the stack holds.
    A frame;
    // Only the count word is pushed, so a frame of 200 arguments would begin below the stack.
    frame.Op(A::kPush0).CallKernel(61, 200).Ret();
    EXPECT_FATAL(RunCode(frame), 255, "PMachine Internal Stack Overflow!!!");
}

TEST_F(PMachineTest, RecursionDeeperThanTheReturnStackEndsWithTheStackReport) {
    A a;
    const int proc = a.NewLabel();
    // The label is at offset 0, so the start method calls itself. Each level pushes one count word
    // and calls again before its return is reached.
    a.Bind(proc).Op(A::kPush0).Call(proc, 0).Ret();
    EXPECT_FATAL(RunCode(a), 255, "PMachine Internal Stack Overflow!!!");
}

TEST_F(PMachineTest, AKernelNumberPastTheTableEndsWithOurReport) {
    A a;
    // Numbers start at 0, so the count itself is the first one past the table. The report spells
    // out 163 and has to be changed whenever the table grows.
    a.Op(A::kPush0).CallKernel(kKernelCallCount, 0).Ret();
    EXPECT_FATAL(RunCode(a), 255, "kernel function 163, which does not exist");
}

TEST_F(PMachineTest, OperandsJumpsAndVariablesStayInsideTheirBlocks) {
    struct Case {
        const char* name;
        std::string code;
        const char* report;
    };
    // Taking the assembler by value lets a chain that starts from a temporary be passed in
    // directly.
    auto code = [](A a) { return a.Code(); };
    // Limits are tested at their first bad value: with 16 globals index 16 is out, and an indexed
    // load of 1 with -3 in the accumulator gives -2. The file name literal is split because the
    // hex escape would otherwise take in the letters a, b and c as further digits.
    const Case cases[] = {
        {"code ends without a return", code(A().Ldi(1)), "lies outside its code"},
        {"operand cut by the end", std::string("\x34\x01", 2), "lies outside its code"},
        {"jump past the end", code(A().Op16(A::kJmp, 100)), "lies outside its code"},
        {"jump before the start", code(A().Op16(A::kJmp, -10)), "lies outside its code"},
        {"file name without terminator",
         std::string("\x7D"
                     "abc",
                     4),
         "lies outside its code"},
        {"global past the block", code(A().Var(A::kLoad, A::kGlobal, kGlobals)),
         "global variable 16 lies outside"},
        {"indexed global below the block", code(A().Ldi(-3).Var(A::kLoadIndexed, A::kGlobal, 1)),
         "global variable -2 lies outside"},
        {"temporary past the stack", code(A().Var(A::kLoad, A::kTemp, 0xFFFF)),
         "temporary variable 65535 lies outside"},
        {"local past the block", code(A().Var(A::kLoad, A::kLocal, kGlobals, true)),
         "local variable 16 lies outside"},
        {"message count past the frame", code(A().Pushi(kSelValue).Pushi(5).SendSelf(4)),
         "run past its frame"},
        {"kernel count past the frame", code(A().Pushi(9).CallKernel(61, 0)), "run past its frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The property lets the message case find its selector, so that the count of 5 in a frame
        // without arguments is what gets reported.
        ScriptWriter w =
            GameScript(c.code, {}, ScriptObjectImage::Instance().Property(kSelValue, 0));
        EXPECT_FATAL(Run(w), 255, c.report);
        PMachine::Stop();
        DisposeAllScripts();
        mInstall.Stop();
    }
}

TEST_F(PMachineTest, TheStartMessageIsInitAndTheLanguageIsStored) {
    A a;
    a.Op16(A::kPToA, Kit(kSelLanguage));
    StoreGlobal(a, 0).Ret();
    // The key has to be set before the start, which copies it into the game object's language
    // property; the start method then reads it from there.
    mInstall.SetKey("language", {"49"});
    RunCode(a);
    EXPECT_EQ(49, Global(0));
    PMachine::Stop();
    DisposeAllScripts();
    mInstall.Stop();
    mInstall.SetKey("language", {"50"});
    EXPECT_FATAL(RunCode(a), 255, NumberedReport(kFatalBadLanguage));
}

TEST_F(PMachineTest, DisposingAScriptWhoseCodeHasOnlyAReturnLeftGoesOnThroughTheStub) {
    // Script 1's procedure disposes script 1, then returns (after a line opcode).
    A proc;
    // The two words pushed are a count of 1 and the script number 1. After the kernel call only a
    // line opcode and the return remain.
    proc.Op(A::kPush1).Op(A::kPush1).CallKernel(3, 1).Op16(A::kLine, 9).Ret();
    ScriptWriter one;
    one.Code(proc.Code()).ExportValue(0);
    WriteScript(1, one);
    A main;
    // The load of 21 is back in script 0, so global 0 shows that control returned there after
    // script 1 was gone.
    main.Op(A::kPush0).CallScript(1, 0, 0).Ldi(21);
    StoreGlobal(main, 0).Ret();
    RunCode(main);
    EXPECT_EQ(21, Global(0));
    EXPECT_EQ(0, FindScript(1)) << "the script is gone";
}

TEST_F(PMachineTest, DisposingAScriptWithMoreThanAReturnLeftInItIsFault3) {
    A proc;
    // The load between the disposal and the return is enough to turn the same sequence into a
    // fault.
    proc.Op(A::kPush1).Op(A::kPush1).CallKernel(3, 1).Ldi(5).Ret();
    ScriptWriter one;
    one.Code(proc.Code()).ExportValue(0);
    WriteScript(1, one);
    A main;
    main.Op(A::kPush0).CallScript(1, 0, 0).Ret();
    EXPECT_FATAL(RunCode(main), 255, NumberedReport(kFatalReturnIntoFreedCode));
}
