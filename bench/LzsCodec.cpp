// LZS throughput against zlib's raw inflate and raw deflate (level 6, no zlib header or
// checksum) of the same bytes in the same run; ratio = LZS time / zlib time. The data is
// one of three corpora (first argument), cut into streams of a size in KiB (second
// argument; the last stream is shorter), each packed and expanded on its own:
//   0  real English text: the files of /usr/share/common-licenses, concatenated
//   1  a binary: this program's own executable
//   2  image-like pictures: two run-length packed scene picture resources
// The codec is used as the resource loaders and save writers use it: LzsInit, one
// stream packed with the room rule and finished with counts 0 and 0, or expanded into
// room unpacked + 1. zlib resets its stream for each piece likewise.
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
        std::string pictures;
        for (uint32_t seed = 1; seed <= 2; ++seed)
            pictures += MakeScenePicture(640, 400, seed);
        return pictures;
    }
    }
}

// The corpus cut into streams of kib KiB; empty (with the reason in why) when the
// corpus is missing.
std::vector<std::string> CorpusPieces(benchmark::State& state, std::string& why) {
    const int corpus = static_cast<int>(state.range(0));
    const size_t size = static_cast<size_t>(state.range(1)) * 1024;
    const std::string data = LoadCorpus(corpus);
    if (data.size() < 1024) {
        why = std::string("no text corpus: ") + kLicenceDir + " is missing or empty; skipped";
        return {};
    }
    std::vector<std::string> pieces;
    for (size_t at = 0; at < data.size(); at += size)
        pieces.push_back(data.substr(at, size));
    return pieces;
}

size_t TotalSize(const std::vector<std::string>& pieces) {
    size_t total = 0;
    for (const std::string& piece : pieces)
        total += piece.size();
    return total;
}

// Packs data into out, which has room for twice its size and the finishing slack;
// returns the stream's size.
size_t LzsPackInto(LzsContext* cx, const std::string& data, std::string& out) {
    LzsInit(cx);
    const uint8_t* in = reinterpret_cast<const uint8_t*>(data.data());
    uint8_t* const start = reinterpret_cast<uint8_t*>(out.data());
    uint8_t* op = start;
    int32_t inCount = static_cast<int32_t>(data.size());
    int32_t room = static_cast<int32_t>(out.size()) - kLzsFinishSlack;
    LzsCompress(&in, &op, &inCount, &room, cx);
    int32_t zero = 0, none = 0;
    LzsCompress(&in, &op, &zero, &none, cx);
    return static_cast<size_t>(op - start);
}

std::string PackRoom(const std::string& data) {
    return std::string(2 * data.size() + kLzsFinishSlack, '\0');
}

std::string LzsPackAll(LzsContext* cx, const std::string& data) {
    std::string out = PackRoom(data);
    out.resize(LzsPackInto(cx, data, out));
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
    const std::vector<std::string> pieces = CorpusPieces(state, why);
    if (pieces.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    auto cx = std::make_unique<LzsContext>();
    Zlib z;
    std::vector<std::string> streams, zstreams, outs, zouts;
    size_t lzsSize = 0, zlibSize = 0;
    for (const std::string& piece : pieces) {
        streams.push_back(LzsPackAll(cx.get(), piece));
        std::string zstream(compressBound(static_cast<uLong>(piece.size())), '\0');
        zstream.resize(z.Deflate(piece, zstream));
        zstreams.push_back(zstream);
        outs.emplace_back(piece.size() + 1, '\0');
        zouts.emplace_back(piece.size(), '\0');
        lzsSize += streams.back().size();
        zlibSize += zstream.size();
    }
    double ours = 0, ref = 0;
    for (auto _ : state) {
        const double t = Seconds([&] {
            for (size_t k = 0; k < pieces.size(); ++k)
                LzsUnpackAll(cx.get(), streams[k], outs[k]);
        });
        ref += Seconds([&] {
            for (size_t k = 0; k < pieces.size(); ++k)
                z.Inflate(zstreams[k], zstreams[k].size(), zouts[k]);
        });
        ours += t;
        state.SetIterationTime(t);
        benchmark::DoNotOptimize(outs.data());
        benchmark::DoNotOptimize(zouts.data());
    }
    for (size_t k = 0; k < pieces.size(); ++k)
        if (outs[k].compare(0, pieces[k].size(), pieces[k]) != 0 || zouts[k] != pieces[k])
            state.SkipWithError("round trip failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalSize(pieces)));
    state.counters["ratio"] = ours / ref;
    state.counters["lzs_size"] = static_cast<double>(lzsSize);
    state.counters["zlib_size"] = static_cast<double>(zlibSize);
}

void BM_LzsCompress(benchmark::State& state) {
    std::string why;
    const std::vector<std::string> pieces = CorpusPieces(state, why);
    if (pieces.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    auto cx = std::make_unique<LzsContext>();
    Zlib z;
    std::vector<std::string> streams;
    std::vector<size_t> sizes(pieces.size());
    for (const std::string& piece : pieces)
        streams.push_back(PackRoom(piece));
    std::string zstream(compressBound(static_cast<uLong>(TotalSize(pieces))), '\0');
    double ours = 0, ref = 0;
    for (auto _ : state) {
        const double t = Seconds([&] {
            for (size_t k = 0; k < pieces.size(); ++k)
                sizes[k] = LzsPackInto(cx.get(), pieces[k], streams[k]);
        });
        ref += Seconds([&] {
            for (const std::string& piece : pieces)
                z.Deflate(piece, zstream);
        });
        ours += t;
        state.SetIterationTime(t);
        benchmark::DoNotOptimize(streams.data());
        benchmark::DoNotOptimize(zstream.data());
    }
    for (size_t k = 0; k < pieces.size(); ++k) {
        std::string back(pieces[k].size() + 1, '\0');
        streams[k].resize(sizes[k]);
        LzsUnpackAll(cx.get(), streams[k], back);
        if (back.compare(0, pieces[k].size(), pieces[k]) != 0)
            state.SkipWithError("round trip failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalSize(pieces)));
    state.counters["ratio"] = ours / ref;
}

// Every corpus in streams of resource sizes and in streams as large as the corpus.
void Corpora(benchmark::internal::Benchmark* b) {
    b->ArgNames({"corpus", "kib"});
    for (int corpus : {kText, kBinary, kPicture})
        for (int kib : {4, 16, 64, 1024})
            b->Args({corpus, kib});
}

BENCHMARK(BM_LzsDecompress)->Apply(Corpora)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzsCompress)->Apply(Corpora)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
