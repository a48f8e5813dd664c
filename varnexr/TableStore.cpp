#include "TableStore.h"

#include "AbsGLWorldRecord.h"
#include "GLRecordFactory.h"
#include "TableFormat.h"
#include "TableMgr.h"

#include "ByteOrder.h"
#include "KernelInterface.h"
#include "NeverDestroyed.h"

#include <chrono>
#include <cstring>

using namespace TableFormat;

namespace {

enum : int32_t { kOpenRead = 1, kOpenCreate = 2, kOpenReadWrite = 3 };
enum : int32_t { kFromStart = 0, kFromHere = 1, kFromEnd = 2 };
constexpr const char* kSideSuffix = "~";

// The stores by their data file's name, without regard to letter case.
using StoreList = std::map<std::string, std::weak_ptr<TableStore>>;
StoreList& Stores() {
    static NeverDestroyed<StoreList> stores;
    return stores.Get();
}

std::string StoreKey(const std::string& dataName) {
    std::string key = dataName;
    for (char& c : key) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c == '/')
            c = '\\';
    }
    return key;
}

uint32_t NewStamp() {
    static uint32_t counter = 0;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const uint32_t stamp =
        static_cast<uint32_t>(now) ^ static_cast<uint32_t>(now >> 32) ^ (++counter * 0x9E3779B9u);
    return stamp != 0 ? stamp : 1;
}

void Header(uint8_t* p, const uint8_t* magic, uint32_t stamp, uint32_t sorted) {
    std::memset(p, 0, kHeaderSize);
    std::memcpy(p, magic, 4);
    StoreU16(p + kHeaderVersionAt, kVersion);
    StoreU32(p + kHeaderStampAt, stamp);
    StoreU32(p + kHeaderSortedAt, sorted);
}

void RowHeader(uint8_t* p, int32_t key, uint16_t type, uint32_t length) {
    StoreU32(p, static_cast<uint32_t>(key));
    StoreU16(p + 4, type);
    StoreU16(p + 6, 0);
    StoreU32(p + 8, length);
}

void Entry(uint8_t* p, int32_t key, const TableRow& row, uint16_t kind) {
    StoreU32(p, static_cast<uint32_t>(key));
    StoreU32(p + 4, row.offset);
    StoreU32(p + 8, row.length);
    StoreU16(p + 12, row.type);
    StoreU16(p + 14, kind);
}

bool HasMagic(const std::vector<uint8_t>& bytes, const uint8_t* magic) {
    return bytes.size() >= kHeaderSize && std::memcmp(bytes.data(), magic, 4) == 0 &&
           LoadU16(bytes.data() + kHeaderVersionAt) == kVersion;
}

} // namespace

TableStore::TableStore(std::string dataName, std::string indexName)
    : mKernel(WorldKernel()), mDataName(std::move(dataName)), mIndexName(std::move(indexName)) {}

TableStore::~TableStore() {
    Close();
}

std::shared_ptr<TableStore> TableStore::Acquire(const std::string& dataName,
                                                const std::string& indexName, bool writable,
                                                std::string& error) {
    const std::string key = StoreKey(dataName);
    StoreList& stores = Stores();
    std::shared_ptr<TableStore> store;
    if (const auto found = stores.find(key); found != stores.end())
        store = found->second.lock();
    if (store != nullptr && !store->mRemoved && (store->mWritable || !writable) &&
        !store->FilesReplaced())
        return store;
    // A new store, or the shared one opened again (for writing, or after its files were
    // removed or replaced); the handles on it see the files as they are now.
    std::shared_ptr<TableStore> opened = std::make_shared<TableStore>(dataName, indexName);
    if (!opened->Open(writable || (store != nullptr && store->mWritable), error))
        return nullptr;
    if (store == nullptr) {
        stores[key] = opened;
        return opened;
    }
    store->Close();
    std::swap(store->mDataFd, opened->mDataFd);
    std::swap(store->mIndexFd, opened->mIndexFd);
    store->mWritable = opened->mWritable;
    store->mRemoved = false;
    store->mStamp = opened->mStamp;
    store->mData = std::move(opened->mData);
    store->mDataPos = -1;
    store->mIndexSize = opened->mIndexSize;
    store->mSortedCount = opened->mSortedCount;
    store->mChangeCount = opened->mChangeCount;
    store->mRows = std::move(opened->mRows);
    return store;
}

