// The script tests' installation: a resource manager over a patch folder that holds the
// kit's vocabularies (selector table 993, selector names 997, and a class table 996 the
// test gives) and the scripts a test writes, with the selector table loaded. The scripts
// and the class table are disposed at the end.
#pragma once

#include "ClassTable.h"
#include "FatalHook.h"
#include "ResTypeId.h"
#include "ResourceInstall.h"
#include "Script.h"
#include "ScriptObject.h"
#include "ScriptWriter.h"
#include "SelectorTable.h"
#include "VocabWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ScriptTest : public ::testing::Test {
protected:
    ScriptTest() : mInstall(512 * 1024) {
        mInstall.WritePatch(kResVocab, kVocabSelectorTable, SelectorTableVocab(KitSelectors()));
        mInstall.WritePatch(kResVocab, kVocabSelectorNames, StringVocab(KitSelectorNames()));
    }
    ~ScriptTest() override {
        DisposeAllScripts();
        mInstall.Stop();
    }

    // Starts the machine with classes defined by the scripts listed.
    void Start(const std::vector<uint16_t>& classScripts) {
        mInstall.WritePatch(kResVocab, kVocabClassTable, ClassTableVocab(classScripts));
        mInstall.Start();
        LoadSelectorTable();
        InitClassTable();
    }
    void WriteScript(uint16_t number, const ScriptWriter& script) {
        mInstall.WritePatch(kResScript, number, script.Bytes());
    }
    void WriteScriptBytes(uint16_t number, const std::string& bytes) {
        mInstall.WritePatch(kResScript, number, bytes);
    }
    MemoryMgr& Memory() { return mInstall.Memory(); }

    static uint16_t Kit(int kernelIndex) { return KitSelector(kernelIndex); }

    ResourceInstall mInstall;
};
