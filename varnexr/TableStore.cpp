/*
 * Keeps a table as a data file that grows by appended rows, a copy of its bytes in memory, and a
 * map from key to current row. Acquire shares one store per file name; Open reads both files, and
 * ParseIndex then ParseTrail rebuild the map. Insert, Replace and Erase check Reachable, append
 * through AppendRow and change the map once the file has the row. The memory copy's size is the
 * next row's offset, so it must match the file's length; MarkHole restores that after a failed
 * append. Compact rewrites both files with the current rows.
 */
#include "TableStore.h"

#include "AbsGLWorldRecord.h"
#include "GLRecordFactory.h"
#include "TableFormat.h"
#include "TableMgr.h"

#include "ByteOrder.h"
#include "KernelInterface.h"
#include "NeverDestroyed.h"

#include <algorithm>
#include <chrono>
#include <cstring>

using namespace TableFormat;

namespace {

enum : int32_t { kOpenRead = 1, kOpenCreate = 2, kOpenReadWrite = 3 };
enum : int32_t { kFromStart = 0, kFromHere = 1, kFromEnd = 2 };
constexpr const char* kSideSuffix = "~";

// The stores by their data file's name, without regard to letter case.
using StoreList = std::map<std::string, std::weak_ptr<TableStore>>;
// The references are weak, so the list doesn't keep a table open. An entry whose store is gone
// locks to null, and the next Acquire of that name overwrites it.
StoreList& Stores() {
    static NeverDestroyed<StoreList> stores;
    return stores.Get();
}

// Folds ASCII letters and both slashes, so "./data/a.wdb" and ".\DATA\A.wdb" lead to the same
// store.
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

// The stamp ties an index to its data file. The counter keeps stamps made within one clock tick
// apart, and 0 is replaced by 1.
uint32_t NewStamp() {
    static uint32_t counter = 0;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const uint32_t stamp =
        static_cast<uint32_t>(now) ^ static_cast<uint32_t>(now >> 32) ^ (++counter * 0x9E3779B9u);
    return stamp != 0 ? stamp : 1;
}

void Header(uint8_t* p, uint32_t size, const uint8_t* magic, uint32_t stamp) {
    std::memset(p, 0, size);
    std::memcpy(p, magic, 4);
    StoreU16(p + kHeaderVersionAt, kVersion);
    StoreU32(p + kHeaderStampAt, stamp);
}

void RowHeader(uint8_t* p, int32_t key, uint16_t type, uint16_t kind, uint32_t length) {
    StoreU32(p, static_cast<uint32_t>(key));
    StoreU16(p + 4, type);
    StoreU16(p + 6, kind);
    StoreU32(p + 8, length);
}

bool HasMagic(const std::vector<uint8_t>& bytes, uint32_t headerSize, const uint8_t* magic) {
    return bytes.size() >= headerSize && std::memcmp(bytes.data(), magic, 4) == 0 &&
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
    // The shared store serves as it is when it has its files, allows the access asked for, and the
    // file on disk still carries its stamp. Asking for write access on a read-only store leads to
    // a new open.
    if (store != nullptr && !store->mRemoved && (store->mWritable || !writable) &&
        !store->FilesReplaced())
        return store;
    // A new store, or the shared one opened again (for writing, or after its files were
    // removed or replaced); the handles on it see the files as they are now.
    std::shared_ptr<TableStore> opened = std::make_shared<TableStore>(dataName, indexName);
    // A store that was writable is opened for writing again even for a read-only request, because
    // older handles may still write through it. On failure the shared store has not been touched.
    if (!opened->Open(writable || (store != nullptr && store->mWritable), error))
        return nullptr;
    if (store == nullptr) {
        stores[key] = opened;
        return opened;
    }
    // The contents move into the existing object, since the handles hold that one. Close leaves
    // its descriptor at -1 and the swap gives that to the temporary, whose destructor then has
    // nothing to close; a plain copy would let it close the descriptor now in use.
    store->Close();
    std::swap(store->mDataFd, opened->mDataFd);
    store->mWritable = opened->mWritable;
    store->mRemoved = false;
    store->mBroken = false;
    store->mStamp = opened->mStamp;
    store->mData = std::move(opened->mData);
    store->mDataPos = -1;
    store->mRows = std::move(opened->mRows);
    return store;
}

void TableStore::RemoveFiles(const std::string& dataName, const std::string& indexName) {
    StoreList& stores = Stores();
    // A live store is closed before its files are deleted, then emptied and marked. Its handles
    // find no rows, and Reachable makes new files at the next write.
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
    if (mKernel != nullptr && mDataFd >= 0)
        mKernel->FileClose(mDataFd);
    mDataFd = -1;
    mDataPos = -1;
}

// Opens the file by name again to see what is there now, and compares the stamp in its header with
// the one read at opening. A missing or short file counts as replaced.
bool TableStore::FilesReplaced() {
    if (mKernel == nullptr)
        return true;
    const int fd = mKernel->FileOpen(mDataName.c_str(), kOpenRead);
    if (fd < 0)
        return true;
    uint8_t header[kDataHeaderSize];
    const bool same = mKernel->FileRead(fd, header, kDataHeaderSize) == kDataHeaderSize &&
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

// The map yields its keys in ascending order, as ParseIndex requires. The header takes the current
// mStamp, so a caller that wants a new stamp must set it first. Three rows give 24 + 3 * 16 = 72
// bytes.
std::vector<uint8_t> TableStore::SortedIndex(const std::map<int32_t, TableRow>& rows,
                                             uint32_t covered) const {
    std::vector<uint8_t> index(kIndexHeaderSize + rows.size() * kEntrySize);
    Header(index.data(), kIndexHeaderSize, kIndexMagic, mStamp);
    StoreU32(index.data() + kIndexCountAt, static_cast<uint32_t>(rows.size()));
    StoreU32(index.data() + kIndexCoveredAt, covered);
    uint8_t* p = index.data() + kIndexHeaderSize;
    for (const auto& [key, row] : rows) {
        StoreU32(p, static_cast<uint32_t>(key));
        StoreU32(p + 4, row.offset);
        StoreU32(p + 8, row.length);
        StoreU16(p + 12, row.type);
        StoreU16(p + 14, kRowRecord);
        p += kEntrySize;
    }
    return index;
}

bool TableStore::CreateFiles(std::string& error) {
    mStamp = NewStamp();
    mRows.clear();
    mData.assign(kDataHeaderSize, 0);
    Header(mData.data(), kDataHeaderSize, kDataMagic, mStamp);
    // The index of a new table has no entries and covers the 16 header bytes, so rows appended
    // later are found by ParseTrail.
    const std::vector<uint8_t> index = SortedIndex(mRows, kDataHeaderSize);
    const int indexFd = mKernel->FileOpen(mIndexName.c_str(), kOpenCreate);
    bool made = indexFd >= 0 && mKernel->FileWrite(indexFd, index.data(), kIndexHeaderSize) ==
                                    static_cast<int32_t>(kIndexHeaderSize);
    if (indexFd >= 0 && mKernel->FileClose(indexFd) != 0)
        made = false;
    mDataFd = made ? mKernel->FileOpen(mDataName.c_str(), kOpenCreate) : -1;
    made = mDataFd >= 0 && mKernel->FileWrite(mDataFd, mData.data(), kDataHeaderSize) ==
                               static_cast<int32_t>(kDataHeaderSize);
    if (!made) {
        error = (mDataFd < 0 ? mDataName : mIndexName) + ": the table's file cannot be made";
        Close();
        // Both files go, since Open refuses a table that has one file without the other.
        mKernel->FileDelete(mDataName.c_str());
        mKernel->FileDelete(mIndexName.c_str());
        return false;
    }
    mDataPos = kDataHeaderSize;
    mBroken = false;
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
        // One file alone is an error, not an empty table: creating files here would overwrite what
        // is left of the old one.
        if (data != index) {
            error = (data ? mIndexName : mDataName) + ": the table's file is missing";
            return false;
        }
    }
    mDataFd = mKernel->FileOpen(mDataName.c_str(), writable ? kOpenReadWrite : kOpenRead);
    const int indexFd = mDataFd >= 0 ? mKernel->FileOpen(mIndexName.c_str(), kOpenRead) : -1;
    std::vector<uint8_t> index;
    uint32_t covered = 0;
    if (mDataFd < 0 || indexFd < 0) {
        error = (mDataFd < 0 ? mDataName : mIndexName) + ": the table's file cannot be opened";
    } else if (!ReadWhole(mDataFd, mData) || !ReadWhole(indexFd, index)) {
        error = mDataName + ": the table's files cannot be read";
    } else if (ParseIndex(index, covered, error) && ParseTrail(covered, error)) {
        // The index file is needed for parsing alone, while the data descriptor stays open for
        // appends and stream reads.
        mKernel->FileClose(indexFd);
        mDataPos = -1;
        return true;
    }
    if (indexFd >= 0)
        mKernel->FileClose(indexFd);
    Close();
    return false;
}

// Checks the index against the data file and takes its rows: nothing outside the files'
// bytes is trusted.
bool TableStore::ParseIndex(const std::vector<uint8_t>& index, uint32_t& covered,
                            std::string& error) {
    if (!HasMagic(mData, kDataHeaderSize, kDataMagic)) {
        error = mDataName + (mData.size() < kDataHeaderSize ? ": the data file is truncated"
                                                            : ": not a world table data file");
        return false;
    }
    if (!HasMagic(index, kIndexHeaderSize, kIndexMagic)) {
        error = mIndexName + (index.size() < kIndexHeaderSize ? ": the index file is truncated"
                                                              : ": not a world table index file");
        return false;
    }
    mStamp = LoadU32(mData.data() + kHeaderStampAt);
    if (LoadU32(index.data() + kHeaderStampAt) != mStamp) {
        error = mIndexName + ": the index belongs to another data file";
        return false;
    }
    const uint32_t count = LoadU32(index.data() + kIndexCountAt);
    covered = LoadU32(index.data() + kIndexCoveredAt);
    // The product is taken in 64 bits: a count of 0x10000000 times 16 would wrap to 0 in 32 bits
    // and match an index that is just a header. An exact match keeps the loop below inside the
    // buffer.
    if (index.size() != kIndexHeaderSize + uint64_t(count) * kEntrySize) {
        error = mIndexName + ": the index file is truncated";
        return false;
    }
    // The covered part includes at least the header, so ParseTrail starts at or after the first
    // row position.
    if (covered < kDataHeaderSize || covered > mData.size()) {
        error = mIndexName + ": the index covers more than " + mDataName + " holds";
        return false;
    }
    mRows.clear();
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* p = index.data() + kIndexHeaderSize + uint64_t(i) * kEntrySize;
        const int32_t key = static_cast<int32_t>(LoadU32(p));
        const TableRow row{LoadU32(p + 4), LoadU32(p + 8), LoadU16(p + 12)};
        auto where = [&] {
            return mIndexName + ": entry " + std::to_string(i) + " (key " + std::to_string(key) +
                   ")";
        };
        // Keys must rise strictly, which rules out duplicates and makes the end of the map the
        // right hint for inserting.
        if (LoadU16(p + 14) != kRowRecord || (!mRows.empty() && mRows.rbegin()->first >= key)) {
            error = where() + " is damaged";
            return false;
        }
        // The row's header and payload must both lie in the covered part. At offset 16 with 52
        // bytes the row ends at 16 + 12 + 52 = 80, so covered must be 80 or more. The sum is taken
        // in 64 bits so that it can't wrap.
        if (row.offset < kDataHeaderSize ||
            uint64_t(row.offset) + kRowHeaderSize + row.length > covered) {
            error = where() + " points past the end of " + mDataName;
            return false;
        }
        // Reading the row's own header is possible now that its range is checked. It must repeat
        // the key, type and length of the entry.
        const uint8_t* head = mData.data() + row.offset;
        if (static_cast<int32_t>(LoadU32(head)) != key || LoadU16(head + 4) != row.type ||
            LoadU16(head + 6) != kRowRecord || LoadU32(head + 8) != row.length) {
            error = where() + " does not match its row in " + mDataName;
            return false;
        }
        // Record types must be registered before a table that holds them is opened; one unknown
        // type refuses the whole table.
        if (!theFactory()->IsRegistered(row.type)) {
            error = where() + " holds record type " + std::to_string(row.type) +
                    ", which is not a known record type";
            return false;
        }
        mRows.emplace_hint(mRows.end(), key, row);
    }
    return true;
}

