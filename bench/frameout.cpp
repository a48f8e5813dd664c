// The frame-out of a scene: a full-screen picture plane with n view items (the work size,
// 10 to 250), every item moving each frame, against a full redraw of the same scene and a
// memcpy of the 8-bit frame measured in the same run. Each benchmark reports `ratio`, its
// time per frame over the memcpy's, and `allocations`, the heap and tracked allocations
// made per frame once the scene stands (the frame-out makes none); the moving frames also
// report their cost per full redraw and `ns_per_item`, the time per moved item.
#include "ArenaMemoryMgr.h"
#include "CelObj.h"
#include "CelSource.h"
#include "DisplayEmulation.h"
#include "KernelExit.h"
#include "MulGraphMgr.h"
#include "Palette.h"
#include "PaletteHost.h"
#include "PaletteWriter.h"
#include "PictureWriter.h"
#include "Plane.h"
#include "ScreenItem.h"
#include "Singletons.h"
#include "StartupState.h"
#include "TrackedAlloc.h"
#include "ViewWriter.h"
#include "WinGraphMgr.h"
#include "WinMultiGraphMgr.h"
#include "WinPalMgr.h"

#include "winapi/HostClock.h"
#include "winapi/MessageQueue.h"

#include "FrameTiming.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace {

using frametiming::AlignedFrames;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class BenchSource : public CelSource {
public:
    CelBytes GetResource(int32_t type, int32_t number) override {
        const auto found = mResources.find({type, number});
        if (found == mResources.end())
            return {};
        return {reinterpret_cast<const uint8_t*>(found->second.data()), found->second.size()};
    }
    CelBytes GetBitmap(uint16_t) override { return {}; }
    void SubmitPaletteData(CelBytes) override {}
    std::map<std::pair<int32_t, int32_t>, std::string> mResources;
};

class BenchPaletteHost : public PaletteHost {
public:
    BenchPaletteHost() {
        Palette ramp;
        for (int i = 0; i < Palette::kColors; ++i)
            ramp[i] = PalColor{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 1};
        mStart = WritePaletteResource(PaletteImageOf(ramp));
    }
    bool GetPaletteResource(int number, uint8_t** data, size_t* size) override {
        if (number != 999)
            return false;
        *data = reinterpret_cast<uint8_t*>(mStart.data());
        *size = mStart.size();
        return true;
    }
    bool TrueColorDisplay() override { return true; }

private:
    std::string mStart;
};

LRESULT Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return DefWindowProcA(w, m, wp, lp);
}

