// mkdata OUTDIR: writes the demo installation into OUTDIR: the configuration file, the
// error message file (when there is one), the read-only data folder with its world
// tables, the writable start tables, the two starter files that the per-user folders are
// seeded with, the resources (DemoResources.h), the interface sounds, the movies
// (DemoMovies.h), a demo font and the demo level (DemoLevels.h).
#include "DemoLevels.h"
#include "DemoMovies.h"
#include "DemoResources.h"
#include "DemoSounds.h"
#include "FontWriter.h"
#include "ResourceFiles.h"
#include "WadWriter.h"
#include "WorldTableWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

bool Fail(const fs::path& path, const std::string& why) {
    std::fprintf(stderr, "mkdata: %s: %s\n", path.c_str(), why.c_str());
    return false;
}

bool CopyData(const fs::path& outDir, const char* name, bool required) {
    fs::path from = fs::path(BELMOR_DATA_DIR) / name;
    if (!fs::exists(from))
        return required ? Fail(from, "missing") : true;
    std::error_code ec;
    fs::copy_file(from, outDir / name, fs::copy_options::overwrite_existing, ec);
    return ec ? Fail(outDir / name, ec.message()) : true;
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    if (fs::is_directory(path)) // an older layout kept a folder of this name
        fs::remove_all(path, ec);
    fs::create_directories(path.parent_path(), ec);
    if (ec)
        return Fail(path.parent_path(), ec.message());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? true : Fail(path, "cannot write");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkdata OUTDIR\n");
        return 2;
    }
    fs::path out = argv[1];
    std::error_code ec;
    fs::create_directories(out / "RDATA", ec);
    if (ec) {
        Fail(out / "RDATA", ec.message());
        return 1;
    }
    // The scratch seed and the save seed (the start state of a new game comes later).
    if (!WriteFile(out / "RWDATA" / "000.000", "") || !WriteFile(out / "SAVE" / "SAVEGAME.000", ""))
        return 1;
    if (!CopyData(out, "RESOURCE.WIN", true) || !CopyData(out, "MORVEK.ERR", false))
        return 1;
    std::string error;
    if (!WriteDemoResources(out, nullptr, &error) || !WriteDemoSounds(out, &error) ||
        !WriteDemoTables(out, &error) || !WriteDemoMovies(out, &error)) {
        Fail(out, error);
        return 1;
    }
    // A second font beside the built-in one, as a patch file ("1.fon").
    if (!WriteLoosePatch(out / "PATCH", 7, 1, DemoFontResource(), &error)) {
        Fail(out, error);
        return 1;
    }
    // The demo level, a 3D level resource (type 5, 7000 + level) as a patch file.
    if (!WriteLoosePatch(out / "PATCH", 5, 7000 + DemoLevel::kNumber, WadFile(DemoLevelLumps()),
                         &error)) {
        Fail(out, error);
        return 1;
    }
    std::printf("mkdata: demo installation written to %s\n", out.c_str());
    return 0;
}
