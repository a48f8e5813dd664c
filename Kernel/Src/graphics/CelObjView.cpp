// View cels: the view reader (header, loop and cel records), loop counts and link points.
//
// View header: 0 header size H (u16; loop records start at H + 2), 2 loop count (u8),
// 5 resolution code, 8 palette offset (u32), 12 loop record size (u8), 13 cel record size
// (u8), 14 script width, 16 script height (u16), 18 version. Loop record: 0 mirrored-from
// loop (i8, -1 = own cels), 1 mirror flag, 2 cel count, 12 first cel record (u32). A cel
// record adds to the common 36 bytes: 36 link table offset (u32), 40 link count (i16).
#include "CelObj.h"

#include "CelDataReader.h"
#include "CelPixels.h"
#include "KernelErrorMgr.h"
#include "PixelBuffer.h"

#include <algorithm>
#include <vector>

namespace {

// Link types are single bytes, so no real type can equal this.
constexpr int32_t kNoLink = 65535;
constexpr uint8_t kLinkVersion = 132;

struct ViewHeader {
    uint16_t headerSize = 0;
    uint8_t loopCount = 0;
    uint32_t paletteOffset = 0;
    uint8_t loopSize = 0;
    uint8_t celSize = 0;
    int32_t scriptWidth = 0;
    int32_t scriptHeight = 0;
};

struct LoopRecord {
    int8_t mirrorOf = -1;
    uint8_t mirrorFlag = 0;
    uint8_t celCount = 0;
    uint32_t firstCel = 0;
};

ViewHeader ReadViewHeader(const CelDataReader& data) {
    const char* what = "the view header";
    ViewHeader h;
    h.headerSize = data.U16(0, what);
    h.loopCount = data.U8(2, what);
    h.paletteOffset = data.U32(8, what);
    h.loopSize = data.U8(12, what);
    h.celSize = data.U8(13, what);
    h.scriptWidth = data.U16(14, what);
    h.scriptHeight = data.U16(16, what);
    // The resolution code decides only when both stored sizes are 0; a header with just one of
    // them set keeps the pair as read.
    if (h.scriptWidth == 0 && h.scriptHeight == 0)
        ScriptSizeFromCode(data.U8(5, what), h.scriptWidth, h.scriptHeight);
    return h;
}

LoopRecord ReadLoopRecord(const CelDataReader& data, const ViewHeader& h, int32_t loop) {
    const char* what = "a loop record";
    // Summed in 64 bits so that it cannot wrap before the range check. With H = 16 and records of
    // 16 bytes, loop 2 starts at 16 + 2 + 32 = 50 and its first cel offset is read at 62.
    const uint64_t at = uint64_t{h.headerSize} + 2 + uint64_t(loop) * h.loopSize;
    LoopRecord r;
    r.mirrorOf = data.I8(at, what);
    r.mirrorFlag = data.U8(at + 1, what);
    r.celCount = data.U8(at + 2, what);
    r.firstCel = data.U32(at + 12, what);
    return r;
}

// The record whose cels a loop shows: its own, or that of the loop it mirrors.
LoopRecord CelsOfLoop(const CelDataReader& data, const ViewHeader& h, int32_t loop,
                      bool* mirrored) {
    const LoopRecord own = ReadLoopRecord(data, h, loop);
    if (mirrored != nullptr)
        *mirrored = false;
    if (own.mirrorOf == -1)
        return own;
    if (own.mirrorOf < 0 || own.mirrorOf >= h.loopCount)
        data.Damaged(ZilFormatArgs("loop %d mirrors loop %d, which the view does not have", loop,
                                   own.mirrorOf));
    if (mirrored != nullptr)
        *mirrored = own.mirrorFlag == 1;
    // One step only: if the target itself mirrors a third loop, that is not followed.
    return ReadLoopRecord(data, h, own.mirrorOf);
}

struct Link {
    int16_t x = 0;
    int16_t y = 0;
    uint8_t type = 0;
    int8_t priority = 0;
};

} // namespace

