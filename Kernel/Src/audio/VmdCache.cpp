/*
 * Keeps a byte ring between a movie source and its reader, and counts bytes per frame for a
 * report. Fill moves bytes from the source to the write index and Take moves them from the read
 * index to the caller. mFill alone tells a full ring from an empty one, since the two indices can
 * be equal in both cases. The source stands mFill bytes ahead of the reader, so Read and Skip use
 * up the ring before they touch the source directly.
 */
#include "VmdCache.h"

#include "ClockMilliseconds.h"
#include "MemoryMgr.h"
#include "Singletons.h"
#include "VmdSource.h"
#include "ZilFormat.h"

#include <algorithm>
#include <cstring>

void VmdCache::Open(int32_t kb) {
    mTotalBytes = mTotalMs = 0;
    mRate = 0;
    Free();
    if (kb <= 0)
        return;
    // Widened before multiplying: 4194304 KB is already 2^32 bytes, more than 32 bits hold.
    uint64_t size = uint64_t{static_cast<uint32_t>(kb)} * 1024;
    if (gMemoryMgr != nullptr)
        size = std::min<uint64_t>(size, gMemoryMgr->FreeMemory() / 2);
    if (size < kMinRing)
        return;
    mRing.assign(static_cast<size_t>(size), 0);
    mFill = mWrite = mRead = 0;
    // Starts at the full size, so that the minimum taken in Take can only lower it.
    mLowWater = Size();
}

void VmdCache::Free() {
    // The swap gives the memory back, where clear() would keep the capacity.
    std::vector<uint8_t>().swap(mRing);
    mFill = mLowWater = mWrite = mRead = 0;
}

int64_t VmdCache::Fill(VmdSource& source, uint64_t n) {
    if (mRing.empty())
        return mRate;
    const uint32_t room = Size() - mFill;
    // Limited to the free room, so bytes not yet taken are not overwritten.
    const uint32_t want = static_cast<uint32_t>(std::min<uint64_t>(n, room));
    if (want == 0)
        return mRate;
    const uint32_t start = ClockMilliseconds();
    // Up to two pieces: to the ring's end, then from its start.
    uint32_t got = 0;
    while (got < want) {
        if (mWrite == Size())
            mWrite = 0;
        const uint32_t piece = std::min(want - got, Size() - mWrite);
        const uint32_t read = source.Read(mRing.data() + mWrite, piece);
        mWrite += read;
        got += read;
        if (read < piece)
            break; // the end of the movie: only what was read counts
    }
    mFill += got;
    const uint32_t spent = ClockMilliseconds() - start;
    mTotalBytes += got;
    // A read that ends within one clock tick counts as 1 ms, which keeps the division below from
    // dividing by zero.
    mTotalMs += spent == 0 ? 1 : spent;
    mRate = static_cast<int64_t>(mTotalBytes * 1000 / mTotalMs);
    return mRate;
}

uint32_t VmdCache::Take(uint8_t* dest, uint32_t n) {
    const uint32_t want = std::min(n, mFill);
    uint32_t taken = 0;
    while (taken < want) {
        if (mRead == Size())
            mRead = 0;
        const uint32_t piece = std::min(want - taken, Size() - mRead);
        if (dest != nullptr)
            std::memcpy(dest + taken, mRing.data() + mRead, piece);
        mRead += piece;
        taken += piece;
    }
    mFill -= taken;
    mLowWater = std::min(mLowWater, mFill);
    return taken;
}

