// The writer of RIFF AVI movies as the movie device reads them: one video stream of
// uncompressed frames (8-bit with a palette, 24-bit) or 8-bit run-length packed frames,
// and optionally one PCM sound stream.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AviMovieSpec {
    int32_t width = 32;
    int32_t height = 24;
    uint32_t frameMicroseconds = 100000; // 10 frames a second
    int bitCount = 8;                    // 8 or 24
    bool rle = false;                    // 8-bit run-length packing
    bool topDown = false;
    std::string codec; // a four-character codec written in place of the video form
    // Each frame's pixels: palette indices (8-bit) or 0x00RRGGBB (24-bit), top-down.
    std::vector<std::vector<uint32_t>> frames;
    std::vector<uint32_t> palette; // 0x00RRGGBB, up to 256
    int soundRate = 0;             // 0: no sound
    int soundBits = 8;
    int soundChannels = 1;
    std::vector<uint8_t> sound; // the PCM bytes, cut into one chunk per frame
    uint16_t soundFormat = 1;   // 1: PCM
};

std::string AviFileBytes(const AviMovieSpec& spec);
