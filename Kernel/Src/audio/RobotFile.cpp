/*
 * Loads a robot animation's header and tables, reads each frame's video and sound by them, and
 * unpacks cels to pixels. Open must run first: it walks the file with a running offset and fills
 * the frame sizes and positions that ReadVideo and ReadAudioBlock index. A frame's video bytes
 * then go through ParseRobotCels, whose checked records give DecodeRobotCel its offsets. Reads are
 * positional, so frames can be fetched in any order.
 */
#include "RobotFile.h"

#include "ByteOrder.h"
#include "Config.h"
#include "KernelErrorMgr.h"
#include "Lzs.h"
#include "ResFile.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr uint32_t kHeaderSize = 60;
constexpr uint32_t kPrimerHeaderSize = 14;
constexpr uint32_t kCelHeaderSize = 22;
constexpr uint32_t kChunkHeaderSize = 10;
constexpr int64_t kPacketAlign = 2048;
constexpr int32_t kMinRate = 1, kMaxRate = 120;
constexpr int32_t kFullScale = 100;
// Larger cels than any screen: refused before their buffers are sized.
constexpr uint32_t kMaxCelArea = 4096u * 4096u;
constexpr int16_t kChunkLzs = 0;
constexpr int16_t kChunkStored = 2;
constexpr uint8_t kFillColour = 255;
constexpr char kSignature[] = "Qel";

int16_t I16(const uint8_t* p) {
    return static_cast<int16_t>(LoadU16(p));
}
int32_t I32(const uint8_t* p) {
    return static_cast<int32_t>(LoadU32(p));
}
} // namespace

// Walks the records one after another, each a 22-byte header followed by its data, and checks each
// length against what is left before using it. A count of 0 succeeds with an empty list. On false,
// cels can still hold the records accepted before the bad one, so the list counts only with true.
bool ParseRobotCels(const uint8_t* video, size_t size, std::vector<RobotCel>& cels) {
    cels.clear();
    if (size < 2)
        return false;
    const int16_t count = I16(video);
    if (count < 0 || count > kRobotMaxCels)
        return false;
    size_t at = 2;
    for (int i = 0; i < count; ++i) {
        if (size - at < kCelHeaderSize)
            return false;
        const uint8_t* h = video + at;
        RobotCel cel;
        cel.scale = h[1];
        cel.width = I16(h + 2);
        cel.height = I16(h + 4);
        cel.x = I16(h + 10);
        cel.y = I16(h + 12);
        cel.dataSize = LoadU16(h + 14);
        cel.chunks = I16(h + 16);
        cel.dataOffset = at + kCelHeaderSize;
        if (cel.scale < 1 || cel.scale > kFullScale || cel.width <= 0 || cel.height <= 0 ||
            cel.Area() > kMaxCelArea || cel.chunks < 0)
            return false;
        // Height 150 at scale 50 is stored as 75 rows. Height 1 at scale 50 gives 0 rows, refused
        // next because the stretch in DecodeRobotCel divides by the row count.
        cel.storedRows = cel.scale == kFullScale ? cel.height : cel.height * cel.scale / kFullScale;
        if (cel.storedRows == 0 || size - cel.dataOffset < cel.dataSize)
            return false;
        // The chunks lie inside the cel's data and fill no more than its pixels.
        size_t chunkAt = 0;
        // 64-bit, so that a sum of many 32-bit chunk sizes cannot wrap below the area.
        uint64_t unpackedTotal = 0;
        for (int k = 0; k < cel.chunks; ++k) {
            if (cel.dataSize - chunkAt < kChunkHeaderSize)
                return false;
            const uint8_t* c = video + cel.dataOffset + chunkAt;
            const uint32_t packed = LoadU32(c);
            const uint32_t unpacked = LoadU32(c + 4);
            chunkAt += kChunkHeaderSize;
            if (cel.dataSize - chunkAt < packed ||
                (I16(c + 8) == kChunkStored && unpacked > packed))
                return false;
            chunkAt += packed;
            unpackedTotal += unpacked;
        }
        if (unpackedTotal > cel.Area())
            return false;
        at = cel.dataOffset + cel.dataSize;
        cels.push_back(cel);
    }
    return true;
}

