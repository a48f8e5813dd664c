/*
 * Blits 8-bit bottom-up bitmaps into a 640x480 window that has a presentation and compares the
 * resulting 32-bit pixels, one by one, with a palette lookup done in the test. The fixture makes
 * the window, its DC and the palette; a test then calls MakeBitmap, whose pattern both the blit
 * and the reference lookup read. Results come either from the main surface, which ClearSurface can
 * fill with a marker first, or from a device capture, which also gives the present count and
 * times. The last test needs no window and drives the converter kernels directly.
 */
#include "HostWindowFixture.h"

#include "DisplayEmulation.h"
#include "FrameConvert.h"
#include "FramePresentation.h"
#include "ScriptedBoxes.h"

#include "winapi/Gdi.h"
#include "winapi/HostClock.h"

#include <string>
#include <vector>

namespace {

// The colour table follows the header directly, as an 8-bit BITMAPINFO requires. BITMAPINFO itself
// declares a single colour, so the tests fill this struct and cast its address.
struct Dib {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
};

class FramePresentationTest : public HostWindowTest {
protected:
    void SetUp() override {
        HostWindowTest::SetUp();
        HostSetScreenSize(1280, 1024);
        WNDCLASSA c{};
        c.lpfnWndProc = Recorder;
        c.lpszClassName = "ZilWin";
        CompatRegisterClassA(&c);
        mWindow = CompatCreateWindowExA(0, "ZilWin", "", 0, 0, 0, 640, 480, nullptr, nullptr,
                                        nullptr, nullptr);
        mDC = GetDC(mWindow);
        // The presentation belongs to windows made through CompatCreateWindowExA, so it can be
        // looked up only once the window exists.
        mPresentation = PresentationOf(mWindow);
        // RGBQUAD lists blue, green, red: entry 1 is blue 1, green 254, red 7, which reads back as
        // 0xFF07FE01. Entries differ from one another, so a wrong index shows as a wrong pixel.
        for (int i = 0; i < 256; ++i)
            mInfo.colours[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(255 - i),
                                       static_cast<BYTE>(i * 7), 0};
        mInfo.colours[200] = RGBQUAD{0xEB, 0x03, 0xF9, 0}; // red F9, green 03, blue EB
    }
    // A bottom-up 8-bit bitmap of width x rows with a pattern, rows 4-byte aligned.
    void MakeBitmap(int width, int rows) {
        mWidth = width;
        mRows = rows;
        mStride = (width + 3) & ~3;
        // A positive height marks the rows as bottom-up, so row 0 of mBits is the lowest on
        // screen. The zero colour count at the end means all 256 entries are in use.
        mInfo.header =
            BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, rows, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
        mBits.assign(static_cast<size_t>(mStride) * rows, 0xEE); // padding bytes: 0xEE
        // Neighbouring columns differ by 5 and neighbouring rows by 3, so a copy shifted by one
        // pixel either way gives wrong indices. Row 1, column 2 holds 13.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < width; ++c)
                mBits[static_cast<size_t>(r) * mStride + c] =
                    static_cast<uint8_t>((r * 3 + c * 5) & 0xFF);
    }
    // Reference value for one index: opaque 0xFFRRGGBB, except that the key colour becomes 0,
    // fully transparent. Entry 200 packs to 0xFFF903EB and so gives 0. The palette is read at the
    // time of the call, so a test that changes mInfo after a blit compares against the new
    // colours.
    uint32_t Expected(uint8_t index) const {
        const RGBQUAD& q = mInfo.colours[index];
        uint32_t c = 0xFF000000u | (q.rgbRed << 16) | (q.rgbGreen << 8) | q.rgbBlue;
        return c == 0xFFF903EBu ? 0 : c;
    }
    int Blit(int x, int y, int w, int h, int sx, int sy) {
        return CompatSetDIBitsToDevice(mDC, x, y, w, h, sx, sy, 0, mRows, mBits.data(),
                                       reinterpret_cast<BITMAPINFO*>(&mInfo), DIB_RGB_COLORS);
    }
    // Gives the pixels of the main surface without its pitch; callers index them as rows of 640
    // pixels.
    const uint32_t* Surface() {
        uint32_t* p;
        int pitch;
        Pixdx3DSurfacePeekBufferPtr(mPresentation->main, nullptr, &p, &pitch);
        return p;
    }
    // The marker's top byte is 0x12, while Expected gives either 0xFF there or a plain 0, so an
    // untouched pixel can't be mistaken for a copied one.
    void ClearSurface() {
        uint32_t* p;
        int pitch;
        Pixdx3DSurfacePeekBufferPtr(mPresentation->main, nullptr, &p, &pitch);
        std::fill(p, p + 640 * 480, 0x12345678u);
    }

