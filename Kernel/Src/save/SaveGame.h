// The kernel's save and restore engine.
//
// A save writes the state of every kernel singleton into one compressed slot file
// ("<directory><base>SG.<slot, 3 digits>") and enters the slot into the catalogue
// ("<directory><base>SG.CAT"); a restore reads the state back, brings back the resident
// resources, restarts the sounds and starts the interpreter anew. Both files live in the
// per-user save folder: they are written there and read back from there, whatever
// folder the directory names.
//
// Slot file content (the whole file is one compressed stream), little-endian:
//     version word 21 (4), version text with its zero (at most 99 characters), disc (4),
//     for each section of the walk its checkpoint word (4) and what the section streams,
//     checksum (4): the sum of every byte before it, each taken as a signed 8-bit value.
// Catalogue: entries {slot u16, description 36 bytes, zero-padded}, newest first, at most
// 20, ended by 0xFFFF.
//
// Every manager moves its fields through the field stream (SaveStream), one code path
// for writing (saving = 1) and reading (saving = 0), and stands in its own section of the
// walk (SaveSection.h). Outside an operation the stream runs over an in-memory buffer
// (StartMemory), which managers' own tests use.
//
// A save writes a temporary file in the save folder and renames it over the slot file
// only when the stream is complete, so an existing slot survives a failed save; the
// catalogue is replaced the same way. A restore reads and expands the whole file and
// checks version, disc and checksum before it changes anything: a damaged, truncated or
// foreign file answers 0 with the kernel untouched.
#pragma once

#include "KernelObject.h"
#include "SaveCodec.h"
#include "SaveSection.h"
#include "SaveStream.h"
#include "TrackedAlloc.h"

#include <cstdint>
#include <string>
#include <vector>

// A resource that was resident in the saved game, to bring back after a restore.
struct SavedResource {
    int type = 0;
    uint16_t number = 0;
    bool makeResident = true;
};

// The parts of the kernel the engine calls but does not own; set by their owners (the
// resource manager sets the disc and the reload, the memory layer the size and the list,
// the application the time). Unset, a hook does nothing: a number it gives is 0, a list
// it gives is empty.
struct SaveGameHooks {
    // The current disc number.
    int (*currentDisc)() = nullptr;
    // Brings one listed resource back after a restore: when the resource manager does not
    // hold it and it exists, loads it, and makes it resident when asked.
    void (*reloadResource)(int type, uint16_t number, bool makeResident) = nullptr;
    // The bytes of the memory area: a slot file holds and expands to at most these and
    // room for the other sections.
    size_t (*memorySize)() = nullptr;
    // Takes the list of the resources that were resident in the saved game, which the
    // memory section's restore leaves, in the list's order; the list is gone afterwards.
    std::vector<SavedResource> (*takeResidentList)() = nullptr;
    // Restarts the sounds that were playing when the game was saved.
    void (*restoreSounds)() = nullptr;
    // Tells the time manager that a restore is complete.
    void (*timeRestored)() = nullptr;
    // Starts the interpreter from its beginning after a successful restore; does not
    // come back. Unset, Restore answers 1.
    void (*startPMachine)() = nullptr;
};
extern SaveGameHooks gSaveGameHooks;

class SaveGame final : public Tracked, public SaveStream {
public:
    static constexpr int32_t kVersion = 21;
    static constexpr uint32_t kVersionTextMax = 99; // characters, without the zero
    static constexpr size_t kBaseNameMax = 6;
    static constexpr size_t kNameSize = 260; // file names and the directory, with the zero
    static constexpr int kCatalogMax = 20;
    static constexpr uint32_t kDescriptionSize = 36; // with its zero
    static constexpr uint16_t kCatalogEnd = 0xFFFF;
    // The descriptions buffer ReadCatalog fills: 20 fields and a zero.
    static constexpr size_t kDescriptionsSize = kCatalogMax * kDescriptionSize + 1;
    // Bytes a size estimate adds to what the walk counts.
    static constexpr uint32_t kEstimateExtra = 1004;
    // The size of the stream buffer and the part of it the stream fills.
    static constexpr uint32_t kBufferSize = 10240;
    static constexpr uint32_t kBufferCapacity = kBufferSize - 16;

    // The directory starts as the drive and folder of the configuration file.
    SaveGame();
    ~SaveGame();
    SaveGame(const SaveGame&) = delete;
    SaveGame& operator=(const SaveGame&) = delete;

