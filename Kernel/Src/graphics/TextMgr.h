// The text manager: draws every text the kernel shows into new kernel bitmaps, measures
// text for layout, draws the edit field's caret and selection, and swaps colours in
// bitmaps. Glyphs come from font resources or the built-in font (FontResource.h).
//
// Texts are zero-terminated strings in Text blocks addressed by handle (null reads as
// the empty text); positions in a text are byte offsets, because loading a font may move
// memory blocks. A text may carry control sequences "|c<n>|" (foreground colour),
// "|a<n>|" (alignment) and "|f<n>|" (font); a sequence takes effect only when at least
// two characters of the range being measured or drawn follow its digits.
//
// Sizes and rectangles are in pixels of the text resolution, or in script coordinates
// (640 x 480) where an operation's scaled flag is set. The manager is not reentrant: its
// fields are the drawing state, and the font, colour and alignment one operation leaves
// behind are where the next one starts. Main thread only.
#pragma once

#include "GlyphTiles.h"
#include "MemHandle.h"
#include "QelTypes.h"
#include "TrackedAlloc.h"

#include <algorithm>
#include <cstdint>

class FontResource;
class ScriptObjectAccess;

// The text resolution, 640 x 480 at start; every text bitmap records it as its script
// resolution.
extern int32_t textResolutionX;
extern int32_t textResolutionY;
// Sets the text resolution; a value below 1 leaves that axis as it is (every conversion
// divides by it). Gives the x resolution in force.
int32_t SetTextResolution(int32_t x, int32_t y);

// Script coordinates to the text resolution (truncating), and back: sizes and right or
// bottom edges rounded up, left or top edges truncating.
int32_t ScriptToTextX(int32_t x);
int32_t ScriptToTextY(int32_t y);
int32_t TextToScriptUpX(int32_t x);
int32_t TextToScriptUpY(int32_t y);
int32_t TextToScriptX(int32_t x);
int32_t TextToScriptY(int32_t y);

class TextMgr : public Tracked {
public:
    static constexpr int32_t kNoBorder = -1;
    static constexpr int32_t kWholeText = 10000;

    TextMgr();

    // Makes a font current (0xFFFF: the built-in font). With a text and a character
    // pointer into it, the pointer is rebuilt after the font is fetched.
    void SetFont(uint16_t font, MemHandle text = MemHandle(), const char** position = nullptr) {
        if (font != mFont)
            ChangeFont(font, text, position);
    }

    // A new bitmap of width x height with the text drawn into rect; the caller owns it.
    MemHandle CreateTextBitmap(int32_t width, int32_t height, const Qel_Rect& rect, MemHandle text,
                               int32_t fore, int32_t back, int32_t skip, uint16_t font,
                               int32_t alignment, int32_t border, int32_t dim, bool scaled);
    // A new bitmap the size of the view object's cel (view, loop and cel properties) with
    // the cel drawn into it and the text over it; rect is in script coordinates. The
    // current alignment applies. A foreground equal to the clear colour cuts the letters
    // out of a background box, so the cel shows through them.
    MemHandle CreateTextBitmapOnView(ScriptObjectAccess& objects, uint16_t viewObject,
                                     const Qel_Rect& rect, MemHandle text, int32_t fore,
                                     int32_t back, uint16_t font, int32_t clear, int32_t border,
                                     int32_t dim);
    // A new bitmap with a centred title bar above the body text.
    MemHandle CreateTitledBitmap(int32_t width, int32_t height, const Qel_Rect& bodyRect,
                                 MemHandle bodyText, int32_t bodyFore, int32_t back, int32_t skip,
                                 uint16_t bodyFont, int32_t bodyAlignment, int32_t border,
                                 MemHandle title, int32_t titleFore, int32_t titleBack,
                                 uint16_t titleFont, bool scaled);