    HWND mWindow = nullptr;
    HDC mDC = nullptr;
    Presentation* mPresentation = nullptr;
    Dib mInfo{};
    std::vector<uint8_t> mBits;
    int mWidth = 0, mRows = 0, mStride = 0;
};

} // namespace

TEST_F(FramePresentationTest, FullFrameIsThePaletteLookupWithTheKeyColourTransparent) {
    MakeBitmap(640, 480);
    PixdxCapture before;
    Pixdx3DGetCapture(mPresentation->device, &before);
    EXPECT_EQ(Blit(0, 0, 640, 480, 0, 0), 480);
    PixdxCapture after;
    Pixdx3DGetCapture(mPresentation->device, &after);
    EXPECT_EQ(after.presentCount, before.presentCount + 1);
    ASSERT_NE(after.frame, nullptr);
    // Mismatches are summed and checked once, so a broken frame gives one failure rather than up
    // to 307200.
    int wrong = 0;
    // The bitmap is bottom-up: screen row 0 reads memory row 479. The key colour does occur in the
    // pattern, for instance in memory row 0 at column 40 (40 * 5 = 200).
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            wrong += after.frame[y * 640 + x] != Expected(mBits[(479 - y) * mStride + x]);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(Expected(200), 0u);
    EXPECT_EQ(Expected(1) >> 24, 0xFFu);
}

