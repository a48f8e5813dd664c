// The script layer's save sections: a walk of the save engine over the machine's globals,
// class table and script list, written and read back.
#include "ScriptSaveSections.h"
#include "KernelCaller.h"
#include "KernelCallsHost.h"
#include "KernelInterface.h"
#include "MemoryMgr.h"
#include "PMachineFixture.h"
#include "SaveGame.h"
#include "SaveSection.h"
#include "Singletons.h"

#include <gtest/gtest.h>

namespace {

// Saves and restores the machine's globals, class table and scripts through the registered save
// sections. The first test drives the engine's passes by hand over a memory buffer, while the
// second goes through the KSave kernel call with numbered slots. The sections are installed for
// each test and removed after it, once the host's kernel state has been reset.
class ScriptSaveSectionsTest : public PMachineTest {
protected:
    ScriptSaveSectionsTest() { InstallScriptSaveSections(); }
    ~ScriptSaveSectionsTest() override {
        ResetHostKernelState();
        RemoveScriptSaveSections();
    }

    // Each pass finishes for all objects before the next begins, so no section is saved or
    // restored until every one has had its begin call. A saving value of 1 writes and 0 reads.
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
    // Given bytes, the engine reads them back; without any, as above, it starts an empty buffer to
    // write.
    in.StartMemory(out.MemoryBytes());
    Walk(in, 0);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(41, Global(3));
}

TEST_F(ScriptSaveSectionsTest, ASavedGameComesBackWithItsGlobalsAndRestartsTheGame) {
    // init: global 3 = 41; play (the restart's message): global 4 = global 4 + 1.
    A a;
    a.Ldi(41);
    StoreGlobal(a, 3).Ret();
    // The offset is taken before the next instruction is emitted, so it is where the play method
    // begins.
    const uint16_t play = static_cast<uint16_t>(a.Offset());
    a.Var(A::kIncLoad, A::kGlobal, 4).Ret();
    Run(GameScript(a.Code(), {}, ScriptObjectImage::Instance().Method(Kit(kSelPlay), play)));
    ASSERT_EQ(41, Global(3));
    ASSERT_EQ(0, Global(4));

    SaveGame engine;
    SaveGame* previousEngine = gSaveGame;
    // The globals point at locals of this test until the end, where they are put back. The checks
    // in between are EXPECTs, since a failed ASSERT would return early and leave both pointers
    // dangling.
    gSaveGame = &engine;
    KernelInterface service;
    KernelInterface* previousService = gKernelInterface;
    gKernelInterface = &service;
    // The values 0 to 3 are the first argument of KSave and select its function, so their order
    // matters.
    enum { kWrite, kRestore, kSlot, kCheck };
    EXPECT_EQ(1, Call(KSave, {kWrite, NewText("GAME"), 3, NewText("At the gate"), NewText("1.0")}));
    EXPECT_EQ(1, Call(KSave, {kCheck, NewText("GAME"), 3, NewText("1.0")}));
    EXPECT_EQ(0, Call(KSave, {kCheck, NewText("GAME"), 3, NewText("2.0")}));
    SetGlobal(3, 50);
    EXPECT_EQ(1, Call(KSave, {kWrite, NewText("GAME"), 5, NewText("Later"), NewText("1.0")}));
    EXPECT_EQ(5, Call(KSave, {kSlot}));
    // 7 is in neither slot: slot 3 holds 41 and slot 5 holds 50, so the value read later tells
    // which state is in place.
    SetGlobal(3, 7);
    EXPECT_EQ(0, Call(KSave, {kRestore, NewText("GAME"), 4, NewText("1.0")})) << "no such slot";
    EXPECT_EQ(7, Global(3)) << "a failed restore changes nothing";
    EXPECT_EQ(0, Global(4));

    EXPECT_EQ(1, Call(KSave, {kRestore, NewText("GAME"), 3, NewText("1.0")}));
    EXPECT_EQ(41, Global(3)) << "the globals of slot 3";
    // Slot 3 was saved with global 4 at 0, so 1 also shows that the message came after the globals
    // were restored.
    EXPECT_EQ(1, Global(4)) << "the game was sent its restart message once";
    EXPECT_EQ(3, Call(KSave, {kSlot}));
    EXPECT_TRUE(Memory().Verify());

    gKernelInterface = previousService;
    gSaveGame = previousEngine;
}
