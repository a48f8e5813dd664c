// The hardware palette objects: brightness tables, frame bitmap headers, the true-colour
// table and the GDI palette path.
#include "FakePaletteHost.h"
#include "FatalHook.h"
#include "PaletteWriter.h"
#include "Singletons.h"
#include "WinPalMgr.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Memory device contexts of the GDI layer, deleted with the test.
class Contexts {
public:
    ~Contexts() {
        for (HDC dc : mContexts)
            DeleteDC(dc);
    }
    // Fills the list up to place n, so dcs[1] on an empty list makes two contexts. Asking for the
    // same place again gives the same context, which the tests rely on when they compare handles.
    HDC operator[](size_t n) {
        while (mContexts.size() <= n)
            mContexts.push_back(CreateCompatibleDC(nullptr));
        return mContexts[n];
    }

private:
    std::vector<HDC> mContexts;
};

// The brightness level and the record of GDI calls are global, so both are reset around a test.
// The host member registers itself as the palette host when it is constructed and withdraws when
// it is destroyed.
class HardwarePaletteTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetBrightnessLevel(-1);
        HostGdiClearPaletteCalls();
    }
    void TearDown() override { SetBrightnessLevel(-1); }
    FakePaletteHost host;
};

} // namespace

TEST_F(HardwarePaletteTest, BrightnessTables) {
    struct Row {
        int level;
        int v1, v2, v3, v128, v254, v255;
    } rows[] = {{0, 2, 3, 5, 137, 254, 255},   {1, 3, 5, 6, 144, 254, 255},
                {2, 4, 6, 8, 150, 254, 255},   {3, 5, 9, 11, 158, 255, 255},
                {4, 9, 14, 18, 169, 254, 255}, {5, 16, 23, 28, 181, 254, 255}};
    // The reference curve is 255 * (v / 255) ^ exponent. At level 5, v = 1 gives 255 * sqrt(1 /
    // 255) = 15.97, which rounds to the 16 in the row above.
    const double exponents[6] = {0.9, 0.83, 0.77, 0.7, 0.6, 0.5};
    for (const Row& r : rows) {
        const uint8_t* t = kBrightnessTables[r.level];
        EXPECT_EQ(t[0], 0);
        EXPECT_EQ(t[1], r.v1);
        EXPECT_EQ(t[2], r.v2);
        EXPECT_EQ(t[3], r.v3);
        EXPECT_EQ(t[128], r.v128);
        EXPECT_EQ(t[254], r.v254);
        EXPECT_EQ(t[255], r.v255);
        for (int v = 0; v < 256; ++v) {
            double curve = 255.0 * std::pow(v / 255.0, exponents[r.level]);
            // The table must not fall as v rises. Value 0 has no predecessor to compare with.
            if (v > 0) {
                EXPECT_GE(t[v], t[v - 1]) << r.level << " " << v;
            }
            // Levels 4 and 5 are the rounded curve exactly; the lower levels are held only to
            // within 1 of it.
            if (r.level >= 4)
                EXPECT_EQ(t[v], static_cast<int>(std::floor(curve + 0.5))) << v;
            else
                EXPECT_LE(std::fabs(t[v] - curve), 1.0) << r.level << " " << v;
        }
    }
}

TEST_F(HardwarePaletteTest, BitmapHeaderForEitherDisplay) {
    DibHeader h;
    // A non-zero fill shows which bytes BuildDibHeader writes and which it leaves.
    std::memset(&h, 0x5A, sizeof(h));
    BuildDibHeader(h, 640, 480, false);
    EXPECT_EQ(h.info.bmiHeader.biSize, 40u);
    EXPECT_EQ(h.info.bmiHeader.biWidth, 640);
    EXPECT_EQ(h.info.bmiHeader.biHeight, 480);
    EXPECT_EQ(h.info.bmiHeader.biPlanes, 1);
    EXPECT_EQ(h.info.bmiHeader.biBitCount, 8);
    EXPECT_EQ(h.info.bmiHeader.biCompression, 0u);
    EXPECT_EQ(h.info.bmiHeader.biClrUsed, 256u);
    EXPECT_EQ(h.info.bmiHeader.biClrImportant, 256u);
    EXPECT_EQ(h.usage, static_cast<DWORD>(DIB_PAL_COLORS));
    const auto* bytes = reinterpret_cast<const uint8_t*>(&h);
    // With DIB_PAL_COLORS the colour table holds 16-bit palette indices instead of colours, so
    // entry 200 is at byte 40 + 2 * 200 = 440, low byte first.
    EXPECT_EQ(bytes[40 + 2 * 200], 200);
    EXPECT_EQ(bytes[40 + 2 * 200 + 1], 0);

    // The header is reused without a new fill. As a four-byte RGBQUAD, entry 200 starts at 40 + 4
    // * 200 = 840, past the 512 bytes of indices from the first call, so its reserved byte can
    // still show the fill.
    BuildDibHeader(h, 1, 1, true);
    EXPECT_EQ(h.usage, static_cast<DWORD>(DIB_RGB_COLORS));
    EXPECT_EQ(h.info.bmiColors[200].rgbRed, 0);
    EXPECT_EQ(h.info.bmiColors[200].rgbReserved, 0x5A); // the fourth byte is left
}