// The rows after the part the index covers, in the order they were made.
bool TableStore::ParseTrail(uint32_t covered, std::string& error) {
    uint64_t at = covered;
    while (at < mData.size()) {
        auto where = [&] { return mDataName + ": the row at offset " + std::to_string(at); };
        // The header must fit before its fields are read; the payload length found there is
        // checked afterwards.
        if (at + kRowHeaderSize > mData.size()) {
            error = where() + " is truncated";
            return false;
        }
        const uint8_t* head = mData.data() + at;
        const int32_t key = static_cast<int32_t>(LoadU32(head));
        const TableRow row{static_cast<uint32_t>(at), LoadU32(head + 8), LoadU16(head + 4)};
        const uint16_t kind = LoadU16(head + 6);
        if (at + kRowHeaderSize + row.length > mData.size()) {
            error = where() + " is truncated";
            return false;
        }
        if (kind == kRowRecord) {
            if (!theFactory()->IsRegistered(row.type)) {
                error = where() + " holds record type " + std::to_string(row.type) +
                        ", which is not a known record type";
                return false;
            }
            // Rows are applied in file order, so a later one wins, and removing a key that isn't
            // in the map changes nothing.
            mRows[key] = row;
        } else if (kind == kRowRemoved && row.length == 0) {
            mRows.erase(key);
        } else if (kind != kRowHole) {
            error = where() + " is damaged";
            return false;
        }
        // A hole is stepped over by its length like other rows. The step is at least 12 bytes, so
        // the loop ends.
        at += kRowHeaderSize + row.length;
    }
    return true;
}

