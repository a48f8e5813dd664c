// Cels drawn through every blitter family into a top-down and a bottom-up buffer; each
// destination pixel is checked against a model of the drawing rules kept in this file.
#include "CelBlitters.h"
#include "CelObj.h"
#include "FakeCelSource.h"
#include "PixelBuffer.h"
#include "ViewWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// ---- Test cels, described pixel by pixel with the kind of run each pixel came from ------

enum class Kind { Raw, Lit, Fill, Skip };

struct Pixel {
    uint8_t colour;
    Kind kind;
};

struct Run {
    Kind kind;
    std::vector<uint8_t> bytes; // literal bytes; fill: {colour}
    int count = 0;              // fill and skip runs
};

Run L(std::vector<uint8_t> bytes) {
    return {Kind::Lit, std::move(bytes), 0};
}
Run F(uint8_t colour, int count) {
    return {Kind::Fill, {colour}, count};
}
Run S(int count) {
    return {Kind::Skip, {}, count};
}

struct TestCel {
    int width;
    int height;
    uint8_t skip;
    uint16_t flags;                     // bit 7 set: bit 0 transparent, bit 1 remap
    std::vector<std::vector<Run>> rows; // run-length cels
    std::vector<uint8_t> pixels;        // uncompressed cels
};

// The pixels the cel holds (runs past the row's width are cut there).
std::vector<std::vector<Pixel>> Expand(const TestCel& cel) {
    std::vector<std::vector<Pixel>> out(cel.height);
    for (int y = 0; y < cel.height; ++y) {
        std::vector<Pixel>& row = out[y];
        if (cel.rows.empty()) {
            for (int x = 0; x < cel.width; ++x)
                row.push_back({cel.pixels[y * cel.width + x], Kind::Raw});
            continue;
        }
        for (const Run& run : cel.rows[y]) {
            if (run.kind == Kind::Lit)
                for (uint8_t b : run.bytes)
                    row.push_back({b, Kind::Lit});
            else
                for (int i = 0; i < run.count; ++i)
                    row.push_back({run.kind == Kind::Fill ? run.bytes[0] : cel.skip, run.kind});
        }
        row.resize(cel.width);
    }
    return out;
}

ViewCel ToViewCel(const TestCel& cel) {
    ViewCel v;
    v.image.width = static_cast<uint16_t>(cel.width);
    v.image.height = static_cast<uint16_t>(cel.height);
    v.image.skipColour = cel.skip;
    v.image.flags = cel.flags;
    if (cel.rows.empty()) {
        v.image.pixels = cel.pixels;
        return v;
    }
    v.image.rle = true;
    for (const std::vector<Run>& runs : cel.rows) {
        RleRowBytes row;
        for (const Run& run : runs) {
            if (run.kind == Kind::Lit) {
                row.control += static_cast<char>(run.bytes.size());
                row.literals.append(run.bytes.begin(), run.bytes.end());
            } else if (run.kind == Kind::Fill) {
                row.control += static_cast<char>(0x80 | run.count);
                row.literals += static_cast<char>(run.bytes[0]);
            } else {
                row.control += static_cast<char>(0xC0 | run.count);
            }
        }
        v.image.rawRows.push_back(row);
    }
    return v;
}

// Uncompressed 8 x 4 cels.
const std::vector<uint8_t> kMixed = {
    1,   2,  3,   4,   5,   6,  7,  8,   //
    255, 10, 255, 12,  13,  5,  15, 16,  //
    17,  18, 19,  255, 255, 22, 23, 24,  //
    25,  26, 27,  28,  29,  30, 31, 255, //
};
const std::vector<uint8_t> kRemapPixels = {
    1,   236, 240, 244, 250, 6,   255, 8,   //
    240, 240, 11,  241, 255, 236, 15,  16,  //
    17,  18,  245, 255, 240, 22,  23,  236, //
    255, 26,  27,  240, 29,  30,  31,  244, //
};

const TestCel kOpaque{8, 4, 5, 0x80, {}, kMixed};
const TestCel kSkip{8, 4, 255, 0x81, {}, kMixed};
const TestCel kRle{8,
                   4,
                   255,
                   0x81,
                   {{F(7, 3), S(2), L({5, 6}), L({9})},
                    {L({1, 255, 3}), F(4, 5)},
                    {S(3), F(255, 2), L({40, 41, 42})},
                    {F(60, 8)}},
                   {}};
// Wide rows: literal runs of 4 to 17 pixels with the skip colour inside some, empty runs,
// a fill longer than 16, and rows that end in a literal run past the width.
const TestCel kWideRle{
    20,
    5,
    255,
    0x81,
    {{L({1, 2, 3, 4, 5, 6, 7, 8, 9, 255, 11, 12}), F(30, 8)},
     {L({1, 2, 3, 4, 5}), L({}), F(8, 0), L({6, 7, 8, 9, 10, 11}), F(50, 17)},
     {S(1),
      L({100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116}),
      F(9, 3)},
     {L({20, 21, 22, 23}), L({255, 25, 26, 27, 28, 29, 30}), F(31, 3), L({1, 2, 3, 4, 5, 6, 7})},
     {F(3, 18), L({4, 5, 6, 7, 8, 9})}},
    {}};
const TestCel kRemap{8, 4, 255, 0x83, {}, kRemapPixels};
const TestCel kRemapRle{8,
                        4,
                        255,
                        0x83,
                        {{F(240, 3), L({240, 17, 250}), S(2)},
                         {F(241, 2), L({236, 255, 9}), F(244, 3)},
                         {S(8)},
                         {L({1, 2, 3, 4, 5, 6, 237, 244})}},
                        {}};
