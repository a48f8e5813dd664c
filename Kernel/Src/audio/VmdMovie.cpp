/*
 * Opens a VMD movie from a file or a memory image and decodes it one frame at a time into the
 * frame bitmap and a ring of sound slots. ReadMovie loads the header, the frame table and the part
 * records, allocates the ring for a movie with sound and leaves the source at the first frame.
 * DecodeFrame then walks one frame's part records: sound goes through SoundPart into a ring slot,
 * pictures through PicturePart into the bitmap. The read position, frame number and ring slot move
 * on together, so frames have to be decoded in order unless Rewind is called first.
 */
#include "VmdMovie.h"

#include "BitmapBlock.h"
#include "Blob.h"
#include "KernelErrorMgr.h"
#include "MemoryMgr.h"
#include "Singletons.h"
#include "VmdCache.h"
#include "ZilFormat.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kModule = "Vmd";
constexpr uint8_t kSilence8 = 128;
constexpr int kFrameTableMarkByte = 1;

// The smallest rectangle holding both (either may be empty).
Qel_Rect Bounds(const Qel_Rect& a, const Qel_Rect& b) {
    // An empty rectangle must stay out of the min and max: uniting {0, 0, -1, -1} with {50, 60,
    // 99, 99} would otherwise pull the top left corner to 0, 0.
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return Qel_Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom)};
}

} // namespace

// The movie owns the ring and frees it here; mBitmap is borrowed through SetBitmap and stays with
// its owner.
VmdMovie::~VmdMovie() {
    if (!mRing.IsNull() && gMemoryMgr != nullptr && mRing.IsValid())
        gMemoryMgr->Free(mRing.Number());
    mRing = MemHandle();
}

VmdMovie::OpenResult VmdMovie::Open(uint16_t number, int32_t silentFrameRate, std::string& error) {
    mNumber = number;
    mName = ZilFormatArgs("%u.VMD", number);
    if (!mSource.Open(number))
        return OpenResult::kMissing;
    return ReadMovie(silentFrameRate, error);
}

VmdMovie::OpenResult VmdMovie::OpenImage(const uint8_t* bytes, size_t size, int32_t silentFrameRate,
                                         std::string& error) {
    mName = "movie image";
    mSource.OpenImage(bytes, size);
    return ReadMovie(silentFrameRate, error);
}

