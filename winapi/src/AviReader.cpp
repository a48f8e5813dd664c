/*
 * Parses an AVI held in memory and decodes its video into one shared picture of 0x00RRGGBB pixels.
 * Open walks the header chunks, which fix stream numbers, formats and palette, and indexes the
 * movie chunks as offsets into the bytes it keeps. ShowFrame then decodes through DecodeFrame, and
 * SoundBytes joins the sound chunks. Open has to succeed before a frame is shown, and stream
 * headers have to come before the movie list, since indexing matches chunks by stream number.
 */
#include "winapi/AviReader.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kMaxSide = 2048;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint16_t kWavePcm = 1;
constexpr int kMaxDepth = 4;

uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
bool Is(const uint8_t* p, const char* id) {
    return std::memcmp(p, id, 4) == 0;
}
uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
}
// The stream number of a chunk id such as "00dc", or -1.
int StreamOf(const uint8_t* id) {
    // Two decimal digits are needed: "01wb" gives 1, while "JUNK" or "idx1" gives -1.
    if (id[0] < '0' || id[0] > '9' || id[1] < '0' || id[1] > '9')
        return -1;
    return (id[0] - '0') * 10 + (id[1] - '0');
}

} // namespace

bool AviReader::Open(std::vector<uint8_t> bytes, std::string& error) {
    mBytes = std::move(bytes);
    if (mBytes.size() < 12 || !Is(mBytes.data(), "RIFF") || !Is(mBytes.data() + 8, "AVI ")) {
        error = "it is not a RIFF AVI file";
        return false;
    }
    // The walk stops at the smaller of the real size and the size the RIFF header declares plus
    // its own 8 bytes. The sum is made in 64 bits, as a declared size near 4 GB would wrap in 32.
    const uint64_t end = std::min<uint64_t>(mBytes.size(), uint64_t{U32(mBytes.data() + 4)} + 8);
    if (!ReadHeaders(12, end, error))
        return false;
    if (mVideoStream < 0) {
        error = "it has no video stream";
        return false;
    }
    if (mFrames.empty()) {
        error = "it has no frames";
        return false;
    }
    if (mFrameMicroseconds == 0)
        mFrameMicroseconds = 1;
    // The picture starts black, and -1 marks that no frame has been decoded, so the first
    // ShowFrame decodes even frame 0.
    mPicture.assign(static_cast<size_t>(mWidth) * mHeight, 0);
    mCurrent = -1;
    return true;
}

// Walks chunks of a 4-byte id, a 4-byte size and the data, calling itself for lists other than
// movi. A chunk that overruns its container is an error here, whereas IndexMovie just stops at
// one.
bool AviReader::ReadHeaders(uint64_t at, uint64_t end, std::string& error) {
    while (at + 8 <= end) {
        const uint8_t* c = mBytes.data() + at;
        const uint32_t size = U32(c + 4);
        const uint64_t dataEnd = at + 8 + size;
        if (dataEnd > end) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        if (Is(c, "LIST") && size >= 4) {
            const uint8_t* kind = c + 8;
            if (Is(kind, "movi"))
                IndexMovie(at + 12, dataEnd, 0);
            else if (!ReadHeaders(at + 12, dataEnd, error))
                return false;
        } else if (Is(c, "avih") && size >= 40) {
            mFrameMicroseconds = U32(c + 8);
        } else if (Is(c, "strh") && size >= 24) {
            // Streams are numbered in the order of their strh chunks, the number that movie chunk
            // ids carry. The first video and first sound stream are taken; for others the type
            // stays 0, which makes ReadStreamFormat ignore the strf that follows.
            const int stream = mStreams++;
            mStreamType = 0;
            if (Is(c + 8, "vids") && mVideoStream < 0) {
                mVideoStream = stream;
                mStreamType = 'v';
                const uint32_t scale = U32(c + 8 + 20), rate = U32(c + 8 + 24);
                // A frame lasts scale / rate seconds: 1 and 15 give 1000000 / 15 = 66666
                // microseconds, which replaces a period read earlier from avih. A zero in either
                // value leaves the earlier period.
                if (scale != 0 && rate != 0)
                    mFrameMicroseconds = static_cast<uint32_t>(
                        std::min<uint64_t>(uint64_t{scale} * 1000000 / rate, UINT32_MAX));
            } else if (Is(c + 8, "auds") && mSoundStream < 0) {
                mSoundStream = stream;
                mStreamType = 'a';
            }
        } else if (Is(c, "strf")) {
            if (!ReadStreamFormat(c + 8, size, error))
                return false;
            mStreamType = 0;
        }
        // Chunks start at even offsets, so an odd size has a pad byte after it: data that ends at
        // 25 after 5 bytes puts the next chunk at 26.
        at = dataEnd + (size & 1);
    }
    return true;
}

