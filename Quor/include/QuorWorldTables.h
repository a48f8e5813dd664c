// The world tables as the 3D engine reaches them: the game's database manager, by table
// id. Records returned by Find belong to the caller; records given to Write and Update
// stay the caller's. Every call answers 0 or null on failure; the engine reports the
// error with the table's file name.
#pragma once

#include "AbsGLWorldRecord.h"

#include <cstdint>
#include <memory>

// The 3D engine's tables, their opening names and the file names its errors give.
namespace QuorTable {
constexpr int32_t kWorld = 100;     // read-only level records
constexpr int32_t kWorldDiff = 101; // the levels' differences
constexpr int32_t kDrs = 102;       // view state and thing index
constexpr const char* kWorldOpenName = "WORLD.***";
constexpr const char* kWorldDiffOpenName = "WRLDDIFF.***";
constexpr const char* kDrsOpenName = "DRS.***";
constexpr const char* kWorldFile = "WORLD.WDB";
constexpr const char* kWorldDiffFile = "WRLDDIFF.WDB";
constexpr const char* kDrsFile = "DRS.WDB";
} // namespace QuorTable

class QuorWorldTables {
public:
    virtual ~QuorWorldTables() = default;
    virtual int OpenTable(int32_t id, int writable, const char* fileName) = 0;
    virtual void Close(int32_t id) = 0;
    virtual AbsGLWorldRecord* Find(int32_t id, int32_t key) = 0;
    virtual int Write(int32_t id, int32_t key, AbsGLWorldRecord* record) = 0;
    virtual int Update(int32_t id, int32_t key, AbsGLWorldRecord* record) = 0;
    virtual int Remove(int32_t id, int32_t key) = 0;

    // The record of the key when it is of the class T; null when missing or of another type.
    template <class T> std::unique_ptr<T> FindAs(int32_t id, int32_t key) {
        std::unique_ptr<AbsGLWorldRecord> record(Find(id, key));
        if (record == nullptr || record->TypeId() != T::kTypeId)
            return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(record.release()));
    }
};
