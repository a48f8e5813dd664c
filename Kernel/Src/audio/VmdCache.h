// The VMD player's read-ahead cache: a ring that holds the next bytes of the movie from
// its logical read position, filled while the player waits for a frame's time, with the
// transfer rate it achieves; and the optional statistics of the bytes each frame needed,
// written as a report when the movie closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class VmdSource;

class VmdCache {
public:
    static constexpr uint32_t kMinRing = 262144; // a ring of less is not worth having

    // A ring of min(kb KB, half the free memory) when that reaches kMinRing; none for 0.
    void Open(int32_t kb);
    void Free();
    // Reads up to n more bytes of the movie into the ring; the transfer rate (bytes/s).
    int64_t Fill(VmdSource& source, uint64_t n);
    // Copies up to n bytes out of the ring; the bytes taken.
    uint32_t Take(uint8_t* dest, uint32_t n);
    // The movie's read path: the next n bytes, through the ring when it has one; the
    // bytes read (short at the end of the movie).
    uint32_t Read(VmdSource& source, uint8_t* dest, uint32_t n);
    // Passes over the next n bytes of the movie.
    void Skip(VmdSource& source, uint64_t n);
    // After a rewind of the source: empty, then filled again.
    void Reset(VmdSource& source);

    uint32_t Size() const { return static_cast<uint32_t>(mRing.size()); }
    uint32_t FillLevel() const { return mFill; }
    uint32_t LowWater() const { return mLowWater; }
    int64_t Rate() const { return mRate; }
    uint64_t TotalBytes() const { return mTotalBytes; }

private:
    std::vector<uint8_t> mRing;
    uint32_t mFill = 0;
    uint32_t mLowWater = 0;
    uint32_t mWrite = 0;
    uint32_t mRead = 0;
    uint64_t mTotalBytes = 0;
    uint64_t mTotalMs = 0;
    int64_t mRate = 0;
};

// The bytes each frame of one movie read, for the report of the "-R" option.
class VmdStats {
public:
    // Counting on for a movie of frameCount frames (all zero).
    void Start(int32_t frameCount);
    void Stop();
    bool Active() const { return !mCounts.empty(); }
    void Count(int32_t frame, uint32_t bytes);
    int64_t CountOf(int32_t frame) const;

    // The report's figures and text.
    struct Report {
        int32_t number = 0;
        int32_t framesPerSecond = 0;
        int32_t frameCount = 0;
        int32_t skipped = 0;
        int32_t badReads = 0;
        uint32_t cacheSize = 0;
        uint32_t lowWater = 0;
        int64_t openingSound = 0; // bytes of frame 0 that were the opening sound
    };
    std::string ReportText(const Report& report) const;

private:
    std::vector<int64_t> mCounts;
    int32_t mLast = -1;
};
