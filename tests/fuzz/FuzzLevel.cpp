// The level reader on arbitrary level resources: the bytes are served as level 3's
// resource (entry 7003 of type 5 in volume set 0) and read as the level cache reads it: the lumps
// and their checks, the texture passes, the things, the light, the textures locked, the point
// queries at every vertex and beyond, and a thing added and removed. A refused level ends
// with its report; nothing may read outside the level.
#include "FuzzResources.h"

#include "CurrentLevel.h"
#include "QuorErrorReporter.h"
#include "QuorTextureCache.h"
#include "QuorTextureNames.h"
#include "ResTypeId.h"
#include "ResourceFiles.h"
#include "WadLevel.h"

#include <string>

namespace {

constexpr uint16_t kLevel = 3;

class Errors : public QuorErrorReporter {
public:
    void ReportError(QuorErrorCode, const char*, QuorErrorMode) override { ++reports; }
    int reports = 0;
};

void Exercise(WadLevel& level) {
    level.SetLight(level.Light());
    while (!level.ResolveSideTextures()) {
    }
    while (!level.ResolveSectorTextures()) {
    }
    while (!level.SpawnThings(2)) {
    }
    level.Publish();
    level.LockTextures();
    const WadLumps& lumps = level.Lumps();
    volatile int32_t sink = 0;
    for (int32_t v = 0; v < lumps.VertexCount() && v < 256; ++v) {
        const int32_t x = lumps.VertexX(v), y = lumps.VertexY(v);
        for (int32_t d : {-1, 0, 1})
            sink = sink + level.FindSubsector(x + d, y - d) + level.GetFloorHeight(x + d, y) +
                   level.GetSectorSpecial(x, y + d);
    }
    sink = sink + level.GetFloorHeight(INT32_MAX, INT32_MIN) + level.FindLinedefByTag(1);
    const int32_t slot = level.NewThingSlot(5, level.StartX(), level.StartY());
    level.LinkThing(slot, level.FindSubsector(level.StartX(), level.StartY()));
    level.UnlinkThing(slot);
    level.UnlockTextures();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    FuzzResourceInstall();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HostWithdrawMemoryFiles();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ResVolumeWriter volume;
    volume.Add(kResEtc, static_cast<uint16_t>(WadLevel::kLevelResourceBase + kLevel), bytes,
               EntryPacking::kStored);
    FuzzServe("RESMAP.000", volume.Map());
    FuzzServe("RESZIL.000", volume.Volume());
    if (FuzzStartResources() != nullptr) {
        // The name table knows none of the level's names: every lock is refused.
        QuorTextureNames names;
        Errors errors;
        QuorTextureCache textures(&names, &errors);
        try {
            WadLevel level;
            level.SetTextures(&textures, &names);
            level.SetErrorMgr(&errors);
            level.SetLevel(kLevel);
            if (level.LoadLumps() == WadLevel::LoadResult::kLoaded)
                Exercise(level);
            level.Unload(true);
        } catch (const FatalExit&) {
        }
    }
    FuzzStopResources();
    return 0;
}