// Runs that go past the row's width.
const TestCel kLongRuns{
    8, 3, 255, 0x81, {{F(7, 20)}, {L({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}, {S(6), F(3, 9)}}, {}};

// ---- The drawing rules the blitters must follow ------------------------------------------

enum class Family { Plain, Skipping, Applying };

uint8_t Rule(Family family, bool opaque, Pixel s, uint8_t skip, uint8_t old,
             const FakeRemap& remap) {
    if (s.kind == Kind::Skip)
        return old;
    const uint8_t p = s.colour;
    const bool active = p >= 236 && p <= 244 && remap.IsActive(p);
    switch (family) {
    case Family::Plain:
        if (opaque || s.kind == Kind::Fill)
            return p;
        return p == skip ? old : p;
    case Family::Skipping:
        if (s.kind == Kind::Fill)
            return p < 236 ? p : old;
        return p != skip && p < 236 ? p : old;
    case Family::Applying:
        if (s.kind == Kind::Fill)
            return active ? remap.Recolour(p, old) : p;
        if (p == skip)
            return old;
        if (p < 236)
            return p;
        return active ? remap.Recolour(p, old) : old;
    }
    return old;
}

enum class Path { Screen, AtPoint };

struct DrawCase {
    const char* name;
    const TestCel* cel;
    Path path;
    Ratio rx, ry;
    bool mirrored;
    Qel_Rect clip;
    bool remapActive;
    int interlace;
    Family family;
    bool opaque; // an opaque copy: no skip test (and black rows when interlaced)
};

constexpr int kW = 24;
constexpr int kH = 16;
constexpr Qel_Point kPos{5, 3};
const Qel_Rect kAll{0, 0, kW - 1, kH - 1};
const Ratio k1{1, 1};

uint8_t Background(int x, int y) {
    return static_cast<uint8_t>((x * 7 + y * 13) % 230 + 1);
}

// What the destination holds after the draw.
std::vector<uint8_t> Model(const DrawCase& c, const FakeRemap& remap) {
    const auto pixels = Expand(*c.cel);
    const bool scaled = !(c.rx.mNumer == c.rx.mDenom && c.ry.mNumer == c.ry.mDenom);
    const bool rle = !c.cel->rows.empty();
    std::vector<uint8_t> out(kW * kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            uint8_t& d = out[y * kW + x];
            d = Background(x, y);
            if (!c.clip.Contains(x, y))
                continue;
            const int k = x - kPos.x, j = y - kPos.y;
            if (k < 0 || j < 0)
                continue;
            int sx = k * c.rx.mDenom / c.rx.mNumer;
            const int sy = j * c.ry.mDenom / c.ry.mNumer;
            if (sx >= c.cel->width || sy >= c.cel->height)
                continue;
            if (c.mirrored)
                sx = c.cel->width - 1 - sx;
            if (c.opaque && c.interlace && y % 2 == 0) {
                d = 0;
                continue;
            }
            Pixel s = pixels[sy][sx];
            if (scaled && rle) // scaled run-length rows go through a decoded row
                s = {s.kind == Kind::Skip ? c.cel->skip : s.colour, Kind::Lit};
            d = Rule(c.family, c.opaque, s, c.cel->skip, d, remap);
        }
    }
    return out;
}

// clang-format off
const DrawCase kCases[] = {
    // Plain family.
    {"opaque", &kOpaque, Path::Screen, k1, k1, false, kAll, false, 0, Family::Plain, true},
    {"opaque mirrored", &kOpaque, Path::Screen, k1, k1, true, kAll, false, 0, Family::Plain, true},
    {"opaque black rows", &kOpaque, Path::Screen, k1, k1, false, kAll, false, 1, Family::Plain,
     true},
    {"opaque mirrored black rows", &kOpaque, Path::Screen, k1, k1, true, {6, 4, 10, 6}, false, 1,
     Family::Plain, true},
    {"opaque scaled 2/1 black rows", &kOpaque, Path::Screen, {2, 1}, {2, 1}, false, kAll, false, 1,
     Family::Plain, true},
    {"opaque scaled 1/2 mirrored", &kOpaque, Path::Screen, {1, 2}, {1, 2}, true, kAll, false, 0,
     Family::Plain, true},
    {"opaque at a point", &kOpaque, Path::AtPoint, k1, k1, false, {7, 0, 20, 4}, false, 0,
     Family::Plain, true},
    {"opaque scaled at a point skips", &kOpaque, Path::AtPoint, {2, 1}, {3, 2}, false, kAll, false,
     0, Family::Plain, false},
    {"skip colour", &kSkip, Path::Screen, k1, k1, false, kAll, false, 0, Family::Plain, false},
    {"skip colour mirrored clipped", &kSkip, Path::Screen, k1, k1, true, {7, 2, 10, 5}, false, 0,
     Family::Plain, false},
    {"skip colour no black rows", &kSkip, Path::Screen, k1, k1, false, kAll, false, 1,
     Family::Plain, false},
    {"skip colour scaled 1/2", &kSkip, Path::Screen, {1, 2}, {1, 2}, false, kAll, false, 0,
     Family::Plain, false},
    {"skip colour scaled 2/1 mirrored at a point", &kSkip, Path::AtPoint, {2, 1}, {2, 1}, true,
     kAll, false, 0, Family::Plain, false},
    {"run-length", &kRle, Path::Screen, k1, k1, false, kAll, false, 0, Family::Plain, false},
    {"run-length clipped inside a fill run", &kRle, Path::Screen, k1, k1, false, {6, 0, 10, 15},
     false, 0, Family::Plain, false},
    {"run-length mirrored clipped inside a run", &kRle, Path::Screen, k1, k1, true,
     {7, 3, 11, 5}, false, 0, Family::Plain, false},
    {"run-length no black rows", &kRle, Path::Screen, k1, k1, false, kAll, false, 1,
     Family::Plain, false},
    {"run-length scaled 2/1 mirrored", &kRle, Path::Screen, {2, 1}, {2, 1}, true, kAll, false, 0,
     Family::Plain, false},
    {"run-length scaled 1/2", &kRle, Path::AtPoint, {1, 2}, {1, 2}, false, kAll, false, 0,
     Family::Plain, false},
    {"run-length scaled 3/2 by 2/3 clipped", &kRle, Path::Screen, {3, 2}, {2, 3}, false,
     {8, 3, 14, 9}, false, 0, Family::Plain, false},
    {"wide run-length rows", &kWideRle, Path::Screen, k1, k1, false, kAll, false, 0,
     Family::Plain, false},
    {"wide run-length rows clipped inside literals", &kWideRle, Path::Screen, k1, k1, false,
     {9, 0, 19, 15}, false, 0, Family::Plain, false},
    {"wide run-length rows mirrored", &kWideRle, Path::Screen, k1, k1, true, {0, 0, 22, 15},
     false, 0, Family::Plain, false},
    {"runs past the width", &kLongRuns, Path::Screen, k1, k1, false, kAll, false, 0,
     Family::Plain, false},
    {"runs past the width mirrored", &kLongRuns, Path::Screen, k1, k1, true, kAll, false, 0,
     Family::Plain, false},
    {"runs past the width scaled", &kLongRuns, Path::Screen, {2, 1}, {1, 1}, false, kAll, false, 0,
     Family::Plain, false},
    // Skipping family: remap cels while no remap is active.
    {"remap colours skipped", &kRemap, Path::Screen, k1, k1, false, kAll, false, 0,
     Family::Skipping, false},
    {"remap colours skipped mirrored", &kRemap, Path::Screen, k1, k1, true, kAll, false, 0,
     Family::Skipping, false},
    {"remap colours skipped scaled", &kRemap, Path::Screen, {2, 1}, {1, 2}, false, kAll, false, 0,
     Family::Skipping, false},
    {"remap runs skipped", &kRemapRle, Path::Screen, k1, k1, false, kAll, false, 0,
     Family::Skipping, false},
    {"remap runs skipped mirrored", &kRemapRle, Path::Screen, k1, k1, true, kAll, false, 0,
     Family::Skipping, false},
    {"remap runs skipped scaled", &kRemapRle, Path::Screen, {2, 1}, {2, 1}, true, kAll, false, 0,
     Family::Skipping, false},
    // Applying family: remap cels while remaps are active, and every remap cel at a point.
    {"remap applied", &kRemap, Path::Screen, k1, k1, false, kAll, true, 0, Family::Applying,
     false},
    {"remap applied mirrored", &kRemap, Path::Screen, k1, k1, true, kAll, true, 0,
     Family::Applying, false},
    {"remap applied scaled", &kRemap, Path::Screen, {1, 2}, {2, 1}, false, kAll, true, 0,
     Family::Applying, false},
    {"remap runs applied", &kRemapRle, Path::Screen, k1, k1, false, kAll, true, 0,
     Family::Applying, false},
    {"remap runs applied mirrored clipped", &kRemapRle, Path::Screen, k1, k1, true,
     {6, 0, 10, 15}, true, 0, Family::Applying, false},
    {"remap runs applied scaled mirrored", &kRemapRle, Path::Screen, {2, 1}, {2, 1}, true, kAll,
     true, 0, Family::Applying, false},
    {"remap at a point without remaps", &kRemap, Path::AtPoint, k1, k1, false, kAll, false, 0,
     Family::Applying, false},
    {"remap runs at a point", &kRemapRle, Path::AtPoint, k1, k1, true, kAll, true, 0,
     Family::Applying, false},
    {"remap runs at a point scaled", &kRemapRle, Path::AtPoint, {3, 2}, {3, 2}, false, kAll, true,
     0, Family::Applying, false},
};
// clang-format on

// A top-down buffer of exactly kW bytes a row, and a bottom-up one with padded rows.
std::vector<std::pair<const char*, std::unique_ptr<PixelBuffer>>>
MakeTargets(std::vector<uint8_t>& store) {
    std::vector<std::pair<const char*, std::unique_ptr<PixelBuffer>>> targets;
    store.assign(kW * kH, 0);
    targets.emplace_back("top-down", std::make_unique<MemBuffer>(kW, kH, store.data()));
    targets.emplace_back("bottom-up", std::make_unique<BottomUpBuffer>(kW + 4, kH));
    for (auto& [name, target] : targets)
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                *target->Address(x, y) = Background(x, y);
    return targets;
}

TEST(CelBlitters, EveryFamilyDrawsByItsRules) {
    FakeCelSource source;
    for (const DrawCase& c : kCases) {
        SCOPED_TRACE(c.name);
        FakeRemap caseRemap;
        if (c.remapActive) {
            caseRemap.Activate(240, 3);
            caseRemap.Activate(236, 100);
            caseRemap.Activate(244, 51);
        }
        ViewWriter view;
        view.AddLoop({ToViewCel(*c.cel)});
        source.PutResource(kResView, 500, view.Build());
        CelObj::DeleteCache();
        CelObjView cel(500, 0, 0);
        ASSERT_EQ(cel.mWidth, c.cel->width);
        const std::vector<uint8_t> expected = Model(c, caseRemap);
        std::vector<uint8_t> store;
        // Run-length cels of screen items drawn from their runs, then from unpacked rows.
        for (const bool unpacked : {false, true})
            for (auto& [name, target] : MakeTargets(store)) {
                SCOPED_TRACE(testing::Message() << name << (unpacked ? " unpacked" : " from runs"));
                CelObj::SetUnpackedRows(unpacked);
                if (c.path == Path::Screen)
                    cel.Draw(*target, CelDrawItem{c.rx, c.ry, kPos, c.interlace}, c.clip,
                             c.mirrored);
                else
                    cel.DrawScaledTo(*target, c.clip, kPos, c.rx, c.ry, c.mirrored);
                EXPECT_EQ(0, gCelInterlace);
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x)
                        ASSERT_EQ(int(expected[y * kW + x]), int(*target->Address(x, y)))
                            << "at " << x << "," << y;
            }
    }
    CelObj::SetUnpackedRows(true);
}

