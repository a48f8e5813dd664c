// The kernels that draw a flat span's pixels: each one the processor runs draws the bytes
// of a direct model of the mapping (texel = data [((u >> 16) - e * (v >> 16)) AND
// (e * e - 1)] through the shade table), through the table or over texels shaded
// beforehand, and nothing outside the span, over a table of lengths and alignments and a
// seeded random stream (coordinates that wrap, steps of either sign, flats of power-of-two
// and other sizes, every shade table) and over spans of a flat seen close up in every
// direction; and the shading of a run of texels the same way.
#include "QuorFlatPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

using Kernel = QuorFlatPixels::Kernel;

constexpr uint32_t kSizes[] = {1, 2, 3, 5, 16, 48, 64, 100, 128};
constexpr int kTables = 32;
constexpr size_t kGuard = 80; // bytes on each side of a span that must stay as they are
constexpr uint8_t kUntouched = 0xA5;

// A texture of e * e texels after an 8-byte header; the header bytes differ from every
// texel's shade so that a read of the header would show.
std::vector<uint8_t> Flat(uint32_t e) {
    std::vector<uint8_t> bytes(8 + size_t(e) * e);
    for (size_t k = 0; k < 8; ++k)
        bytes[k] = kUntouched;
    for (size_t i = 0; i < size_t(e) * e; ++i)
        bytes[8 + i] = static_cast<uint8_t>((i * 7 + i / e * 13 + 1) % 255);
    return bytes;
}

// Table k maps colour c to (c * 3 + k * 8 + 1) mod 256, never kUntouched for a texel.
std::vector<uint8_t> Tables() {
    std::vector<uint8_t> bytes(size_t(kTables) * 256);
    for (int k = 0; k < kTables; ++k)
        for (int c = 0; c < 256; ++c)
            bytes[size_t(k) * 256 + size_t(c)] = static_cast<uint8_t>(c * 3 + k * 8 + 1);
    return bytes;
}

struct Case {
    int count = 0;
    size_t offset = 0; // of the span's first byte past the guard
    uint32_t size = 1;
    int table = 0;
    uint32_t u = 0, v = 0, du = 0, dv = 0;
};

class FlatPixelsTest : public ::testing::Test {
protected:
    FlatPixelsTest() : mTables(Tables()) {
        for (uint32_t e : kSizes)
            mFlats.push_back(Flat(e));
    }

    // The kernel's bytes against the model's, guards included.
    void Check(Kernel kernel, const Case& c) {
        size_t which = 0;
        while (kSizes[which] != c.size)
            ++which;
        const std::vector<uint8_t>& flat = mFlats[which];
        const uint8_t* table = mTables.data() + size_t(c.table) * 256;
        std::vector<uint8_t> expected(kGuard + c.offset + size_t(c.count) + kGuard, kUntouched);
        uint32_t u = c.u, v = c.v;
        const uint32_t mask = c.size * c.size - 1;
        for (int x = 0; x < c.count; ++x) {
            expected[kGuard + c.offset + size_t(x)] =
                table[flat[8 + (((u >> 16) - c.size * (v >> 16)) & mask)]];
            u -= c.du;
            v += c.dv;
        }
        QuorFlatPixels::Span span;
        span.count = c.count;
        span.texels = flat.data() + 8;
        span.table = table;
        span.u = c.u;
        span.v = c.v;
        span.du = c.du;
        span.dv = c.dv;
        span.mask = mask;
        span.size = c.size;
        for (const bool shaded : {false, true}) {
            std::vector<uint8_t> got(expected.size(), kUntouched);
            DrawSpan(kernel, span, got.data() + kGuard + c.offset, shaded);
            ASSERT_EQ(got, expected)
                << "kernel " << static_cast<int>(kernel) << (shaded ? " shaded" : "") << " count "
                << c.count << " offset " << c.offset << " size " << c.size << " table " << c.table
                << std::hex << " u " << c.u << " v " << c.v << " du " << c.du << " dv " << c.dv;
        }
    }

    // The span drawn at `out` by the kernel, through its table or (shaded) over its texels
    // passed through the table beforehand.
    static void DrawSpan(Kernel kernel, QuorFlatPixels::Span span, uint8_t* out, bool shaded) {
        span.out = out;
        std::vector<uint8_t> texels;
        if (shaded) {
            for (uint32_t i = 0; i <= span.mask; ++i)
                texels.push_back(span.table[span.texels[i]]);
            span.texels = texels.data();
            span.table = nullptr;
        }
        QuorFlatPixels::Draw(kernel, span);
    }

