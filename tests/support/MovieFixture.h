// A headless screen with resources for the movie players: the graphics root, kernel
// bitmaps from memory, a resource manager over a generated install (movies are loose
// patch files) and the kernel's VMD player installed for the test, driven through the
// service object on the virtual clock. Helpers make the test movies: frames of known
// pixels, each picture method and packing in turn.
#pragma once

#include "AlertLog.h"
#include "BitmapBlock.h"
#include "CelSource.h"
#include "KernelCelSource.h"
#include "KernelInterface.h"
#include "ResTypeId.h"
#include "ResourceInstall.h"
#include "SceneFixture.h"
#include "VmdMoviePlayer.h"
#include "VmdWriter.h"

#include "winapi/HostClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Resources from the scene's fake source; kernel bitmaps and their palettes as the game
// has them (a bitmap's palette reaches the palette manager).
class MovieCelSource : public CelSource {
public:
    explicit MovieCelSource(CelSource& resources) : mResources(resources) {}
    CelBytes GetResource(int32_t type, int32_t number) override {
        return mResources.GetResource(type, number);
    }
    CelBytes GetBitmap(uint16_t handle) override { return TheKernelCelSource().GetBitmap(handle); }
    void SubmitPaletteData(CelBytes palette) override {
        TheKernelCelSource().SubmitPaletteData(palette);
    }

private:
    CelSource& mResources;
};

class MovieTest : public SceneTest {
protected:
    static constexpr int16_t kWidth = 64;
    static constexpr int16_t kHeight = 48;
    // Play flags.
    static constexpr int32_t kEsc = 2, kMouse = 4, kStop = 0x10, kStep = 0x20;

    void SetUp() override {
        HostClockSetVirtual(true);
        SceneTest::SetUp();
        mCels = std::make_unique<MovieCelSource>(*mSource);
        SetCelSource(mCels.get());
        install.Start();
        SetVmdPlayer(&player);
    }
    void TearDown() override {
        player.Close();
        SetVmdPlayer(nullptr);
        install.Stop();
        SetCelSource(mSource.get());
        SceneTest::TearDown();
    }

    // The resource manager starts again to find the new file.
    void WriteMovie(uint16_t number, const VmdWriter& movie) {
        WriteMovieBytes(number, movie.Bytes());
    }
    void WriteMovieBytes(uint16_t number, const std::string& bytes) {
        install.WritePatch(kResVMD, number, bytes);
        install.Start();
    }
    // The pixels of frame f of the test movies: a pattern that moves, with some pixels
    // of 255 (the pair marker) and unchanged areas.
    static std::vector<uint8_t> FramePixels(int f) {
        std::vector<uint8_t> p(static_cast<size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                uint8_t v = static_cast<uint8_t>((x / 4 + y / 4 + f) % 7 * 30 + 10);
                if (y < 8)
                    v = 5; // the same in every frame: skips
                if ((x + f) % 13 == 0)
                    v = 255;
                if (y >= 40 && x < 20)
                    v = static_cast<uint8_t>(((x / 2) & 1) != 0 ? 77 : 78); // repeated pairs
                p[static_cast<size_t>(y) * kWidth + x] = v;
            }
        return p;
    }
    // A silent movie whose frames each draw the whole frame with one method and packing,
    // taken in turn from the list; frame 0 brings a palette change.
    static VmdWriter PatternMovie(int frames) {
        VmdWriter w(kWidth, kHeight, frames);
        struct Way {
            uint8_t method;
            bool lzss, marker;
        };
        const Way ways[] = {{2, false, false}, {1, false, false}, {3, false, false},
                            {2, true, false},  {1, true, true},   {3, true, true}};
        for (int f = 0; f < frames; ++f) {
            w.SetFramePixels(f, FramePixels(f));
            const Way& way = ways[f % 6];
            VmdPictureSpec spec;
            spec.right = kWidth - 1;
            spec.bottom = kHeight - 1;
            spec.method = way.method;
            spec.lzss = way.lzss;
            spec.marker = way.marker;
            w.AddPicture(f, spec);
        }
        return w;
    }
    std::vector<uint8_t> Bitmap() {
        const BitmapBlock b = OpenBitmap(player.FrameBitmap().Number(), "Test", __LINE__);
        return std::vector<uint8_t>(b.Pixels(), b.Pixels() + b.PixelCount());
    }

    ResourceInstall install;
    AlertLog alerts;
    KernelInterface kernel;
    KernelInterface* ki = &kernel;
    VmdMoviePlayer player;
    std::unique_ptr<MovieCelSource> mCels;
};