TEST(CelBlitters, ScaleTablesMapDestinationToSourceAndAreReused) {
    ASSERT_TRUE(CelObj::SetScaleTables({2, 1}, {1, 2}));
    const int32_t* x = CelObj::ScaleTableX();
    const int32_t* y = CelObj::ScaleTableY();
    EXPECT_EQ((std::vector<int32_t>{0, 0, 1, 1, 2, 2}), std::vector<int32_t>(x, x + 6));
    EXPECT_EQ((std::vector<int32_t>{0, 2, 4, 6}), std::vector<int32_t>(y, y + 4));
    EXPECT_EQ(4095 / 2, x[4095]);
    // Another pair takes the other slot; asking for the first pair again reuses its slot.
    ASSERT_TRUE(CelObj::SetScaleTables({3, 1}, {1, 2}));
    EXPECT_NE(x, CelObj::ScaleTableX());
    EXPECT_EQ(1, CelObj::ScaleTableX()[3]);
    ASSERT_TRUE(CelObj::SetScaleTables({2, 1}, {1, 2}));
    EXPECT_EQ(x, CelObj::ScaleTableX());
    EXPECT_EQ(y, CelObj::ScaleTableY());
    // Terms that are not the same pair (2/2 is not 1/1) and bad terms.
    ASSERT_TRUE(CelObj::SetScaleTables({2, 2}, {1, 2}));
    EXPECT_EQ(3, CelObj::ScaleTableX()[3]);
    for (Ratio bad : {Ratio(0, 1), Ratio(1, 0), Ratio(-2, 1), Ratio(2, -1)})
        EXPECT_FALSE(CelObj::SetScaleTables(bad, {1, 1}));
}

