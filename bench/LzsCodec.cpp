// LZS throughput against zlib's raw inflate and raw deflate (level 6, no zlib header or
// checksum) of the same bytes in the same run; ratio = LZS time / zlib time. The data is
// one of three corpora (first argument) cut to a size in KiB (second argument):
//   0  real English text: the files of /usr/share/common-licenses, concatenated
//   1  a binary: this program's own executable
//   2  an image-like picture: a run-length packed scene picture resource
// The codec is used as the resource loaders and save writers use it: one stream, packed
// with the room rule and finished with counts 0 and 0, expanded into room unpacked + 1.
#include "Lzs.h"
#include "ScenePicture.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

enum Corpus { kText, kBinary, kPicture };
constexpr const char* kLicenceDir = "/usr/share/common-licenses";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The whole corpus, or an empty string when it is not on this machine.
std::string LoadCorpus(int corpus) {
    switch (corpus) {
    case kText: {
        std::error_code error;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(kLicenceDir, error))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        std::string text;
        for (const auto& path : files)
            text += ReadFile(path);
        return text;
    }
    case kBinary:
        return ReadFile("/proc/self/exe");
    default: {
        // Scenes of 640 x 400, as many as the largest size needs.
        std::string pictures;
        for (uint32_t seed = 1; pictures.size() < (1u << 20); ++seed)
            pictures += MakeScenePicture(640, 400, seed);
        return pictures;
    }
    }
}

// The first kib KiB of the corpus; empty (with the reason in why) when it is missing or
// too small.
std::string CorpusBytes(benchmark::State& state, std::string& why) {
    const int corpus = static_cast<int>(state.range(0));
    const size_t size = static_cast<size_t>(state.range(1)) * 1024;
    std::string data = LoadCorpus(corpus);
    if (data.size() < size) {
        why = corpus == kText ? std::string("no text corpus: ") + kLicenceDir +
                                    " is missing or too small; skipped"
                              : "corpus too small; skipped";
        return {};
    }
    data.resize(size);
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

// Raw deflate streams (negative window bits: no header, no adler32).
struct Zlib {
    z_stream def{}, inf{};
    Zlib() {
        if (deflateInit2(&def, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK ||
            inflateInit2(&inf, -MAX_WBITS) != Z_OK)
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
    std::string why;
    const std::string data = CorpusBytes(state, why);
    if (data.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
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

void BM_LzsCompress(benchmark::State& state) {
    std::string why;
    const std::string data = CorpusBytes(state, why);
    if (data.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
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

// Every corpus at a resource-like size and at a large one.
void Corpora(benchmark::internal::Benchmark* b) {
    b->ArgNames({"corpus", "kib"});
    for (int corpus : {kText, kBinary, kPicture})
        for (int kib : {16, 256})
            b->Args({corpus, kib});
}

BENCHMARK(BM_LzsDecompress)->Apply(Corpora)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzsCompress)->Apply(Corpora)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