VmdMovie::OpenResult VmdMovie::ReadMovie(int32_t silentFrameRate, std::string& error) {
    uint8_t lengthWord[2] = {};
    if (mSource.Read(lengthWord, 2) != 2) {
        error = "the file is shorter than its header length";
        return OpenResult::kRefused;
    }
    // The length word is little-endian and does not count itself, so the block is two bytes
    // longer: bytes 0x2E 0x03 give 814 and a block of 816.
    const uint32_t length = lengthWord[0] | lengthWord[1] << 8;
    std::vector<uint8_t> block(2 + static_cast<size_t>(length));
    block[0] = lengthWord[0];
    block[1] = lengthWord[1];
    // A length below the minimum reads nothing more, and the parser gets just the two length
    // bytes. After a short read it gets the number of bytes that arrived, not the number promised.
    const uint32_t got = length >= kVmdMinHeaderLength ? mSource.Read(block.data() + 2, length) : 0;
    if (!ParseVmdHeader(block.data(), 2 + static_cast<size_t>(got), mSource.Length(), mHeader,
                        error))
        return OpenResult::kRefused;
    if (mHeader.HasSound() && (mHeader.soundFlags & kVmdSoundOldStereo) != 0)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Old stereo format no longer supported");

    mRate = mHeader.soundFreq == kVmdOddRate ? kVmdRate22050 : mHeader.soundFreq;
    mSliceSize = mHeader.sliceSize;
    mBits = 8;
    // The sign carries the sample width: 1102 means slices of 1102 8-bit samples, -1102 the same
    // number of 16-bit ones.
    if (mSliceSize < 0) {
        mBits = 16;
        mSliceSize = -mSliceSize;
    }

    const size_t frames = static_cast<size_t>(mHeader.frameCount);
    mFrameTable.assign(frames * kVmdFrameEntrySize, 0);
    mParts.assign(frames * mHeader.partsPerFrame * kVmdPartRecordSize, 0);
    // The part records follow the frame table directly in the file, so one seek serves both reads.
    mSource.Seek(mHeader.frameInfoOffset, VmdSource::kBegin);
    if (mSource.Read(mFrameTable.data(), static_cast<uint32_t>(mFrameTable.size())) !=
            mFrameTable.size() ||
        mSource.Read(mParts.data(), static_cast<uint32_t>(mParts.size())) != mParts.size()) {
        error = "its frame table is cut short";
        return OpenResult::kRefused;
    }
    // This has to follow the reading of the part records, because SetOrigin moves the rectangles
    // stored in them. A movie at x -10 with a picture from -10 to 309 ends at x 0 with the picture
    // from 0 to 319.
    if (mHeader.x < 0 || mHeader.y < 0)
        SetOrigin(0, 0);
    mHeader.soundFlags |= kVmdSoundStarted;

    if (!mHeader.HasSound()) {
        // Timed by the clock: rate / slice size is the frame rate.
        if (silentFrameRate < 1 || silentFrameRate > kVmdMaxFrameRate) {
            error = ZilFormatArgs("the frame rate %d is not 1 to %d", silentFrameRate,
                                  kVmdMaxFrameRate);
            return OpenResult::kRefused;
        }
        mRate = kVmdClockRate;
        // The division drops its remainder, so a frame rate that does not divide the clock rate
        // evenly gets a slightly short slice and plays a little fast.
        mSliceSize = kVmdClockRate / silentFrameRate;
    }
    mChannels = (mHeader.soundFlags & kVmdSoundStereo) != 0 ? 2 : 1;

    if (mHeader.HasSound()) {
        // A slot holds one slice of expanded samples: 1102 samples of 16 bits in stereo take 1102
        // * 2 * 2 = 4408 bytes. SilenceSlot takes both the offset and the length of a slot from
        // this, so it must be set before the loop below.
        mSlotBytes = static_cast<uint32_t>(mSliceSize) * static_cast<uint32_t>(mBits / 8) *
                     static_cast<uint32_t>(mChannels);
        const uint32_t ringBytes = mSlotBytes * mHeader.slicesCount;
        if (gMemoryMgr == nullptr || ringBytes > gMemoryMgr->FreeMemory()) {
            error = ZilFormatArgs("its sound ring of %u bytes does not fit in memory", ringBytes);
            return OpenResult::kRefused;
        }
        mRing = MemHandle(
            gMemoryMgr->Alloc(MemType::Movie_Buffer | kMemMovable | kMemInterruptUse, ringBytes));
        for (int s = 0; s < mHeader.slicesCount; ++s) {
            mSilent[s] = false;
            SilenceSlot(s);
        }
        mSlot = 0;
        mSlotCounter = 0;
        // This buffer takes a slice in its stored form, whose size need not match the slot: 16-bit
        // slices are expanded on their way to the ring.
        mSlice.assign(VmdSliceBytes(mSliceSize, mBits, mChannels), 0);
    }
    mFrameData.assign(size_t{mHeader.frameDataSize} + kVmdBufferSlack, 0);
    mUnpacked.assign(size_t{mHeader.videoBufferSize} + kVmdBufferSlack, 0);
    mSource.Seek(mHeader.firstFramePos, VmdSource::kBegin);
    mPos = mHeader.firstFramePos;
    mCurrent = 0;
    return OpenResult::kOpen;
}

