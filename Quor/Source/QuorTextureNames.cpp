/*
 * Reads the table that maps texture names to resource numbers and looks names up in it. Load
 * gathers the file through the kernel and hands it to Parse, which accepts it only when every row
 * is well formed and the names rise strictly. LookupName depends on that order for its binary
 * search. A refused file leaves the rows of an earlier table in place.
 */
#include "QuorTextureNames.h"

#include "ByteOrder.h"
#include "KernelInterface.h"

#include <cstring>

namespace {

constexpr int32_t kReadMode = 1;
// The row count in the header has 16 bits, so no valid file is longer than this.
constexpr size_t kLargestFile = QuorTextureNames::kHeaderSize + 0xFFFF * QuorTextureNames::kRowSize;

// Byte-wise comparison of two NUL-terminated names, as unsigned bytes.
int CompareNames(const char* a, const char* b) {
    // Both the order check in Parse and the search use this comparison; if they differed, the
    // search could miss rows that are present.
    return std::strcmp(a, b);
}

} // namespace

bool QuorTextureNames::Parse(const uint8_t* data, size_t size, const std::string& fileName,
                             std::string& error) {
    auto refuse = [&](const std::string& why) {
        error = fileName + " is damaged: " + why;
        return false;
    };
    if (data == nullptr || size < kHeaderSize || std::memcmp(data, kMagic, 4) != 0)
        return refuse("it is not a texture name table");
    const size_t count = LoadU16(data + 4);
    if (count == 0)
        return refuse("it holds no rows");
    // The size must match exactly, which refuses both a file cut short and one with bytes after
    // the last row.
    if (size != kHeaderSize + count * kRowSize)
        return refuse("it holds " + std::to_string(size) + " bytes where its " +
                      std::to_string(count) + " rows need " +
                      std::to_string(kHeaderSize + count * kRowSize));
    // Rows are built aside and moved into mRows only after the last check.
    std::vector<Row> rows(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* at = data + kHeaderSize + i * kRowSize;
        Row& row = rows[i];
        std::memcpy(row.name.data(), at, kNameSize);
        const void* nul = std::memchr(row.name.data(), 0, kNameSize);
        if (row.name[0] == '\0' || nul == nullptr)
            return refuse("row " + std::to_string(i) + " has no name of 1 to 11 characters");
        const size_t length = static_cast<const char*>(nul) - row.name.data();
        for (size_t k = length; k < kNameSize; ++k)
            if (row.name[k] != '\0')
                return refuse("row " + std::to_string(i) + " has bytes after its name");
        row.resource = LoadU16(at + kNameSize);
        // Equal names are refused too, so a lookup has one answer. The order is by bytes, not by
        // number: "WALL10" must come before "WALL2", because '1' is below '2'.
        if (i > 0 && CompareNames(rows[i - 1].name.data(), row.name.data()) >= 0)
            return refuse("row " + std::to_string(i) + " (\"" + row.name.data() +
                          "\") is not above the row before it");
    }
    mRows = std::move(rows);
    error.clear();
    return true;
}

bool QuorTextureNames::Load(KernelInterface* kernel, const char* fileName, std::string& error) {
    const std::string name = fileName != nullptr ? fileName : "";
    if (kernel == nullptr) {
        error = name + " can't be read: no kernel";
        return false;
    }
    const int fd = kernel->FileOpen(name.c_str(), kReadMode);
    if (fd < 0) {
        error = name + " is missing";
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t block[4096];
    bool tooLong = false;
    for (;;) {
        // A failed read ends the loop just as the end of the file does; Parse then refuses a table
        // that is incomplete.
        const int32_t got = kernel->FileRead(fd, block, sizeof block);
        if (got <= 0)
            break;
        bytes.insert(bytes.end(), block, block + got);
        // Tested after each block, so an oversized file is given up at most one block past the
        // limit.
        if (bytes.size() > kLargestFile) {
            tooLong = true;
            break;
        }
    }
    kernel->FileClose(fd);
    if (tooLong) {
        error = name + " is damaged: it is longer than a texture name table can be";
        return false;
    }
    return Parse(bytes.data(), bytes.size(), name, error);
}

// The match is exact, upper and lower case included; resource is -1 whenever the result is false.
bool QuorTextureNames::LookupName(const char* name, int& resource) const {
    resource = -1;
    if (name == nullptr || mRows.empty())
        return false;
    if (mRows.size() == 1) {
        if (CompareNames(name, mRows[0].name.data()) != 0)
            return false;
        resource = mRows[0].resource;
        return true;
    }
    size_t low = 0, high = mRows.size() - 1;
    while (low <= high) {
        const size_t middle = (low + high) >> 1;
        const int order = CompareNames(name, mRows[middle].name.data());
        if (order == 0) {
            resource = mRows[middle].resource;
            return true;
        }
        if (order < 0) {
            // The indexes are unsigned, so middle - 1 would wrap to a huge value here. With two
            // rows and a name below the first, middle is 0 at once and the search ends.
            if (middle == 0)
                break;
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return false;
}
