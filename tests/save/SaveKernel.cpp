#include "SaveKernel.h"

#include "Config.h"
#include "Singletons.h"

int SaveKernel::disc = 0;
int SaveKernel::soundsRestored = 0;
std::vector<Reload> SaveKernel::reloads;
bool SaveKernel::pmachineStarted = false;

namespace {
// The sections without a manager of their own here; 0x1003 and 0x1005 move no fields.
const uint32_t kStandInWords[] = {
    SaveGame::kPaletteSection, SaveGame::kGraphicsSection, SaveGame::kGlobalVarsSection,
    SaveGame::kQuietSection,   SaveGame::kMessageSection,  SaveGame::kClassTableSection,
    SaveGame::kSoundSection,   SaveGame::kScriptSection,
};
} // namespace

SaveKernel::SaveKernel() : mConfigFile(gConfigFileName) {
    errors.reset(new ("Test", __LINE__) KernelErrorMgr());
    gErrorMgr = errors.get();
    for (uint32_t word : kStandInWords) {
        bool fields = word != SaveGame::kGlobalVarsSection && word != SaveGame::kQuietSection;
        standIns.emplace_back(new ("Test", __LINE__) StandIn(word, fields));
        SaveGame::SetSection(word, standIns.back().get());
    }
    disc = 0;
    soundsRestored = 0;
    reloads.clear();
    pmachineStarted = false;
    gSaveGameHooks.currentDisc = [] { return disc; };
    gSaveGameHooks.restoreSounds = [] { ++soundsRestored; };
    gSaveGameHooks.reloadResource = [](int type, uint16_t number, bool makeResident) {
        reloads.push_back({type, number, makeResident});
    };
    gSaveGameHooks.startPMachine = [] {
        pmachineStarted = true;
        throw PMachineStarted{};
    };
    gConfigFileName = "C:\\BELMOR\\RESOURCE.WIN";
    engine.reset(new ("Test", __LINE__) SaveGame());
    gSaveGame = engine.get();
}

SaveKernel::~SaveKernel() {
    gSaveGame = nullptr;
    gErrorMgr = nullptr;
    for (uint32_t word : SaveGame::kWalk)
        SaveGame::SetSection(word, nullptr);
    gSaveGameHooks = SaveGameHooks();
    gConfigFileName = mConfigFile;
}

std::filesystem::path SaveKernel::SaveFile(const std::string& name) const {
    return sandbox.SaveDir() / name;
}

int SaveKernel::RestoreAndCatch(const char* name, uint16_t slot, const char* version) {
    try {
        return engine->Restore(name, slot, version);
    } catch (const PMachineStarted&) {
        return 1;
    }
}

void SaveKernel::EveryCheckpoint(KernelObject* object) {
    for (uint32_t word : SaveGame::kWalk)
        SaveGame::SetSection(word, object);
}

StandIn& SaveKernel::At(uint32_t word) {
    for (auto& s : standIns)
        if (s->word == word)
            return *s;
    throw std::logic_error("no stand-in at that checkpoint");
}
