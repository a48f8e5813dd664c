/*
 * Generates the demo movies in memory from painted scenes and computed tones, then writes them
 * below the install folder. The two VMD builders share one pattern: set the palette and sound
 * format, queue six opening sound slices, then go through the frames, handing over pixels, any
 * palette and a picture description, plus one further slice from the second frame on. The AVI is
 * filled in as a plain description with its own frames and sound. Picture and sound stay in step
 * because a slice lasts exactly one frame.
 */
#include "DemoMovies.h"

#include "AviWriter.h"
#include "DemoResources.h"
#include "ResourceFiles.h"
#include "ScenePicture.h"
#include "VmdWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

constexpr int kResVmdType = 23;
constexpr int kRate = 22050;
constexpr int kFramesPerSecond = 15;
// 22050 / 15 = 1470 samples per channel with no remainder, so slices laid end to end do not drift
// against the frames.
constexpr int kSlice = kRate / kFramesPerSecond;
constexpr int kSlots = 6;

// The start palette in 6-bit steps.
VmdRgb DemoRgb() {
    const Palette p = DemoStartPalette();
    VmdRgb rgb{};
    for (int i = 0; i < 256; ++i) {
        // Dropping the low two bits turns 0..255 into 0..63, for example 200 into 50.
        rgb[static_cast<size_t>(3 * i)] = p[i].r >> 2;
        rgb[static_cast<size_t>(3 * i + 1)] = p[i].g >> 2;
        rgb[static_cast<size_t>(3 * i + 2)] = p[i].b >> 2;
    }
    return rgb;
}

// Slice n of a tone that changes pitch every second, left and right a fifth apart.
std::vector<int16_t> ToneSlice(int n, int bits, int channels) {
    std::vector<int16_t> s;
    for (int i = 0; i < kSlice; ++i) {
        // Time counts from the start of the track, not of the slice, so the wave runs on across
        // slice borders when n goes up by one.
        const double t = static_cast<double>(n * kSlice + i) / kRate;
        const double base = (n / kFramesPerSecond) % 2 == 0 ? 440.0 : 330.0;
        for (int c = 0; c < channels; ++c) {
            // Channels are interleaved sample by sample; the second one plays at 1.5 times the
            // base, 660 Hz against 440.
            const double v = std::sin(2 * M_PI * base * (c == 0 ? 1.0 : 1.5) * t);
            // The 8-bit form is unsigned around 128 and stays within 68..188, so it fits a byte
            // although it is carried in int16_t.
            s.push_back(bits == 16 ? static_cast<int16_t>(v * 9000)
                                   : static_cast<int16_t>(128 + v * 60));
        }
    }
    return s;
}

bool WriteBytes(const std::filesystem::path& path, const std::string& bytes, std::string* error) {
    // The result of making the folder is dropped on purpose of the flow below: if the folder is
    // still absent, the stream does not open and the write reports the failure.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out && error != nullptr)
        *error = "cannot write " + path.string();
    return static_cast<bool>(out);
}

} // namespace

std::string DemoMovieBytes() {
    constexpr int16_t w = 320, h = 200;
    // Four spare columns per frame: the scene is 500 wide, and the last window starts at 4 * 44 =
    // 176 and ends before column 496.
    const int sceneWidth = w + 4 * kDemoMovieFrames;
    const std::vector<uint8_t> scene = MakeScenePixels(sceneWidth, h, 11);
    VmdWriter movie(w, h, kDemoMovieFrames);
    movie.SetPalette(DemoRgb());
    movie.SetSeparatePalette(true);
    movie.SetSound(22222, 16, 2, kSlice, kSlots);
    std::vector<std::vector<int16_t>> opening;
    for (int s = 0; s < kSlots; ++s)
        opening.push_back(ToneSlice(s, 16, 2));
    movie.AddOpeningSound(0, 0, opening);
    VmdRgb warm = DemoRgb();
    // Steps over the red components only and caps them at the 6-bit maximum, so 55 + 12 gives 63.
    for (size_t i = 0; i < warm.size(); i += 3)
        warm[i] = static_cast<uint8_t>(std::min(63, warm[i] + 12));
    const uint8_t methods[] = {2, 1, 3};
    for (int f = 0; f < kDemoMovieFrames; ++f) {
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            std::copy_n(scene.begin() + static_cast<std::ptrdiff_t>(y * sceneWidth + 4 * f), w,
                        pixels.begin() + static_cast<std::ptrdiff_t>(y * w));
        movie.SetFramePixels(f, pixels);
        VmdPictureSpec spec;
        spec.right = w - 1;
        spec.bottom = h - 1;
        spec.method = methods[f % 3];
        spec.lzss = true;
        spec.marker = f % 2 == 0;
        // With 45 frames this is frame 22; the range 0..255 given with the new palette covers it
        // whole.
        if (f == kDemoMovieFrames / 2) {
            movie.SetFramePalette(f, warm);
            spec.paletteChange = std::make_pair(uint8_t{0}, uint8_t{255});
        }
        movie.AddPicture(f, spec);
        // The opening used slices 0 to 5, so frame 1 continues with slice 6 and frame 44 ends with
        // slice 49, without a gap or a repeat.
        if (f > 0)
            movie.AddSlice(f, ToneSlice(kSlots + f - 1, 16, 2));
    }
    return movie.Bytes();
}

