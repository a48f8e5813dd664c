// The volume and patch file readers on arbitrary files: a map, a volume and a patch file
// cut from the input are served as the installation's files, and every listed resource
// is located and read. Damaged files end in a fatal report, never in a read out of bounds.
// Input: u16 map length, map, u8 patch type, u16 patch length, patch file, volume.
#include "Config.h"
#include "FuzzSupport.h"
#include "Lzs.h"
#include "LzsStream.h"
#include "ResFile.h"
#include "ResType.h"
#include "ResourceFiles.h"
#include "Singletons.h"

#include <filesystem>

namespace {

void ReadLocated(ResType* rt, uint16_t number) {
    LocatedEntry e;
    const int fd = rt->Locate(number, nullptr, e);
    if (fd < 0)
        return;
    if (e.dataOffset < 0 || e.dataOffset + static_cast<int64_t>(e.packedSize) > e.fileLength)
        std::abort(); // a located entry always lies inside its file
    std::string raw(e.packedSize, '\0');
    if (rt->Read(e, raw.data(), raw.size()) != static_cast<int64_t>(raw.size()))
        std::abort();
    if (!e.Stored()) {
        std::string out;
        LzsUnpack(raw, e.unpackedSize, out);
    }
    rt->Close(fd);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    // Volume set 0 at the top of the installation, one patch folder.
    Sandbox& box = FuzzInstall();
    box.WriteInstallFile("RESOURCE.WIN", "resMap = .\npatchDir = patch\n");
    box.WriteInstallFile("patch/README", "");
    static Config* config = new ("Fuzz", __LINE__) Config();
    config->ReadFile("RESOURCE.WIN");
    gConfig = config;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzBytes in{data, size};
    const size_t mapSize = std::min<size_t>(in.Take(2), in.size);
    const std::string map(reinterpret_cast<const char*>(in.data), mapSize);
    in.data += mapSize;
    in.size -= mapSize;
    const int patchType = static_cast<int>(in.Take(1) % 28);
    const size_t patchSize = std::min<size_t>(in.Take(2), in.size);
    const std::string patch(reinterpret_cast<const char*>(in.data), patchSize);
    in.data += patchSize;
    in.size -= patchSize;
    const std::string volume(reinterpret_cast<const char*>(in.data), in.size);

    // The loose patch file is found by listing its folder, so it alone is written.
    static std::filesystem::path lastPatch;
    std::error_code ec;
    if (!lastPatch.empty())
        std::filesystem::remove(lastPatch, ec);
    FuzzServe("RESMAP.000", map);
    FuzzServe("RESZIL.000", volume);
    ResType* patchRt = ResTypeOf(patchType);
    if (patchRt->IsReal())
        WriteDataFile(lastPatch = FuzzInstall().InstallDir() / "patch" /
                                  (std::string("1") + patchRt->Ext()),
                      patch, nullptr);

    ResVolumes& v = ResVolumes::Get();
    try {
        v.ScanPatchDirs();
        if (patchRt->IsReal())
            ReadLocated(patchRt, 1);
    } catch (const FatalExit&) {
    }
    try {
        if (!v.OpenVolume(0))
            return 0;
    } catch (const FatalExit&) {
        return 0;
    }
    const uint8_t* b = v.MainMap().Data();
    for (size_t at = 0; b[at] != 0xFF; at += 3) {
        const size_t start = b[at + 1] | b[at + 2] << 8, end = b[at + 4] | b[at + 5] << 8;
        ResType* rt = ResTypeOf(b[at]);
        if (rt == nullptr || !rt->IsReal())
            continue;
        for (size_t r = start; r < end && r < start + 60; r += 6) {
            try {
                ReadLocated(rt, static_cast<uint16_t>(b[r] | b[r + 1] << 8));
            } catch (const FatalExit&) {
            }
        }
    }
    return 0;
}
