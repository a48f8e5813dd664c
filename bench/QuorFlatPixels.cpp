// The pixels of flat spans alone: the floor rows of a full-resolution view (590 columns,
// rows below the horizon down to the view's bottom) from a camera at seven headings spread
// over a turn, cut into spans of at most the argument's length as sector borders cut them,
// over a 64 x 64 flat with varied texels. Reports `ratio`, the time of the renderer's
// kernel (through the shade table, or over the texels shaded beforehand) over the time of
// the plain loop drawing the same spans through the table in the same run, and
// `ns_per_pixel` for the renderer's kernel.
#include "QuorFlatPixels.h"
#include "QuorMath.h"

#include "FrameTiming.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kColumns = 640, kFirstColumn = 25, kLastColumn = 615;
constexpr int kHorizon = 172, kLastRow = 320;
constexpr int64_t kHalfWidth = (kLastColumn - kFirstColumn - 1) / 2;
constexpr int64_t kCentre = kFirstColumn + kHalfWidth;
constexpr int64_t kEyeHeight = 68, kScale = 5;
constexpr uint32_t kFlat = 64;
constexpr int kHeadings = 256, kHeadingStep = 37;

struct Spans {
    std::vector<uint8_t> frame = std::vector<uint8_t>(size_t(kColumns) * (kLastRow + 1));
    std::vector<uint8_t> flat = std::vector<uint8_t>(8 + kFlat * kFlat);
    std::vector<uint8_t> table = std::vector<uint8_t>(256);
    std::vector<QuorFlatPixels::Span> spans;
    long pixels = 0;

    explicit Spans(int longest) {
        uint32_t seed = 1;
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return seed >> 16;
        };
        for (size_t i = 8; i < flat.size(); ++i)
            flat[i] = static_cast<uint8_t>(next());
        for (int c = 0; c < 256; ++c)
            table[size_t(c)] = static_cast<uint8_t>(255 - c);
        for (int heading = 0; heading < kHeadings; heading += kHeadingStep) {
            const int64_t cosine = QuorMath::Cos(heading), sine = QuorMath::Sin(heading);
            auto rotate = [&](int64_t x, int64_t y, int64_t& rx, int64_t& ry) {
                rx = (x * cosine - y * sine) / QuorMath::kScale;
                ry = (x * sine + y * cosine) / QuorMath::kScale;
            };
            for (int row = kHorizon + 1; row <= kLastRow; ++row) {
                const int64_t distance =
                    kHalfWidth * kScale * kEyeHeight * 16 / ((row - kHorizon) * kScale);
                for (int x1 = kFirstColumn; x1 < kLastColumn;) {
                    const int x2 =
                        std::min<int>(kLastColumn - 1, x1 + int(next() % uint32_t(longest)));
                    int64_t lx, ly, rx, ry;
                    const int64_t fromCentre = x1 - kCentre;
                    rotate(distance, fromCentre * distance / (kHalfWidth - 1), lx, ly);
                    rotate(distance, (fromCentre * distance + distance * 65536) / (kHalfWidth - 1),
                           rx, ry);
                    QuorFlatPixels::Span span;
                    span.out = frame.data() + size_t(row) * kColumns + size_t(x1);
                    span.count = x2 - x1 + 1;
                    span.texels = flat.data() + 8;
                    span.table = table.data();
                    span.u = static_cast<uint32_t>(static_cast<uint64_t>(1000 - lx) << 12);
                    span.v = static_cast<uint32_t>(static_cast<uint64_t>(ly) << 12);
                    span.du = static_cast<uint32_t>((rx - lx) >> 4);
                    span.dv = static_cast<uint32_t>((ry - ly) >> 4);
                    span.mask = kFlat * kFlat - 1;
                    span.size = kFlat;
                    spans.push_back(span);
                    pixels += span.count;
                    x1 = x2 + 1;
                }
            }
        }
    }

    void Draw(QuorFlatPixels::Kernel kernel) const {
        for (const QuorFlatPixels::Span& span : spans)
            QuorFlatPixels::Draw(kernel, span);
        benchmark::DoNotOptimize(frame.data());
    }

    // The same spans over the flat's texels passed through the table beforehand.
    void DrawShaded() {
        for (size_t i = 8; i < flat.size(); ++i)
            shaded[i] = table[flat[i]];
        for (QuorFlatPixels::Span span : spans) {
            span.texels = shaded.data() + 8;
            span.table = nullptr;
            QuorFlatPixels::Draw(span);
        }
        benchmark::DoNotOptimize(frame.data());
    }
    std::vector<uint8_t> shaded = std::vector<uint8_t>(8 + kFlat * kFlat);
};

void BM_FlatSpans(benchmark::State& state) {
    const Spans spans(static_cast<int>(state.range(0)));
    const QuorFlatPixels::Kernel best = QuorFlatPixels::Best();
    double ours = 0, reference = 0;
    for (auto _ : state) {
        ours = frametiming::FastestNs([&] { spans.Draw(best); }, 1, 40);
        reference =
            frametiming::FastestNs([&] { spans.Draw(QuorFlatPixels::Kernel::kPlain); }, 1, 40);
    }
    state.counters["ratio"] = ours / reference;
    state.counters["ns_per_pixel"] = ours / static_cast<double>(spans.pixels);
}
BENCHMARK(BM_FlatSpans)->Arg(16)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);

// The renderer's kernel over texels shaded beforehand (the shading counted in) against
// the plain loop.
void BM_FlatSpansShaded(benchmark::State& state) {
    Spans spans(static_cast<int>(state.range(0)));
    double ours = 0, reference = 0;
    for (auto _ : state) {
        ours = frametiming::FastestNs([&] { spans.DrawShaded(); }, 1, 40);
        reference =
            frametiming::FastestNs([&] { spans.Draw(QuorFlatPixels::Kernel::kPlain); }, 1, 40);
    }
    state.counters["ratio"] = ours / reference;
    state.counters["ns_per_pixel"] = ours / static_cast<double>(spans.pixels);
}
BENCHMARK(BM_FlatSpansShaded)->Arg(16)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);

// The x86-64 baseline kernel against the plain loop.
void BM_FlatSpansBaseline(benchmark::State& state) {
    const Spans spans(static_cast<int>(state.range(0)));
    double ours = 0, reference = 0;
    for (auto _ : state) {
        ours =
            frametiming::FastestNs([&] { spans.Draw(QuorFlatPixels::Kernel::kBaseline); }, 1, 40);
        reference =
            frametiming::FastestNs([&] { spans.Draw(QuorFlatPixels::Kernel::kPlain); }, 1, 40);
    }
    state.counters["ratio"] = ours / reference;
    state.counters["ns_per_pixel"] = ours / static_cast<double>(spans.pixels);
}
BENCHMARK(BM_FlatSpansBaseline)
    ->Arg(16)
    ->Arg(64)
    ->Arg(256)
    ->Arg(1024)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
