// Mixing: N channels (the argument: 1, 2, 4, 8) of 22050 Hz 16-bit stereo speech-like
// samples, four at full volume and the rest scaled, rebuilt into the queued output of the
// default configuration, 24 buffers of 4096 bytes: 1.1 seconds (a volume change re-mixes
// every queued buffer); against a memcpy of the same channels' bytes for those buffers.
// ratio = mixing time / memcpy time. The samples lie in an effects volume of a temporary
// installation, indexed by map 65535 in volume set 0.
#include "ArenaMemoryMgr.h"
#include "AudioFiles.h"
#include "AudioWin.h"
#include "KernelExit.h"
#include "ResourceFiles.h"
#include "ResourceMgr.h"
#include "Singletons.h"
#include "TimeMgr.h"
#include "TrackedAlloc.h"

#include "winapi/HostClock.h"
#include "winapi/WaveOut.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr uint32_t kDacSize = 4096; // the defaults: 24 buffers of 4096 bytes
constexpr int kBuffers = 24;

std::filesystem::path InstallDir() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path d = std::filesystem::temp_directory_path() /
                                  ("belmor-audiomix-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// A voice-like signal: a few partials with a moving envelope and some noise.
std::string Speech(int seed, size_t frames) {
    std::mt19937 rng(static_cast<unsigned>(seed));
    std::vector<int16_t> s(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = 0.5 + 0.5 * std::sin(6.0 * t + seed);
        const double v = env * (6000 * std::sin(2 * M_PI * (180 + 20 * seed) * t) +
                                2500 * std::sin(2 * M_PI * 720 * t)) +
                         static_cast<double>(rng() % 600) - 300;
        s[2 * i] = static_cast<int16_t>(v);
        s[2 * i + 1] = static_cast<int16_t>(v * 0.8);
    }
    return Pcm16Bytes(s);
}

void BM_Mix(benchmark::State& state) {
    const int channels = static_cast<int>(state.range(0));
    HostClockSetVirtual(true);
    ArenaMemoryMgr memory(32 << 20);
    memory.Init(32 << 20);
    MemoryMgr* savedMemory = gMemoryMgr;
    gMemoryMgr = &memory;
    EffectsVolumeWriter sfx;
    for (int c = 0; c < channels; ++c)
        sfx.AddAudio(static_cast<uint16_t>(c + 1), kRate, kQel16Bit | kQelStereo,
                     Speech(c, 3 * kRate));
    ResVolumeWriter set0;
    set0.Add(16, 65535, sfx.Index(), EntryPacking::kStored);
    std::string error;
    if (!WriteDataFile(InstallDir() / "RESOURCE.SFX", sfx.Volume(), &error) ||
        !WriteVolumeSet(InstallDir(), 0, set0, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    WinTimeMgr time(false);
    TimeMgr* savedTime = gTimeMgr;
    gTimeMgr = &time;
    std::unique_ptr<AudioWin> audio(new ("AudioMix", __LINE__) AudioWin());
    audio->Init();
    gAudioMgr = audio.get();
    std::unique_ptr<ResourceMgr> resources(new ("AudioMix", __LINE__) ResourceMgr());
    gResourceMgr = resources.get();
    for (int c = 0; c < channels; ++c)
        audio->Play(c + 1, 1, c < 4 ? 127 : 90, 0, 0);
    audio->TopUp();

    const size_t bytes = static_cast<size_t>(channels) * kBuffers * kDacSize;
    std::vector<uint8_t> from(bytes, 1), to(bytes);
    double ours = 0, reference = 0;
    int volume = 127;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        audio->SetGlobalVolume(volume); // re-mixes the queued second
        auto t1 = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        auto t2 = std::chrono::steady_clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        reference += std::chrono::duration<double>(t2 - t1).count();
        volume = volume == 127 ? 126 : 127;
        from[static_cast<size_t>(volume)] ^= 1;
    }
    state.counters["ratio"] = reference > 0 ? ours / reference : 0;
    state.counters["queued"] = audio->QueuedBuffers();
    gAudioMgr = nullptr;
    audio.reset();
    gResourceMgr = nullptr;
    resources.reset();
    gTimeMgr = savedTime;
    gMemoryMgr = savedMemory;
    HostWaveCaptureClear();
}
BENCHMARK(BM_Mix)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("BELMOR_BACKEND", "headless", 1);
    setenv("BELMOR_INSTALL_DIR", InstallDir().c_str(), 1);
    MarkKernelMainThread();
    TrackedAllocUsePrivatePools(); // the managers are tracked objects
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove_all(InstallDir());
    return 0;
}
