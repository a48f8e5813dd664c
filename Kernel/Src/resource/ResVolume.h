// The files resources are read from: the volume set of the current disc (map, volume
// and its prefix copy), the patch volume and its map, the patch folders with their
// tables of loose and name-addressed files, the language folder, and the speech and
// effects volumes the audio side owns. One instance holds them (ResVolumes::Get).
//
// A located resource is described by a LocatedEntry: the descriptor that holds it, the
// offset of its data in that file and its sizes. Every reader reads positionally from
// the entry's data offset, so the main thread, the background loader and the audio side
// may share the volume descriptors.
#pragma once

#include "VolumeMap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where a located resource was found, in search order.
enum class ResSource : int32_t {
    kNone = -1,
    kLanguage = 0, // a map in the language folder
    kPatch,        // a loose patch file "%u%s" in a patch folder
    kWavePatch,    // the same with the extension ".WAV" (wave and audio)
    kPatch36,      // a name-addressed file in a patch folder
    kAlternate,    // an entry of the patch volume
    kConfig,       // a file in a folder of the type's configuration key
    kResVolPre,    // an entry whose header lies in the prefix copy of the main volume
    kResVol,       // an entry of the main volume
    kSfxVol,       // an entry of the effects volume (wave and audio)
};

// Size of a volume entry header: type, number, packed size, unpacked size, a free byte,
// the checksum of stored data.
constexpr int kResEntryHeaderSize = 13;
// The largest resource size taken from a header (its block holds one more byte, and
// the codec counts in signed 32 bits).
constexpr uint32_t kResMaxSize = 0x7FFFFFF0;

struct LocatedEntry {
    int fd = -1;
    ResSource source = ResSource::kNone;
    uint32_t unpackedSize = 0;
    uint32_t packedSize = 0; // equals unpackedSize for stored entries and patch files
    uint8_t header[kResEntryHeaderSize] = {};
    int64_t entryOffset = 0; // the entry's offset in a volume (volume sources)
    int64_t dataOffset = 0;  // where the data starts in fd
    int64_t fileLength = 0;  // length of the file fd
    uint64_t readPos = 0;    // bytes handed out by ResType::Read so far
    bool typeByteRead = false;
    uint8_t typeByte = 0; // a patch file's first byte, when read
    std::string path;     // the file that holds the resource
    std::string damage;   // why its header was refused (ResHeaderStatus::kDamaged)

    bool Stored() const { return packedSize == unpackedSize; }
    uint16_t HeaderNumber() const { return static_cast<uint16_t>(header[1] | header[2] << 8); }
    uint8_t HeaderChecksum() const { return header[12]; }
};

enum class ResHeaderStatus { kOk, kWrongType, kDamaged };

// The effects volume's index, kept by the audio side: the entry offset of a sample in
// the effects volume, or -1 when it does not list it.
using ResEffectLookup = int64_t (*)(uint16_t number);

class ResVolumes {
public:
    static ResVolumes& Get();

    // Opens map and volume of set n (0..99) with its prefix copy, and the patch map and
    // patch volume. False when the set's map or volume does not open; then no volume
    // set is open until the next successful call (n above 99 changes nothing).
    bool OpenVolume(int set);
    // Why the last OpenVolume of a set in range failed: the file that did not open, with
    // its host path and the reason; empty after a set opened.
    const std::string& OpenFailure() const { return mOpenFailure; }
    // Rebuilds the tables of loose and name-addressed patch files.
    void ScanPatchDirs();
    // Closes every descriptor this side owns and frees maps and tables.
    void CloseAll();

    const VolumeMap& MainMap() const { return mMainMap; }
    const VolumeMap& PatchMap() const { return mPatchMap; }
    int MainVolume() const { return mMainFd; }
    int PrefixVolume() const { return mPrefixFd; }
    int64_t PrefixSize() const { return mPrefixSize; }
    int PatchVolume() const { return mPatchFd; }
    int PatchVolumeDir() const { return mPatchVolumeDir; }
    const std::string& MainVolumePath() const { return mMainPath; }
    const std::string& PrefixPath() const { return mPrefixPath; }
    const std::string& PatchVolumePath() const { return mPatchPath; }

    // The audio side's volumes: speech and effects, with the effects index.
    void SetSpeechVolume(int fd) { mSpeechFd = fd; }
    int SpeechVolume() const { return mSpeechFd; }
    void SetEffectsVolume(int fd, ResEffectLookup lookup, std::string path = std::string());
    int EffectsVolume() const { return mEffectsFd; }
    int64_t FindEffect(uint16_t number) const;
    const std::string& EffectsPath() const { return mEffectsPath; }

    // The language folder for maps (empty: none).
    void SetLanguageFolder(std::string folder) { mLanguageFolder = std::move(folder); }
    const std::string& LanguageFolder() const { return mLanguageFolder; }

    // True for the descriptors shared by every load: main volume, prefix copy, patch
    // volume, speech and effects volume.
    bool IsShared(int fd) const;
    // Closes a descriptor unless it is -1 or shared; -1 when it did not close.
    int CloseFile(int fd);

    // The patch folder index of a loose file of the type and number, or -1.
    int FindPatchDir(int type, uint16_t number) const;
    // The patch folder index of a 12-character name (case ignored), or -1.
    int FindPatchName(std::string_view name) const;

    // The last resource file name looked for ("%u%s"), for messages.
    std::string& LastFileName() { return mLastName; }

    // The patch tables' blocks (0 while not built): 4-byte entries {folder, type,
    // number} ended by type 0xFF, and 14-byte entries {folder, upper-case name with its
    // terminator} ended by an empty name.
    static constexpr uint16_t kPatchNumberHandle = 29;
    static constexpr uint16_t kPatchNameHandle = 43;
    uint16_t PatchNumberTable() const { return mPatchNumbers.Handle(); }
    uint16_t PatchNameTable() const { return mPatchNames.Handle(); }

private:
    void CloseMain();

    VolumeMap mMainMap{VolumeMap::kMainMapHandle}, mPatchMap{VolumeMap::kPatchMapHandle};
    int mMainFd = -1, mPrefixFd = -1, mPatchFd = -1, mSpeechFd = -1, mEffectsFd = -1;
    int64_t mPrefixSize = 0;
    int mPatchVolumeDir = -1;
    std::string mMainPath, mPrefixPath, mPatchPath, mEffectsPath;
    ResEffectLookup mEffectLookup = nullptr;
    std::string mLanguageFolder;
    ResBlock mPatchNumbers, mPatchNames;
    std::string mLastName;
    std::string mOpenFailure;
};

// A folder value used as a prefix: a backslash is added unless it is empty or already
// ends in ":" or "\".
std::string ResFolderPrefix(std::string_view folder);
