/*
 * Writes a view resource from loops that have cels of their own or refer to another loop. Build
 * first works out the offsets of the cel records, then writes pixels and links into a separate
 * buffer whose final position is already known, and last puts out the header and the records that
 * point into it. Build also refills mCelRecords, so CelRecordAt answers for the latest Build only.
 */
#include "ViewWriter.h"

int ViewWriter::AddLoop(std::vector<ViewCel> cels) {
    mLoops.push_back(Loop{std::move(cels), -1, 0});
    return static_cast<int>(mLoops.size()) - 1;
}

int ViewWriter::AddMirroredLoop(int of, uint8_t mirrorFlag) {
    mLoops.push_back(Loop{{}, of, mirrorFlag});
    return static_cast<int>(mLoops.size()) - 1;
}

std::string ViewWriter::Build() const {
    // Layout: header, loop records, cel records of the loops with own cels, then the
    // pixel data and link tables of each cel, then the palette image.
    const size_t loopsAt = kHeaderSize + 2;
    size_t celsAt = loopsAt + mLoops.size() * loopRecordSize;
    std::vector<size_t> firstCel(mLoops.size(), 0);
    mCelRecords.assign(mLoops.size(), {});
    size_t next = celsAt;
    for (size_t l = 0; l < mLoops.size(); ++l) {
        // A mirroring loop has no cel records; its loop record points to those of its source.
        if (mLoops[l].mirrorOf >= 0)
            continue;
        // With the default sizes and two loops, the first having 3 cels, cel records start at 20 +
        // 2 * 16 = 52 and the second loop's at 52 + 3 * 52 = 208.
        firstCel[l] = next;
        for (size_t c = 0; c < mLoops[l].cels.size(); ++c)
            mCelRecords[l].push_back(next + c * celRecordSize);
        next += mLoops[l].cels.size() * celRecordSize;
    }
    const size_t dataAt = next;

    ByteWriter data;
    std::vector<std::vector<CelDataOffsets>> pixelsAt(mLoops.size());
    std::vector<std::vector<uint32_t>> linksAt(mLoops.size());
    for (size_t l = 0; l < mLoops.size(); ++l) {
        for (const ViewCel& cel : mLoops[l].cels) {
            pixelsAt[l].push_back(WriteCelData(data, cel.image, dataAt));
            // Taken before the links are written, so it marks their start. Each link takes 6
            // bytes.
            linksAt[l].push_back(static_cast<uint32_t>(dataAt + data.Size()));
            for (const ViewLink& link : cel.links) {
                data.I16(link.x);
                data.I16(link.y);
                data.U8(link.type);
                data.U8(static_cast<uint8_t>(link.priority));
            }
        }
    }
    const size_t paletteAt = palette.empty() ? 0 : dataAt + data.Size();

    ByteWriter out;
    out.U16(kHeaderSize);
    out.U8(static_cast<uint32_t>(mLoops.size()));
    out.Fill(2);
    out.U8(resolutionCode);
    out.Fill(2);
    out.U32(static_cast<uint32_t>(paletteAt));
    out.U8(loopRecordSize);
    out.U8(celRecordSize);
    out.U16(scriptWidth);
    out.U16(scriptHeight);
    out.U8(version);
    // 19 bytes are written so far; one more reaches 20, the length word plus the 18 it counts.
    out.Fill(loopsAt - out.Size());
    for (size_t l = 0; l < mLoops.size(); ++l) {
        const Loop& loop = mLoops[l];
        const size_t source = loop.mirrorOf >= 0 ? size_t(loop.mirrorOf) : l;
        const size_t start = out.Size();
        out.U8(static_cast<uint8_t>(static_cast<int8_t>(loop.mirrorOf)));
        out.U8(loop.mirrorFlag);
        // A source number past the last loop gives 0 cels at offset 0. Only one step is followed,
        // so mirroring a mirroring loop gives the same.
        out.U8(source < mLoops.size() ? static_cast<uint32_t>(mLoops[source].cels.size()) : 0);
        out.Fill(9);
        out.U32(source < mLoops.size() ? static_cast<uint32_t>(firstCel[source]) : 0);
        // The fields above take 16 bytes, so loopRecordSize must not be smaller.
        out.Fill(start + loopRecordSize - out.Size());
    }
    for (size_t l = 0; l < mLoops.size(); ++l) {
        for (size_t c = 0; c < mLoops[l].cels.size(); ++c) {
            const ViewCel& cel = mLoops[l].cels[c];
            const size_t start = out.Size();
            WriteCelRecordStart(out, cel.image, cel.xDisplacement, cel.yDisplacement,
                                pixelsAt[l][c]);
            out.U32(linksAt[l][c]);
            out.I16(static_cast<int16_t>(cel.links.size()));
            out.Fill(start + celRecordSize - out.Size());
        }
    }
    out.Bytes(data.Data());
    out.Bytes(palette);
    return out.Take();
}
