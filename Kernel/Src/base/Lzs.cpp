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
// Room the decompressor's fast path keeps in front of it (a match of up to 7 bytes is
// copied in 8-byte words).
constexpr ptrdiff_t kFastRoom = 32;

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

// Copies a match whose source lies in the output already; at least len + 8 bytes of
// room follow out (whole 8-byte words may be written past len, inside the room).
inline void CopyWithin(uint8_t* out, uint32_t dist, uint32_t len) {
    const uint8_t* src = out - dist;
    if (dist >= 8 || (len <= 8 && dist >= len)) {
        // Each word reads only bytes written before it (or, for a match no longer than
        // its distance, bytes that are rewritten afterwards).
        for (uint32_t k = 0; k < len; k += 8) {
            uint64_t word;
            std::memcpy(&word, src + k, 8);
            std::memcpy(out + k, &word, 8);
        }
    } else if (dist == 1) {
        if (len <= 8) {
            const uint64_t word = 0x0101010101010101ull * *src;
            std::memcpy(out, &word, 8);
        } else {
            std::memset(out, *src, len);
        }
    } else {
        for (uint32_t k = 0; k < len; ++k)
            out[k] = src[k];
    }
}

// The length codes by their first four bits: length, bits used, whether groups follow.
struct LengthCode {
    uint8_t length, bits;
    bool more;
};
constexpr LengthCode kLengthCodes[16] = {{2, 2, false}, {2, 2, false}, {2, 2, false}, {2, 2, false},
                                         {3, 2, false}, {3, 2, false}, {3, 2, false}, {3, 2, false},
                                         {4, 2, false}, {4, 2, false}, {4, 2, false}, {4, 2, false},
                                         {5, 4, false}, {6, 4, false}, {7, 4, false}, {8, 4, true}};

// The decompressor's fast path: whole items while at least 8 input bytes and kFastRoom
// bytes of room are left. A match whose source lies before this call's output, whose
// length runs past the input, or that does not fit is handed back (result 1, with its
// distance, the length known so far and whether more length groups follow) for the
// exact path; result 0 when the run stops at an item boundary.
struct FastRun {
    const uint8_t* in;
    uint32_t inLeft;
    uint8_t* out;
    uint64_t bits;
    uint32_t count;
    uint32_t dist = 0;
    uint32_t len = 0;
    bool more = false;
};

// Tops the bit buffer up to at least 56 bits from 8 bytes of input (the bits loaded
// past the count are the true next bits, so loading them twice is harmless).
[[gnu::always_inline]] inline void RefillWord(const uint8_t*& in, uint32_t& inLeft, uint64_t& bits,
                                              uint32_t& count) {
    uint64_t word;
    std::memcpy(&word, in, 8);
    bits |= __builtin_bswap64(word) >> count;
    const uint32_t taken = (63 - count) >> 3;
    in += taken;
    inLeft -= taken;
    count += taken * 8;
}

int DecodeFast(FastRun& run, uint8_t* const outStart, uint8_t* const outEnd) {
    const uint8_t* in = run.in;
    uint32_t inLeft = run.inLeft;
    uint8_t* out = run.out;
    uint64_t bits = run.bits;
    uint32_t count = run.count;
    int stop = 0;
    auto refill = [&] { RefillWord(in, inLeft, bits, count); };
    while (inLeft >= 8 && outEnd - out >= kFastRoom) {
        refill();
        if ((bits >> 63) == 0) {
            // Literals, two at a time when the second follows at once.
            *out++ = static_cast<uint8_t>(bits >> 55);
            if ((bits >> 54) & 1) {
                bits <<= 9;
                count -= 9;
            } else {
                *out++ = static_cast<uint8_t>(bits >> 46);
                bits <<= 18;
                count -= 18;
            }
            continue;
        }
        // Offset and length without branches on their forms.
        const bool shortForm = (bits >> 62) & 1;
        uint32_t d = shortForm ? static_cast<uint32_t>(bits >> 55) & 0x7F
                               : static_cast<uint32_t>(bits >> 51) & 0x7FF;
        if (d == 0) {
            if (shortForm)
                break; // the end marker: decoded by the exact path
            d = 2048;
        }
        const uint32_t headBits = shortForm ? 9 : 13;
        bits <<= headBits;
        count -= headBits;
        const LengthCode lc = kLengthCodes[bits >> 60];
        uint32_t len = lc.length;
        bool more = lc.more;
        bits <<= lc.bits;
        count -= lc.bits;
        while (more) {
            if (count < 4) {
                if (inLeft < 8)
                    break;
                refill();
            }
            const uint32_t group = static_cast<uint32_t>(bits >> 60);
            bits <<= 4;
            count -= 4;
            len += group;
            more = group == 15;
        }
        if (more || d > static_cast<size_t>(out - outStart) ||
            static_cast<size_t>(outEnd - out) < len + 8) {
            run.dist = d;
            run.len = len;
            run.more = more;
            stop = 1;
            break;
        }
        CopyWithin(out, d, len);
        out += len;
    }
    run.in = in;
    run.inLeft = inLeft;
    run.out = out;
    run.bits = bits;
    run.count = count;
    return stop;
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
            RefillWord(in, inLeft, bits, count);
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
            FastRun run{in, inLeft, out, bits, count};
            const int stop = DecodeFast(run, outStart, outEnd);
            in = run.in;
            inLeft = run.inLeft;
            out = run.out;
            bits = run.bits;
            count = run.count;
            if (stop != 0) {
                phase = kCopy;
                copyLeft = run.len;
                nextPhase = run.more ? kGroup : kItem;
                dist = run.dist;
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
