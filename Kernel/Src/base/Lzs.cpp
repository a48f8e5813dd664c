// The LZS codec: a hash-chain compressor that is one byte behind its input and a
// decompressor that copies straight into the caller's output, keeping the last 2048
// bytes of each call in the ring for the matches of the next one.
#include "Lzs.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr uint32_t kRingMask = 2047;
constexpr uint32_t kHashMask = 2047;
constexpr uint16_t kNoLink = 0xF800;
// Candidates are taken while closer than this many bytes.
constexpr uint32_t kMaxDistance = 1941;
constexpr uint8_t kProbes = 8;
// One aging step per this many positions keeps every head well inside 16 bits.
constexpr uint16_t kAgingStride = 24;
constexpr uint16_t kAgingLimit = 0x3000;
// Heads aged when a stream is finished.
constexpr uint32_t kFinishAging = 89;
// Room the compressor needs before it takes a byte: one item (at most 17 bits) on top of
// the at most 7 bits pending in the accumulator gives at most 3 whole bytes.
constexpr int32_t kStepRoom = 3;
constexpr uint32_t kEndMarker = 0x180; // 1 1 0000000

enum CompressState : uint8_t { kNothing, kLiteral, kShort, kLong };
enum DecodePhase : uint8_t { kItem, kCopy, kLength, kGroup };
// Room the decompressor's fast path keeps in front of it: three common steps of up to 16
// bytes, each copying a whole 16-byte chunk.
constexpr ptrdiff_t kFastRoom = 64;

// Bit writer over the accumulator: whole bytes go out at once.
struct BitSink {
    uint32_t acc;
    uint32_t bits;
    uint8_t* out;

    void Put(uint32_t value, uint32_t count) {
        acc = (acc << count) | value;
        bits += count;
        while (bits >= 8) {
            bits -= 8;
            *out++ = static_cast<uint8_t>(acc >> bits);
        }
    }
    void Offset(uint32_t distance) {
        if (distance < 128)
            Put((3u << 7) | distance, 9);
        else
            Put((2u << 11) | distance, 13);
    }
    void ShortLength(uint32_t length) {
        if (length <= 4)
            Put(length - 2, 2);
        else
            Put(0xC | (length - 5), 4);
    }
};

// Hashes the pair (previous, byte) at pos into the chains; returns the distance to the
// previous position with the same hash (0 when none is within reach).
inline uint32_t InsertHash(LzsContext* cx, uint32_t pos, uint8_t previous, uint8_t byte) {
    uint32_t h = ((static_cast<uint32_t>(byte) << 3) ^ previous) & kHashMask;
    uint16_t old = cx->heads[h];
    cx->heads[h] = static_cast<uint16_t>(pos);
    uint32_t d = static_cast<uint16_t>(pos - old);
    if (d == 0 || d > kMaxDistance) {
        cx->links[pos & kRingMask] = kNoLink;
        return 0;
    }
    cx->links[pos & kRingMask] = static_cast<uint16_t>(0x10000 - d);
    return d;
}

// Walks one link down the chain from pos; 0 at the end of the chain.
inline uint32_t LinkStep(const LzsContext* cx, uint32_t pos) {
    uint16_t link = cx->links[pos & kRingMask];
    return link == kNoLink ? 0 : 0x10000u - link;
}

void FinishStream(LzsContext* cx, BitSink& sink) {
    switch (cx->state) {
    case kLiteral:
        sink.Put(cx->pending, 9);
        break;
    case kShort:
        sink.Offset(cx->matchDist);
        sink.ShortLength(cx->matchLen);
        break;
    case kLong:
        sink.Put(cx->matchLen, 4);
        break;
    default:
        break;
    }
    sink.Put(kEndMarker, 9);
    if (sink.bits != 0)
        sink.Put(0, 8 - sink.bits);
    // Put everything of this stream out of reach of the next one.
    for (uint32_t k = 0; k < kFinishAging; ++k)
        cx->heads[(cx->agingCursor + k) & kHashMask] = static_cast<uint16_t>(cx->position);
    cx->agingCursor = static_cast<uint16_t>((cx->agingCursor + kFinishAging) & kHashMask);
    cx->position += 2048;
    cx->streamStart = cx->position;
    cx->state = kNothing;
    cx->agingCount = 0;
}

