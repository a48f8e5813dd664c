/*
 * Keeps the open resource volumes in one shared object and answers which patch folder overrides a
 * resource. OpenVolume takes its folders from the configuration, so that must be filled first; it
 * opens the numbered map and volume, then the optional prefix and patch volumes. ScanPatchDirs
 * lists the loose patch files in the tables that FindPatchDir and FindPatchName search, and until
 * it has run both return -1. Descriptors held here are shared, and CloseFile refuses to close them
 * for a caller.
 */
#include "ResVolume.h"

#include "Config.h"
#include "ResFile.h"
#include "ResType.h"
#include "ZilFormat.h"

#include "winapi/HostPath.h"

namespace {

// The resource number a patch file name stands for: the decimal value of its leading
// digits; a value of 0 counts only for a name that begins with "0", and a value that
// does not fit 16 bits is no number at all. -1 when the name is not a number.
int32_t PatchFileNumber(std::string_view name) {
    uint32_t value = 0;
    size_t k = 0;
    for (; k < name.size() && name[k] >= '0' && name[k] <= '9'; ++k) {
        value = value * 10 + static_cast<uint32_t>(name[k] - '0');
        // Testing after each digit keeps the value from wrapping: it is at most 65535 * 10 + 9
        // here. "123.X" gives 123, "65536" gives -1.
        if (value > 0xFFFF)
            return -1;
    }
    if (value == 0 && (name.empty() || name[0] != '0'))
        return -1;
    return static_cast<int32_t>(value);
}

} // namespace

// "DATA" becomes "DATA\", while "C:" stays as it is. An empty folder stays empty, so the file name
// is then looked up in the current folder.
std::string ResFolderPrefix(std::string_view folder) {
    std::string s(folder);
    if (!s.empty() && s.back() != ':' && s.back() != '\\')
        s += '\\';
    return s;
}

ResVolumes& ResVolumes::Get() {
    static ResVolumes volumes;
    return volumes;
}

void ResVolumes::CloseMain() {
    // ResFileClose ignores -1, so this may run with nothing open.
    mMainMap.Free();
    ResFileClose(mMainFd);
    ResFileClose(mPrefixFd);
    mMainFd = mPrefixFd = -1;
    mPrefixSize = 0;
    mMainPath.clear();
    mPrefixPath.clear();
}

bool ResVolumes::OpenVolume(int set) {
    // Set 7 stands for "RESMAP.007" and "RESZIL.007".
    if (set < 0 || set > 99)
        return false;
    const std::string folder = ResFolderPrefix(GetConfigString("resMap", 0));
    const std::string mapPath = folder + ZilFormatArgs("RESMAP.%03d", set);
    // A set that does not open leaves none open, so no later lookup reads a map or a
    // descriptor of another set.
    CloseMain();
    if (!mMainMap.Load(mapPath))
        return false;
    const std::string volumePath = folder + ZilFormatArgs("RESZIL.%03d", set);
    mMainFd = ResFileOpen(volumePath);
    if (mMainFd < 0) {
        CloseMain();
        return false;
    }
    mMainPath = volumePath;

    // The second "resMap" value is optional, and a prefix volume that does not open does not fail
    // the call.
    const std::string prefixFolder = GetConfigString("resMap", 1);
    if (!prefixFolder.empty()) {
        const std::string prefixPath =
            ResFolderPrefix(prefixFolder) + ZilFormatArgs("RESZIL.%03d", set);
        mPrefixFd = ResFileOpen(prefixPath);
        if (mPrefixFd >= 0) {
            mPrefixSize = ResFileLength(mPrefixFd);
            mPrefixPath = prefixPath;
            if (mPrefixSize < 0)
                mPrefixSize = 0;
        }
    }

    // The patch map is the first "RESMAP.PAT" of the patch folders, else of the
    // current folder; the patch volume sits beside it.
    mPatchMap.Free();
    ResFileClose(mPatchFd);
    mPatchFd = -1;
    mPatchVolumeDir = -1;
    mPatchPath.clear();
    const int folders = GetConfigCount("patchDir");
    auto inFolder = [](int i, int count, const char* name) {
        return i < count ? ZilFormatArgs("%s\\%s", GetConfigString("patchDir", i), name)
                         : std::string(name);
    };
    // The round with i == folders is the extra one for the current folder, where inFolder returns
    // the bare name.
    for (int i = 0; i <= folders; ++i) {
        if (!mPatchMap.Load(inFolder(i, folders, "RESMAP.PAT")))
            continue;
        const std::string patchPath = inFolder(i, folders, "RESZIL.PAT");
        mPatchFd = ResFileOpen(patchPath);
        if (mPatchFd < 0) {
            // A map without its volume is dropped, and the search still ends here: later folders
            // are not tried.
            mPatchMap.Free();
        } else {
            mPatchVolumeDir = i;
            mPatchPath = patchPath;
        }
        break;
    }
    return true;
}

