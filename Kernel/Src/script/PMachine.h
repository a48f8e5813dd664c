// The script machine: a stack machine with an accumulator that runs the methods and
// procedures of loaded scripts on script objects and calls kernel functions through the
// kernel-call table.
//
// All script values are 16-bit words. The value stack (10240 words) and the return stack
// (200 frames of {code handle, offset of the return point}) are memory blocks made at the
// first start. A send or a call runs its target as one nested host call and the return
// opcode ends it, so the script call depth is bounded by the return stack.
//
// Bytecode, its operands and the values on the stacks are outside input: every move of a
// stack pointer, every variable, every code offset and every message frame is checked,
// and a check that fails ends the program with a fault report (exit code 255).
#pragma once

#include <cstdint>
#include <string>

namespace PMachine {

constexpr uint32_t kValueStackWords = 10240;
constexpr uint32_t kReturnFrames = 200;
constexpr uint32_t kReturnFrameBytes = 6;
// The stub code: discard, then return; frames into freed code are moved onto it.
constexpr uint16_t kStubHandle = 36;
constexpr uint32_t kStubDiscard = 0;
constexpr uint32_t kStubReturn = 1;
constexpr uint32_t kDebugNameChars = 255;

// The fault numbers of the machine's one fault routine. 1 to 6 are the machine's own
// reports; the ones from 100 are the reports of checks on outside input.
enum Fault : int {
    kFaultNoSelector = 1,     // no object of the receiver's chain has the selector
    kFaultRepoint = 3,        // a return frame into freed code can't be moved
    kFaultBadOpcode = 4,      // an opcode that is none
    kFaultStack = 5,          // a stack pointer leaves its stack
    kFaultWrongType = 6,      // a handle of the wrong memory type
    kFaultKernelNumber = 100, // a kernel number with no table entry
    kFaultCodeRange,          // a code offset outside the running code
    kFaultVariable,           // a variable outside its block
    kFaultFrame,              // a message's or a call's arguments run past its frame
    kFaultBudget,             // the opcodes run have used up the budget set
};

// The registers a kernel function may read.
struct Registers {
    uint16_t self = 0;
    uint16_t game = 0;
    uint16_t previous = 0;
    uint16_t locals = 0;
    uint16_t script = 0;
    uint16_t rest = 0; // bytes pushed by the last rest opcode
    uint16_t code = 0;
    uint32_t ip = 0; // offset of the next byte in the code
    // Word indices into the value stack: the topmost word, the first temporary and the
    // argument-count word of the running procedure. Index 0 is the stack's base.
    uint32_t sp = 0;
    uint32_t temps = 0;
    uint32_t params = 0;
    uint32_t rsp = 0; // bytes of the return stack in use
    std::string debugName;
    uint16_t debugLine = 0;
};
Registers& Regs();

// The stacks, made at the first start (null before).
uint16_t* ValueStack();

// Starts the machine: at the first start loads the selector and class tables, makes the
// stub and the stacks; then sends the start message to the game object (entry 0 of
// script 0) and returns when that send returns.
void Start();
// The same with the selector and class tables already filled by the caller.
void StartWithTables();
// Whether a first start has made the stacks.
bool Started();
// Frees the stacks and the stub and forgets the game object (the end of the machine).
void Stop();

// Sends one message with no arguments to an object (self is the object for its
// duration); the accumulator afterwards.
int32_t Invoke(uint16_t object, uint16_t selector);
// Pushes a message {selector, count, arguments} onto the value stack.
void PushMessage(uint16_t selector, uint16_t count, const uint16_t* args);
// Sends the frame of frameBytes bytes at the top of the value stack to the object (self
// is the object for the send), as the plain send opcode does.
void SendFrame(uint16_t object, uint32_t frameBytes);

// Moves every return frame from the second up that returns into the code block onto the
// stub, before the block is freed.
void RepointFrames(uint16_t code);

// A bound on the opcodes the machine runs from now on (0: none), for hosts that run
// bytecode they did not write and must end: past it the machine faults.
void SetOpcodeBudget(uint64_t opcodes);

// The fault routine: the report of the fault and the end of the program.
[[noreturn]] void Fault(int which, uint32_t p1 = 0, uint32_t p2 = 0, uint32_t p3 = 0);

// The save walk's hooks around the kernel state: the globals block is unlocked while the
// state is written or read and locked again afterwards.
void UnlockGlobalVars();
void RelockGlobalVars();

} // namespace PMachine

inline void StartPMachine() {
    PMachine::Start();
}
