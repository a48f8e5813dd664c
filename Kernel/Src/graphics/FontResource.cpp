/*
 * Decodes a font resource: the constructor takes the header fields, and each glyph lookup follows
 * an offset table to a width byte, a height byte and the rows.
 */
#include "FontResource.h"

#include "CelDataReader.h"
#include "ZilFormat.h"

namespace {

// The source tag of the reports on damaged fonts.
constexpr const char* kFontModule = "Font";

} // namespace

FontResource::FontResource(CelBytes bytes, int32_t number) : mBytes(bytes), mNumber(number) {
    const CelDataReader data(mBytes, "Font", mNumber, kFontModule);
    mLowChar = data.I16(0, "the header");
    mHighChar = data.I16(2, "the header");
    mLineHeight = data.U16(4, "the header");
}

FontGlyph FontResource::Glyph(int code) const {
    const CelDataReader data(mBytes, "Font", mNumber, kFontModule);
    // Two-byte entries count from code 0, not from mLowChar: code 65 is read 130 bytes past the
    // header.
    const int16_t offset =
        data.I16(kFontHeaderSize + 2 * static_cast<uint64_t>(code), "the glyph offset table");
    // Caught here because the casts below would turn a negative offset into a huge position.
    if (offset < 0)
        data.Damaged(ZilFormatArgs("character %d has the glyph offset %d", code, offset));
    FontGlyph glyph;
    glyph.width = data.U8(static_cast<uint64_t>(offset), "a glyph's size");
    glyph.height = data.U8(static_cast<uint64_t>(offset) + 1, "a glyph's size");
    glyph.rows = data.Field(static_cast<uint64_t>(offset) + 2,
                            uint64_t{glyph.height} * glyph.RowBytes(), "a glyph's rows");
    return glyph;
}
