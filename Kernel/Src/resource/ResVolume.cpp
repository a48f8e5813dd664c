/*
 * Holds the resource files that lookups share: a main map with its volume, an optional second
 * volume, a patch map with its volume, and an effects volume handed in from outside. OpenVolume
 * swaps the main set and, once that has opened, the patch pair. ScanPatchDirs separately lists the
 * loose files of the patch folders in two packed byte tables, which FindPatchDir and FindPatchName
 * search for a folder index. CloseFile relies on IsShared so that a caller finished with one
 * resource cannot close a descriptor others still use.
 */
#include "ResVolume.h"

#include "Config.h"
#include "FileLayer.h"
#include "MemoryMgr.h"
#include "NeverDestroyed.h"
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
        // Checking after each digit keeps the next step at 65535 * 10 + 9 at most, so a long run
        // of digits cannot wrap round to a valid number.
        if (value > 0xFFFF)
            return -1;
    }
    // "0.v56" gives 0 and "12abc" gives 12, while "abc" also leaves the value at 0 and is refused
    // here.
    if (value == 0 && (name.empty() || name[0] != '0'))
        return -1;
    return static_cast<int32_t>(value);
}

// The failure text of a file of the volume set that did not open.
std::string NotOpened(const char* kind, const std::string& name) {
    std::string why = FileOpenProblem(name.c_str());
    return ZilFormatArgs("Can't open the resource %s %s: %s", kind, FileHostPath(name.c_str()),
                         why.empty() ? "it cannot be read" : why);
}

} // namespace

// An empty folder stays empty, so the file name appended to it is relative to the current folder.
std::string ResFolderPrefix(std::string_view folder) {
    std::string s(folder);
    if (!s.empty() && s.back() != ':' && s.back() != '\\')
        s += '\\';
    return s;
}

ResVolumes& ResVolumes::Get() {
    static NeverDestroyed<ResVolumes> volumes;
    return volumes.Get();
}

void ResVolumes::CloseMain() {
    mMainMap.Free();
    ResFileClose(mMainFd);
    ResFileClose(mPrefixFd);
    // Back to -1 so that IsShared does not match a descriptor number that is later reused for
    // another file.
    mMainFd = mPrefixFd = -1;
    mPrefixSize = 0;
    mMainPath.clear();
    mPrefixPath.clear();
}

bool ResVolumes::OpenVolume(int set) {
    // A number out of range returns before anything is closed, so the set already open stays in
    // use.
    if (set < 0 || set > 99)
        return false;
    const std::string folder = ResFolderPrefix(GetConfigString("resMap", 0));
    const std::string mapPath = folder + ZilFormatArgs("RESMAP.%03d", set);
    // A set that does not open leaves none open, so no later lookup reads a map or a
    // descriptor of another set.
    CloseMain();
    if (!mMainMap.Load(mapPath)) {
        mOpenFailure = NotOpened("map", mapPath);
        return false;
    }
    const std::string volumePath = folder + ZilFormatArgs("RESZIL.%03d", set);
    mMainFd = ResFileOpen(volumePath);
    if (mMainFd < 0) {
        mOpenFailure = NotOpened("volume", volumePath);
        CloseMain();
        return false;
    }
    mOpenFailure.clear();
    mMainPath = volumePath;

    // The second "resMap" folder is optional: a missing volume there is no failure, and an
    // unreadable length counts as 0.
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
    // Reached only when the main set has opened; a failed OpenVolume leaves the earlier patch
    // volume in place.
    ResFileClose(mPatchFd);
    mPatchFd = -1;
    mPatchVolumeDir = -1;
    mPatchPath.clear();
    const int folders = GetConfigCount("patchDir");
    auto inFolder = [](int i, int count, const char* name) {
        return i < count ? ZilFormatArgs("%s\\%s", GetConfigString("patchDir", i), name)
                         : std::string(name);
    };
    // The index equal to the folder count stands for the current folder. With two patch folders, 0
    // and 1 are those folders and 2 gives the bare file name.
    for (int i = 0; i <= folders; ++i) {
        if (!mPatchMap.Load(inFolder(i, folders, "RESMAP.PAT")))
            continue;
        const std::string patchPath = inFolder(i, folders, "RESZIL.PAT");
        mPatchFd = ResFileOpen(patchPath);
        if (mPatchFd < 0) {
            mPatchMap.Free();
        } else {
            mPatchVolumeDir = i;
            mPatchPath = patchPath;
        }
        // The first map that loads ends the search even if its volume did not open; there is then
        // no patch volume, and the call still succeeds.
        break;
    }
    return true;
}

