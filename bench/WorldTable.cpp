// World tables with N records of the dynamic-object type (16-byte fixed images) in a
// writable table of the scratch folder, against simple references doing the same work on
// the same data in the same run:
//   - Find: N random keys looked up in a table of N records, each giving a new record
//     object, against a std::map lookup of the same keys copying out the record's bytes;
//   - WriteUpdateRemove: N records written in random key order, each updated once and then
//     all removed, every change going through to the files, against appending the same
//     record bytes to a file with one write call per record written or updated.
// Counter "ratio" = our time / the reference's time, each the fastest of its batches
// (batches alternate, so both see the same machine).
#include "FRPRecordRegistry.h"
#include "FRPWorldRecords.h"
#include "KernelExit.h"
#include "KernelInterface.h"
#include "TableMgr.h"
#include "TrackedAlloc.h"
#include "WorldMgr.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kTable = ".\\rwdata\\TRW_BENCH.WDB";
constexpr const char* kReferenceFile = ".\\rwdata\\BENCH.REF";

KernelInterface& Kernel() {
    static KernelInterface kernel;
    return kernel;
}

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<int32_t> ShuffledKeys(int n, unsigned seed) {
    std::vector<int32_t> keys(static_cast<size_t>(n));
    std::iota(keys.begin(), keys.end(), 1);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(seed));
    return keys;
}

FRPDynamicObjectRecord Record(int32_t key) {
    FRPDynamicObjectRecord r;
    r.mKey = static_cast<uint16_t>(key);
    r.mThingType = static_cast<uint16_t>(key % 7);
    r.mReference = static_cast<uint16_t>(key * 3);
    r.mThingId = key * 11;
    return r;
}

std::string Bytes(FRPDynamicObjectRecord& r) {
    std::string bytes(static_cast<size_t>(r.Size()), '\0');
    r.Encode(reinterpret_cast<uint8_t*>(bytes.data()));
    return bytes;
}

// Runs both once unmeasured, then alternately per iteration; the ratio of the fastest runs.
template <class Ours, class Theirs>
void Compare(benchmark::State& state, Ours& ours, Theirs& theirs, int items) {
    ours();
    theirs();
    double best = 1e9, bestReference = 1e9;
    for (auto _ : state) {
        best = std::min(best, ours());
        bestReference = std::min(bestReference, theirs());
    }
    state.counters["ratio"] = best / bestReference;
    state.SetItemsProcessed(state.iterations() * items);
}

std::unique_ptr<WorldMgr> FreshTable() {
    RemoveWorldMgrFiles(kTable);
    return std::unique_ptr<WorldMgr>(GetWorldMgr(kTable, 0, 10));
}

void BM_Find(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto table = FreshTable();
    std::map<int32_t, std::string> reference;
    for (int32_t key : ShuffledKeys(n, 1)) {
        FRPDynamicObjectRecord r = Record(key);
        table->Write(key, &r);
        reference[key] = Bytes(r);
    }
    const std::vector<int32_t> lookups = ShuffledKeys(n, 2);
    auto ours = [&] {
        const auto start = Clock::now();
        for (int32_t key : lookups) {
            std::unique_ptr<AbsGLWorldRecord> found(table->Find(key));
            benchmark::DoNotOptimize(static_cast<FRPDynamicObjectRecord&>(*found).mThingId);
        }
        return Seconds(start);
    };
    auto theirs = [&] {
        const auto start = Clock::now();
        uint8_t copy[FRPDynamicObjectRecord::kImageSize];
        for (int32_t key : lookups) {
            const std::string& bytes = reference.find(key)->second;
            std::memcpy(copy, bytes.data(), bytes.size());
            benchmark::DoNotOptimize(copy);
        }
        return Seconds(start);
    };
    Compare(state, ours, theirs, n);
}
BENCHMARK(BM_Find)->Arg(100)->Arg(1000)->Arg(10000);

void BM_WriteUpdateRemove(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<int32_t> keys = ShuffledKeys(n, 3);
    std::vector<FRPDynamicObjectRecord> written, updated;
    std::vector<std::string> bytes;
    for (int32_t key : keys) {
        written.push_back(Record(key));
        updated.push_back(Record(key + 1));
        updated.back().mKey = static_cast<uint16_t>(key);
        bytes.push_back(Bytes(written.back()));
        bytes.push_back(Bytes(updated.back()));
    }
    auto ours = [&] {
        auto table = FreshTable();
        const auto start = Clock::now();
        for (size_t i = 0; i < keys.size(); ++i)
            table->Write(keys[i], &written[i]);
        for (size_t i = 0; i < keys.size(); ++i)
            table->Update(keys[i], &updated[i]);
        for (int32_t key : keys)
            table->Remove(key);
        const double seconds = Seconds(start);
        if (table->Count() != 0)
            state.SkipWithError("rows left");
        return seconds;
    };
    auto theirs = [&] {
        const int fd = Kernel().FileOpen(kReferenceFile, 2);
        const auto start = Clock::now();
        for (const std::string& b : bytes)
            Kernel().FileWrite(fd, b.data(), static_cast<int32_t>(b.size()));
        const double seconds = Seconds(start);
        Kernel().FileClose(fd);
        return seconds;
    };
    Compare(state, ours, theirs, n);
}
BENCHMARK(BM_WriteUpdateRemove)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    MarkKernelMainThread();
    TrackedAllocUsePrivatePools();
    // The program's folders in a temporary tree of their own.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("belmor-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "install");
    std::filesystem::create_directories(root / "runtime");
    std::filesystem::create_directories(root / "data");
    setenv("BELMOR_INSTALL_DIR", (root / "install").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    TableMgrDLLInit(&Kernel());
    FRPRegisterWorldRecords();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ShutdownWorldMgr(0);
    std::filesystem::remove_all(root);
    return 0;
}
