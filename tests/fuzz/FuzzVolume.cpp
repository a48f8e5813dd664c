// The volume and patch file readers on arbitrary files: a map, a volume and a patch file
// cut from the input are written to a scratch folder, and every listed resource is
// located and read. Damaged files end in a fatal report, never in a read out of bounds.
#include "Config.h"
#include "FuzzSupport.h"
#include "Lzs.h"
#include "LzsStream.h"
#include "ResFile.h"
#include "ResType.h"
#include "ResourceFiles.h"
#include "Singletons.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path gDir;

// Input: u16 map length, map, u8 patch type, u16 patch length, patch file, volume.
std::string Seed(const ResVolumeWriter& vol, int patchType, const std::string& patch) {
    const std::string map = vol.Map();
    std::string s;
    s += static_cast<char>(map.size() >> 8);
    s += static_cast<char>(map.size());
    s += map;
    s += static_cast<char>(patchType);
    s += static_cast<char>(patch.size() >> 8);
    s += static_cast<char>(patch.size());
    return s + patch + vol.Volume();
}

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
    std::string pattern =
        (fs::exists("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/belmor-fuzz-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr)
        std::abort();
    gDir = pattern;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(gDir, ec);
    });
    // The scratch folder is the installation: volume set 0 at its top, one patch folder.
    setenv("BELMOR_INSTALL_DIR", gDir.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (gDir / "runtime").c_str(), 1);
    setenv("XDG_DATA_HOME", (gDir / "data").c_str(), 1);
    WriteDataFile(gDir / "RESOURCE.WIN", "resMap = .\npatchDir = patch\n", nullptr);
    static Config* config = new ("Fuzz", __LINE__) Config();
    config->ReadFile("RESOURCE.WIN");
    gConfig = config;
    fs::create_directories(gDir / "patch");

    ResVolumeWriter vol;
    vol.Add(0, 1, std::string(300, 'v'));
    vol.Add(11, 2, "palette bytes");
    vol.Add(18, 3, ResChunkData({{15, 4, std::string(100, 'm')}, {0, 5, "view"}}));
    FuzzWriteSeeds({Seed(vol, 0, PatchFileBytes(0, "loose view")),
                    Seed(vol, 11, PatchFileBytes(11, "pal", 3)),
                    Seed(vol, 7, PatchFileBytes(7, "font", 1))});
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

    static fs::path lastPatch;
    std::error_code ec;
    if (!lastPatch.empty())
        fs::remove(lastPatch, ec);
    WriteDataFile(gDir / "RESMAP.000", map, nullptr);
    WriteDataFile(gDir / "RESZIL.000", volume, nullptr);
    ResType* patchRt = ResTypeOf(patchType);
    if (patchRt->IsReal())
        WriteDataFile(lastPatch = gDir / "patch" / (std::string("1") + patchRt->Ext()), patch,
                      nullptr);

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