void TableStore::RemoveFiles(const std::string& dataName, const std::string& indexName) {
    StoreList& stores = Stores();
    if (const auto found = stores.find(StoreKey(dataName)); found != stores.end()) {
        if (std::shared_ptr<TableStore> store = found->second.lock()) {
            store->Close();
            store->mRemoved = true;
            store->mRows.clear();
            store->mData.clear();
        }
    }
    if (KernelInterface* kernel = WorldKernel()) {
        kernel->FileDelete(dataName.c_str());
        kernel->FileDelete(indexName.c_str());
    }
}

void TableStore::ForgetAll() {
    Stores().clear();
}

void TableStore::Close() {
    if (mKernel != nullptr) {
        if (mDataFd >= 0)
            mKernel->FileClose(mDataFd);
        if (mIndexFd >= 0)
            mKernel->FileClose(mIndexFd);
    }
    mDataFd = mIndexFd = -1;
    mDataPos = -1;
}

bool TableStore::FilesReplaced() {
    if (mKernel == nullptr)
        return true;
    const int fd = mKernel->FileOpen(mDataName.c_str(), kOpenRead);
    if (fd < 0)
        return true;
    uint8_t header[kHeaderSize];
    const bool same = mKernel->FileRead(fd, header, kHeaderSize) == kHeaderSize &&
                      LoadU32(header + kHeaderStampAt) == mStamp;
    mKernel->FileClose(fd);
    return !same;
}

bool TableStore::ReadWhole(int fd, std::vector<uint8_t>& bytes) {
    const int32_t size = mKernel->FileSeek(fd, 0, kFromEnd);
    if (size < 0 || mKernel->FileSeek(fd, 0, kFromStart) != 0)
        return false;
    bytes.resize(static_cast<size_t>(size));
    return mKernel->FileRead(fd, bytes.data(), size) == size;
}

bool TableStore::CreateFiles(std::string& error) {
    mStamp = NewStamp();
    uint8_t header[kHeaderSize];
    mDataFd = mKernel->FileOpen(mDataName.c_str(), kOpenCreate);
    mIndexFd = mDataFd >= 0 ? mKernel->FileOpen(mIndexName.c_str(), kOpenCreate) : -1;
    bool written = mIndexFd >= 0;
    if (written) {
        Header(header, kDataMagic, mStamp, 0);
        written = mKernel->FileWrite(mDataFd, header, kHeaderSize) == kHeaderSize;
        Header(header, kIndexMagic, mStamp, 0);
        written = written && mKernel->FileWrite(mIndexFd, header, kHeaderSize) == kHeaderSize;
    }
    if (!written) {
        error = (mDataFd < 0 ? mDataName : mIndexName) + ": the table's file cannot be made";
        Close();
        mKernel->FileDelete(mDataName.c_str());
        mKernel->FileDelete(mIndexName.c_str());
        return false;
    }
    mData.assign(header, header + kHeaderSize);
    Header(mData.data(), kDataMagic, mStamp, 0);
    mDataPos = kHeaderSize;
    mIndexSize = kHeaderSize;
    mSortedCount = mChangeCount = 0;
    mRows.clear();
    return true;
}

bool TableStore::Open(bool writable, std::string& error) {
    if (mKernel == nullptr) {
        error = mDataName + ": the table library is not set up";
        return false;
    }
    mWritable = writable;
    mRemoved = false;
    if (writable) {
        const bool data = mKernel->FileExists(mDataName.c_str()) != 0;
        const bool index = mKernel->FileExists(mIndexName.c_str()) != 0;
        if (!data && !index)
            return CreateFiles(error);
        if (data != index) {
            error = (data ? mIndexName : mDataName) + ": the table's file is missing";
            return false;
        }
    }
    const int32_t mode = writable ? kOpenReadWrite : kOpenRead;
    mDataFd = mKernel->FileOpen(mDataName.c_str(), mode);
    mIndexFd = mDataFd >= 0 ? mKernel->FileOpen(mIndexName.c_str(), mode) : -1;
    std::vector<uint8_t> index;
    if (mDataFd < 0 || mIndexFd < 0) {
        error = (mDataFd < 0 ? mDataName : mIndexName) + ": the table's file cannot be opened";
    } else if (!ReadWhole(mDataFd, mData) || !ReadWhole(mIndexFd, index)) {
        error = mDataName + ": the table's files cannot be read";
    } else if (Parse(index, error)) {
        mDataPos = -1;
        mIndexSize = static_cast<int64_t>(index.size());
        return true;
    }
    Close();
    return false;
}