// The kernel pieces the scene needs, made once for the program.
struct Kernel {
    Kernel() {
        setenv("BELMOR_BACKEND", "headless", 1);
        HostClockSetVirtual(true); // the frame pacing waits on the virtual clock
        MarkKernelMainThread();
        TrackedAllocUsePrivatePools();
        gMemoryMgr = new ("bench", __LINE__) ArenaMemoryMgr(8 * 1024 * 1024);
        gMemoryMgr->Init(8 * 1024 * 1024);
        SetCelSource(&source);
        SetPaletteHost(&paletteHost);
        trueColorDisplay = 1;
        gPaletteMgr = new ("bench", __LINE__) WinPalMgrTrue();

        PictureWriter picture;
        PictureCel background;
        std::vector<uint8_t> pixels(size_t(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels[size_t(y) * kWidth + x] = static_cast<uint8_t>(((x / 16) ^ (y / 12)) % 200);
        background.image = MakeCelImage(kWidth, kHeight, pixels, 255, false);
        background.image.flags = 0x80; // opaque
        picture.AddCel(background);
        source.mResources[{kResPic, 1}] = picture.Build();

        // A 24 x 32 run-length sprite: a disc of bands of colour on the skip colour.
        ViewWriter view;
        std::vector<uint8_t> sprite(24 * 32, 255);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 24; ++x) {
                const int dx = x - 12, dy = y - 16;
                if (dx * dx * 16 + dy * dy * 9 < 9 * 16 * 16)
                    sprite[y * 24 + x] = static_cast<uint8_t>(20 + (x / 8 + y / 4) % 40);
            }
        ViewCel cel;
        cel.image = MakeCelImage(24, 32, sprite, 255, true);
        cel.xDisplacement = 12;
        cel.yDisplacement = 31;
        view.AddLoop({cel});
        source.mResources[{kResView, 2}] = view.Build();

        WNDCLASSA c{};
        c.lpfnWndProc = Proc;
        c.lpszClassName = "ZilWin";
        CompatRegisterClassA(&c);
        root = new ("bench", __LINE__) WinMultiGraphMgr(kWidth, kHeight, 0, 1, 0, 1, 0);
    }

    BenchSource source;
    BenchPaletteHost paletteHost;
    WinMultiGraphMgr* root = nullptr;
};

Kernel& TheKernel() {
    static Kernel* kernel = new Kernel();
    return *kernel;
}

// The picture plane with n items in a grid of up to 25 columns: each item moves within
// its own cell (neighbours may touch at 25 columns). Made for one benchmark, deleted
// after it.
struct Scene {
    explicit Scene(int n) : k(TheKernel()) {
        plane = new ("bench", __LINE__)
            Plane(1, 0, Qel_Rect{0, 0, kWidth - 1, kHeight - 1}, 0, 1, Qel_Point{}, 1, 0);
        k.root->AddPlane(plane);
        plane->AddPictureCels();
        const int columns = std::min(n, 25);
        const int rows = (n + columns - 1) / columns;
        for (int i = 0; i < n; ++i) {
            const int x = (i % columns) * kWidth / columns + 8;
            const int y = (i / columns) * kHeight / rows + 32;
            auto* item = new ("bench", __LINE__)
                ScreenItem(plane->mId, MakeViewCelInfo(2, 0, 0), Qel_Point{x, y}, ScaleInfo());
            item->mPriority = 10 + i;
            item->mFixedPriority = 1;
            k.root->AddScreenItem(item);
            items.push_back(item);
        }
        k.root->FrameOutAll();
    }
    ~Scene() {
        k.root->DeletePlane(plane->mId);
        k.root->FrameOutAll();
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Every item steps 3 pixels right and back on alternate frames.
    void MoveItems() {
        for (ScreenItem* item : items) {
            item->mPos.x += step;
            k.root->UpdateScreenItem(item);
        }
        step = -step;
        k.root->FrameOutAll();
    }
    // The whole screen drawn and shown again: the picture and every item.
    void RedrawAll() {
        plane->SetRedrawAll();
        k.root->FrameOutAll();
    }

    Kernel& k;
    Plane* plane = nullptr;
    std::vector<ScreenItem*> items;
    int step = 3;
};

uint64_t TrackedAllocations() {
    return GlobalTrackedAllocator().Stats().requests;
}

template <class Frame> void RunFrames(benchmark::State& state, Frame frame) {
    frametiming::RunFrames(state, frame, TrackedAllocations, 1e6, 50, 9);
}

void BM_FrameMemcpy(benchmark::State& state) {
    AlignedFrames frames;
    RunFrames(state, [&] { frames.Copy(); });
}
BENCHMARK(BM_FrameMemcpy);

// Besides its ratio to the copy, `per_full_redraw` compares a moving frame with a full
// redraw of the same scene directly, the two timed in alternating batches so that other
// load on the machine hits both alike.
void BM_FrameOutMovingItems(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene scene(n);
    RunFrames(state, [&] { scene.MoveItems(); });
    double moving = 1e300, full = 1e300;
    for (int round = 0; round < 7; ++round) {
        moving = std::min(moving, frametiming::FastestNs([&] { scene.MoveItems(); }, 4, 9));
        full = std::min(full, frametiming::FastestNs([&] { scene.RedrawAll(); }, 4, 9));
    }
    state.counters["per_full_redraw"] = moving / full;
    state.counters["ns_per_item"] = moving / n;
}
BENCHMARK(BM_FrameOutMovingItems)->Arg(10)->Arg(50)->Arg(100)->Arg(250);

void BM_FrameOutFullRedraw(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    RunFrames(state, [&] { scene.RedrawAll(); });
}
BENCHMARK(BM_FrameOutFullRedraw)->Arg(10)->Arg(50)->Arg(100)->Arg(250);

} // namespace

BENCHMARK_MAIN();
