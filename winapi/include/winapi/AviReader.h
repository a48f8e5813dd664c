// The reader of the movie device: RIFF AVI files with one video stream, uncompressed
// (8-bit with its palette, 16-bit 5-5-5, 24- or 32-bit) or 8-bit run-length packed, and at
// most one PCM sound stream (8 or 16 bits, one or two channels). Other forms are refused
// with the reason. Frames are decoded into 32-bit pictures (0x00RRGGBB, top-down); a
// damaged frame keeps the previous picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class AviReader {
public:
    struct Chunk {
        uint64_t offset = 0; // of the chunk's data within the file's bytes
        uint32_t size = 0;
    };

    // Reads the file's bytes; false with the reason for a file that is damaged or of a
    // form it does not play.
    bool Open(std::vector<uint8_t> bytes, std::string& error);

    int32_t Width() const { return mWidth; }
    int32_t Height() const { return mHeight; }
    int32_t FrameCount() const { return static_cast<int32_t>(mFrames.size()); }
    // Microseconds a frame is shown (at least 1).
    uint32_t FrameMicroseconds() const { return mFrameMicroseconds; }
    bool HasSound() const { return mSoundRate != 0; }
    int32_t SoundRate() const { return mSoundRate; }
    int SoundBits() const { return mSoundBits; }
    int SoundChannels() const { return mSoundChannels; }
    // The PCM bytes of the whole sound stream.
    std::vector<uint8_t> SoundBytes() const;

    // Decodes frames up to frame n (from the last key point before it when n lies behind
    // the current one); the picture shows frame n afterwards.
    void ShowFrame(int32_t n);
    int32_t CurrentFrame() const { return mCurrent; }
    const std::vector<uint32_t>& Picture() const { return mPicture; }

private:
    bool ReadHeaders(uint64_t at, uint64_t end, std::string& error);
    bool ReadStreamFormat(const uint8_t* data, uint32_t size, std::string& error);
    void IndexMovie(uint64_t at, uint64_t end, int depth);
    // Decodes one stored frame over the picture; false for damaged data.
    bool DecodeFrame(const Chunk& chunk);

    std::vector<uint8_t> mBytes;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    bool mTopDown = false;
    int mBitCount = 0;
    uint32_t mCompression = 0;
    uint32_t mFrameMicroseconds = 0;
    uint32_t mPalette[256] = {};
    std::vector<Chunk> mFrames;
    std::vector<Chunk> mSound;
    int32_t mSoundRate = 0;
    int mSoundBits = 0;
    int mSoundChannels = 0;
    int mStreams = 0;
    int mVideoStream = -1;
    int mSoundStream = -1;
    char mStreamType = 0; // the stream whose format comes next: 'v', 'a' or 0
    std::vector<uint32_t> mPicture;
    int32_t mCurrent = -1;
};
