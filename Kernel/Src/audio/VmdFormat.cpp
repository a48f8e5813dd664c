/*
 * Turns the bytes of a movie into a checked header, part records, pixels and sound samples. Run
 * decoding reads through a ByteCursor, which refuses to pass the end of the data, and draws
 * through a RowWriter, which drops pixels outside the canvas, so the run code itself only has to
 * check that runs fit their row. The LZSS unpacker does its own bounds checks, item by item near
 * either end and once per group of eight in the bulk path. Nothing here keeps state between calls.
 */
#include "VmdFormat.h"

#include "AudioFormat.h"
#include "ByteOrder.h"
#include "ZilFormat.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kLzssWindow = 4096;
// Masking replaces a modulo, which works only while the window size is a power of two.
constexpr size_t kLzssWindowMask = kLzssWindow - 1;
constexpr size_t kLzssStartPos = 4078;
constexpr size_t kLzssMarkerStartPos = 273;
constexpr uint8_t kLzssFill = 0x20;
constexpr int kLzssMinMatch = 3;
constexpr int kLzssLongCode = 15;
// Length codes 0 to 14 give 3 to 17 bytes; in an extended stream code 15 adds the next byte to
// this base, giving 18 to 273.
constexpr int kLzssLongBase = 18;
constexpr uint8_t kPairMarker = 255;

int16_t I16(const uint8_t* p) {
    return static_cast<int16_t>(LoadU16(p));
}

// Reads picture bytes in order, refusing to go past the end.
class ByteCursor {
public:
    ByteCursor(const uint8_t* data, size_t size) : mData(data), mSize(size) {}
    bool Next(uint8_t& b) {
        if (mAt >= mSize)
            return false;
        b = mData[mAt++];
        return true;
    }
    // The next n bytes, or null when fewer remain.
    const uint8_t* Take(size_t n) {
        // mAt never exceeds mSize, so this subtraction cannot wrap, whereas mAt + n could.
        if (n > mSize - mAt)
            return nullptr;
        const uint8_t* p = mData + mAt;
        mAt += n;
        return p;
    }

private:
    const uint8_t* mData;
    size_t mSize;
    size_t mAt = 0;
};

// One row of the rectangle in the canvas; pixels outside the canvas are dropped.
class RowWriter {
public:
    // mRow is computed from mVisible, so mVisible has to stay declared before it. A row above or
    // below the canvas gets a null pointer and both writers skip it. The canvas is held by
    // reference and must outlive the writer.
    RowWriter(const VmdCanvas& canvas, int32_t left, int32_t y)
        : mCanvas(canvas), mLeft(left), mVisible(y >= 0 && y < canvas.height),
          mRow(mVisible ? canvas.pixels + static_cast<size_t>(y) * canvas.width : nullptr) {}
    void Put(int32_t column, uint8_t colour) {
        const int32_t x = mLeft + column;
        if (mVisible && x >= 0 && x < mCanvas.width)
            mRow[x] = colour;
    }
    void Copy(int32_t column, const uint8_t* from, int32_t n) {
        if (!mVisible)
            return;
        const int32_t x = mLeft + column;
        // Clips both ends at once: with x = -3, n = 10 and a canvas 5 wide, first is 3 and last is
        // 8, so from[3] to from[7] land in columns 0 to 4.
        const int32_t first = std::max(0, -x), last = std::min(n, mCanvas.width - x);
        if (first < last)
            std::memcpy(mRow + x + first, from + first, static_cast<size_t>(last - first));
    }

private:
    const VmdCanvas& mCanvas;
    int32_t mLeft;
    bool mVisible;
    uint8_t* mRow;
};

