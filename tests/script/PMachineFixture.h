// Scripts for the machine's tests: script 0 with a game object whose start method is
// assembled code, and the globals it leaves. The machine is stopped at the end.
#pragma once

#include "BytecodeAssembler.h"
#include "MemHandle.h"
#include "PMachine.h"
#include "ScriptFixture.h"
#include "ScriptRecord.h"

#include <string>
#include <vector>

using A = BytecodeAssembler;

class PMachineTest : public ScriptTest {
protected:
    static constexpr int kGlobals = 16;
    // The script's own selectors: properties and methods of the test objects.
    static constexpr uint16_t kSelValue = kKitScriptSelectors;
    static constexpr uint16_t kSelOther = kKitScriptSelectors + 1;
    static constexpr uint16_t kSelMethod = kKitScriptSelectors + 2;
    static constexpr uint16_t kSelMethod2 = kKitScriptSelectors + 3;

    ~PMachineTest() override { PMachine::Stop(); }

    // Script 0: locals (the globals), the game object (object 0, entry 0) with its start
    // method at code offset 0, the objects given and the code.
    ScriptWriter GameScript(const std::string& code, std::vector<ScriptObjectImage> objects = {},
                            ScriptObjectImage game = ScriptObjectImage::Instance()) {
        ScriptWriter w;
        w.Locals(std::vector<uint16_t>(kGlobals, 0));
        const int g = w.AddObject(game.Method(Kit(kSelInit), 0).Property(Kit(kSelLanguage), 0));
        for (ScriptObjectImage& o : objects)
            w.AddObject(std::move(o));
        w.Export(g);
        w.Code(code);
        return w;
    }
    // Writes script 0 and the class table, then starts the machine.
    void Run(const ScriptWriter& script0, const std::vector<uint16_t>& classScripts = {}) {
        WriteScript(0, script0);
        Start(classScripts);
        PMachine::Start();
    }
    void RunCode(const A& code) { Run(GameScript(code.Code())); }
    int16_t Global(int n) const {
        const MemHandle locals(ScriptRecord(FindScript(0)).Locals());
        return static_cast<int16_t>(static_cast<const uint16_t*>(locals.Pointer())[n]);
    }
    static void SetGlobal(int n, uint16_t value) {
        const MemHandle locals(ScriptRecord(FindScript(0)).Locals());
        static_cast<uint16_t*>(locals.Pointer())[n] = value;
    }
    // Stores the accumulator into global n.
    static A& StoreGlobal(A& a, int n) { return a.Var(A::kStore, A::kGlobal, n); }
};
