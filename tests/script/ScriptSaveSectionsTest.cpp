// The script layer's save sections: a walk of the save engine over the machine's globals,
// class table and script list, written and read back.
#include "ScriptSaveSections.h"
#include "PMachineFixture.h"
#include "SaveGame.h"
#include "SaveSection.h"

#include <gtest/gtest.h>

namespace {

class ScriptSaveSectionsTest : public PMachineTest {
protected:
    ScriptSaveSectionsTest() { InstallScriptSaveSections(); }
    ~ScriptSaveSectionsTest() override { RemoveScriptSaveSections(); }

    static void Walk(SaveGame& engine, int saving) {
        engine.VisitAll(&KernelObject::BeginSaveRestore, saving);
        engine.VisitAll(&KernelObject::SaveRestore, saving);
        engine.VisitAll(&KernelObject::EndSaveRestore, saving);
    }
};

} // namespace

TEST_F(ScriptSaveSectionsTest, TheGlobalsAreFreeDuringTheWalkAndBoundAfterIt) {
    A a;
    a.Ldi(41);
    StoreGlobal(a, 3).Ret();
    RunCode(a);
    ASSERT_EQ(41, Global(3));
    ASSERT_NE(nullptr, gSaveGameHooks.startPMachine);
    EXPECT_NE(nullptr, SaveSectionObject(SaveSection::GlobalVars));
    EXPECT_NE(nullptr, SaveSectionObject(SaveSection::Script));
    EXPECT_NE(nullptr, SaveSectionObject(SaveSection::ClassTable));

    SaveGame out;
    out.StartMemory();
    Walk(out, 1);
    ASSERT_FALSE(out.Failed());
    SaveGame in;
    in.StartMemory(out.MemoryBytes());
    Walk(in, 0);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(41, Global(3));
}
