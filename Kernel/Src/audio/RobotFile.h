// The robot animation file (resource type 22): a 60-byte header, the audio primer area, a
// palette, the frame size tables and the cue tables, then one packet per frame from the
// next 2048-byte boundary on: the frame's video data (up to ten cels of LZS or stored
// chunks) and its audio block. Offsets count from the resource start.
//
// Robot files come from the install folder: a header or table that is damaged ends the
// program at open with a report naming it; a frame whose cels or chunks do not fit its
// video data or their buffers is refused (not shown), never read or written past.
#pragma once

#include "TrackedAlloc.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct LzsContext;

constexpr int kRobotMaxCels = 10;
constexpr int kRobotFixedCels = 4;
constexpr int kRobotCueCount = 256;
constexpr uint32_t kRobotPaletteSize = 1200;
constexpr uint32_t kRobotBitmapExtra = 1246; // the bitmap header and the palette room
constexpr int32_t kRobotAudioHeader = 8;     // block position and data size
constexpr int32_t kRobotZeroLead = 2048;     // zeros before a block that is not full
constexpr int32_t kRobotZeroEvenPrimer = 19922;
constexpr int32_t kRobotZeroOddPrimer = 21024;
constexpr int32_t kRobotSampleRate = 22050;

// One cel record of a frame's video data, checked against it.
struct RobotCel {
    int32_t scale = 100; // vertical scale in percent
    int32_t width = 0, height = 0;
    int32_t x = 0, y = 0;
    int32_t storedRows = 0; // rows the chunks hold
    size_t dataOffset = 0;  // the chunks, in the video data
    size_t dataSize = 0;
    int32_t chunks = 0;
    uint32_t Area() const { return static_cast<uint32_t>(width) * static_cast<uint32_t>(height); }
};

// The cel records of a frame's video data: false when the count is outside 0 to 10, a
// record or its chunks run past the data, or a cel's size or scale is unusable.
bool ParseRobotCels(const uint8_t* video, size_t size, std::vector<RobotCel>& cels);

// Decodes a cel's chunks into pixels (width x height bytes) by way of the stretch
// buffer when the cel is scaled; false when a chunk does not fit its data or its
// destination. An unknown compression type ends the program.
bool DecodeRobotCel(const uint8_t* video, const RobotCel& cel, uint8_t* pixels,
                    size_t pixelCapacity, uint8_t* stretch, size_t stretchCapacity,
                    LzsContext* codec);

class RobotFile {
public:
    // Reads the header and the tables from fd, whose resource starts at start; fatal on
    // a damaged or short file (number names the robot).
    void Open(int fd, int64_t start, int32_t number);

    // Positional reads from the resource start; the bytes read.
    int64_t ReadAt(void* buffer, uint64_t count, int64_t offset) const;
    // The frame's video data; false when it cannot be read whole.
    bool ReadVideo(int32_t frame, std::vector<uint8_t>& out) const;
    // The frame's audio block into buffer (AudioDataSize() + 2048 bytes): false when the
    // frame has none (position 0, a size outside 0..AudioDataSize()) or the read is short.
    bool ReadAudioBlock(int32_t frame, uint8_t* buffer, int32_t& position, int32_t& size) const;
    // The primers into buffers of their sizes; false on a short read.
    bool ReadPrimers(uint8_t* even, uint8_t* odd) const;

    int32_t AudioDataSize() const { return mAudioBlockSize - kRobotAudioHeader; }

    int32_t mNumber = 0;
    int mFd = -1;
    int64_t mStart = 0;
    int64_t mLength = 0; // bytes from the resource start to the end of the file
    uint16_t mVersion = 0;
    int32_t mAudioBlockSize = 0;
    uint16_t mZeroPrimer = 0;
    int32_t mFrameCount = 0;
    uint16_t mPrimerAreaSize = 0;
    int16_t mXRes = 0, mYRes = 0;
    bool mHasPalette = false, mHasAudio = false;
    int32_t mFrameRate = 0;
    int16_t mOriginFlag = 0;
    int16_t mFramesPerBlockLess1 = 0;
    int16_t mPreallocCount = 0;
    std::array<int32_t, kRobotFixedCels> mPreallocAreas{};
    int32_t mTotalPrimer = 0, mEvenPrimer = 0, mOddPrimer = 0;
    int64_t mPrimerPos = 0;
    std::vector<uint8_t> mPalette; // 1200 bytes when kept
    std::vector<int64_t> mVideoSizes, mFramePositions;
    std::array<int32_t, kRobotCueCount> mCueFrames{};
    std::array<uint16_t, kRobotCueCount> mCueValues{};
    int64_t mFirstPacket = 0;

private:
    [[noreturn]] void Damaged(const char* what) const;
    void ReadOrFail(void* buffer, uint64_t count, int64_t& at) const;
};