// Places the chunks one behind the other in the pixel buffer at full scale, or in the stretch
// buffer otherwise, and then repeats rows for a scaled cel. The room is checked again here because
// ParseRobotCels allows chunks up to the full area, while the stretch buffer may hold only the
// stored rows. Neither buffer is cleared first, so bytes no chunk covers keep their earlier
// content.
bool DecodeRobotCel(const uint8_t* video, const RobotCel& cel, uint8_t* pixels,
                    size_t pixelCapacity, uint8_t* stretch, size_t stretchCapacity,
                    LzsContext* codec) {
    const size_t width = static_cast<size_t>(cel.width);
    if (pixelCapacity < cel.Area())
        return false;
    const bool scaled = cel.scale != kFullScale;
    uint8_t* dest = scaled ? stretch : pixels;
    const size_t capacity = scaled ? stretchCapacity : pixelCapacity;
    if (scaled && (stretch == nullptr || stretchCapacity < width * cel.storedRows))
        return false;
    const uint8_t* data = video + cel.dataOffset;
    size_t at = 0, filled = 0;
    for (int i = 0; i < cel.chunks; ++i) {
        if (cel.dataSize - at < kChunkHeaderSize)
            return false;
        const uint32_t packed = LoadU32(data + at);
        const uint32_t unpacked = LoadU32(data + at + 4);
        const int16_t type = I16(data + at + 8);
        at += kChunkHeaderSize;
        if (cel.dataSize - at < packed || capacity - filled < unpacked)
            return false;
        uint8_t* out = dest + filled;
        if (type == kChunkLzs) {
            // The codec is initialised again for each chunk. Both casts fit: packed is at most the
            // cel's 16-bit data size, and unpacked at most the area limit ParseRobotCels enforced.
            LzsInit(codec);
            const uint8_t* in = data + at;
            uint8_t* to = out;
            int32_t inCount = static_cast<int32_t>(packed);
            int32_t room = static_cast<int32_t>(unpacked);
            LzsDecompress(&in, &to, &inCount, &room, codec);
            int32_t none = 0;
            LzsDecompress(&in, &to, &none, &room, codec);
            // A chunk that comes out short by more than a byte shows as the skip colour.
            if (unpacked - static_cast<uint32_t>(to - out) > 1)
                std::memset(out, kFillColour, unpacked);
        } else if (type == kChunkStored) {
            if (unpacked > packed)
                return false;
            std::memcpy(out, data + at, unpacked);
        } else {
            KernelErrorMgr::Fatal("Unknown compression type!");
        }
        at += packed;
        // The next chunk starts after the declared size, not after what the codec produced, so a
        // short chunk does not shift the rows behind it.
        filled += unpacked;
    }
    if (!scaled)
        return true;
    // The stored rows stretched to the full height.
    const int32_t rows = cel.storedRows;
    int64_t accumulator = 0;
    int32_t row = 0;
    for (int32_t r = 0; r < rows; ++r) {
        // Spreads the repeats evenly by carrying the remainder. For height 5 from 2 stored rows,
        // the first gives 5 / 2 = 2 copies and leaves 1, the second 6 / 2 = 3 copies and leaves 0,
        // so the copies add up to the height.
        accumulator += cel.height;
        for (int64_t n = accumulator / rows; n > 0 && row < cel.height; --n, ++row)
            std::memcpy(pixels + static_cast<size_t>(row) * width, stretch + r * width, width);
        accumulator %= rows;
    }
    return true;
}

void RobotFile::Damaged(const char* what) const {
    KernelErrorMgr::Fatal("Damaged robot %d: %s", mNumber, what);
}

int64_t RobotFile::ReadAt(void* buffer, uint64_t count, int64_t offset) const {
    if (offset < 0)
        return -1;
    return ResFileReadAt(mFd, buffer, count, mStart + offset);
}

void RobotFile::ReadOrFail(void* buffer, uint64_t count, int64_t& at) const {
    if (ReadAt(buffer, count, at) != static_cast<int64_t>(count))
        KernelErrorMgr::Fatal("Read error on robot: %d\n", mNumber);
    at += static_cast<int64_t>(count);
}