    // The rectangle the text needs when wrapped at width (script units; 0 = 384, negative
    // = one line), in script units when scaledResult is set.
    void TextSize(MemHandle text, int32_t width, Qel_Rect& rect, bool scaledResult);
    // Widths in script units, rounded up.
    int32_t TextWidth(MemHandle text);
    int32_t TextWidthPart(MemHandle text, int32_t start, int32_t count);
    int32_t CharWidth(uint8_t character, bool scaled) const;
    // The current font's line height in script units, rounded up.
    int32_t ScriptLineHeight() const;
    // Swaps colours a and b inside the rectangle of a bitmap whose rows are rowLength
    // pixels long.
    void InvertRect(MemHandle bitmap, int32_t rowLength, int32_t left, int32_t top, int32_t right,
                    int32_t bottom, int32_t a, int32_t b, bool scaled);

    // The drawing steps, also used by the edit field. They draw into the bitmap set last
    // (SetBitmap or one of the Create operations).
    void FillRect(const Qel_Rect& rect, bool scaled);
    void DrawFrame(const Qel_Rect& rect, int32_t thickness, int32_t colour, bool scaled);
    void MeasureText(int32_t start, int32_t count, int32_t& width, int32_t& height);
    // The characters of the line starting at offset that fit maxWidth pixels; offset
    // moves to the start of the next line.
    int32_t GetLongest(int32_t& offset, int32_t maxWidth);
    void DrawText();
    void DrawLine(int32_t start, int32_t count);
    void DrawChar(uint8_t character);

    // The drawing state.
    void SetBitmap(MemHandle bitmap, uint16_t width, uint16_t height);
    void SetText(MemHandle text);
    void SetTextRect(const Qel_Rect& rect) { mRect = rect; }
    void SetForeColor(uint16_t colour) { mForeColor = colour; }
    void SetBackColor(uint16_t colour) { mBackColor = colour; }
    void SetAlignment(int16_t alignment) { mAlignment = alignment; }
    void SetDim(uint16_t dim) { mDim = dim; }
    void SetPen(int32_t x, int32_t y) {
        mPenX = x;
        mPenY = y;
    }
    MemHandle Bitmap() const { return mBitmap; }
    MemHandle Text() const { return mText; }
    const Qel_Rect& TextRect() const { return mRect; }
    uint16_t Font() const { return mFont; }
    uint16_t ForeColor() const { return mForeColor; }
    uint16_t BackColor() const { return mBackColor; }
    int16_t Alignment() const { return mAlignment; }
    uint16_t LineHeight() const { return mLineHeight; }
    uint16_t TitleHeight() const { return mTitleHeight; }
    int32_t PenX() const { return mPenX; }
    int32_t PenY() const { return mPenY; }
    int32_t LowChar() const { return mLowChar; }
    int32_t HighChar() const { return mHighChar; }
    uint8_t WidthOf(uint8_t character) const { return mCharWidth[character]; }
    uint8_t HeightOf(uint8_t character) const { return mCharHeight[character]; }

private:
    struct Style {
        uint16_t font;
        uint16_t fore;
        int16_t alignment;
    };
    Style SaveStyle() const { return Style{mFont, mForeColor, mAlignment}; }
    void RestoreStyle(const Style& style) {
        SetFont(style.font);
        mForeColor = style.fore;
        mAlignment = style.alignment;
    }
    // SetFont of a font other than the current one.
    void ChangeFont(uint16_t font, MemHandle text, const char** position);
    // Hands every character of the range that is not part of a control sequence to visit,
    // obeying the sequences as they are met.
    template <class Visit> void WalkRange(int32_t start, int32_t count, Visit visit);
    // The current font's data, fetched again on every call (the resource manager decides
    // how long it stays in memory).
    FontResource FetchFont() const;
    // Reads the metrics and glyph places of a just fetched current font.
    void LoadMetrics(const FontResource& font);
    // Takes the text's address and size again. Blocks move only when memory is allocated,
    // so the addresses held stay good until then: every operation takes them at its start
    // and after each step that may allocate (fetching a font).
    void HoldText();
    // Fetches the current font and takes its address and the text's again; the bitmap's
    // is taken again by the next glyph drawn. The built-in font is part of the program: it
    // neither moves nor makes anything move, so nothing is fetched for it.
    void HoldFont() {
        if (!mFontFixed)
            FetchHeldFont();
    }
    void FetchHeldFont();
    // Draws a glyph of the current font at the pen from the addresses held.
    void DrawGlyph(uint8_t character);
    // GetLongest on the text's address and size held.
    int32_t LongestHeld(int32_t& offset, int32_t maxWidth);
    // DrawLine of a line whose width is known (-1: not known).
    void DrawMeasuredLine(int32_t start, int32_t count, int32_t width);
    // Draws a line without control sequences through the glyph tiles, all at once; false
    // when it is to be drawn glyph by glyph. width: the line's, or -1 when not known.
    bool DrawTiledLine(int32_t start, int32_t count, int32_t width);
    // The character at an offset of the text (0 at and past its end).
    uint8_t CharAt(int64_t offset) const {
        return offset < 0 || offset >= mTextSize ? 0 : mTextBytes[offset];
    }
    // Runs the control sequence starting at the bar at offset inside [.., end); gives the
    // offset after it.
    int32_t ControlSequence(int32_t offset, int32_t end);
    static int32_t RangeEnd(int32_t start, int32_t count) {
        return static_cast<int32_t>(
            std::min<int64_t>(int64_t{start} + std::max(count, 0), INT32_MAX));
    }
    // A new bitmap of the manager's size, skip colour and text resolution; gives its
    // block's address.
    uint8_t* NewBitmap(int32_t width, int32_t height);
    uint8_t* Pixels() const;
    // Sets the pixels of rect (text pixels) to the colour, inside the bitmap.
    void FillArea(const Qel_Rect& rect, int32_t colour);
    // A new text bitmap's background is laid with its lines: the rows above a line still
    // unset are filled, and a line drawn through the glyph tiles sets its own rows whole.
    // Any other drawing first fills every row still unset. mUnsetFrom is the first row not
    // yet set (-1: no bitmap is being laid).
    void BeginLaying() { mUnsetFrom = 0; }
    void FinishLaying();
    void FillRows(int32_t from, int32_t to);
    // Cuts mRect to the bitmap (minTop: the lowest top allowed).
    void ClipRect(int32_t minTop);
    Qel_Rect ToText(const Qel_Rect& rect) const;
    Qel_Rect WholeBitmap() const;
    bool HasBorder() const { return static_cast<int16_t>(mBorderColor) != kNoBorder; }

