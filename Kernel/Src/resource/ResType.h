// Resource types: one object per type number 0..27 that knows the type's extension,
// its class name for messages, whether its files outside the volumes begin with a type
// byte and a header, and how to find such a resource: the search order over language
// folder, patch folders, patch volume, type folders, the main volume set and the
// effects volume.
//
// The type objects and the table that points at them are built once (BuildTypeTable)
// before the resource manager exists.
#pragma once

#include "ResTypeId.h"
#include "ResVolume.h"
#include "TrackedAlloc.h"

#include <cstdint>
#include <string>
#include <string_view>

// Attribute word of resource blocks: movable, purgeable and bit 0x8000.
constexpr uint32_t kResAttributes = 0x8600;

class ResType : public Tracked {
public:
    ResType(const char* extension, const char* className, bool patchHeader);
    virtual ~ResType() = default;
    ResType(const ResType&) = delete;
    ResType& operator=(const ResType&) = delete;

    // 1 when Locate finds the resource (its file is closed again), else 0.
    int Exists(uint16_t number);
    // Closes a descriptor unless it is -1 or shared; -1 when it did not close.
    int Close(int fd);
    const char* Ext() const { return mExtension; }
    int IsReal() const { return mExtension[0] != 0; }

    // drive + directory of the folder (a backslash added unless it ends in ":" or "\",
    // or holds "*") + name + the folder's extension, else the type's.
    std::string MakePath(std::string_view folder, std::string_view name) const;
    std::string MakeNumberPath(std::string_view folder, uint32_t number) const;
    std::string MakeWildPath(std::string_view folder) const;

    // Finds the resource in search order, reads its header and fills entry (empty when
    // nothing is found). name: in, a 12-character name for name-addressed resources (or
    // empty / null); out, the path of the file opened (not for volume entries). Returns
    // the descriptor or -1. A damaged file or header is a fatal error.
    int Locate(uint16_t number, std::string* name, LocatedEntry& entry);
    int64_t FindInMap(uint16_t number, const VolumeMap& map) const;
    int FindPatchDir(uint16_t number) const;
    // 1 when a loose patch file or a patch-volume entry exists for the number.
    int HasPatch(uint16_t number) const;
    virtual int Type() const { return kNoResourceType; }
    uint32_t Attributes() const { return kResAttributes; }
    // The type folders (the CONFIG source): 1 with the file open, its header read and
    // entry filled, else 0 (entry empty).
    int FindInTypeDirs(uint16_t number, std::string* name, LocatedEntry& entry);
    // Fatal kFatalNoResourceFileOpen when entry holds nothing; kFatalResourceFileOfOtherType
    // when the type has a patch header and the byte's low seven bits are not its map type.
    void CheckType(const LocatedEntry& entry, uint8_t typeByte) const;
    int FindPatchName(std::string_view name) const;
    // Length of the located file (fatal kFatalNoResourceFileOpen when entry holds nothing).
    int64_t FileLength(const LocatedEntry& entry) const;
    virtual int MapType() const { return Type(); }
    // Reads the next bytes of the entry's data; -1 on error.
    int64_t Read(LocatedEntry& entry, void* buffer, uint64_t count) const;
    // Sets the data offset of a patch file from its header (the type byte read or not,
    // as entry.typeByteRead says) and returns it; -1 for a damaged header (entry.damage
    // says why).
    virtual int64_t SkipHeader(LocatedEntry& entry) const;

    // The search order without reading any header (the background loader's locate):
    // fills entry's descriptor, source, path and entry offset.
    int ThreadLocate(uint16_t number, std::string* name, LocatedEntry& entry);
    int ThreadFindInTypeDirs(uint16_t number, std::string* name, LocatedEntry& entry);
    // Reads and checks the header the source calls for and fills offsets and sizes.
    // Uses positional reads only and reports instead of ending the program, so the
    // background loader may call it on its own thread.
    ResHeaderStatus ReadHeader(LocatedEntry& entry) const;

    const char* ClassName() const { return mClassName; }
    // A resource of this type for messages: "Resource 100.v56 (type 0, number 100)", then
    // " in " and the file's host path when a file is given.
    std::string Describe(uint16_t number, const std::string& file = std::string()) const;
    bool HasPatchHeader() const { return mPatchHeader != 0; }

protected:
    // Opens a file of a patch-like source into the entry (no header read).
    bool OpenPatchFile(const std::string& path, ResSource source, std::string* name,
                       LocatedEntry& entry) const;
    void RaiseHeaderError(ResHeaderStatus status, const LocatedEntry& entry, uint16_t number) const;
    // ReadHeader for Locate and FindInTypeDirs: a refused header closes the file, empties
    // the entry and ends the program.
    void ReadHeaderOrFatal(LocatedEntry& entry, uint16_t number);

    const char* mExtension; // constant per type: nothing changes it after construction
    const char* mClassName;
    int32_t mPatchHeader;
};

// One entry of the type table.
struct TypeTableEntry {
    ResType* type = nullptr;
    uint16_t list = 0;        // handle of the type's resource list (0 until made)
    int32_t count = 0;        // records in the list
    int32_t capacity = 0;     // list capacity in records
    int32_t growth = 0;       // growth step in records
    uint32_t fixedHandle = 0; // fixed handle number of the list block, 0 = no list
};

extern TypeTableEntry TypeTable[kResTypeCount];

// Creates the type objects and fills the table (once; later calls do nothing).
void BuildTypeTable();
// Deletes the type objects (the resource manager's tear-down).
void DestroyTypeTable();
// The type object of a type number (bit 7 ignored), null above 27. Builds the table on
// first use.
ResType* ResTypeOf(int type);

// The build's version stamp.
int32_t GetVersionStamp();
