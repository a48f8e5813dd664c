/*
 * Assembles a picture from the cels added so far. Pixel data goes into a separate buffer first,
 * because the cel records written ahead of it need the offsets that WriteCelData returns. The
 * final order is header, records, pixel data, palette.
 */
#include "PictureWriter.h"

int PictureWriter::AddCel(PictureCel cel) {
    mCels.push_back(std::move(cel));
    return static_cast<int>(mCels.size()) - 1;
}

std::string PictureWriter::Build() const {
    // Two cels with 42-byte records put the data at 14 + 84 = 98.
    const size_t dataAt = kHeaderSize + mCels.size() * celRecordSize;
    ByteWriter data;
    std::vector<CelDataOffsets> pixelsAt;
    for (const PictureCel& cel : mCels) {
        pixelsAt.push_back(WriteCelData(data, cel.image, dataAt));
    }
    // An offset of 0 stands for no palette.
    const size_t paletteAt = palette.empty() ? 0 : dataAt + data.Size();

    ByteWriter out;
    out.U16(kHeaderSize);
    out.U8(static_cast<uint32_t>(mCels.size()));
    out.Fill(1);
    out.U16(celRecordSize);
    out.U32(static_cast<uint32_t>(paletteAt));
    out.U16(scriptWidth);
    out.U16(scriptHeight);
    for (size_t c = 0; c < mCels.size(); ++c) {
        const PictureCel& cel = mCels[c];
        const size_t start = out.Size();
        WriteCelRecordStart(out, cel.image, cel.originX, cel.originY, pixelsAt[c]);
        out.I16(cel.priority);
        out.I16(cel.placementX);
        out.I16(cel.placementY);
        // Pads the record to its full size. celRecordSize must cover the fields above, or this
        // unsigned subtraction wraps to a huge count.
        out.Fill(start + celRecordSize - out.Size());
    }
    out.Bytes(data.Data());
    out.Bytes(palette);
    return out.Take();
}