// A cel drawn from a view of one cel.
struct OneCel {
    FakeCelSource source;
    std::string* bytes;
    size_t record;
    explicit OneCel(const TestCel& cel) {
        ViewWriter view;
        view.AddLoop({ToViewCel(cel)});
        bytes = &source.PutResource(kResView, 7, view.Build());
        record = view.CelRecordAt(0, 0);
    }
};

TEST(CelBlitters, ScaledDestinationsPastTheScaleTables) {
    // A 3000-pixel row doubled covers 6000 columns: past the 4096 table entries and the
    // 4096-column x map. Every column still takes source column k / 2.
    TestCel wide{3000, 1, 255, 0x80, {}, {}};
    for (int x = 0; x < 3000; ++x)
        wide.pixels.push_back(static_cast<uint8_t>(x % 200));
    OneCel one(wide);
    CelObjView cel(7, 0, 0);
    std::vector<uint8_t> store(6100 * 2, 250);
    MemBuffer target(6100, 2, store.data());
    for (bool mirrored : {false, true}) {
        std::fill(store.begin(), store.end(), 250);
        cel.Draw(target, CelDrawItem{{2, 1}, {2, 1}, {50, 0}, 0}, {0, 0, 6099, 1}, mirrored);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 6100; ++x) {
                const int k = x - 50;
                int expected = 250;
                if (k >= 0 && k < 6000)
                    expected = (mirrored ? 2999 - k / 2 : k / 2) % 200;
                ASSERT_EQ(expected, store[y * 6100 + x])
                    << x << "," << y << " mirrored " << mirrored;
            }
        }
    }
}

TEST(CelBlitters, LongRunLengthRowsDrawByTheirRunsEitherWayOfUnpacking) {
    // Rows of 300 pixels from random runs: literals of 1 to 127 (some with the skip
    // colour), fills of 0 to 63 (some of the skip colour), empty runs, and, in every
    // other row, skip runs; clipped in several ways, each way of unpacking.
    constexpr int kWidth = 300, kHeight = 12;
    std::mt19937 random(5);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    TestCel cel{kWidth, kHeight, 255, 0x81, {}, {}};
    for (int y = 0; y < kHeight; ++y) {
        std::vector<struct Run> runs; // (Run alone is the test's own member here)
        for (int x = 0; x < kWidth + 40;) {
            const int kind = pick(y % 2 == 0 ? 10 : 12);
            if (kind < 5) {
                std::vector<uint8_t> bytes(
                    static_cast<size_t>(pick(5) == 0 ? 65 + pick(63) : 1 + pick(40)));
                for (uint8_t& b : bytes)
                    b = pick(60) == 0 ? 255 : static_cast<uint8_t>(pick(230));
                x += static_cast<int>(bytes.size());
                runs.push_back(L(std::move(bytes)));
            } else if (kind < 10) {
                const int n = pick(12) == 0 ? 0 : 1 + pick(63);
                runs.push_back(F(pick(40) == 0 ? 255 : static_cast<uint8_t>(pick(230)), n));
                x += n;
            } else {
                const int n = 1 + pick(20);
                runs.push_back(S(n));
                x += n;
            }
        }
        cel.rows.push_back(std::move(runs));
    }
    const auto pixels = Expand(cel);
    const FakeRemap noRemap;
    OneCel one(cel);
    CelObjView view(7, 0, 0);
    constexpr int kTargetWidth = kWidth + 20;
    const Qel_Point at{10, 1};
    const bool unpacked = CelObj::SetUnpackedRows(false);
    const RleUnpackWidth widest = SetCelRleUnpackWidth(RleUnpackWidth::k64);
    for (const RleUnpackWidth width :
         {RleUnpackWidth::k64, RleUnpackWidth::k32, RleUnpackWidth::k16})
        for (const Qel_Rect clip :
             {Qel_Rect{0, 0, kTargetWidth - 1, kHeight + 1}, Qel_Rect{11, 0, 200, 5},
              Qel_Rect{150, 3, 309, 12}, Qel_Rect{77, 0, 78, 13}}) {
            SCOPED_TRACE(testing::Message()
                         << int(width) << "-byte pieces from " << clip.left << "," << clip.top);
            SetCelRleUnpackWidth(width);
            std::vector<uint8_t> store(size_t{kTargetWidth} * (kHeight + 2));
            for (size_t i = 0; i < store.size(); ++i)
                store[i] = static_cast<uint8_t>(i % 200);
            const std::vector<uint8_t> before = store;
            MemBuffer target(kTargetWidth, kHeight + 2, store.data());
            view.Draw(target, CelDrawItem{{1, 1}, {1, 1}, at, 0}, clip, false);
            for (int y = 0; y < kHeight + 2; ++y)
                for (int x = 0; x < kTargetWidth; ++x) {
                    const size_t i = size_t{kTargetWidth} * y + x;
                    uint8_t expected = before[i];
                    const int cx = x - at.x, cy = y - at.y;
                    if (clip.Contains(x, y) && cx >= 0 && cx < kWidth && cy >= 0 && cy < kHeight)
                        expected =
                            Rule(Family::Plain, false, pixels[cy][cx], 255, before[i], FakeRemap());
                    ASSERT_EQ(int(expected), int(store[i])) << "at " << x << "," << y;
                }
        }
    SetCelRleUnpackWidth(widest);
    CelObj::SetUnpackedRows(unpacked);
}

