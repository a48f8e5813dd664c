// Discs and languages: which drive holds which disc (its VERSION file and the disc
// volume's name tell), the volume set of the disc in use, and the speech volume and map
// folder of the selected language.
#include "ResourceMgr.h"

#include "Config.h"
#include "FileLayer.h"
#include "ResFile.h"
#include "ResLoader.h"
#include "ResType.h"
#include "ResVolume.h"
#include "Singletons.h"
#include "TimeMgr.h"

#include "winapi/Files.h"
#include "winapi/HostClock.h"
#include "winapi/Strings.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

// The pointer is defined in ResourceMgr.cpp and stays null until SetAudioVolumesReopen sets it, so
// ReopenVolumes tests it before the call.
extern ResourceMgr::AudioVolumesReopen gAudioVolumesReopen;

namespace {

// How long a probe waits for a disc's VERSION file, in ticks, and the pause between tries.
constexpr uint32_t kProbeTicks = 480;
// On the fallback clock of Ticks, 100 ms are 6 ticks, so a drive without a readable VERSION file
// is tried for about 8 seconds before ProbeDisc goes on.
constexpr DWORD kProbeRetryMs = 100;

// Without a time manager the Windows millisecond clock is scaled to 60 ticks a second, so 8000 ms
// give 480. The product is taken in 64 bits because ms * 60 leaves 32 bits after about 20 hours.
uint32_t Ticks() {
    if (gTimeMgr != nullptr)
        return gTimeMgr->GetTicks();
    return static_cast<uint32_t>(uint64_t{timeGetTime()} * 60 / 1000);
}

// The loader thread reads the volume descriptors: it is put down around their change.
class LoaderHeld {
public:
    // The pending state is read once and kept, so the destructor unpauses exactly when this
    // constructor flushed, even if the state differs by then.
    LoaderHeld() : mHeld(LoaderWorkPending()) {
        if (mHeld)
            FlushLoader();
    }
    ~LoaderHeld() {
        if (mHeld)
            UnpauseLoader();
    }
    // A copy would unpause the loader a second time.
    LoaderHeld(const LoaderHeld&) = delete;
    LoaderHeld& operator=(const LoaderHeld&) = delete;

private:
    bool mHeld;
};

} // namespace

// Returns 0 when the index names no drive, as with an empty drive list, and ProbeDisc turns that
// into -1.
char ResourceMgr::CurrentDriveLetter() const {
    if (mCurrentDrive < 0 || mCurrentDrive >= static_cast<int>(mDrives.size()))
        return 0;
    return mDrives[static_cast<size_t>(mCurrentDrive)];
}

const std::string& ResourceMgr::LanguageFolder() const {
    return ResVolumes::Get().LanguageFolder();
}

void ResourceMgr::ScanPatchDirs() {
    ResVolumes::Get().ScanPatchDirs();
}

// The holder lives until the return, so the loader is down for the whole change of descriptors.
int ResourceMgr::OpenVolume(int set) {
    LoaderHeld held;
    return ResVolumes::Get().OpenVolume(set) ? 1 : 0;
}

// The audio side is told last, and also when the set did not open.
void ResourceMgr::ReopenVolumes(int set) {
    ScanPatchDirs();
    OpenVolume(set);
    if (gAudioVolumesReopen != nullptr)
        gAudioVolumesReopen();
}

void ResourceMgr::InitDiscs() {
    const char* chunks = GetConfigString("useChunks", 0);
    // Only a value starting with F or f turns chunks off; a missing value leaves them on.
    mUseChunks = (chunks[0] == 'F' || chunks[0] == 'f') ? 0 : 1;
    mDrives.clear();
    std::fill(std::begin(mDiscNumbers), std::end(mDiscNumbers), -1);
    mCurrentDrive = 0;
    for (int i = 0;; ++i) {
        const char* value = GetConfigString("CD:", i);
        if (value[0] == 0)
            break;
        // A value that does not start with a letter is skipped without ending the list, and
        // letters past kMaxDrives are dropped.
        if (std::isalpha(static_cast<unsigned char>(value[0])) &&
            mDrives.size() < static_cast<size_t>(kMaxDrives))
            mDrives += static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
    }
    mDiscPath = GetConfigString("discID", 0);
    if (mDiscPath.empty())
        mDiscPath = GetConfigString("resCDisc", 0);
    mDiscDrive.clear();
    mDiscFolder.clear();
    mDiscName.clear();
    mDiscExt.clear();
    if (!mDiscPath.empty()) {
        FileSplitPath(mDiscPath, &mDiscDrive, &mDiscFolder, &mDiscName, &mDiscExt);
        if (mDiscName.empty())
            mDiscName = "RESZIL";
        if (mDrives.empty() && !mDiscDrive.empty())
            mDrives += static_cast<char>(std::toupper(static_cast<unsigned char>(mDiscDrive[0])));
        // The extension keeps its dot, so ".002" is read from its second character and gives disc
        // 2. A path without an extension means disc 1.
        ChangeDisc(mDiscExt.size() > 1 ? std::atoi(mDiscExt.c_str() + 1) : 1);
        int least = 100;
        for (size_t i = 0; i < mDrives.size(); ++i)
            least = std::min(least, static_cast<int>(mDiscNumbers[i]));
        if (least != 100)
            ChangeDisc(least);
    }
    // Without a disc path or drives ChangeDisc opens nothing, so set 0 is opened here.
    if (mDiscPath.empty() || mDrives.empty())
        ReopenVolumes(0);
}