// For a distance d below 8: the multiplier that repeats a d-byte pattern over a word,
// and the largest multiple of d that is at most 8 (where the pattern starts again).
constexpr auto kPatterns = [] {
    struct {
        uint64_t repeat[8];
        uint32_t step[8];
    } table{};
    for (uint32_t d = 1; d < 8; ++d) {
        for (uint32_t shift = 0; shift < 64; shift += 8 * d)
            table.repeat[d] |= uint64_t{1} << shift;
        table.step[d] = d * (8 / d);
    }
    return table;
}();

// Copies a match whose source lies in the output already (dist <= bytes written before
// out). Whole words are written: up to 15 bytes past len, inside the room.
inline void CopyMatch(uint8_t* out, uint32_t dist, uint32_t len) {
    const uint8_t* src = out - dist;
    uint64_t word;
    if (dist < 8) {
        // Overlapping its own output: the dist bytes before out repeated over a word,
        // stored wherever the pattern starts again.
        std::memcpy(&word, src, 8);
        word = (word & ((uint64_t{1} << (8 * dist)) - 1)) * kPatterns.repeat[dist];
        const uint32_t step = kPatterns.step[dist];
        for (uint32_t k = 0; k < len; k += step)
            std::memcpy(out + k, &word, 8);
        return;
    }
    // Each word reads only bytes written before it.
    if (dist >= 16) {
        for (uint32_t k = 0; k < len; k += 16) {
            uint8_t chunk[16];
            std::memcpy(chunk, src + k, 16);
            std::memcpy(out + k, chunk, 16);
        }
        return;
    }
    for (uint32_t k = 0; k < len; k += 8) {
        std::memcpy(&word, src + k, 8);
        std::memcpy(out + k, &word, 8);
    }
}

// The bytes the fast path's common step copies, whatever the item's length.
constexpr uint32_t kStepCopy = 16;

// Every byte value followed by the next ones: a read at value b starts with b, so a
// literal is stored the way a short match is copied.
constexpr auto kByteWords = [] {
    struct {
        uint8_t at[256 + kStepCopy];
    } table{};
    for (uint32_t k = 0; k < 256 + kStepCopy; ++k)
        table.at[k] = static_cast<uint8_t>(k);
    return table;
}();

// The length code 1111: 4-bit groups follow.
constexpr uint32_t kLongCode = 15;
// Bits of the longest item the fast path decodes in one step (11-bit offset, 4-bit
// length code, one 4-bit group); a refilled bit buffer holds at least 56 bits.
constexpr uint32_t kMaxStepBits = 21;
constexpr uint32_t kRefilledBits = 56;
// The longest match of the common step's copy.
constexpr uint32_t kMaxStepLength = kStepCopy;

// Tops the bit buffer up to at least 56 bits from 8 bytes of input; returns the bytes
// taken. The bits loaded past the count are the true next bits, so loading them twice is
// harmless.
[[gnu::always_inline]] inline uint32_t RefillWord(const uint8_t*& in, uint64_t& bits,
                                                  uint32_t& count) {
    uint64_t word;
    std::memcpy(&word, in, 8);
    bits |= __builtin_bswap64(word) >> count;
    const uint32_t taken = (63 - count) >> 3;
    in += taken;
    count |= 56;
    return taken;
}