// Draws the view's cel (its pixels given) at x, row 0, under clip into a target as wide
// and as high as the cel, whose memory ends where its last row does (rows top-down or
// bottom-up), filled with the offset of each pixel modulo 200 beforehand; checks every
// pixel against the plain rule.
void ExpectPlainDrawIntoTargetItsWidth(CelObjView& view,
                                       const std::vector<std::vector<Pixel>>& pixels,
                                       const Qel_Rect& clip, int at, bool mirrored, bool bottomUp,
                                       uint8_t skip = 255) {
    const int height = static_cast<int>(pixels.size());
    const int width = static_cast<int>(pixels[0].size());
    auto store = std::make_unique<uint8_t[]>(size_t(width) * height);
    MemBuffer topDown(width, height, store.get());
    BottomUpBuffer bottomUpTarget(width, height);
    PixelBuffer& target = bottomUp ? static_cast<PixelBuffer&>(bottomUpTarget) : topDown;
    auto old = [&target](int x, int y) {
        return static_cast<uint8_t>((target.Address(x, y) - target.GetPixels()) % 200);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            *target.Address(x, y) = old(x, y);
    view.Draw(target, CelDrawItem{{1, 1}, {1, 1}, {at, 0}, 0}, clip, mirrored);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t expected = old(x, y);
            const int cx = mirrored ? width - 1 - (x - at) : x - at;
            if (clip.Contains(x, y) && cx >= 0 && cx < width)
                expected = Rule(Family::Plain, false, pixels[y][cx], skip, expected, FakeRemap());
            ASSERT_EQ(int(expected), int(*target.Address(x, y))) << "at " << x << "," << y;
        }
}

TEST(CelBlitters, RowsDrawnByWhatIsKeptOfThemFollowTheSkipColourAndTheData) {
    // Rows of literal and fill runs, many with literals and fills of colour 7, some with a
    // literal of the skip colour or a skip run; drawn, drawn again with 7 as the skip
    // colour, and drawn once more from data whose literals now hold the skip colour in
    // other rows: what a row draws from its start, kept with the cel, never serves
    // another skip colour or other data.
    constexpr int kWidth = 200, kHeight = 24;
    std::mt19937 random(37);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    TestCel cel{kWidth, kHeight, 255, 0x81, {}, {}};
    for (int y = 0; y < kHeight; ++y) {
        std::vector<struct Run> runs;
        for (int x = 0; x < kWidth;) {
            if (pick(2) == 0) {
                std::vector<uint8_t> bytes(static_cast<size_t>(1 + pick(40)));
                for (uint8_t& b : bytes)
                    b = pick(30) == 0 && y % 3 != 0 ? 7 : static_cast<uint8_t>(10 + pick(180));
                if (y % 8 == 5 && x > kWidth / 2)
                    bytes.back() = 255;
                x += static_cast<int>(bytes.size());
                runs.push_back(L(std::move(bytes)));
            } else {
                const int n = 1 + pick(63);
                runs.push_back(
                    F(y % 3 == 1 && pick(4) == 0 ? 7 : static_cast<uint8_t>(pick(230)), n));
                x += n;
            }
        }
        if (y == 10)
            runs.insert(runs.begin() + 2, S(4));
        cel.rows.push_back(std::move(runs));
    }
    OneCel one(cel);
    CelObjView view(7, 0, 0);
    const bool unpacked = CelObj::SetUnpackedRows(false);
    const Qel_Rect all{0, 0, kWidth - 1, kHeight - 1};
    for (const bool bottomUp : {false, true}) {
        SCOPED_TRACE(bottomUp ? "bottom-up" : "top-down");
        ExpectPlainDrawIntoTargetItsWidth(view, Expand(cel), all, 0, false, bottomUp);
        view.mSkipColour = 7;
        cel.skip = 7;
        ExpectPlainDrawIntoTargetItsWidth(view, Expand(cel), all, 0, false, bottomUp, 7);
        view.mSkipColour = 255;
        cel.skip = 255;
        ExpectPlainDrawIntoTargetItsWidth(view, Expand(cel), all, 0, false, bottomUp);
    }
    // The same runs with the skip colour in a literal of every fourth row.
    TestCel changed = cel;
    for (int y = 0; y < kHeight; y += 4)
        for (struct Run& run : changed.rows[static_cast<size_t>(y)])
            if (run.kind == Kind::Lit) {
                run.bytes[run.bytes.size() / 2] = 255;
                break;
            }
    ViewWriter writer;
    writer.AddLoop({ToViewCel(changed)});
    one.source.PutResource(kResView, 7, writer.Build());
    for (const bool bottomUp : {false, true}) {
        SCOPED_TRACE(bottomUp ? "bottom-up, changed data" : "top-down, changed data");
        ExpectPlainDrawIntoTargetItsWidth(view, Expand(changed), all, 0, false, bottomUp);
    }
    CelObj::SetUnpackedRows(unpacked);
}