std::string DemoShortMovieBytes() {
    constexpr int16_t w = 160, h = 100;
    constexpr int frames = 20;
    const std::vector<uint8_t> scene = MakeScenePixels(w, h, 5);
    VmdWriter movie(w, h, frames);
    movie.SetPalette(DemoRgb());
    movie.SetSound(kRate, 8, 1, kSlice, kSlots);
    std::vector<std::vector<int16_t>> opening;
    for (int s = 0; s < kSlots; ++s)
        opening.push_back(ToneSlice(s, 8, 1));
    movie.AddOpeningSound(0, 0, opening);
    for (int f = 0; f < frames; ++f) {
        movie.SetFramePixels(f, scene);
        VmdRgb faded = DemoRgb();
        // Scales from the full palette each time, so rounding does not add up: 63 stays 63 in
        // frame 0 and is 63 * 1 / 20 = 3 in frame 19.
        for (uint8_t& v : faded)
            v = static_cast<uint8_t>(v * (frames - f) / frames);
        movie.SetFramePalette(f, faded);
        VmdPictureSpec spec;
        spec.right = w - 1;
        spec.bottom = h - 1;
        spec.method = 1;
        spec.lzss = true;
        spec.paletteChange = std::make_pair(uint8_t{0}, uint8_t{255});
        // The scene does not change, so frame 0 alone carries a picture and the later frames bring
        // just their palette and sound.
        spec.noPicture = f > 0;
        movie.AddPicture(f, spec);
        if (f > 0)
            movie.AddSlice(f, ToneSlice(kSlots + f - 1, 8, 1));
    }
    return movie.Bytes();
}

bool WriteDemoMovies(const std::filesystem::path& installDir, std::string* error) {
    if (!WriteLoosePatch(installDir / "PATCH", kResVmdType, kDemoMovie, DemoMovieBytes(), error) ||
        !WriteLoosePatch(installDir / "PATCH", kResVmdType, kDemoShortMovie, DemoShortMovieBytes(),
                         error))
        return false;
    AviMovieSpec avi;
    avi.width = 160;
    avi.height = 100;
    avi.frameMicroseconds = 1000000 / kFramesPerSecond;
    const Palette p = DemoStartPalette();
    // Packs a colour as 0xRRGGBB; the first band, 200, 40, 40, becomes 0xC82828.
    for (int i = 0; i < 256; ++i)
        avi.palette.push_back(static_cast<uint32_t>(p[i].r << 16 | p[i].g << 8 | p[i].b));
    // The pan moves two columns a frame, so frame 29 reads columns 58 to 217 of the 220.
    const std::vector<uint8_t> scene = MakeScenePixels(160 + 60, 100, 3);
    for (int f = 0; f < 30; ++f) {
        std::vector<uint32_t> frame(160 * 100);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 160; ++x)
                frame[static_cast<size_t>(y * 160 + x)] =
                    scene[static_cast<size_t>(y * 220 + x + 2 * f)];
        avi.frames.push_back(std::move(frame));
    }
    avi.soundRate = kRate;
    // 30 * 22050 / 15 / 1470 = 30 slices, one for each frame and two seconds in total.
    for (int n = 0; n < 30 * kRate / kFramesPerSecond / kSlice; ++n)
        for (int16_t s : ToneSlice(n, 8, 1))
            avi.sound.push_back(static_cast<uint8_t>(s));
    return WriteBytes(installDir / "MOVIES" / "DEMO.AVI", AviFileBytes(avi), error);
}