// With kVmdSeparatePalette, changes go to a copy and the header keeps the palette the movie was
// opened with. Without it the header's own palette is overwritten.
const uint8_t* VmdMovie::Palette() const {
    return (mHeader.flags & kVmdSeparatePalette) != 0 ? mSeparatePalette : mHeader.palette;
}
uint8_t* VmdMovie::Palette() {
    return (mHeader.flags & kVmdSeparatePalette) != 0 ? mSeparatePalette : mHeader.palette;
}

// Pictures are drawn relative to the origin, so moving the origin and the picture rectangles by
// the same amount keeps their place in the bitmap.
void VmdMovie::SetOrigin(int16_t x, int16_t y) {
    const int32_t dx = x - mHeader.x, dy = y - mHeader.y;
    const size_t records = mParts.size() / kVmdPartRecordSize;
    for (size_t i = 0; i < records; ++i) {
        uint8_t* r = mParts.data() + i * kVmdPartRecordSize;
        const VmdPart p = ReadVmdPart(r);
        if (p.type != kVmdPartPicture)
            continue;
        WriteVmdPartRect(r, static_cast<int16_t>(p.left + dx), static_cast<int16_t>(p.top + dy),
                         static_cast<int16_t>(p.right + dx), static_cast<int16_t>(p.bottom + dy));
    }
    mHeader.x = x;
    mHeader.y = y;
}

// The cache is reset after the seek because the bytes it had read ahead belong to the old
// position.
void VmdMovie::Rewind() {
    mSource.Seek(mHeader.firstFramePos, VmdSource::kBegin);
    mPos = mHeader.firstFramePos;
    mCache.Reset(mSource);
    mCurrent = 0;
}

// The position grows by the bytes that arrived even when the read falls short, so SkipTo still
// measures from the right place.
bool VmdMovie::ReadData(int32_t frame, uint8_t* dest, uint32_t n) {
    mHost.CountRead(frame, n);
    const uint32_t got = mCache.Read(mSource, dest, n);
    mPos += got;
    return got == n;
}

// Moves forward only. If a part of 500 bytes starts at 1000 and 300 were read, mPos is 1300 and
// the remaining 200 are skipped. A target past the end is cut to the movie's length.
void VmdMovie::SkipTo(int64_t position) {
    const int64_t target = std::min<int64_t>(position, mSource.Length());
    if (target <= mPos)
        return;
    mCache.Skip(mSource, static_cast<uint64_t>(target - mPos));
    mPos = target;
}

// Records lie frame by frame: with 4 parts per frame, part 1 of frame 3 is record 3 * 4 + 1 = 13.
const uint8_t* VmdMovie::PartRecord(int32_t frame, int part) const {
    return mParts.data() +
           (static_cast<size_t>(frame) * mHeader.partsPerFrame + static_cast<size_t>(part)) *
               kVmdPartRecordSize;
}

void VmdMovie::SilenceSlot(int slot) {
    if (!HasRing() || slot < 0 || slot >= mHeader.slicesCount)
        return;
    auto* ring = static_cast<uint8_t*>(mRing.Pointer());
    // Silence is the middle of the sample range: 0 for 16-bit samples, 128 for 8-bit ones.
    std::memset(ring + static_cast<size_t>(slot) * mSlotBytes, mBits == 16 ? 0 : kSilence8,
                mSlotBytes);
    mSilent[slot] = true;
}

void VmdMovie::AdvanceSlot() {
    if (!HasRing())
        return;
    mSlot = (mSlot + 1) % mHeader.slicesCount;
    ++mSlotCounter;
}

