/*
 * Writes VMD movies: pictures and sound slices are encoded into parts, the parts are gathered by
 * frame, and Bytes puts out header, tables and part data. The Add calls encode at once, so pixels,
 * frame palettes and the sound format must be set before the parts that use them. The origin is
 * applied only in Bytes. Pictures become skip and literal runs, or plain pixels, with LZSS on top
 * if asked for; 16-bit sound becomes DPCM codes. Parts beyond mPartsPerFrame are left out of both
 * the table and the data.
 */
#include "VmdWriter.h"

#include "AudioFormat.h"
#include "ByteWriter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint16_t kHeaderLength = 814;
// The length word does not count itself: 2 + 814.
constexpr uint32_t kHeaderEnd = 816;
constexpr size_t kWindow = 4096;
constexpr size_t kWindowMask = kWindow - 1;
// Window positions where the first byte of data lies, without and with the marker. 4078 is 4096 -
// 18, the window less the longest plain match.
constexpr size_t kStart = 4078;
constexpr size_t kMarkerStart = 273;
constexpr uint32_t kMarker = 0x56781234;
// Both lengths have 7 bits. Skip and literal runs store n - 1 and so reach 128, while pair counts
// are stored as they are and stop at 127.
constexpr int kMaxRun = 128;
constexpr int kMaxPairs = 127;
// Bounds the search at each position; a higher limit may find longer matches but takes more time.
constexpr int kChainLimit = 48;

// The 16-bit DPCM step of each code, as the kernel decodes it.
std::array<int32_t, 256> Dpcm16Steps() {
    std::array<int32_t, 256> steps{};
    AudioSampleFormat format;
    format.bits = 16;
    format.channels = 1;
    format.kind = 1;
    // Decoding each code alone, from a fresh state with predictor 0, yields its step. The table
    // thus follows DpcmDecode and needs no copy of its values here.
    for (int code = 0; code < 256; ++code) {
        DpcmState state;
        state.predictor[0] = 0;
        const uint8_t in = static_cast<uint8_t>(code);
        uint8_t out[2];
        DpcmDecode(&in, 1, out, format, state);
        steps[static_cast<size_t>(code)] = static_cast<int16_t>(out[0] | out[1] << 8);
    }
    return steps;
}

// The code that brings the predictor nearest to the target, and the new predictor.
uint8_t DpcmCode(int32_t& predictor, int32_t target) {
    static const std::array<int32_t, 256> steps = Dpcm16Steps();
    int best = 0;
    int64_t bestError = INT64_MAX;
    int32_t bestValue = predictor;
    for (int code = 0; code < 256; ++code) {
        // The sum wraps to 16 bits before it is compared: 32000 plus a step of 1000 becomes
        // -32536, which is then far from a high target and loses to other codes.
        const int32_t value = static_cast<int16_t>(
            static_cast<uint16_t>(predictor + steps[static_cast<size_t>(code)]));
        const int64_t error = std::llabs(int64_t{value} - target);
        if (error < bestError) {
            bestError = error;
            best = code;
            bestValue = value;
        }
    }
    // Carries on from the value the decoder will reach, not from the target, so the errors of
    // single samples do not add up.
    predictor = bestValue;
    return static_cast<uint8_t>(best);
}

// Packs n bytes as pairs, with the first byte sent ahead when n is odd. A count below 0x80 is
// followed by one pair to repeat; 0x80 | count is followed by that many pairs. The bytes 5 1 2 1 2
// 1 2 become 05, then 03 01 02. The reader must know n, as no end mark is written.
void PairPacked(const uint8_t* p, int n, std::string& out) {
    int at = 0;
    if ((n & 1) != 0)
        out.push_back(static_cast<char>(p[at++]));
    const int pairs = n / 2;
    int i = 0;
    auto same = [&](int a, int b) {
        return p[at + 2 * a] == p[at + 2 * b] && p[at + 2 * a + 1] == p[at + 2 * b + 1];
    };
    while (i < pairs) {
        int repeat = 1;
        while (i + repeat < pairs && repeat < kMaxPairs && same(i, i + repeat))
            ++repeat;
        if (repeat >= 2) {
            out.push_back(static_cast<char>(repeat));
            out.append(reinterpret_cast<const char*>(p + at + 2 * i), 2);
            i += repeat;
            continue;
        }
        // The pair at i is known to differ from the next one. The run then stops before a pair
        // that equals its follower, so that the next round can code it as a repeat.
        int literal = 1;
        while (i + literal < pairs && literal < kMaxPairs &&
               !(i + literal + 1 < pairs && same(i + literal, i + literal + 1)))
            ++literal;
        out.push_back(static_cast<char>(0x80 | literal));
        out.append(reinterpret_cast<const char*>(p + at + 2 * i), static_cast<size_t>(2 * literal));
        i += literal;
    }
}

} // namespace

