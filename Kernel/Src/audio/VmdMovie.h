// One open VMD movie: its header and tables, the read position in its data, the movie
// palette, the sound ring, and the decoding of one frame's parts into the frame bitmap
// and the ring. Every read goes through the player's read-ahead cache. What the decoder
// needs of the player (statistics, the sound start, background copies, mosaics) it asks
// through VmdMovieHost.
#pragma once

#include "MemHandle.h"
#include "QelTypes.h"
#include "TrackedAlloc.h"
#include "VmdFormat.h"
#include "VmdSource.h"

#include <cstdint>
#include <string>
#include <vector>

class BlobList;
class VmdCache;

// Frame result flags.
enum : uint32_t {
    kVmdResultTableMark = 0x100,
    kVmdResultPalette = 0x200,
    kVmdResultNoPicture = 0x4001,
    kVmdResultLate = 0x8000,
    kVmdResultBase = 0x10000,
    kVmdResultBadRead = 0x80000,
};

class VmdMovieHost {
public:
    virtual ~VmdMovieHost() = default;
    // n bytes of the movie were read for frame `frame`.
    virtual void CountRead(int32_t frame, uint32_t n) = 0;
    // Frame 0 is decoded: the sound (or the clock) starts.
    virtual void StartSound() = 0;
    // Backward play keeps a copy of the bitmap under a frame before it is decoded.
    virtual bool KeepsCopies() = 0;
    virtual void SaveUnder(int32_t frame, const Qel_Rect& rect, bool palette) = 0;
    // A picture changed the rectangle of the frame bitmap.
    virtual void FrameChanged(const Qel_Rect& rect) = 0;
    // Frame 0 of a movie with its lead slice: the step of frame 1 runs at once.
    virtual void FollowFrame() = 0;
    virtual BlobList* Blobs() = 0;
};

class VmdMovie : public Tracked {
public:
    // The silent-movie frame rate gives the clock's slice size.
    VmdMovie(VmdMovieHost& host, VmdCache& cache) : mHost(host), mCache(cache) {}
    ~VmdMovie();
    VmdMovie(const VmdMovie&) = delete;
    VmdMovie& operator=(const VmdMovie&) = delete;

    // Opens movie `number`; false with the reason when it is refused (a missing movie is
    // reported by the caller).
    enum class OpenResult { kOpen, kMissing, kRefused };
    OpenResult Open(uint16_t number, int32_t silentFrameRate, std::string& error);
    // The same for a movie image the caller holds while the movie is open.
    OpenResult OpenImage(const uint8_t* bytes, size_t size, int32_t silentFrameRate,
                         std::string& error);

    // The frame bitmap pictures are drawn into (a kernel bitmap of the frame size).
    void SetBitmap(MemHandle bitmap) { mBitmap = bitmap; }

    uint32_t DecodeFrame(int32_t n);
    // Fills one ring slot: silence, or the next slice of the movie counted for frame n.
    bool ReadSlice(int32_t n, int slot, bool silent);
    void SetOrigin(int16_t x, int16_t y);
    // Back to the first frame's data (the cache is refilled).
    void Rewind();

    const VmdHeader& Header() const { return mHeader; }
    int32_t FrameCount() const { return mHeader.frameCount; }
    int32_t CurrentFrame() const { return mCurrent; }
    void SetCurrentFrame(int32_t n) { mCurrent = n; }
    bool HasRing() const { return mRing.IsValid() && !mRing.IsNull(); }
    bool TimedByClock() const { return !mHeader.HasSound(); }
    int32_t Rate() const { return mRate; }
    int32_t SliceSize() const { return mSliceSize; }
    int Bits() const { return mBits; }
    int Channels() const { return mChannels; }
    MemHandle Ring() const { return mRing; }
    // The movie palette (256 x red, green, blue, 0 to 63).
    const uint8_t* Palette() const;
    uint8_t* Palette();
    // The union of the rectangles the last frame drew (empty when it drew nothing).
    const Qel_Rect& FrameBounds() const { return mBounds; }
    const std::string& Name() const { return mName; }
    uint16_t Number() const { return mNumber; }
    int64_t DataPosition() const { return mPos; }
    VmdSource& Source() { return mSource; }
    bool InMemory() const { return mSource.InMemory(); }

private:
    OpenResult ReadMovie(int32_t silentFrameRate, std::string& error);
    // Reads the next n bytes of the movie for frame `frame`; false when they are not all
    // there.
    bool ReadData(int32_t frame, uint8_t* dest, uint32_t n);
    void SkipTo(int64_t position);
    const uint8_t* PartRecord(int32_t frame, int part) const;
    // The sound part of a frame; false for a part it cannot read.
    bool SoundPart(int32_t frame, const VmdPart& part, bool& opening);
    bool OpeningSound(int32_t frame, uint32_t size);
    uint32_t PicturePart(int32_t frame, const VmdPart& part);
    bool ApplyPaletteChange(const uint8_t* data, uint32_t size, uint32_t& used);
    bool DrawPicture(const uint8_t* data, uint32_t size, const VmdPart& part);
    void SilenceSlot(int slot);
    void AdvanceSlot();
    // The union of the frame's picture rectangles and whether the record that ended the
    // scan marks a palette.
    Qel_Rect PictureUnion(int32_t frame, bool& palette) const;

    VmdMovieHost& mHost;
    VmdCache& mCache;
    VmdSource mSource;
    VmdHeader mHeader;
    std::string mName;
    uint16_t mNumber = 0;
    std::vector<uint8_t> mFrameTable;
    std::vector<uint8_t> mParts;
    std::vector<uint8_t> mFrameData; // one part's data
    std::vector<uint8_t> mUnpacked;  // one unpacked picture
    std::vector<uint8_t> mSlice;     // one stored 16-bit slice
    uint8_t mSeparatePalette[kVmdPaletteBytes] = {};
    int64_t mPos = 0; // the logical read position in the movie
    int32_t mCurrent = 0;
    MemHandle mBitmap;
    Qel_Rect mBounds{0, 0, -1, -1};

    // Sound: the ring of slicesCount slots of one slice each.
    int32_t mRate = 0;
    int32_t mSliceSize = 0;
    int mBits = 8;
    int mChannels = 1;
    MemHandle mRing;
    uint32_t mSlotBytes = 0;
    bool mSilent[kVmdMaxSlots] = {};
    int mSlot = 0;
    int32_t mSlotCounter = 0;
};