// The gate before each change to the table. After a removal it clears away leftovers and creates
// empty files; if that fails mRemoved stays set, and the next write tries again.
bool TableStore::Reachable() {
    if (mKernel == nullptr || !mWritable || mBroken)
        return false;
    if (!mRemoved)
        return mDataFd >= 0;
    std::string error;
    mKernel->FileDelete(mDataName.c_str());
    mKernel->FileDelete(mIndexName.c_str());
    mRemoved = !CreateFiles(error);
    return !mRemoved;
}

// mDataPos is the known file position, or -1 when it is unknown. Offsets are not negative, so -1
// forces a real seek.
bool TableStore::SeekData(int64_t at) {
    if (mDataPos == at)
        return true;
    mDataPos = mKernel->FileSeek(mDataFd, static_cast<int32_t>(at), kFromStart);
    return mDataPos == at;
}

// The file's bytes from one offset to another into the copy in memory.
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

// The bytes a failed append left at the file's end become a hole row, so that the rows
// after it are read in their places; when that can't be written, no more writes are taken.
void TableStore::MarkHole(int64_t at) {
    mDataPos = -1;
    const int32_t end = mKernel->FileSeek(mDataFd, 0, kFromEnd);
    if (end == at)
        return;
    uint8_t head[kRowHeaderSize] = {};
    // A hole needs room for its own header. With at 208 and the file ending at 215, holeEnd is 220
    // and the length 0, and the header lengthens the file; ending at 300, the length is 300 - 208
    // - 12 = 80.
    const int64_t holeEnd = std::max<int64_t>(end, at + kRowHeaderSize);
    RowHeader(head, 0, 0, kRowHole, static_cast<uint32_t>(holeEnd - at - kRowHeaderSize));
    bool marked =
        end > at && SeekData(at) &&
        mKernel->FileWrite(mDataFd, head, kRowHeaderSize) == static_cast<int32_t>(kRowHeaderSize);
    mDataPos = -1;
    // Copying the hole into memory brings mData back to the file's length, so the next row gets
    // the right offset.
    if (!marked || !MirrorData(at, holeEnd))
        mBroken = true;
}

