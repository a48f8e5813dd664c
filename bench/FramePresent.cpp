// Converting 640-pixel 8-bit rows through the colour table into the memory the window
// shows (the main surface: with the SDL backend the locked pixels of its streaming
// texture), against a plain memcpy of the same rows of a 32-bit frame into the same
// memory. Arguments: a palette change every frame (a fade) or a fixed colour table; the
// frame contents (unrelated pixels or a picture); the rows copied.
//
// `ratio` times the copy into the surface alone; `ratio_presented` adds the
// presentation that follows each copy (the texture upload and the drawing into the
// window), the same for both sides. Without a display the SDL backend runs on SDL's
// offscreen video driver (SDL_VIDEODRIVER=offscreen unless set); BELMOR_BACKEND=headless
// measures the headless backend's memory instead. The label names the backend.
#include "DisplayEmulation.h"
#include "FramePresentation.h"

#include "winapi/HostClock.h"
#include "winapi/HostWindows.h"
#include "winapi/MessageQueue.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFadeSteps = 16;

struct Dib {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
};

LRESULT Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return DefWindowProcA(w, m, wp, lp);
}

// Frame contents: every pixel unrelated to its neighbours, or a picture of gradients and
// flat areas as scenes have.
std::vector<uint8_t> MakeFrame(bool picture) {
    std::vector<uint8_t> frame(size_t(kWidth) * kHeight);
    for (size_t i = 0; i < frame.size(); ++i) {
        int x = static_cast<int>(i % kWidth), y = static_cast<int>(i / kWidth);
        frame[i] = picture ? static_cast<uint8_t>(((x / 16) ^ (y / 24)) * 7 + (y > 300 ? x / 5 : 0))
                           : static_cast<uint8_t>((i * 2654435761u) >> 13);
    }
    return frame;
}

// The colour tables of a fade from full brightness down, one per frame.
std::vector<Dib> MakeFade() {
    std::vector<Dib> fade(kFadeSteps);
    for (int step = 0; step < kFadeSteps; ++step) {
        int level = kFadeSteps - step;
        for (int i = 0; i < 256; ++i)
            fade[step].colours[i] =
                RGBQUAD{static_cast<BYTE>((i & 0xFF) * level / kFadeSteps),
                        static_cast<BYTE>((i * 3 & 0xFF) * level / kFadeSteps),
                        static_cast<BYTE>((i * 7 & 0xFF) * level / kFadeSteps), 0};
    }
    return fade;
}

// A game window made once for the process (the backend and its window outlive the runs).
HWND BenchWindow() {
    static HWND window = [] {
        if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        HostClockSetVirtual(true);
        WNDCLASSA c{};
        c.lpfnWndProc = Proc;
        c.lpszClassName = "ZilWinBench";
        CompatRegisterClassA(&c);
        return CompatCreateWindowExA(0, "ZilWinBench", "", 0, 0, 0, kWidth, kHeight, nullptr,
                                     nullptr, nullptr, nullptr);
    }();
    return window;
}

void FrameConvertAndPresent(benchmark::State& state) {
    const bool paletteChange = state.range(0) != 0;
    const int rows = static_cast<int>(state.range(2));
    HWND window = BenchWindow();
    Presentation* presentation = PresentationOf(window);
    if (presentation == nullptr) {
        state.SkipWithError("no presentation");
        return;
    }
    HDC dc = GetDC(window);
    std::vector<Dib> fade = MakeFade();
    Dib info = fade[0];
    info.header =
        BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), kWidth, kHeight, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    const std::vector<uint8_t> frame = MakeFrame(state.range(1) != 0);
    const std::vector<uint32_t> from(size_t(kWidth) * kHeight, 0xFF020304u);

    using Clock = std::chrono::steady_clock;
    double ours = 0, oursPresent = 0, reference = 0, referencePresent = 0;
    size_t frames = 0;
    for (auto _ : state) {
        if (paletteChange)
            std::memcpy(info.colours, fade[frames % kFadeSteps].colours, sizeof info.colours);
        ++frames;
        const auto t0 = Clock::now();
        auto t1 = t0;
        {
            PresentationBatch batch(dc);
            CompatSetDIBitsToDevice(dc, 0, kHeight - rows, kWidth, rows, 0, 0, 0, kHeight,
                                    frame.data(), reinterpret_cast<BITMAPINFO*>(&info),
                                    DIB_RGB_COLORS);
            benchmark::ClobberMemory();
            t1 = Clock::now();
        }
        const auto t2 = Clock::now();
        Pixdx3DLock(presentation->device);
        const RECT part{0, kHeight - rows, kWidth, kHeight};
        uint32_t* pixels = nullptr;
        int pitch = 0;
        if (Pixdx3DSurfaceGetBufferPtr(presentation->main, &part, &pixels, &pitch) == PIXDX_OK) {
            if (pitch == kWidth)
                std::memcpy(pixels, from.data(), size_t(rows) * kWidth * 4);
            else
                for (int r = 0; r < rows; ++r)
                    std::memcpy(pixels + size_t(r) * pitch, from.data() + size_t(r) * kWidth,
                                kWidth * 4);
        }
        benchmark::DoNotOptimize(pixels);
        benchmark::ClobberMemory();
        const auto t3 = Clock::now();
        Pixdx3DUnlockAndTrigger(presentation->device);
        const auto t4 = Clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        oursPresent += std::chrono::duration<double>(t2 - t0).count();
        reference += std::chrono::duration<double>(t3 - t2).count();
        referencePresent += std::chrono::duration<double>(t4 - t2).count();
    }
    const double n = static_cast<double>(frames);
    state.counters["ratio"] = reference > 0 ? ours / reference : 0;
    state.counters["ratio_presented"] = referencePresent > 0 ? oursPresent / referencePresent : 0;
    state.counters["frame_us"] = ours / n * 1e6;
    state.counters["memcpy_us"] = reference / n * 1e6;
    state.counters["present_us"] = (referencePresent - reference) / n * 1e6;
    state.SetLabel(HostBackendIsSdl() ? "sdl" : "headless");
    ReleaseDC(window, dc);
}

} // namespace

BENCHMARK(FrameConvertAndPresent)
    ->ArgNames({"palette_change", "picture", "rows"})
    ->ArgsProduct({{0, 1}, {0, 1}, {120, 480}})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

BENCHMARK_MAIN();
