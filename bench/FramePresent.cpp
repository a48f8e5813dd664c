// Converting and presenting a full 640 x 480 frame (8-bit rows through the colour table
// into the presentation surface) against a plain memcpy of the 32-bit frame.
#include "DisplayEmulation.h"
#include "FramePresentation.h"

#include "winapi/HostClock.h"
#include "winapi/MessageQueue.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Dib {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
};

LRESULT Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return DefWindowProcA(w, m, wp, lp);
}

// Frame contents: every pixel unrelated to its neighbours (the worst case for the
// conversion's tables), or a picture of gradients and flat areas as scenes have.
std::vector<uint8_t> MakeFrame(bool picture) {
    std::vector<uint8_t> frame(640 * 480);
    for (size_t i = 0; i < frame.size(); ++i) {
        int x = static_cast<int>(i % 640), y = static_cast<int>(i / 640);
        frame[i] = picture ? static_cast<uint8_t>(((x / 16) ^ (y / 24)) * 7 + (y > 300 ? x / 5 : 0))
                           : static_cast<uint8_t>((i * 2654435761u) >> 13);
    }
    return frame;
}

void FrameConvertAndPresent(benchmark::State& state) {
    setenv("BELMOR_BACKEND", "headless", 1);
    HostClockSetVirtual(true);
    WNDCLASSA c{};
    c.lpfnWndProc = Proc;
    c.lpszClassName = "ZilWinBench";
    CompatRegisterClassA(&c);
    HWND window = CompatCreateWindowExA(0, "ZilWinBench", "", 0, 0, 0, 640, 480, nullptr, nullptr,
                                        nullptr, nullptr);
    HDC dc = GetDC(window);
    Dib info{};
    info.header = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 640, 480, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    for (int i = 0; i < 256; ++i)
        info.colours[i] =
            RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(i * 3), static_cast<BYTE>(i * 7), 0};
    std::vector<uint8_t> frame = MakeFrame(state.range(0) != 0);
    std::vector<uint32_t> from(640 * 480, 0x01020304u), to(640 * 480);

    using Clock = std::chrono::steady_clock;
    double ours = 0, reference = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        CompatSetDIBitsToDevice(dc, 0, 0, 640, 480, 0, 0, 0, 480, frame.data(),
                                reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
        auto t1 = Clock::now();
        std::memcpy(to.data(), from.data(), to.size() * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        reference += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = reference > 0 ? ours / reference : 0;
    state.counters["frame_us"] = ours / static_cast<double>(state.iterations()) * 1e6;
    state.counters["memcpy_us"] = reference / static_cast<double>(state.iterations()) * 1e6;
    ReleaseDC(window, dc);
    DestroyWindow(window);
}

} // namespace

BENCHMARK(FrameConvertAndPresent)
    ->ArgName("picture")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

BENCHMARK_MAIN();