// What the fast path needs of an item: the bits it takes, the bytes it gives, the least
// distance its source may have for the common step's copy, where its value lies in the
// bit buffer (a literal's byte, or a match's offset) and, for a long length, where its
// first 4-bit group lies. A literal takes 9 bits, gives 1 byte and copies from
// kByteWords (any distance passes); a match must not overlap its own output (distance
// at least its length); a long length leaves the common step when its first group
// makes it longer than the step's copy (or is 15: more groups follow).
struct ItemCode {
    uint8_t bits, length, minDist, valueShift;
    uint16_t valueMask;
    uint8_t groupShift, groupMask;
};
// The item table is indexed by an item's first two bits and the 8 bits that follow a
// 7-bit offset: the 7-bit form's length code is their upper half, the 11-bit form's
// their lower half. All fields come at once, without picking the form first.
constexpr uint32_t ItemIndex(uint64_t bits) {
    return static_cast<uint32_t>(((bits >> 54) & 0x300) | ((bits >> 47) & 0xFF));
}
constexpr ItemCode MakeItemCode(uint32_t index) {
    if (index < 0x200)
        return {9, 1, 0, 55, 0xFF, 0, 0};
    const bool shortForm = index >= 0x300;
    const uint32_t head = shortForm ? 9 : 13;
    const uint32_t code = shortForm ? (index >> 4) & 15 : index & 15;
    const uint8_t valueShift = shortForm ? 55 : 51;
    const uint16_t valueMask = shortForm ? 0x7F : 0x7FF;
    if (code == kLongCode)
        return {static_cast<uint8_t>(head + 8),      8,  8, valueShift, valueMask,
                static_cast<uint8_t>(64 - head - 8), 0xF};
    const uint32_t length = code < 12 ? 2 + (code >> 2) : code - 7;
    return {static_cast<uint8_t>(head + (code < 12 ? 2 : 4)),
            static_cast<uint8_t>(length),
            static_cast<uint8_t>(length),
            valueShift,
            valueMask,
            0,
            0};
}
constexpr auto kItemCodes = [] {
    struct {
        ItemCode at[1024];
    } table{};
    for (uint32_t k = 0; k < 1024; ++k)
        table.at[k] = MakeItemCode(k);
    return table;
}();
// What a long length's first group adds to the least distance: a group that makes the
// match longer than the step's copy puts it out of every distance's reach.
constexpr auto kGroupNeed = [] {
    struct {
        uint16_t at[16];
    } table{};
    for (uint32_t group = 0; group < 16; ++group)
        table.at[group] = static_cast<uint16_t>(8 + group <= kMaxStepLength ? group : 0x1000);
    return table;
}();

// One item from the first bits of the buffer, without branching on its kind: the item
// table gives its sizes and where its value lies, and a literal reads as a copy from
// kByteWords.
struct FastItem {
    const uint8_t* src; // where its bytes are copied from
    uint32_t dist;      // a match's offset field (0: the end marker, or 2048 back)
    uint32_t length;    // bytes it gives (of a long length: 8 and its first group)
    uint32_t bits;      // bits it takes (of a long length: with its first group)
    bool longLength;    // a long length (groups follow the length code)
    bool common;        // copied by the common step from a source within this output
};

// Once this call has written a whole window, every offset reaches into its output.
constexpr ptrdiff_t kWindow = 2048;

template <bool kWindowWritten>
[[gnu::always_inline]] inline FastItem ReadItem(uint64_t b, uint8_t* out, const uint8_t* outStart) {
    const ItemCode& code = kItemCodes.at[ItemIndex(b)];
    const uint32_t value = static_cast<uint32_t>(b >> code.valueShift) & code.valueMask;
    const uint32_t group = static_cast<uint32_t>(b >> code.groupShift) & code.groupMask;
    const bool isMatch = (b >> 63) != 0;
    FastItem item;
    item.dist = value;
    item.length = code.length + group;
    item.bits = code.bits;
    item.longLength = code.groupMask != 0;
    item.src = isMatch ? out - value : kByteWords.at + value;
    item.common = value >= code.minDist + kGroupNeed.at[group];
    if (!kWindowWritten)
        item.common &= !isMatch | (value <= static_cast<size_t>(out - outStart));
    return item;
}

// The fast path's reader, writer and bounds: it runs while at least 8 input bytes and
// kFastRoom bytes of room are left.
struct FastRun {
    const uint8_t* in;
    const uint8_t* inEnd;
    uint8_t* out;
    uint8_t* outStart;
    uint8_t* outEnd;
    uint64_t bits;
    uint32_t count;