// A pair-packed run of n pixels from column at; false when it overruns or ends early.
bool PairRun(ByteCursor& in, RowWriter& row, int32_t at, int32_t n) {
    int32_t column = at;
    // An odd run stores its single pixel first, which leaves whole pairs: n = 7 is one byte and
    // then 3 pairs.
    if ((n & 1) != 0) {
        uint8_t b = 0;
        if (!in.Next(b))
            return false;
        row.Put(column++, b);
    }
    int32_t pairs = n / 2;
    while (pairs > 0) {
        uint8_t c = 0;
        if (!in.Next(c))
            return false;
        // A count of 0 draws nothing but still uses up its code byte, so the loop ends at the
        // latest when the input does.
        const int32_t count = c & 0x7F;
        if (count > pairs)
            return false;
        // With the high bit set, count different pairs follow; otherwise one pair is repeated
        // count times. 0x83 reads 6 bytes and 0x03 reads 2, yet both cover 6 pixels.
        if ((c & 0x80) != 0) {
            const uint8_t* bytes = in.Take(static_cast<size_t>(count) * 2);
            if (bytes == nullptr)
                return false;
            row.Copy(column, bytes, count * 2);
        } else {
            const uint8_t* pair = in.Take(2);
            if (pair == nullptr)
                return false;
            for (int32_t k = 0; k < count; ++k) {
                row.Put(column + 2 * k, pair[0]);
                row.Put(column + 2 * k + 1, pair[1]);
            }
        }
        column += count * 2;
        pairs -= count;
    }
    return true;
}

bool DrawRuns(bool pairs, ByteCursor& in, const VmdCanvas& canvas, int32_t left, int32_t top,
              int32_t w, int32_t h) {
    // Each row is a chain of runs that must cover exactly w pixels; a run may not spill into the
    // next row. The low seven bits plus 1 give a length of 1 to 128, and the high bit chooses
    // copying over skipping. For w = 10, the control byte 0x03 skips 4 pixels and 0x85 then copies
    // 6.
    for (int32_t r = 0; r < h; ++r) {
        RowWriter row(canvas, left, top + r);
        int32_t covered = 0;
        while (covered < w) {
            uint8_t b = 0;
            if (!in.Next(b))
                return false;
            const int32_t n = (b & 0x7F) + 1;
            if (covered + n > w)
                return false;
            if ((b & 0x80) == 0) {
                covered += n; // skipped pixels keep the previous frame's colour
                continue;
            }
            // A copy run of the pair method whose next byte is the marker is pair-packed.
            ByteCursor peek = in;
            // Looking ahead on a copy of the cursor leaves the byte unread when it is not the
            // marker, since it is then the run's first pixel.
            uint8_t marker = 0;
            if (pairs && peek.Next(marker) && marker == kPairMarker) {
                in = peek;
                if (!PairRun(in, row, covered, n))
                    return false;
                covered += n;
                continue;
            }
            const uint8_t* bytes = in.Take(static_cast<size_t>(n));
            if (bytes == nullptr)
                return false;
            row.Copy(covered, bytes, n);
            covered += n;
        }
    }
    return true;
}

} // namespace