void ResVolumes::ScanPatchDirs() {
    mPatchNumbers.clear();
    mPatchNames.clear();
    // Must be set before the loops: FindPatchDir and FindPatchName return -1 while it is off, and
    // the duplicate checks below would let everything through.
    mPatchTables = true;
    const int folders = GetConfigCount("patchDir");
    // The folder index is stored in one byte, hence the limit of 256 folders.
    for (int k = 0; k < folders && k <= 0xFF; ++k) {
        const std::string folder = GetConfigString("patchDir", k);
        for (int type = 0; type < kResTypeCount; ++type) {
            const ResType* rt = ResTypeOf(type);
            if (rt == nullptr || !rt->IsReal())
                continue;
            // Files of type 12 are listed under 13, so a lookup has to ask for 13 to find them.
            const uint8_t listed = static_cast<uint8_t>(type == 12 ? 13 : type);
            for (const std::string& file : ResFileList(rt->MakeWildPath(folder))) {
                const int32_t number = PatchFileNumber(file);
                // The first folder that lists a type and number wins; the same pair in a later
                // folder is skipped.
                if (number < 0 || FindPatchDir(listed, static_cast<uint16_t>(number)) >= 0)
                    continue;
                mPatchNumbers.push_back(
                    {static_cast<uint8_t>(k), listed, static_cast<uint16_t>(number)});
            }
        }
        // Eight characters, a dot and three more make 12, the length FindPatchName asks for.
        for (const std::string& file : ResFileList(folder + "\\????????.???")) {
            if (file.size() != 12)
                continue;
            std::string name = file;
            for (char& c : name)
                c = HostUpperAscii(c);
            if (name[0] != 'A' && name[0] != 'S' && name[0] != 'B' && name[0] != 'T')
                continue;
            if (FindPatchName(name) < 0)
                mPatchNames.push_back({static_cast<uint8_t>(k), name});
        }
    }
}

// The effects volume and the speech descriptor are left as they are.
void ResVolumes::CloseAll() {
    CloseMain();
    mPatchMap.Free();
    ResFileClose(mPatchFd);
    mPatchFd = -1;
    mPatchVolumeDir = -1;
    mPatchPath.clear();
    mPatchNumbers.clear();
    mPatchNames.clear();
    mPatchTables = false;
    mLanguageFolder.clear();
    mLocated = LocatedEntry();
}

// A negative fd or a null lookup turns effects off: FindEffect then returns -1.
void ResVolumes::SetEffectsVolume(int fd, ResEffectLookup lookup, std::string path) {
    mEffectsFd = fd;
    mEffectLookup = lookup;
    mEffectsPath = std::move(path);
}

int64_t ResVolumes::FindEffect(uint16_t number) const {
    if (mEffectsFd < 0 || mEffectLookup == nullptr)
        return -1;
    return mEffectLookup(number);
}

// The test for fd >= 0 matters because volumes that are not open hold -1 and would match it.
bool ResVolumes::IsShared(int fd) const {
    return fd >= 0 && (fd == mMainFd || fd == mPrefixFd || fd == mPatchFd || fd == mSpeechFd ||
                       fd == mEffectsFd);
}

// Callers may hand in whatever descriptor they read from; a shared one stays open and gives -1.
int ResVolumes::CloseFile(int fd) {
    if (fd < 0 || IsShared(fd))
        return -1;
    return ResFileClose(fd);
}

// Returns the index of the folder among the "patchDir" values, or -1.
int ResVolumes::FindPatchDir(int type, uint16_t number) const {
    if (!mPatchTables)
        return -1;
    for (const PatchNumber& e : mPatchNumbers)
        if (e.type == type && e.number == number)
            return e.folder;
    return -1;
}

int ResVolumes::FindPatchName(std::string_view name) const {
    if (!mPatchTables || name.size() != 12)
        return -1;
    for (const PatchName& e : mPatchNames)
        if (HostEqualNoCase(e.name, name))
            return e.folder;
    return -1;
}