TEST_F(HardwarePaletteTest, TrueColorTableTakesColoursThroughBrightness) {
    WinTrueColorTable table;
    DibHeader a, b;
    BuildDibHeader(a, 8, 8, true);
    BuildDibHeader(b, 8, 8, true);
    table.AddBitmap(&a, nullptr);
    table.AddBitmap(&b, nullptr);
    Palette p;
    // Three different components make a swap of channels show up. Entry 255 is black here, yet
    // must reach both bitmaps as white at either level.
    p[0] = PalColor{1, 2, 3, 1};
    p[255] = PalColor{0, 0, 0, 1};
    struct Case {
        int level;
        uint8_t r, g, b;
    } cases[] = {{-1, 1, 2, 3}, {5, 16, 23, 28}};
    for (const Case& c : cases) {
        SetBrightnessLevel(c.level);
        table.SetHardwareColors(p);
        // One call must fill both registered headers. Level 5 turns (1, 2, 3) into (16, 23, 28),
        // and level -1 leaves the components alone.
        for (DibHeader* h : {&a, &b}) {
            EXPECT_EQ(h->info.bmiColors[0].rgbRed, c.r);
            EXPECT_EQ(h->info.bmiColors[0].rgbGreen, c.g);
            EXPECT_EQ(h->info.bmiColors[0].rgbBlue, c.b);
            EXPECT_EQ(h->info.bmiColors[255].rgbRed, 255);
            EXPECT_EQ(h->info.bmiColors[255].rgbGreen, 255);
            EXPECT_EQ(h->info.bmiColors[255].rgbBlue, 255);
        }
    }
    table.Realize(2);
    EXPECT_EQ(host.shown, std::vector<int>{2});
}

TEST_F(HardwarePaletteTest, TrueColorTableRegistration) {
    WinTrueColorTable table;
    DibHeader h[11];
    for (int i = 0; i < 3; ++i)
        table.AddBitmap(&h[i], nullptr);
    // Removing the middle bitmap closes the gap: h[2] moves from place 2 to place 1.
    table.DeleteBitmap(&h[1], nullptr);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Bitmap(0), &h[0]);
    EXPECT_EQ(table.Bitmap(1), &h[2]);
    EXPECT_EQ(table.Bitmap(2), nullptr);
    EXPECT_FATAL(table.DeleteBitmap(&h[1], nullptr), 255,
                 "WinPalMgrTrue::DeleteBitmap - Bitmap not found!");
    for (int i = 3; i < 11; ++i)
        table.AddBitmap(&h[i], nullptr);
    // Two bitmaps were left and eight more were added, so the table is full. h[1] is not
    // registered at this point, so the refusal below comes from the count and not from a
    // duplicate.
    EXPECT_EQ(table.Count(), 10);
    EXPECT_FATAL(table.AddBitmap(&h[1], nullptr), 255, "more than 10 bitmaps");
    EXPECT_EQ(table.Count(), 10);
}

