// VMD frame decoding of a generated 640 x 480 movie of painted scenes that pan, one
// LZSS-packed picture per frame in the picture method of the first argument (1 runs with
// skips, 2 raw, 3 runs with pair-packed runs), the frame count the second argument. The
// LZSS step of every frame is timed against zlib's raw inflate of the same unpacked
// picture data (deflated at level 6) in the same run: ratio = LZSS time / inflate time.
// The whole decode (unpacking and drawing into the frame) is reported per frame.
#include "ScenePicture.h"
#include "VmdFormat.h"
#include "VmdWriter.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int16_t kWidth = 640, kHeight = 480;

// One frame's picture: the method, its LZSS stream and the unpacked bytes.
struct Picture {
    uint8_t method = 0;
    std::string packed;
    std::vector<uint8_t> unpacked;
    std::string deflated;
};

// The scene of frame f: a wide painted scene seen through the frame, moving 4 pixels a
// frame, so consecutive frames share most of their pixels a little apart.
std::vector<uint8_t> Frame(const std::vector<uint8_t>& scene, int sceneWidth, int f) {
    std::vector<uint8_t> out(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * kWidth,
                    scene.data() + static_cast<size_t>(y) * sceneWidth + 4 * f, kWidth);
    return out;
}

std::vector<Picture> MakePictures(uint8_t method, int frames) {
    const int sceneWidth = kWidth + 4 * frames;
    const std::vector<uint8_t> scene = MakeScenePixels(sceneWidth, kHeight, 7);
    VmdWriter movie(kWidth, kHeight, frames, 1);
    for (int f = 0; f < frames; ++f) {
        movie.SetFramePixels(f, Frame(scene, sceneWidth, f));
        VmdPictureSpec spec;
        spec.right = kWidth - 1;
        spec.bottom = kHeight - 1;
        spec.method = method;
        spec.lzss = true;
        spec.marker = true;
        movie.AddPicture(f, spec);
    }
    // The parts of the written movie, as the reader finds them.
    const std::string bytes = movie.Bytes();
    const auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
    auto u32 = [&](size_t i) {
        return static_cast<uint32_t>(b[i] | b[i + 1] << 8 | b[i + 2] << 16) |
               static_cast<uint32_t>(b[i + 3]) << 24;
    };
    size_t at = u32(kVmdFirstFramePos);
    const size_t records = kVmdHeaderEnd + static_cast<size_t>(frames) * kVmdFrameEntrySize;
    std::vector<Picture> pictures;
    z_stream z{};
    if (deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        std::abort();
    for (int f = 0; f < frames; ++f) {
        const VmdPart part = ReadVmdPart(b + records + static_cast<size_t>(f) * kVmdPartRecordSize);
        Picture p;
        p.method = b[at] & 0x7F;
        p.packed.assign(bytes, at + 1, part.size - 1);
        const uint32_t size = u32(at + 1);
        p.unpacked.resize(size);
        if (VmdUnpackLzss(reinterpret_cast<const uint8_t*>(p.packed.data()), p.packed.size(),
                          p.unpacked.data(), p.unpacked.size()) != static_cast<int64_t>(size))
            std::abort();
        p.deflated.resize(compressBound(size));
        deflateReset(&z);
        z.next_in = p.unpacked.data();
        z.avail_in = size;
        z.next_out = reinterpret_cast<Bytef*>(p.deflated.data());
        z.avail_out = static_cast<uInt>(p.deflated.size());
        if (deflate(&z, Z_FINISH) != Z_STREAM_END)
            std::abort();
        p.deflated.resize(p.deflated.size() - z.avail_out);
        pictures.push_back(std::move(p));
        at += part.size;
    }
    deflateEnd(&z);
    return pictures;
}

template <class F> double Seconds(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_VmdDecode(benchmark::State& state) {
    const auto method = static_cast<uint8_t>(state.range(0));
    const int frames = static_cast<int>(state.range(1));
    const std::vector<Picture> pictures = MakePictures(method, frames);
    size_t largest = 0;
    for (const Picture& p : pictures)
        largest = std::max(largest, p.unpacked.size());
    std::vector<uint8_t> unpacked(largest + kVmdBufferSlack), inflated(largest);
    std::vector<uint8_t> canvas(static_cast<size_t>(kWidth) * kHeight);
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        std::abort();
    double lzss = 0, inflate = 0, draw = 0;
    for (auto _ : state) {
        double total = 0;
        for (const Picture& p : pictures) {
            const double t = Seconds([&] {
                VmdUnpackLzss(reinterpret_cast<const uint8_t*>(p.packed.data()), p.packed.size(),
                              unpacked.data(), unpacked.size());
            });
            const double d = Seconds([&] {
                VmdDrawPicture(p.method, unpacked.data(), p.unpacked.size(),
                               VmdCanvas{canvas.data(), kWidth, kHeight}, 0, 0, kWidth, kHeight);
            });
            inflate += Seconds([&] {
                inflateReset(&z);
                z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(p.deflated.data()));
                z.avail_in = static_cast<uInt>(p.deflated.size());
                z.next_out = inflated.data();
                z.avail_out = static_cast<uInt>(inflated.size());
                if (::inflate(&z, Z_FINISH) != Z_STREAM_END)
                    std::abort();
            });
            lzss += t;
            draw += d;
            total += t + d;
        }
        state.SetIterationTime(total);
        benchmark::DoNotOptimize(canvas.data());
        benchmark::DoNotOptimize(inflated.data());
    }
    inflateEnd(&z);
    const double runs = static_cast<double>(state.iterations()) * frames;
    state.counters["ratio"] = lzss / inflate;
    state.counters["decode_ms_per_frame"] = (lzss + draw) * 1000 / runs;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * frames * kWidth * kHeight);
}

BENCHMARK(BM_VmdDecode)
    ->ArgsProduct({{1, 2, 3}, {4, 16}})
    ->ArgNames({"method", "frames"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