    void Refill() { RefillWord(in, bits, count); }
    void Skip(uint32_t n) {
        bits <<= n;
        count -= n;
    }
};

enum class FastStop { kBounds, kRareItem, kWindowWritten };

// Common items, two or three per refill of the bit buffer, until the bounds are
// reached, an item is not a common one (left unread in rare) or, before a whole window
// is written, until it is.
template <bool kWindowWritten>
[[gnu::always_inline]] inline FastStop CommonItems(FastRun& run, FastItem& rare) {
    static_assert(2 * kMaxStepBits <= kRefilledBits);
    static_assert(3 * kMaxStepLength + kStepCopy <= kFastRoom);
    // The loop works on copies held in registers.
    const uint8_t* in = run.in;
    uint8_t* out = run.out;
    uint64_t bits = run.bits;
    uint32_t count = run.count;
    FastStop why = FastStop::kBounds;
    while (run.inEnd - in >= 8 && run.outEnd - out >= kFastRoom) { // the bounds
        if (!kWindowWritten && out - run.outStart >= kWindow) {
            why = FastStop::kWindowWritten;
            break;
        }
        RefillWord(in, bits, count);
        // Two or three steps a refill, written out: each returns false at an item that
        // is not a common one.
        auto step = [&] {
            const FastItem item = ReadItem<kWindowWritten>(bits, out, run.outStart);
            if (!item.common) [[unlikely]] {
                rare = item;
                return false;
            }
            static_assert(kStepCopy == 2 * 8);
            uint64_t words[2];
            std::memcpy(&words[0], item.src, 8);
            std::memcpy(&words[1], item.src + 8, 8);
            std::memcpy(out, &words[0], 8);
            std::memcpy(out + 8, &words[1], 8);
            out += item.length;
            bits <<= item.bits;
            count -= item.bits;
            return true;
        };
        if (!step() || !step() || (count >= kMaxStepBits && !step())) {
            why = FastStop::kRareItem;
            break;
        }
    }
    run.in = in;
    run.out = out;
    run.bits = bits;
    run.count = count;
    return why;
}

// The decompressor's fast path: whole items within the bounds of FastRun. A match whose
// source lies before this call's output, whose length runs past the input, or that does
// not fit is handed back (true, with its distance, the length known so far and whether
// more length groups follow) for the exact path; false when the run stops at an item
// boundary. Kept out of line so that its loop has the registers to itself.
struct HandBack {
    uint32_t dist = 0;
    uint32_t len = 0;
    bool more = false;
};

[[gnu::noinline]] bool DecodeFast(FastRun& runIn, HandBack& back) {
    FastRun run = runIn;
    bool handBack = false;
    for (;;) {
        FastItem item;
        const FastStop why = run.out - run.outStart >= kWindow ? CommonItems<true>(run, item)
                                                               : CommonItems<false>(run, item);
        if (why == FastStop::kWindowWritten)
            continue;
        if (why == FastStop::kBounds)
            break;

        // A long length, an overlapping copy, a source before this call's output, the
        // end marker or an 11-bit offset of 0: the end marker and offset 0 are decoded by
        // the exact path.
        const uint32_t d = item.dist;
        if (d == 0)
            break;
        // The first group is read again below.
        run.Skip(item.bits - (item.longLength ? 4 : 0));
        uint32_t len = item.longLength ? 8 : item.length;
        bool more = item.longLength;
        while (more) {
            if (run.count < 4) {
                if (run.inEnd - run.in < 8)
                    break;
                run.Refill();
            }
            const uint32_t group = static_cast<uint32_t>(run.bits >> 60);
            run.Skip(4);
            len += group;
            more = group == 15;
        }
        if (more || d > static_cast<size_t>(run.out - run.outStart) ||
            static_cast<size_t>(run.outEnd - run.out) < len + 16) {
            back.dist = d;
            back.len = len;
            back.more = more;
            handBack = true;
            break;
        }
        CopyMatch(run.out, d, len);
        run.out += len;
    }
    runIn = run;
    return handBack;
}

