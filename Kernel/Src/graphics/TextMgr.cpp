// The text manager's state, fonts, measuring, line breaking and glyph drawing. The
// bitmap makers are in TextBitmaps.cpp.
#include "TextMgr.h"

#include "FontResource.h"
#include "KernelBitmap.h"
#include "KernelErrorMgr.h"
#include "KernelString.h"
#include "MemoryMgr.h"
#include "ResourceMgr.h"
#include "Singletons.h"
#include "TextLineScan.h"

#include <algorithm>
#include <array>
#include <cstring>

// Script coordinates lie on a fixed 640 by 480 grid, and the converters below scale between it and
// this resolution. At the starting values both scales are 1 to 1.
int32_t textResolutionX = 640;
int32_t textResolutionY = 480;

namespace {
constexpr const char* kModule = "Font";

// What a character is to line breaking: an ordinary one, a space, or one that ends the
// text or a line or starts a control sequence.
constexpr uint8_t kOrdinaryChar = 0;
constexpr uint8_t kSpace = 1;
constexpr uint8_t kEnds = 2;
// Built at compile time; LoadMetrics folds it into mBreakStep beside the widths, so line breaking
// needs one lookup per character.
constexpr auto kKind = [] {
    std::array<uint8_t, 256> kinds{};
    for (int c = 0; c < 256; ++c)
        kinds[c] = c == ' '                                   ? kSpace
                   : c == 0 || c == 10 || c == 13 || c == '|' ? kEnds
                                                              : kOrdinaryChar;
    return kinds;
}();

// A character's step in line breaking: its width, flagged for a space or for one of the
// characters that end the tight loop.
constexpr uint16_t kStepWidth = 0xFF;
// The flags sit above the 8 width bits, so step <= kStepWidth alone tells an ordinary character: a
// space 4 wide is 0x104, a bar of no width 0x200.
constexpr uint16_t kStepSpace = 0x100;
constexpr uint16_t kStepEnds = 0x200;

// The product is formed in 64 bits, and the division cuts toward zero: at a resolution of 320,
// script x 5 becomes 2 and -5 becomes -2.
int32_t Scale(int64_t value, int64_t numer, int64_t denom) {
    return static_cast<int32_t>(value * numer / denom);
}
// Adding denom - 1 first rounds a positive quotient up: at a resolution of 1280, a text width of 5
// is 2.5 script units and gives 3.
int32_t ScaleUp(int64_t value, int64_t numer, int64_t denom) {
    return static_cast<int32_t>((value * numer + denom - 1) / denom);
}

} // namespace

// A value of zero or less leaves its axis as it is, so passing two zeros just reads the horizontal
// resolution. The result is the one in force after the change.
int32_t SetTextResolution(int32_t x, int32_t y) {
    if (x > 0)
        textResolutionX = x;
    if (y > 0)
        textResolutionY = y;
    return textResolutionX;
}

int32_t ScriptToTextX(int32_t x) {
    return Scale(x, textResolutionX, 640);
}
int32_t ScriptToTextY(int32_t y) {
    return Scale(y, textResolutionY, 480);
}
// For sizes: a size rounded up here and scaled back by ScriptToTextX is not smaller than it was.
// At 1280, 5 gives 3 and then 6, where plain scaling would give 2 and then 4.
int32_t TextToScriptUpX(int32_t x) {
    return ScaleUp(x, 640, textResolutionX);
}
int32_t TextToScriptUpY(int32_t y) {
    return ScaleUp(y, 480, textResolutionY);
}
int32_t TextToScriptX(int32_t x) {
    return Scale(x, 640, textResolutionX);
}
int32_t TextToScriptY(int32_t y) {
    return Scale(y, 480, textResolutionY);
}

static_assert(alignof(TextMgr) <= 16, "the tracked allocator gives 16-byte aligned blocks");

TextMgr::TextMgr() {
    mRect = Qel_Rect{kUnsetValue, kUnsetValue, kUnsetValue, kUnsetValue};
    mFont = 0;
    // FetchFont serves the system font from built-in bytes, so starting on it does not depend on
    // the resource manager existing yet.
    SetFont(kSystemFont);
}

// ---- Fonts -----------------------------------------------------------------------------

