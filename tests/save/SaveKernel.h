// A kernel to save and restore: a sandbox, a memory arena, the time and event managers,
// an error reporter, the random seed, and stand-ins in the sections of managers that are
// not built here (each streams one value and counts the passes that reach it). The engine
// is gSaveGame, its directory the configuration file's folder "C:\BELMOR\", and its hooks
// are caught: the interpreter's restart throws PMachineStarted. The previous hooks come
// back when the kernel goes.
#pragma once

#include "InputManagers.h"
#include "KernelErrorMgr.h"
#include "KernelObject.h"
#include "Sandbox.h"
#include "SaveGame.h"
#include "SaveSection.h"
#include "TestArena.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct PMachineStarted {};

struct StandIn : KernelObject {
    StandIn(SaveSection section, bool fields)
        : word(static_cast<uint32_t>(section)), fields(fields) {}
    void BeginSaveRestore(SaveStream*, int) override { ++begins; }
    void SaveRestore(SaveStream* stream, int saving) override {
        if (!fields)
            return;
        stream->SaveRestoreInt(&value, saving);
        for (uint32_t i = 0; i < extra; ++i) {
            uint8_t b = 0;
            stream->SaveRestore(&b, 1, saving);
        }
    }
    void EndSaveRestore(SaveStream*, int) override { ++ends; }

    uint32_t word;
    bool fields;
    int32_t value = 0;
    uint32_t extra = 0; // more bytes streamed (a section of another build)
    int begins = 0;
    int ends = 0;
};

struct Reload {
    int type;
    uint16_t number;
    bool makeResident;
    bool operator==(const Reload&) const = default;
};

class SaveKernel {
public:
    SaveKernel();
    ~SaveKernel();
    SaveKernel(const SaveKernel&) = delete;
    SaveKernel& operator=(const SaveKernel&) = delete;

    MemoryMgr& Memory() { return arena.Mgr(); }
    // The slot file or catalogue in the save folder.
    std::filesystem::path SaveFile(const std::string& name) const;
    // Restore under the interpreter's restart: 1 when it was reached, else the answer.
    int RestoreAndCatch(const char* name, uint16_t slot, const char* version);
    StandIn& At(SaveSection section);
    // One object in every section of the walk (until the kernel goes).
    void EveryCheckpoint(KernelObject* object);

    Sandbox sandbox;
    TestArena arena{1024 * 1024};
    InputManagers input{false};
    std::unique_ptr<KernelErrorMgr> errors;
    // The application stands the process-wide seed in its section at start-up.
    SaveSectionEntry randomSeed;
    std::vector<std::unique_ptr<StandIn>> standIns;
    std::unique_ptr<SaveGame> engine;

    static int disc;
    static int soundsRestored;
    static std::vector<Reload> reloads;
    static bool pmachineStarted;

private:
    std::string mConfigFile;
    SaveGameHooks mHooks;
    // The stand-ins and EveryCheckpoint's objects, to take back when the kernel goes.
    std::vector<std::pair<SaveSection, KernelObject*>> mRegistered;
};