void RobotFile::Open(int fd, int64_t start, int32_t number) {
    mFd = fd;
    mStart = start;
    mNumber = number;
    mLength = std::max<int64_t>(ResFileLength(fd) - start, 0);
    uint8_t h[kHeaderSize];
    int64_t at = 0;
    ReadOrFail(h, sizeof(h), at);
    if (std::memcmp(h + 2, kSignature, sizeof(kSignature)) != 0)
        KernelErrorMgr::Fatal("Resource is not Robot type!");
    mVersion = LoadU16(h + 6);
    if (mVersion != 5 && mVersion != 6)
        KernelErrorMgr::Fatal("Unsupported version of Robot resource");
    mAudioBlockSize = LoadU16(h + 8);
    mZeroPrimer = LoadU16(h + 10);
    mFrameCount = LoadU16(h + 14);
    const uint32_t paletteSize = LoadU16(h + 16);
    mPrimerAreaSize = LoadU16(h + 18);
    mXRes = I16(h + 20);
    mYRes = I16(h + 22);
    mHasPalette = h[24] != 0;
    mHasAudio = h[25] != 0;
    mFrameRate = I16(h + 28);
    mOriginFlag = I16(h + 30);
    mFramesPerBlockLess1 = I16(h + 32);
    mPreallocCount = I16(h + 34);
    // Each area is capped just above the limit, so it fits a signed 32-bit value and still fails
    // the check below. That check covers only the areas mPreallocCount puts in use.
    for (int i = 0; i < kRobotFixedCels; ++i)
        mPreallocAreas[static_cast<size_t>(i)] =
            static_cast<int32_t>(std::min<uint32_t>(LoadU32(h + 36 + 4 * i), kMaxCelArea + 1));
    // Has to precede the frames-per-block computation: up to rate 120, 11025 / mFrameRate is at
    // least 91, so the divisor there is not zero.
    if (mFrameRate < kMinRate || mFrameRate > kMaxRate)
        Damaged("its frame rate is outside 1 to 120");
    if (mHasAudio && mAudioBlockSize < kRobotAudioHeader)
        Damaged("its audio block is smaller than its header");
    for (int i = 0; i < std::min<int>(mPreallocCount, kRobotFixedCels); ++i)
        if (static_cast<uint32_t>(mPreallocAreas[static_cast<size_t>(i)]) > kMaxCelArea)
            Damaged("a preallocated cel is larger than any screen");
    if (mXRes == 0 || mYRes == 0) {
        mXRes = static_cast<int16_t>(GetConfigInt("hires", 0, 640));
        mYRes = static_cast<int16_t>(GetConfigInt("hires", 1, 480));
    }
    if (mHasAudio) {
        // Replaces the header's value. A block size of 2213 at 10 frames a second gives 2213 /
        // 1102 = 2, stored as 1.
        const int32_t perBlock = mAudioBlockSize / (kRobotSampleRate / 2 / mFrameRate);
        mFramesPerBlockLess1 = static_cast<int16_t>(std::max(perBlock - 1, 0));
    }

    // The primer area.
    mTotalPrimer = mEvenPrimer = mOddPrimer = 0;
    if (!mHasAudio) {
        at = kHeaderSize + mPrimerAreaSize;
    } else if (mPrimerAreaSize != 0) {
        uint8_t p[kPrimerHeaderSize];
        ReadOrFail(p, sizeof(p), at);
        mPrimerPos = at;
        const uint32_t total = LoadU32(p);
        const uint32_t even = LoadU32(p + 6);
        const uint32_t odd = LoadU32(p + 10);
        if (LoadU16(p + 4) != 0)
            KernelErrorMgr::Fatal("Unknown audio header compression type");
        if (even > static_cast<uint64_t>(mLength) || odd > static_cast<uint64_t>(mLength))
            Damaged("its primers are larger than the file");
        mTotalPrimer = static_cast<int32_t>(std::min<uint32_t>(total, INT32_MAX));
        mEvenPrimer = static_cast<int32_t>(even);
        mOddPrimer = static_cast<int32_t>(odd);
        if (total != 0)
            at += static_cast<int64_t>(even) + odd;
        // The area size may or may not count the 14-byte primer header. With a nonzero total and
        // halves of 19922 and 21024, an area of 40946 equals their sum and at is already 60 + 14 +
        // 40946 = 41020; an area of 40960 differs, and 60 + 40960 gives the same place.
        if (static_cast<uint64_t>(even) + odd != mPrimerAreaSize)
            at = kHeaderSize + mPrimerAreaSize;
    } else if (mZeroPrimer != 0) {
        // The file holds no primer bytes in this case: ReadPrimers makes this many zeros, and at
        // stays right after the header.
        mEvenPrimer = kRobotZeroEvenPrimer;
        mOddPrimer = kRobotZeroOddPrimer;
    }

    // The palette: at most its first 1200 bytes are kept.
    mPalette.clear();
    if (mHasPalette) {
        mPalette.assign(kRobotPaletteSize, 0);
        // Reads through a copy of the offset, because at has to move on by the whole stored
        // palette size even when only part of it is kept. A palette shorter than 1200 bytes keeps
        // zeros at its end.
        int64_t from = at;
        ReadOrFail(mPalette.data(), std::min(paletteSize, kRobotPaletteSize), from);
    }
    at += paletteSize;

    // The frame tables, 16-bit in version 5 and 32-bit in version 6.
    const size_t entry = mVersion == 5 ? 2 : 4;
    const size_t frames = static_cast<size_t>(mFrameCount);
    std::vector<uint8_t> table(2 * frames * entry);
    ReadOrFail(table.data(), table.size(), at);
    // The first half of the table holds the video sizes, the second half the sizes of the whole
    // packets.
    auto value = [&](size_t i) -> int64_t {
        return entry == 2 ? LoadU16(table.data() + 2 * i) : LoadU32(table.data() + 4 * i);
    };
    mVideoSizes.resize(frames);
    mFramePositions.resize(frames);
    uint8_t cues[kRobotCueCount * 6];
    ReadOrFail(cues, sizeof(cues), at);
    for (int i = 0; i < kRobotCueCount; ++i) {
        mCueFrames[static_cast<size_t>(i)] = I32(cues + 4 * i);
        mCueValues[static_cast<size_t>(i)] = LoadU16(cues + 4 * kRobotCueCount + 2 * i);
    }
    // Rounds up to a multiple of 2048: 5000 becomes 6144, and 6144 stays.
    mFirstPacket = (at + kPacketAlign - 1) / kPacketAlign * kPacketAlign;
    int64_t position = mFirstPacket;
    for (size_t i = 0; i < frames; ++i) {
        mVideoSizes[i] = value(i);
        mFramePositions[i] = position;
        // Packets of 4096 and 6144 bytes, the first at 6144, put frames 1 and 2 at 10240 and
        // 16384.
        position += value(frames + i);
    }
}