    static std::vector<Kernel> Kernels() {
        std::vector<Kernel> kernels;
        for (Kernel k : {Kernel::kPlain, Kernel::kBaseline, Kernel::kAvx2, Kernel::kWide})
            if (QuorFlatPixels::Supported(k))
                kernels.push_back(k);
        return kernels;
    }

    uint32_t Next() {
        mSeed = mSeed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(mSeed >> 32);
    }

    std::vector<uint8_t> mTables;
    std::vector<std::vector<uint8_t>> mFlats;
    uint64_t mSeed = 12345;
};

TEST_F(FlatPixelsTest, TheBaselineKernelIsAlwaysThere) {
    EXPECT_TRUE(QuorFlatPixels::Supported(Kernel::kPlain));
    EXPECT_TRUE(QuorFlatPixels::Supported(Kernel::kBaseline));
    EXPECT_TRUE(QuorFlatPixels::Supported(QuorFlatPixels::Best()));
    if (!QuorFlatPixels::Supported(Kernel::kWide))
        GTEST_LOG_(INFO) << "no AVX-512 here: the wide kernel is not tested";
}

// Every length 0..70 at every alignment of a 64-byte line, each with its own flat size,
// shade table, start and steps; then the ends of the coordinate range and steps of whole
// texels, where u and v wrap and a column overflow carries into the next row.
TEST_F(FlatPixelsTest, EveryLengthAndAlignmentDrawsTheModel) {
    for (Kernel kernel : Kernels())
        for (int count = 0; count <= 70; ++count)
            for (size_t offset = 0; offset < 64; ++offset) {
                Case c;
                c.count = count;
                c.offset = offset;
                c.size = kSizes[Next() % std::size(kSizes)];
                c.table = static_cast<int>(Next() % kTables);
                c.u = Next();
                c.v = Next();
                c.du = Next() >> (Next() % 24);
                c.dv = Next() >> (Next() % 24);
                ASSERT_NO_FATAL_FAILURE(Check(kernel, c));
            }
    const uint32_t edges[] = {0,          1,          0xFFFF,     0x10000,
                              0x7FFFFFFF, 0x80000000, 0xFFFF0000, 0xFFFFFFFF};
    const uint32_t steps[] = {0, 0x10000, 0xFFFF0000, 0x8000, 0x7FFFFFFF, 0x80000000};
    for (Kernel kernel : Kernels())
        for (uint32_t e : kSizes)
            for (uint32_t u : edges)
                for (uint32_t v : edges)
                    for (uint32_t du : steps)
                        for (uint32_t dv : steps) {
                            Case c;
                            c.count = 67;
                            c.offset = 5;
                            c.size = e;
                            c.table = static_cast<int>((u ^ v ^ du) % kTables);
                            c.u = u;
                            c.v = v;
                            c.du = du;
                            c.dv = dv;
                            ASSERT_NO_FATAL_FAILURE(Check(kernel, c));
                        }
}

// Every shade table, and a seeded stream of spans as long as a frame's rows.
TEST_F(FlatPixelsTest, EveryShadeAndARandomStreamDrawTheModel) {
    for (Kernel kernel : Kernels()) {
        for (int table = 0; table < kTables; ++table) {
            Case c;
            c.count = 300;
            c.offset = static_cast<size_t>(table);
            c.size = 64;
            c.table = table;
            c.u = 0x12345678;
            c.v = 0x9ABCDEF0;
            c.du = 0x2345;
            c.dv = 0xFFFFE123;
            ASSERT_NO_FATAL_FAILURE(Check(kernel, c));
        }
        for (int k = 0; k < 3000; ++k) {
            Case c;
            c.count = static_cast<int>(Next() % 641);
            c.offset = Next() % 64;
            c.size = kSizes[Next() % std::size(kSizes)];
            c.table = static_cast<int>(Next() % kTables);
            c.u = Next();
            c.v = Next();
            c.du = Next() >> (Next() % 28);
            c.dv = Next() >> (Next() % 28);
            if (Next() % 2 == 0)
                c.du = 0u - c.du;
            if (Next() % 2 == 0)
                c.dv = 0u - c.dv;
            ASSERT_NO_FATAL_FAILURE(Check(kernel, c));
        }
    }
}