void ResetDecoder(LzsContext* cx) {
    std::memset(cx->ring, 0, sizeof(cx->ring));
    cx->bitBuf = 0;
    cx->bitCount = 0;
    cx->outPos = 0;
    cx->copyLeft = 0;
    cx->copyDist = 0;
    cx->phase = kItem;
    cx->nextPhase = kItem;
    cx->ended = 0;
}

} // namespace

void LzsInit(LzsContext* cx) {
    std::memset(cx, 0, sizeof(*cx));
    std::fill(std::begin(cx->links), std::end(cx->links), kNoLink);
    std::fill(std::begin(cx->heads), std::end(cx->heads), kNoLink);
    cx->state = kNothing;
    ResetDecoder(cx);
}

void LzsCompress(const uint8_t** input, uint8_t** output, int32_t* inCount, int32_t* outCount,
                 LzsContext* cx) {
    const uint8_t* in = *input;
    int32_t inLeft = *inCount > 0 ? *inCount : 0;
    const bool unlimited = *outCount == kLzsUnlimited;
    const bool finishing = *inCount == 0 && *outCount == 0;
    const int32_t room = *outCount > 0 ? *outCount : 0;
    uint8_t* const outStart = *output;
    BitSink sink{cx->acc, cx->accBits, outStart};

    uint32_t pos = cx->position;
    uint8_t state = cx->state;
    uint8_t pending = cx->pending;
    uint32_t dist = cx->matchDist;
    uint32_t len = cx->matchLen;
    uint32_t probes = cx->probesLeft;
    uint8_t* const ring = cx->ring;

    while (inLeft > 0) {
        if (!unlimited && room - static_cast<int32_t>(sink.out - outStart) < kStepRoom)
            break;
        const uint8_t c = *in++;
        --inLeft;
        ring[pos & kRingMask] = c;
        const uint8_t previous = ring[(pos - 1) & kRingMask];

        switch (state) {
        case kNothing:
            // The first byte of a stream only becomes pending.
            pending = c;
            state = kLiteral;
            break;

        case kLiteral: {
            uint32_t d = InsertHash(cx, pos, previous, c);
            // The pair (pending, c) may match an earlier pair of this stream.
            const uint32_t reach = std::min<uint32_t>(kMaxDistance, pos - 1 - cx->streamStart);
            uint32_t examined = 0;
            bool found = false;
            while (d != 0 && d <= reach && examined < kProbes) {
                ++examined;
                const uint32_t cand = pos - d;
                if (ring[cand & kRingMask] == c && ring[(cand - 1) & kRingMask] == pending) {
                    found = true;
                    break;
                }
                uint32_t step = LinkStep(cx, cand);
                d = step == 0 ? 0 : d + step;
            }
            if (found) {
                state = kShort;
                dist = d;
                len = 2;
                probes = kProbes - examined;
            } else {
                sink.Put(pending, 9);
                pending = c;
            }
            break;
        }

        case kShort: {
            InsertHash(cx, pos, previous, c);
            bool extended = ring[(pos - dist) & kRingMask] == c;
            if (!extended) {
                // Look further down the chain for a candidate that also takes c.
                const uint32_t start = pos - len;
                const uint32_t reach = std::min<uint32_t>(kMaxDistance, start - cx->streamStart);
                uint32_t chainPos = start + 1 - dist;
                while (probes > 0) {
                    uint32_t step = LinkStep(cx, chainPos);
                    if (step == 0)
                        break;
                    chainPos -= step;
                    const uint32_t d = start + 1 - chainPos;
                    if (d > reach)
                        break;
                    --probes;
                    uint32_t k = 0;
                    while (k <= len &&
                           ring[(start - d + k) & kRingMask] == ring[(start + k) & kRingMask])
                        ++k;
                    if (k > len) {
                        dist = d;
                        extended = true;
                        break;
                    }
                }
            }
            if (extended) {
                if (++len == 8) {
                    sink.Offset(dist);
                    sink.Put(0xF, 4);
                    state = kLong;
                    len = 0; // count of the open 4-bit group
                }
            } else {
                sink.Offset(dist);
                sink.ShortLength(len);
                pending = c;
                state = kLiteral;
            }
            break;
        }

        case kLong:
            InsertHash(cx, pos, previous, c);
            if (ring[(pos - dist) & kRingMask] == c) {
                if (++len == 15) {
                    sink.Put(0xF, 4);
                    len = 0;
                }
            } else {
                sink.Put(len, 4);
                pending = c;
                state = kLiteral;
            }
            break;
        }

        ++pos;
        if (++cx->agingCount == kAgingStride) {
            cx->agingCount = 0;
            uint16_t& head = cx->heads[cx->agingCursor];
            if (static_cast<uint16_t>(pos - head) >= kAgingLimit)
                head = static_cast<uint16_t>(pos - 2048);
            cx->agingCursor = static_cast<uint16_t>((cx->agingCursor + 1) & kHashMask);
        }
    }

    cx->position = pos;
    cx->state = state;
    cx->pending = pending;
    cx->matchDist = static_cast<uint16_t>(dist);
    cx->matchLen = static_cast<uint16_t>(len);
    cx->probesLeft = static_cast<uint8_t>(probes);

    if (finishing || (unlimited && inLeft == 0))
        FinishStream(cx, sink);

    cx->acc = sink.acc;
    cx->accBits = static_cast<uint8_t>(sink.bits);
    const int32_t written = static_cast<int32_t>(sink.out - outStart);
    *input = in;
    *inCount = inLeft;
    *output = sink.out;
    if (!unlimited)
        *outCount -= written;
}

