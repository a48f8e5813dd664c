// The game's one access point to the world tables: it keeps the tables the game opened,
// by table id, opens each from the read-only or the read/write folder and forwards record
// operations to the library's handle of the table.
//
// Records returned by Find, First and Next belong to the caller; records given to Write
// and Update stay the caller's. A table that is unknown, or known but not open, makes
// every record operation answer 0 or null; the callers report errors 11 to 16 with the
// table's file name (FRPErrorCode.h).
#pragma once

#include "AbsGLWorldRecord.h"
#include "FRPDbConfig.h"
#include "FRPTableId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FRPGameHooks;
class KernelInterface;
class WorldMgr;

// One table the game opened.
struct FRPTableEntry {
    enum State : int32_t { kNew = 0, kClosed = 1, kOpen = 2 };

    int32_t id = -1; // -1 once the table was removed
    std::string fileName;
    std::unique_ptr<WorldMgr> handle; // null when closed
    int32_t state = kNew;
    bool writable = false; // opened from the read/write folder the last time

    FRPTableEntry();
    ~FRPTableEntry();
};

class FRPDatabaseMgr {
public:
    // Sets up the record library with the service object; hooks reach the game's error
    // reporter, quit flag and start folder (both may be null in tools).
    FRPDatabaseMgr(KernelInterface* kernel, FRPGameHooks* hooks);
    FRPDatabaseMgr(const FRPDatabaseMgr&) = delete;
    FRPDatabaseMgr& operator=(const FRPDatabaseMgr&) = delete;
    virtual ~FRPDatabaseMgr();

    void SetConfig(const FRPDbConfig& config) { mConfig = config; }
    const FRPDbConfig& Config() const { return mConfig; }

    // 1 on success. A table id seen before keeps the file name of its first opening. On
    // failure the entry stays as it was (a table that was open stays open).
    virtual int OpenTable(int32_t id, int writable, const char* fileName);
    virtual int IsOpen(int32_t id);
    virtual void Close(int32_t id);
    virtual AbsGLWorldRecord* Find(int32_t id, int32_t key);
    virtual AbsGLWorldRecord* First(int32_t id);
    virtual AbsGLWorldRecord* Next(int32_t id);

    // Inserts a record after the free-space check: when the record's whole kilobytes
    // exceed the free ones, the quit flag is set, error 3 is reported and 0 returned.
    int Write(int32_t id, int32_t key, AbsGLWorldRecord* record);
    int Remove(int32_t id, int32_t key);
    int Update(int32_t id, int32_t key, AbsGLWorldRecord* record);
    // Forgets the table (its entry stays with id -1) and deletes its files in the read/write
    // folder; 0 for an unknown id.
    int RemoveTable(int32_t id);
    // Rewrites a writable table without the space of removed rows; the table is left
    // closed. 0 for an unknown or read-only table, or when any step fails (the table then
    // keeps its old files).
    int Compact(int32_t id);
    // Compacts every writable table but table 0; 0 at the first failure.
    int CompactAll();

    // The record of the key when it is of the class T (checked by its type id); null when
    // it is missing or of another type (the record is then deleted).
    template <class T> std::unique_ptr<T> FindAs(int32_t id, int32_t key) {
        std::unique_ptr<AbsGLWorldRecord> record(Find(id, key));
        if (record == nullptr || record->TypeId() != T::kTypeId)
            return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(record.release()));
    }

    // The stored file name of a table ("" for an unknown id).
    const char* FileName(int32_t id);
    // The entries in list order (tests and the saved-game writer walk them).
    int32_t EntryCount() const { return static_cast<int32_t>(mEntries.size()); }
    const FRPTableEntry* EntryAt(int32_t i) const;

    // Splits a path into folder, base name and extension and rebuilds it with "wdb" and
    // "wix"; false when it does not fit the buffers of size bytes.
    static bool MakeTableFileNames(const char* path, char* dataName, char* indexName, int size);

private:
    FRPTableEntry* Lookup(int32_t id);
    WorldMgr* OpenHandle(int32_t id);
    std::string TablePath(const std::string& folder, const std::string& name) const;
    bool ReplaceTableFiles(const std::string& scratchPath, const std::string& tablePath);

    KernelInterface* mKernel;
    FRPGameHooks* mHooks;
    std::vector<std::unique_ptr<FRPTableEntry>> mEntries;
    FRPTableEntry* mScratch = nullptr; // the entry compaction reuses for its copy
    FRPDbConfig mConfig;
};
