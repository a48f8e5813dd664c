// The sound-track file reader on arbitrary bytes, through the library over the fake
// kernel: the track is read, walked for a while and deleted, and every block the library
// took from the kernel is given back.
#include "FakeKernel.h"
#include "GLGame.h"
#include "GLGlobal.h"
#include "GLSndManager.h"
#include "GLSndTrack.h"

#include <string>

class FRPGame : public GLGame {};

namespace {
constexpr int kCycles = 64;
FakeKernel* gKernel = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static FakeKernel kernel;
    gKernel = &kernel;
    kernel.tickStep = 1;
    kernel.clockStep = 1;
    // A few samples the tracks may name, so that some of them play and end.
    for (int sample : {0, 1, 2, 5, 7, 100, 1001, 1002, 1003})
        kernel.PutSample(sample, sample % 4 + 1);
    DLLInit(&kernel);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FakeKernel& kernel = *gKernel;
    kernel.PutFile("ambient.trk", std::string(reinterpret_cast<const char*>(data), size));
    auto* game = new FRPGame;
    GLDLLInit(game);
    auto* sound = new GLSndManager;
    GLSndTrack* track = sound->CreateSndTrack("ambient.trk");
    if (track == nullptr || track->GetTrackId() != 1 || kernel.OpenFiles() != 0)
        __builtin_trap();
    for (int i = 0; i < kCycles; ++i)
        game->DoIt();
    delete sound;
    delete game;
    GLDLLInit(nullptr);
    kernel.AudioStopAll();
    kernel.ClearCalls();
    if (kernel.LiveBlocks() != 0)
        __builtin_trap();
    return 0;
}
