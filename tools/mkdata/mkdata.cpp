// mkdata OUTDIR: writes the demo installation into OUTDIR.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

bool CopyData(const fs::path& outDir, const char* name) {
    fs::path from = fs::path(BELMOR_DATA_DIR) / name;
    if (!fs::exists(from))
        return true; // not written yet
    std::error_code ec;
    fs::copy_file(from, outDir / name, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "mkdata: cannot copy %s: %s\n", name, ec.message().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkdata OUTDIR\n");
        return 2;
    }
    fs::path out = argv[1];
    std::error_code ec;
    for (const char* dir : {"RDATA", "RWDATA/000.000", "SAVE/SAVEGAME.000"}) {
        fs::create_directories(out / dir, ec);
        if (ec) {
            std::fprintf(stderr, "mkdata: cannot make %s: %s\n", (out / dir).c_str(),
                         ec.message().c_str());
            return 1;
        }
    }
    if (!CopyData(out, "RESOURCE.WIN") || !CopyData(out, "MORVEK.ERR"))
        return 1;
    std::printf("mkdata: demo installation written to %s\n", out.c_str());
    return 0;
}
