// The machine's start, its stacks and frames, sends, calls and kernel calls, and the
// fault routine. The opcode loop is in PMachineRun.cpp.
#include "PMachine.h"

#include "ByteOrder.h"
#include "ClassTable.h"
#include "Config.h"
#include "KernelErrorMgr.h"
#include "KernelTable.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "PMachineInternal.h"
#include "Script.h"
#include "ScriptObject.h"
#include "ScriptRecord.h"
#include "SelectorTable.h"
#include "Singletons.h"

#include <cstring>

namespace PMachine {

// The one machine that the whole file works on. Sends, calls and kernel calls nest on these same
// registers and stacks, so each of them puts the code position and stack top back before it
// returns.
Machine gMachine;

namespace {

constexpr uint32_t kValueStackBytes = 2 * kValueStackWords;
constexpr uint32_t kReturnStackBytes = kReturnFrames * kReturnFrameBytes;
constexpr char kStackFill[] = "BEW_";
constexpr uint8_t kOpDiscard = 0x3A;
constexpr uint8_t kOpReturn = 0x48;
constexpr uint8_t kOpLine = 0x7E;
constexpr uint8_t kOpCompareUge = 0x28;
// The language settings StartWithTables accepts; another value ends the start with a fatal error.
constexpr int32_t kLanguages[] = {1, 33, 34, 39, 49, 81, 351};
constexpr int kLanguageLine = 38;

// Kernel code that sends needs the stacks of a started machine.
void RequireStacks() {
    if (gMachine.stack == nullptr)
        KernelErrorMgr::Fatal("The script machine is not running: nothing can be sent");
}

// Handed to KernelErrorMgr by StartWithTables and withdrawn by Stop, so that errors can tell where
// the script stood.
void ReportPosition(uint32_t& script, uint32_t& offset) {
    script = gMachine.r.script;
    offset = gMachine.r.ip;
}

// Zero for number names no particular handle; the stub passes kStubHandle, because RepointFrames
// writes that constant into frames.
uint16_t AllocFixed(uint32_t flags, uint32_t size, uint16_t number = 0) {
    return gMemoryMgr->Alloc(flags, size, 0, nullptr, 0, number);
}

// Clears the caller's handle even when the block has already gone, so a second Stop frees nothing
// twice.
void FreeIfValid(uint16_t& handle) {
    if (handle != 0 && MemHandle(handle).IsValid())
        gMemoryMgr->Free(handle);
    handle = 0;
}

// Repeats the four letters of kStackFill over the stack; the remainder by 4 keeps the string's
// closing zero byte out of the pattern.
void FillValueStack() {
    auto* bytes = reinterpret_cast<uint8_t*>(gMachine.stack);
    for (uint32_t i = 0; i < kValueStackBytes; ++i)
        bytes[i] = static_cast<uint8_t>(kStackFill[i % 4]);
}

// Takes a new lock on script 0's variables, so a caller that already holds one must unlock it
// first, as StartWithTables does. Without a script 0, or when its locals are no Variables block,
// the globals end up empty with a count of 0.
void BindGlobals() {
    const uint16_t record = FindScript(0);
    const uint16_t locals = record != 0 ? ScriptRecord(record).Locals() : 0;
    const MemHandle h(locals);
    if (!h.IsValid() || h.Type() != MemType::Variables) {
        gMachine.globals = nullptr;
        gMachine.globalCount = 0;
        gMachine.globalsHandle = 0;
        return;
    }
    gMachine.globalsHandle = locals;
    gMachine.globals = static_cast<uint16_t*>(gMemoryMgr->Lock(locals));
    // The count is in 16-bit words: a block of 200 bytes holds 100 globals.
    gMachine.globalCount = h.Size() / 2;
}

// The script whose code block this is (0 when none is).
uint16_t ScriptOfCode(uint16_t code) {
    HandleList::Iteration walk(TheScriptList());
    while (const uint16_t record = walk.Next())
        if (ScriptRecord(record).Code() == code)
            return ScriptRecord(record).Number();
    return 0;
}

// Where the holder of a selector lies on the receiver's chain.
enum class Found { kProperty, kMethod };

// Climbs from the receiver through its superclasses to the first object that defines the selector,
// so a nearer definition hides an inherited one. For a property, value is its contents; for a
// method, it is the code offset that Send puts in ip. It comes back only with a find, since both
// failures end in Fault.
Found Lookup(uint16_t receiver, uint16_t selector, uint16_t* holder, uint16_t* value) {
    uint16_t object = receiver;
    // The step limit ends the walk even if the superclass links form a loop; running out of steps
    // is reported as a missing selector.
    for (uint32_t steps = SuperChainLimit(); steps != 0; --steps) {
        if (!ScriptObject::IsObject(object))
            Fault(kFaultWrongType, object);
        const ScriptObject o = ScriptObject::Of(object);
        if (o.DefinesHere(selector)) {
            *holder = object;
            *value = LoadU16(o.PropertyAddress(selector));
            return o.HoldsProperty(selector) ? Found::kProperty : Found::kMethod;
        }
        object = o.Super();
        if (object == 0)
            break;
    }
    Fault(kFaultNoSelector, selector);
}

} // namespace

Registers& Regs() {
    return gMachine.r;
}

uint16_t* ValueStack() {
    return gMachine.stack;
}

bool Started() {
    return gMachine.stack != nullptr;
}

// Makes a code block current by caching its address and size. The cached address is a plain
// pointer and no lock is taken here, so code that switches blocks must come through this function
// again, as PopFrame does.
void BindCode(uint16_t code) {
    const MemHandle h(code);
    if (!h.IsValid() || h.Type() != MemType::Code)
        Fault(kFaultWrongType, code);
    gMachine.r.code = code;
    gMachine.codeBase = static_cast<const uint8_t*>(h.Pointer());
    gMachine.codeSize = h.Size();
}

// Saves the code handle in two bytes and ip in the next four. Callers must push before they change
// either register, or the return would lead to the wrong place.
void PushFrame() {
    Registers& r = gMachine.r;
    RequireStacks();
    // The top of the stack is counted in bytes, and a frame that ends exactly at the stack's end
    // still fits.
    if (r.rsp + kReturnFrameBytes > kReturnStackBytes)
        Fault(kFaultStack);
    uint8_t* frame = gMachine.rstack + r.rsp;
    StoreU16(frame, r.code);
    StoreU32(frame + 2, r.ip);
    r.rsp += kReturnFrameBytes;
}

// Rebinds the saved code by its handle instead of keeping an old pointer, so the address is looked
// up afresh after whatever ran in between.
void PopFrame() {
    Registers& r = gMachine.r;
    if (r.rsp < kReturnFrameBytes)
        Fault(kFaultStack);
    r.rsp -= kReturnFrameBytes;
    const uint8_t* frame = gMachine.rstack + r.rsp;
    const uint16_t code = LoadU16(frame);
    // The host's entry holds no code: there is nothing to return into.
    if (code == 0) {
        r.code = 0;
        gMachine.codeBase = nullptr;
        gMachine.codeSize = 0;
        return;
    }
    BindCode(code);
    r.ip = LoadU32(frame + 2);
}

void Push(uint16_t value) {
    Registers& r = gMachine.r;
    RequireStacks();
    // The top index is raised before the store, so sp names the last word pushed, word 0 is never
    // written here, and the highest usable index is kValueStackWords - 1.
    if (r.sp + 1 >= kValueStackWords)
        Fault(kFaultStack);
    gMachine.stack[++r.sp] = value;
}

void PushMessage(uint16_t selector, uint16_t count, const uint16_t* args) {
    Push(selector);
    Push(count);
    for (uint16_t i = 0; i < count; ++i)
        Push(args[i]);
}

// Delivers every message in a frame of selector, count and arguments laid end to end. Lookup
// starts at receiver while the code runs with newSelf as self, so the two may differ. For example,
// with sp 26 and 12 frame bytes, base is 20; a message without arguments lies at 21 and 22, one
// with two arguments at 23 to 26, and sp ends at 20.
void Send(uint16_t receiver, uint32_t frameBytes, uint16_t newSelf) {
    Registers& r = gMachine.r;
    if (!ScriptObject::IsObject(receiver))
        Fault(kFaultWrongType, receiver);
    const uint16_t savedSelf = r.self, savedLocals = r.locals, savedScript = r.script;
    const uint32_t savedParams = r.params, savedTemps = r.temps;
    PushFrame();
    // Rest arguments already lie on top of the stack and are not part of frameBytes. The register
    // is cleared at once so that a nested send does not count them again.
    uint32_t restWords = r.rest / 2;
    r.rest = 0;
    const uint32_t words = frameBytes / 2 + restWords;
    if (words > r.sp)
        Fault(kFaultStack);
    const uint32_t base = r.sp - words;
    const uint32_t end = r.sp; // the frame's last word
    uint16_t* stack = gMachine.stack;
    r.self = newSelf;
    for (uint32_t at = base + 1; at <= end;) {
        if (at + 1 > end)
            Fault(kFaultFrame, words);
        const uint16_t selector = stack[at];
        const uint32_t count = stack[at + 1] + restWords;
        // The rest words enlarge the first message's count only.
        restWords = 0;
        if (count > 0xFFFF || at + 1 + count > end)
            Fault(kFaultFrame, words);
        // The enlarged count is written back because the method finds its arguments through
        // params, which points at this word; the first argument is the word after it.
        stack[at + 1] = static_cast<uint16_t>(count);
        r.params = at + 1;
        uint16_t holder = 0, value = 0;
        if (Lookup(receiver, selector, &holder, &value) == Found::kProperty) {
            // No argument reads the property into the accumulator, sign-extended; otherwise the
            // first argument is stored in the object where Lookup found the property, and the
            // accumulator is left alone.
            if (count == 0)
                Accumulator() = static_cast<int16_t>(value);
            else
                ScriptObject::Of(holder).SetProperty(selector, stack[at + 2]);
        } else {
            // The script comes from the object that holds the method, not from the receiver: an
            // inherited method needs the code and locals of the script that defines it.
            const ScriptRecord record(ScriptObject::Of(holder).Script());
            if (!record.IsValid())
                Fault(kFaultWrongType, receiver);
            r.script = record.Number();
            r.locals = record.Locals();
            BindCode(record.Code());
            r.ip = value;
            Run();
        }
        at += 2 + count;
    }
    // Drops the whole frame, along with anything the methods left above it.
    r.sp = base;
    PopFrame();
    r.self = savedSelf;
    r.locals = savedLocals;
    r.script = savedScript;
    r.params = savedParams;
    r.temps = savedTemps;
}

void SendFrame(uint16_t object, uint32_t frameBytes) {
    Send(object, frameBytes, object);
}

// The two words pushed, selector and a count of 0, are the 4 bytes given to SendFrame. The result
// is whatever the accumulator holds afterwards.
int32_t Invoke(uint16_t object, uint16_t selector) {
    PushMessage(selector, 0, nullptr);
    SendFrame(object, 4);
    return Accumulator();
}

// Runs a procedure, with self unchanged. Here frameBytes covers the arguments but not the count
// word, hence the extra 1. With sp 20, 4 frame bytes and no rest, words is 3, params is 18 with
// the count 2, the arguments are at 19 and 20, and sp returns to 17.
void Call(CallKind kind, uint16_t script, uint32_t target, uint32_t frameBytes) {
    Registers& r = gMachine.r;
    PushFrame();
    const uint16_t savedLocals = r.locals, savedScript = r.script;
    const uint32_t savedParams = r.params, savedTemps = r.temps;
    if (kind == CallKind::kDispatch) {
        uint16_t record = 0;
        const uint16_t offset = GetDispatchAddress(script, target, &record);
        const ScriptRecord rec(record);
        r.script = script;
        r.locals = rec.Locals();
        BindCode(rec.Code());
        r.ip = offset;
    } else {
        // A call of another kind stays in the current code block, so script, locals and code
        // remain as they are and only ip moves.
        r.ip = target;
    }
    const uint32_t restWords = r.rest / 2;
    r.rest = 0;
    const uint32_t words = frameBytes / 2 + 1 + restWords;
    if (words > r.sp)
        Fault(kFaultStack);
    const uint32_t base = r.sp - words;
    r.params = base + 1;
    const uint32_t count = gMachine.stack[r.params] + restWords;
    if (count > 0xFFFF || r.params + count > r.sp)
        Fault(kFaultFrame, words);
    gMachine.stack[r.params] = static_cast<uint16_t>(count);
    Run();
    r.sp = base;
    r.temps = savedTemps;
    r.params = savedParams;
    PopFrame();
    if (kind == CallKind::kDispatch) {
        r.locals = savedLocals;
        r.script = savedScript;
    }
}

// The function receives a pointer to the count word, with its arguments after it. With sp 20 and 4
// frame bytes, the count is at 18, the arguments at 19 and 20, and sp ends at 17, below the count.
void KernelCall(uint32_t number, uint32_t frameBytes) {
    Registers& r = gMachine.r;
    if (number >= static_cast<uint32_t>(kKernelCallCount))
        Fault(kFaultKernelNumber, number);
    const uint32_t restWords = r.rest / 2;
    r.rest = 0;
    const uint32_t words = frameBytes / 2 + restWords;
    // The count word must lie above the stack's base.
    if (words >= r.sp)
        Fault(kFaultStack);
    const uint32_t at = r.sp - words;
    const uint32_t count = gMachine.stack[at] + restWords;
    if (count > 0xFFFF || at + count > r.sp)
        Fault(kFaultFrame, words);
    gMachine.stack[at] = static_cast<uint16_t>(count);
    // A kernel function may send messages and so switch the current code; the frame brings the
    // caller's code and ip back.
    PushFrame();
    KernelCallTable()[number].function(gMachine.stack + at);
    r.sp = at - 1;
    PopFrame();
    // Cuts the result to 16 bits and sign-extends it: 0xFFFF becomes -1, and 70000 becomes 4464.
    Accumulator() = static_cast<int16_t>(Accumulator() & 0xFFFF);
}

void Start() {
    // The same test as in StartWithTables: the tables are loaded for a first start, or one after
    // Stop, and kept on a restart.
    if (gMachine.r.game == 0 || gMachine.stack == nullptr) {
        LoadSelectorTable();
        InitClassTable();
    }
    StartWithTables();
}

// Zero lifts the limit. Neither a start nor Stop resets it.
void SetOpcodeBudget(uint64_t opcodes) {
    gMachine.budget = opcodes;
    gMachine.budgeted = opcodes != 0;
}

// A first start allocates the stub and stacks and sends the init selector; a restart keeps them
// and sends play. Both empty the stacks and bind script 0 anew. The selector and class tables must
// already be loaded.
void StartWithTables() {
    Registers& r = gMachine.r;
    uint16_t startSelector;
    if (r.game == 0 || gMachine.stack == nullptr) {
        if (gMachine.stub == 0) {
            gMachine.stub = AllocFixed(MemType::Code | kMemPersistent, 2, kStubHandle);
            auto* stub = static_cast<uint8_t*>(MemHandle(gMachine.stub).Pointer());
            // These are the two opcodes at which a repointed frame can resume.
            stub[kStubDiscard] = kOpDiscard;
            stub[kStubReturn] = kOpReturn;
        }
        r.rest = 0;
        if (gMachine.stack == nullptr) {
            gMachine.stackHandle =
                AllocFixed(MemType::PMachine_Stack | kMemNeverSave, kValueStackBytes);
            gMachine.stack = static_cast<uint16_t*>(MemHandle(gMachine.stackHandle).Pointer());
            gMachine.rstackHandle =
                AllocFixed(MemType::PMachine_Stack | kMemNeverSave, kReturnStackBytes);
            gMachine.rstack = static_cast<uint8_t*>(MemHandle(gMachine.rstackHandle).Pointer());
        }
        SetCodeDisposeHook(&RepointFrames);
        KernelErrorMgr::SetScriptPositionSource(&ReportPosition);
        startSelector = SelectorTable::Translate(kSelInit);
    } else {
        startSelector = SelectorTable::Translate(kSelPlay);
    }
    r.rsp = 0;
    FillValueStack();
    r.sp = r.temps = r.params = 0;
    // With no current code, the first send pushes a frame whose code is 0, which PopFrame takes as
    // the way back to the host.
    r.code = 0;
    r.ip = 0;
    r.script = 0;
    gMachine.codeBase = nullptr;
    gMachine.codeSize = 0;

    r.game = GetDispatchAddress(0, 0);
    r.self = r.game;
    r.locals = ScriptRecord(FindScript(0)).Locals();
    // Gives up the lock of the previous start before BindGlobals takes another, so locks do not
    // pile up over restarts.
    if (gMachine.globalsHandle != 0 && MemHandle(gMachine.globalsHandle).IsValid())
        gMemoryMgr->Unlock(gMachine.globalsHandle);
    BindGlobals();

    const int32_t language = GetConfigInt("language", 0, 1);
    bool known = false;
    for (int32_t l : kLanguages)
        known = known || l == language;
    if (!known)
        KernelErrorMgr::FatalNumAt("Language", kLanguageLine, kFatalBadLanguage, language);
    if (!ScriptObject::IsObject(r.game))
        Fault(kFaultWrongType, r.game);
    // Set before the first message goes out, so the game's init or play method can already read
    // it.
    ScriptObject::Of(r.game).SetProperty(kSelLanguage, static_cast<uint16_t>(language), true);

    Accumulator() = 0;
    PushMessage(startSelector, 0, nullptr);
    SendFrame(r.game, 4);
}

void Stop() {
    // The type is checked as well, so a handle that now names another kind of block is not
    // unlocked.
    if (gMachine.globalsHandle != 0 && MemHandle(gMachine.globalsHandle).IsValid() &&
        MemHandle(gMachine.globalsHandle).Type() == MemType::Variables)
        gMemoryMgr->Unlock(gMachine.globalsHandle);
    gMachine.globalsHandle = 0;
    gMachine.globals = nullptr;
    gMachine.globalCount = 0;
    FreeIfValid(gMachine.stackHandle);
    FreeIfValid(gMachine.rstackHandle);
    FreeIfValid(gMachine.stub);
    // A null stack makes Started return false and makes the next Start load the tables and send
    // init again.
    gMachine.stack = nullptr;
    gMachine.rstack = nullptr;
    gMachine.codeBase = nullptr;
    gMachine.codeSize = 0;
    gMachine.r = Registers();
    SetCodeDisposeHook(nullptr);
    KernelErrorMgr::SetScriptPositionSource(nullptr);
}

// Called when a code block is about to be disposed of: return frames that lead into it are turned
// to the stub, so that no return enters freed code. This works only where little is left to run
// after the return; anything else is a fault.
void RepointFrames(uint16_t code) {
    const Registers& r = gMachine.r;
    const MemHandle h(code);
    const auto* bytes = static_cast<const uint8_t*>(h.Pointer());
    const uint32_t size = h.Size();
    // An offset past the end gives -1, which matches no opcode and so ends in the fault below.
    auto at = [&](uint32_t offset) -> int { return offset < size ? bytes[offset] : -1; };
    // The walk begins at the second frame, as the bottom one is the host's entry and holds no
    // code.
    for (uint32_t frame = kReturnFrameBytes; frame + kReturnFrameBytes <= r.rsp;
         frame += kReturnFrameBytes) {
        uint8_t* f = gMachine.rstack + frame;
        if (LoadU16(f) != code)
            continue;
        const uint32_t offset = LoadU32(f + 2);
        // A line opcode takes 3 bytes and is stepped over. With one at offset 100 and a return at
        // 103, the frame resumes at the stub's return.
        uint32_t next = offset;
        if (at(next) == kOpLine)
            next += 3;
        uint32_t stub;
        if (at(next) == kOpReturn) {
            stub = kStubReturn;
        } else {
            uint32_t after = next + 1;
            if (at(after) == kOpLine)
                after += 3;
            // The only other accepted ending is this comparison followed by a return, again with a
            // line opcode allowed between them.
            if (at(next) != kOpCompareUge || at(after) != kOpReturn)
                Fault(kFaultRepoint, ScriptOfCode(code), offset);
            stub = kStubDiscard;
        }
        StoreU16(f, kStubHandle);
        StoreU32(f + 2, stub);
    }
}

// The handle is kept while the pointer is cleared, so RelockGlobalVars can find the block again;
// until then there are no globals to reach through the pointer.
void UnlockGlobalVars() {
    if (gMachine.globalsHandle != 0 && MemHandle(gMachine.globalsHandle).IsValid())
        gMemoryMgr->Unlock(gMachine.globalsHandle);
    gMachine.globals = nullptr;
}

void RelockGlobalVars() {
    if (gMachine.globalsHandle == 0 || !MemHandle(gMachine.globalsHandle).IsValid())
        return;
    // The address and count are both taken anew, as neither need be the same as before the unlock.
    gMachine.globals = static_cast<uint16_t*>(gMemoryMgr->Lock(gMachine.globalsHandle));
    gMachine.globalCount = MemHandle(gMachine.globalsHandle).Size() / 2;
}

// The meaning of p1 to p3 depends on the fault. The cases have no break, and Lookup ends in a call
// to this without returning a value, so the fatal routines must not return.
void Fault(int which, uint32_t p1, uint32_t p2, uint32_t p3) {
    const uint32_t script = gMachine.r.script;
    switch (which) {
    case kFaultNoSelector:
        KernelErrorMgr::FatalNum(kFatalNoSuchSelector, SelectorName(static_cast<uint16_t>(p1)),
                                 "Object");
    case kFaultRepoint:
        KernelErrorMgr::FatalNumAt("Asm2cpp", 61, kFatalReturnIntoFreedCode, p1, p2);
    case kFaultBadOpcode:
        KernelErrorMgr::FatalNumAt("Asm2cpp", 65, kFatalBadOpcode, p1);
    // Shared by both stacks, and raised for too few words or frames as well as for too many.
    case kFaultStack:
        KernelErrorMgr::Fatal("PMachine Internal Stack Overflow!!!");
    case kFaultWrongType:
        KernelErrorMgr::FatalNumAt("Asm2cpp", 73, kFatalNotAnObject, p1);
    case kFaultKernelNumber:
        KernelErrorMgr::Fatal("Script %u calls kernel function %u, which does not exist: the "
                              "kernel-call table has %d entries",
                              script, p1, kKernelCallCount);
    case kFaultCodeRange:
        KernelErrorMgr::Fatal("Script %u: code offset %u lies outside its code of %u bytes", script,
                              p1, p2);
    // The index is turned back to a signed number, so 0xFFFFFFFF is shown as -1.
    case kFaultVariable:
        KernelErrorMgr::Fatal("Script %u: %s variable %d lies outside its block of %u words",
                              script, VariableKindName(static_cast<int>(p1)),
                              static_cast<int32_t>(p2), p3);
    case kFaultFrame:
        KernelErrorMgr::Fatal(
            "Script %u: the arguments of a message or call run past its frame of %u words", script,
            p1);
    case kFaultBudget:
        KernelErrorMgr::Fatal("Script %u: the machine has run the opcodes it was allowed", script);
    default:
        KernelErrorMgr::Fatal("Fatal called with Which=%x, parm1=%x, parm2=%x, parm3=%x", which, p1,
                              p2, p3);
    }
}

const char* VariableKindName(int kind) {
    static const char* const kNames[] = {"global", "local", "temporary", "parameter"};
    return kind >= 0 && kind < 4 ? kNames[kind] : "unknown";
}

} // namespace PMachine
