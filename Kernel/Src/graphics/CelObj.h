// Cels: rectangles of 8-bit palette indices with an origin, an optional skip colour and
// optional run-length compression. A cel comes from a view, a picture, a kernel bitmap or
// is a solid colour; each kind reads its source once into the common record below and
// draws through the cel blitters. Recently read view and picture cels stay in a cache of
// 100 so that rebuilding an unchanged cel costs a table lookup.
#pragma once

#include "CelInfo.h"
#include "CelSource.h"
#include "QelTypes.h"
#include "Ratio.h"
#include "TrackedAlloc.h"

#include <cstdint>
#include <memory>

class CelDataReader;
class CelDrawnRows;
class CelUnpackedRows;
class PixelBuffer;
struct CelBlit;
struct CelPixels;

// What a cel draw reads of its screen item: the scale ratios and the scaled top-left of
// its last placement, and whether it is drawn with alternate black rows.
struct CelDrawItem {
    Ratio ratioX;
    Ratio ratioY;
    Qel_Point scaledPos;
    int32_t interlace = 0;
};

class CelObj : public Tracked {
public:
    static constexpr int kCacheSize = 100;
    static constexpr int kScaleTableSize = 4096;

    CelObj() = default;
    CelObj(const CelObj&) = default;
    CelObj& operator=(const CelObj&) = default;
    virtual ~CelObj();

    // A new copy of the same class.
    virtual CelObj* Duplicate() const = 0;
    // Draws unscaled with the cel's top-left at point, inside rect (destination pixels).
    virtual void DrawTo(PixelBuffer& target, const Qel_Rect& rect, Qel_Point point,
                        bool mirrored) = 0;
    // Draws a screen item's part inside rect.
    virtual void Draw(PixelBuffer& target, const CelDrawItem& item, const Qel_Rect& rect,
                      bool mirrored);
    // Draws count parts of a screen item, as Draw draws each in turn: the pixels are found
    // and the blitter chosen once for them all.
    virtual void DrawParts(PixelBuffer& target, const CelDrawItem& item, const Qel_Rect* rects,
                           int count, bool mirrored);
    // The pixel at (x, y); the skip colour outside the cel.
    virtual uint8_t ReadPixel(int32_t x, int32_t y, bool mirrored);
    // Stores a duplicate in the cache (replacing the least recently used entry).
    virtual void PutInCache();
    // The data the cel record lives in, fetched again on every call.
    virtual CelBytes GetResourcePointer() = 0;

    // Draws with the cel's scaled top-left at point and the given scale ratios.
    void DrawScaledTo(PixelBuffer& target, const Qel_Rect& rect, Qel_Point point,
                      const Ratio& ratioX, const Ratio& ratioY, bool mirrored);
    // Hands the cel's palette image, when it has one, to the palette manager.
    void SubmitPalette();
    // Left and right of out: the first and last column of the row that is not skip
    // colour (left -1 when there is none); top and bottom unset.
    void ScanRowSpan(Qel_Rect& out, int32_t row);
    int32_t HasSkipPixels();
    int32_t HasRemapPixels();

    // The cache.
    static int SearchCache(int32_t type, int32_t resource, int32_t loop, int32_t cel,
                           uint16_t bitmap, int* index);
    static int FindCacheSlot();
    static void DeleteCache();
    static CelObj* CachedCel(int index);
    static int CacheCount();

    // Makes the scale tables of these two ratios current (entry k = floor(k x denominator
    // / numerator)); false for a ratio with a term of 0 or below.
    static bool SetScaleTables(const Ratio& ratioX, const Ratio& ratioY);
    static const int32_t* ScaleTableX();
    static const int32_t* ScaleTableY();

    // Whether screen items of run-length view cels are drawn from rows unpacked once per
    // cel where that draws the same (the default); off, every draw walks the runs. Gives
    // the setting before.
    static bool SetUnpackedRows(bool on);

    int32_t mWidth = 0;
    int32_t mHeight = 0;
    int32_t mCelOffset = 0; // cel record inside the data
    uint8_t mSkipColour = 0;
    int32_t mScriptWidth = 0;
    int32_t mScriptHeight = 0;
    CelInfo mCelInfo;
    int32_t mOriginX = 0;
    int32_t mOriginY = 0;
    int32_t mCompression = 0; // 0 none, 138 run-length
    int32_t mTransparent = 1; // skip-colour pixels occur and must be skipped
    int32_t mRemap = 0;       // the cel contains remap colours
    int32_t mPaletteOffset = 0;
    int32_t mMirrored = 0;     // the cel belongs to a loop that mirrors another
    int32_t mDrawMirrored = 0; // set on every draw call

protected:
    // Reads width, height, skip colour, compression, the pixel offsets and flags of the
    // cel record at mCelOffset; returns the flags.
    uint16_t ReadCelRecord(const CelDataReader& data);
    // With flags bit 7 (bits 0 and 1 are valid): transparent = bit 0, remap = bit 1, and
    // true; otherwise false and nothing changes.
    bool TakeValidFlags(uint16_t flags);
    // Checks that every pixel (every run-length row) lies inside the data.
    void CheckPixels(const CelDataReader& data);
    // The cel's pixels inside freshly fetched data; false when there are none.
    bool ResolvePixels(CelPixels& out);
    // Finds what the rows of these pixels draw from their starts (run-length cels wide
    // enough to be drawn straight from their runs), or keeps nothing.
    void KeepDrawnRows(const CelPixels& pixels);

