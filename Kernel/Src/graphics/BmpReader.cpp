/*
 * Turns an uncompressed BMP file of at most 8 bits per pixel into a kernel Bitmap with its own
 * palette. The file header, information header and colour table are read and checked in that
 * order, then the pixel rows are checked against the file length, and only then is a Bitmap
 * allocated and filled. A file of the wrong kind is refused silently, while one whose parts
 * contradict each other goes through Damaged, which also raises an alert. The caller's handle is
 * set only as the last step, so a failure leaves it empty.
 */
#include "BmpReader.h"

#include "ByteOrder.h"
#include "FileLayer.h"
#include "KernelBitmap.h"
#include "KernelErrorMgr.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "Palette.h"
#include "Singletons.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kModule = "BmpReader";
constexpr uint32_t kFileHeaderSize = 14;
// At most this much of the information header is read. A longer header is accepted and its
// remainder passed over by the seek to the colour table.
constexpr uint32_t kInfoRecordSize = 64;
constexpr uint16_t kBmpType = 0x4D42; // "BM"
// Where the colours-used count lies in the information header (file offset 46).
constexpr uint32_t kColoursUsedAt = 32;

// Closes the file on every way out.
class OpenFile {
public:
    explicit OpenFile(const char* path) : mFd(FileOpen(path, kHostOpenRead)) {}
    ~OpenFile() {
        if (mFd >= 0)
            FileClose(mFd);
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Fd() const { return mFd; }
    // A short read counts as a failure, so a true result means the whole buffer is filled.
    bool ReadAll(void* buffer, uint32_t count) const {
        return FileRead(mFd, buffer, count) == static_cast<int32_t>(count);
    }
    // The range test comes before the cast, since FileSeek takes a signed 32-bit offset.
    bool SeekTo(uint64_t offset) const {
        return offset <= INT32_MAX && FileSeek(mFd, static_cast<int32_t>(offset), SEEK_SET) ==
                                          static_cast<int32_t>(offset);
    }

private:
    int mFd;
};

// The information header as the reader uses it.
struct BmpInfo {
    uint32_t size = 0;
    // Width and height are 64 bits wide so that the most negative 32-bit height can still be
    // negated.
    int64_t width = 0;
    int64_t height = 0;
    uint64_t bits = 0; // planes x bits per pixel
    uint32_t compression = 0;
    uint32_t coloursUsed = 0; // 0 = the full table of 2^bits
};

// Returns the result code so that a check can report and leave in one statement. The caller passes
// its own __LINE__, which makes the alert point at the check that failed.
template <class... A>
int Damaged(const char* path, int line, const char* format, const A&... args) {
    const std::string reason = ZilFormatArgs(format, args...);
    KernelErrorMgr::AlertAt(kModule, line, "The BMP file %s is damaged: %s", path, reason.c_str());
    return kBmpDamaged;
}

} // namespace