// A run of every length up to two registers and more, at every alignment, through every
// table: each kernel writes table [texel] over exactly the run, also in place.
TEST_F(FlatPixelsTest, EveryKernelShadesARunOfTexels) {
    std::vector<uint8_t> texels(kGuard + 64 + 200 + kGuard);
    for (size_t k = 0; k < texels.size(); ++k)
        texels[k] = static_cast<uint8_t>(Next());
    for (Kernel kernel : Kernels())
        for (int count = 0; count <= 200; ++count)
            for (size_t offset = 0; offset < 64; offset += 7) {
                const uint8_t* table = mTables.data() + size_t((count + offset) % kTables) * 256;
                std::vector<uint8_t> expected(kGuard + 64 + 200 + kGuard, kUntouched);
                std::vector<uint8_t> got = expected;
                const size_t from = kGuard + offset;
                for (int x = 0; x < count; ++x)
                    expected[from + size_t(x)] = table[texels[from + size_t(x)]];
                QuorFlatPixels::Shade(kernel, got.data() + from, texels.data() + from, count,
                                      table);
                ASSERT_EQ(got, expected) << "kernel " << static_cast<int>(kernel) << " count "
                                         << count << " offset " << offset;
                // In place: each texel is read before its byte is written.
                std::vector<uint8_t> inPlace = texels;
                QuorFlatPixels::Shade(kernel, inPlace.data() + from, inPlace.data() + from, count,
                                      table);
                ASSERT_TRUE(std::equal(inPlace.begin() + ptrdiff_t(from),
                                       inPlace.begin() + ptrdiff_t(from) + count,
                                       expected.begin() + ptrdiff_t(from)))
                    << "in place, kernel " << static_cast<int>(kernel) << " count " << count
                    << " offset " << offset;
            }
}

// Masked columns against the direct model (each row's texel from its own v, the stop at
// the column's end, the wrap by the row offset, colour 0 left undrawn) over column lengths,
// row offsets at the ends of their range, starts on either side of the wrap and of the
// end, steps of none to several texels a row, a few falling ones, and a random stream.
TEST_F(FlatPixelsTest, MaskedColumnsDrawTheModel) {
    constexpr int kStride = 5;
    auto check = [&](int64_t length, int64_t rowOffset, int64_t v, int64_t step, int count) {
        std::vector<uint8_t> column(static_cast<size_t>(length));
        for (size_t k = 0; k < column.size(); ++k)
            column[k] = k % 3 == 1 ? 0 : static_cast<uint8_t>(1 + (k * 37 + length) % 250);
        const uint8_t* table = mTables.data() + size_t((length + count) % kTables) * 256;
        std::vector<uint8_t> expected(kGuard + size_t(count) * kStride + kGuard, kUntouched);
        std::vector<uint8_t> got = expected;
        int64_t pv = v;
        for (int row = 0; row < count; ++row, pv += step) {
            const int64_t texel = pv >> 15;
            if (texel >= length)
                break;
            const int64_t at = (texel + rowOffset) % length;
            if (column[static_cast<size_t>(at)] != 0)
                expected[kGuard + size_t(row) * kStride] = table[column[static_cast<size_t>(at)]];
        }
        QuorFlatPixels::MaskedColumn c;
        c.out = got.data() + kGuard;
        c.count = count;
        c.stride = kStride;
        c.column = column.data();
        c.table = table;
        c.v = v;
        c.step = step;
        c.length = length;
        c.rowOffset = rowOffset;
        QuorFlatPixels::DrawMasked(c);
        ASSERT_EQ(got, expected) << "length " << length << " offset " << rowOffset << " v " << v
                                 << " step " << step << " count " << count;
    };
    const int64_t lengths[] = {1, 2, 5, 64, 128};
    const int64_t steps[] = {0, 1, 0x4000, 0x7FFF, 0x8000, 0x8001, 0x10000, 0x18000, 0x7FFFF};
    const int counts[] = {0, 1, 2, 7, 64, 200};
    for (int64_t length : lengths)
        for (int64_t rowOffset : {int64_t(0), int64_t(1), length / 2, length - 1}) {
            if (rowOffset >= length)
                continue;
            const int64_t wrap = (length - rowOffset) << 15, end = length << 15;
            for (int64_t v : {int64_t(0), int64_t(1), wrap - 1, wrap, wrap + 1, end - 1, end,
                              end + 5, int64_t(Next() % uint64_t(end))})
                for (int64_t step : steps)
                    for (int count : counts)
                        ASSERT_NO_FATAL_FAILURE(check(length, rowOffset, v, step, count));
        }
    // Falling steps from starts high enough that v stays non-negative.
    for (int64_t length : lengths)
        for (int64_t step : {int64_t(-1), int64_t(-0x3000), int64_t(-0x8000)})
            for (int count : {1, 7, 30}) {
                const int64_t v = (length << 15) - 1; // the last texel
                if (v + (count - 1) * step >= 0) {
                    ASSERT_NO_FATAL_FAILURE(check(length, length / 3, v, step, count));
                }
            }
    for (int k = 0; k < 3000; ++k) {
        const int64_t length = 1 + Next() % 200;
        const int64_t rowOffset = Next() % length;
        const int64_t v = Next() % uint64_t((length + 2) << 15);
        const int64_t step = Next() >> (Next() % 32);
        ASSERT_NO_FATAL_FAILURE(check(length, rowOffset, v, step, static_cast<int>(Next() % 300)));
    }
}