bool ParseVmdHeader(const uint8_t* b, size_t size, uint64_t fileLength, VmdHeader& h,
                    std::string& error) {
    if (size < 2) {
        error = "the file is shorter than its header length";
        return false;
    }
    h.length = LoadU16(b);
    if (h.length < kVmdMinHeaderLength) {
        error = ZilFormatArgs("its header length %u is below %u", h.length, kVmdMinHeaderLength);
        return false;
    }
    // The length word does not count its own two bytes, hence the + 2.
    if (size < kVmdHeaderEnd || uint64_t{h.length} + 2 > fileLength) {
        error = "the file is shorter than its header";
        return false;
    }
    // The fields are stored before they are checked, so after a false answer the header may hold
    // refused values and must not be used.
    h.frameCount = I16(b + kVmdFrameCount);
    h.x = I16(b + kVmdX);
    h.y = I16(b + kVmdY);
    h.width = I16(b + kVmdWidth);
    h.height = I16(b + kVmdHeight);
    h.flags = LoadU16(b + kVmdFlags);
    h.partsPerFrame = LoadU16(b + kVmdPartsPerFrame);
    h.firstFramePos = LoadU32(b + kVmdFirstFramePos);
    std::memcpy(h.palette, b + kVmdPalette, kVmdPaletteBytes);
    h.frameDataSize = LoadU32(b + kVmdFrameDataSize);
    h.videoBufferSize = LoadU32(b + kVmdVideoBufferSize);
    h.soundFreq = I16(b + kVmdSoundFreq);
    h.sliceSize = I16(b + kVmdSliceSize);
    h.slicesCount = LoadU16(b + kVmdSlicesCount);
    h.soundFlags = LoadU16(b + kVmdSoundFlags);
    h.frameInfoOffset = LoadU32(b + kVmdFrameInfoOffset);

    if (h.frameCount <= 0) {
        error = ZilFormatArgs("its frame count %d is not positive", h.frameCount);
        return false;
    }
    if (h.width <= 0 || h.height <= 0) {
        error = ZilFormatArgs("its frame size %d x %d is empty", h.width, h.height);
        return false;
    }
    if (h.partsPerFrame == 0) {
        error = "its frames have no parts";
        return false;
    }
    // Computed in 64 bits so that large counts cannot wrap past the check. 100 frames of 4 parts
    // need 100 x (6 + 4 x 16) = 7000 bytes.
    const uint64_t tables = uint64_t{static_cast<uint16_t>(h.frameCount)} *
                            (kVmdFrameEntrySize + uint64_t{h.partsPerFrame} * kVmdPartRecordSize);
    if (uint64_t{h.frameInfoOffset} + tables > fileLength) {
        error = ZilFormatArgs("its frame table of %d frames of %u parts lies past the end",
                              h.frameCount, h.partsPerFrame);
        return false;
    }
    if (h.firstFramePos > fileLength) {
        error = "its first frame lies past the end";
        return false;
    }
    // No part is larger than the file that holds it.
    if (h.frameDataSize > fileLength || h.frameDataSize > kVmdMaxBufferSize ||
        h.videoBufferSize > kVmdMaxBufferSize) {
        error = ZilFormatArgs("its part sizes %u and %u are too large", h.frameDataSize,
                              h.videoBufferSize);
        return false;
    }
    if (h.HasSound()) {
        // Negative sizes other than INT16_MIN pass; that one has no positive counterpart in 16
        // bits.
        if (h.sliceSize == 0 || h.sliceSize == INT16_MIN) {
            error = ZilFormatArgs("its sound slice size %d is not usable", h.sliceSize);
            return false;
        }
        if (h.slicesCount == 0 || h.slicesCount > kVmdMaxSlots) {
            error =
                ZilFormatArgs("its %u sound slots are not 1 to %d", h.slicesCount, kVmdMaxSlots);
            return false;
        }
        if (h.soundFreq <= 0) {
            error = ZilFormatArgs("its sound rate %d is not positive", h.soundFreq);
            return false;
        }
    }
    return true;
}

// Needs 16 readable bytes. The byte at 6 is taken twice, alone as the slice kind and as part of
// the left edge, so which of the two has meaning depends on the part's type.
VmdPart ReadVmdPart(const uint8_t* r) {
    VmdPart p;
    p.type = r[0];
    p.size = LoadU32(r + 2);
    p.kind = r[6];
    p.left = I16(r + 6);
    p.top = I16(r + 8);
    p.right = I16(r + 10);
    p.bottom = I16(r + 12);
    p.flags = LoadU16(r + 14);
    return p;
}

// Changes only bytes 6 to 13, leaving type, size and flags as they are. As ReadVmdPart takes kind
// from byte 6, a sound record would lose its slice kind here.
void WriteVmdPartRect(uint8_t* r, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    StoreU16(r + 6, static_cast<uint16_t>(left));
    StoreU16(r + 8, static_cast<uint16_t>(top));
    StoreU16(r + 10, static_cast<uint16_t>(right));
    StoreU16(r + 12, static_cast<uint16_t>(bottom));
}