    // Offsets inside the data, checked when the cel was read.
    uint32_t mPixelOffset = 0;   // pixels, or the control base
    uint32_t mLiteralOffset = 0; // literal base
    uint32_t mRowTableOffset = 0;
    uint64_t mDataNeeded = 0; // the data must be at least this long

private:
    // unpacked: the blitter for the cel's unpacked rows, or null to draw from its data.
    // Draws inside each of count rectangles.
    void Blit(void (*blitter)(const CelBlit&, PixelBuffer&), PixelBuffer& target,
              const Qel_Rect* rects, int count, Qel_Point pos, const Ratio& ratioX,
              const Ratio& ratioY, void (*unpacked)(const CelBlit&, PixelBuffer&) = nullptr);
    // The unpacked rows of this cel's current data, made on first use and shared with the
    // cel cache's copy; null when the cel keeps none.
    const CelUnpackedRows* UnpackedRows(const CelPixels& pixels);

    // Shared by the copies of one cel (a cel rebuilt from the cache takes the cache's).
    std::shared_ptr<const CelUnpackedRows> mUnpackedRows;
    // What the rows of a run-length cel draw from their starts, found when the cel is read
    // (and again if its data has moved since), shared by the cel's copies; null for other
    // cels.
    std::shared_ptr<const CelDrawnRows> mDrawnRows;
};

// A cel of a view resource.
class CelObjView : public CelObj {
public:
    CelObjView(int32_t view, int32_t loop, int32_t cel);
    CelObj* Duplicate() const override;
    void DrawTo(PixelBuffer& target, const Qel_Rect& rect, Qel_Point point, bool mirrored) override;
    CelBytes GetResourcePointer() override;

    // Link points (views of version 132 and up): the type of the lowest-priority link
    // (65535 when none), the type of the link after the first of a type in priority order
    // (65535 when last or absent), and x (axis 1) or y of the first link of a type (-1
    // when absent).
    int32_t GetFirstLink();
    int32_t GetNextLink(int32_t type);
    int32_t GetLinkPoint(int32_t type, int32_t axis);

    // The view's loop count and the cel count of a loop (following mirrored loops; the
    // loop is clamped to the view's loops); 0 when the view does not exist.
    static int32_t NumLoops(int32_t view);
    static int32_t NumCels(int32_t view, int32_t loop);
};

// A cel of a picture resource, with its place and priority in the picture.
class CelObjPic : public CelObj {
public:
    CelObjPic(int32_t picture, int32_t cel);
    CelObj* Duplicate() const override;
    void DrawTo(PixelBuffer& target, const Qel_Rect& rect, Qel_Point point, bool mirrored) override;
    CelBytes GetResourcePointer() override;

    int32_t mCelCount = 0;
    int32_t mPlacementX = kUnsetValue;
    int32_t mPlacementY = kUnsetValue;
    int32_t mPriority = 0;
};

// A cel over a kernel bitmap in memory.
class CelObjMem : public CelObj {
public:
    explicit CelObjMem(uint16_t bitmap);
    CelObj* Duplicate() const override;
    void DrawTo(PixelBuffer& target, const Qel_Rect& rect, Qel_Point point, bool mirrored) override;
    CelBytes GetResourcePointer() override;
};

// A rectangle of one colour.
class CelObjColor : public CelObj {
public:
    CelObjColor(uint8_t colour, int32_t width, int32_t height);
    CelObj* Duplicate() const override;
    void DrawTo(PixelBuffer& target, const Qel_Rect& rect, Qel_Point point, bool mirrored) override;
    void Draw(PixelBuffer& target, const CelDrawItem& item, const Qel_Rect& rect,
              bool mirrored) override;
    void DrawParts(PixelBuffer& target, const CelDrawItem& item, const Qel_Rect* rects, int count,
                   bool mirrored) override {
        for (int i = 0; i < count; ++i)
            Draw(target, item, rects[i], mirrored);
    }
    CelBytes GetResourcePointer() override;
};