// Data goes to mSlice first and reaches the ring after a full read, so a failed read leaves the
// slot's sound and its silent mark as they were. mSilent saves refilling a slot that already holds
// silence.
bool VmdMovie::ReadSlice(int32_t n, int slot, bool silent) {
    if (!HasRing() || slot < 0 || slot >= mHeader.slicesCount)
        return false;
    if (silent) {
        if (!mSilent[slot])
            SilenceSlot(slot);
        return true;
    }
    const uint32_t stored = static_cast<uint32_t>(mSlice.size());
    if (mBits == 16) {
        if (!ReadData(n, mSlice.data(), stored))
            return false;
        auto* ring = static_cast<uint8_t*>(mRing.Pointer());
        VmdExpandSlice16(mSlice.data(), mSliceSize, mChannels,
                         ring + static_cast<size_t>(slot) * mSlotBytes);
    } else {
        // 8-bit slices are copied as they are; a short read leaves silence behind them.
        if (!ReadData(n, mSlice.data(), stored))
            return false;
        auto* ring = static_cast<uint8_t*>(mRing.Pointer());
        std::memcpy(ring + static_cast<size_t>(slot) * mSlotBytes, mSlice.data(), stored);
    }
    mSilent[slot] = false;
    return true;
}

// The part starts with a 32-bit little-endian mask, lowest bit first, in which a set bit means a
// silent slot with no data stored. With 4 slots, no flags set and mask 5 (binary 0101), slots 0
// and 2 are silenced and slots 1 and 3 are read. The count in left keeps the reads inside the
// part.
bool VmdMovie::OpeningSound(int32_t frame, uint32_t size) {
    uint8_t maskBytes[4] = {};
    if (size < 4 || !ReadData(frame, maskBytes, 4))
        return false;
    uint32_t left = size - 4;
    uint32_t mask = static_cast<uint32_t>(maskBytes[0]) | maskBytes[1] << 8 | maskBytes[2] << 16 |
                    static_cast<uint32_t>(maskBytes[3]) << 24;
    const int count = mHeader.slicesCount;
    const uint32_t slice = static_cast<uint32_t>(mSlice.size());
    int k = mHeader.soundFlags & kVmdSoundOneShort;
    int first = 0;
    int filled = 0;
    if ((mHeader.soundFlags & kVmdSoundLead) != 0) {
        // The lead slice takes slot 0; the masked slices follow it from slot 1.
        if (slice > left || !ReadSlice(frame, 0, false))
            return false;
        left -= slice;
        ++k;
        first = 1;
        filled = 1;
    }
    const int masked = std::max(count - k, 0);
    for (int i = 0; i < masked; ++i, mask >>= 1) {
        const int slot = first + i;
        const bool silent = (mask & 1) != 0;
        if (!silent && slice > left)
            return false;
        // Clearing the mark makes ReadSlice fill a silent slot anew instead of relying on an
        // earlier mark.
        mSilent[slot] = false;
        if (!ReadSlice(frame, slot, silent))
            return false;
        if (!silent)
            left -= slice;
        ++filled;
    }
    // The slot is left on the last one filled because DecodeFrame still calls AdvanceSlot. After 4
    // of 4 slots, mSlot and the counter are 3 here, then 0 and 4 once the frame is done.
    mSlot = std::max(filled - 1, 0) % count;
    mSlotCounter = std::max(filled - 1, 0);
    return true;
}

// A part smaller than a stored slice fails before anything is read. Kinds not listed succeed, and
// DecodeFrame passes over their data.
bool VmdMovie::SoundPart(int32_t frame, const VmdPart& part, bool& opening) {
    switch (part.kind) {
    case kVmdSliceRead:
        return mSlice.size() <= part.size && ReadSlice(frame, mSlot, false);
    case kVmdSliceSilent:
        return ReadSlice(frame, mSlot, true);
    case kVmdSliceOpening:
        opening = true;
        return OpeningSound(frame, part.size);
    default:
        return true;
    }
}