// Checks both files and builds the rows: nothing outside the files' bytes is trusted.
bool TableStore::Parse(const std::vector<uint8_t>& index, std::string& error) {
    if (!HasMagic(mData, kDataMagic)) {
        error = mDataName + (mData.size() < kHeaderSize ? ": the data file is truncated"
                                                        : ": not a world table data file");
        return false;
    }
    if (!HasMagic(index, kIndexMagic)) {
        error = mIndexName + (index.size() < kHeaderSize ? ": the index file is truncated"
                                                         : ": not a world table index file");
        return false;
    }
    mStamp = LoadU32(mData.data() + kHeaderStampAt);
    if (LoadU32(index.data() + kHeaderStampAt) != mStamp) {
        error = mIndexName + ": the index belongs to another data file";
        return false;
    }
    const size_t entries = (index.size() - kHeaderSize) / kEntrySize;
    mSortedCount = LoadU32(index.data() + kHeaderSortedAt);
    if ((index.size() - kHeaderSize) % kEntrySize != 0 || mSortedCount > entries) {
        error = mIndexName + ": the index file is truncated";
        return false;
    }
    mChangeCount = static_cast<uint32_t>(entries - mSortedCount);
    mRows.clear();
    const uint64_t dataSize = mData.size();
    for (size_t i = 0; i < entries; ++i) {
        const uint8_t* p = index.data() + kHeaderSize + i * kEntrySize;
        const int32_t key = static_cast<int32_t>(LoadU32(p));
        TableRow row{LoadU32(p + 4), LoadU32(p + 8), LoadU16(p + 12)};
        const uint16_t kind = LoadU16(p + 14);
        const bool sorted = i < mSortedCount;
        const std::string where =
            mIndexName + ": entry " + std::to_string(i) + " (key " + std::to_string(key) + ")";
        if (kind == kEntryRemoved && !sorted) {
            mRows.erase(key);
            continue;
        }
        if (kind != kEntryRow || (sorted && !mRows.empty() && mRows.rbegin()->first >= key)) {
            error = where + " is damaged";
            return false;
        }
        if (row.offset < kHeaderSize ||
            uint64_t(row.offset) + kRowHeaderSize + row.length > dataSize) {
            error = where + " points past the end of " + mDataName;
            return false;
        }
        const uint8_t* head = mData.data() + row.offset;
        if (static_cast<int32_t>(LoadU32(head)) != key || LoadU16(head + 4) != row.type ||
            LoadU32(head + 8) != row.length) {
            error = where + " does not match its row in " + mDataName;
            return false;
        }
        if (!theFactory()->IsRegistered(row.type)) {
            error = where + " holds record type " + std::to_string(row.type) +
                    ", which is not a known record type";
            return false;
        }
        mRows[key] = row;
    }
    return true;
}

bool TableStore::Reachable() {
    if (mKernel == nullptr || !mWritable)
        return false;
    if (!mRemoved)
        return mDataFd >= 0 && mIndexFd >= 0;
    std::string error;
    mKernel->FileDelete(mDataName.c_str());
    mKernel->FileDelete(mIndexName.c_str());
    mRemoved = !CreateFiles(error);
    return !mRemoved;
}

bool TableStore::SeekData(int64_t at) {
    if (mDataPos == at)
        return true;
    mDataPos = mKernel->FileSeek(mDataFd, static_cast<int32_t>(at), kFromStart);
    return mDataPos == at;
}

// The row's bytes after an own-stream record wrote them: the copy in memory follows the
// file.
bool TableStore::MirrorData(int64_t from, int64_t to) {
    if (mData.size() < static_cast<size_t>(to))
        mData.resize(static_cast<size_t>(to));
    mDataPos = -1;
    if (!SeekData(from))
        return false;
    const int32_t count = static_cast<int32_t>(to - from);
    const bool read = mKernel->FileRead(mDataFd, mData.data() + from, count) == count;
    mDataPos = read ? to : -1;
    return read;
}