FontResource TextMgr::FetchFont() const {
    if (mFont == kSystemFont) {
        const std::span<const uint8_t> bytes = BuiltInFontBytes();
        return FontResource(CelBytes{bytes.data(), bytes.size()}, -1);
    }
    if (gResourceMgr == nullptr || gMemoryMgr == nullptr)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Font %u asked for before the resource manager",
                                mFont);
    const uint16_t handle = gResourceMgr->Get(kResFont, mFont, 0);
    // An invalid block is handed on with size 0.
    const MemHandle block(handle);
    return FontResource(
        CelBytes{static_cast<const uint8_t*>(block.Pointer()), block.IsValid() ? block.Size() : 0},
        mFont);
}

// Fetching a font can move memory blocks, so a caller's pointer into text is turned into an offset
// before the fetch and rebuilt from the block's address afterwards. The held raw pointers are
// renewed for the same reason: the text's at once, the pixels' when something is next drawn.
void TextMgr::ChangeFont(uint16_t font, MemHandle text, const char** position) {
    const bool rebase = position != nullptr && *position != nullptr && !text.IsNull();
    const ptrdiff_t offset = rebase ? *position - static_cast<const char*>(text.Pointer()) : 0;
    mFont = font;
    const FontResource f = FetchFont();
    if (rebase)
        *position = static_cast<const char*>(text.Pointer()) + offset;
    LoadMetrics(f);
    HoldText();
    mPixelsHeld = nullptr;
}

// Fills the per-character tables that measuring, breaking and drawing read instead of the font
// itself. Codes outside mLowChar up to but excluding mHighChar take the values of a default glyph.
// As mHighChar is held to 255, code 255 has no glyph of its own.
void TextMgr::LoadMetrics(const FontResource& font) {
    mLineHeight = font.LineHeight();
    mLowChar = font.LowChar();
    mHighChar = std::min<int32_t>(font.HighChar(), 255);
    const CelBytes bytes = font.Bytes();
    for (int c = 0; c < 256; ++c) {
        FontGlyph glyph;
        if (c >= mLowChar && c < mHighChar)
            glyph = font.Glyph(c);
        mCharWidth[c] = glyph.width;
        mCharHeight[c] = glyph.height;
        mBreakStep[c] = static_cast<uint16_t>(glyph.width | (kKind[c] == kSpace  ? kStepSpace
                                                             : kKind[c] == kEnds ? kStepEnds
                                                                                 : 0));
        // Kept as an offset from the font's first byte; DrawGlyph adds it to mFontBytes. A
        // character without rows gets 0.
        mGlyphAt[c] = glyph.rows == nullptr ? 0 : static_cast<uint32_t>(glyph.rows - bytes.data);
    }
    mFontBytes = bytes.data;
    mFontSize = bytes.size;
    mFontFixed = mFont == kSystemFont && mFontBytes == BuiltInFontBytes().data();
}

// The font is fetched anew, but its tables are rebuilt only when address or size differ from those
// held. The text and pixel pointers are renewed in both cases, since the fetch itself may have
// moved their blocks.
void TextMgr::FetchHeldFont() {
    const FontResource font = FetchFont();
    const CelBytes bytes = font.Bytes();
    // A font block that moved or was loaded again is read again.
    if (bytes.data != mFontBytes || bytes.size != mFontSize)
        LoadMetrics(font);
    HoldText();
    mPixelsHeld = nullptr;
}

// ---- Text and control sequences --------------------------------------------------------

void TextMgr::SetText(MemHandle text) {
    TextOf(text); // a handle that holds no text ends here, with its number
    mText = text;
    HoldText();
}

// Caches the raw address and size that the character loops read. They go stale once the block
// moves, so this runs again after a font fetch and at the start of the measuring and drawing
// calls. A null handle gives a null pointer and size 0.
void TextMgr::HoldText() {
    mTextBytes = mText.IsNull() ? nullptr : static_cast<const uint8_t*>(mText.Pointer());
    mTextSize = mTextBytes == nullptr ? 0 : mText.Size();
}

// Reads the sequence whose bar is at offset and gives the offset after it. In "|c12|x" from 0 the
// selector is c, the digits end at 4, the closing bar, and x follows within the range, so the
// colour becomes 12 and the result is 5. A sequence cut off by end has no effect, but its
// characters are still passed over.
int32_t TextMgr::ControlSequence(int32_t offset, int32_t end) {
    int32_t p = offset + 1;
    if (p < end && CharAt(p) == '|')
        return p + 1; // "||": empty
    const uint8_t selector = p < end ? CharAt(p) : 0;
    if (selector == 0)
        return p;
    ++p;
    int32_t value = 0;
    while (p < end && CharAt(p) >= '0' && CharAt(p) <= '9') {
        // Further digits are passed over once the value has six, so it stays at or below 999999
        // and cannot overflow; the casts below then keep its low 16 bits.
        if (value < 100000)
            value = value * 10 + (CharAt(p) - '0');
        ++p;
    }
    // In effect only with the closing bar and one more character of the range left.
    if (p + 1 < end && CharAt(p) != 0 && CharAt(p + 1) != 0) {
        if (selector == 'c')
            mForeColor = static_cast<uint16_t>(value);
        else if (selector == 'a')
            mAlignment = static_cast<int16_t>(value);
        else if (selector == 'f')
            SetFont(static_cast<uint16_t>(value));
    }
    // Anything left before the closing bar is skipped too, so it is not visited as text.
    while (p < end && CharAt(p) != 0 && CharAt(p) != '|')
        ++p;
    if (p < end && CharAt(p) == '|')
        ++p;
    return p;
}

