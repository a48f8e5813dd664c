// Remap tables against independent matches, the remap rules and the remap save stream.
#include "RemapMgr.h"
#include "ByteWriter.h"
#include "FakePaletteHost.h"
#include "FatalHook.h"
#include "PaletteWriter.h"
#include "SaveGame.h"
#include "Singletons.h"
#include "WinPalMgr.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Distinct, scattered colours; entry 7 is (200, 100, 51).
Palette Scattered() {
    // The seed is fixed, so every run gets the same colours, and the unsigned arithmetic wraps by
    // definition. Entry 7 is set after the loop, which leaves the sequence for the other entries
    // undisturbed.
    Palette p;
    uint32_t seed = 12345;
    for (int i = 0; i < 256; ++i) {
        seed = seed * 1103515245u + 12345u;
        p[i] = PalColor{static_cast<uint8_t>(seed >> 8), static_cast<uint8_t>(seed >> 16),
                        static_cast<uint8_t>(seed >> 24), 1};
    }
    p[7] = PalColor{200, 100, 51, 1};
    return p;
}

uint8_t Byte(int v) {
    return static_cast<uint8_t>(v);
}

class RemapTest : public ::testing::Test {
protected:
    // The order matters: resource 999 is in the host before the palette manager exists, and the
    // manager has run a frame before the remap manager is made. The tests can then compare remap
    // tables with matches in the palette member.
    void SetUp() override {
        palette = Scattered();
        host.resources[999] = WritePaletteResource(PaletteImageOf(palette));
        mgr.reset(new ("Test", __LINE__) WinPalMgrTrue);
        gPaletteMgr = mgr.get();
        Frame();
        remap.reset(new ("Test", __LINE__) RemapMgr);
    }
    void TearDown() override {
        remap.reset();
        gPaletteMgr = nullptr;
    }
    // One frame of the palette manager: its check rebuilds the remap tables.
    int Frame() {
        // The result is passed on so that a test can tell a frame with changes from one without,
        // where it is 0.
        int changed = mgr->UpdateForFrame();
        mgr->UpdateHardware();
        return changed;
    }

    FakePaletteHost host;
    Palette palette;
    std::unique_ptr<WinPalMgrTrue> mgr;
    std::unique_ptr<RemapMgr> remap;
};

} // namespace

TEST_F(RemapTest, RangeShiftsTheRangeOnly) {
    EXPECT_EQ(remap->RemapByRange(240, 10, 20, 5), 1);
    EXPECT_EQ(gRemapState.active[240], 1);
    EXPECT_EQ(gRemapState.activeCount, 1);
    EXPECT_NE(Frame(), 0);
    // Tables are stored from the last remap colour downwards, so colour 240 is at 244 - 240 = 4.
    // In the flat view used by the blitters that is 4 * 256 = 1024 bytes in.
    const uint8_t* table = gRemapState.tables[4];
    EXPECT_EQ(table, RemapTable(240));
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(table[i], i >= 10 && i <= 20 ? i + 5 : i) << i;
    EXPECT_EQ(Frame(), 0); // nothing changed since
    // The cel blitters read the same state.
    const CelRemapState& bound = GetCelRemapState();
    EXPECT_EQ(bound.active[240], 1);
    EXPECT_EQ(*bound.activeCount, 1);
    EXPECT_EQ(bound.tables + 256 * (kRemapLastColour - 240), RemapTable(240));

    // Refusals do not share one answer: a range end of 236 gives 235, while a colour above 244 or
    // a negative start gives 0. None of them leaves a record behind.
    struct Refused {
        int color, from, to, result;
    } refused[] = {{241, 0, 236, 235}, {245, 0, 10, 0}, {241, -1, 10, 0}};
    for (const Refused& r : refused) {
        EXPECT_EQ(remap->RemapByRange(r.color, r.from, r.to, 1), r.result);
        EXPECT_EQ(remap->Record(r.color), nullptr);
    }
}

