// The opcode loop: one switch over the opcode byte. Operands are read in place from the
// code; the instruction offset, the value-stack pointer and the accumulator live in
// locals and go back to the registers around every step that may run other code.
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "PMachineInternal.h"
#include "Script.h"
#include "ScriptObject.h"

#include <algorithm>

namespace PMachine {

namespace {

// Stores the loop's local offset in the registers before raising the fault, because between syncs
// r.ip still holds an older value. The stack pointer is not stored, so r.sp keeps what the last
// sync or opcode handler left there.
[[noreturn]] [[gnu::noinline]] void FaultAt(uint32_t ip, int which, uint32_t p1 = 0,
                                            uint32_t p2 = 0, uint32_t p3 = 0) {
    gMachine.r.ip = ip;
    Fault(which, p1, p2, p3);
}

// Opcode groups.
constexpr uint8_t kFirstVariableOp = 0x80;
// The values are the two-bit kind field of the variable opcodes and index no table, so their order
// is part of the bytecode format. For example 0x85 gives (0x85 >> 1) & 3 = 2, a temporary.
enum VariableKind { kGlobal = 0, kLocal = 1, kTemporary = 2, kParameter = 3 };

} // namespace

// Runs until the return opcode 0x48 and pops no return frame itself. Sends and calls re-enter the
// machine from inside the switch, so the cached offset, stack pointer, accumulator and code bounds
// go stale across them and have to be written out before and read back after.
void Run() {
    Registers& r = gMachine.r;
    uint16_t* const stack = gMachine.stack;
    const uint8_t* code = gMachine.codeBase;
    uint32_t size = gMachine.codeSize;
    uint32_t ip = r.ip;
    uint32_t sp = r.sp;
    uint16_t acc = static_cast<uint16_t>(Accumulator());

    // The accumulator is widened with its sign, so 0xFFFF in the loop becomes -1 in the 32-bit
    // register that kernel functions share.
    const auto syncOut = [&] {
        r.ip = ip;
        r.sp = sp;
        Accumulator() = static_cast<int16_t>(acc);
    };
    // Code base and size are read again too, because a nested call may have bound another code
    // block in the meantime.
    const auto syncIn = [&] {
        ip = r.ip;
        sp = r.sp;
        acc = static_cast<uint16_t>(Accumulator());
        code = gMachine.codeBase;
        size = gMachine.codeSize;
    };
    // Compares with the bytes left instead of adding n to ip, so nothing can overflow. This relies
    // on ip <= size, which the check at the top of the loop and the checked reads uphold. With
    // size 10 and ip 9, a two-byte read faults since 2 > 1.
    const auto need = [&](uint32_t n) {
        if (n > size - ip)
            FaultAt(ip, kFaultCodeRange, ip, size);
    };
    const auto u8 = [&]() -> uint32_t {
        need(1);
        return code[ip++];
    };
    // Low byte first: the bytes 34 12 read as 0x1234. Both bytes are checked before either is
    // read.
    const auto u16 = [&]() -> uint32_t {
        need(2);
        const uint32_t v = code[ip] | static_cast<uint32_t>(code[ip + 1]) << 8;
        ip += 2;
        return v;
    };
    // A wide (16-bit) or narrow (8-bit) operand; narrow ones signed when asked.
    const auto operand = [&](bool wide, bool isSigned) -> uint32_t {
        if (wide)
            return u16();
        // A signed narrow operand is widened to a 16-bit pattern, so the byte 0xFE becomes 0xFFFE,
        // the same value a wide operand of -2 gives. Callers can then treat both widths alike.
        const uint32_t v = u8();
        return isSigned ? static_cast<uint32_t>(static_cast<int8_t>(v)) & 0xFFFF : v;
    };
    // sp is the index of the topmost word, so it moves before the store. The highest usable index
    // is 10239: a push at sp 10238 succeeds and the next one faults.
    const auto push = [&](uint32_t v) {
        if (sp + 1 >= kValueStackWords)
            FaultAt(ip, kFaultStack);
        stack[++sp] = static_cast<uint16_t>(v);
    };
    // Index 0 is the base and is not handed out, so sp == 0 means an empty stack.
    const auto pop = [&]() -> uint16_t {
        if (sp == 0)
            FaultAt(ip, kFaultStack);
        return stack[sp--];
    };
    // The code offset after the operands plus a signed offset, inside the code.
    const auto target = [&](uint32_t offset16) -> uint32_t {
        // Computed in 64 bits so that a backward jump past the start shows up as negative instead
        // of wrapping. With ip 100, the offset 0xFFF6 is -10 and leads to 90. A target equal to
        // size is refused, as no opcode starts there.
        const int64_t t = static_cast<int64_t>(ip) + static_cast<int16_t>(offset16);
        if (t < 0 || t >= static_cast<int64_t>(size))
            FaultAt(ip, kFaultCodeRange, static_cast<uint32_t>(t), size);
        return static_cast<uint32_t>(t);
    };
    // The handle is checked at every use instead of once per run, so a self that is no object
    // faults before a property is touched.
    const auto selfObject = [&]() {
        if (!ScriptObject::IsObject(r.self))
            FaultAt(ip, kFaultWrongType, r.self);
        return ScriptObject::Of(r.self);
    };
    // Resolves a variable to the address of its word, which callers use at once. The locals block
    // is allocated movable, so the pointer must not be kept across anything that may allocate
    // memory.
    const auto variable = [&](int kind, int32_t index) -> uint16_t* {
        uint16_t* base;
        uint32_t count;
        switch (kind) {
        case kGlobal:
            base = gMachine.globals;
            // While the globals are unlocked for a save the pointer is null; the count of 0 then
            // makes any index fault before the null base is used.
            count = base != nullptr ? gMachine.globalCount : 0;
            break;
        case kLocal: {
            const MemHandle h(r.locals);
            if (!h.IsValid() || h.Type() != MemType::Variables)
                FaultAt(ip, kFaultWrongType, r.locals);
            base = static_cast<uint16_t*>(h.Pointer());
            count = h.Size() / 2;
            break;
        }
        case kTemporary:
            base = stack + r.temps;
            // The bound for temporaries and parameters is the end of the value stack, not the size
            // of the current frame. With r.temps at 10000, indices 0 to 239 pass.
            count = kValueStackWords - r.temps;
            break;
        default:
            base = stack + r.params;
            count = kValueStackWords - r.params;
            break;
        }
        // Indexed opcodes can produce a negative index, which has to be caught here before it is
        // added to the base.
        if (index < 0 || static_cast<uint32_t>(index) >= count)
            FaultAt(ip, kFaultVariable, static_cast<uint32_t>(kind), static_cast<uint32_t>(index),
                    count);
        return base + index;
    };

    for (;;) {
        // Running off the end of the code faults here, before the opcode byte is read.
        if (ip >= size)
            FaultAt(ip, kFaultCodeRange, ip, size);
        // The budget is tested before it is lowered, so a budget of 3 runs three opcodes and the
        // fourth faults. Without a budget the counter is left alone.
        if (gMachine.budgeted && gMachine.budget-- == 0)
            FaultAt(ip, kFaultBudget);
        const uint8_t op = code[ip++];
        // For opcodes that come in pairs the even one takes a 16-bit operand and the odd one an
        // 8-bit operand. Some cases ignore this and use the low bit otherwise, or have no pair.
        const bool wide = (op & 1) == 0;
        switch (op) {
        // Arithmetic and logic: a is popped, b is the accumulator; 16-bit, wrapping.
        case 0x00:
            acc = static_cast<uint16_t>(~acc);
            break;
        case 0x02:
            acc = static_cast<uint16_t>(pop() + acc);
            break;
        case 0x04:
            // The popped value is the left operand: with 7 on the stack and 3 in the accumulator
            // the result is 4.
            acc = static_cast<uint16_t>(pop() - acc);
            break;
        case 0x06:
            acc = static_cast<uint16_t>(static_cast<int16_t>(pop()) * static_cast<int16_t>(acc));
            break;
        case 0x08: {
            // Division by 0 gives 0; -32768 / -1 wraps to -32768.
            const int32_t a = static_cast<int16_t>(pop()), b = static_cast<int16_t>(acc);
            acc = b == 0 ? 0 : static_cast<uint16_t>(a / b);
            break;
        }
        case 0x0A: {
            // Unlike division, the left operand is taken unsigned. A popped -7 is 65529, and 65529
            // % 4 gives 1, not -3.
            const int32_t a = pop(), b = static_cast<int16_t>(acc);
            acc = b == 0 ? 0 : static_cast<uint16_t>(a % b);
            break;
        }
        case 0x0C:
        case 0x0E: {
            // Counts of 16 or more give 0; negative counts shift by 0.
            const uint32_t a = pop();
            const int32_t b = static_cast<int16_t>(acc);
            const int32_t count = b < 0 ? 0 : b;
            acc = count >= 16 ? 0 : static_cast<uint16_t>(op == 0x0C ? a >> count : a << count);
            break;
        }
        case 0x10:
            acc = static_cast<uint16_t>(pop() ^ acc);
            break;
        case 0x12:
            acc = static_cast<uint16_t>(pop() & acc);
            break;
        case 0x14:
            acc = static_cast<uint16_t>(pop() | acc);
            break;
        case 0x16:
            acc = static_cast<uint16_t>(0u - acc);
            break;
        case 0x18:
            acc = acc == 0 ? 1 : 0;
            break;
        // Comparisons: previous = the accumulator, then a (popped) against it.
        case 0x1A:
        case 0x1C:
        case 0x1E:
        case 0x20:
        case 0x22:
        case 0x24:
        case 0x26:
        case 0x28:
        case 0x2A:
        case 0x2C: {
            const uint16_t a = pop();
            // Saved before the result replaces the accumulator, so that opcode 0x60 can push the
            // right operand of the last comparison again. 0x1E to 0x24 compare signed and 0x26 to
            // 0x2C unsigned: 0xFFFF is below 1 in the first group and above it in the second.
            r.previous = acc;
            const int32_t sa = static_cast<int16_t>(a), sb = static_cast<int16_t>(acc);
            bool holds = false;
            switch (op) {
            case 0x1A:
                holds = a == acc;
                break;
            case 0x1C:
                holds = a != acc;
                break;
            case 0x1E:
                holds = sa > sb;
                break;
            case 0x20:
                holds = sa >= sb;
                break;
            case 0x22:
                holds = sa < sb;
                break;
            case 0x24:
                holds = sa <= sb;
                break;
            case 0x26:
                holds = a > acc;
                break;
            case 0x28:
                holds = a >= acc;
                break;
            case 0x2A:
                holds = a < acc;
                break;
            default:
                holds = a <= acc;
                break;
            }
            acc = holds ? 1 : 0;
            break;
        }
        // Control.
        case 0x2E:
        case 0x2F: {
            // The operand is read whether or not the branch is taken, since reading it is what
            // moves ip on to the next instruction.
            const uint32_t offset = operand(wide, true);
            if (acc != 0)
                ip = target(offset);
            break;
        }
        case 0x30:
        case 0x31: {
            const uint32_t offset = operand(wide, true);
            if (acc == 0)
                ip = target(offset);
            break;
        }
        case 0x32:
        case 0x33:
            ip = target(operand(wide, true));
            break;
        case 0x34:
        case 0x35:
            acc = static_cast<uint16_t>(operand(wide, true));
            break;
        case 0x36:
            push(acc);
            break;
        case 0x38:
        case 0x39:
            push(operand(wide, true));
            break;
        case 0x3A:
            pop();
            break;
        case 0x3C:
            // Checked here because the word is read without a pop; at sp 0 the base word would be
            // duplicated.
            if (sp == 0)
                FaultAt(ip, kFaultStack);
            push(stack[sp]);
            break;
        case 0x3E:
        case 0x3F: {
            const uint32_t count = operand(wide, false);
            // The new sp must stay below 10240. At sp 10230 a count of 9 ends at 10239 and passes,
            // while 10 faults. Temporary 0 is the first reserved word, and the words are not
            // cleared.
            if (count >= kValueStackWords - sp)
                FaultAt(ip, kFaultStack);
            r.temps = sp + 1;
            sp += count;
            break;
        }
        case 0x40:
        case 0x41: {
            const uint32_t offset = operand(wide, true);
            const uint32_t frame = u16();
            // Resolved only after the frame size is read, so the offset counts from the end of the
            // whole instruction. The sync comes after that too, which makes r.ip the return point.
            const uint32_t to = target(offset);
            syncOut();
            Call(CallKind::kLocal, 0, to, frame);
            syncIn();
            break;
        }
        case 0x42:
        case 0x43: {
            const uint32_t number = operand(wide, false);
            const uint32_t frame = u16();
            syncOut();
            KernelCall(number, frame);
            syncIn();
            break;
        }
        case 0x44:
        case 0x45: {
            // The short form of 0x46 with script 0 fixed. In both, the low opcode bit narrows the
            // numbers but the frame size stays 16 bits wide.
            const uint32_t entry = operand(wide, false);
            const uint32_t frame = u16();
            syncOut();
            Call(CallKind::kDispatch, 0, entry, frame);
            syncIn();
            break;
        }
        case 0x46:
        case 0x47: {
            const uint32_t script = operand(wide, false);
            const uint32_t entry = operand(wide, false);
            const uint32_t frame = u16();
            syncOut();
            Call(CallKind::kDispatch, static_cast<uint16_t>(script), entry, frame);
            syncIn();
            break;
        }
        case 0x48:
            syncOut();
            return;
        case 0x4A: {
            const uint32_t frame = u16();
            syncOut();
            // The accumulator names the receiver and also becomes self. 0x54 sends to the current
            // self instead.
            Send(acc, frame, acc);
            syncIn();
            break;
        }
        case 0x4C:
            // In 0x4C to 0x4F the low bit selects the destination, accumulator or stack, and there
            // is no operand.
            acc = selfObject().Info();
            break;
        case 0x4D:
            push(selfObject().Info());
            break;
        case 0x4E:
            acc = selfObject().Super();
            break;
        case 0x4F:
            push(selfObject().Super());
            break;
        case 0x50:
        case 0x51: {
            const uint32_t number = operand(wide, false);
            syncOut();
            const uint16_t object = GetClass(static_cast<uint16_t>(number));
            syncIn();
            // Set after syncIn, which would otherwise put the old accumulator back over it. The
            // syncs are needed because GetClass may load a script.
            acc = object;
            break;
        }
        case 0x54:
        case 0x55: {
            const uint32_t frame = u16();
            syncOut();
            Send(r.self, frame, r.self);
            syncIn();
            break;
        }
        case 0x56:
        case 0x57: {
            const uint32_t number = operand(wide, false);
            const uint32_t frame = u16();
            syncOut();
            const uint16_t object = GetClass(static_cast<uint16_t>(number));
            // The class object receives the message but self stays the current object, so the
            // method found runs on the caller's own properties.
            Send(object, frame, r.self);
            syncIn();
            break;
        }
        case 0x59: {
            const uint32_t first = u8();
            // Word 0 of the parameters is the argument count. With 5 arguments and first = 3,
            // arguments 3, 4 and 5 are pushed and rest grows by 6 bytes, which the next send adds
            // to its frame. When first exceeds the count nothing is pushed.
            const uint32_t count = stack[r.params];
            if (count >= first) {
                for (uint32_t k = first; k <= count; ++k)
                    push(*variable(kParameter, static_cast<int32_t>(k)));
                r.rest += 2 * (count - first + 1);
            }
            break;
        }
        case 0x5C:
            acc = r.self;
            break;
        case 0x60:
            push(r.previous);
            break;
        // Properties of self.
        case 0x62:
        case 0x63:
            acc = selfObject().GetProperty(static_cast<int>(operand(wide, false)));
            break;
        case 0x64:
        case 0x65:
            selfObject().SetProperty(static_cast<int>(operand(wide, false)), acc);
            break;
        case 0x66:
        case 0x67:
            push(selfObject().GetProperty(static_cast<int>(operand(wide, false))));
            break;
        case 0x68:
        case 0x69: {
            const int selector = static_cast<int>(operand(wide, false));
            const uint16_t value = pop();
            selfObject().SetProperty(selector, value);
            break;
        }
        case 0x6A:
        case 0x6B:
        case 0x6C:
        case 0x6D:
        case 0x6E:
        case 0x6F:
        case 0x70:
        case 0x71: {
            const int selector = static_cast<int>(operand(wide, false));
            // 0x6A/0x6B increment and 0x6C/0x6D decrement into the accumulator; 0x6E/0x6F and
            // 0x70/0x71 do the same but push. The result is the new value, not the old one.
            const bool up = op < 0x6C || op == 0x6E || op == 0x6F;
            ScriptObject o = selfObject();
            const uint16_t value = static_cast<uint16_t>(o.GetProperty(selector) + (up ? 1 : -1));
            o.SetProperty(selector, value);
            if (op < 0x6E)
                acc = value;
            else
                push(value);
            break;
        }
        case 0x72:
            acc = static_cast<uint16_t>(u16());
            break;
        case 0x74:
            push(u16());
            break;
        case 0x76:
            push(0);
            break;
        case 0x78:
            push(1);
            break;
        case 0x7A:
            push(2);
            break;
        case 0x7C:
            push(r.self);
            break;
        case 0x7D: {
            // The name lies in the code as a zero-terminated string. Only 255 characters are kept,
            // but ip skips the whole string: a name of 300 moves it by 301.
            uint32_t end = ip;
            while (end < size && code[end] != 0)
                ++end;
            if (end >= size)
                FaultAt(ip, kFaultCodeRange, end, size);
            const uint32_t length = std::min<uint32_t>(end - ip, kDebugNameChars);
            r.debugName.assign(reinterpret_cast<const char*>(code + ip), length);
            ip = end + 1;
            break;
        }
        case 0x7E:
            r.debugLine = static_cast<uint16_t>(u16());
            break;
        default: {
            if (op < kFirstVariableOp)
                FaultAt(ip - 1, kFaultBadOpcode, op);
            // Variables: 0x80 + 8 x operation + 2 x kind (+1 for an 8-bit number).
            const int operation = (op - kFirstVariableOp) >> 3;
            // For example 0x93 is operation 2 on kind 1 with an 8-bit number: it loads an indexed
            // local into the accumulator.
            const int kind = (op >> 1) & 3;
            const int32_t number = static_cast<int32_t>(operand(wide, false));
            // Bit 1 of the operation adds the accumulator as a signed index: number 5 with 0xFFFF
            // in the accumulator selects word 4.
            const bool indexed = (operation & 2) != 0;
            const int32_t index = indexed ? number + static_cast<int16_t>(acc) : number;
            switch (operation) {
            case 0:
            case 2:
                acc = *variable(kind, index);
                break;
            case 1:
            case 3:
                push(*variable(kind, index));
                break;
            case 4:
                *variable(kind, index) = acc;
                break;
            case 5: {
                const uint16_t value = pop();
                *variable(kind, index) = value;
                break;
            }
            case 6: {
                // The accumulator has already served as the index, so it can now take the popped
                // value, which is left there as well as stored.
                uint16_t* v = variable(kind, index);
                acc = pop();
                *v = acc;
                break;
            }
            case 7: {
                uint16_t* v = variable(kind, index);
                *v = pop();
                break;
            }
            default: {
                // 8 to 15: increment (8-11) or decrement (12-15); accumulator or push.
                uint16_t* v = variable(kind, index);
                *v = static_cast<uint16_t>(*v + (operation < 12 ? 1 : -1));
                // Even operations leave the new value in the accumulator, which for the indexed
                // ones replaces the index.
                if ((operation & 1) == 0)
                    acc = *v;
                else
                    push(*v);
                break;
            }
            }
            break;
        }
        }
    }
}

} // namespace PMachine
