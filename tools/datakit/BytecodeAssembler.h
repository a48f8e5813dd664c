// A tiny assembler of script bytecode for test scripts: opcodes by name, operands in
// their 16-bit (or, where asked, 8-bit) forms, and labels for jumps, calls and method
// starts, resolved when the code is taken.
//
//     BytecodeAssembler a;
//     const int loop = a.NewLabel();
//     a.Bind(loop).Var(BytecodeAssembler::kLoad, BytecodeAssembler::kTemp, 0) ...
//     a.Jump(BytecodeAssembler::kBt, loop);
//     std::string code = a.Code();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class BytecodeAssembler {
public:
    // Opcodes (the 16-bit form; +1 is the 8-bit form where there is one).
    enum Op : uint8_t {
        kBnot = 0x00,
        kAdd = 0x02,
        kSub = 0x04,
        kMul = 0x06,
        kDiv = 0x08,
        kMod = 0x0A,
        kShr = 0x0C,
        kShl = 0x0E,
        kXor = 0x10,
        kAnd = 0x12,
        kOr = 0x14,
        kNeg = 0x16,
        kNot = 0x18,
        kEq = 0x1A,
        kNe = 0x1C,
        kGt = 0x1E,
        kGe = 0x20,
        kLt = 0x22,
        kLe = 0x24,
        kUgt = 0x26,
        kUge = 0x28,
        kUlt = 0x2A,
        kUle = 0x2C,
        kBt = 0x2E,
        kBnt = 0x30,
        kJmp = 0x32,
        kLdi = 0x34,
        kPush = 0x36,
        kPushi = 0x38,
        kToss = 0x3A,
        kDup = 0x3C,
        kLink = 0x3E,
        kCall = 0x40,
        kCallK = 0x42,
        kCallB = 0x44,
        kCallE = 0x46,
        kRet = 0x48,
        kSend = 0x4A,
        kInfo = 0x4C,
        kSuperHandle = 0x4E,
        kClass = 0x50,
        kSelf = 0x54,
        kSuper = 0x56,
        kRest = 0x59,
        kSelfId = 0x5C,
        kPprev = 0x60,
        kPToA = 0x62,
        kAToP = 0x64,
        kPToS = 0x66,
        kSToP = 0x68,
        kIpToA = 0x6A,
        kDpToA = 0x6C,
        kIpToS = 0x6E,
        kDpToS = 0x70,
        kLofsa = 0x72,
        kLofss = 0x74,
        kPush0 = 0x76,
        kPush1 = 0x78,
        kPush2 = 0x7A,
        kPushSelf = 0x7C,
        kFile = 0x7D,
        kLine = 0x7E,
    };
    // Variable operations and kinds: opcode 0x80 + 8 x operation + 2 x kind.
    enum VarOp {
        kLoad,
        kPushVar,
        kLoadIndexed,
        kPushIndexed,
        kStore,
        kStorePop,
        kStoreIndexedAcc,
        kStoreIndexedPop,
        kIncLoad,
        kIncPush,
        kIncLoadIndexed,
        kIncPushIndexed,
        kDecLoad,
        kDecPush,
        kDecLoadIndexed,
        kDecPushIndexed,
    };
    enum VarKind { kGlobal, kLocal, kTemp, kParam };

    int NewLabel();
    // The label is the next instruction's offset.
    BytecodeAssembler& Bind(int label);
    uint32_t Offset() const { return static_cast<uint32_t>(mCode.size()); }
    // The offset a bound label stands for.
    uint32_t LabelOffset(int label) const;

    // An opcode with no operand, with an 8-bit or with a 16-bit operand.
    BytecodeAssembler& Op(uint8_t op);
    BytecodeAssembler& Op8(uint8_t op, int32_t operand);
    BytecodeAssembler& Op16(uint8_t op, int32_t operand);
    // An opcode and a 16-bit frame size after its operand (call, kernel call, sends).
    BytecodeAssembler& Byte(uint8_t value);
    BytecodeAssembler& Word(int32_t value);
    BytecodeAssembler& Text(const std::string& text); // with its terminator

    // Common forms.
    BytecodeAssembler& Ldi(int32_t value) { return Op16(kLdi, value); }
    BytecodeAssembler& Pushi(int32_t value) { return Op16(kPushi, value); }
    BytecodeAssembler& Var(VarOp operation, VarKind kind, int32_t number, bool narrow = false);
    // A jump (kBt, kBnt, kJmp; +1 for the 8-bit form) to a label.
    BytecodeAssembler& Jump(uint8_t op, int label);
    // A call of the procedure at a label with the arguments' bytes.
    BytecodeAssembler& Call(int label, int32_t frameBytes);
    // A kernel call with argc arguments pushed before it (the count included in the frame
    // as 2 x argc bytes).
    BytecodeAssembler& CallKernel(int32_t number, int32_t argc, bool narrow = false);
    BytecodeAssembler& CallDispatch(int32_t entry, int32_t frameBytes);
    BytecodeAssembler& CallScript(int32_t script, int32_t entry, int32_t frameBytes);
    BytecodeAssembler& Send(int32_t frameBytes) { return Op16(kSend, frameBytes); }
    BytecodeAssembler& SendSelf(int32_t frameBytes) { return Op16(kSelf, frameBytes); }
    BytecodeAssembler& SendSuper(int32_t classNumber, int32_t frameBytes);
    BytecodeAssembler& Ret() { return Op(kRet); }

    // The code with every label resolved (fails loudly on a label never bound).
    std::string Code() const;

private:
    struct Patch {
        uint32_t at;    // where the operand lies
        uint32_t after; // the offset the target is measured from
        int label;
        bool narrow;
    };
    std::string mCode;
    std::vector<int64_t> mLabels; // -1: not bound
    std::vector<Patch> mPatches;
};
