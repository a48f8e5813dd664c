// The machine's state and the steps its opcodes share (PMachine.cpp, PMachineRun.cpp).
#pragma once

#include "KernelCall.h"
#include "PMachine.h"

#include <cstdint>

namespace PMachine {

struct Machine {
    Registers r;
    uint16_t* stack = nullptr; // the value stack's words
    uint8_t* rstack = nullptr; // the return stack's frames
    uint16_t stackHandle = 0;
    uint16_t rstackHandle = 0;
    uint16_t stub = 0;
    // The globals: script 0's locals, kept locked (null while unlocked for a save).
    uint16_t* globals = nullptr;
    uint32_t globalCount = 0;
    uint16_t globalsHandle = 0;
    // The running code (Code blocks are locked and do not move).
    const uint8_t* codeBase = nullptr;
    uint32_t codeSize = 0;
    // Opcodes left to run, counted only while a budget is set.
    uint64_t budget = 0;
    bool budgeted = false;
};
extern Machine gMachine;

// The accumulator register is the kernel functions' accumulator.
inline int32_t& Accumulator() {
    return KernelAccumulator();
}

// Makes the code block the running code (fault 6 when it is no Code block).
void BindCode(uint16_t code);
// The return frame of the running code and offset; its pop rebuilds code and offset.
void PushFrame();
void PopFrame();
void Push(uint16_t value);

// A send of the frame at the top of the value stack (rest added) with self = newSelf.
void Send(uint16_t receiver, uint32_t frameBytes, uint16_t newSelf);
enum class CallKind { kLocal, kDispatch };
// A call of a procedure: at target in the running code, or entry target of the script's
// dispatch table.
void Call(CallKind kind, uint16_t script, uint32_t target, uint32_t frameBytes);
void KernelCall(uint32_t number, uint32_t frameBytes);
// Runs the running code from the registers' offset to its return opcode.
void Run();

const char* VariableKindName(int kind);

} // namespace PMachine