bool AviReader::ReadStreamFormat(const uint8_t* f, uint32_t size, std::string& error) {
    if (mStreamType == 'v') {
        if (size < 40) {
            error = "its video format is cut short";
            return false;
        }
        const int32_t width = static_cast<int32_t>(U32(f + 4));
        const int32_t height = static_cast<int32_t>(U32(f + 8));
        mBitCount = U16(f + 14);
        mCompression = U32(f + 16);
        mTopDown = height < 0;
        mWidth = width;
        // Negating in 64 bits keeps the lowest int32 value from overflowing, and the cut to 2049
        // lets the result fit 32 bits while still failing the size test below.
        const int64_t rows = height < 0 ? -int64_t{height} : int64_t{height};
        mHeight = static_cast<int32_t>(std::min<int64_t>(rows, kMaxSide + 1));
        if (mWidth <= 0 || mHeight <= 0 || mWidth > kMaxSide || mHeight > kMaxSide) {
            error = "its frame size is not usable";
            return false;
        }
        const bool rgb = mCompression == kRgb &&
                         (mBitCount == 8 || mBitCount == 16 || mBitCount == 24 || mBitCount == 32);
        const bool rle = mCompression == kRle8 && mBitCount == 8;
        if (!rgb && !rle) {
            char codec[5] = {};
            std::memcpy(codec, f + 16, 4);
            for (char& ch : codec)
                if (ch != 0 && (ch < ' ' || ch > '~'))
                    ch = '?';
            error = mCompression > 0xFF
                        ? std::string("its video codec \"") + codec + "\" is not supported"
                        : "its video form is not supported";
            return false;
        }
        if (mBitCount == 8) {
            // The palette follows the format header, whose first field gives its length, and a
            // colour count of 0 stands for 256. Entries are stored blue, green, red and a spare
            // byte; where the chunk ends early, later ones stay as they were.
            const uint32_t headerSize = std::min(U32(f), size);
            uint32_t colours = U32(f + 32);
            if (colours == 0 || colours > 256)
                colours = 256;
            for (uint32_t i = 0; i < colours && headerSize + 4 * i + 4 <= size; ++i) {
                const uint8_t* q = f + headerSize + 4 * i;
                mPalette[i] = Rgb(q[2], q[1], q[0]);
            }
        }
        return true;
    }
    if (mStreamType == 'a') {
        if (size < 16) {
            error = "its sound format is cut short";
            return false;
        }
        const uint16_t tag = U16(f);
        const int channels = U16(f + 2);
        const uint32_t rate = U32(f + 4);
        const int bits = U16(f + 14);
        if (tag != kWavePcm || (bits != 8 && bits != 16) || (channels != 1 && channels != 2) ||
            rate == 0 || rate > 192000) {
            error = "its sound is not PCM of 8 or 16 bits";
            return false;
        }
        mSoundRate = static_cast<int32_t>(rate);
        mSoundBits = bits;
        mSoundChannels = channels;
    }
    return true;
}

// Records offset and size of the chosen streams' chunks without copying them. Nested lists are
// entered down to four levels, then skipped. A chunk's end is checked before it is recorded, so
// DecodeFrame and SoundBytes need not test it against the file.
void AviReader::IndexMovie(uint64_t at, uint64_t end, int depth) {
    while (at + 8 <= end) {
        const uint8_t* c = mBytes.data() + at;
        const uint32_t size = U32(c + 4);
        const uint64_t dataEnd = at + 8 + size;
        if (dataEnd > end)
            return; // a cut chunk ends the movie
        if (Is(c, "LIST")) {
            if (depth < kMaxDepth && size >= 4)
                IndexMovie(at + 12, dataEnd, depth + 1);
        } else {
            const int stream = StreamOf(c);
            const Chunk chunk{at + 8, size};
            if (stream == mVideoStream && (c[2] == 'd') && (c[3] == 'c' || c[3] == 'b'))
                mFrames.push_back(chunk);
            else if (stream == mSoundStream && c[2] == 'w' && c[3] == 'b')
                mSound.push_back(chunk);
        }
        at = dataEnd + (size & 1);
    }
}