// ---- Measuring and line breaking -------------------------------------------------------

template <class Visit> void TextMgr::WalkRange(int32_t start, int32_t count, Visit visit) {
    // Sequences take effect during the walk: after a font change, visit finds the new font's
    // tables for the characters that follow. The style reached stays in force afterwards, and
    // callers that need the old one save it first.
    const int32_t end = RangeEnd(start, count);
    for (int32_t p = start; p < end;) {
        const uint8_t c = CharAt(p);
        if (c == 0)
            break;
        if (c == '|') {
            p = ControlSequence(p, end);
            continue;
        }
        visit(c);
        ++p;
    }
}

// The width is the sum of the advances and the height that of the tallest character; control
// sequences add to neither. Their style changes outlast the call.
void TextMgr::MeasureText(int32_t start, int32_t count, int32_t& width, int32_t& height) {
    HoldText();
    width = 0;
    height = 0;
    WalkRange(start, count, [&](uint8_t c) {
        width += mCharWidth[c];
        height = std::max<int32_t>(height, mCharHeight[c]);
    });
}

int32_t TextMgr::GetLongest(int32_t& offset, int32_t maxWidth) {
    HoldText();
    return LongestHeld(offset, maxWidth);
}

// Gives the number of characters on the line from offset and moves offset to where the next line
// starts. With every character 5 wide and maxWidth 20, "ab cd" records a break at the space (count
// 2, resume 3, width 10), runs on to a width of 25 at the text's end, and so falls back to the
// break: the line is "ab" and the next starts at c.
int32_t TextMgr::LongestHeld(int32_t& offset, int32_t maxWidth) {
    const int32_t s = offset;
    const Style style = SaveStyle();
    // While no bar is among them, the first n characters are measured as they are met:
    // without control sequences their width is the sum of theirs in the line's font.
    bool plain = true;
    int32_t plainWidth = 0;
    auto wider = [&](int32_t n) {
        if (plain)
            return plainWidth > maxWidth;
        // Once a bar has been met, the first n characters are measured again from the line's
        // start, because a sequence among them may change the font. The line's own font must be
        // set first, as the measurement before may have left another one.
        SetFont(style.font);
        int32_t w = 0, h = 0;
        MeasureText(s, n, w, h);
        return w > maxWidth;
    };
    int32_t n = 0;
    bool hasBreak = false;
    int32_t breakCount = 0, breakResume = 0, breakWidth = 0;
    int32_t count = 0;
    int32_t width = 0; // of the line, while plain
    int64_t widthsKnown = 0;
    // The line is the first chars characters; the next one starts right after them.
    auto cut = [&](int32_t chars) {
        // A line of no characters would leave offset where it was, and callers that loop until the
        // text's end would not finish.
        if (chars == 0)
            KernelErrorMgr::FatalAt(kModule, __LINE__, "Text box too small for first character");
        count = chars;
        offset = s + chars;
    };
    for (;;) {
        if (plain) {
            // Ordinary characters and spaces that fit, of a plain line, in one tight loop
            // that does what the steps below do for them; it leaves the rest (line ends,
            // bars, a space past the width) to them.
            bool cutHere = false;
            const int64_t first = int64_t{s} + n;
            const uint16_t* const steps = mBreakStep;
            const uint8_t* const text = mTextBytes;
            const int64_t size = mTextSize;
            constexpr int64_t kNever = int64_t{INT32_MAX} + 256; // wider than any line
            // The initialisers follow the order of LineScan's fields, and the scan carries on from
            // the state reached so far.
            LineScan scan{first,      plainWidth,  hasBreak,    breakCount,     breakResume,
                          breakWidth, mLineWidths, widthsKnown, kLineWidthsRoom};
            // With mHighChar at most 128, the widths from 128 on are those of the default glyph,
            // so the lookup can skip the upper half. The scan may stop early or take nothing; the
            // loop below goes on from wherever it stopped.
            SkipFittingCharacters(text, size, s, maxWidth, mCharWidth, mHighChar <= 128, scan);
            widthsKnown = scan.widthsKnown;
            hasBreak = scan.hasBreak;
            breakCount = static_cast<int32_t>(scan.breakCount);
            breakResume = static_cast<int32_t>(scan.breakResume);
            breakWidth = static_cast<int32_t>(scan.breakWidth);
            int64_t w = scan.width;
            // Once a break is recorded, ordinary characters no longer stop the loop. Whether the
            // word fits is settled at the next space or line end, which falls back to the break if
            // it does not.
            int64_t limit = hasBreak ? kNever : maxWidth;
            int64_t p = scan.position;
            for (; p >= 0 && p < size; ++p) {
                const uint32_t step = steps[text[p]];
                if (step <= kStepWidth) {
                    if (w + step > limit) {
                        cut(static_cast<int32_t>(p - s));
                        width = static_cast<int32_t>(w);
                        cutHere = true;
                        break;
                    }
                    w += step;
                    continue;
                }
                // A space is tested against the width before it, not including its own. With 5 a
                // character and maxWidth 20, the space in "abcd ef" comes at exactly 20 and still
                // records a break, so a full line may have its space beyond the edge.
                if ((step & kStepEnds) != 0 || w > maxWidth)
                    break;
                // A space: after the first character of the line it records a break.
                if (p != s) {
                    hasBreak = true;
                    limit = kNever;
                    breakCount = static_cast<int32_t>(p - s);
                    breakResume = static_cast<int32_t>(p) + 1;
                    breakWidth = static_cast<int32_t>(w);
                }
                w += step & kStepWidth;
            }
            n = static_cast<int32_t>(n + (p - first));
            plainWidth = static_cast<int32_t>(w);
            if (cutHere)
                break;
        }
        const int32_t p = s + n;
        const uint8_t c = CharAt(p);
        if (c == 0 || c == 13 || c == 10) {
            // A zero leaves offset on itself, which ends the callers' loops. Codes 13 10 count as
            // one line end, and so do 10 13, unless another 10 follows: 10 13 10 is a lone 10 and
            // then a 13 10 pair, so two lines end.
            int32_t after = p;
            if (c == 13)
                after = CharAt(p + 1) == 10 ? p + 2 : p + 1;
            else if (c == 10)
                after = CharAt(p + 1) == 13 && CharAt(p + 2) != 10 ? p + 2 : p + 1;
            if (hasBreak && wider(n)) {
                count = breakCount;
                offset = breakResume;
                width = breakWidth;
            } else {
                count = n;
                offset = after;
                width = plainWidth;
            }
            break;
        }
        if (c == ' ') {
            if (wider(n)) {
                if (hasBreak) {
                    count = breakCount;
                    offset = breakResume;
                    width = breakWidth;
                    // More spaces after the break are dropped, so the next line starts with a
                    // word. With 5 a character and maxWidth 20, "abcd  ef" breaks at 4, finds the
                    // second space too wide, and moves offset from 5 to 6.
                    while (CharAt(offset) == ' ')
                        ++offset;
                    break;
                }
                // Spaces alone already too wide: cut like any other character, so every
                // line holds at least one character and the text always moves on.
                cut(n);
                width = plainWidth;
                break;
            }
            // A space that starts the line is no break, since taking it would give an empty line.
            if (n != 0) {
                hasBreak = true;
                breakCount = n;
                breakResume = p + 1;
                breakWidth = plainWidth;
            }
            plainWidth += mCharWidth[c];
            ++n;
            continue;
        }
        // From the first bar on, wider measures by walking the range. The characters of a sequence
        // still count in n one by one but add no width there, because ControlSequence passes over
        // them even when n ends in their midst.
        plain = plain && c != '|';
        plainWidth += mCharWidth[c];
        ++n;
        if (!hasBreak && wider(n)) {
            cut(n - 1);
            // The character that did not fit is already in the sum and is taken out again.
            width = plainWidth - mCharWidth[c];
            break;
        }
    }
    // Measuring may have run the line's sequences, so the style at the line's start is put back;
    // the caller applies them when it measures or draws the line.
    RestoreStyle(style);
    mLinePlain = plain;
    // This width can be used only while mLinePlain is true; DrawText measures other lines itself.
    // mLineStart and mLineWidthsKnown let DrawTiledLine tell whether mLineWidths belongs to the
    // line it is given.
    mLineWidth = width;
    mLineStart = s;
    mLineWidthsKnown = widthsKnown;
    return count;
}

