// The resource manager: owns every resource the kernel loads from disk. Per resource type
// it keeps a sorted list of the resources in memory ({number, memory handle} records in a
// memory block), loads a missing resource on demand and hands out its handle, marks
// resources resident or purgeable, releases them, and learns from the memory manager
// when a purgeable one was thrown out (OnFree). It also unpacks chunk resources (with
// swap files for members that do not fit), owns the decompression buffer, chooses the
// disc to read from, switches the speech language and writes a report of what is loaded.
//
// Where the bytes lie is the resource files' business (ResType::Locate, ResVolumes);
// the background loader (ResLoader.h) shares the lists. Everything here runs on the main
// thread.
#pragma once

#include "KernelCursor.h"
#include "KernelObject.h"
#include "MemoryMgr.h"
#include "ResTypeId.h"
#include "VolumeMap.h"

#include <cstdint>
#include <string>
#include <vector>

class ResType;
struct LoadRequest;
struct LocatedEntry;

// One record of a type's resource list: the handle is 0 while the load runs.
struct ResRecord {
    uint16_t number = 0;
    uint16_t handle = 0;
};

// An entry of the swap table: the packed copy of member (type, number) of a chunk sits in
// the swap file of that number. In the table's block an entry takes 11 bytes {swap
// number: 4; chunk: 4; type: 1; number: 2}; an entry of type 0xFF ends the table.
struct SwapEntry {
    int32_t swapNumber = 0;
    int32_t chunk = 0;
    uint8_t type = 0;
    uint16_t number = 0;
};

// The cursor image put back after a load shows the loading cursor.
struct LoadingCursorSave {
    bool shown = false;
    int32_t view = 0;
    int32_t loop = 0;
    int32_t cel = 0;
    int32_t shows = 0;
};

class ResourceMgr : public KernelObject, public MemoryOwner {
public:
    static constexpr uint32_t kDecompBufferSize = 10240;
    static constexpr uint16_t kDecompBufferHandle = 37;
    static constexpr uint16_t kLzsContextHandle = 40;
    static constexpr uint16_t kSwapTableHandle = 48;
    static constexpr int kMaxDrives = 26;

    ResourceMgr();
    ~ResourceMgr() override;
    ResourceMgr(const ResourceMgr&) = delete;
    ResourceMgr& operator=(const ResourceMgr&) = delete;

    // The memory manager frees or purges a block of ours: its record goes; a chunk's
    // swap files and swap entries go with it.
    void OnFree(int memType, uint16_t tag) override;
    // 8-bit sum of the first size bytes of the block (0: all of it).
    uint8_t Checksum(uint16_t handle, uint32_t size) const;
    void ScanPatchDirs();
    int TypeExists(ResType* type, uint16_t number);
    // 0 for a type without extension, 1 when loaded or found on disk.
    int Exists(int type, uint16_t number);
    // Closes a descriptor unless it is -1 or shared; -1 when it did not close.
    int CloseFile(int fd);
    // The disc number in the current drive, or -1; recorded for the drive.
    int ProbeDisc();
    // The handle of a loaded resource, 0 when not loaded (audio and wave stand in for
    // each other).
    uint16_t Find(int type, uint16_t number) const;
    void ChangeDisc(int disc);
    // The number of the first record, 0xFFFF for an empty list.
    uint16_t FirstNumber(int type) const;
    // The resource's handle, loaded when needed; lock places it in the locked zone
    // (each locking Get counts one lock). 0 for a chunk while chunks are off.
    uint16_t Get(int type, uint16_t number, int lock);
    int OpenVolume(int set);
    // The memory manager's lock and unlock of a loaded resource's block.
    void LockData(int type, uint16_t number);
    void UnlockData(int type, uint16_t number);

    // Swap files "%s%d.%s" in the first patch folder.
    int OpenSwapFile(int n, const char* extension);
    // n = 0: every swap file of ours (numeric names) of the extension.
    void DeleteSwapFiles(int n, const char* extension);
    // Reads swap file n into *handle (grown when smaller; a new block when 0); the
    // stored size, 0 when missing, empty or short (nothing is made or changed then).
    uint32_t ReadSwapInto(int n, const char* extension, uint16_t* handle);
    uint16_t ReadSwap(int n, const char* extension);
    // Writes the block (size 0: all of it) into a new swap file; its number, 0 on failure.
    int WriteSwap(uint16_t handle, const char* extension, uint32_t size);

    // A text block listing the loaded resources per type.
    uint16_t Report();
    // "%u%s": the number and the type's extension (a buffer of the module).
    const char* FileName(int type, uint16_t number);
    // Locates the resource into entry (ResType::Locate).
    int Open(int type, uint16_t number, std::string* name, LocatedEntry& entry);
    // Frees a loaded resource; a request of the background loader for it goes too.
    void Release(int type, uint16_t number);
    // Purgeable again / resident (not purgeable).
    void Unlock(int type, uint16_t number);
    void Lock(int type, uint16_t number);

    // The background loader's halves on the main thread (ResLoader.h).
    int QueueLoad(int priority, int type, uint16_t number, int lock);
    void BeginRequest(LoadRequest& request);
    uint16_t EndRequest(LoadRequest& request);

    // The list operations.
    int Insert(int type, uint16_t number);
    int Remove(int type, uint16_t number);
    int FindIndex(int type, uint16_t number) const;
    int Count(int type) const;
    ResRecord RecordAt(int type, int index) const;

