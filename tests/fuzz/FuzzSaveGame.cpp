// The saved-game readers on arbitrary files: the slot file (checked, expanded and, once
// its checks pass, restored into a memory manager of its own) and the catalogue. Input:
// a mode byte, the slot file, the catalogue (FuzzInputs.h); with mode bit 0 the slot
// part is a slot file's content, sealed and packed here, so the sections are reached.
#include "Config.h"
#include "FuzzSupport.h"
#include "MemoryMgr.h"
#include "RandomSeed.h"
#include "SaveGame.h"
#include "SaveGameFiles.h"
#include "SaveSection.h"

#include <memory>

namespace {

constexpr const char* kVersionText = "1.000";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    FuzzInstall();
    gConfigFileName = "C:\\BELMOR\\RESOURCE.WIN";
    RegisterSaveSection(SaveSection::Random, &gRandomSeed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const bool sealed = data[0] & 1;
    std::vector<std::string> parts = FuzzSplit(data + 1, size - 1, 2);
    if (sealed) {
        parts[0].resize(parts[0].size() + 4);
        SealSlotFileContent(parts[0]);
        parts[0] = PackSlotFile(parts[0]);
    }
    FuzzServe("GAMESG.000", parts[0], true);
    FuzzServe("GAMESG.CAT", parts[1], true);

    MemoryMgr* saved = gMemoryMgr;
    {
        ArenaMemoryMgr memory(256 * 1024);
        memory.Init(256 * 1024);
        gMemoryMgr = &memory;
        try {
            std::unique_ptr<SaveGame> engine(new ("Fuzz", __LINE__) SaveGame());
            gSaveGame = engine.get();
            char descriptions[SaveGame::kDescriptionsSize];
            uint16_t slots[SaveGame::kCatalogMax];
            if (engine->ReadCatalog("GAME", descriptions, slots) > SaveGame::kCatalogMax)
                __builtin_trap();
            engine->Check("GAME", 0, kVersionText);
            engine->Restore("GAME", 0, kVersionText);
        } catch (const FatalExit&) {
        }
        gSaveGame = nullptr;
        gMemoryMgr = saved;
    }
    return 0;
}