// A negative width measures the text as one unbroken line, 0 stands for 384 script units, and any
// other is the width to break at. The zero test comes after scaling, so a small width that scales
// to 0 takes the default as well.
void TextMgr::TextSize(MemHandle text, int32_t width, Qel_Rect& rect, bool scaledResult) {
    rect = Qel_Rect{0, 0, 0, 0};
    int32_t w = ScriptToTextX(width);
    const Style style = SaveStyle();
    SetText(text);
    if (w < 0) {
        int32_t lineWidth = 0, lineHeight = 0;
        MeasureText(0, kWholeText, lineWidth, lineHeight);
        rect.right = lineWidth - 1;
        rect.bottom = mLineHeight;
    } else {
        if (w == 0)
            w = ScriptToTextX(384);
        rect.right = w - 1;
        int32_t widest = 0, sum = 0, tallest = 0;
        for (int32_t offset = 0; CharAt(offset) != 0;) {
            const int32_t start = offset;
            // GetLongest puts the style back and MeasureText then runs the line's sequences, so
            // the next line starts in the style this one ends with. The line height added below is
            // therefore that of the font in force at the line's end.
            const int32_t count = GetLongest(offset, w);
            int32_t lineWidth = 0;
            MeasureText(start, count, lineWidth, tallest);
            widest = std::max(widest, lineWidth);
            sum += mLineHeight;
        }
        rect.bottom = sum - 1;
        if (widest < w)
            rect.right = widest - 1;
        // MeasureText starts its height from 0, so tallest is now that of the last line alone,
        // whose characters may reach below the sum of the line heights.
        if (tallest > mLineHeight)
            rect.bottom += tallest - mLineHeight;
    }
    if (scaledResult) {
        rect.left = TextToScriptX(rect.left);
        rect.top = TextToScriptY(rect.top);
        rect.right = TextToScriptUpX(rect.right);
        rect.bottom = TextToScriptUpY(rect.bottom);
    }
    RestoreStyle(style);
}