    void InitDiscs();
    uint16_t LoadInto(ResType* type, ResRecord& record, int lock);
    // Unpacks the members of a chunk located at entry.
    void LoadChunk(const LocatedEntry& entry, uint16_t chunk, uint32_t chunkSize);
    // Expands packed bytes from source (from offset on) into destination.
    // subject names the resource and its file in the error reports.
    void ExpandBlock(uint16_t source, uint32_t sourceOffset, uint16_t destination, uint32_t packed,
                     uint32_t unpacked, const std::string& subject);
    // The decompression buffer with at least size bytes (0: back to its normal size).
    uint16_t GetDecompBuffer(uint32_t size);
    uint16_t LzsContext() const { return mLzsContext; }
    uint32_t DecompBufferSize() const { return static_cast<uint32_t>(mDecompSize); }
    // Opens the speech volume of a language folder; "" goes back to the default.
    int SetLanguage(const char* name);

    // The loading cursor (command-line option "-c").
    void SetLoadingCursor(bool on, int view) {
        mLoadingCursor = on ? 1 : 0;
        mLoadingCursorView = view;
    }
    bool LoadingCursorOn() const { return mLoadingCursor != 0; }
    int LoadingCursorView() const { return mLoadingCursorView; }
    void ShowLoadingCursor(LoadingCursorSave& save);
    void RestoreCursor(LoadingCursorSave& save);

    // A load on the main thread without asking the background loader: the swap table,
    // then the search order.
    uint16_t LoadNow(int type, uint16_t number, int lock);
    // After the search order missed a resource: palette 999 ends the program with its own
    // text; any other asks to retry and ends with kFatalResourceNotRead on No. Returns to retry.
    void AskForMissing(ResType* type, uint16_t number, const char* module);

    bool UseChunks() const { return mUseChunks != 0; }
    // The swap table's entries (read from its block).
    std::vector<SwapEntry> SwapTable() const;
    bool HasSwapTable() const { return mSwapTable.Handle() != 0; }
    uint16_t SwapTableHandle() const { return mSwapTable.Handle(); }
    bool FindSwapEntry(int type, uint16_t number, SwapEntry* found = nullptr) const;
    // The folder of the swap files ("patchDir" value 0 with a separator), "" for none.
    static std::string SwapFolder();

    // Discs.
    const std::string& DiscDrives() const { return mDrives; }
    // The disc recorded for a drive of the list (-1: none, or no such drive).
    int DiscOfDrive(int index) const {
        return index >= 0 && index < static_cast<int>(mDrives.size()) ? mDiscNumbers[index] : -1;
    }
    int CurrentDrive() const { return mCurrentDrive; }
    char CurrentDriveLetter() const;
    const std::string& DiscPath() const { return mDiscPath; }
    const std::string& LanguageFolder() const;

    // Seams to the managers this one calls but does not own: the current screen's cursor
    // (set by the graphics root; null while none), and the audio manager's reopening of
    // its volumes after the volume set changed.
    static void SetCursorSource(CursorSource source);
    using AudioVolumesReopen = void (*)();
    static void SetAudioVolumesReopen(AudioVolumesReopen reopen);

private:
    ResType* TypeFor(int type, int line, const char* module) const;
    // A locker more on a block (the count stops at 255: one more is fatal).
    void LockBlock(uint16_t handle);
    uint32_t AttributesFor(int type, int lock) const;
    uint16_t AllocResource(int type, uint16_t number, uint32_t size, int lock);
    void WriteRecord(int type, const ResRecord& record);
    void GrowList(int type);
    ResRecord* Records(int type) const;
    // The load steps.
    uint16_t LoadFromSwap(ResType* type, uint16_t number, int lock);
    int LocateOrAsk(ResType* type, uint16_t number, LocatedEntry& entry);
    void ReadData(ResType* type, const LocatedEntry& entry, uint16_t number, uint16_t handle);
    void Decompress(ResType* type, const LocatedEntry& entry, uint16_t number, uint16_t handle);
    void ExpandInto(const uint8_t* input, uint32_t packed, uint8_t* output, uint32_t unpacked,
                    const std::string& subject);
    // Chunk members.
    bool MemberFits(uint32_t packed, uint32_t unpacked) const;
    void SwapOutMember(const LocatedEntry& entry, int64_t at, const uint8_t* header, uint16_t chunk,
                       int type, uint16_t number, uint32_t packed);
    void DeleteChunkSwaps(uint16_t chunk);
    void StoreSwapTable(const std::vector<SwapEntry>& entries);
    void ReopenVolumes(int set);
    std::string SwapPath(int n, const char* extension) const;

    uint16_t mLzsContext = 0;
    uint16_t mDecompBuffer = 0;
    int32_t mDecompSize = 0;
    int32_t mLoadingCursor = 0;
    int32_t mLoadingCursorView = 0;

    int32_t mUseChunks = 1;
    ResBlock mSwapTable;
    std::string mDrives;
    int32_t mDiscNumbers[kMaxDrives];
    int32_t mCurrentDrive = 0;
    std::string mDiscPath, mDiscDrive, mDiscFolder, mDiscName, mDiscExt;
    int mDefaultSpeech = -1;
    bool mDefaultSpeechSaved = false;
    char mFileName[32] = {};
};
