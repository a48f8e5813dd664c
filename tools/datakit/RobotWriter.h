// Writer of robot animations (resource type 22, versions 5 and 6): the header, the audio
// primers, the palette, the frame size tables, the cues and the frame packets with their
// cels (LZS or stored chunks, scaled or full height) and audio blocks. The bytes written
// start after the resource's two-byte type header (the patch file's header), and the
// packets are aligned counting that header in.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct RobotCelSpec {
    int16_t x = 0, y = 0;
    int16_t width = 0, height = 0;
    uint8_t scale = 100;  // the rows stored are trunc(height x scale / 100)
    std::string pixels;   // the stored rows
    bool lzs = false;     // LZS chunks, else stored
    size_t chunkSize = 0; // bytes of pixels per chunk (0: one chunk)
};

struct RobotFrameSpec {
    std::vector<RobotCelSpec> cels;
    bool hasAudio = false;
    int32_t audioPosition = 0; // samples of the full-rate stream; 0 is no audio
    std::string audio;         // the block's data bytes (DPCM codes)
    std::string rawVideo;      // when not empty: the video data as they are (damaged tests)
};

struct RobotSpec {
    uint16_t version = 6;
    int16_t frameRate = 10;
    bool sound = false;
    uint16_t audioBlockSize = 0; // the data bytes of a full block + 8
    bool zeroPrimer = false;
    std::string evenPrimer, oddPrimer;
    std::string palette; // kept when not empty (the palette flag)
    int16_t xRes = 640, yRes = 480;
    int16_t originFlag = 0;
    std::vector<uint32_t> preallocAreas;            // at most 4
    int16_t preallocCount = -1;                     // -1: as many as the areas given
    std::vector<std::pair<int32_t, uint16_t>> cues; // frame, value
    std::vector<RobotFrameSpec> frames;
};

// The robot's bytes after the type header.
std::string RobotBytes(const RobotSpec& spec);
// The video data of one frame.
std::string RobotVideoBytes(const RobotFrameSpec& frame);
// The stream position of frame j's audio block: samples per frame x j, made odd for odd
// frames and even for even ones, + twice the even primer's size.
int32_t RobotBlockPosition(const RobotSpec& spec, int32_t frame);