namespace {

// Copies a match of length bytes from `back` bytes behind o (back >= 1, all of them
// written already): a short distance repeats its pattern, doubling the copied part.
inline void CopyMatch(uint8_t* o, size_t back, size_t length) {
    const uint8_t* from = o - back;
    if (back >= length) {
        std::memcpy(o, from, length);
        return;
    }
    // memcpy must not be given overlapping ranges, so the pattern is laid down once and then
    // copied from the start of the match. For back = 2 and length = 7 the pieces are 2, 2 and 3
    // bytes.
    std::memcpy(o, from, back);
    size_t copied = back;
    while (copied < length) {
        const size_t n = std::min(copied, length - copied);
        std::memcpy(o + copied, o, n);
        copied += n;
    }
}

// CopyMatch with room for 8 bytes written past the match (the bulk path).
inline void CopyMatchFast(uint8_t* o, size_t back, size_t length) {
    const uint8_t* from = o - back;
    // Whole 8-byte pieces may write up to 7 bytes too many: a length of 9 writes 16. The caller
    // moves on by the true length, so later output covers the excess.
    if (back >= 8) {
        // Each 8-byte piece reads bytes at least 8 places back, all written already.
        for (size_t i = 0; i < length; i += 8)
            std::memcpy(o + i, from + i, 8);
    } else if (back == 1) {
        std::memset(o, from[0], length);
    } else {
        // At distances 2 to 7 the source can include bytes this very loop has just written, so
        // they go one at a time and in order.
        for (size_t i = 0; i < length; ++i)
            o[i] = from[i];
    }
}

} // namespace

// The window is never held: a window byte is the output byte as many places back as it
// lies behind the window position, or the window's fill when the output is not that long
// yet. The last match stops at the stated size.
int64_t VmdUnpackLzss(const uint8_t* in, size_t size, uint8_t* out, size_t capacity) {
    if (size < 4)
        return -1;
    const size_t target = LoadU32(in);
    // Refused before anything is written; from here on target is the limit that guards the output.
    if (target > capacity)
        return -1;
    size_t at = 4;
    size_t start = kLzssStartPos;
    bool extended = false;
    // The marker changes two things, the starting window position and the meaning of length code
    // 15. Without it, the bytes at 4 are already the first group of items.
    if (size >= 8 && LoadU32(in + 4) == kVmdLzssMarker) {
        at = 8;
        start = kLzssMarkerStartPos;
        extended = true;
    }
    // A group of eight items reads at most 25 bytes and writes at most 8 x 273 (and 8
    // more in the bulk copy).
    constexpr size_t kGroupIn = 1 + 8 * 3;
    // This comes to 8 x 273 + 8 = 2192 bytes. Closer than that to the target, the checked loop
    // below takes over.
    constexpr size_t kGroupOut = 8 * (kLzssLongBase + 255) + 8;
    size_t produced = 0;
    while (produced < target) {
        if (at >= size)
            return -1;
        if (size - at >= kGroupIn && target - produced >= kGroupOut && produced >= kLzssWindow) {
            // The common case: no bound is near and every window byte is in the output.
            unsigned flags = in[at++];
            for (int bit = 0; bit < 8; ++bit, flags >>= 1) {
                if ((flags & 1) != 0) {
                    out[produced++] = in[at++];
                    continue;
                }
                const unsigned b0 = in[at], b1 = in[at + 1];
                at += 2;
                size_t length = (b1 & 0x0F) + kLzssMinMatch;
                if (extended && (b1 & 0x0F) == kLzssLongCode)
                    length = in[at++] + size_t{kLzssLongBase};
                // The offset has 12 bits: b0 holds the low eight and the upper half of b1 the high
                // four, while the lower half of b1 is the length code. b0 = 0x34 and b1 = 0x12
                // give offset 0x134 and length 5.
                const size_t offset = b0 | (b1 >> 4) << 8;
                const size_t back = ((start + produced) - offset) & kLzssWindowMask;
                CopyMatchFast(out + produced, back == 0 ? kLzssWindow : back, length);
                produced += length;
            }
            continue;
        }
        unsigned flags = in[at++];
        // Flag bits are used from the lowest up, a set bit for a literal byte and a clear one for
        // a match. The test on produced drops the flags left over once the target is reached.
        for (int bit = 0; bit < 8 && produced < target; ++bit, flags >>= 1) {
            if ((flags & 1) != 0) {
                if (at >= size)
                    return -1;
                out[produced++] = in[at++];
                continue;
            }
            if (size - at < 2)
                return -1;
            const unsigned b0 = in[at], b1 = in[at + 1];
            at += 2;
            const size_t offset = b0 | (b1 >> 4) << 8;
            size_t length = (b1 & 0x0F) + kLzssMinMatch;
            if (extended && (b1 & 0x0F) == kLzssLongCode) {
                if (at >= size)
                    return -1;
                length = in[at++] + size_t{kLzssLongBase};
            }
            length = std::min(length, target - produced);
            // How far back the window position lies: 1 to 4096.
            const size_t position = (start + produced) & kLzssWindowMask;
            // The unsigned subtraction may wrap below zero, and the mask puts it right: after 20
            // bytes from start 4078 the position is 2, and offset 4090 gives a distance of 8. A
            // result of 0 means a full window back.
            size_t back = (position - offset) & kLzssWindowMask;
            if (back == 0)
                back = kLzssWindow;
            uint8_t* o = out + produced;
            // A match can begin before the output does. With produced = 5 and back = 8, the first
            // three bytes are fill and the fourth is out[0].
            if (back <= produced)
                CopyMatch(o, back, length);
            else
                for (size_t i = 0; i < length; ++i)
                    o[i] = produced + i >= back ? out[produced + i - back] : kLzssFill;
            produced += length;
        }
    }
    return static_cast<int64_t>(produced);
}