uint32_t VmdCache::Read(VmdSource& source, uint8_t* dest, uint32_t n) {
    if (n == 0)
        return 0;
    uint32_t done = 0;
    if (!mRing.empty()) {
        // A request larger than the ring is served in whole ringfuls: with a ring of 262144,
        // 600000 bytes take two rounds and leave 75712 for the code below.
        while (n - done > Size()) {
            Fill(source, Size());
            const uint32_t taken = Take(dest != nullptr ? dest + done : nullptr, Size());
            done += taken;
            if (taken < Size())
                return done; // the end of the movie
        }
        if (mFill > 0) {
            // Asks for twice what is still owed, to get ahead of the reader; Fill cuts that to the
            // free room.
            if (mFill < n - done)
                Fill(source, 2 * uint64_t{n - done});
            done += Take(dest != nullptr ? dest + done : nullptr, n - done);
        }
    }
    // An empty ring: the bytes come straight from the movie, which is then in step.
    if (done < n && mFill == 0) {
        if (dest != nullptr)
            return done + source.Read(dest + done, n - done);
        source.Seek(n - done, VmdSource::kCurrent);
        return n;
    }
    return done;
}

void VmdCache::Skip(VmdSource& source, uint64_t n) {
    // The source is already past the bytes in the ring, so only the rest is sought: skipping 1000
    // with 300 held drops 300 and seeks 700.
    const uint32_t fromRing = static_cast<uint32_t>(std::min<uint64_t>(n, mFill));
    Take(nullptr, fromRing);
    if (n > fromRing)
        source.Seek(static_cast<int64_t>(n - fromRing), VmdSource::kCurrent);
}

void VmdCache::Reset(VmdSource& source) {
    // The transfer totals stay, so the rate goes on across a rewind.
    mFill = mWrite = mRead = 0;
    mLowWater = Size();
    Fill(source, Size());
}

void VmdStats::Start(int32_t frameCount) {
    mCounts.assign(static_cast<size_t>(std::max(frameCount, 0)), 0);
    mLast = -1;
}

void VmdStats::Stop() {
    std::vector<int64_t>().swap(mCounts);
    mLast = -1;
}

void VmdStats::Count(int32_t frame, uint32_t bytes) {
    if (frame < 0 || static_cast<size_t>(frame) >= mCounts.size())
        return;
    // Calls in a row for one frame add up, while coming back to a frame after another one starts
    // its count afresh, so a replay does not double it.
    if (frame == mLast) {
        mCounts[static_cast<size_t>(frame)] += bytes;
    } else {
        mLast = frame;
        mCounts[static_cast<size_t>(frame)] = bytes;
    }
}

int64_t VmdStats::CountOf(int32_t frame) const {
    return frame >= 0 && static_cast<size_t>(frame) < mCounts.size()
               ? mCounts[static_cast<size_t>(frame)]
               : 0;
}

std::string VmdStats::ReportText(const Report& r) const {
    // Works on a copy, because the opening sound is taken off frame 0 for the report only.
    std::vector<int64_t> counts = mCounts;
    if (!counts.empty())
        counts[0] = std::max<int64_t>(counts[0] - r.openingSound, 0);
    // The busiest second: the window of one second's frames with the largest sum.
    const int64_t w = std::max(r.framesPerSecond, 1);
    const int64_t frames = static_cast<int64_t>(counts.size());
    int64_t best = 0, first = 0, last = 0;
    bool found = false;
    for (int64_t i = 0; i < frames - w && i + w <= frames; ++i) {
        int64_t sum = 0;
        for (int64_t k = i; k < i + w; ++k)
            sum += counts[static_cast<size_t>(k)];
        // The strict comparison keeps the earliest of equally busy windows, and found lets a first
        // window that sums to 0 still set the frame numbers.
        if (!found || sum > best) {
            best = sum;
            first = i;
            last = i + w - 1;
            found = true;
        }
    }
    return ZilFormatArgs("\n%d.VMD\nMaximum transfer rate:%dk/sec for frames %d to %d\n"
                         "Frames:%d Skipped:%d\nBad read frames skipped:%d\n"
                         "Cache size:%d Min bytes in cache:%d\n",
                         r.number, static_cast<int32_t>(best / 1024), static_cast<int32_t>(first),
                         static_cast<int32_t>(last), r.frameCount, r.skipped, r.badReads,
                         static_cast<int32_t>(r.cacheSize), static_cast<int32_t>(r.lowWater));
}