// Writes the unpacked size, the marker if wanted, then groups of a flag byte and up to eight
// items. A set flag bit, counted from the lowest, means a literal byte; a clear one means a match,
// given by window position and length. Each step takes the longest match found, without looking
// ahead for a better one.
std::string VmdLzssPack(const std::vector<uint8_t>& data, bool marker) {
    ByteWriter w;
    w.U32(static_cast<uint32_t>(data.size()));
    if (marker)
        w.U32(kMarker);
    const size_t start = marker ? kMarkerStart : kStart;
    // A 4-bit code stands for lengths 3 to 18. With the marker, code 15 adds a byte, which reaches
    // 18 + 255 = 273.
    const size_t longest = marker ? 273 : 18;
    std::string out = w.Take();
    // Hash chains over three-byte prefixes of the data already written.
    std::vector<int32_t> head(1 << 16, -1), prev(data.size(), -1);
    // Reads three bytes, so i + 3 must not pass the end; both callers check this. Different
    // prefixes can share a hash, which is why candidates are compared byte by byte.
    auto hash = [&](size_t i) {
        return (static_cast<uint32_t>(data[i]) << 8 ^ static_cast<uint32_t>(data[i + 1]) << 4 ^
                data[i + 2]) &
               0xFFFF;
    };
    size_t i = 0;
    while (i < data.size()) {
        const size_t flagAt = out.size();
        out.push_back(0);
        uint8_t flags = 0;
        for (int bit = 0; bit < 8 && i < data.size(); ++bit) {
            size_t bestLength = 0, bestFrom = 0;
            if (i + 3 <= data.size()) {
                int32_t cand = head[hash(i)];
                for (int n = 0; cand >= 0 && n < kChainLimit;
                     ++n, cand = prev[static_cast<size_t>(cand)]) {
                    const size_t from = static_cast<size_t>(cand);
                    // The farthest distance is 4077, or 3822 with the marker. Chains run from the
                    // newest position to the oldest, so all later candidates are too far as well.
                    if (i - from > kWindow - longest - 1)
                        break;
                    size_t len = 0;
                    // The source may run past i into the bytes being matched, which suits a
                    // decoder that copies byte by byte: ten equal bytes become one literal and a
                    // match of 9.
                    while (len < longest && i + len < data.size() &&
                           data[from + len] == data[i + len])
                        ++len;
                    if (len > bestLength) {
                        bestLength = len;
                        bestFrom = from;
                    }
                }
            }
            size_t taken = 1;
            if (bestLength >= 3) {
                // An absolute window position, not a distance: without the marker, bestFrom 20
                // gives (4078 + 20) & 4095 = 2.
                const size_t offset = (start + bestFrom) & kWindowMask;
                // With the marker a code of 15 is a long match whose length follows.
                const bool longMatch = marker && bestLength >= 18;
                const size_t code = longMatch ? 15 : bestLength - 3;
                out.push_back(static_cast<char>(offset & 0xFF));
                // The upper half holds the top 4 bits of the position: position 0x234 and length 7
                // give the bytes 34 24.
                out.push_back(static_cast<char>((offset >> 8) << 4 | code));
                if (longMatch)
                    out.push_back(static_cast<char>(bestLength - 18));
                taken = bestLength;
            } else {
                flags |= static_cast<uint8_t>(1u << bit);
                out.push_back(static_cast<char>(data[i]));
            }
            // Positions inside a match are entered in the chains too, so later matches can start
            // there.
            for (size_t k = 0; k < taken; ++k, ++i)
                if (i + 3 <= data.size()) {
                    const uint32_t h = hash(i);
                    prev[i] = head[h];
                    head[h] = static_cast<int32_t>(i);
                }
        }
        // The flags are complete only after the group's items. The byte is found by index because
        // out may have been reallocated.
        out[flagAt] = static_cast<char>(flags);
    }
    return out;
}

