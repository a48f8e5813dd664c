// The volume readers through the resource manager on arbitrary files: the main map and
// volume, the patch map and volume ("RESMAP.PAT", "RESZIL.PAT") and the prefix copy of
// the volume. Input: those five files (FuzzInputs.h; an empty one is missing). Every resource a map
// lists is loaded, alternately at once and through the loader; damaged files end in fatal reports.
#include "FuzzResources.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    FuzzResourceInstall();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = FuzzSplit(data, size, 5);
    // An empty part is a file that is not there.
    HostWithdrawMemoryFiles();
    const char* names[] = {"RESMAP.000", "RESZIL.000", "PATCH\\RESMAP.PAT", "PATCH\\RESZIL.PAT",
                           "PREFIX\\RESZIL.000"};
    for (size_t k = 0; k < parts.size(); ++k)
        if (!parts[k].empty())
            FuzzServe(names[k], parts[k]);
    if (ResourceMgr* mgr = FuzzStartResources()) {
        const bool queued = size % 2 == 1;
        FuzzLoadListed(*mgr, parts[2], queued);
        FuzzLoadListed(*mgr, parts[0], queued);
    }
    FuzzStopResources();
    return 0;
}