bool TableStore::AppendRow(int32_t key, AbsGLWorldRecord* record, uint16_t kind, TableRow& row) {
    const int size = record != nullptr ? record->Size() : 0;
    const int64_t at = static_cast<int64_t>(mData.size());
    // The kernel's file positions are signed 32-bit values, so a row that would end beyond
    // INT32_MAX is refused before a byte is written.
    if (size < 0 || at + kRowHeaderSize + size > INT32_MAX)
        return false;
    row = TableRow{static_cast<uint32_t>(at), static_cast<uint32_t>(size),
                   record != nullptr ? record->TypeId() : uint16_t(0)};
    if (!SeekData(at))
        return false;
    if (record == nullptr || record->StorageKind() == AbsGLWorldRecord::Storage::kFixedImage) {
        // The whole row in one write.
        mData.resize(static_cast<size_t>(at) + kRowHeaderSize + row.length);
        // Taken after the resize, which may move the buffer.
        uint8_t* bytes = mData.data() + at;
        RowHeader(bytes, key, row.type, kind, row.length);
        if (record != nullptr)
            record->Encode(bytes + kRowHeaderSize);
        const int32_t count = static_cast<int32_t>(kRowHeaderSize + row.length);
        if (mKernel->FileWrite(mDataFd, bytes, count) == count) {
            mDataPos = at + count;
            return true;
        }
        // The row is dropped from memory first; MarkHole then takes in whatever part of it reached
        // the file.
        mData.resize(static_cast<size_t>(at));
        MarkHole(at);
        return false;
    }
    uint8_t head[kRowHeaderSize];
    RowHeader(head, key, row.type, kind, row.length);
    const int64_t end = at + kRowHeaderSize + size;
    bool written =
        mKernel->FileWrite(mDataFd, head, kRowHeaderSize) == static_cast<int32_t>(kRowHeaderSize);
    mDataPos = -1;
    // The record writes its own bytes, so its result is checked against the length already stored
    // in the header: both the position and the file's end must be where that length puts them. A
    // 22-byte stream in a row at 16 must end at 50. MirrorData then reads the row back into
    // memory.
    written = written && record->Write(mDataFd) == 1 &&
              mKernel->FileSeek(mDataFd, 0, kFromHere) == end &&
              mKernel->FileSeek(mDataFd, 0, kFromEnd) == end && MirrorData(at, end);
    if (!written) {
        mData.resize(static_cast<size_t>(at));
        MarkHole(at);
    }
    return written;
}