int LzsDecompress(const uint8_t** input, uint8_t** output, int32_t* inCount, int32_t* outCount,
                  LzsContext* cx) {
    if (*inCount == 0) {
        ResetDecoder(cx);
        return 0;
    }
    if (*inCount < 0)
        return 0;
    if (cx->ended) {
        *input += *inCount;
        *inCount = 0;
        return 1;
    }

    const uint8_t* in = *input;
    uint32_t inLeft = static_cast<uint32_t>(*inCount);
    uint8_t* const outStart = *output;
    uint8_t* out = outStart;
    uint8_t* const outEnd = outStart + (*outCount > 0 ? *outCount : 0);
    const uint32_t startPos = cx->outPos;
    const uint8_t* const ring = cx->ring;

    uint64_t bits = cx->bitBuf;
    uint32_t count = cx->bitCount;
    uint32_t phase = cx->phase;
    uint32_t nextPhase = cx->nextPhase;
    uint32_t copyLeft = cx->copyLeft;
    uint32_t dist = cx->copyDist;
    int result = 0;

    // Tops the bit buffer up, a byte at a time near the end of the input.
    auto refill = [&] {
        if (inLeft >= 8) {
            inLeft -= RefillWord(in, bits, count);
            return;
        }
        while (count <= 56 && inLeft > 0) {
            bits |= static_cast<uint64_t>(*in++) << (56 - count);
            count += 8;
            --inLeft;
        }
    };
    auto take = [&](uint32_t n) {
        const uint32_t v = static_cast<uint32_t>(bits >> (64 - n));
        bits <<= n;
        count -= n;
        return v;
    };

    for (;;) {
        if (phase == kItem) {
            // Fast path: whole items while at least 8 input bytes and kFastRoom bytes of
            // room are left; a match whose source lies before this call's output, or
            // that does not fit, goes on in the exact path below.
            FastRun run{in, in + inLeft, out, outStart, outEnd, bits, count};
            HandBack back;
            const bool handed = DecodeFast(run, back);
            inLeft -= static_cast<uint32_t>(run.in - in);
            in = run.in;
            out = run.out;
            bits = run.bits;
            count = run.count;
            if (handed) {
                phase = kCopy;
                copyLeft = back.len;
                nextPhase = back.more ? kGroup : kItem;
                dist = back.dist;
            }
            if (phase != kItem)
                continue;
        }

        if (phase == kCopy) {
            const uint32_t n = std::min<uint32_t>(copyLeft, static_cast<uint32_t>(outEnd - out));
            const uint32_t produced = static_cast<uint32_t>(out - outStart);
            if (dist <= produced) {
                const uint8_t* src = out - dist;
                for (uint32_t k = 0; k < n; ++k)
                    out[k] = src[k];
                out += n;
            } else {
                // The source lies (partly) before this call's output: read the ring.
                for (uint32_t k = 0; k < n; ++k) {
                    const uint32_t made = static_cast<uint32_t>(out - outStart);
                    const uint8_t byte =
                        dist <= made ? *(out - dist) : ring[(startPos + made - dist) & kRingMask];
                    *out++ = byte;
                }
            }
            copyLeft -= n;
            if (copyLeft != 0)
                break; // the room is used up
            phase = nextPhase;
            continue;
        }

        if (count < 32)
            refill();

        if (phase == kItem) {
            if (out == outEnd || count == 0)
                break;
            if ((bits >> 63) == 0) {
                if (count < 9)
                    break;
                *out++ = static_cast<uint8_t>(bits >> 55);
                bits <<= 9;
                count -= 9;
                continue;
            }
            if (count < 2)
                break;
            if ((bits >> 62) & 1) {
                if (count < 9)
                    break;
                const uint32_t offset = take(9) & 0x7F;
                if (offset == 0) {
                    // End marker: the padding and whatever follows count as consumed.
                    cx->ended = 1;
                    in += inLeft;
                    inLeft = 0;
                    bits = 0;
                    count = 0;
                    result = 1;
                    break;
                }
                dist = offset;
            } else {
                if (count < 13)
                    break;
                const uint32_t offset = take(13) & 0x7FF;
                dist = offset == 0 ? 2048 : offset;
            }
            // The first two bytes of a match are copied before its length is read.
            copyLeft = 2;
            phase = kCopy;
            nextPhase = kLength;
            continue;
        }

        if (phase == kLength) {
            if (count < 2)
                break;
            uint32_t code = static_cast<uint32_t>(bits >> 62);
            if (code < 3) {
                take(2);
                copyLeft = code; // lengths 2, 3, 4: two bytes are copied already
                nextPhase = kItem;
            } else {
                if (count < 4)
                    break;
                code = take(4) & 3;
                copyLeft = code < 3 ? 3 + code : 6;
                nextPhase = code < 3 ? kItem : kGroup;
            }
            phase = kCopy;
            continue;
        }

        // kGroup: one 4-bit group of a long length.
        if (count < 4)
            break;
        copyLeft = take(4);
        nextPhase = copyLeft == 15 ? kGroup : kItem;
        phase = kCopy;
    }

    // Whole bytes whose bits are still unread go back to the caller, so that input is
    // consumed only as far as its bits were used (the bits kept from the last call are
    // fewer than 8, so every byte given back is one this call took).
    if (count >= 8) {
        const uint32_t back = count / 8;
        in -= back;
        inLeft += back;
        count -= back * 8;
    }

    // Keep the newest 2048 bytes of this call's output as history.
    const uint32_t produced = static_cast<uint32_t>(out - outStart);
    const uint32_t keep = std::min<uint32_t>(produced, 2048);
    const uint8_t* from = out - keep;
    const uint32_t at = (startPos + produced - keep) & kRingMask;
    const uint32_t first = std::min<uint32_t>(keep, 2048 - at);
    std::memcpy(cx->ring + at, from, first);
    std::memcpy(cx->ring, from + first, keep - first);
    cx->outPos = startPos + produced;

    cx->bitBuf = count == 0 ? 0 : bits & (~0ull << (64 - count));
    cx->bitCount = count;
    cx->phase = static_cast<uint8_t>(phase);
    cx->nextPhase = static_cast<uint8_t>(nextPhase);
    cx->copyLeft = copyLeft;
    cx->copyDist = static_cast<uint16_t>(dist);

    *input = in;
    *inCount = static_cast<int32_t>(inLeft);
    *output = out;
    if (*outCount > 0)
        *outCount -= static_cast<int32_t>(produced);
    return result;
}