bool TableStore::WriteFixedRow(int64_t at, int32_t key, AbsGLWorldRecord& record, uint32_t length) {
    std::vector<uint8_t> bytes(kRowHeaderSize + length);
    RowHeader(bytes.data(), key, record.TypeId(), length);
    record.Encode(bytes.data() + kRowHeaderSize);
    if (!SeekData(at))
        return false;
    const int32_t count = static_cast<int32_t>(bytes.size());
    const int32_t wrote = mKernel->FileWrite(mDataFd, bytes.data(), count);
    if (wrote != count) {
        mDataPos = -1;
        return false;
    }
    mDataPos = at + count;
    if (mData.size() < static_cast<size_t>(at + count))
        mData.resize(static_cast<size_t>(at + count));
    std::memcpy(mData.data() + at, bytes.data(), bytes.size());
    return true;
}

// Appends the record's row to the data file; on failure the file's tail is a hole.
int TableStore::AppendRow(int32_t key, AbsGLWorldRecord& record, TableRow& row) {
    const int size = record.Size();
    const int64_t at = static_cast<int64_t>(mData.size());
    if (size < 0 || at + kRowHeaderSize + size > INT32_MAX)
        return 0;
    row = TableRow{static_cast<uint32_t>(at), static_cast<uint32_t>(size), record.TypeId()};
    if (record.StorageKind() == AbsGLWorldRecord::Storage::kFixedImage)
        return WriteFixedRow(at, key, record, row.length) ? 1 : 0;
    uint8_t head[kRowHeaderSize];
    RowHeader(head, key, row.type, row.length);
    bool written = SeekData(at) && mKernel->FileWrite(mDataFd, head, kRowHeaderSize) ==
                                       static_cast<int32_t>(kRowHeaderSize);
    mDataPos = -1;
    written = written && record.Write(mDataFd) == 1 &&
              mKernel->FileSeek(mDataFd, 0, kFromHere) == at + kRowHeaderSize + size;
    const int32_t end = mKernel->FileSeek(mDataFd, 0, kFromEnd);
    if (end < at) {
        mDataPos = -1;
        return 0;
    }
    written = MirrorData(at, end) && written;
    return written ? 1 : 0;
}

bool TableStore::AppendEntry(int32_t key, const TableRow& row, uint16_t kind) {
    uint8_t entry[kEntrySize];
    Entry(entry, key, row, kind);
    if (mKernel->FileWrite(mIndexFd, entry, kEntrySize) != static_cast<int32_t>(kEntrySize)) {
        // A part of the entry may have gone out: the index continues where it was.
        mKernel->FileSeek(mIndexFd, static_cast<int32_t>(mIndexSize), kFromStart);
        return false;
    }
    mIndexSize += kEntrySize;
    ++mChangeCount;
    return true;
}

int TableStore::Insert(int32_t key, AbsGLWorldRecord& record) {
    if (!Reachable() || mRows.count(key) != 0)
        return 0;
    TableRow row;
    if (AppendRow(key, record, row) == 0 || !AppendEntry(key, row, kEntryRow))
        return 0;
    mRows[key] = row;
    if (mChangeCount > mSortedCount + kChangeSlack)
        WriteSortedFiles(nullptr, SortedIndex(mRows), false);
    return 1;
}

int TableStore::Replace(int32_t key, AbsGLWorldRecord& record) {
    if (!Reachable())
        return 0;
    const auto found = mRows.find(key);
    if (found == mRows.end())
        return 0;
    TableRow& old = found->second;
    // A fixed image of the same length and type is written over its row in one write.
    if (record.StorageKind() == AbsGLWorldRecord::Storage::kFixedImage &&
        record.Size() == static_cast<int>(old.length) && record.TypeId() == old.type)
        return WriteFixedRow(old.offset, key, record, old.length) ? 1 : 0;
    TableRow row;
    if (AppendRow(key, record, row) == 0 || !AppendEntry(key, row, kEntryRow))
        return 0;
    old = row;
    return 1;
}

int TableStore::Erase(int32_t key) {
    if (!Reachable())
        return 0;
    const auto found = mRows.find(key);
    if (found == mRows.end() || !AppendEntry(key, found->second, kEntryRemoved))
        return 0;
    mRows.erase(found);
    return 1;
}