int TableStore::Insert(int32_t key, AbsGLWorldRecord& record) {
    // A key already present is refused before anything is appended; changing its record is
    // Replace's task.
    if (!Reachable() || mRows.count(key) != 0)
        return 0;
    TableRow row;
    if (!AppendRow(key, &record, kRowRecord, row))
        return 0;
    mRows[key] = row;
    return 1;
}

int TableStore::Replace(int32_t key, AbsGLWorldRecord& record) {
    if (!Reachable())
        return 0;
    const auto found = mRows.find(key);
    TableRow row;
    if (found == mRows.end() || !AppendRow(key, &record, kRowRecord, row))
        return 0;
    // The map now points at the new row, while the old one stays in the file until Compact.
    found->second = row;
    return 1;
}

int TableStore::Erase(int32_t key) {
    if (!Reachable())
        return 0;
    const auto found = mRows.find(key);
    TableRow row;
    // With no record the row is a bare 12-byte header of type 0 and length 0, the form ParseTrail
    // accepts as a removal.
    if (found == mRows.end() || !AppendRow(key, nullptr, kRowRemoved, row))
        return 0;
    mRows.erase(found);
    return 1;
}

// The caller owns the record returned. Null with error unchanged means that the key is absent or
// there is no kernel; the other failures set error. Fixed images are decoded from memory, while
// own-stream records need the open data file.
AbsGLWorldRecord* TableStore::Load(int32_t key, std::string& error) {
    const auto found = mRows.find(key);
    if (found == mRows.end() || mKernel == nullptr)
        return nullptr;
    const TableRow row = found->second;
    auto where = [&] { return mDataName + ": the row of key " + std::to_string(key); };
    AbsGLWorldRecord* record = theFactory()->Create(row.type);
    if (record == nullptr) {
        error =
            where() + " holds record type " + std::to_string(row.type) + ", which cannot be made";
        return nullptr;
    }
    const int64_t payload = int64_t(row.offset) + kRowHeaderSize;
    if (record->StorageKind() == AbsGLWorldRecord::Storage::kFixedImage) {
        // The sizes are compared before Decode, which would otherwise take its fields from bytes
        // beyond the row.
        if (record->Size() == static_cast<int>(row.length)) {
            record->Decode(mData.data() + payload);
            return record;
        }
        error = where() + " has " + std::to_string(row.length) + " bytes where type " +
                std::to_string(row.type) + " keeps " + std::to_string(record->Size());
    } else if (mDataFd < 0) {
        error = where() + " cannot be read: the table's files were removed";
    } else {
        // The stream must end exactly at its row's end, as its length says.
        mDataPos = -1;
        const bool read = SeekData(payload) && record->Read(mDataFd) == 1 &&
                          mKernel->FileSeek(mDataFd, 0, kFromHere) == payload + row.length &&
                          record->Size() == static_cast<int>(row.length);
        // The record moved the file position itself, so the next access has to seek.
        mDataPos = -1;
        if (read)
            return record;
        error = where() + " is damaged: its stream does not fill its " +
                std::to_string(row.length) + " bytes";
    }
    delete record;
    return nullptr;
}