bool RobotFile::ReadVideo(int32_t frame, std::vector<uint8_t>& out) const {
    if (frame < 0 || frame >= mFrameCount)
        return false;
    const int64_t size = mVideoSizes[static_cast<size_t>(frame)];
    const int64_t at = mFramePositions[static_cast<size_t>(frame)];
    // Tested before the resize, so a damaged size cannot ask for more memory than the file is
    // long.
    if (at > mLength || size > mLength - at)
        return false;
    out.resize(static_cast<size_t>(size));
    return ReadAt(out.data(), out.size(), at) == size;
}

// The block directly follows the frame's video data. The outputs can be written before a later
// check fails, so they count only when the result is true.
bool RobotFile::ReadAudioBlock(int32_t frame, uint8_t* buffer, int32_t& position,
                               int32_t& size) const {
    if (frame < 0 || frame >= mFrameCount || !mHasAudio)
        return false;
    const int64_t at =
        mFramePositions[static_cast<size_t>(frame)] + mVideoSizes[static_cast<size_t>(frame)];
    uint8_t h[kRobotAudioHeader];
    if (ReadAt(h, sizeof(h), at) != kRobotAudioHeader)
        return false;
    position = I32(h);
    const int32_t n = I32(h + 4);
    const int32_t full = AudioDataSize();
    if (position == 0 || n < 0 || n > full)
        return false;
    uint8_t* into = buffer;
    size = n;
    // Where a full block has 2205 data bytes, one of 1000 comes back as size 3048, zeros included.
    // The position is passed on unchanged.
    if (n != full) {
        std::memset(buffer, 0, kRobotZeroLead);
        into += kRobotZeroLead;
        size = n + kRobotZeroLead;
    }
    return ReadAt(into, static_cast<uint64_t>(n), at + kRobotAudioHeader) == n;
}

bool RobotFile::ReadPrimers(uint8_t* even, uint8_t* odd) const {
    if (mPrimerAreaSize != 0) {
        // With a total of 0 the buffers stay untouched and the result is still true.
        if (mTotalPrimer == 0)
            return true;
        if (mEvenPrimer != 0 &&
            ReadAt(even, static_cast<uint64_t>(mEvenPrimer), mPrimerPos) != mEvenPrimer)
            return false;
        if (mOddPrimer != 0 &&
            ReadAt(odd, static_cast<uint64_t>(mOddPrimer), mPrimerPos + mEvenPrimer) != mOddPrimer)
            return false;
        return true;
    }
    if (mZeroPrimer != 0 && mEvenPrimer > 0)
        std::memset(even, 0, static_cast<size_t>(mEvenPrimer));
    if (mZeroPrimer != 0 && mOddPrimer > 0)
        std::memset(odd, 0, static_cast<size_t>(mOddPrimer));
    return true;
}