TEST(CelBlitters, PictureRowsDrawByTheirRunsIntoATargetTheirWidth) {
    // A picture-like cel as wide as its target, so that each row ends where the next row
    // in memory starts and the last row at the end of the target's memory (top-down, and
    // bottom-up where the rows drawn later lie before): rows of short literal and fill
    // runs, cut at the width within a run, some with a literal or a fill of the skip colour
    // or a skip run; unclipped, clipped on either side, mirrored; each way of unpacking
    // gives the pixels of the rule.
    constexpr int kWidth = 200, kHeight = 40;
    std::mt19937 random(31);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    TestCel cel{kWidth, kHeight, 255, 0x81, {}, {}};
    for (int y = 0; y < kHeight; ++y) {
        std::vector<struct Run> runs;
        const int form = y % 5; // 0-2 plain, 3 skip-colour pixels, 4 a skip run
        for (int x = 0; x < kWidth + 30;) {
            if (pick(2) == 0) {
                std::vector<uint8_t> bytes(static_cast<size_t>(1 + pick(pick(6) == 0 ? 127 : 20)));
                for (uint8_t& b : bytes)
                    b = static_cast<uint8_t>(pick(190));
                if (form == 3 && pick(4) == 0)
                    bytes[static_cast<size_t>(pick(static_cast<int>(bytes.size())))] = 255;
                x += static_cast<int>(bytes.size());
                runs.push_back(L(std::move(bytes)));
            } else {
                const int n = 1 + pick(63);
                runs.push_back(
                    F(form == 3 && pick(5) == 0 ? 255 : static_cast<uint8_t>(pick(230)), n));
                x += n;
            }
        }
        if (form == 4)
            runs.insert(runs.begin() + static_cast<ptrdiff_t>(runs.size() / 2), S(1 + pick(30)));
        cel.rows.push_back(std::move(runs));
    }
    const auto pixels = Expand(cel);
    OneCel one(cel);
    CelObjView view(7, 0, 0);
    const bool unpacked = CelObj::SetUnpackedRows(false);
    const RleUnpackWidth widest = SetCelRleUnpackWidth(RleUnpackWidth::k64);
    struct Case {
        Qel_Rect clip;
        int x;
        bool mirrored;
    };
    const Case cases[] = {
        {{0, 0, kWidth - 1, kHeight - 1}, 0, false}, {{0, 0, kWidth - 1, kHeight - 1}, 0, true},
        {{0, 2, kWidth - 2, kHeight - 1}, 0, false}, {{0, 0, 130, 27}, 0, false},
        {{3, 0, kWidth - 1, kHeight - 1}, 0, false}, {{0, 0, kWidth - 1, kHeight - 1}, -7, false},
        {{0, 0, kWidth - 1, kHeight - 1}, 9, false}, {{60, 0, 60, kHeight - 1}, 0, false},
        {{0, 0, 150, kHeight - 1}, 0, true},
    };
    for (const RleUnpackWidth width :
         {RleUnpackWidth::k64, RleUnpackWidth::k32, RleUnpackWidth::k16})
        for (const bool bottomUp : {false, true})
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << int(width) << "-byte pieces, "
                             << (bottomUp ? "bottom-up" : "top-down") << ", clip " << c.clip.left
                             << ".." << c.clip.right << ", at " << c.x
                             << (c.mirrored ? " mirrored" : ""));
                SetCelRleUnpackWidth(width);
                ExpectPlainDrawIntoTargetItsWidth(view, pixels, c.clip, c.x, c.mirrored, bottomUp);
            }
    SetCelRleUnpackWidth(widest);
    CelObj::SetUnpackedRows(unpacked);
}

TEST(CelBlitters, LongStretchesOfPlainRowsDrawIntoATargetTheirWidth) {
    // Picture rows of literal and fill runs only, many in a row, broken now and then by a
    // row with a skip run or a literal of the skip colour; drawn whole and clipped at the
    // top, bottom or left, into targets as wide as the cel, rows top-down and bottom-up.
    constexpr int kWidth = 260, kHeight = 48;
    std::mt19937 random(41);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    TestCel cel{kWidth, kHeight, 255, 0x81, {}, {}};
    for (int y = 0; y < kHeight; ++y) {
        std::vector<struct Run> runs;
        for (int x = 0; x < kWidth + 40;) {
            if (pick(2) == 0) {
                std::vector<uint8_t> bytes(static_cast<size_t>(1 + pick(pick(5) == 0 ? 127 : 16)));
                for (uint8_t& b : bytes)
                    b = static_cast<uint8_t>(pick(200));
                x += static_cast<int>(bytes.size());
                runs.push_back(L(std::move(bytes)));
            } else {
                const int n = 1 + pick(63);
                runs.push_back(F(static_cast<uint8_t>(pick(200)), n));
                x += n;
            }
        }
        if (y == 17)
            runs.insert(runs.begin() + 3, S(4));
        if (y == 30)
            runs.insert(runs.begin() + 2, L({1, 255, 2}));
        cel.rows.push_back(std::move(runs));
    }
    const auto pixels = Expand(cel);
    OneCel one(cel);
    CelObjView view(7, 0, 0);
    const bool unpacked = CelObj::SetUnpackedRows(false);
    const Qel_Rect clips[] = {{0, 0, kWidth - 1, kHeight - 1},
                              {0, 5, kWidth - 1, 40},
                              {1, 0, kWidth - 1, kHeight - 1},
                              {0, 0, kWidth - 2, kHeight - 1}};
    for (const bool bottomUp : {false, true})
        for (const Qel_Rect& clip : clips) {
            SCOPED_TRACE(testing::Message()
                         << (bottomUp ? "bottom-up" : "top-down") << ", clip " << clip.left << ","
                         << clip.top << ".." << clip.right << "," << clip.bottom);
            ExpectPlainDrawIntoTargetItsWidth(view, pixels, clip, 0, false, bottomUp);
        }
    CelObj::SetUnpackedRows(unpacked);
}

