// The shared state of one table's two files: the open descriptors, the key index and a
// copy of the data file in memory (rows are decoded from it; every change is written to
// the files first). All handles on the same files share one store (TableMgr.h).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AbsGLWorldRecord;
class KernelInterface;

// Keeps the reason of a refusal for WorldMgrLastError and puts it out as debug text.
void SetWorldMgrError(const std::string& text);

struct TableRow {
    uint32_t offset = 0; // of the row header in the data file
    uint32_t length = 0; // of the payload
    uint16_t type = 0;
};

class TableStore {
public:
    // The store of the files, shared with the handles already open on them and loaded
    // again when the files were replaced since. Null with the reason in error.
    static std::shared_ptr<TableStore> Acquire(const std::string& dataName,
                                               const std::string& indexName, bool writable,
                                               std::string& error);
    // Deletes both files; a store open on them becomes empty.
    static void RemoveFiles(const std::string& dataName, const std::string& indexName);
    // Forgets every store (the handles keep theirs).
    static void ForgetAll();

    TableStore(std::string dataName, std::string indexName);
    TableStore(const TableStore&) = delete;
    TableStore& operator=(const TableStore&) = delete;
    ~TableStore();

    const std::map<int32_t, TableRow>& Rows() const { return mRows; }
    const std::string& DataName() const { return mDataName; }

    // Each answers 1 on success; 0 leaves the files and the rows as they were, apart from
    // an unreferenced hole.
    int Insert(int32_t key, AbsGLWorldRecord& record);
    int Replace(int32_t key, AbsGLWorldRecord& record);
    int Erase(int32_t key);
    int Compact();
    // A new record of the key's row; null when the key is absent or the row is damaged
    // (the reason goes to error).
    AbsGLWorldRecord* Load(int32_t key, std::string& error);

private:
    bool Open(bool writable, std::string& error);
    bool CreateFiles(std::string& error);
    bool ReadWhole(int fd, std::vector<uint8_t>& bytes);
    bool ParseIndex(const std::vector<uint8_t>& index, uint32_t& covered, std::string& error);
    bool ParseTrail(uint32_t covered, std::string& error);
    bool Reachable(); // the files are open and sound, made again when they were removed
    void Close();
    bool FilesReplaced();

    bool SeekData(int64_t at);
    // Appends a row; on failure the bytes that went out become a hole.
    bool AppendRow(int32_t key, AbsGLWorldRecord* record, uint16_t kind, TableRow& row);
    void MarkHole(int64_t at);
    bool MirrorData(int64_t from, int64_t to);
    bool WriteFiles(const std::vector<uint8_t>& data, const std::vector<uint8_t>& index);
    std::vector<uint8_t> SortedIndex(const std::map<int32_t, TableRow>& rows,
                                     uint32_t covered) const;

    KernelInterface* mKernel = nullptr;
    std::string mDataName, mIndexName;
    int mDataFd = -1;
    bool mWritable = false;
    bool mRemoved = false;
    bool mBroken = false; // a failed write could not be marked: no more writes
    uint32_t mStamp = 0;
    std::vector<uint8_t> mData; // the data file's bytes
    int64_t mDataPos = -1;      // the data descriptor's position, -1 unknown
    std::map<int32_t, TableRow> mRows;
};
