#include "SaveKernel.h"

#include "Config.h"
#include "RandomSeed.h"
#include "Singletons.h"

int SaveKernel::disc = 0;
int SaveKernel::soundsRestored = 0;
std::vector<Reload> SaveKernel::reloads;
bool SaveKernel::pmachineStarted = false;

namespace {
// The sections without a manager of their own here; 0x1003 and 0x1005 move no fields.
const SaveSection kStandInSections[] = {
    SaveSection::Palette, SaveSection::Graphics,   SaveSection::GlobalVars, SaveSection::Quiet,
    SaveSection::Message, SaveSection::ClassTable, SaveSection::Sound,      SaveSection::Script,
};
} // namespace

// The configuration name and the hooks are copied here, before the body overwrites them.
SaveKernel::SaveKernel()
    : randomSeed(SaveSection::Random, &gRandomSeed), mConfigFile(gConfigFileName),
      mHooks(gSaveGameHooks) {
    errors.reset(new ("Test", __LINE__) KernelErrorMgr());
    gErrorMgr = errors.get();
    for (SaveSection section : kStandInSections) {
        bool fields = section != SaveSection::GlobalVars && section != SaveSection::Quiet;
        // Held by pointer, so the addresses registered below stay valid when the vector grows.
        standIns.emplace_back(new ("Test", __LINE__) StandIn(section, fields));
        RegisterSaveSection(section, standIns.back().get());
        mRegistered.emplace_back(section, standIns.back().get());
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
        // Leaves Restore by unwinding, so a test gets control back where the interpreter would
        // start.
        throw PMachineStarted{};
    };
    gConfigFileName = "C:\\BELMOR\\RESOURCE.WIN";
    engine.reset(new ("Test", __LINE__) SaveGame());
    gSaveGame = engine.get();
}

SaveKernel::~SaveKernel() {
    gSaveGame = nullptr;
    gErrorMgr = nullptr;
    for (const auto& [section, object] : mRegistered)
        UnregisterSaveSection(section, object);
    gSaveGameHooks = mHooks;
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
    for (SaveSection section : kSaveWalk) {
        RegisterSaveSection(section, object);
        mRegistered.emplace_back(section, object);
    }
}

StandIn& SaveKernel::At(SaveSection section) {
    for (auto& s : standIns)
        if (s->word == static_cast<uint32_t>(section))
            return *s;
    // Memory, Time and Random have real objects here, so asking for one of them ends up at this
    // throw.
    throw std::logic_error("no stand-in at that checkpoint");
}
