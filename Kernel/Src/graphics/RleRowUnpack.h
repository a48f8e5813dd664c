// Unpacking of run-length rows into a buffer without a branch on the kind of run: every
// run is a store of 64 bytes (in wide pieces 32 for a short run) of either its literal
// bytes or its colour repeated, and the next run's store starts where the run ends. The stores are
// made in pieces of 16, 32 or 64 bytes, the widest the processor runs being chosen at run time.
#pragma once

#include "CelPixels.h"

#include <cstddef>
#include <cstdint>

// Room the unpacking needs past the end of the unpacked pixels.
constexpr int32_t kRleUnpackSlack = 128;

enum class RleUnpackWidth : uint8_t { k16 = 16, k32 = 32, k64 = 64 };

// The widest pieces this processor stores (16 bytes are the x86-64 baseline).
RleUnpackWidth WidestRleUnpack();

// Writes the first `count` pixels of the reader's row (literal and fill runs) into out,
// which has room for count + kRleUnpackSlack bytes. False, with out's contents undefined,
// when a skip run lies within count, or the row is damaged, shorter than count, or its
// literal bytes end within kRleUnpackSlack bytes of a run. Pieces wider than the
// processor runs are narrowed to what it runs.
bool UnpackRleRow(const RleRowReader& reader, int32_t count, uint8_t* out, RleUnpackWidth width);

// Copies n bytes from s to d unless one of them is `skip`: then false, with the bytes
// before the piece that holds it copied and none from there on.
bool CopyBytesWithout(uint8_t* d, const uint8_t* s, int32_t n, uint8_t skip, RleUnpackWidth width);

// Writes the first `count` pixels of the reader's row into d, as UnpackRleRow and then
// CopyBytesWithout would, storing nothing outside those count bytes. False, with d untouched, for
// rows it leaves to those two: rows of up to kRleUnpackSlack pixels, rows whose literal bytes end
// within count + kRleUnpackSlack bytes, rows of very short runs, and rows where a skip run, a run
// of no pixels or a literal of the skip colour may lie within count (it may refuse a row for such
// bytes that follow the row's runs, and for a fill of the skip colour).
bool DrawRleRow(const RleRowReader& reader, int32_t count, uint8_t* d, uint8_t skip,
                RleUnpackWidth width);

// The pixels from the row's start that may be drawn straight into place: those its runs
// draw before the first skip run, run of no pixels, or literal or fill run holding the skip
// colour, at most the row's width, and no more than its streams hold room for the walks
// (kRleUnpackSlack literal bytes past those used).
int32_t RleRowDrawnPixels(RleRowReader reader, uint8_t skip);

// The three functions above for pieces of one width (narrowed as they narrow it), looked up
// once for rows drawn one after another; and drawRows, which draws rows first, first + 1, ...
// of a run-length cel (at most `rows` of them) as draw does, the first `count` pixels of
// each, row k at d + k * step, and stops before the first row draw leaves: it gives the rows
// drawn. Where the cel gives drawnFromStart (RleRowDrawnPixels of each row), that decides
// which rows are drawn, without a look at their runs.
struct RleRowUnpacker {
    bool (*unpack)(const RleRowReader& reader, int32_t count, uint8_t* out);
    bool (*copyWithout)(uint8_t* d, const uint8_t* s, int32_t n, uint8_t skip);
    bool (*draw)(const RleRowReader& reader, int32_t count, uint8_t* d, uint8_t skip);
    int32_t (*drawRows)(const CelPixels& cel, int32_t first, int32_t rows, int32_t count,
                        uint8_t* d, ptrdiff_t step);
};
RleRowUnpacker RleRowUnpackerOf(RleUnpackWidth width);
