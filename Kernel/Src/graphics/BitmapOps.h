// Operations on kernel Bitmaps and View resources for the service object and the script
// kernel calls: re-colouring a Bitmap through a table or onto a palette, quantising and
// scaling it, linking one cel onto another at a link point, and loop and cel counts.
//
// Bitmaps are memory handles; a handle that is no Bitmap whose pixels lie inside its
// block ends the program with a text naming it (OpenBitmap).
#pragma once

#include <cstdint>

class Palette;
class ScriptObjectAccess;

// Every pixel p becomes byte p of the table (a memory block, or the data handle of the
// script object it names). A table handle of 0 changes nothing; a table shorter than 256
// bytes is fatal.
void RemapBitmap(ScriptObjectAccess& script, uint16_t bitmap, uint16_t table);

// The loop count of a View; 0 when the view does not exist.
int32_t ViewNumLoops(int32_t view);
// The cel count of a loop (a mirrored loop answers its source loop's count); 0 for a loop
// outside 0 .. loop count - 1 or a view that does not exist.
int32_t ViewNumCels(int32_t view, int32_t loop);

// Moves the pixels onto the nearest colours of target among first .. last - 1 (pixels of
// the skip colour stay) and rewrites the palette block with the target's entries first ..
// last.
void MatchBitmapToPalette(uint16_t bitmap, const Palette& target, int first, int last);
// Chooses at most count colours for the Bitmap's picture by median cut, puts them at the
// palette entries from first and moves the pixels onto them (skip-colour pixels stay).
void QuantizeBitmap(uint16_t bitmap, int count, int first);
// Replaces the Bitmap by a copy of width x height pixels with a palette block: origin and
// skip colour follow the old Bitmap, its palette (when it has one) is copied. Sizes
// outside 1 .. 65535, or an old Bitmap with no pixels, are fatal.
void ScaleBitmap(uint16_t& bitmap, int32_t width, int32_t height);

// Links cel B onto cel A at A's link point of the type: A's screen item is made to show a
// Bitmap holding A's cel and B's cel drawn over it at the link point; A's bitmap property
// receives its handle, which is returned.
uint16_t LinkCels(ScriptObjectAccess& script, uint16_t objectA, uint16_t objectB, int32_t linkType);