int32_t TextMgr::TextWidth(MemHandle text) {
    return TextWidthPart(text, 0, kWholeText);
}

// Nothing is broken into lines here, and a negative start counts as 0. Unlike TextSize, this does
// not restore the style, so sequences in the range stay in force.
int32_t TextMgr::TextWidthPart(MemHandle text, int32_t start, int32_t count) {
    SetText(text);
    int32_t width = 0, height = 0;
    MeasureText(std::max(start, 0), count, width, height);
    return TextToScriptUpX(width);
}

int32_t TextMgr::CharWidth(uint8_t character, bool scaled) const {
    const int32_t width = mCharWidth[character];
    return scaled ? TextToScriptUpX(width) : width;
}

int32_t TextMgr::ScriptLineHeight() const {
    return TextToScriptUpY(mLineHeight);
}

// ---- Drawing ---------------------------------------------------------------------------

void TextMgr::SetBitmap(MemHandle bitmap, uint16_t width, uint16_t height) {
    // The held pointer and the laying state belong to the bitmap before; -1 means that no rows are
    // waiting for their background. Rows still waiting there are not filled here, so FinishLaying
    // has to come first if they matter.
    mPixelsHeld = nullptr;
    mUnsetFrom = -1;
    mBitmap = bitmap;
    mBitmapWidth = width;
    mBitmapHeight = height;
}

uint8_t* TextMgr::Pixels() const {
    // Multiplied in 64 bits, because two 16-bit sides can exceed an int: 65535 x 65535 is over 4
    // billion.
    const uint64_t needed = kBitmapHeaderSize + uint64_t{mBitmapWidth} * mBitmapHeight;
    if (!mBitmap.IsValid() || mBitmap.Size() < needed)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Text drawn into %u, which is no %u x %u Bitmap",
                                mBitmap.Number(), mBitmapWidth, mBitmapHeight);
    return static_cast<uint8_t*>(mBitmap.Pointer()) + kBitmapHeaderSize;
}