AbsGLWorldRecord* TableStore::Load(int32_t key, std::string& error) {
    const auto found = mRows.find(key);
    if (found == mRows.end() || mKernel == nullptr)
        return nullptr;
    const TableRow row = found->second;
    AbsGLWorldRecord* record = theFactory()->Create(row.type);
    const std::string where = mDataName + ": the row of key " + std::to_string(key);
    if (record == nullptr) {
        error = where + " holds record type " + std::to_string(row.type) + ", which cannot be made";
        return nullptr;
    }
    const int64_t payload = int64_t(row.offset) + kRowHeaderSize;
    if (record->StorageKind() == AbsGLWorldRecord::Storage::kFixedImage) {
        if (record->Size() == static_cast<int>(row.length)) {
            record->Decode(mData.data() + payload);
            return record;
        }
        error = where + " has " + std::to_string(row.length) + " bytes where type " +
                std::to_string(row.type) + " keeps " + std::to_string(record->Size());
    } else if (mDataFd < 0) {
        error = where + " cannot be read: the table's files were removed";
    } else {
        // The stream must end exactly at its row's end, as its length says.
        mDataPos = -1;
        const bool read = SeekData(payload) && record->Read(mDataFd) == 1 &&
                          mKernel->FileSeek(mDataFd, 0, kFromHere) == payload + row.length &&
                          record->Size() == static_cast<int>(row.length);
        mDataPos = -1;
        if (read)
            return record;
        error = where + " is damaged: its stream does not fill its " + std::to_string(row.length) +
                " bytes";
    }
    delete record;
    return nullptr;
}

std::vector<uint8_t> TableStore::SortedIndex(const std::map<int32_t, TableRow>& rows) const {
    std::vector<uint8_t> index(kHeaderSize + rows.size() * kEntrySize);
    Header(index.data(), kIndexMagic, mStamp, static_cast<uint32_t>(rows.size()));
    uint8_t* p = index.data() + kHeaderSize;
    for (const auto& [key, row] : rows) {
        Entry(p, key, row, kEntryRow);
        p += kEntrySize;
    }
    return index;
}

// Writes the new files beside the old ones under side names, puts each in place of its
// old file (the kernel's copy replaces a file in one step) and opens them again. A failure
// before the first file is replaced leaves the table as it was.
bool TableStore::WriteSortedFiles(const std::vector<uint8_t>* data,
                                  const std::vector<uint8_t>& index, bool replaceData) {
    const std::string dataSide = mDataName + kSideSuffix, indexSide = mIndexName + kSideSuffix;
    auto writeSide = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        const int fd = mKernel->FileOpen(name.c_str(), kOpenCreate);
        if (fd < 0)
            return false;
        const int32_t count = static_cast<int32_t>(bytes.size());
        const bool wrote = mKernel->FileWrite(fd, bytes.data(), count) == count;
        return mKernel->FileClose(fd) == 0 && wrote;
    };
    bool done = (!replaceData || writeSide(dataSide, *data)) && writeSide(indexSide, index);
    if (done) {
        Close();
        done = (!replaceData || mKernel->FileCopy(dataSide.c_str(), mDataName.c_str()) == 1) &&
               mKernel->FileCopy(indexSide.c_str(), mIndexName.c_str()) == 1;
        mDataFd = mKernel->FileOpen(mDataName.c_str(), kOpenReadWrite);
        mIndexFd = mKernel->FileOpen(mIndexName.c_str(), kOpenReadWrite);
    }
    mKernel->FileDelete(dataSide.c_str());
    mKernel->FileDelete(indexSide.c_str());
    if (mIndexFd >= 0)
        mIndexSize = mKernel->FileSeek(mIndexFd, 0, kFromEnd);
    if (done) {
        mSortedCount = static_cast<uint32_t>((index.size() - kHeaderSize) / kEntrySize);
        mChangeCount = 0;
    }
    mDataPos = -1;
    return done && mDataFd >= 0 && mIndexFd >= 0;
}

int TableStore::Compact() {
    if (!Reachable())
        return 0;
    const uint32_t oldStamp = mStamp;
    mStamp = NewStamp();
    std::vector<uint8_t> data(kHeaderSize);
    Header(data.data(), kDataMagic, mStamp, 0);
    std::map<int32_t, TableRow> rows;
    for (const auto& [key, row] : mRows) {
        const size_t at = data.size();
        const uint8_t* from = mData.data() + row.offset;
        data.insert(data.end(), from, from + kRowHeaderSize + row.length);
        rows[key] = TableRow{static_cast<uint32_t>(at), row.length, row.type};
    }
    if (!WriteSortedFiles(&data, SortedIndex(rows), true)) {
        mStamp = oldStamp;
        return 0;
    }
    mData = std::move(data);
    mRows = std::move(rows);
    return 1;
}