VmdWriter::VmdWriter(int16_t width, int16_t height, int frameCount, int partsPerFrame)
    : mWidth(width), mHeight(height), mPartsPerFrame(partsPerFrame),
      mFrames(static_cast<size_t>(frameCount)), mPixels(static_cast<size_t>(frameCount)),
      mFramePalettes(static_cast<size_t>(frameCount)) {
    // A grey ramp from 0 to 63, in steps of four colours, until another palette is set.
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 3; ++k)
            mPalette[static_cast<size_t>(3 * i + k)] = static_cast<uint8_t>(i / 4);
}

void VmdWriter::SetOrigin(int16_t x, int16_t y) {
    mX = x;
    mY = y;
}

void VmdWriter::SetSound(int16_t rate, int bits, int channels, int sliceSize, int slots,
                         uint16_t soundFlags) {
    mSound = true;
    mRate = rate;
    mBits = bits;
    mChannels = channels;
    mSliceSize = sliceSize;
    mSlots = slots;
    mSoundFlags = soundFlags;
}

void VmdWriter::SetFramePixels(int frame, std::vector<uint8_t> pixels) {
    mPixels[static_cast<size_t>(frame)] = std::move(pixels);
}

void VmdWriter::SetFramePalette(int frame, const VmdRgb& palette) {
    mFramePalettes[static_cast<size_t>(frame)] = palette;
}

std::string VmdWriter::PictureData(int frame, const VmdPictureSpec& spec) const {
    std::string out;
    if (spec.paletteChange) {
        const auto [first, last] = *spec.paletteChange;
        out.push_back(static_cast<char>(first));
        out.push_back(static_cast<char>(last));
        const VmdRgb& p = mFramePalettes[static_cast<size_t>(frame)];
        // Both ends are included: first 10 and last 12 write three colours, 9 bytes.
        for (int i = first; i <= last; ++i)
            out.append(reinterpret_cast<const char*>(p.data() + 3 * i), 3);
    }
    if (spec.noPicture)
        return out;
    const std::vector<uint8_t>& now = mPixels[static_cast<size_t>(frame)];
    // Frame 0, or a frame whose predecessor has no pixels, has nothing to compare with, so its
    // rows are coded without skips.
    const std::vector<uint8_t>* before =
        frame > 0 && !mPixels[static_cast<size_t>(frame - 1)].empty()
            ? &mPixels[static_cast<size_t>(frame - 1)]
            : nullptr;
    // The rectangle's edges are inclusive: left 10 and right 19 are 10 pixels.
    const int w = spec.right - spec.left + 1, h = spec.bottom - spec.top + 1;
    std::vector<uint8_t> body;
    auto pixel = [&](const std::vector<uint8_t>& f, int x, int y) {
        return f[static_cast<size_t>(spec.top + y) * static_cast<size_t>(mWidth) +
                 static_cast<size_t>(spec.left + x)];
    };
    for (int y = 0; y < h; ++y) {
        if (spec.method == 2) {
            for (int x = 0; x < w; ++x)
                body.push_back(pixel(now, x, y));
            continue;
        }
        int x = 0;
        while (x < w) {
            auto skips = [&](int at) {
                return before != nullptr && pixel(now, at, y) == pixel(*before, at, y);
            };
            int n = 0;
            if (skips(x)) {
                // Pixels equal to the previous frame are only counted. Runs end with the row and
                // at 128: 200 unchanged pixels give 7F 47.
                while (x + n < w && n < kMaxRun && skips(x + n))
                    ++n;
                body.push_back(static_cast<uint8_t>(n - 1));
                x += n;
                continue;
            }
            while (x + n < w && n < kMaxRun && !skips(x + n))
                ++n;
            std::vector<uint8_t> run;
            for (int k = 0; k < n; ++k)
                run.push_back(pixel(now, x + k, y));
            body.push_back(static_cast<uint8_t>(0x80 | (n - 1)));
            // In method 3 a 255 after the run byte announces pair packing. A run whose first pixel
            // is 255 must therefore be packed even when short, or that pixel would be read as the
            // announcement; a single 255 becomes 80 FF FF.
            if (spec.method == 3 && (n >= 4 || run[0] == 255)) {
                body.push_back(255);
                std::string packed;
                PairPacked(run.data(), n, packed);
                body.insert(body.end(), packed.begin(), packed.end());
            } else {
                body.insert(body.end(), run.begin(), run.end());
            }
            x += n;
        }
    }
    if (spec.lzss) {
        // The high bit of the method byte says that the body is LZSS-packed. The palette part
        // before it stays unpacked.
        out.push_back(static_cast<char>(0x80 | spec.method));
        out += VmdLzssPack(body, spec.marker);
    } else {
        out.push_back(static_cast<char>(spec.method));
        out.append(reinterpret_cast<const char*>(body.data()), body.size());
    }
    return out;
}