void TextMgr::DrawText() {
    HoldText();
    if (CharAt(0) == 0)
        return;
    mPenY = mRect.top;
    const int32_t w = mRect.right - mRect.left + 1;
    for (int32_t offset = 0; CharAt(offset) != 0;) {
        const uint16_t font = mFont;
        const uint16_t fore = mForeColor;
        mPenX = mRect.left;
        const int32_t start = offset;
        const int32_t count = LongestHeld(offset, w);
        SetFont(font);
        mForeColor = fore;
        // A line without control sequences was measured on the way.
        int32_t lineWidth = mLineWidth, lineHeight = 0;
        if (!mLinePlain) {
            // Measuring runs the line's sequences. The alignment they set is kept, so it applies
            // to this very line, while font and colour go back to those at its start for the
            // drawing to run them again.
            MeasureText(start, count, lineWidth, lineHeight);
            SetFont(font);
            mForeColor = fore;
        }
        if (mAlignment == 1)
            mPenX += (w - lineWidth) / 2;
        else if (mAlignment == 2)
            mPenX += w - lineWidth;
        DrawMeasuredLine(start, count, mLinePlain ? lineWidth : -1);
        // Drawing has run the line's sequences by now, so the step down is the line height of the
        // font the line ended in.
        mPenY += mLineHeight;
    }
}

void TextMgr::DrawLine(int32_t start, int32_t count) {
    DrawMeasuredLine(start, count, -1);
}

void TextMgr::DrawMeasuredLine(int32_t start, int32_t count, int32_t width) {
    HoldFont();
    if (DrawTiledLine(start, count, width))
        return;
    // DrawGlyph stores only the pixels its glyph sets, so the background must be there first;
    // filled later, it would wipe the glyphs out. A failed tiled attempt has not moved the pen, so
    // the walk starts from the same place.
    FinishLaying();
    WalkRange(start, count, [this](uint8_t c) { DrawGlyph(c); });
}

// Draws a line in a single style through the glyph tiles. False means the caller has to draw the
// range glyph by glyph; the pen moves only on success.
bool TextMgr::DrawTiledLine(int32_t start, int32_t count, int32_t width) {
    // The characters WalkRange would visit: to the range's end, the text's or its zero.
    const int64_t end = std::min<int64_t>(RangeEnd(start, count), mTextSize);
    if (start < 0 || end <= start || mTextBytes == nullptr)
        return false;
    const uint8_t* chars = mTextBytes + start;
    auto n = static_cast<size_t>(end - start);
    // A line measured on the way (width known) holds neither a zero nor a bar.
    if (width < 0) {
        if (const void* zero = std::memchr(chars, 0, n))
            n = static_cast<size_t>(static_cast<const uint8_t*>(zero) - chars);
        // Searched after n was cut at the zero, so a bar beyond the text's end does not count. A
        // line with a bar before it needs the walk, which can change style midway.
        if (std::memchr(chars, '|', n) != nullptr)
            return false;
    }
    // Characters the font lacks have no width; a line of them alone (or of glyphs of no
    // width) is left to the glyph by glyph walk.
    int32_t advance = width;
    if (advance < 0) {
        advance = 0;
        for (size_t i = 0; i < n; ++i)
            advance += mCharWidth[chars[i]];
    }
    if (advance == 0)
        return false;
    if (mPixelsHeld == nullptr)
        mPixelsHeld = Pixels();
    mTiles.Use(GlyphTiles::Font{mFont, mFontBytes, mFontSize, mLowChar, mHighChar, mCharWidth,
                                mCharHeight, mGlyphAt});
    const GlyphTiles::Target target{mPixelsHeld, mBitmapWidth, mBitmapHeight};
    const auto colour = static_cast<uint8_t>(mForeColor);
    const int32_t count32 = static_cast<int32_t>(n);
    // The widths the line scan looked up, when it took all of this measured line.
    const uint8_t* const widths =
        width >= 0 && start == mLineStart && count32 <= mLineWidthsKnown ? mLineWidths : nullptr;
    // Laying a new bitmap, a line below every row set so far sets its rows itself.
    if (mUnsetFrom >= 0 && mPenY >= mUnsetFrom) {
        // Rows between the last one set and this line get plain background. With mUnsetFrom 0, the
        // pen at 12 and tiles of 16 rows, rows 0 to 11 are filled, the line sets 12 to 27, and
        // mUnsetFrom becomes 28, or the bitmap's height if that is less.
        if (mPenY > mUnsetFrom)
            FillRows(mUnsetFrom, mPenY);
        if (!mTiles.DrawOpaqueLine(chars, count32, mPenX, mPenY, advance, colour,
                                   static_cast<uint8_t>(mBackColor), mDim != 0, target, widths))
            return false;
        mUnsetFrom = static_cast<int32_t>(
            std::clamp<int64_t>(int64_t{mPenY} + mTiles.Rows(), mUnsetFrom, mBitmapHeight));
    } else {
        // The line overlaps rows already set, or nothing is being laid: the remaining background
        // is finished first and the line is drawn over it.
        FinishLaying();
        if (!mTiles.DrawLine(chars, count32, mPenX, mPenY, advance, colour, mDim != 0, target,
                             widths))
            return false;
    }
    mPenX += advance;
    return true;
}