TEST_F(RemapTest, ColourKindsEqualIndependentMatches) {
    struct Kind {
        const char* name;
        int color;
        int type, percent, gray;
    } kinds[] = {
        {"percent 50", 236, Remap::kByPercent, 50, 0},
        {"percent 150", 237, Remap::kByPercent, 150, 0},
        {"gray 40", 238, Remap::kToGray, 0, 40},
        {"percent gray 80/60", 239, Remap::kToPercentGray, 80, 60},
        {"percent gray 130/50", 240, Remap::kToPercentGray, 130, 50},
    };
    // RemapToPercentGray takes gray before percent, the reverse of the columns above. The calls
    // record the requests; the tables are built by the one Frame after the loop.
    for (const Kind& k : kinds) {
        if (k.type == Remap::kByPercent)
            remap->RemapByPercent(k.color, k.percent);
        else if (k.type == Remap::kToGray)
            remap->RemapToGray(k.color, k.gray);
        else
            remap->RemapToPercentGray(k.color, k.gray, k.percent);
    }
    Frame();
    for (const Kind& k : kinds) {
        const uint8_t* table = RemapTable(k.color);
        EXPECT_EQ(table[0], 0) << k.name;
        for (int j = 1; j < 236; ++j) {
            const PalColor& c = palette[j];
            // All divisions drop the fraction. Entry 7, (200, 100, 51), has level 12461 / 100 =
            // 124, so gray 40 turns its red into 200 + (-76 * 40) / 100 = 170. At 150 percent the
            // red would be 300 and is held at 255.
            int level = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
            int in[3] = {c.r, c.g, c.b};
            uint8_t w[3];
            for (int n = 0; n < 3; ++n) {
                int v = in[n];
                if (k.type == Remap::kByPercent)
                    v = v * k.percent / 100;
                else if (k.type == Remap::kToGray)
                    v = v + (level - v) * k.gray / 100;
                else
                    v = v + (level * k.percent / 100 - v) * k.gray / 100;
                w[n] = k.percent > 100 && v > 255 ? 255 : Byte(v);
            }
            EXPECT_EQ(table[j], palette.Match(w[0], w[1], w[2], 0, 236)) << k.name << " " << j;
        }
        for (int i = 236; i < 256; ++i)
            EXPECT_EQ(table[i], i) << k.name; // a shadow over white stays white
    }
    // The wanted colour of entry 7 at 50 percent.
    const Remap* r = remap->Record(236);
    EXPECT_EQ(r->mTarget[7][0], 100);
    EXPECT_EQ(r->mTarget[7][1], 50);
    EXPECT_EQ(r->mTarget[7][2], 25);
}

TEST_F(RemapTest, MatchingSkipsCyclingColoursAndTheNoMatchRange) {
    Palette p = palette;
    // Entry 30 is made the exact target so that the cycling range 28 to 32 below takes away the
    // best match, not just some unused candidate.
    p[30] = PalColor{100, 50, 25, 1}; // exactly entry 7 at 50 percent
    mgr->MergeSource(p);
    Frame();
    remap->RemapByPercent(236, 50);
    Frame();
    EXPECT_EQ(RemapTable(236)[7], 30);

    mgr->CycleStart(28, 32, 1, 0);
    remap->RemapOff(0);
    remap->RemapByPercent(236, 50);
    Frame();
    for (int j = 1; j < 236; ++j)
        EXPECT_TRUE(RemapTable(236)[j] < 28 || RemapTable(236)[j] > 32) << j;
    mgr->CycleOffAll();

    // A start of 200 with a huge count bars 200 and up, leaving 199 as the highest. From -10,
    // twenty entries reach 9, so 10 is the lowest. A count of 0 bars nothing, which also clears
    // the range set before it.
    struct Range {
        int start, count, lowest, highest;
    } ranges[] = {{200, 100000, 0, 199}, {-10, 20, 10, 235}, {0, 0, 0, 235}};
    for (const Range& range : ranges) {
        remap->RemapOff(0);
        remap->SetNoMatchRange(range.start, range.count);
        remap->RemapByPercent(238, 70);
        Frame();
        for (int j = 1; j < 236; ++j) {
            int e = RemapTable(238)[j];
            EXPECT_GE(e, range.lowest) << range.start << " " << j;
            EXPECT_LE(e, range.highest) << range.start << " " << j;
        }
    }
}

TEST_F(RemapTest, PercentAfterRangeMatchesEveryEntryAgain) {
    remap->RemapByRange(236, 0, 235, 20); // entries up to 255
    Frame();
    EXPECT_EQ(RemapTable(236)[235], 255);
    // The record is replaced without turning the remap off first, so the table still holds shifted
    // entries, some above 235. At 100 percent the target is the entry's own colour, and Match
    // rather than j is expected because an equal colour at a lower index wins.
    remap->RemapByPercent(236, 100);
    Frame();
    for (int j = 1; j < 236; ++j)
        EXPECT_EQ(RemapTable(236)[j],
                  palette.Match(palette[j].r, palette[j].g, palette[j].b, 0, 236))
            << j;
}