// Writes the new files beside the old ones under side names, then puts each in place of
// its old file (the kernel's copy replaces a file in one step) and opens the data file
// again. A failure before the first file is replaced leaves the table as it was.
bool TableStore::WriteFiles(const std::vector<uint8_t>& data, const std::vector<uint8_t>& index) {
    const std::string dataSide = mDataName + kSideSuffix, indexSide = mIndexName + kSideSuffix;
    auto writeSide = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        const int fd = mKernel->FileOpen(name.c_str(), kOpenCreate);
        if (fd < 0)
            return false;
        const int32_t count = static_cast<int32_t>(bytes.size());
        const bool wrote = mKernel->FileWrite(fd, bytes.data(), count) == count;
        // The close comes first in the condition so that the descriptor is released even when the
        // write failed.
        return mKernel->FileClose(fd) == 0 && wrote;
    };
    bool done = writeSide(dataSide, data) && writeSide(indexSide, index);
    if (done) {
        Close();
        done = mKernel->FileCopy(dataSide.c_str(), mDataName.c_str()) == 1;
        // Runs whether or not the copy worked, so the store gets a descriptor on the file now
        // under that name.
        mDataFd = mKernel->FileOpen(mDataName.c_str(), kOpenReadWrite);
        // Between the two files: a new data file beside the old index is refused when
        // opened (their stamps differ), and this store takes no more writes.
        if (done && mKernel->FileCopy(indexSide.c_str(), mIndexName.c_str()) != 1) {
            done = false;
            mBroken = true;
        }
    }
    mKernel->FileDelete(dataSide.c_str());
    mKernel->FileDelete(indexSide.c_str());
    mDataPos = -1;
    return done && mDataFd >= 0;
}

int TableStore::Compact() {
    if (!Reachable())
        return 0;
    const uint32_t oldStamp = mStamp;
    // Set before the header and SortedIndex are made, since both files must carry the same new
    // stamp.
    mStamp = NewStamp();
    std::vector<uint8_t> data(kDataHeaderSize);
    Header(data.data(), kDataHeaderSize, kDataMagic, mStamp);
    std::map<int32_t, TableRow> rows;
    // Copies the current rows with their headers, in key order, and notes their new offsets. If
    // key 1 was replaced, with 52-byte rows at 16 (old), 80 (key 2) and 144 (new), the result has
    // key 1 at 16, key 2 at 80 and ends at 144 instead of 208.
    for (const auto& [key, row] : mRows) {
        const size_t at = data.size();
        const uint8_t* from = mData.data() + row.offset;
        data.insert(data.end(), from, from + kRowHeaderSize + row.length);
        rows.emplace_hint(rows.end(), key,
                          TableRow{static_cast<uint32_t>(at), row.length, row.type});
    }
    if (!WriteFiles(data, SortedIndex(rows, static_cast<uint32_t>(data.size())))) {
        mStamp = oldStamp;
        return 0;
    }
    // Memory switches to the new rows after the files are in place; until then mRows holds offsets
    // into the old mData, so the two must change together.
    mData = std::move(data);
    mRows = std::move(rows);
    return 1;
}