// The data is a first and a last colour index, then three bytes per colour. From 16 to 31 that is
// 48 bytes, so used becomes 50 and the picture data starts there. As both indexes are bytes, the
// copy cannot pass the 256th colour.
bool VmdMovie::ApplyPaletteChange(const uint8_t* data, uint32_t size, uint32_t& used) {
    if (size < 2)
        return false;
    const int first = data[0], last = data[1];
    if (last < first)
        return false;
    const uint32_t bytes = 3u * static_cast<uint32_t>(last - first + 1);
    if (2 + bytes > size)
        return false;
    std::memcpy(Palette() + 3 * first, data + 2, bytes);
    used = 2 + bytes;
    return true;
}

// The first byte is the drawing method, with kVmdPacked as a flag on top. Packed data is expanded
// into mUnpacked and the flag removed before the method is passed on. Without a bitmap this
// succeeds, so a movie can be run through without drawing.
bool VmdMovie::DrawPicture(const uint8_t* data, uint32_t size, const VmdPart& part) {
    if (mBitmap.IsNull() || size == 0)
        return true;
    uint8_t method = data[0];
    const uint8_t* picture = data + 1;
    size_t pictureSize = size - 1;
    if ((method & kVmdPacked) != 0) {
        const int64_t unpacked =
            VmdUnpackLzss(picture, pictureSize, mUnpacked.data(), mUnpacked.size());
        if (unpacked < 0)
            return false;
        method &= static_cast<uint8_t>(~kVmdPacked);
        picture = mUnpacked.data();
        pictureSize = static_cast<size_t>(unpacked);
    }
    const BitmapBlock b = OpenBitmap(mBitmap.Number(), kModule, __LINE__);
    const int32_t left = part.left - mHeader.x, top = part.top - mHeader.y;
    const int32_t w = part.right - part.left + 1;
    // Rows below the bitmap are never drawn.
    const int32_t h = std::min(part.bottom - part.top + 1, b.height - top);
    return VmdDrawPicture(method, picture, pictureSize, VmdCanvas{b.Pixels(), b.width, b.height},
                          left, top, w, h);
}

// The whole part is read at once; a palette change, if flagged, comes before the picture in it.
// The changed rectangle is clipped to the bitmap before the host and mBounds get it.
uint32_t VmdMovie::PicturePart(int32_t frame, const VmdPart& part) {
    if (part.size > mFrameData.size() || !ReadData(frame, mFrameData.data(), part.size))
        return kVmdResultBadRead;
    uint32_t used = 0;
    if ((part.flags & kVmdPartPalette) != 0 &&
        !ApplyPaletteChange(mFrameData.data(), part.size, used))
        return kVmdResultBadRead;
    if (used < part.size && !DrawPicture(mFrameData.data() + used, part.size - used, part))
        return kVmdResultBadRead;
    if (mBitmap.IsNull())
        return 0;
    const BitmapBlock b = OpenBitmap(mBitmap.Number(), kModule, __LINE__);
    const Qel_Rect rect = Qel_Rect::Clip(Qel_Rect{part.left - mHeader.x, part.top - mHeader.y,
                                                  part.right - mHeader.x, part.bottom - mHeader.y},
                                         Qel_Rect{0, 0, b.width - 1, b.height - 1});
    if (!rect.IsEmpty()) {
        mHost.FrameChanged(rect);
        mBounds = Bounds(mBounds, rect);
    }
    return 0;
}

Qel_Rect VmdMovie::PictureUnion(int32_t frame, bool& palette) const {
    Qel_Rect all{0, 0, -1, -1};
    int i = 0;
    for (; i < mHeader.partsPerFrame; ++i) {
        const VmdPart p = ReadVmdPart(PartRecord(frame, i));
        if (p.type == kVmdPartEnd)
            break;
        if (p.type != kVmdPartPicture)
            continue;
        const Qel_Rect r{p.left - mHeader.x, p.top - mHeader.y, p.right - mHeader.x,
                         p.bottom - mHeader.y};
        if (!r.IsEmpty())
            all = Bounds(all, r);
    }
    // The record at which the scan stopped: the end record, or the next frame's first.
    const bool last = frame + 1 >= mHeader.frameCount;
    // The last frame counts as marking a palette, and testing that first also keeps the look at
    // frame + 1 inside mParts.
    palette = last || (i < mHeader.partsPerFrame
                           ? (ReadVmdPart(PartRecord(frame, i)).flags & kVmdPartPalette) != 0
                           : (ReadVmdPart(PartRecord(frame + 1, 0)).flags & kVmdPartPalette) != 0);
    return all;
}

