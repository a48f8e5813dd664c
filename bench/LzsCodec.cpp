// LZS throughput on 1 MB of mixed text-like and image-like data, against zlib's inflate
// and deflate (level 6) of the same data in the same run. ratio = LZS time / zlib time.
#include "Lzs.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr size_t kDataSize = 1 << 20;
constexpr size_t kBlock = 64 * 1024;

// Prose from a small vocabulary, as message and script text looks.
void AppendText(std::string& s, size_t n, std::mt19937& rng) {
    static const char* words[] = {
        "the",    "party", "walks", "through", "gate",  "of",      "Belmor", "where",
        "river",  "stone", "guard", "speaks",  "with",  "a",       "sword",  "and",
        "shield", "night", "falls", "over",    "tower", "Vexholt", "old",    "magic",
        "spell",  "camp",  "rest",  "hour",    "north", "road",    "to",     "city"};
    const size_t end = s.size() + n;
    while (s.size() < end) {
        s += words[rng() % 32];
        unsigned r = rng() % 16;
        s += r == 0 ? ".\n" : r == 1 ? ", " : " ";
    }
    s.resize(end);
}

// 8-bit picture rows: flat areas, gradients, dithered and noisy patches.
void AppendImage(std::string& s, size_t n, std::mt19937& rng) {
    constexpr int width = 320;
    const size_t end = s.size() + n;
    std::string row(width, 0);
    while (s.size() < end) {
        int x = 0;
        while (x < width) {
            int span = 4 + static_cast<int>(rng() % 60);
            uint8_t base = static_cast<uint8_t>(rng());
            unsigned kind = rng() % 4;
            for (int k = 0; k < span && x < width; ++k, ++x) {
                switch (kind) {
                case 0:
                    row[x] = static_cast<char>(base);
                    break;
                case 1:
                    row[x] = static_cast<char>(base + k / 3);
                    break;
                case 2:
                    row[x] = static_cast<char>(base + ((x + k) & 1) * 7);
                    break;
                default:
                    row[x] = static_cast<char>(base + rng() % 4);
                    break;
                }
            }
        }
        // Neighbouring rows repeat with small changes, as pictures do.
        for (int copies = 1 + static_cast<int>(rng() % 3); copies > 0 && s.size() < end; --copies) {
            s += row;
            row[rng() % width] = static_cast<char>(rng());
        }
    }
    s.resize(end);
}

const std::string& MixedData() {
    static const std::string data = [] {
        std::mt19937 rng(1234);
        std::string s;
        while (s.size() < kDataSize) {
            if ((s.size() / kBlock) % 2 == 0)
                AppendText(s, kBlock, rng);
            else
                AppendImage(s, kBlock, rng);
        }
        return s;
    }();
    return data;
}

std::string LzsPackAll(LzsContext* cx, const std::string& data) {
    LzsInit(cx);
    std::string out(2 * data.size() + 16, '\0');
    const uint8_t* in = reinterpret_cast<const uint8_t*>(data.data());
    uint8_t* op = reinterpret_cast<uint8_t*>(out.data());
    int32_t inCount = static_cast<int32_t>(data.size());
    int32_t room = static_cast<int32_t>(out.size()) - kLzsFinishSlack;
    LzsCompress(&in, &op, &inCount, &room, cx);
    int32_t zero = 0, none = 0;
    LzsCompress(&in, &op, &zero, &none, cx);
    out.resize(op - reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

void LzsUnpackAll(LzsContext* cx, const std::string& stream, std::string& out) {
    LzsInit(cx);
    const uint8_t* in = reinterpret_cast<const uint8_t*>(stream.data());
    uint8_t* op = reinterpret_cast<uint8_t*>(out.data());
    int32_t inCount = static_cast<int32_t>(stream.size());
    int32_t room = static_cast<int32_t>(out.size());
    if (LzsDecompress(&in, &op, &inCount, &room, cx) != 1 || room != 1)
        std::abort();
}

struct Zlib {
    z_stream def{}, inf{};
    Zlib() {
        if (deflateInit(&def, 6) != Z_OK || inflateInit(&inf) != Z_OK)
            std::abort();
    }
    ~Zlib() {
        deflateEnd(&def);
        inflateEnd(&inf);
    }
    size_t Deflate(const std::string& data, std::string& out) {
        deflateReset(&def);
        def.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        def.avail_in = static_cast<uInt>(data.size());
        def.next_out = reinterpret_cast<Bytef*>(out.data());
        def.avail_out = static_cast<uInt>(out.size());
        if (deflate(&def, Z_FINISH) != Z_STREAM_END)
            std::abort();
        return out.size() - def.avail_out;
    }
    void Inflate(const std::string& stream, size_t size, std::string& out) {
        inflateReset(&inf);
        inf.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
        inf.avail_in = static_cast<uInt>(size);
        inf.next_out = reinterpret_cast<Bytef*>(out.data());
        inf.avail_out = static_cast<uInt>(out.size());
        if (inflate(&inf, Z_FINISH) != Z_STREAM_END)
            std::abort();
    }
};

template <class F> double Seconds(F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_LzsDecompress(benchmark::State& state) {
    const std::string& data = MixedData();
    auto cx = std::make_unique<LzsContext>();
    const std::string stream = LzsPackAll(cx.get(), data);
    Zlib z;
    std::string zstream(compressBound(static_cast<uLong>(data.size())), '\0');
    const size_t zsize = z.Deflate(data, zstream);
    std::string out(data.size() + 1, '\0'), zout(data.size(), '\0');
    double ours = 0, ref = 0;
    for (auto _ : state) {
        const double t = Seconds([&] { LzsUnpackAll(cx.get(), stream, out); });
        ref += Seconds([&] { z.Inflate(zstream, zsize, zout); });
        ours += t;
        state.SetIterationTime(t);
        benchmark::DoNotOptimize(out.data());
        benchmark::DoNotOptimize(zout.data());
    }
    if (out.compare(0, data.size(), data) != 0 || zout != data)
        state.SkipWithError("round trip failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
    state.counters["ratio"] = ours / ref;
    state.counters["lzs_size"] = static_cast<double>(stream.size());
    state.counters["zlib_size"] = static_cast<double>(zsize);
}
BENCHMARK(BM_LzsDecompress)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LzsCompress(benchmark::State& state) {
    const std::string& data = MixedData();
    auto cx = std::make_unique<LzsContext>();
    Zlib z;
    std::string zstream(compressBound(static_cast<uLong>(data.size())), '\0');
    std::string stream;
    double ours = 0, ref = 0;
    for (auto _ : state) {
        const double t = Seconds([&] { stream = LzsPackAll(cx.get(), data); });
        ref += Seconds([&] { z.Deflate(data, zstream); });
        ours += t;
        state.SetIterationTime(t);
        benchmark::DoNotOptimize(stream.data());
        benchmark::DoNotOptimize(zstream.data());
    }
    std::string back(data.size() + 1, '\0');
    LzsUnpackAll(cx.get(), stream, back);
    if (back.compare(0, data.size(), data) != 0)
        state.SkipWithError("round trip failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
    state.counters["ratio"] = ours / ref;
}
BENCHMARK(BM_LzsCompress)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
