// The LZS codec (ANSI X3.241: a sliding-window Lempel-Ziv code over a 2048-byte window),
// written for streaming: each call takes as much input and gives as much output as its
// counts allow, stops at any bit position and continues there on the next call.
//
// Bit stream, most significant bit first within each byte:
//     literal b          0, the 8 bits of b
//     match, offset<128  1 1, 7-bit offset         followed by the length
//     match, offset<2048 1 0, 11-bit offset        (an 11-bit 0 reaches 2048 back)
//     end marker         1 1 0000000, then zero bits up to the byte boundary
//     length             00=2 01=3 10=4 1100=5 1101=6 1110=7, 1111 = 8 + 4-bit groups
//                        (a group of 15 means another group follows)
//
// All state lives in a caller-supplied LzsContext; the codec allocates nothing and has
// no global state. A context serves one stream direction at a time.
#pragma once

#include <cstdint>

// The size callers allocate for a context block.
constexpr int32_t kLzsContextSize = 10496;
// The finishing call of the compressor (input 0, room 0) writes up to this many bytes;
// callers keep that much space after the room they state.
constexpr int32_t kLzsFinishSlack = 5;
// An output count that means an unlimited output buffer (compressor only).
constexpr int32_t kLzsUnlimited = -1;

struct LzsContext {
    uint8_t ring[2048];   // history: the byte of stream position p sits at p % 2048
    uint16_t links[2048]; // per position: 16-bit negative distance to the previous
                          // position of the same hash, 0xF800 for none
    uint16_t heads[2048]; // per hash: low 16 bits of its last position
    uint16_t agingCursor; // next head the aging sweep looks at
    uint16_t agingCount;  // positions since the last sweep step

    // Compressor: one byte behind its input.
    uint32_t position;    // stream position of the next input byte
    uint32_t streamStart; // position of the current stream's first byte
    uint32_t acc;         // bit accumulator (low accBits bits are pending)
    uint8_t accBits;
    uint8_t state;      // nothing pending, literal pending, short match, long match
    uint8_t pending;    // the pending literal byte
    uint8_t probesLeft; // candidates the match may still examine
    uint16_t matchDist; // distance of the match being extended
    uint16_t matchLen;  // its length (short), or the count of the open group (long)

    // Decompressor.
    uint64_t bitBuf; // unread bits, most significant first
    uint32_t bitCount;
    uint32_t outPos;   // stream position of the next output byte
    uint32_t copyLeft; // bytes of the current match still to copy
    uint16_t copyDist; // its distance (1..2048)
    uint8_t phase;     // what the next bits are
    uint8_t nextPhase; // what follows the running copy
    uint8_t ended;     // end marker seen
};
static_assert(sizeof(LzsContext) <= kLzsContextSize);

// Puts the context into the start state for both directions; clears the history.
void LzsInit(LzsContext* context);

// Compresses from *input (*inCount bytes) into *output (*outCount bytes of room, or
// kLzsUnlimited). Advances the pointers past what was consumed and written, leaves the
// bytes not consumed in *inCount and the room left in *outCount. It never writes past
// the room: when the room runs low it returns and the next call continues. The stream
// ends only with the finishing call (*inCount 0 and *outCount 0, which writes the
// pending item, the end marker and the padding, up to kLzsFinishSlack bytes) or, with
// unlimited room, when the input is used up. The context is then ready for a new stream.
void LzsCompress(const uint8_t** input, uint8_t** output, int32_t* inCount, int32_t* outCount,
                 LzsContext* context);

// Expands from *input into *output (*outCount bytes of room; a negative room is none);
// counts and pointers as for LzsCompress. Input is consumed as far as its bits were used;
// bytes of the room past the returned output pointer may have been written. Returns 1
// once the end marker has been decoded (in this call or an earlier one of the same stream: such a
// call consumes all its input and writes nothing), else 0. A call with *inCount 0 only resets the
// decompressor for the next stream and returns 0.
int LzsDecompress(const uint8_t** input, uint8_t** output, int32_t* inCount, int32_t* outCount,
                  LzsContext* context);