void VmdWriter::AddPicture(int frame, const VmdPictureSpec& spec) {
    Part p;
    p.type = 2;
    p.rect = {spec.left, spec.top, spec.right, spec.bottom};
    // Makes Bytes add the origin to the rectangle, so SetOrigin may still be called after this.
    p.inFrame = true;
    p.flags = static_cast<uint16_t>(spec.flags | (spec.paletteChange ? 0x0200 : 0));
    p.data = PictureData(frame, spec);
    mFrames[static_cast<size_t>(frame)].push_back(std::move(p));
}

std::string VmdWriter::SliceBytes(const std::vector<int16_t>& samples) const {
    std::string out;
    if (mBits == 8) {
        for (int16_t s : samples)
            out.push_back(static_cast<char>(s & 0xFF));
        return out;
    }
    ByteWriter w;
    int32_t predictor[2] = {0, 0};
    // The first sample of each channel is stored whole and starts its predictor, so a 16-bit slice
    // needs at least mChannels samples. Ten stereo values take 2 * 2 + 8 = 12 bytes.
    for (int c = 0; c < mChannels; ++c) {
        predictor[c] = samples[static_cast<size_t>(c)];
        w.I16(samples[static_cast<size_t>(c)]);
    }
    // Samples are interleaved, and each channel follows its own predictor: in stereo, samples 2, 4
    // and 6 use predictor 0.
    for (size_t i = static_cast<size_t>(mChannels); i < samples.size(); ++i)
        w.U8(DpcmCode(predictor[i % static_cast<size_t>(mChannels)], samples[i]));
    return w.Take();
}

void VmdWriter::AddSlice(int frame, const std::vector<int16_t>& samples) {
    Part p;
    p.type = 1;
    p.low = 1;
    p.data = SliceBytes(samples);
    mFrames[static_cast<size_t>(frame)].push_back(std::move(p));
}

// The part has no data; its low value alone tells it from the other sound parts.
void VmdWriter::AddSilentSlice(int frame) {
    Part p;
    p.type = 1;
    p.low = 3;
    mFrames[static_cast<size_t>(frame)].push_back(std::move(p));
}

void VmdWriter::AddOpeningSound(int frame, uint32_t mask,
                                const std::vector<std::vector<int16_t>>& slices,
                                const std::vector<int16_t>* lead) {
    Part p;
    p.type = 1;
    p.low = 2;
    ByteWriter w;
    w.U32(mask);
    p.data = w.Take();
    if (lead != nullptr)
        p.data += SliceBytes(*lead);
    // Each slice is encoded by itself, with new predictors, after the mask and the lead. The mask
    // is written as given and not compared with the number of slices.
    for (const auto& s : slices)
        p.data += SliceBytes(s);
    mFrames[static_cast<size_t>(frame)].push_back(std::move(p));
}