// Looks in the cache under the numbers asked for and otherwise reads the view. A missing view
// returns early and is not cached. A loop or cel beyond the end becomes the last one and a
// negative cel becomes 0, while a negative loop is fatal.
CelObjView::CelObjView(int32_t view, int32_t loop, int32_t cel) {
    mCelInfo.type = kCelView;
    mCelInfo.resource = view;
    mCelInfo.loop = loop;
    mCelInfo.cel = cel;
    mCompression = 1000;
    mTransparent = 1;
    int index = 0;
    if (SearchCache(kCelView, view, loop, cel, 0, &index)) {
        CelObj::operator=(*CachedCel(index));
        return;
    }
    const CelBytes bytes = GetCelSource().GetResource(kResView, view);
    if (bytes.data == nullptr)
        return;
    const CelDataReader data(bytes, "View", view);
    const ViewHeader h = ReadViewHeader(data);
    mScriptWidth = h.scriptWidth;
    mScriptHeight = h.scriptHeight;
    if (loop < 0)
        KernelErrorMgr::FatalAt("Celobj", __LINE__, "Loop is less than 0!");
    // A view without loops or a loop without cels leaves an empty cel that draws nothing.
    if (h.loopCount == 0)
        return;
    bool clamped = false;
    if (loop >= h.loopCount) {
        loop = h.loopCount - 1;
        clamped = true;
    }
    bool mirrored = false;
    const LoopRecord record = CelsOfLoop(data, h, loop, &mirrored);
    mMirrored = mirrored;
    // Must come before the clamp: with a count of 0 the last cel would come out as -1.
    if (record.celCount == 0)
        return;
    if (cel < 0) {
        cel = 0;
        clamped = true;
    } else if (cel >= record.celCount) {
        cel = record.celCount - 1;
        clamped = true;
    }
    mPaletteOffset = static_cast<int32_t>(h.paletteOffset);
    const uint64_t at = uint64_t{record.firstCel} + uint64_t(cel) * h.celSize;
    // Checks the 36 common bytes while the offset is still 64 bits wide, before it is narrowed
    // into mCelOffset.
    data.Field(at, 36, "a cel record");
    mCelOffset = static_cast<int32_t>(at);
    const uint16_t flags = ReadCelRecord(data);
    // The stored point is an offset from the middle of the bottom row. A cel 50 wide and 40 high
    // with offsets 5 and 0 gets its origin at 25 - 5 = 20 and 40 - 0 - 1 = 39.
    mOriginX = mWidth / 2 - data.I16(at + 4, "a cel record");
    mOriginY = mHeight - data.I16(at + 6, "a cel record") - 1;
    if (mCompression != kCompressionNone && mCompression != kCompressionRle)
        KernelErrorMgr::FatalAt("Celobj", __LINE__,
                                "Compression type not supported - V: %d  L: %d  C: %d\n", view,
                                loop, cel);
    CheckPixels(data);
    if (!TakeValidFlags(flags))
        mRemap = HasRemapPixels();
    // mCelInfo keeps the loop and cel asked for, which after clamping are not those read. A
    // clamped cel stays out of the cache, and the next request reads the view again.
    if (!clamped)
        PutInCache();
}

CelObj* CelObjView::Duplicate() const {
    return new ("celobj", __LINE__) CelObjView(*this);
}

void CelObjView::DrawTo(PixelBuffer& target, const Qel_Rect& rect, Qel_Point point, bool mirrored) {
    DrawScaledTo(target, rect, point, Ratio(1, 1), Ratio(1, 1), mirrored);
}

CelBytes CelObjView::GetResourcePointer() {
    return GetCelSource().GetResource(kResView, mCelInfo.resource);
}

int32_t CelObjView::NumLoops(int32_t view) {
    const CelBytes bytes = GetCelSource().GetResource(kResView, view);
    if (bytes.data == nullptr)
        return 0;
    return ReadViewHeader(CelDataReader(bytes, "View", view)).loopCount;
}

