/*
 * Keeps a list of table entries and passes record operations on to the library handle of the entry
 * with the given id. OpenTable creates or reuses an entry and gives it a handle; the record calls
 * reach that handle through OpenHandle, which answers null unless the table is open. RemoveTable
 * blanks an entry but leaves it in the list, so pointers to entries hold until the manager is
 * destroyed. Compact builds on these calls, copying the rows into a scratch table whose files then
 * replace the table's.
 */
#include "FRPDatabaseMgr.h"

#include "FRPGameHooks.h"

#include "FileLayer.h"
#include "KernelInterface.h"
#include "TableMgr.h"
#include "WorldMgr.h"

#include <cstdint>

namespace {

constexpr int32_t kCacheSize = 10;
// A shift by 10 divides by 1024 and drops the remainder: 2500 bytes count as 2 KB, and a record
// under 1024 bytes counts as 0.
constexpr int kKilobyteShift = 10;
constexpr const char* kSideSuffix = "~";

} // namespace

FRPTableEntry::FRPTableEntry() = default;
FRPTableEntry::~FRPTableEntry() = default;

FRPDatabaseMgr::FRPDatabaseMgr(KernelInterface* kernel, FRPGameHooks* hooks)
    : mKernel(kernel), mHooks(hooks) {
    TableMgrDLLInit(kernel);
}

FRPDatabaseMgr::~FRPDatabaseMgr() {
    // The handles go before ShutdownWorldMgr, so none is released after the library has been shut
    // down.
    for (auto& entry : mEntries)
        entry->handle.reset();
    mEntries.clear();
    ShutdownWorldMgr(0);
}

FRPTableEntry* FRPDatabaseMgr::Lookup(int32_t id) {
    for (auto& entry : mEntries)
        if (entry->id == id)
            return entry.get();
    return nullptr;
}

const FRPTableEntry* FRPDatabaseMgr::EntryAt(int32_t i) const {
    return i >= 0 && i < EntryCount() ? mEntries[static_cast<size_t>(i)].get() : nullptr;
}

const char* FRPDatabaseMgr::FileName(int32_t id) {
    const FRPTableEntry* entry = Lookup(id);
    return entry != nullptr ? entry->fileName.c_str() : "";
}

// The folder, a backslash and the name; the bare name when the folder is empty. Empty when
// the result would not fit a file name.
std::string FRPDatabaseMgr::TablePath(const std::string& folder, const std::string& name) const {
    std::string path = folder.empty() ? name : folder + "\\" + name;
    // The strict comparison leaves one character for the terminating zero.
    return path.size() < kFileNameSize ? path : std::string();
}

// A new entry is held in made and joins the list only once its handle exists, so a failed opening
// adds nothing. For a known id the fileName argument is ignored and may be null; an unknown id
// needs a name.
int FRPDatabaseMgr::OpenTable(int32_t id, int writable, const char* fileName) {
    FRPTableEntry* entry = Lookup(id);
    std::unique_ptr<FRPTableEntry> made;
    if (entry == nullptr) {
        if (fileName == nullptr)
            return 0;
        made = std::make_unique<FRPTableEntry>();
        made->id = id;
        made->fileName = fileName;
        entry = made.get();
    }
    const std::string path =
        TablePath(writable != 0 ? mConfig.RwDir() : mConfig.RoDir(), entry->fileName);
    if (path.empty())
        return 0;
    WorldMgr* handle = GetWorldMgr(path.c_str(), writable != 0 ? 0 : 1, kCacheSize);
    if (handle == nullptr)
        return 0;
    entry->handle.reset(handle); // the old handle goes after the new one exists
    entry->state = FRPTableEntry::kOpen;
    entry->writable = writable != 0;
    if (made != nullptr)
        mEntries.push_back(std::move(made));
    return 1;
}

int FRPDatabaseMgr::IsOpen(int32_t id) {
    const FRPTableEntry* entry = Lookup(id);
    return entry != nullptr && entry->state == FRPTableEntry::kOpen ? 1 : 0;
}