// Checks an unscaled draw of a cel's pixels at `at` under `clip` into a target of
// targetW x targetH filled with i % 229 + 1 beforehand: the cel's pixel wherever the cel
// and the clip meet (except the skip colour 255 of a transparent cel), else the fill.
void ExpectUnscaledDraw(const std::vector<uint8_t>& drawn, int targetW, int targetH,
                        const std::vector<std::vector<Pixel>>& pixels, Qel_Point at,
                        const Qel_Rect& clip, bool mirrored, bool transparent) {
    const int height = static_cast<int>(pixels.size());
    for (int y = 0; y < targetH; ++y)
        for (int x = 0; x < targetW; ++x) {
            const size_t i = size_t(targetW) * y + x;
            uint8_t expected = static_cast<uint8_t>(i % 229 + 1);
            const int cy = y - at.y;
            const int width = cy >= 0 && cy < height ? static_cast<int>(pixels[cy].size()) : 0;
            const int cx = mirrored ? width - 1 - (x - at.x) : x - at.x;
            if (clip.Contains(x, y) && cx >= 0 && cx < width &&
                (!transparent || pixels[cy][cx].colour != 255))
                expected = pixels[cy][cx].colour;
            ASSERT_EQ(int(expected), int(drawn[i])) << "at " << x << "," << y;
        }
}

TEST(CelBlitters, TransparentRowsOfEveryLengthAndUnpackedRunsDrawAsTheirPixels) {
    // Seeded random cels 1 to 70 pixels wide (every way a row splits into sixteens):
    // uncompressed transparent ones against the pixel model, run-length ones (plain and
    // with remap colours) drawn from unpacked rows against the same draws from their
    // runs; unscaled, mirrored and scaled, under random clips, twice (the second draw
    // reuses the rows) and by a cel rebuilt from the cache.
    std::mt19937 random(19);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto colour = [&](bool remap) {
        if (pick(4) == 0)
            return uint8_t{255};
        return static_cast<uint8_t>(remap && pick(3) == 0 ? 236 + pick(19) : pick(230));
    };
    constexpr int kTargetW = 90, kTargetH = 12;
    FakeCelSource source;
    for (int round = 0; round < 160; ++round) {
        const int width = 1 + round % 70;
        const int height = 1 + pick(6);
        const bool rle = round % 3 != 0;
        const bool remap = rle && round % 5 == 0;
        TestCel cel{width, height, 255, static_cast<uint16_t>(remap ? 0x83 : 0x81), {}, {}};
        if (!rle) {
            for (int i = 0; i < width * height; ++i)
                cel.pixels.push_back(colour(false));
        } else {
            for (int y = 0; y < height; ++y) {
                std::vector<struct Run> runs;
                for (int x = 0; x < width + pick(3);) {
                    const int kind = pick(3);
                    const int n = 1 + pick(kind == 0 ? 40 : 20);
                    if (kind == 0) {
                        std::vector<uint8_t> bytes(static_cast<size_t>(n));
                        for (uint8_t& b : bytes)
                            b = colour(remap);
                        runs.push_back(L(std::move(bytes)));
                    } else if (kind == 1) {
                        uint8_t c = colour(remap);
                        runs.push_back(F(c == 255 ? 254 : c, n));
                    } else {
                        runs.push_back(S(n));
                    }
                    x += n;
                }
                cel.rows.push_back(std::move(runs));
            }
        }
        ViewWriter view;
        view.AddLoop({ToViewCel(cel)});
        source.PutResource(kResView, 600, view.Build());
        CelObj::DeleteCache();
        const auto pixels = Expand(cel);
        const Qel_Point at{pick(20) - 5, pick(4) - 1};
        const Qel_Rect clip{pick(30), pick(3), 40 + pick(kTargetW - 40), 6 + pick(kTargetH - 6)};
        const bool mirrored = pick(2) == 0;
        const Ratio scale = round % 7 == 0 ? Ratio(3, 2) : round % 11 == 0 ? Ratio(2, 1) : k1;
        SCOPED_TRACE(testing::Message()
                     << "round " << round << " width " << width << (rle ? " run-length" : "")
                     << (remap ? " remap" : "") << (mirrored ? " mirrored" : "") << " scale "
                     << scale.mNumer << "/" << scale.mDenom);
        auto draw = [&](CelObj& obj, bool unpacked) {
            CelObj::SetUnpackedRows(unpacked);
            std::vector<uint8_t> store(size_t{kTargetW} * kTargetH);
            for (size_t i = 0; i < store.size(); ++i)
                store[i] = static_cast<uint8_t>(i % 229 + 1);
            MemBuffer target(kTargetW, kTargetH, store.data());
            obj.Draw(target, CelDrawItem{scale, scale, at, 0}, clip, mirrored);
            return store;
        };
        CelObjView first(600, 0, 0);
        const std::vector<uint8_t> fromRuns = draw(first, false);
        if (!rle && scale.mNumer == scale.mDenom)
            ExpectUnscaledDraw(fromRuns, kTargetW, kTargetH, pixels, at, clip, mirrored, true);
        EXPECT_EQ(fromRuns, draw(first, true));
        EXPECT_EQ(fromRuns, draw(first, true));
        CelObjView again(600, 0, 0);
        EXPECT_EQ(fromRuns, draw(again, true));
    }
    CelObj::SetUnpackedRows(true);
}

