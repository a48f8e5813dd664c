// A text bitmap made from a wrapped paragraph of English (the work size: its length in
// characters, 200 the length of a dialogue box's paragraph) in the built-in font, against
// a memset of a buffer the size of the bitmap, measured in the same run. The benchmark
// reports `ratio`, the time per bitmap over the memset's (the bitmap's block comes from
// the memory manager and is freed again each time).
#include "ArenaMemoryMgr.h"
#include "FontResource.h"
#include "KernelExit.h"
#include "MemoryMgr.h"
#include "Singletons.h"
#include "TextMgr.h"
#include "TrackedAlloc.h"

#include "FrameTiming.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 240;

// Sentences of the kind the game's dialogue boxes hold, repeated to the length asked.
std::string Paragraph(size_t length) {
    const std::string source =
        "The ferryman leans on his pole and looks at you for a long while before he "
        "speaks. \"Nobody crosses to Belmor after dark, traveller, not for silver and not "
        "for gold. Come back at first light, and bring a lantern if you value your eyes.\" ";
    std::string text;
    while (text.size() < length)
        text += source;
    text.resize(length);
    return text;
}

void Setup() {
    static const bool done = [] {
        MarkKernelMainThread();
        TrackedAllocUsePrivatePools();
        gMemoryMgr = new ("bench", __LINE__) ArenaMemoryMgr(4 * 1024 * 1024);
        gMemoryMgr->Init(4 * 1024 * 1024);
        return true;
    }();
    (void)done;
}

// Lines enough for the paragraph in the built-in font.
int HeightFor(TextMgr& text, MemHandle paragraph) {
    text.SetFont(kSystemFont);
    text.SetText(paragraph);
    int lines = 0;
    const int32_t length =
        static_cast<int32_t>(std::strlen(static_cast<const char*>(paragraph.Pointer())));
    for (int32_t offset = 0; offset < length;) {
        text.GetLongest(offset, kWidth);
        ++lines;
    }
    return lines * text.LineHeight();
}

void BM_TextBitmapOfAParagraph(benchmark::State& state) {
    Setup();
    TextMgr text;
    const std::string words = Paragraph(static_cast<size_t>(state.range(0)));
    const MemHandle paragraph = MemHandle().SetText(words.c_str());
    const int height = HeightFor(text, paragraph);
    const Qel_Rect rect{0, 0, kWidth - 1, height - 1};
    auto make = [&] {
        const MemHandle bitmap =
            text.CreateTextBitmap(kWidth, height, rect, paragraph, 1, 0, 255, kSystemFont, 0,
                                  TextMgr::kNoBorder, 0, false);
        benchmark::DoNotOptimize(bitmap.Pointer());
        gMemoryMgr->Free(bitmap.Number());
    };
    // The reference buffer starts on a cache line, as the memory manager's blocks do not
    // always: the memset then runs at its best in every build.
    const size_t bytes = size_t(kWidth) * height;
    std::unique_ptr<uint8_t, decltype(&std::free)> buffer(
        static_cast<uint8_t*>(std::aligned_alloc(64, (bytes + 63) / 64 * 64)), &std::free);
    auto reference = [&] {
        std::memset(buffer.get(), 7, bytes);
        benchmark::DoNotOptimize(buffer.get());
    };
    long made = 0;
    for (auto _ : state) {
        make();
        ++made;
    }
    double ours = 1e300, memset = 1e300;
    for (int round = 0; round < 5; ++round) {
        memset = std::min(memset, frametiming::FastestNs(reference, 2000, 9));
        ours = std::min(ours, frametiming::FastestNs(make, 50, 9));
    }
    state.counters["ratio"] = ours / memset;
    state.counters["bitmap_ns"] = ours;
    state.counters["memset_ns"] = memset;
    state.counters["height"] = height;
    (void)made;
}
BENCHMARK(BM_TextBitmapOfAParagraph)->Arg(50)->Arg(200)->Arg(800);

} // namespace

BENCHMARK_MAIN();
