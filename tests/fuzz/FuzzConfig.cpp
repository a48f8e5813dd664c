// The configuration file readers on arbitrary files: the kernel's key table (with the
// straight key lookup) and the "[Windows]" section settings. A damaged file ends in a
// fatal report or gives defaults, never a read out of bounds.
#include "Config.h"
#include "FuzzSupport.h"
#include "ResTypeId.h"
#include "WindowsSettings.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    FuzzInstall();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    FuzzServe("FUZZ.CFG", file);
    try {
        std::unique_ptr<Config> config(new ("Fuzz", __LINE__) Config());
        config->ReadFile("FUZZ.CFG");
        for (const char* key : {"resMap", "patchDir", "useChunks", "brightness", "language"}) {
            for (int i = 0; i < config->GetConfigCount(key) && i < 8; ++i) {
                config->GetConfigString(key, i);
                config->GetConfigInt(key, i, -1);
                config->GetConfigBool(key, i);
            }
        }
        config->GetConfigStringById(kResView, 0);
        config->GetConfigCountById(kResPatch);
    } catch (const FatalExit&) {
    }
    try {
        ReadConfigKey("FUZZ.CFG", "resMap");
        ReadConfigKey("FUZZ.CFG", "title");
    } catch (const FatalExit&) {
    }
    gConfigFileName = "FUZZ.CFG";
    ReadWindowsSection();
    std::string token;
    for (int i = 0; i < 4; ++i)
        ReadWindowsToken("resMap", i, token);
    ReadWindowsBool("titlebar", 1);
    return 0;
}
