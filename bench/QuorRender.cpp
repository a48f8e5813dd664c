// A frame of the 3D renderer at full resolution with the normal view's drawing limits,
// over the demo level (5 sectors), over a generated grid of rooms joined by doorways and
// over the same grid left wide open (every room seen from every other; the argument is the
// sector count), from cameras that walk and turn through the level, with the renderer's
// default thread count and (the ...Threads families) with a given one. Reports `ratio`, the
// time per frame over the time of a memset of the 640 x 481 frame buffer in the same run,
// and `allocations`, the heap allocations per frame.
#include "DemoLevels.h"
#include "FrameTiming.h"
#include "KernelExit.h"
#include "RendererFixture.h"
#include "TrackedAlloc.h"

#include <cstdlib>

#include <vector>

namespace {

struct Camera {
    int32_t x, y, heading;
};

void RenderFrames(benchmark::State& state, const WadLevelLumps& lumps,
                  const std::vector<Camera>& cameras, int threads) {
    RenderedLevel level(lumps, 16 * 1024 * 1024);
    level.renderer->SetLimits(25, 615, 25, 320);
    level.renderer->SetThreads(threads);
    size_t next = 0;
    auto frame = [&] {
        const Camera& c = cameras[next];
        next = (next + 1) % cameras.size();
        level.Look(c.x, c.y, c.heading);
        level.renderer->Render();
    };
    std::vector<uint8_t> reference(size_t(QuorFrame::kStride) * QuorFrame::kHeight);
    int fill = 0;
    auto memsetFrame = [&] {
        std::memset(reference.data(), ++fill & 0xFF, reference.size());
        benchmark::DoNotOptimize(reference.data());
    };
    frame();
    const AllocationCounter counter;
    long frames = 0;
    double frameNs = 0, memsetNs = 0;
    for (auto _ : state) {
        frameNs = frametiming::FastestNs(frame, static_cast<long>(cameras.size()), 5);
        memsetNs = frametiming::FastestNs(memsetFrame, 200, 5);
        frames += 5 * static_cast<long>(cameras.size());
    }
    state.counters["ratio"] = frameNs / memsetNs;
    state.counters["frame_us"] = frameNs / 1000;
    state.counters["allocations"] =
        frames > 0 ? static_cast<double>(counter.Allocations()) / frames : 0;
}

std::vector<Camera> Walk(int32_t fromX, int32_t toX, int32_t y, int steps) {
    std::vector<Camera> cameras;
    for (int i = 0; i < steps; ++i)
        cameras.push_back({fromX + (toX - fromX) * i / steps, y, (i * 24) & 255});
    return cameras;
}

void BM_DemoLevelFrame(benchmark::State& state) {
    RenderFrames(state, DemoLevelLumps(), Walk(100, 1600, 256, 32), QuorRenderer::DefaultThreads());
}
BENCHMARK(BM_DemoLevelFrame)->Arg(5)->Unit(benchmark::kMicrosecond);

void GridFrames(benchmark::State& state, int threads) {
    const int sectors = static_cast<int>(state.range(0));
    const int columns = sectors >= 300 ? 20 : 10, rows = sectors / columns;
    RenderFrames(state, GridLumps(columns, rows), Walk(128, columns * 256 - 128, 600, 32), threads);
}

// The same grid with solid walls and a doorway between rooms; the walk goes through the
// doorways of one row of rooms.
void DoorwayFrames(benchmark::State& state, int threads) {
    const int sectors = static_cast<int>(state.range(0));
    const int columns = sectors >= 300 ? 20 : 10, rows = sectors / columns;
    RenderFrames(state, DoorwayGridLumps(columns, rows),
                 Walk(128, columns * 256 - 128, 2 * 256 + 128, 32), threads);
}

// With the renderer's default thread count.
void BM_GridLevelFrame(benchmark::State& state) {
    GridFrames(state, QuorRenderer::DefaultThreads());
}
BENCHMARK(BM_GridLevelFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_DoorwayLevelFrame(benchmark::State& state) {
    DoorwayFrames(state, QuorRenderer::DefaultThreads());
}
BENCHMARK(BM_DoorwayLevelFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// The second argument is the thread count (1: everything on the calling thread).
void BM_GridLevelFrameThreads(benchmark::State& state) {
    GridFrames(state, static_cast<int>(state.range(1)));
}
BENCHMARK(BM_GridLevelFrameThreads)
    ->ArgsProduct({{100, 300}, {1, 2, 4, 8}})
    ->Unit(benchmark::kMicrosecond);

void BM_DoorwayLevelFrameThreads(benchmark::State& state) {
    DoorwayFrames(state, static_cast<int>(state.range(1)));
}
BENCHMARK(BM_DoorwayLevelFrameThreads)
    ->ArgsProduct({{100, 300}, {1, 2, 4, 8}})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The level loads through the kernel's memory and resource managers.
    setenv("BELMOR_BACKEND", "headless", 1);
    MarkKernelMainThread();
    TrackedAllocUsePrivatePools();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