    uint16_t mBitmapWidth = 0;
    uint16_t mBitmapHeight = 0;
    uint16_t mForeColor = 0;
    uint16_t mBackColor = 0;
    uint16_t mSkipColor = 0;
    MemHandle mText;
    Qel_Rect mRect;
    uint16_t mTitleHeight = 0;
    uint16_t mFont = 0;
    uint16_t mBorderColor = 0xFFFF;
    uint16_t mDim = 0;
    int16_t mAlignment = 0;
    // The pen is kept wider than a 16-bit field so that a long text never wraps back
    // into the bitmap's top rows.
    int32_t mPenX = 0;
    int32_t mPenY = 0;
    uint16_t mLineHeight = 0;
    MemHandle mBitmap;
    int32_t mLowChar = 0;
    int32_t mHighChar = 0;
    uint8_t mCharWidth[256] = {};
    uint8_t mCharHeight[256] = {};
    // Each character's width with its kind for line breaking (see GetLongest).
    uint16_t mBreakStep[256] = {};
    // Where each glyph's rows start in the current font's data.
    uint32_t mGlyphAt[256] = {};
    // The addresses held (see HoldText); the bitmap's is null until a glyph needs it.
    const uint8_t* mTextBytes = nullptr;
    uint32_t mTextSize = 0;
    const uint8_t* mFontBytes = nullptr;
    size_t mFontSize = 0;
    bool mFontFixed = false; // the current font is the built-in one
    uint8_t* mPixelsHeld = nullptr;
    // What GetLongest found last: whether the line held no control sequence, and then
    // its width; where it starts, and the widths of its first mLineWidthsKnown
    // characters as the line scan looked them up (for the line's drawing).
    bool mLinePlain = false;
    int32_t mLineWidth = 0;
    int32_t mLineStart = -1;
    int64_t mLineWidthsKnown = 0;
    static constexpr int64_t kLineWidthsRoom = 512;
    // (No over-alignment: a tracked object is 16-byte aligned; the scan stores unaligned.)
    uint8_t mLineWidths[kLineWidthsRoom + 32] = {};
    int32_t mUnsetFrom = -1;
    GlyphTiles mTiles;
};