// Draws the code as it stands: a bar is looked up as a glyph here, where the walk would start a
// control sequence.
void TextMgr::DrawChar(uint8_t character) {
    FinishLaying();
    HoldFont();
    DrawGlyph(character);
}

void TextMgr::DrawGlyph(uint8_t character) {
    // A character the font lacks neither draws nor moves the pen.
    if (character < mLowChar || character >= mHighChar)
        return;
    if (mPixelsHeld == nullptr)
        mPixelsHeld = Pixels();
    const int32_t width = mCharWidth[character];
    const int64_t penX = mPenX, penY = mPenY;
    // The pen moves before clipping, so a glyph wholly outside the bitmap still takes its place in
    // the line.
    mPenX += width;
    // The glyph's rows and columns that lie inside the bitmap.
    const int64_t top = std::max<int64_t>(0, -penY);
    const int64_t bottom = std::min<int64_t>(mCharHeight[character], mBitmapHeight - penY);
    const int64_t left = std::max<int64_t>(0, -penX);
    const int64_t right = std::min<int64_t>(width, mBitmapWidth - penX);
    if (top >= bottom || left >= right)
        return;
    const uint8_t* rows = mFontBytes + mGlyphAt[character];
    // Rows are one bit a pixel, the leftmost in the top bit, each padded to whole bytes: a glyph
    // 10 wide takes 2 bytes a row.
    const int64_t rowBytes = (width + 7) / 8;
    const int64_t firstByte = left / 8, lastByte = (right - 1) / 8;
    // The bits of the first and last byte that lie inside [left, right).
    const auto firstMask = static_cast<uint8_t>(0xFF >> (left - firstByte * 8));
    // With left 3 and right 10, the first byte is masked by 0x1F (columns 3 to 7) and the second
    // by 0xC0 (columns 8 and 9). When both ends fall in one byte, both masks apply to it.
    const auto lastMask = static_cast<uint8_t>(0xFF << (8 * lastByte + 8 - right));
    const auto colour = static_cast<uint8_t>(mForeColor);
    for (int64_t row = top; row < bottom; ++row) {
        const int64_t y = penY + row;
        // Dimmed text keeps every other bit, shifted by one on alternate rows. The parity is taken
        // from the bitmap's row, so it does not depend on where the glyph's top lies.
        const uint8_t dim = mDim == 0 ? 0xFF : (y & 1) == 0 ? 0x55 : 0xAA;
        const uint8_t* bits = rows + row * rowBytes;
        uint8_t* line = mPixelsHeld + y * mBitmapWidth;
        for (int64_t j = firstByte; j <= lastByte; ++j) {
            uint8_t b = bits[j] & dim;
            if (j == firstByte)
                b &= firstMask;
            if (j == lastByte)
                b &= lastMask;
            if (b == 0)
                continue;
            // One store per pixel set: no pixel is read, so a glyph never waits for the
            // stores of the one before it.
            const int64_t x = penX + j * 8 + 7;
            // x is the column of bit 0, the byte's rightmost pixel, and each turn clears the
            // lowest set bit: 0x81 stores at x and then at x - 7.
            for (; b != 0; b &= static_cast<uint8_t>(b - 1))
                line[x - __builtin_ctz(b)] = colour;
        }
    }
}

// ---- Filling, framing and colour swaps -------------------------------------------------

Qel_Rect TextMgr::ToText(const Qel_Rect& rect) const {
    return Qel_Rect{ScriptToTextX(rect.left), ScriptToTextY(rect.top), ScriptToTextX(rect.right),
                    ScriptToTextY(rect.bottom)};
}

Qel_Rect TextMgr::WholeBitmap() const {
    // Right and bottom are inclusive here, as in the other rectangles: a bitmap 640 wide ends at
    // 639.
    return Qel_Rect{0, 0, mBitmapWidth - 1, mBitmapHeight - 1};
}