// Bytes writes kindOrLow for type 1 only, and rect and flags for the other types only.
void VmdWriter::AddRawPart(int frame, uint8_t type, const std::string& data, uint8_t kindOrLow,
                           std::array<int16_t, 4> rect, uint16_t flags) {
    Part p;
    p.type = type;
    p.low = kindOrLow;
    p.rect = rect;
    p.flags = flags;
    p.data = data;
    mFrames[static_cast<size_t>(frame)].push_back(std::move(p));
}

std::string VmdWriter::Bytes() const {
    const uint32_t frames = static_cast<uint32_t>(mFrames.size());
    // 6 bytes for each frame and 16 for each part place: 10 frames of 2 parts take 60 + 320 = 380,
    // so the part data starts at 816 + 380 = 1196.
    const uint32_t tables = frames * 6 + frames * static_cast<uint32_t>(mPartsPerFrame) * 16;
    uint32_t largestPart = 0, largestPicture = static_cast<uint32_t>(mWidth) * mHeight;
    for (const auto& f : mFrames)
        for (const Part& p : f)
            largestPart = std::max(largestPart, static_cast<uint32_t>(p.data.size()));
    ByteWriter w;
    w.U16(mHeaderLength.value_or(kHeaderLength));
    w.U16(0);
    w.U16(0);
    w.I16(static_cast<int16_t>(frames));
    w.I16(mX);
    w.I16(mY);
    w.I16(mWidth);
    w.I16(mHeight);
    w.U16((mSeparatePalette ? 0x0200 : 0) | (mSound ? 0x1000 : 0));
    w.U16(static_cast<uint32_t>(mPartsPerFrame));
    w.U32(kHeaderEnd + tables);
    w.U32(0);
    w.Bytes(mPalette.data(), mPalette.size());
    w.U32(mFrameDataSize.value_or(largestPart));
    // Room for any picture of the frame and its packing.
    w.U32(mVideoBufferSize.value_or(largestPicture + largestPart));
    w.I16(mSound ? mRate : 0);
    // The sign carries the sample size: a slice size of 1000 is stored as -1000 for 16-bit sound.
    w.I16(mSound ? (mBits == 16 ? -mSliceSize : mSliceSize) : 0);
    w.U16(mSound ? static_cast<uint32_t>(mSlots) : 0);
    w.U16(static_cast<uint32_t>(mSoundFlags | (mChannels == 2 ? 0x0200 : 0)));
    // The last header field, ending at byte 816, which is also the offset it stores: the frame
    // table follows directly.
    w.U32(kHeaderEnd);
    for (uint32_t f = 0; f < frames; ++f) {
        const bool mark =
            std::find(mMarks.begin(), mMarks.end(), static_cast<int>(f)) != mMarks.end();
        w.U8(0);
        w.U8(mark ? 1 : 0);
        w.U32(0);
    }
    for (const auto& f : mFrames)
        for (int i = 0; i < mPartsPerFrame; ++i) {
            // Frames with fewer parts still fill all their places, which keeps the table at the
            // size computed in tables.
            if (static_cast<size_t>(i) >= f.size()) {
                w.Fill(16);
                continue;
            }
            const Part& p = f[static_cast<size_t>(i)];
            w.U8(p.type);
            w.U8(0);
            w.U32(static_cast<uint32_t>(p.data.size()));
            // Either branch writes 10 bytes after the 6 above, so an entry is 16 bytes whatever
            // its type.
            if (p.type == 1) {
                w.U8(p.low);
                w.Fill(9);
            } else {
                // Pictures of the frame are placed by the movie's origin.
                const int16_t dx = p.inFrame ? mX : 0, dy = p.inFrame ? mY : 0;
                w.I16(p.rect[0] + dx);
                w.I16(p.rect[1] + dy);
                w.I16(p.rect[2] + dx);
                w.I16(p.rect[3] + dy);
                w.U16(p.flags);
            }
        }
    // Same order and same limit as the table, which stores sizes but no offsets; a part written
    // here without an entry would shift all data after it.
    for (const auto& f : mFrames)
        for (size_t i = 0; i < f.size() && i < static_cast<size_t>(mPartsPerFrame); ++i)
            w.Bytes(f[i].data);
    return w.Take();
}