std::vector<uint8_t> AviReader::SoundBytes() const {
    std::vector<uint8_t> out;
    for (const Chunk& c : mSound)
        out.insert(out.end(), mBytes.begin() + static_cast<std::ptrdiff_t>(c.offset),
                   mBytes.begin() + static_cast<std::ptrdiff_t>(c.offset + c.size));
    return out;
}

void AviReader::ShowFrame(int32_t n) {
    n = std::clamp(n, 0, FrameCount() - 1);
    if (n == mCurrent)
        return;
    // Uncompressed frames stand alone; packed ones build on every frame before them.
    if (mCompression == kRgb) {
        DecodeFrame(mFrames[static_cast<size_t>(n)]);
        mCurrent = n;
        return;
    }
    // Packed frames cannot be undone, so going back from frame 10 to 3 clears the picture and
    // decodes 0 to 3 again; going on from 3 to 5 decodes 4 and 5.
    if (n < mCurrent) {
        std::fill(mPicture.begin(), mPicture.end(), 0);
        mCurrent = -1;
    }
    while (mCurrent < n) {
        ++mCurrent;
        DecodeFrame(mFrames[static_cast<size_t>(mCurrent)]);
    }
}

bool AviReader::DecodeFrame(const Chunk& chunk) {
    const uint8_t* data = mBytes.data() + chunk.offset;
    const uint32_t size = chunk.size;
    if (size == 0)
        return true; // a dropped frame repeats the one before
    // Rows are stored bottom first unless the height was negative: with 240 rows, stored row 0 is
    // picture row 239.
    auto rowOf = [&](int32_t stored) { return mTopDown ? stored : mHeight - 1 - stored; };
    if (mCompression == kRgb) {
        const uint32_t bytes = static_cast<uint32_t>(mBitCount / 8);
        // Stored rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32
        // * 4 = 16 bytes. A chunk too short for the whole picture is refused before a pixel is
        // changed.
        const uint64_t stride = (uint64_t{static_cast<uint32_t>(mWidth)} * mBitCount + 31) / 32 * 4;
        if (stride * static_cast<uint64_t>(mHeight) > size)
            return false;
        for (int32_t y = 0; y < mHeight; ++y) {
            const uint8_t* s = data + stride * static_cast<uint64_t>(y);
            uint32_t* d = mPicture.data() + static_cast<size_t>(rowOf(y)) * mWidth;
            for (int32_t x = 0; x < mWidth; ++x, s += bytes) {
                switch (mBitCount) {
                case 8:
                    d[x] = mPalette[s[0]];
                    break;
                case 16: {
                    // Five bits a colour, shifted to the top of a byte, so full white 0x7FFF
                    // becomes 0xF8F8F8.
                    const uint16_t v = U16(s);
                    d[x] = Rgb(static_cast<uint8_t>((v >> 10 & 31) << 3),
                               static_cast<uint8_t>((v >> 5 & 31) << 3),
                               static_cast<uint8_t>((v & 31) << 3));
                    break;
                }
                default:
                    d[x] = Rgb(s[2], s[1], s[0]);
                    break;
                }
            }
        }
        return true;
    }
    // 8-bit run-length: (count, colour) runs, and escapes for line ends, the end, moves and
    // literal runs padded to a word.
    int32_t x = 0, y = 0;
    uint32_t at = 0;
    auto put = [&](uint8_t colour) {
        if (x >= 0 && x < mWidth && y >= 0 && y < mHeight)
            mPicture[static_cast<size_t>(rowOf(y)) * mWidth + x] = mPalette[colour];
        ++x;
    };
    while (at + 2 <= size) {
        const uint8_t count = data[at], value = data[at + 1];
        at += 2;
        if (count != 0) {
            for (int i = 0; i < count; ++i)
                put(value);
            continue;
        }
        if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            // A move passes over pixels without writing, so they keep the colours of the frame
            // before.
            if (at + 2 > size)
                return false;
            x += data[at];
            y += data[at + 1];
            at += 2;
        } else {
            if (at + value > size)
                return false;
            for (int i = 0; i < value; ++i)
                put(data[at + static_cast<uint32_t>(i)]);
            // Literal runs are padded to an even length: 00 03 05 06 07 00 writes colours 5, 6 and
            // 7, and at moves by 3 + 1.
            at += value + (value & 1u);
        }
        if (y >= mHeight)
            return true;
    }
    return true;
}