TEST_F(HardwarePaletteTest, GdiPaletteSelectedPerContext) {
    size_t livePalettes = HostGdiLivePalettes();
    // Declared outside the block so that the contexts outlive the palette that is selected into
    // them.
    Contexts dcs;
    {
        WinPalette palette;
        HPALETTE handle = palette.Handle();
        std::vector<PALETTEENTRY> entries = HostGdiPaletteEntries(handle);
        ASSERT_EQ(entries.size(), 256u);
        EXPECT_EQ(entries[0].peFlags, PC_RESERVED);
        EXPECT_EQ(entries[254].peRed, 0);
        EXPECT_EQ(entries[255].peRed + entries[255].peGreen + entries[255].peBlue, 3 * 255);
        EXPECT_EQ(entries[255].peFlags, PC_NOCOLLAPSE);

        HDC dc = dcs[1];
        palette.AddBitmap(nullptr, dc);
        // Registering the same context twice takes two deletions to undo: the first leaves the
        // palette selected, and the second puts the default palette back.
        palette.AddBitmap(nullptr, dc);
        EXPECT_EQ(HostGdiSelectedPalette(dc), handle);
        palette.DeleteBitmap(nullptr, dc);
        EXPECT_EQ(HostGdiSelectedPalette(dc), handle);
        palette.DeleteBitmap(nullptr, dc);
        EXPECT_EQ(HostGdiSelectedPalette(dc), HostGdiDefaultPalette());
        palette.DeleteBitmap(nullptr,
                             reinterpret_cast<HDC>(uintptr_t{0x99})); // unregistered: ignored

        // The first registration selects as a foreground palette and realises.
        HostGdiClearPaletteCalls();
        palette.AddBitmap(nullptr, dcs[2]);
        std::vector<HostGdiRecord> calls = HostGdiPaletteCalls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].call, HostGdiCall::Select);
        EXPECT_EQ(calls[0].flag, FALSE);
        EXPECT_EQ(calls[1].call, HostGdiCall::Realize);
        EXPECT_EQ(calls[1].count, 256u);

        // With ten contexts registered an eleventh keeps its own palette.
        for (uintptr_t n = 3; n <= 11; ++n)
            palette.AddBitmap(nullptr, dcs[n]);
        // dcs[2] has place 0 and dcs[3] to dcs[11] have places 1 to 9, so dcs[11] got the last
        // free place.
        EXPECT_EQ(HostGdiSelectedPalette(dcs[11]), handle);
        palette.AddBitmap(nullptr, dcs[12]);
        EXPECT_EQ(HostGdiSelectedPalette(dcs[12]), HostGdiDefaultPalette());

        // Realize at a place: unrealise, select, realise in that context.
        HostGdiClearPaletteCalls();
        // Place 0 is dcs[2], because dcs[1] was fully deregistered before it was added.
        palette.Realize(0);
        calls = HostGdiPaletteCalls();
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[0].call, HostGdiCall::Unrealize);
        EXPECT_EQ(calls[1].call, HostGdiCall::Select);
        EXPECT_EQ(calls[1].dc, dcs[2]);
        EXPECT_EQ(calls[2].call, HostGdiCall::Realize);
        palette.Realize(10); // no such place
        EXPECT_EQ(HostGdiPaletteCalls().size(), 3u);
        EXPECT_EQ(HostGdiLivePalettes(), livePalettes + 1);
    }
    EXPECT_EQ(HostGdiLivePalettes(), livePalettes); // deleted with the object
}

TEST_F(HardwarePaletteTest, GdiPaletteManagerAnimatesTheComposedPalette) {
    Palette start;
    for (int i = 0; i < 256; ++i)
        start[i] = PalColor{static_cast<uint8_t>(i), 3, 2, 1};
    // The resource must be in the host before the manager is constructed, since that is when the
    // start palette is read.
    host.resources[999] = WritePaletteResource(PaletteImageOf(start));
    auto mgr = std::unique_ptr<WinPalMgr>(new ("Test", __LINE__) WinPalMgr);
    gPaletteMgr = mgr.get();
    Contexts dcs;
    HDC dc = dcs[0];
    mgr->AddBitmap(nullptr, dc);
    SetBrightnessLevel(5);
    // Cleared after the context was registered, so the select and realise calls of AddBitmap don't
    // count and the single animate call stands alone.
    HostGdiClearPaletteCalls();
    mgr->UpdateForFrame();
    EXPECT_EQ(mgr->UpdateHardware(), 1);
    std::vector<HostGdiRecord> calls = HostGdiPaletteCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].call, HostGdiCall::Animate);
    EXPECT_EQ(calls[0].first, 0u);
    EXPECT_EQ(calls[0].count, 256u);
    std::vector<PALETTEENTRY> entries = HostGdiPaletteEntries(calls[0].palette);
    // Entry 1 of the start palette is (1, 3, 2), so at level 5 red becomes 16, green 28 and blue
    // 23.
    EXPECT_EQ(entries[1].peRed, kBrightnessTables[5][1]);
    EXPECT_EQ(entries[1].peGreen, kBrightnessTables[5][3]);
    EXPECT_EQ(entries[1].peBlue, kBrightnessTables[5][2]);
    EXPECT_EQ(entries[1].peFlags, PC_RESERVED);
    EXPECT_EQ(entries[255].peGreen, 255);
    EXPECT_EQ(entries[255].peFlags, PC_NOCOLLAPSE);
    // The context is deregistered while it still exists: dcs was declared after mgr, so its
    // contexts are deleted before the manager is.
    mgr->DeleteBitmap(nullptr, dc);
    EXPECT_EQ(HostGdiSelectedPalette(dc), HostGdiDefaultPalette());
    gPaletteMgr = nullptr;
}