// Finds the disc in the current drive from the extension of its name file and records it in
// mDiscNumbers, with -1 when no such file is found. It can block for the whole probe time.
int ResourceMgr::ProbeDisc() {
    const char letter = CurrentDriveLetter();
    if (letter == 0)
        return -1;
    // Keeps Windows from showing its own error box for a drive that is not ready. The old mode
    // must be put back before the return.
    const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS);
    const std::string root = std::string(1, letter) + ":" + mDiscFolder;
    const std::string version = root + "VERSION";
    const uint32_t start = Ticks();
    for (;;) {
        const int fd = FileOpen(version.c_str(), kHostOpenRead);
        if (fd >= 0) {
            FileClose(fd);
            break;
        }
        // The unsigned difference stays right when the tick count wraps. Running out of time only
        // ends the wait; the search below is still made.
        if (Ticks() - start > kProbeTicks)
            break;
        Sleep(kProbeRetryMs);
    }
    int disc = -1;
    FileEntry entry;
    const std::string pattern = root + mDiscName + ".0??";
    if (FileFindFirst(pattern.c_str(), 0, &entry) &&
        StrCmpNIA(entry.name, mDiscName.c_str(), static_cast<int>(mDiscName.size())) == 0) {
        const char* dot = std::strrchr(entry.name, '.');
        // A name ending in ".003" gives 3.
        disc = dot != nullptr ? std::atoi(dot + 1) : -1;
    }
    FileFindFirst(nullptr, 0, nullptr); // ends the search
    SetErrorMode(previousMode);
    mDiscNumbers[mCurrentDrive] = disc;
    return disc;
}

// Drives remembered as holding the disc are tried first, then every drive. A remembered number is
// confirmed by a probe, since the disc may have been changed meanwhile.
void ResourceMgr::ChangeDisc(int disc) {
    if (mDiscPath.empty() || disc < 1 || disc > 99)
        return;
    const int remembered = mCurrentDrive;
    const int drives = static_cast<int>(mDrives.size());
    if (remembered >= 0) {
        for (int i = 0; i < drives; ++i) {
            if (mDiscNumbers[i] != disc)
                continue;
            mCurrentDrive = i;
            if (ProbeDisc() == disc) {
                // The same disc in the same drive with its map loaded needs no reopening.
                if (i != remembered || !ResVolumes::Get().MainMap().Loaded())
                    ReopenVolumes(disc);
                return;
            }
        }
    }
    for (int i = 0; i < drives; ++i) {
        mCurrentDrive = i;
        if (ProbeDisc() == disc) {
            ReopenVolumes(disc);
            return;
        }
    }
    // The disc is in no drive: the former drive is current again, and the probe refreshes its
    // number. The open volumes are left alone.
    mCurrentDrive = remembered;
    ProbeDisc();
}

int ResourceMgr::SetLanguage(const char* name) {
    ResVolumes& vols = ResVolumes::Get();
    // Maps of the old language go first.
    while (Count(kResMap) > 0) {
        // Release frees the block, and OnFree then removes its record. A record without a block
        // would survive that, so Remove takes it out and the loop comes to its end.
        const uint16_t first = FirstNumber(kResMap);
        Release(kResMap, first);
        if (Count(kResMap) > 0 && FirstNumber(kResMap) == first)
            Remove(kResMap, first);
    }
    if (name == nullptr || name[0] == 0) {
        if (!vols.LanguageFolder().empty()) {
            vols.SetLanguageFolder(std::string());
            ResFileClose(vols.SpeechVolume());
            // The speech volume saved at the first language change comes back, or -1 when none was
            // saved.
            vols.SetSpeechVolume(mDefaultSpeechSaved ? mDefaultSpeech : -1);
            mDefaultSpeech = -1;
            mDefaultSpeechSaved = false;
        }
        return 1;
    }
    // With the folder "D:\AUD" and the name "FRENCH" the file is "D:\AUD\FRENCH\RESOURCE.AUD", and
    // the first folderLength characters, "D:\AUD\FRENCH", become the map folder.
    std::string path = ResFolderPrefix(GetConfigString("resaud", 0)) + name;
    const size_t folderLength = path.size();
    path += "\\RESOURCE.AUD";
    const int fd = ResFileOpen(path);
    if (fd < 0)
        return 0;
    // Folder and speech volume change only once the new file is open, so a failed call keeps the
    // former language.
    vols.SetLanguageFolder(path.substr(0, folderLength));
    // Only the first change saves the default volume. Later ones close the volume of the language
    // before, which this method opened itself.
    if (!mDefaultSpeechSaved) {
        mDefaultSpeech = vols.SpeechVolume();
        mDefaultSpeechSaved = true;
    } else {
        ResFileClose(vols.SpeechVolume());
    }
    vols.SetSpeechVolume(fd);
    return 1;
}
