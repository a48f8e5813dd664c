// The demo installation's movies: VMD 1000, a 320 x 200 pan over a painted scene with a
// two-tone 16-bit stereo sound track (22050 Hz, 15 frames a second), each picture method
// in turn, LZSS-packed, with a palette change half way; VMD 1001, a short 8-bit mono one
// of 160 x 100 that fades through its palette; and "MOVIES\DEMO.AVI", uncompressed 8-bit
// video with PCM sound, for the AVI slots.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

constexpr uint16_t kDemoMovie = 1000;
constexpr uint16_t kDemoShortMovie = 1001;
constexpr int kDemoMovieFrames = 45;

// The bytes of the two VMD movies.
std::string DemoMovieBytes();
std::string DemoShortMovieBytes();
bool WriteDemoMovies(const std::filesystem::path& installDir, std::string* error);
