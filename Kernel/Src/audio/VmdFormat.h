// The VMD movie file: its header, the part records of its frames, and the decoders of one
// part's data (the LZSS unpacker, the three picture methods with pair-packed runs, the
// palette change and the 16-bit sound slices). Every decoder works on a span it is given
// and never reads or writes outside it; a damaged input is answered as an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// File offsets of the header fields (the header length word is at 0).
enum VmdHeaderField : uint32_t {
    kVmdFrameCount = 6,
    kVmdX = 8,
    kVmdY = 10,
    kVmdWidth = 12,
    kVmdHeight = 14,
    kVmdFlags = 16,
    kVmdPartsPerFrame = 18,
    kVmdFirstFramePos = 20,
    kVmdPalette = 28,
    kVmdFrameDataSize = 796,
    kVmdVideoBufferSize = 800,
    kVmdSoundFreq = 804,
    kVmdSliceSize = 806,
    kVmdSlicesCount = 808,
    kVmdSoundFlags = 810,
    kVmdFrameInfoOffset = 812,
    kVmdHeaderEnd = 816, // the header covers at least up to here
};

// The smallest header length word: the bytes after it reach the frame table's offset.
constexpr uint32_t kVmdMinHeaderLength = kVmdHeaderEnd - 2;
constexpr uint32_t kVmdFrameEntrySize = 6;
constexpr uint32_t kVmdPartRecordSize = 16;
constexpr int kVmdPaletteBytes = 768;
constexpr int kVmdMaxSlots = 40;
constexpr int32_t kVmdClockRate = 10000;    // the sample rate of a movie timed by the clock
constexpr int32_t kVmdMaxFrameRate = 10000; // the clock rate: a slice of at least one sample
constexpr int32_t kVmdOddRate = 22222;      // stands for 22050
constexpr int32_t kVmdRate22050 = 22050;
// The unpack buffers are this much larger than the header's largest sizes: the last
// LZSS match may write past the stated size.
constexpr uint32_t kVmdBufferSlack = 512;
// Header sizes beyond this are a damaged header, not a movie.
constexpr uint32_t kVmdMaxBufferSize = 64u * 1024 * 1024;

// Header flags.
enum : uint16_t { kVmdSeparatePalette = 0x0200, kVmdHasSound = 0x1000 };
// Sound flags.
enum : uint16_t {
    kVmdSoundOneShort = 0x0001, // the opening sound fills one slot fewer
    kVmdSoundLead = 0x0008,     // one slice ahead in slot 0; frame 1 follows frame 0 at once
    kVmdSoundStarted = 0x0100,
    kVmdSoundStereo = 0x0200,
    kVmdSoundOldStereo = 0x8000,
};
// Part types and sound slice kinds.
enum : uint8_t { kVmdPartEnd = 0, kVmdPartSound = 1, kVmdPartPicture = 2, kVmdPartNothing = 5 };
enum : uint8_t { kVmdSliceRead = 1, kVmdSliceOpening = 2, kVmdSliceSilent = 3 };
// Picture part flags and methods.
constexpr uint16_t kVmdPartPalette = 0x0200;
constexpr uint8_t kVmdPacked = 0x80;
enum : uint8_t { kVmdMethodRuns = 1, kVmdMethodRaw = 2, kVmdMethodPairRuns = 3 };
constexpr uint32_t kVmdLzssMarker = 0x56781234;

struct VmdHeader {
    uint32_t length = 0; // the header length word
    int16_t frameCount = 0;
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    uint16_t flags = 0;
    uint16_t partsPerFrame = 0;
    uint32_t firstFramePos = 0;
    uint8_t palette[kVmdPaletteBytes] = {};
    uint32_t frameDataSize = 0;
    uint32_t videoBufferSize = 0;
    int16_t soundFreq = 0;
    int16_t sliceSize = 0;
    uint16_t slicesCount = 0;
    uint16_t soundFlags = 0;
    uint32_t frameInfoOffset = 0;

    bool HasSound() const { return (flags & kVmdHasSound) != 0; }
};

// Takes the fields from the header block (the file's first `size` bytes, the length word
// included) and checks them against the file length: every count, size and rate a movie
// can be played with. False with the reason in error.
bool ParseVmdHeader(const uint8_t* bytes, size_t size, uint64_t fileLength, VmdHeader& header,
                    std::string& error);

struct VmdPart {
    uint8_t type = 0;
    uint32_t size = 0;
    uint8_t kind = 0; // sound: the slice kind
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    uint16_t flags = 0;
};
VmdPart ReadVmdPart(const uint8_t* record);
void WriteVmdPartRect(uint8_t* record, int16_t left, int16_t top, int16_t right, int16_t bottom);

// Unpacks an LZSS stream (its size word first) into out. Answers the unpacked size, or -1
// for a stream that names more than capacity bytes or ends early.
int64_t VmdUnpackLzss(const uint8_t* in, size_t size, uint8_t* out, size_t capacity);

// The destination of a picture: the frame bitmap's pixels and the part's rectangle in
// them (width and height of the rectangle, its top-left possibly outside the bitmap).
struct VmdCanvas {
    uint8_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};
// Draws picture data of a method into the rectangle at (left, top) of w x h pixels; only
// the pixels inside the canvas are written. False for data that overruns a row or ends
// early (the drawing error).
bool VmdDrawPicture(uint8_t method, const uint8_t* data, size_t size, const VmdCanvas& canvas,
                    int32_t left, int32_t top, int32_t w, int32_t h);

// The size of one stored sound slice.
uint32_t VmdSliceBytes(int32_t sliceSize, int bits, int channels);
// Expands one stored 16-bit slice (starting samples, then DPCM codes) into sliceSize
// samples per channel; in holds VmdSliceBytes bytes, out 2 x channels x sliceSize.
void VmdExpandSlice16(const uint8_t* in, int32_t sliceSize, int channels, uint8_t* out);
