// One open world table, as the library hands it out. Records returned by Find, First and
// Next are new objects owned by the caller; records passed to Write and Update stay the
// caller's.
#pragma once

#include "TrackedAlloc.h"

#include <cstdint>
#include <memory>

class AbsGLWorldRecord;
class TableStore;

class WorldMgr : public Tracked {
public:
    WorldMgr(std::shared_ptr<TableStore> store, bool readOnly);
    WorldMgr(const WorldMgr&) = delete;
    WorldMgr& operator=(const WorldMgr&) = delete;
    // Closes this handle; the files stay as the last write left them.
    virtual ~WorldMgr();

    // Rewrites both files without the space of removed and replaced rows; 1 on success.
    // A failure leaves the table as it was.
    virtual int Compact();
    // Rows in the table.
    virtual int32_t Count();
    // Inserts a row; 0 when the key exists, the handle is read-only or a write failed.
    virtual int Write(int32_t key, AbsGLWorldRecord* record);
    // The record of the key, or null when it is absent or its row is damaged.
    virtual AbsGLWorldRecord* Find(int32_t key);
    // The walk in key order: the first row, then the row after the one the walk stands at
    // (a Find in between does not move the walk).
    virtual AbsGLWorldRecord* First();
    virtual AbsGLWorldRecord* Next();
    // 1 when the key's row was removed; 0 when it is absent.
    virtual int Remove(int32_t key);
    // Replaces the key's row; 0 when the key is absent.
    virtual int Update(int32_t key, AbsGLWorldRecord* record);
    // The key of the record last returned by Find, First or Next.
    virtual int32_t CurrentKey();

    bool ReadOnly() const { return mReadOnly; }

private:
    AbsGLWorldRecord* Deliver(int32_t key);

    std::shared_ptr<TableStore> mStore;
    bool mReadOnly;
    int32_t mCurrentKey = 0; // of the record last returned
    int32_t mWalkKey = 0;    // the row the walk stands at
    bool mWalking = false;
};