TEST(CelBlitters, OpaqueRowsOfEveryLengthCopyTheirPixels) {
    // Seeded random opaque cels 1 to 70 pixels wide (every way a row is copied), skip
    // colour pixels among them, unscaled and mirrored under random clips, against the
    // pixel model: every pixel of the clipped cel is copied.
    std::mt19937 random(23);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    constexpr int kTargetW = 90, kTargetH = 12;
    FakeCelSource source;
    for (int round = 0; round < 140; ++round) {
        const int width = 1 + round % 70;
        const int height = 1 + pick(6);
        TestCel cel{width, height, 255, 0x80, {}, {}};
        for (int i = 0; i < width * height; ++i)
            cel.pixels.push_back(pick(5) == 0 ? uint8_t{255} : static_cast<uint8_t>(pick(230)));
        ViewWriter view;
        view.AddLoop({ToViewCel(cel)});
        source.PutResource(kResView, 610, view.Build());
        CelObj::DeleteCache();
        const Qel_Point at{pick(20) - 5, pick(4) - 1};
        const Qel_Rect clip{pick(30), pick(3), 40 + pick(kTargetW - 40), 6 + pick(kTargetH - 6)};
        const bool mirrored = round >= 70;
        SCOPED_TRACE(testing::Message()
                     << "round " << round << " width " << width << (mirrored ? " mirrored" : ""));
        std::vector<uint8_t> store(size_t{kTargetW} * kTargetH);
        for (size_t i = 0; i < store.size(); ++i)
            store[i] = static_cast<uint8_t>(i % 229 + 1);
        MemBuffer target(kTargetW, kTargetH, store.data());
        CelObjView obj(610, 0, 0);
        obj.Draw(target, CelDrawItem{k1, k1, at, 0}, clip, mirrored);
        ExpectUnscaledDraw(store, kTargetW, kTargetH, Expand(cel), at, clip, mirrored, false);
    }
}

TEST(CelBlitters, TransparentRowsDrawTheirPixelsWithAndWithoutMaskedMoves) {
    // Seeded random transparent cels 1 to 80 pixels wide (rows up to and past the 64 of a
    // masked move), unscaled and mirrored under random clips, drawn with masked moves
    // (where the processor has them), with sixteen-byte moves blended by byte selects
    // (where it has them) and by masks, against the pixel model.
    std::mt19937 random(29);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    constexpr int kTargetW = 100, kTargetH = 12;
    FakeCelSource source;
    const bool was = SetCelMaskedRows(true);
    const bool wasBlend = SetCelBlendRows(true);
    for (const int mode : {0, 1, 2}) {
        const bool masked = mode == 0;
        SetCelMaskedRows(masked);
        SetCelBlendRows(mode != 2);
        for (int round = 0; round < 160; ++round) {
            const int width = 1 + round % 80;
            const int height = 1 + pick(6);
            TestCel cel{width, height, 255, 0x81, {}, {}};
            for (int i = 0; i < width * height; ++i)
                cel.pixels.push_back(pick(3) == 0 ? uint8_t{255} : static_cast<uint8_t>(pick(230)));
            ViewWriter view;
            view.AddLoop({ToViewCel(cel)});
            source.PutResource(kResView, 611, view.Build());
            CelObj::DeleteCache();
            const Qel_Point at{pick(20) - 5, pick(4) - 1};
            const Qel_Rect clip{pick(30), pick(3), 50 + pick(kTargetW - 50),
                                6 + pick(kTargetH - 6)};
            const bool mirrored = round >= 80;
            SCOPED_TRACE(testing::Message() << (masked      ? "masked"
                                                : mode == 1 ? "selects"
                                                            : "sixteens")
                                            << " round " << round << " width " << width
                                            << (mirrored ? " mirrored" : ""));
            std::vector<uint8_t> store(size_t{kTargetW} * kTargetH);
            for (size_t i = 0; i < store.size(); ++i)
                store[i] = static_cast<uint8_t>(i % 229 + 1);
            MemBuffer target(kTargetW, kTargetH, store.data());
            CelObjView obj(611, 0, 0);
            obj.Draw(target, CelDrawItem{k1, k1, at, 0}, clip, mirrored);
            ExpectUnscaledDraw(store, kTargetW, kTargetH, Expand(cel), at, clip, mirrored, true);
        }
    }
    SetCelMaskedRows(was);
    SetCelBlendRows(wasBlend);
}

TEST(CelBlitters, BadRatiosFarPositionsAndChangedDataDrawNothing) {
    OneCel one(kRle);
    CelObjView cel(7, 0, 0);
    std::vector<uint8_t> store(kW * kH, 9);
    MemBuffer target(kW, kH, store.data());
    const std::vector<uint8_t> untouched = store;
    for (Ratio bad : {Ratio(0, 1), Ratio(1, 0), Ratio(-1, 2), Ratio(0, 0), Ratio(-3, -3)}) {
        cel.DrawScaledTo(target, kAll, kPos, bad, {1, 1}, false);
        cel.Draw(target, CelDrawItem{{1, 1}, bad, kPos, 0}, kAll, true);
        EXPECT_EQ(untouched, store);
    }
    // Positions at the ends of the coordinate range lie outside every clip.
    for (Qel_Point far :
         {Qel_Point{INT32_MAX - 3, 0}, Qel_Point{INT32_MIN, INT32_MIN}, Qel_Point{0, INT32_MAX}}) {
        cel.DrawTo(target, kAll, far, true);
        cel.Draw(target, CelDrawItem{{1, 1}, {1, 1}, far, 1}, kAll, false);
        cel.DrawScaledTo(target, kAll, far, {3, 1}, {1, 3}, true);
        EXPECT_EQ(untouched, store);
    }
    // Row tables that point outside the data once the cel was read: the rows are left.
    const auto* data = reinterpret_cast<const uint8_t*>(one.bytes->data());
    const uint32_t rowTable = LoadU32(data + one.record + 32);
    for (int i = 0; i < 4; ++i)
        (*one.bytes)[rowTable + 3 + 4 * i] = '\x7f';
    cel.DrawTo(target, kAll, kPos, false);
    cel.DrawScaledTo(target, kAll, kPos, {2, 1}, {2, 1}, true);
    EXPECT_EQ(untouched, store);
    // A resource that shrank since: nothing is drawn.
    one.bytes->resize(rowTable);
    cel.DrawTo(target, kAll, kPos, false);
    EXPECT_EQ(untouched, store);
}

} // namespace