uint32_t VmdMovie::DecodeFrame(int32_t n) {
    if (n == -1)
        n = mHeader.frameCount;
    // Asking for frame 1 before anything is decoded means frame 0 with its lead slice. The flag
    // set here makes OpeningSound read that slice and brings on FollowFrame below.
    if (n == 1 && mCurrent == 0) {
        mHeader.soundFlags |= kVmdSoundLead;
        n = 0;
    }
    mBounds = Qel_Rect{0, 0, -1, -1};
    // A number outside the movie still moves mCurrent on, and that is how the player sees the end:
    // with 100 frames, decoding number 100 sets mCurrent to 101. The ring gets a silent slot to
    // keep pace.
    if (n >= mHeader.frameCount || n < 0) {
        mCurrent = n + 1;
        if (HasRing()) {
            ReadSlice(n, mSlot, true);
            AdvanceSlot();
        }
        return kVmdResultBase;
    }
    if (n == 0 && (mHeader.flags & kVmdSeparatePalette) != 0)
        std::memcpy(mSeparatePalette, mHeader.palette, kVmdPaletteBytes);
    // The copy has to be made before the parts are decoded, while bitmap and palette still show
    // the previous frame.
    if (mHost.KeepsCopies() && mCurrent != 0) {
        bool palette = false;
        const Qel_Rect under = PictureUnion(n, palette);
        mHost.SaveUnder(mCurrent, under, palette);
    }
    uint32_t result = kVmdResultBase;
    if (mFrameTable[static_cast<size_t>(n) * kVmdFrameEntrySize + kFrameTableMarkByte] != 0)
        result |= kVmdResultTableMark;
    if (n == 0)
        result |= kVmdResultPalette;
    bool opening = false;
    for (int i = 0; i < mHeader.partsPerFrame; ++i) {
        const VmdPart part = ReadVmdPart(PartRecord(n, i));
        if (part.type == kVmdPartEnd)
            break;
        const int64_t start = mPos;
        switch (part.type) {
        case kVmdPartSound:
            if (HasRing() && !SoundPart(n, part, opening))
                result |= kVmdResultBadRead;
            break;
        case kVmdPartPicture:
            result &= ~kVmdResultBase;
            result |= part.flags;
            result |= PicturePart(n, part);
            break;
        default: // nothing (type 5) and unknown types: their data is passed over
            break;
        }
        // The next part starts where this one's data ends, whatever was read of it.
        SkipTo(start + part.size);
    }
    // The base bit survives when the frame had no picture part, since each picture part clears it.
    if ((result & kVmdResultBase) != 0)
        result |= kVmdResultNoPicture;
    // The frame number must be set before the host is called: FollowFrame decodes whatever
    // CurrentFrame gives, which is now 1.
    mCurrent = n + 1;
    AdvanceSlot();
    if (n == 0 && (opening || TimedByClock()))
        mHost.StartSound();
    if (!mBounds.IsEmpty() && !mBitmap.IsNull())
        if (BlobList* blobs = mHost.Blobs()) {
            const BitmapBlock b = OpenBitmap(mBitmap.Number(), kModule, __LINE__);
            blobs->Apply(b.Pixels(), b.width, b.height);
        }
    // This comes last because it enters DecodeFrame again, which resets mBounds and moves mCurrent
    // on.
    if (n == 0 && (mHeader.soundFlags & kVmdSoundLead) != 0)
        mHost.FollowFrame();
    return result;
}
