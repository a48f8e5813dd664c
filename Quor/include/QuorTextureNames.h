// The texture name table: the short names of walls, flats, sprites and the sky, each with
// the number of its type-5 texture resource, in strictly ascending byte order of the
// names and searched by bisection.
//
// The table is a data file of the install folder, "TEXNAMES.TBL":
//   "QTXN", u16 row count (at least 1), then the rows of 14 bytes:
//   char name[12] (not empty, NUL-terminated, zero after the NUL), u16 resource number.
// A file of any other length, a row out of order or a name that is not terminated is
// refused as damaged, with a reason naming the file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class KernelInterface;

class QuorTextureNames {
public:
    static constexpr const char* kFileName = "TEXNAMES.TBL";
    static constexpr char kMagic[4] = {'Q', 'T', 'X', 'N'};
    static constexpr int kHeaderSize = 6;
    static constexpr int kNameSize = 12;
    static constexpr int kRowSize = 14;

    struct Row {
        std::array<char, kNameSize> name{};
        uint16_t resource = 0;
    };

    // Takes the rows of a whole file; false (and the table left as it was) with the reason
    // in error when the bytes are damaged.
    bool Parse(const uint8_t* data, size_t size, const std::string& fileName, std::string& error);
    // Reads the file through the kernel's file calls, then Parse.
    bool Load(KernelInterface* kernel, const char* fileName, std::string& error);

    // The resource number of the name: one row is compared directly, more are searched by
    // bisection. False (and resource -1) when the name is not in the table.
    bool LookupName(const char* name, int& resource) const;

    size_t Count() const { return mRows.size(); }
    const Row& RowAt(size_t i) const { return mRows[i]; }

private:
    std::vector<Row> mRows;
};
