// Picture cels. Picture header: 0 header size H (u16; cel records start at H), 2 cel count
// (u8), 4 cel record size (u16), 6 palette offset (u32), 10 script width or, when the
// script height is 0, the resolution code, 12 script height. A cel record adds to the
// common 36 bytes (whose offsets 4 and 6 hold the origin itself): 36 priority, 38 and 40
// placement x and y (all i16).
#include "CelObj.h"

#include "CelDataReader.h"
#include "CelPixels.h"
#include "KernelErrorMgr.h"
#include "PixelBuffer.h"

CelObjPic::CelObjPic(int32_t picture, int32_t cel) {
    mCelInfo.type = kCelPicture;
    mCelInfo.resource = picture;
    mCelInfo.loop = 0;
    mCelInfo.cel = cel;
    mTransparent = 1;
    mCompression = 1000;
    int index = 0;
    if (SearchCache(kCelPicture, picture, 0, cel, 0, &index)) {
        *this = *static_cast<const CelObjPic*>(CachedCel(index));
        return;
    }
    const CelBytes bytes = GetCelSource().GetResource(kResPic, picture);
    if (bytes.data == nullptr)
        return;
    const CelDataReader data(bytes, "Picture", picture);
    const char* what = "the picture header";
    const uint16_t headerSize = data.U16(0, what);
    const uint8_t celCount = data.U8(2, what);
    const uint16_t celSize = data.U16(4, what);
    if (cel < 0 || cel >= celCount)
        KernelErrorMgr::FatalNumAt("Celobj", __LINE__, kFatalNoSuchPictureCel, picture, cel);
    mPaletteOffset = static_cast<int32_t>(data.U32(6, what));
    const uint16_t scriptWidth = data.U16(10, what);
    const uint16_t scriptHeight = data.U16(12, what);
    if (scriptHeight == 0) {
        ScriptSizeFromCode(scriptWidth, mScriptWidth, mScriptHeight);
    } else {
        mScriptWidth = scriptWidth;
        mScriptHeight = scriptHeight;
    }
    const uint64_t at = uint64_t{headerSize} + uint64_t(cel) * celSize;
    what = "a cel record";
    data.Field(at, 42, what);
    mCelOffset = static_cast<int32_t>(at);
    const uint16_t flags = ReadCelRecord(data);
    mOriginX = data.I16(at + 4, what);
    mOriginY = data.I16(at + 6, what);
    mPriority = data.I16(at + 36, what);
    mPlacementX = data.I16(at + 38, what);
    mPlacementY = data.I16(at + 40, what);
    mCelCount = celCount;
    mRemap = 0;
    if (mCompression != kCompressionNone && mCompression != kCompressionRle)
        KernelErrorMgr::FatalAt("Celobj", __LINE__,
                                "Compression type not supported - P: %d  C: %d\n", picture, cel);
    CheckPixels(data);
    if (!TakeValidFlags(flags))
        mTransparent = mCompression == kCompressionRle ? 1 : HasSkipPixels();
    PutInCache();
}

CelObj* CelObjPic::Duplicate() const {
    return new ("celobj", __LINE__) CelObjPic(*this);
}

void CelObjPic::DrawTo(PixelBuffer& target, const Qel_Rect& rect, Qel_Point point, bool mirrored) {
    DrawScaledTo(target, rect, point, Ratio(1, 1), Ratio(1, 1), mirrored);
}

CelBytes CelObjPic::GetResourcePointer() {
    return GetCelSource().GetResource(kResPic, mCelInfo.resource);
}