    // ---- The field stream.
    void SaveRestore(void* data, uint32_t length, int saving) override;
    // When reading during a restore, a text cut at its capacity ends the restore with the
    // damaged-file error.
    void SaveRestoreString(char* text, uint32_t capacity, int saving) override;

    // Starts a stream over memory: for writing (empty) or reading the given bytes.
    void StartMemory(std::string bytes = std::string());
    const std::string& MemoryBytes() const { return mBytes; }
    void SetCounting(bool on) { mCounting = on; }
    bool Counting() const override { return mCounting; }
    uint32_t Count() const { return mCount; }
    int32_t Checksum() const { return static_cast<int32_t>(mChecksum); }
    bool Failed() const override { return mFailed; }
    // The error names the section being streamed (the file passed its checks, so it comes
    // from another build or was made by hand, and the restore has already changed the
    // kernel).
    [[noreturn]] void Invalid(const char* what, uint32_t value) const override;

    // ---- The walk.
    // Runs the pass over every section in the walk's order, each section's checkpoint
    // first, then the object standing in it (SaveSectionObject), if any.
    void VisitAll(KernelObject::Pass pass, int saving);
    // In the fields pass only: streams the section's word; when restoring, a word other
    // than the one expected ends the program ("Error restoring saved game: %X").
    void Checkpoint(SaveSection section, KernelObject::Pass pass, int saving);

    // ---- Operations. name is the base name (at most 6 characters, else fatal).
    // 1 success, 0 failure.
    int Save(const char* name, uint16_t slot, const char* description, const char* versionText);
    // 0 on failure with nothing changed. On success the interpreter starts anew and the
    // call does not come back (1 while no interpreter is hooked in).
    int Restore(const char* name, uint16_t slot, const char* versionText);
    // 1 when the slot file exists and its version word and version text match.
    int Check(const char* name, uint16_t slot, const char* versionText);
    // The number of entries; descriptions receives the 36-byte fields one after another
    // and a zero (kDescriptionsSize bytes), slots the numbers (room for 20). A missing
    // catalogue has no entries.
    int ReadCatalog(const char* name, char* descriptions, uint16_t* slots);
    // Puts the slot first with the description (cut to 35 characters); the other entries
    // follow in their order, the oldest dropped beyond 20. 1 success, 0 failure.
    int WriteCatalog(const char* name, const char* description, uint16_t slot);
    // Bytes a save would need: what the walk streams and 1004.
    uint32_t SizeEstimate();
    // The file names into out (kNameSize bytes); their length, or 0 (out empty) for a
    // name that does not fit.
    int CatalogName(char* out, const char* name) const;
    int SlotFileName(char* out, const char* name, uint16_t slot) const;

    const char* Directory() const { return mDirectory; }
    // Cut to fit kNameSize with its zero.
    void SetDirectory(const char* directory);
    // The disc number of the last slot file header read.
    int32_t Disc() const { return mDisc; }

private:
    struct Header {
        int32_t version = 0;
        std::string text;
        int32_t disc = 0;
        size_t end = 0; // bytes of the header
    };
    enum class Target { Memory, File };

    // The names with the directory (empty for a name that does not fit).
    std::string BuildName(const char* name, const char* suffix, const char* kind) const;
    // The name's file in the save folder (empty when there is none).
    static std::string InSaveFolder(const std::string& name);
    // Reads and expands the whole file into content; false when it is missing, short,
    // too large or damaged.
    bool LoadFile(const std::string& path, std::string& content);
    static bool ParseHeader(const std::string& content, Header& header);
    static bool SameVersionText(const std::string& stored, const char* versionText);
    int ReadCatalogFile(const std::string& path, char* descriptions, uint16_t* slots, bool& failed);
    // The file stream: compresses into the buffer, which goes to the file when full.
    void WriteStream(const uint8_t* data, uint32_t length);
    void WriteBuffer();
    void FinishFile();
    void ReloadResidentResources();

    std::string mBytes; // the memory stream
    size_t mReadPos = 0;
    uint32_t mChecksum = 0; // wraps
    bool mCounting = false;
    uint32_t mCount = 0;
    bool mFailed = false;
    bool mRestoring = false;
    uint32_t mSection = 0; // the section being streamed

    Target mTarget = Target::Memory;
    int mFile = -1;
    std::vector<uint8_t> mBuffer;
    uint32_t mPosition = 0;
    uint32_t mCapacity = 0;
    SaveCodec mCodec;

    int32_t mDisc = 0;
    char mDirectory[kNameSize] = {};
};
