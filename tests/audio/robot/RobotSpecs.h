// The robots of the player tests: three cels a frame (stored, LZS in two chunks, half
// height), a palette, cues, primers and an audio block per frame.
#pragma once

#include "RobotFixture.h"

constexpr int32_t kFullBlock = 2205;        // audio data bytes of a full block
constexpr int32_t kEvenPrimer = 8000;       // samples of the even primer
constexpr int32_t kOddPrimer = 8000 + 1102; // the odd one reaches the first odd block
constexpr int32_t kAudioStart = 2 * kEvenPrimer;

inline RobotSpec ThreeCelRobot(uint16_t version, int frames = 8) {
    RobotSpec s;
    s.version = version;
    s.frameRate = 10;
    s.sound = true;
    s.audioBlockSize = kFullBlock + 8;
    s.evenPrimer.assign(kEvenPrimer, kRising);
    s.oddPrimer.assign(kOddPrimer, kFalling);
    s.palette.assign(kRobotPaletteSize, '\x11');
    s.preallocAreas = {200, 128};
    s.cues = {{3, 30}, {5, 50}};
    for (int j = 0; j < frames; ++j) {
        RobotFrameSpec f;
        RobotCelSpec a;
        a.width = 20;
        a.height = 10;
        a.pixels.assign(200, static_cast<char>(40 + j));
        RobotCelSpec b;
        b.x = 30;
        b.y = 5;
        b.width = 16;
        b.height = 8;
        b.lzs = true;
        b.chunkSize = 64;
        for (int i = 0; i < 128; ++i)
            b.pixels += static_cast<char>(60 + j + i / 16);
        RobotCelSpec c;
        c.x = 50;
        c.y = 20;
        c.width = 10;
        c.height = 10;
        c.scale = 50;
        for (int r = 0; r < 5; ++r)
            c.pixels += std::string(10, static_cast<char>(100 + r));
        f.cels = {a, b, c};
        f.hasAudio = true;
        f.audioPosition = RobotBlockPosition(s, j);
        f.audio.assign(kFullBlock, j % 2 == 0 ? kRising : kFalling);
        s.frames.push_back(f);
    }
    return s;
}

// Sample q of the full-rate stream of ThreeCelRobot.
inline int16_t ExpectedSample(int64_t q) {
    constexpr int64_t span = 2 * kFullBlock;
    if (q % 2 == 0) {
        if (q < kAudioStart)
            return RampSample(kRising, q / 2);
        const int64_t start = kAudioStart + (q - kAudioStart) / span * span;
        return RampSample(kRising, (q - start) / 2);
    }
    if (q < 2 * kOddPrimer)
        return RampSample(kFalling, q / 2);
    const int64_t first = kAudioStart + kFullBlock; // block 1
    const int64_t start = first + (q - first) / span * span;
    return RampSample(kFalling, (q - start) / 2);
}

// The stream of ThreeCelRobot in a mono capture, from its first two samples on: how many
// samples over the primers and the eight blocks differ from ExpectedSample (all of them
// when the capture is too short); first gets the first that differs.
inline int64_t WrongThreeCelSamples(const std::vector<int16_t>& got, int64_t* first) {
    size_t at = 0;
    while (at + 1 < got.size() && !(got[at] == 8 && got[at + 1] == -8))
        ++at;
    const int64_t covered = kAudioStart + 8 * kFullBlock;
    if (got.size() < at + static_cast<size_t>(covered))
        return covered;
    int64_t wrong = 0;
    *first = -1;
    for (int64_t q = 0; q < covered; ++q)
        if (got[at + static_cast<size_t>(q)] != ExpectedSample(q)) {
            ++wrong;
            if (*first < 0)
                *first = q;
        }
    return wrong;
}