bool VmdDrawPicture(uint8_t method, const uint8_t* data, size_t size, const VmdCanvas& canvas,
                    int32_t left, int32_t top, int32_t w, int32_t h) {
    // An empty rectangle counts as drawn, whatever the data holds.
    if (w <= 0 || h <= 0)
        return true;
    ByteCursor in(data, size);
    // The method has to arrive without the kVmdPacked bit, since 0x81 matches no case and would
    // draw nothing.
    switch (method) {
    case kVmdMethodRuns:
        return DrawRuns(false, in, canvas, left, top, w, h);
    case kVmdMethodPairRuns:
        return DrawRuns(true, in, canvas, left, top, w, h);
    case kVmdMethodRaw:
        // Raw data is measured before the first row, so a short part leaves the canvas untouched.
        // The run methods find an error only on the way and leave what they have drawn so far.
        if (size < static_cast<size_t>(w) * static_cast<size_t>(h))
            return false;
        for (int32_t r = 0; r < h; ++r) {
            RowWriter row(canvas, left, top + r);
            row.Copy(0, data + static_cast<size_t>(r) * w, w);
        }
        return true;
    default:
        return true; // other methods draw nothing
    }
}

uint32_t VmdSliceBytes(int32_t sliceSize, int bits, int channels) {
    // A 16-bit slice stores a two-byte starting sample per channel and one byte for each further
    // sample, hence one extra byte per channel: 1000 samples in stereo take 4 + 999 x 2 = 2002
    // bytes. The cast to unsigned requires a positive sliceSize.
    const uint32_t n = static_cast<uint32_t>(sliceSize) * static_cast<uint32_t>(channels);
    return bits == 16 ? n + static_cast<uint32_t>(channels) : n;
}

void VmdExpandSlice16(const uint8_t* in, int32_t sliceSize, int channels, uint8_t* out) {
    DpcmState state;
    // The starting samples serve twice, as the first output samples and as the predictors the
    // codes build on.
    for (int c = 0; c < channels; ++c) {
        state.predictor[c] = I16(in + 2 * c);
        std::memcpy(out + 2 * c, in + 2 * c, 2);
    }
    AudioSampleFormat format;
    format.bits = 16;
    format.channels = channels;
    format.kind = 1;
    // The starting samples have no code, hence the - 1. sliceSize must be at least 1, or the
    // conversion to size_t would give a huge count.
    const size_t codes = static_cast<size_t>(sliceSize - 1) * static_cast<size_t>(channels);
    DpcmDecode(in + 2 * channels, codes, out + 2 * channels, format, state);
}