TEST_F(RemapTest, OffRules) {
    // Colour 0 means every remap, and it marks the state dirty even when none is active. Turning
    // off a single colour does so only if that colour has a record, as the calls after the frame
    // show.
    remap->RemapOff(0);
    EXPECT_EQ(gRemapState.dirty, 1);
    EXPECT_EQ(gRemapState.activeCount, 0);
    Frame();
    EXPECT_EQ(gRemapState.dirty, 0);
    remap->RemapOff(250); // not a remap colour
    remap->RemapOff(240); // no record
    EXPECT_EQ(gRemapState.dirty, 0);
    remap->RemapToGray(240, 50);
    remap->RemapByPercent(241, 50);
    Frame();
    remap->RemapOff(240);
    EXPECT_EQ(gRemapState.dirty, 1);
    EXPECT_EQ(gRemapState.active[240], 0);
    EXPECT_EQ(gRemapState.activeCount, 1);
    EXPECT_EQ(remap->Record(240), nullptr);
    EXPECT_NE(remap->Record(241), nullptr);
}

TEST_F(RemapTest, SaveStreamRoundTripRebuildsAtTheNextFrame) {
    remap->RemapByRange(240, 3, 9, -2);
    remap->RemapByPercent(236, 60);
    remap->RemapToGray(244, 30);
    remap->RemapToPercentGray(238, 40, 90);
    remap->SetNoMatchRange(5, 3);
    Frame();
    std::vector<std::vector<uint8_t>> tables;
    for (int c = 236; c <= 244; ++c)
        tables.emplace_back(RemapTable(c), RemapTable(c) + 256);

    SaveGame out;
    out.StartMemory();
    remap->BeginSaveRestore(&out, 1);
    remap->SaveRestore(&out, 1);
    const std::string saved = out.MemoryBytes();
    // The stream is three 32-bit words, a word for each of the nine remap colours, and six words
    // for each active one: 12 + 36 + 96 = 144 bytes.
    EXPECT_EQ(saved.size(), 12u + 9 * 4 + 4 * 24);

    // The new manager is constructed before reset destroys the old one, so for a moment both exist
    // over the one gRemapState.
    remap.reset(new ("Test", __LINE__) RemapMgr);
    remap->RemapByPercent(242, 10); // replaced by the restore
    SaveGame in;
    in.StartMemory(saved);
    remap->BeginSaveRestore(&in, 0);
    remap->SaveRestore(&in, 0);
    EXPECT_FALSE(in.Failed());
    // The stream holds no tables. Restoring marks the state dirty, and the next frame computes
    // them from the records, which is why the comparison has to wait for Frame.
    EXPECT_EQ(gRemapState.dirty, 1);
    EXPECT_EQ(gRemapState.activeCount, 4);
    EXPECT_EQ(gRemapState.active[242], 0);
    EXPECT_EQ(remap->Record(242), nullptr);
    for (int c : {236, 238, 240, 244})
        EXPECT_EQ(gRemapState.active[c], 1) << c;
    Frame();
    for (int c = 236; c <= 244; ++c)
        EXPECT_EQ(std::vector<uint8_t>(RemapTable(c), RemapTable(c) + 256), tables[c - 236]) << c;

    SaveGame again;
    again.StartMemory();
    remap->SaveRestore(&again, 1);
    EXPECT_EQ(again.MemoryBytes(), saved);
}

TEST_F(RemapTest, RestoredTypesAreChecked) {
    auto stream = [](int type) {
        ByteWriter w;
        w.I32(1);
        w.I32(0);
        w.I32(0);
        w.I32(1); // slot 0: colour 244
        for (int v : {type, 100, 0, 0, 0, 0})
            w.I32(v);
        for (int k = 1; k < 9; ++k)
            w.I32(0);
        return w.Take();
    };
    // A bad type passes through SaveRestore and is caught at its first use: type 0 when the active
    // colour is turned off, type 7 when the frame builds its table.
    SaveGame in;
    in.StartMemory(stream(0));
    remap->SaveRestore(&in, 0);
    EXPECT_FATAL(remap->RemapOff(244), 255, "Remap Should not be off");
    in.StartMemory(stream(7));
    remap->SaveRestore(&in, 0);
    EXPECT_FATAL(Frame(), 255, "Illegal remap type 7");
}