void FRPDatabaseMgr::Close(int32_t id) {
    if (FRPTableEntry* entry = Lookup(id)) {
        entry->handle.reset();
        entry->state = FRPTableEntry::kClosed;
    }
}

WorldMgr* FRPDatabaseMgr::OpenHandle(int32_t id) {
    FRPTableEntry* entry = Lookup(id);
    return entry != nullptr && entry->state == FRPTableEntry::kOpen ? entry->handle.get() : nullptr;
}

AbsGLWorldRecord* FRPDatabaseMgr::Find(int32_t id, int32_t key) {
    WorldMgr* handle = OpenHandle(id);
    return handle != nullptr ? handle->Find(key) : nullptr;
}

AbsGLWorldRecord* FRPDatabaseMgr::First(int32_t id) {
    WorldMgr* handle = OpenHandle(id);
    return handle != nullptr ? handle->First() : nullptr;
}

AbsGLWorldRecord* FRPDatabaseMgr::Next(int32_t id) {
    WorldMgr* handle = OpenHandle(id);
    return handle != nullptr ? handle->Next() : nullptr;
}

int FRPDatabaseMgr::Write(int32_t id, int32_t key, AbsGLWorldRecord* record) {
    WorldMgr* handle = OpenHandle(id);
    if (handle == nullptr || record == nullptr)
        return 0;
    if (mKernel != nullptr) {
        const char* folder = mHooks != nullptr ? mHooks->StartFolder() : "";
        const int16_t freeKB = static_cast<int16_t>(mKernel->FileGetFreeSpaceKB(folder));
        const int16_t needKB = static_cast<int16_t>(record->Size() >> kKilobyteShift);
        if (needKB > freeKB) {
            if (mHooks != nullptr) {
                mHooks->SetQuitFlag();
                mHooks->ReportError(FRPErrorCode::kDiskFull, nullptr, FRPErrorMode::kFatal);
            }
            return 0;
        }
    }
    return handle->Write(key, record);
}

int FRPDatabaseMgr::Remove(int32_t id, int32_t key) {
    WorldMgr* handle = OpenHandle(id);
    return handle != nullptr ? handle->Remove(key) : 0;
}

int FRPDatabaseMgr::Update(int32_t id, int32_t key, AbsGLWorldRecord* record) {
    WorldMgr* handle = OpenHandle(id);
    return handle != nullptr && record != nullptr ? handle->Update(key, record) : 0;
}

int FRPDatabaseMgr::RemoveTable(int32_t id) {
    FRPTableEntry* entry = Lookup(id);
    if (entry == nullptr)
        return 0;
    // The path is built before the entry's name is cleared, and the handle is released before the
    // files are deleted.
    const std::string path = TablePath(mConfig.RwDir(), entry->fileName);
    entry->id = -1;
    entry->handle.reset();
    entry->fileName.clear();
    entry->state = FRPTableEntry::kNew;
    entry->writable = false;
    if (path.empty())
        return 0;
    RemoveWorldMgrFiles(path.c_str());
    return 1;
}

bool FRPDatabaseMgr::MakeTableFileNames(const char* path, char* dataName, char* indexName,
                                        int size) {
    return WorldTableFileNames(path, dataName, indexName, size);
}

// Copies the scratch table's two files beside the table's under side names; only when
// both copies are whole does each replace its old file (in one step each).
bool FRPDatabaseMgr::ReplaceTableFiles(const std::string& scratchPath,
                                       const std::string& tablePath) {
    char scratchData[kFileNameSize], scratchIndex[kFileNameSize];
    char tableData[kFileNameSize], tableIndex[kFileNameSize];
    constexpr int kSize = static_cast<int>(kFileNameSize) - 1;
    if (mKernel == nullptr ||
        !MakeTableFileNames(scratchPath.c_str(), scratchData, scratchIndex, kSize) ||
        !MakeTableFileNames(tablePath.c_str(), tableData, tableIndex, kSize))
        return false;
    const std::string dataSide = std::string(tableData) + kSideSuffix;
    const std::string indexSide = std::string(tableIndex) + kSideSuffix;
    bool done = mKernel->FileCopy(scratchData, dataSide.c_str()) == 1 &&
                mKernel->FileCopy(scratchIndex, indexSide.c_str()) == 1;
    done = done && mKernel->FileCopy(dataSide.c_str(), tableData) == 1 &&
           mKernel->FileCopy(indexSide.c_str(), tableIndex) == 1;
    // The side files are deleted whether or not the copies succeeded.
    mKernel->FileDelete(dataSide.c_str());
    mKernel->FileDelete(indexSide.c_str());
    return done;
}