int ReadBmpFile(const char* path, MemHandle& out) {
    out = MemHandle();
    if (path == nullptr)
        return kBmpRefused;
    const OpenFile file(path);
    if (file.Fd() < 0)
        return kBmpRefused;
    uint8_t fileHeader[kFileHeaderSize];
    if (!file.ReadAll(fileHeader, sizeof fileHeader) || LoadU16(fileHeader) != kBmpType)
        return kBmpRefused;
    const uint32_t pixelOffset = LoadU32(fileHeader + 10);
    const int64_t fileLength = FileLength(file.Fd());

    // The information header: the fields its size covers, over a zeroed record.
    uint8_t record[kInfoRecordSize] = {};
    if (!file.ReadAll(record, 4))
        return Damaged(path, __LINE__, "it ends inside the information header");
    BmpInfo info;
    info.size = LoadU32(record);
    // A smaller size would wrap around in the unsigned subtraction of 4 below.
    if (info.size < 4)
        return Damaged(path, __LINE__, "its information header size is %u", info.size);
    if (!file.ReadAll(record + 4, std::min(info.size, kInfoRecordSize) - 4))
        return Damaged(path, __LINE__, "it ends inside the information header");
    // These headers hold 16-bit fields. One shorter than 12 bytes leaves its uncovered fields 0,
    // so a size of 4 ends as a width of 0 in the range check.
    const bool core = info.size <= 12;
    if (core) {
        info.width = LoadU16(record + 4);
        info.height = LoadU16(record + 6);
        info.bits = uint64_t{LoadU16(record + 8)} * LoadU16(record + 10);
    } else {
        info.width = static_cast<int32_t>(LoadU32(record + 4));
        info.height = static_cast<int32_t>(LoadU32(record + 8));
        info.bits = uint64_t{LoadU16(record + 12)} * LoadU16(record + 14);
        info.compression = LoadU32(record + 16);
        info.coloursUsed = LoadU32(record + kColoursUsedAt);
    }
    // This must come before the shift by bits below: with at most 8 bits the table has at most 256
    // entries, which is what the buffer holds.
    if (info.bits >= 9 || info.compression != 0)
        return kBmpRefused;
    const bool bottomUp = info.height >= 0;
    const int64_t width = info.width;
    // A negative height means the top row is stored first: -100 gives 100 rows that need no
    // flipping.
    const int64_t height = bottomUp ? info.height : -info.height;
    if (width < 1 || width > 0xFFFF || height < 1 || height > 0xFFFF)
        return Damaged(path, __LINE__, "its size of %d x %d pixels is out of range",
                       static_cast<int32_t>(info.width), static_cast<int32_t>(info.height));

    // The colour table right after the information header: 2^bits entries, or as many as
    // the colours-used count says when that is smaller (0 and larger counts mean all).
    const uint32_t entrySize = core ? 3 : 4;
    const uint32_t fullTable = 1u << info.bits;
    const uint32_t colours =
        info.coloursUsed >= 1 && info.coloursUsed <= fullTable ? info.coloursUsed : fullTable;
    uint8_t table[256 * 4];
    if (!file.SeekTo(uint64_t{kFileHeaderSize} + info.size) ||
        !file.ReadAll(table, colours * entrySize))
        return Damaged(path, __LINE__, "it ends inside its table of %u colours", colours);
    Palette palette;
    for (uint32_t i = 0; i < colours; ++i) {
        const uint8_t* e = table + i * entrySize;
        // The file stores blue, green, red, so the bytes are taken in reverse.
        palette[static_cast<int>(i)] = {e[2], e[1], e[0], 1};
    }

    // The rows must lie inside the file before a Bitmap is made for them.
    const uint64_t rowBytes = (static_cast<uint64_t>(width) * info.bits + 31) / 32 * 4;
    // Rows are padded to whole 4-byte units. A width of 5 at 8 bits gives (40 + 31) / 32 * 4 = 8
    // bytes, so 3 rows from offset 1078 end at 1102.
    const uint64_t pixelsEnd = pixelOffset + rowBytes * static_cast<uint64_t>(height);
    if (pixelsEnd > static_cast<uint64_t>(std::max<int64_t>(fileLength, 0)))
        return Damaged(path, __LINE__,
                       "its %d rows of pixels at offset %u pass its end of %d bytes",
                       static_cast<int32_t>(height), pixelOffset, static_cast<int32_t>(fileLength));
    const size_t bitmapSize =
        BitmapWithPaletteSize(static_cast<int>(width), static_cast<int>(height));
    if (gMemoryMgr == nullptr || bitmapSize > gMemoryMgr->FreeMemory())
        return Damaged(path, __LINE__, "a Bitmap of %d x %d pixels does not fit in memory",
                       static_cast<int32_t>(width), static_cast<int32_t>(height));

    MemHandle bitmap;
    AllocBitmapWithPalette(bitmap, static_cast<int>(width), static_cast<int>(height));
    auto* block = static_cast<uint8_t*>(bitmap.Pointer());
    uint8_t* pixels = block + kBitmapHeaderSize;
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    // Depths below 8 bits keep these zeros, as the rows are read only for 8 bits.
    std::memset(pixels, 0, w * h);
    if (info.bits == 8) {
        bool whole = file.SeekTo(pixelOffset);
        // Each read takes the w visible bytes, and the seek then skips the padding. Unpadded rows
        // follow each other directly and need no seek.
        for (size_t row = 0; whole && row < h; ++row)
            whole = file.ReadAll(pixels + row * w, static_cast<uint32_t>(w)) &&
                    (rowBytes == w || file.SeekTo(pixelOffset + (row + 1) * rowBytes));
        if (!whole) {
            // From the allocation on, this is the one failing exit, so the block has to be
            // released here.
            gMemoryMgr->Free(bitmap.Number());
            return Damaged(path, __LINE__, "its pixel rows can't be read");
        }
        if (bottomUp)
            for (size_t row = 0; row < h / 2; ++row)
                std::swap_ranges(pixels + row * w, pixels + (row + 1) * w,
                                 pixels + (h - 1 - row) * w);
    }
    InitBitmapHeader(block, static_cast<uint16_t>(width), static_cast<uint16_t>(height), -1, 0, 0,
                     640, 480, true, false);
    // The clear ends where the pixels begin, so the rows read above survive it.
    std::memset(block + 40, 0, kBitmapHeaderSize - 40);
    StoreBitmapPalette(bitmap, static_cast<int>(width), static_cast<int>(height), palette);
    out = bitmap;
    return kBmpRead;
}