TEST_F(FramePresentationTest, BlitsCrossingTheEdgeAreClippedWithTheirSource) {
    // An odd-width bitmap: rows are 4-byte aligned (643 -> 644 bytes apart).
    MakeBitmap(643, 500);
    struct Case {
        int x, y, w, h, sx, sy;
    } cases[] = {
        {0, 0, 640, 480, 0, 0},      {-4, 10, 100, 50, 8, 20}, {600, 450, 100, 100, 3, 7},
        {5, -30, 60, 80, 0, 100},    {-700, 0, 10, 10, 0, 0},  {630, 470, 20, 20, 600, 480},
        {100, 100, 33, 1, 607, 499},
    };
    for (const Case& c : cases) {
        ClearSurface();
        // The answer is the number of scan lines handed over, also for the copy at x = -700, which
        // lies wholly outside the window.
        EXPECT_EQ(Blit(c.x, c.y, c.w, c.h, c.sx, c.sy), 500);
        const uint32_t* s = Surface();
        int wrong = 0;
        for (int Y = 0; Y < 480; ++Y) {
            for (int X = 0; X < 640; ++X) {
                uint32_t want = 0x12345678u;
                int i = Y - c.y, j = X - c.x;
                // The source row sy is counted from the bottom, so the top row of the copy reads
                // sy + h - 1. In the second case the pixel at (0, 10) has i = 0 and j = 4 and
                // reads column 12 of memory row 69.
                int column = c.sx + j, memoryRow = c.sy + c.h - 1 - i;
                if (i >= 0 && i < c.h && j >= 0 && j < c.w && column < mWidth && memoryRow >= 0 &&
                    memoryRow < mRows)
                    want = Expected(mBits[static_cast<size_t>(memoryRow) * mStride + column]);
                wrong += s[Y * 640 + X] != want;
            }
        }
        EXPECT_EQ(wrong, 0) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
}

TEST_F(FramePresentationTest, ABatchOfCopiesIsPresentedOnceWithEveryCopyInIt) {
    MakeBitmap(64, 64);
    ClearSurface();
    PixdxCapture before, during, after;
    Pixdx3DGetCapture(mPresentation->device, &before);
    {
        // The braces matter: the batch is shown when this object goes out of scope, so the count
        // is read once inside the block and once after it.
        PresentationBatch frame(mDC);
        Blit(0, 0, 8, 8, 0, 0);
        {
            PresentationBatch inner(mDC); // an inner batch leaves the showing to the outer
            Blit(100, 50, 8, 8, 8, 8);
        }
        // The first two copies hold indices 0 to 56 and 64 to 120, so the changed entry leaves
        // them alone. The third holds 150 at row 20, column 18 (60 + 90), which lets the check
        // below use the final palette for all three.
        mInfo.colours[150] = RGBQUAD{1, 2, 3, 0}; // only the last copy holds colour 150
        Blit(600, 400, 8, 8, 16, 16);
        Pixdx3DGetCapture(mPresentation->device, &during);
        EXPECT_EQ(during.presentCount, before.presentCount);
    }
    Pixdx3DGetCapture(mPresentation->device, &after);
    EXPECT_EQ(after.presentCount, before.presentCount + 1);
    ASSERT_NE(after.frame, nullptr);
    struct Copy {
        int x, y, sx, sy;
    } copies[] = {{0, 0, 0, 0}, {100, 50, 8, 8}, {600, 400, 16, 16}};
    int wrong = 0;
    for (const Copy& c : copies)
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j)
                wrong += after.frame[(c.y + i) * 640 + c.x + j] !=
                         Expected(mBits[static_cast<size_t>(c.sy + 7 - i) * mStride + c.sx + j]);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(after.frame[300 * 640 + 300], 0x12345678u); // outside the copies: untouched
    // Outside a batch every copy is presented on its own again.
    Blit(0, 0, 8, 8, 0, 0);
    Pixdx3DGetCapture(mPresentation->device, &after);
    EXPECT_EQ(after.presentCount, before.presentCount + 2);
}

TEST_F(FramePresentationTest, BlitToAWindowWithoutPresentationOnlyAnswers) {
    MakeBitmap(8, 8);
    RegisterRecorder("Other");
    HWND other =
        CreateWindowExA(0, "Other", "", WS_POPUP, 0, 0, 8, 8, nullptr, nullptr, nullptr, nullptr);
    HDC dc = GetDC(other);
    PixdxCapture before, after;
    Pixdx3DGetCapture(mPresentation->device, &before);
    // Called directly because Blit draws to mDC; this window comes from plain CreateWindowExA and
    // has no presentation. The scan line count is still returned.
    EXPECT_EQ(CompatSetDIBitsToDevice(dc, 0, 0, 8, 8, 0, 0, 0, 8, mBits.data(),
                                      reinterpret_cast<BITMAPINFO*>(&mInfo), DIB_RGB_COLORS),
              8);
    Pixdx3DGetCapture(mPresentation->device, &after);
    EXPECT_EQ(after.presentCount, before.presentCount);
    ReleaseDC(other, dc);
}

TEST_F(FramePresentationTest, PacedFramesArePresentedFiftyMillisecondsApart) {
    MakeBitmap(640, 480);
    FramePace();
    Blit(0, 0, 640, 480, 0, 0);
    // The second frame is ready 20 ms after the first, so FramePace has to make up the remaining
    // 30 ms on the host clock.
    HostClockAdvance(20); // the next frame is asked 20 ms later
    FramePace();
    Blit(0, 0, 640, 480, 0, 0);
    PixdxCapture c;
    Pixdx3DGetCapture(mPresentation->device, &c);
    // With fewer than two presentations the unsigned subtraction below would wrap.
    ASSERT_GE(c.presentCount, 2u);
    // The times form a ring of 16 slots: after 2 presentations the last two are in slots 1 and 0,
    // after 17 in slots 0 and 15.
    DWORD last = c.lastTimes[(c.presentCount - 1) % 16];
    DWORD previous = c.lastTimes[(c.presentCount - 2) % 16];
    EXPECT_EQ(last - previous, 50u);
}