// Spans of a flat seen close up, where a run of columns meets few of the texture's
// columns: every direction of a turn, steps from a small fraction of a texel to a few
// texels a column (either side of where the kernels change how they fetch texels), start
// points near the ends of the coordinate range and of the texture, flats whose texels all
// fit in a register or two and larger ones, and lengths that end inside a run.
TEST_F(FlatPixelsTest, SpansSeenCloseUpDrawTheModel) {
    constexpr uint32_t sizes[] = {4, 8, 11, 12, 16, 32, 64, 128, 256};
    constexpr double directions = 24;
    constexpr uint32_t steps[] = {0x0800, 0x3000, 0x8000, 0xC000, 0x14000, 0x30000};
    constexpr int counts[] = {12, 63, 64, 65, 130, 590};
    std::vector<std::vector<uint8_t>> flats;
    for (uint32_t e : sizes)
        flats.push_back(Flat(e));
    for (Kernel kernel : Kernels())
        for (size_t f = 0; f < std::size(sizes); ++f) {
            const uint32_t e = sizes[f];
            for (int d = 0; d < directions; ++d)
                for (uint32_t step : steps)
                    for (int count : counts) {
                        const double angle = 2 * 3.14159265358979 * d / directions;
                        const auto du = static_cast<int32_t>(step * std::cos(angle));
                        const auto dv = static_cast<int32_t>(step * std::sin(angle));
                        // Starts inside the first and last texels and at the 32-bit wrap.
                        const uint32_t u =
                            Next() % 3 == 0 ? 0xFFFFFF00u - (Next() & 0xFFFF) : Next();
                        const uint32_t v = Next() % 3 == 0 ? Next() & 0x1FFFF : Next();
                        std::vector<uint8_t> expected(kGuard + size_t(count) + kGuard, kUntouched);
                        const uint8_t* table = mTables.data() + size_t(d % kTables) * 256;
                        const uint32_t mask = e * e - 1;
                        uint32_t pu = u, pv = v;
                        for (int x = 0; x < count; ++x) {
                            expected[kGuard + size_t(x)] =
                                table[flats[f][8 + (((pu >> 16) - e * (pv >> 16)) & mask)]];
                            pu -= static_cast<uint32_t>(du);
                            pv += static_cast<uint32_t>(dv);
                        }
                        QuorFlatPixels::Span span;
                        span.count = count;
                        span.texels = flats[f].data() + 8;
                        span.table = table;
                        span.u = u;
                        span.v = v;
                        span.du = static_cast<uint32_t>(du);
                        span.dv = static_cast<uint32_t>(dv);
                        span.mask = mask;
                        span.size = e;
                        for (const bool shaded : {false, true}) {
                            std::vector<uint8_t> got(expected.size(), kUntouched);
                            DrawSpan(kernel, span, got.data() + kGuard, shaded);
                            ASSERT_EQ(got, expected)
                                << "kernel " << static_cast<int>(kernel)
                                << (shaded ? " shaded" : "") << " size " << e << " direction " << d
                                << " step " << step << " count " << count << std::hex << " u " << u
                                << " v " << v;
                        }
                    }
        }
}

} // namespace