void TextMgr::FillArea(const Qel_Rect& rect, int32_t colour) {
    const Qel_Rect whole = WholeBitmap();
    const Qel_Rect r = Qel_Rect::Clip(rect, whole);
    // Nothing to fill returns before Pixels, so the bitmap is not checked in that case.
    if (r.IsEmpty())
        return;
    uint8_t* pixels = Pixels();
    const auto c = static_cast<uint8_t>(colour);
    // Rows follow one another without padding, so the whole bitmap can be set in one go.
    if (r == whole) {
        std::memset(pixels, c, size_t{mBitmapWidth} * mBitmapHeight);
        return;
    }
    for (int32_t y = r.top; y <= r.bottom; ++y)
        std::memset(pixels + int64_t{y} * mBitmapWidth + r.left, c, static_cast<size_t>(r.Width()));
}

// Fills rows from up to but excluding to with the background colour, unlike the inclusive
// rectangles. mUnsetFrom is raised past them and does not go back.
void TextMgr::FillRows(int32_t from, int32_t to) {
    from = std::max(from, 0);
    to = std::min<int32_t>(to, mBitmapHeight);
    if (to <= from)
        return;
    if (mPixelsHeld == nullptr)
        mPixelsHeld = Pixels();
    std::memset(mPixelsHeld + int64_t{from} * mBitmapWidth, static_cast<uint8_t>(mBackColor),
                size_t{mBitmapWidth} * static_cast<size_t>(to - from));
    mUnsetFrom = std::max(mUnsetFrom, to);
}

void TextMgr::FinishLaying() {
    if (mUnsetFrom < 0)
        return;
    FillRows(mUnsetFrom, mBitmapHeight);
    // Reset after FillRows, which raises mUnsetFrom itself; in the other order laying would still
    // appear to be under way.
    mUnsetFrom = -1;
}

void TextMgr::FillRect(const Qel_Rect& rect, bool scaled) {
    FillArea(scaled ? ToText(rect) : rect, mBackColor);
}

void TextMgr::DrawFrame(const Qel_Rect& rect, int32_t thickness, int32_t colour, bool scaled) {
    const Qel_Rect r = scaled ? ToText(rect) : rect;
    const int32_t w = r.Width(), h = r.Height();
    int32_t t = thickness;
    // Each strip is held to half the rectangle so that opposite ones do not overlap: a height of 5
    // cuts a thickness of 4 to 2, leaving the middle row. A side of 1 gives 0, and nothing is
    // drawn.
    if (2 * t > h)
        t = h / 2;
    if (2 * t > w)
        t = w / 2;
    if (t <= 0)
        return;
    FillArea(Qel_Rect{r.left, r.top, r.right, r.top + t - 1}, colour);
    FillArea(Qel_Rect{r.left, r.bottom - t + 1, r.right, r.bottom}, colour);
    // The side strips run between the top and bottom ones. When those two already cover the full
    // height, no rows are left for the sides.
    FillArea(Qel_Rect{r.left, r.top + t, r.left + t - 1, r.bottom - t}, colour);
    FillArea(Qel_Rect{r.right - t + 1, r.top + t, r.right, r.bottom - t}, colour);
}

// Swaps colours a and b inside the rectangle and leaves other pixels alone, so a second call with
// the same arguments undoes the first.
void TextMgr::InvertRect(MemHandle bitmap, int32_t rowLength, int32_t left, int32_t top,
                         int32_t right, int32_t bottom, int32_t a, int32_t b, bool scaled) {
    if (scaled) {
        left = ScriptToTextX(left);
        top = ScriptToTextY(top);
        right = ScriptToTextX(right);
        bottom = ScriptToTextY(bottom);
    }
    // The byte offset of the bottom right pixel, header included: with rows of 100, bottom 9 and
    // right 19 it is the header's size plus 919. It is worked out in 64 bits, and from the corner
    // as given, before left and top are raised to 0.
    const int64_t last = int64_t{bottom} * rowLength + kBitmapHeaderSize + right;
    const int64_t size = bitmap.IsValid() ? bitmap.Size() : 0;
    if (last >= size)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "InvertRect too big: %d >= %d", last, size);
    // Rows and columns before the bitmap's first pixel do not exist.
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (rowLength < 1)
        return;
    auto* pixels = static_cast<uint8_t*>(bitmap.Pointer()) + kBitmapHeaderSize;
    const auto ca = static_cast<uint8_t>(a), cb = static_cast<uint8_t>(b);
    for (int32_t y = top; y <= bottom; ++y) {
        uint8_t* line = pixels + int64_t{y} * rowLength;
        for (int32_t x = left; x <= right; ++x) {
            // The second test must be an else: on its own it would turn a pixel just changed to b
            // straight back to a.
            if (line[x] == ca)
                line[x] = cb;
            else if (line[x] == cb)
                line[x] = ca;
        }
    }
}
