// The writer of VMD movies: a header with the movie palette, the frame table and the part
// records, then each frame's parts: pictures in the three picture methods (runs, raw,
// runs with pair-packed runs), each optionally LZSS-packed (with or without the long-match
// marker) and led by a palette change; sound slices of 8-bit PCM or 16-bit DPCM, mono or
// stereo, with the opening sound; and raw parts for damaged movies.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using VmdRgb = std::array<uint8_t, 768>; // 256 x red, green, blue, 0 to 63

// LZSS packing in the VMD form: the unpacked size, the optional marker, flag bytes and
// items, against a window of 4096 bytes of blanks.
std::string VmdLzssPack(const std::vector<uint8_t>& data, bool marker);

// One picture part: the rectangle (inclusive, in frame coordinates) of the frame's pixels
// it draws, the method and the packing. Pixels equal to the previous frame's are written as
// skips by methods 1 and 3.
struct VmdPictureSpec {
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    uint8_t method = 2;
    bool lzss = false;
    bool marker = false; // LZSS with the long-match marker
    uint16_t flags = 0;  // more part flags
    // A palette change in front of the picture: entries first..last.
    std::optional<std::pair<uint8_t, uint8_t>> paletteChange;
    bool noPicture = false; // the palette change alone
};

class VmdWriter {
public:
    VmdWriter(int16_t width, int16_t height, int frameCount, int partsPerFrame = 4);

    void SetOrigin(int16_t x, int16_t y);
    void SetPalette(const VmdRgb& palette) { mPalette = palette; }
    void SetSeparatePalette(bool on) { mSeparatePalette = on; }
    // Sound: rate (22050 may be written as 22222), bits 8 or 16, channels, samples per
    // slice and per channel, ring slots, extra sound flags (0x0001, 0x0008).
    void SetSound(int16_t rate, int bits, int channels, int sliceSize, int slots,
                  uint16_t soundFlags = 0);
    // Header fields written as given (damaged movies).
    void SetHeaderLength(uint16_t length) { mHeaderLength = length; }
    void SetSizes(uint32_t frameDataSize, uint32_t videoBufferSize) {
        mFrameDataSize = frameDataSize;
        mVideoBufferSize = videoBufferSize;
    }
    void SetFrameTableMark(int frame) { mMarks.push_back(frame); }

    // The whole frame as it should look: pictures take their pixels from it.
    void SetFramePixels(int frame, std::vector<uint8_t> pixels);
    void SetFramePalette(int frame, const VmdRgb& palette);
    void AddPicture(int frame, const VmdPictureSpec& spec);
    // One slice of samples per channel, interleaved (8-bit: 0..255; 16-bit: signed).
    void AddSlice(int frame, const std::vector<int16_t>& samples);
    void AddSilentSlice(int frame);
    // The opening sound: a lead slice (with sound flag 0x0008), then the masked slots: a
    // set mask bit marks a silent slot, others carry the next slice of `slices`.
    void AddOpeningSound(int frame, uint32_t mask, const std::vector<std::vector<int16_t>>& slices,
                         const std::vector<int16_t>* lead = nullptr);
    // A part of any type with data as given.
    void AddRawPart(int frame, uint8_t type, const std::string& data, uint8_t kindOrLow = 0,
                    std::array<int16_t, 4> rect = {0, 0, 0, 0}, uint16_t flags = 0);

    std::string Bytes() const;
    // The stored bytes of one slice as the reader expects them.
    std::string SliceBytes(const std::vector<int16_t>& samples) const;

private:
    struct Part {
        uint8_t type = 0;
        uint8_t low = 0; // the sound kind
        std::array<int16_t, 4> rect{};
        uint16_t flags = 0;
        bool inFrame = false; // a rectangle of the frame, moved by the origin when written
        std::string data;
    };
    std::string PictureData(int frame, const VmdPictureSpec& spec) const;

    int16_t mWidth, mHeight;
    int16_t mX = 0, mY = 0;
    int mPartsPerFrame;
    VmdRgb mPalette{};
    bool mSeparatePalette = false;
    bool mSound = false;
    int16_t mRate = 0;
    int mBits = 8, mChannels = 1, mSliceSize = 0, mSlots = 0;
    uint16_t mSoundFlags = 0;
    std::optional<uint16_t> mHeaderLength;
    std::optional<uint32_t> mFrameDataSize, mVideoBufferSize;
    std::vector<int> mMarks;
    std::vector<std::vector<Part>> mFrames;
    std::vector<std::vector<uint8_t>> mPixels;
    std::vector<VmdRgb> mFramePalettes;
};
