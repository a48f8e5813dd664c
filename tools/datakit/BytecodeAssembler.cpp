/*
 * Collects bytecode in call order and resolves labels only at the end. A label is an index into
 * mLabels; Jump and Call write a zero operand and record a patch for it, and Code fills those
 * operands in a copy of the bytes. A label may therefore be bound before or after its uses, and
 * more code can be added after Code has been called.
 */
#include "BytecodeAssembler.h"

#include <stdexcept>

int BytecodeAssembler::NewLabel() {
    mLabels.push_back(-1);
    return static_cast<int>(mLabels.size()) - 1;
}

// Binding a label again moves it, also for jumps already written, because they are resolved later.
// A number that NewLabel did not return makes at() throw.
BytecodeAssembler& BytecodeAssembler::Bind(int label) {
    mLabels.at(static_cast<size_t>(label)) = static_cast<int64_t>(mCode.size());
    return *this;
}

uint32_t BytecodeAssembler::LabelOffset(int label) const {
    const int64_t at = mLabels.at(static_cast<size_t>(label));
    if (at < 0)
        throw std::logic_error("label not bound");
    return static_cast<uint32_t>(at);
}

BytecodeAssembler& BytecodeAssembler::Byte(uint8_t value) {
    mCode.push_back(static_cast<char>(value));
    return *this;
}

BytecodeAssembler& BytecodeAssembler::Word(int32_t value) {
    Byte(static_cast<uint8_t>(value & 0xFF));
    return Byte(static_cast<uint8_t>((value >> 8) & 0xFF));
}

BytecodeAssembler& BytecodeAssembler::Text(const std::string& text) {
    mCode += text;
    return Byte(0);
}

BytecodeAssembler& BytecodeAssembler::Op(uint8_t op) {
    return Byte(op);
}

BytecodeAssembler& BytecodeAssembler::Op8(uint8_t op, int32_t operand) {
    Byte(op);
    return Byte(static_cast<uint8_t>(operand & 0xFF));
}

BytecodeAssembler& BytecodeAssembler::Op16(uint8_t op, int32_t operand) {
    Byte(op);
    return Word(operand);
}

// Example: a narrow kStore (4) of a kTemp (2) gives 0x80 + 32 + 4 + 1 = 0xA5.
BytecodeAssembler& BytecodeAssembler::Var(VarOp operation, VarKind kind, int32_t number,
                                          bool narrow) {
    const uint8_t op = static_cast<uint8_t>(0x80 + 8 * operation + 2 * kind + (narrow ? 1 : 0));
    return narrow ? Op8(op, number) : Op16(op, number);
}

BytecodeAssembler& BytecodeAssembler::Jump(uint8_t op, int label) {
    // The opcode's low bit alone picks the operand's width, so the caller asks for the 8-bit form
    // by passing the opcode + 1.
    const bool narrow = (op & 1) != 0;
    Byte(op);
    const uint32_t at = Offset();
    if (narrow)
        Byte(0);
    else
        Word(0);
    mPatches.push_back({at, Offset(), label, narrow});
    return *this;
}

BytecodeAssembler& BytecodeAssembler::Call(int label, int32_t frameBytes) {
    Byte(kCall);
    const uint32_t at = Offset();
    Word(0);
    Word(frameBytes);
    // The patch is recorded after the frame size is written, so the distance counts from the end
    // of the whole 5-byte instruction: a call at offset 0 to a label at 10 stores 5.
    mPatches.push_back({at, Offset(), label, false});
    return *this;
}

BytecodeAssembler& BytecodeAssembler::CallKernel(int32_t number, int32_t argc, bool narrow) {
    if (narrow)
        Op8(kCallK + 1, number);
    else
        Op16(kCallK, number);
    // The frame size is in bytes, two for each argument: 3 arguments give 6.
    return Word(2 * argc);
}

BytecodeAssembler& BytecodeAssembler::CallDispatch(int32_t entry, int32_t frameBytes) {
    Op16(kCallB, entry);
    return Word(frameBytes);
}

BytecodeAssembler& BytecodeAssembler::CallScript(int32_t script, int32_t entry,
                                                 int32_t frameBytes) {
    Op16(kCallE, script);
    Word(entry);
    return Word(frameBytes);
}

BytecodeAssembler& BytecodeAssembler::SendSuper(int32_t classNumber, int32_t frameBytes) {
    Op16(kSuper, classNumber);
    return Word(frameBytes);
}

std::string BytecodeAssembler::Code() const {
    std::string code = mCode;
    for (const Patch& p : mPatches) {
        // Backward targets give negative distances: a 16-bit jump at offset 10 ends at 13, so a
        // label at 4 gives -9, stored as F7 FF. An unbound label throws here.
        const int64_t offset = static_cast<int64_t>(LabelOffset(p.label)) - p.after;
        code[p.at] = static_cast<char>(offset & 0xFF);
        if (!p.narrow)
            code[p.at + 1] = static_cast<char>((offset >> 8) & 0xFF);
        else if (offset < -128 || offset > 127)
            throw std::logic_error("8-bit jump out of reach");
    }
    return code;
}
