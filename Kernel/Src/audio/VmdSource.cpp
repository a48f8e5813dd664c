/*
 * Gives out a movie's bytes at one running position, whichever of three places holds them: a block
 * of the resource manager, an image of the caller's, or a range of an open file. Open looks for
 * the block first and the file second. Read checks the block at each call and goes over to the
 * file when it is gone, so the caller sees no change.
 */
#include "VmdSource.h"

#include "ResFile.h"
#include "ResType.h"
#include "ResTypeId.h"
#include "ResVolume.h"
#include "ResourceMgr.h"
#include "Singletons.h"

#include <algorithm>
#include <cstring>

namespace {

// For these sources the data runs from its offset to the end of the file, so the length is worked
// out from the file's length.
bool IsFileOfItsOwn(ResSource source) {
    return source == ResSource::kPatch || source == ResSource::kWavePatch ||
           source == ResSource::kPatch36 || source == ResSource::kConfig;
}

} // namespace

VmdSource::~VmdSource() {
    Close();
}

bool VmdSource::Open(uint16_t number) {
    Close();
    mNumber = number;
    if (gResourceMgr != nullptr) {
        if (const uint16_t h = gResourceMgr->Find(kResVMD, number); h != 0) {
            mBlock = MemHandle(h);
            mInMemory = true;
            mLength = mBlock.Size();
            return true;
        }
    }
    return OpenFile();
}

void VmdSource::OpenImage(const uint8_t* bytes, size_t size) {
    Close();
    mImage = bytes;
    mLength = static_cast<int64_t>(size);
}

bool VmdSource::OpenFile() {
    ResType* type = ResTypeOf(kResVMD);
    if (type == nullptr)
        return false;
    LocatedEntry entry;
    const int fd = type->Locate(mNumber, nullptr, entry);
    if (fd < 0)
        return false;
    int64_t length = 0;
    if (IsFileOfItsOwn(entry.source))
        length = entry.fileLength - entry.dataOffset;
    else if (entry.Stored())
        length = entry.packedSize;
    else
        length = -1; // a packed volume entry cannot be read as a file
    if (length < 0) {
        type->Close(fd);
        return false;
    }
    mFd = fd;
    mBase = entry.dataOffset;
    mLength = length;
    return true;
}

void VmdSource::Close() {
    if (mFd >= 0) {
        if (ResType* type = ResTypeOf(kResVMD))
            type->Close(mFd);
        mFd = -1;
    }
    mInMemory = false;
    mBlock = MemHandle();
    mImage = nullptr;
    mBase = mLength = mPos = 0;
}

// An offset from kEnd counts backward: in a movie of 100 bytes, 10 leads to position 90, and -5 is
// held to 100.
void VmdSource::Seek(int64_t offset, Origin origin) {
    int64_t to = offset;
    if (origin == kCurrent)
        to = mPos + offset;
    else if (origin == kEnd)
        to = mLength - offset;
    mPos = std::clamp<int64_t>(to, 0, mLength);
}

uint32_t VmdSource::Read(void* buffer, uint32_t n) {
    const uint32_t count = static_cast<uint32_t>(std::min<int64_t>(n, mLength - mPos));
    if (count == 0)
        return 0;
    if (mImage != nullptr) {
        std::memcpy(buffer, mImage + mPos, count);
        mPos += count;
        return count;
    }
    if (mInMemory) {
        // A purged block leaves the old number behind, so it is looked up again before its pointer
        // is used.
        const bool stillHeld = gResourceMgr != nullptr &&
                               gResourceMgr->Find(kResVMD, mNumber) == mBlock.Number() &&
                               static_cast<int64_t>(mBlock.Size()) >= mLength;
        if (stillHeld) {
            std::memcpy(buffer, static_cast<const uint8_t*>(mBlock.Pointer()) + mPos, count);
            mPos += count;
            return count;
        }
        // OpenFile sets mLength anew. A file of another length is not the same movie, so the old
        // position would mean nothing in it and the source closes.
        const int64_t at = mPos, length = mLength;
        mInMemory = false;
        mBlock = MemHandle();
        if (!OpenFile() || mLength != length) {
            Close();
            return 0;
        }
        mPos = at;
    }
    if (mFd < 0)
        return 0;
    const int64_t got = ResFileReadAt(mFd, buffer, count, mBase + mPos);
    // A failed read looks like the end to the caller and leaves the position unmoved.
    if (got <= 0)
        return 0;
    mPos += got;
    return static_cast<uint32_t>(got);
}