// What the fatal end of the test below was given.
struct PresentationEnd {
    int code;
    std::string text;
};

TEST_F(FramePresentationTest, AFailedPresentationShowsAStopBoxAndEndsThroughTheFatalEnd) {
    ScriptedBoxes boxes({IDOK});
    // The replacement throws, which carries control out of CreatePresentation and back into the
    // test with the code and text it was given.
    const PresentationFatalEnd previous =
        SetPresentationFatalEnd([](int code, const std::string& text) {
            throw PresentationEnd{code, text};
        });
    const std::string expected = "ERROR: Failed to initialize Direct3D (0x80070057)";
    bool ended = false;
    try {
        CreatePresentation(nullptr, 640, 480); // no window: the device cannot be made
    } catch (const PresentationEnd& end) {
        ended = true;
        EXPECT_EQ(end.code, 1);
        EXPECT_EQ(end.text, expected);
    }
    // Restored before any assertion, since a failing ASSERT returns at once and would leave the
    // throwing handler in place for later tests.
    SetPresentationFatalEnd(previous);
    EXPECT_TRUE(ended);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, "Vexholt in Belmor");
    EXPECT_EQ(boxes.Shown()[0].text, expected);
    EXPECT_EQ(boxes.Shown()[0].type, static_cast<UINT>(MB_OK | MB_ICONHAND));
}

TEST(FrameConverter, EveryKernelIsTheTableLookupAndWritesOnlyItsRows) {
    uint32_t colours[256], other[256];
    for (int i = 0; i < 256; ++i) {
        colours[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x010203);
        // The multiplier is odd, so entries that differ in the first table still differ here after
        // the 32-bit wrap.
        other[i] = ~colours[i] * 0x9E3779B1u;
    }
    // The odd stride starts each row at a different alignment. The widest width, 661, uses the
    // full source row, and the pitch still leaves 39 pixels after it to show stray writes.
    constexpr int kStride = 661, kRows = 5, kPitch = 700;
    std::vector<uint8_t> source(static_cast<size_t>(kStride) * kRows);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<uint8_t>(i * 31 + (i >> 7));
    const FrameConverter::Kernel kernels[] = {FrameConverter::Kernel::Plain,
                                              FrameConverter::Kernel::BytePermute,
                                              FrameConverter::Kernel::VectorInsert};
    for (FrameConverter::Kernel kernel : kernels) {
        if (!FrameConverter::Supported(kernel))
            continue;
        // One converter serves all three tables, so anything it kept from an earlier table would
        // show in the next.
        FrameConverter converter(kernel);
        // The table changes between calls and back, as in a fade.
        for (const uint32_t* table : {colours, other, colours}) {
            // Widths just below, on and above multiples of 8, 16, 32 and 64 exercise both whole
            // blocks and leftover pixels.
            for (int width : {1, 7, 8, 15, 16, 17, 31, 33, 63, 64, 65, 127, 130, 640, 661}) {
                for (bool upward : {false, true}) {
                    std::vector<uint32_t> out(static_cast<size_t>(kPitch) * kRows, 0x5A5A5A5Au);
                    // Upward: the first destination row is the last source row.
                    const uint8_t* first = source.data() + (upward ? (kRows - 1) * kStride : 0);
                    converter.Convert(table, first, upward ? -kStride : kStride, out.data(), kPitch,
                                      width, kRows);
                    int wrong = 0;
                    for (int r = 0; r < kRows; ++r) {
                        const uint8_t* s = first + (upward ? -r : r) * kStride;
                        for (int x = 0; x < kPitch; ++x) {
                            uint32_t want = x < width ? table[s[x]] : 0x5A5A5A5Au;
                            wrong += out[static_cast<size_t>(r) * kPitch + x] != want;
                        }
                    }
                    EXPECT_EQ(wrong, 0) << static_cast<int>(kernel) << " width " << width
                                        << (upward ? " upward" : "");
                }
            }
        }
    }
}