// Works in three stages: open the table and an empty scratch table, copy the rows one by one under
// their old keys, then close both and replace the files. The scratch table is removed at the end
// whether or not the copying worked.
int FRPDatabaseMgr::Compact(int32_t id) {
    FRPTableEntry* entry = Lookup(id);
    if (entry == nullptr || !entry->writable || id == kTableScratch)
        return 0;
    const std::string name = entry->fileName;
    const std::string tablePath = TablePath(mConfig.RwDir(), name);
    const std::string scratchPath = TablePath(mConfig.RwDir(), FRPTableName::kScratch);
    if (tablePath.empty() || scratchPath.empty())
        return 0;
    // The scratch table starts empty, in the entry it had before.
    RemoveWorldMgrFiles(scratchPath.c_str());
    // A removed scratch entry has id -1 and no name. Giving both back lets OpenTable find it
    // again, so repeated compactions do not lengthen the list.
    if (mScratch != nullptr && mScratch->id == -1 && Lookup(kTableScratch) == nullptr) {
        mScratch->id = kTableScratch;
        mScratch->fileName = FRPTableName::kScratch;
    }
    if (OpenTable(id, 1, name.c_str()) == 0 ||
        OpenTable(kTableScratch, 1, FRPTableName::kScratch) == 0)
        return 0;
    // Growing the list moves only the unique_ptrs, not the entries they own, so this pointer and
    // entry both stay valid.
    mScratch = Lookup(kTableScratch);

    // Every row must come over: a row that can't be read stops the compaction.
    const int32_t rows = entry->handle->Count();
    AbsGLWorldRecord* record = First(id);
    // An empty table has nothing to copy: its files are deleted and its entry is blanked, so the
    // id must be opened again with a file name. A null record with a nonzero row count goes on and
    // fails the comparison after the loop.
    if (record == nullptr && rows == 0) {
        int result = RemoveTable(id);
        if (RemoveTable(kTableScratch) == 0)
            result = 0;
        return result;
    }
    int32_t copiedRows = 0;
    while (record != nullptr) {
        // The key comes from the source handle's position, so it must be read before Next moves
        // on.
        const int32_t key = entry->handle->CurrentKey();
        const bool written = Write(kTableScratch, key, record) != 0;
        // First hands the record to the caller and Write does not take it, so it is freed here
        // whether or not the write worked.
        delete record;
        if (!written)
            break;
        ++copiedRows;
        record = Next(id);
    }
    // With 10 rows counted and a walk that ends after 6, the two differ and the table's files are
    // not replaced.
    const bool copied = copiedRows == rows;
    int result = 0;
    if (copied) {
        // Neither table's files are open while they are copied.
        Close(id);
        Close(kTableScratch);
        result = ReplaceTableFiles(scratchPath, tablePath) ? 1 : 0;
    }
    Close(id);
    if (RemoveTable(kTableScratch) == 0)
        result = 0;
    return result;
}

int FRPDatabaseMgr::CompactAll() {
    // The loop uses an index because Compact can append the scratch entry to the list, which would
    // invalidate iterators. An entry removed for being empty has id -1, and the id test passes
    // over it.
    for (int32_t i = 0; i < EntryCount(); ++i) {
        const FRPTableEntry& entry = *mEntries[static_cast<size_t>(i)];
        if (entry.id > 0 && entry.writable && entry.id != kTableScratch && Compact(entry.id) == 0)
            return 0;
    }
    return 1;
}
