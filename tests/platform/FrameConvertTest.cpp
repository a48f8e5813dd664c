#include "FrameConvert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Kernel = FrameConverter::Kernel;

// How the rows lie in memory: source stride (negative: bottom-up), destination pitch in
// pixels, and how many pixels past a 64-byte boundary the destination starts.
struct Layout {
    int stride;
    int pitch;
    int offset;
    const char* name;
};

constexpr Layout kLayouts[] = {
    {704, 704, 0, "top-down, aligned"},
    {-704, 720, 1, "bottom-up, destination 4 bytes in"},
    {-701, 709, 3, "bottom-up, odd stride and pitch"},
    {-1408, 704, 15, "bottom-up, every other row"},
};

// Every accelerated kernel against the plain one: every width up to past a full row,
// each layout, a few row counts (more and fewer than the rows read ahead), a fresh random
// colour table each time. Pixels outside the rows keep what the destination held.
TEST(FrameConvert, EveryKernelMatchesThePlainLookupAtEveryWidthAndLayout) {
    constexpr int kMaxWidth = 700, kMaxRows = 6;
    constexpr uint32_t kGuard = 0x5A5A5A5Au;
    std::mt19937 random(20261219);
    std::vector<uint8_t> source(size_t(1408) * kMaxRows + 64);
    for (uint8_t& b : source)
        b = static_cast<uint8_t>(random());
    uint32_t colours[256];
    FrameConverter plain(Kernel::Plain);
    for (Kernel kernel : {Kernel::VectorInsert, Kernel::BytePermute}) {
        if (!FrameConverter::Supported(kernel))
            continue;
        FrameConverter converter(kernel);
        for (const Layout& layout : kLayouts) {
            for (int rows : {1, 3, kMaxRows}) {
                const int stride = layout.stride < 0 ? -layout.stride : layout.stride;
                const uint8_t* first =
                    source.data() + (layout.stride < 0 ? size_t(rows - 1) * stride : 0);
                // Both destinations start `offset` pixels past a 64-byte boundary; the
                // compared span runs to past the last row.
                const size_t span = size_t(layout.pitch) * rows + 16;
                std::vector<uint32_t> wantStore(span + 32), gotStore(span + 32);
                auto start = [&](std::vector<uint32_t>& v) {
                    const auto address = reinterpret_cast<uintptr_t>(v.data());
                    return v.data() + (64 - address % 64) % 64 / 4 + layout.offset;
                };
                uint32_t* want = start(wantStore);
                uint32_t* got = start(gotStore);
                for (int width = 1; width <= kMaxWidth; ++width) {
                    for (uint32_t& c : colours)
                        c = static_cast<uint32_t>(random());
                    std::fill(wantStore.begin(), wantStore.end(), kGuard);
                    std::fill(gotStore.begin(), gotStore.end(), kGuard);
                    plain.Convert(colours, first, layout.stride, want, layout.pitch, width, rows);
                    converter.Convert(colours, first, layout.stride, got, layout.pitch, width,
                                      rows);
                    ASSERT_TRUE(std::equal(got - layout.offset, got + span, want - layout.offset))
                        << "kernel " << static_cast<int>(kernel) << ", " << layout.name << ", rows "
                        << rows << ", width " << width;
                }
            }
        }
    }
}

} // namespace
