// Cel drawing into a 640 x 480 bottom-up frame buffer: a full-screen picture cel, stored
// plain and run-length packed, and 100 scaled, mirrored run-length sprite cels. Each benchmark
// reports `ratio`, its time per frame over the time of a memcpy of the whole frame measured in the
// same run, and `allocations`, the heap allocations made per frame (the draw path makes none).
#include "CelObj.h"
#include "CelSource.h"
#include "PictureWriter.h"
#include "PixelBuffer.h"
#include "TrackedAlloc.h"
#include "ViewWriter.h"

#include "FrameTiming.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

using frametiming::AlignedFrames;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class FrameBuffer : public PixelBuffer {
public:
    FrameBuffer() : PixelBuffer(kWidth), mPixels(size_t(kWidth) * kHeight) {}
    uint8_t* Address(int32_t x, int32_t y) override {
        return mPixels.data() + size_t(kHeight - y - 1) * kWidth + x;
    }
    uint8_t* GetPixels() override { return mPixels.data(); }
    void SetPixels(uint8_t*) override {}
    void Fill(int32_t colour) override { std::fill(mPixels.begin(), mPixels.end(), colour); }
    bool IsEmpty() const override { return false; }

private:
    std::vector<uint8_t> mPixels;
};

class BenchSource : public CelSource {
public:
    CelBytes GetResource(int32_t type, int32_t number) override {
        const std::string& s = mResources[{type, number}];
        return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
    }
    CelBytes GetBitmap(uint16_t) override { return {}; }
    void SubmitPaletteData(CelBytes) override {}
    std::map<std::pair<int32_t, int32_t>, std::string> mResources;
};

// A painted scene as pictures hold them: a sky of colour bands with dithered edges, a
// textured hillside of short irregular runs, and a ground of flat patches.
std::vector<uint8_t> ImageLikePixels() {
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight);
    uint32_t noise = 12345;
    auto next = [&noise] {
        noise = noise * 1103515245u + 12345u;
        return noise >> 16;
    };
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            int colour;
            if (y < kHeight / 3)
                colour = 100 + y / 10 + ((next() % 23) == 0 ? 1 : 0);
            else if (y < 2 * kHeight / 3)
                colour = 40 + (x / 3 + y / 2) % 5 + static_cast<int>(next() % 3);
            else
                colour = 150 + (x / 40 + y / 30) % 8;
            pixels[size_t(y) * kWidth + x] = static_cast<uint8_t>(colour);
        }
    return pixels;
}

BenchSource& Source() {
    static BenchSource* source = [] {
        TrackedAllocUsePrivatePools(); // the sprites' cels are tracked objects
        auto* s = new BenchSource;
        SetCelSource(s);

        PictureWriter picture;
        PictureCel background;
        std::vector<uint8_t> pixels(size_t(kWidth) * kHeight);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uint8_t>((i * 2654435761u) >> 24) % 200;
        background.image = MakeCelImage(kWidth, kHeight, pixels, 255, false);
        background.image.flags = 0x80; // opaque
        picture.AddCel(background);
        s->mResources[{kResPic, 1}] = picture.Build();

        PictureWriter packed;
        PictureCel scene;
        scene.image = MakeCelImage(kWidth, kHeight, ImageLikePixels(), 255, true);
        packed.AddCel(scene);
        s->mResources[{kResPic, 3}] = packed.Build();

        // A 64 x 96 sprite: an ellipse of shaded colour runs on skip colour.
        ViewWriter view;
        std::vector<uint8_t> sprite(64 * 96, 255);
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 64; ++x) {
                const int dx = x - 32, dy = y - 48;
                if (dx * dx * 9 + dy * dy * 4 < 9 * 32 * 32)
                    sprite[y * 64 + x] = static_cast<uint8_t>(20 + (x / 5 + y / 7) % 40);
            }
        ViewCel cel;
        cel.image = MakeCelImage(64, 96, sprite, 255, true);
        view.AddLoop({cel});
        view.AddMirroredLoop(0);
        s->mResources[{kResView, 2}] = view.Build();
        return s;
    }();
    return *source;
}

template <class Frame> void RunFrames(benchmark::State& state, Frame frame) {
    frametiming::RunFrames(state, frame, frametiming::NoOtherAllocations, 2e5, 20, 15);
}

void BM_FrameMemcpy(benchmark::State& state) {
    AlignedFrames frames;
    RunFrames(state, [&] { frames.Copy(); });
}
BENCHMARK(BM_FrameMemcpy);

void BM_FullScreenPicture(benchmark::State& state) {
    Source();
    FrameBuffer frame;
    CelObjPic picture(1, 0);
    const CelDrawItem item{{1, 1}, {1, 1}, {0, 0}, 0};
    const Qel_Rect screen{0, 0, kWidth - 1, kHeight - 1};
    RunFrames(state, [&] { picture.Draw(frame, item, screen, false); });
}
BENCHMARK(BM_FullScreenPicture);

void BM_FullScreenPackedPicture(benchmark::State& state) {
    Source();
    FrameBuffer frame;
    CelObjPic picture(3, 0);
    const CelDrawItem item{{1, 1}, {1, 1}, {0, 0}, 0};
    const Qel_Rect screen{0, 0, kWidth - 1, kHeight - 1};
    RunFrames(state, [&] { picture.Draw(frame, item, screen, false); });
}
BENCHMARK(BM_FullScreenPackedPicture);

void BM_ScaledMirroredSprites(benchmark::State& state) {
    Source();
    FrameBuffer frame;
    std::vector<std::unique_ptr<CelObjView>> sprites;
    std::vector<CelDrawItem> items;
    for (int i = 0; i < 100; ++i) {
        sprites.emplace_back(new ("bench", __LINE__) CelObjView(2, 1, 0));
        items.push_back({{3, 4}, {3, 4}, {(i * 53) % 600, (i * 37) % 420}, 0});
    }
    const Qel_Rect screen{0, 0, kWidth - 1, kHeight - 1};
    RunFrames(state, [&] {
        for (size_t i = 0; i < sprites.size(); ++i)
            sprites[i]->Draw(frame, items[i], screen, sprites[i]->mMirrored != 0);
    });
}
BENCHMARK(BM_ScaledMirroredSprites);

} // namespace

BENCHMARK_MAIN();