namespace {

// Folder index, type, number low byte, number high byte: type 2, number 300 in folder 1 is 01 02
// 2C 01.
constexpr size_t kNumberEntry = 4;
// Folder index, 12 characters and a zero that ends the name.
constexpr size_t kNameEntry = 14;

// The folder of a (type, number) in a number table being built or kept, -1 when absent.
int FindNumber(const uint8_t* table, size_t size, int type, uint16_t number) {
    // The size bound is needed besides the end mark, because ScanPatchDirs searches the table
    // before the mark is appended.
    for (size_t at = 0; at + kNumberEntry <= size && table[at + 1] != kResTypeEnd;
         at += kNumberEntry)
        if (table[at + 1] == type && (table[at + 2] | table[at + 3] << 8) == number)
            return table[at];
    return -1;
}

// The folder of a 12-character name in a name table, -1 when absent.
int FindName(const uint8_t* table, size_t size, std::string_view name) {
    // The end is tested on the first name character, since 0 in the byte before it is a valid
    // folder index.
    for (size_t at = 0; at + kNameEntry <= size && table[at + 1] != 0; at += kNameEntry)
        if (HostEqualNoCase(reinterpret_cast<const char*>(table + at + 1), name))
            return table[at];
    return -1;
}

const uint8_t* Bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

} // namespace

// Folders are scanned in configured order and a number or name already listed is skipped, so the
// earliest folder wins. Folder indexes must fit one byte, hence the limit of 0xFF.
void ResVolumes::ScanPatchDirs() {
    mPatchNumbers.Free();
    mPatchNames.Free();
    std::string numbers, names;
    const int folders = GetConfigCount("patchDir");
    for (int k = 0; k < folders && k <= 0xFF; ++k) {
        const std::string folder = GetConfigString("patchDir", k);
        for (int type = 0; type < kResTypeCount; ++type) {
            const ResType* rt = ResTypeOf(type);
            if (rt == nullptr || !rt->IsReal())
                continue;
            // Wave files are listed as audio, so a search must ask for kResAudio, and a number
            // present as both gets one entry.
            const uint8_t listed = static_cast<uint8_t>(type == kResWave ? kResAudio : type);
            for (const std::string& file : ResFileList(rt->MakeWildPath(folder))) {
                const int32_t number = PatchFileNumber(file);
                if (number < 0 || FindNumber(Bytes(numbers), numbers.size(), listed,
                                             static_cast<uint16_t>(number)) >= 0)
                    continue;
                numbers += {static_cast<char>(k), static_cast<char>(listed),
                            static_cast<char>(number & 0xFF), static_cast<char>(number >> 8)};
            }
        }
        for (const std::string& file : ResFileList(folder + "\\????????.???")) {
            // Only names of exactly 12 characters, eight, a dot and three, fit the fixed entry.
            if (file.size() != 12)
                continue;
            std::string name = file;
            for (char& c : name)
                c = HostUpperAscii(c);
            if (name[0] != 'A' && name[0] != 'S' && name[0] != 'B' && name[0] != 'T')
                continue;
            if (FindName(Bytes(names), names.size(), name) < 0)
                names += static_cast<char>(k) + name + std::string(1, '\0');
        }
    }
    // The end entries carry what the searches stop at: type 0xFF for numbers, a zero first
    // character for names.
    numbers += {'\0', static_cast<char>(kResTypeEnd), '\0', '\0'};
    names += std::string(kNameEntry, '\0');
    mPatchNumbers.Set(MemType::Patch_Table, numbers.data(), numbers.size(), kPatchNumberHandle);
    mPatchNames.Set(MemType::Patch_Table, names.data(), names.size(), kPatchNameHandle);
}

void ResVolumes::CloseAll() {
    CloseMain();
    mPatchMap.Free();
    ResFileClose(mPatchFd);
    mPatchFd = -1;
    mPatchVolumeDir = -1;
    mPatchPath.clear();
    mPatchNumbers.Free();
    mPatchNames.Free();
    mLanguageFolder.clear();
}

// Only stores the descriptor; one set earlier is not closed here.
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

bool ResVolumes::IsShared(int fd) const {
    // Members without a file hold -1, so without the first test an fd of -1 would count as shared.
    return fd >= 0 && (fd == mMainFd || fd == mPrefixFd || fd == mPatchFd || fd == mSpeechFd ||
                       fd == mEffectsFd);
}

int ResVolumes::CloseFile(int fd) {
    if (fd < 0 || IsShared(fd))
        return -1;
    return ResFileClose(fd);
}

int ResVolumes::FindPatchDir(int type, uint16_t number) const {
    const uint8_t* table = mPatchNumbers.Data();
    return table ? FindNumber(table, mPatchNumbers.Size(), type, number) : -1;
}

int ResVolumes::FindPatchName(std::string_view name) const {
    const uint8_t* table = mPatchNames.Data();
    // Listed names all have 12 characters, so another length cannot match.
    if (table == nullptr || name.size() != 12)
        return -1;
    return FindName(table, mPatchNames.Size(), name);
}