int32_t CelObjView::NumCels(int32_t view, int32_t loop) {
    const CelBytes bytes = GetCelSource().GetResource(kResView, view);
    if (bytes.data == nullptr)
        return 0;
    const CelDataReader data(bytes, "View", view);
    const ViewHeader h = ReadViewHeader(data);
    if (h.loopCount == 0)
        return 0;
    // The test for 0 loops above is needed: std::clamp requires an upper bound that is not below
    // the lower one. Unlike in the constructor, a negative loop counts as loop 0.
    loop = std::clamp<int32_t>(loop, 0, h.loopCount - 1);
    return CelsOfLoop(data, h, loop, nullptr).celCount;
}

// ---- Links -----------------------------------------------------------------------------

namespace {

// The links of a view cel, read from the view fetched again.
std::vector<Link> ReadLinks(const CelObjView& cel) {
    std::vector<Link> links;
    const int32_t view = cel.mCelInfo.resource;
    const CelBytes bytes = GetCelSource().GetResource(kResView, view);
    if (bytes.data == nullptr)
        return links;
    const CelDataReader data(bytes, "View", view);
    if (data.U8(18, "the view header") < kLinkVersion)
        KernelErrorMgr::FatalAt("Celobj", __LINE__, "Unsupported version for Links");
    if (cel.mCelOffset == 0) // an empty cel has no record
        return links;
    // Going through uint32_t gives back offsets from 2^31 up, which mCelOffset holds as negative
    // numbers.
    const uint64_t record = static_cast<uint32_t>(cel.mCelOffset);
    const uint32_t table = data.U32(record + 36, "a cel record");
    const int16_t count = data.I16(record + 40, "a cel record");
    if (count <= 0)
        return links;
    // The whole table is checked once, so the loop can walk a bare pointer: 3 links need 18 bytes.
    const uint8_t* p = data.Field(table, uint64_t(count) * 6, "a link table");
    links.resize(static_cast<size_t>(count));
    for (Link& link : links) {
        link.x = static_cast<int16_t>(LoadU16(p));
        link.y = static_cast<int16_t>(LoadU16(p + 2));
        link.type = p[4];
        link.priority = static_cast<int8_t>(p[5]);
        p += 6;
    }
    return links;
}

} // namespace

// Gives the type of the link with the lowest signed priority. On a tie min_element takes the
// earliest in the table, which matches the stable sort in GetNextLink, so both follow the same
// order.
int32_t CelObjView::GetFirstLink() {
    const std::vector<Link> links = ReadLinks(*this);
    if (links.empty())
        return kNoLink;
    const auto lowest =
        std::min_element(links.begin(), links.end(),
                         [](const Link& a, const Link& b) { return a.priority < b.priority; });
    return lowest->type;
}

// Finds the type in priority order and returns the one after it. For (type 7, priority 3) and
// (type 2, priority 1) the walk gives 2, then 7, then kNoLink. An unknown type also gives kNoLink.
int32_t CelObjView::GetNextLink(int32_t type) {
    std::vector<Link> links = ReadLinks(*this);
    std::stable_sort(links.begin(), links.end(),
                     [](const Link& a, const Link& b) { return a.priority < b.priority; });
    for (size_t i = 0; i < links.size(); ++i) {
        if (links[i].type == type)
            return i + 1 < links.size() ? links[i + 1].type : kNoLink;
    }
    return kNoLink;
}

// Takes the first match in table order, whatever its priority. Axis 1 asks for x and any other
// value for y. In a mirrored cel x = 10 in a width of 50 gives 40. Without a match the result is
// -1, not kNoLink.
int32_t CelObjView::GetLinkPoint(int32_t type, int32_t axis) {
    for (const Link& link : ReadLinks(*this)) {
        if (link.type != type)
            continue;
        if (axis == 1)
            return mMirrored ? mWidth - link.x : link.x;
        return link.y;
    }
    return -1;
}
