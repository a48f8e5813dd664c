// The script machine on a tight loop: a method of the game object counts a temporary to
// 1000 in an inner loop (push it, add 1, store it, push it, compare, branch: 8 opcodes
// an iteration) inside an outer loop over a second temporary, against the same two loops
// in C++ over volatile 16-bit counters (kept in memory as the temporaries are, so the
// compiler cannot fold them away). The argument is the number of opcodes run.
// Counter "ratio" = the machine's time / the C++ loops' time, each the fastest of its
// batches (batches alternate, so both see the same machine).
#include "ArenaMemoryMgr.h"
#include "BytecodeAssembler.h"
#include "ClassTable.h"
#include "MemHandle.h"
#include "PMachine.h"
#include "Script.h"
#include "ScriptWriter.h"
#include "SelectorTable.h"
#include "Singletons.h"
#include "TrackedAlloc.h"
#include "VocabWriter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>

namespace {

using Clock = std::chrono::steady_clock;
using A = BytecodeAssembler;

constexpr int32_t kInner = 1000;
constexpr int32_t kOpcodesPerInner = 8;
constexpr uint16_t kSelLoop = kKitScriptSelectors;

// The loop method: parameter 1 is the outer count.
std::string LoopCode(uint32_t* method) {
    A a;
    a.Ret(); // the start message does nothing
    *method = a.Offset();
    const int outer = a.NewLabel(), inner = a.NewLabel();
    a.Op8(A::kLink + 1, 2).Ldi(0).Var(A::kStore, A::kTemp, 0, true);
    a.Bind(outer).Ldi(0).Var(A::kStore, A::kTemp, 1, true);
    a.Bind(inner).Var(A::kPushVar, A::kTemp, 1, true).Op8(A::kLdi + 1, 1).Op(A::kAdd);
    a.Var(A::kStore, A::kTemp, 1, true).Op(A::kPush).Ldi(kInner).Op(A::kLt);
    a.Jump(A::kBt + 1, inner);
    a.Var(A::kPushVar, A::kTemp, 0, true).Op8(A::kLdi + 1, 1).Op(A::kAdd);
    a.Var(A::kStore, A::kTemp, 0, true).Op(A::kPush).Var(A::kLoad, A::kParam, 1, true);
    a.Op(A::kLt).Jump(A::kBt + 1, outer).Ret();
    return a.Code();
}

// The machine over a memory area of its own, script 0 loaded from the writer's bytes.
class Machine {
public:
    Machine() : mMemory(kArea), mPrevious(gMemoryMgr) {
        mMemory.Init(kArea);
        gMemoryMgr = &mMemory;
        const std::string selectors = SelectorTableVocab(KitSelectors());
        SelectorTable::LoadFrom(Bytes(selectors));
        ClassTable::InitFrom(Bytes(ClassTableVocab({})));
        uint32_t method = 0;
        const std::string code = LoopCode(&method);
        ScriptWriter w;
        w.Locals({0, 0});
        const int game = w.AddObject(ScriptObjectImage::Instance()
                                         .Method(KitSelector(kSelInit), 0)
                                         .Property(KitSelector(kSelLanguage), 0)
                                         .Method(kSelLoop, static_cast<uint16_t>(method)));
        w.Export(game);
        w.Code(code);
        const std::string script = w.Bytes();
        const uint16_t resource =
            mMemory.Alloc(MemType::Script_Res, static_cast<uint32_t>(script.size()));
        std::memcpy(MemHandle(resource).Pointer(), script.data(), script.size());
        LoadScriptResource(0, resource);
        PMachine::StartWithTables();
    }
    ~Machine() {
        PMachine::Stop();
        DisposeAllScripts();
        gMemoryMgr = mPrevious;
    }
    void Loop(uint16_t outer) {
        PMachine::PushMessage(kSelLoop, 1, &outer);
        PMachine::SendFrame(PMachine::Regs().game, 6);
    }

private:
    static constexpr uint32_t kArea = 1 << 20;
    static std::span<const uint8_t> Bytes(const std::string& bytes) {
        return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
    }
    ArenaMemoryMgr mMemory;
    MemoryMgr* mPrevious;
};

[[gnu::noinline]] void ReferenceLoop(int16_t outer) {
    volatile int16_t t0 = 0;
    volatile int16_t t1 = 0;
    do {
        t1 = 0;
        do
            t1 = static_cast<int16_t>(t1 + 1);
        while (t1 < kInner);
        t0 = static_cast<int16_t>(t0 + 1);
    } while (t0 < outer);
}

void BM_ScriptLoop(benchmark::State& state) {
    const auto outer =
        static_cast<uint16_t>(std::max<int64_t>(1, state.range(0) / (kInner * kOpcodesPerInner)));
    Machine machine;
    double ours = std::numeric_limits<double>::max(), theirs = ours;
    for (auto _ : state) {
        auto start = Clock::now();
        machine.Loop(outer);
        ours = std::min(ours, std::chrono::duration<double>(Clock::now() - start).count());
        start = Clock::now();
        ReferenceLoop(static_cast<int16_t>(outer));
        theirs = std::min(theirs, std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["ratio"] = ours / theirs;
    state.SetItemsProcessed(state.iterations() * int64_t{outer} * kInner * kOpcodesPerInner);
}

} // namespace

BENCHMARK(BM_ScriptLoop)->Arg(10000)->Arg(100000)->Arg(1000000);

int main(int argc, char** argv) {
    TrackedAllocUsePrivatePools();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
