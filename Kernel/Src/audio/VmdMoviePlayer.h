// The kernel's VMD player: one movie at a time in a plane of its own (or the caller's),
// kept in step with its sound stream or with the clock, late frames left out when allowed,
// played until its end, a stop frame, a step frame or an awaited event. Decoding is the
// movie's (VmdMovie); the read-ahead cache, the statistics and the mosaics are the
// player's.
#pragma once

#include "Blob.h"
#include "MemHandle.h"
#include "MoviePlayers.h"
#include "VmdCache.h"
#include "VmdMovie.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Palette;
class Plane;
class ScreenItem;

class VmdMoviePlayer : public VmdPlayer, private VmdMovieHost {
public:
    // Frame results of a step that decoded nothing.
    static constexpr uint32_t kWaitEarly = 0x1234;
    static constexpr uint32_t kWaitOther = 0x4321;
    static constexpr int kBadReadsToEnd = 30;
    static constexpr int kCopies = 50; // background copies for frames 0 to 49

    VmdMoviePlayer();
    ~VmdMoviePlayer() override;
    VmdMoviePlayer(const VmdMoviePlayer&) = delete;
    VmdMoviePlayer& operator=(const VmdMoviePlayer&) = delete;

    int32_t Open(const char* name, int32_t cacheKB) override;
    int32_t Play(int32_t flags) override;
    int32_t Close() override;
    int32_t FrameCount() override;
    int32_t FrameNumber() override;
    int32_t Status() override { return mState; }
    int32_t FramesSkipped() override { return mSkipped; }
    BlobList* InitBlobs() override;
    void StopBlobs() override;
    int32_t AddBlob(int32_t size, int32_t left, int32_t top, int32_t bottom,
                    int32_t right) override;
    int32_t DeleteBlob(int32_t index) override;
    int32_t Width() override { return mWidth; }
    int32_t Height() override { return mHeight; }
    void SetVisibleRect(const Qel_Rect& rect) override;
    int32_t ClearVisibleRect() override;

    // Window deactivation (1) and activation (0).
    void SetPaused(int flag);

    // What tests look at.
    MemHandle FrameBitmap() const { return mBitmap; }
    int32_t BadReads() const { return mBadReads; }
    const VmdCache& Cache() const { return mCache; }
    const std::string& LastReport() const { return mLastReport; }
    ScreenItem* FrameItem() const { return mItem; }
    const VmdMovie* Movie() const { return mMovie.get(); }

private:
    // VmdMovieHost.
    void CountRead(int32_t frame, uint32_t n) override;
    void StartSound() override;
    bool KeepsCopies() override { return mKeepCopies; }
    void SaveUnder(int32_t frame, const Qel_Rect& rect, bool palette) override;
    void FrameChanged(const Qel_Rect& rect) override;
    void FollowFrame() override;
    BlobList* Blobs() override { return mBlobs.get(); }

    // A frame decoded and counted by the bad-read rule.
    uint32_t Decode(int32_t n);
    uint32_t Step();
    uint32_t StepBackward();
    // Step, passing over bad frames; ends the movie after 30 in a row.
    uint32_t Advance();
    uint32_t Sync(int32_t k);
    int64_t Position();
    void StopAudio();
    void FillForWait();
    uint32_t SeekFrame(int32_t n);
    uint32_t RestoreUnder();
    void ShowFrame(uint32_t r);
    void StorePalette(const Palette& palette);
    Palette ConvertPalette(const uint8_t* source) const;
    void PutFrame();
    void SetUpPlay();
    // The event of the play flags that ends play now, or 0.
    int32_t EndingEvent(int32_t flags) const;
    void WriteReport();

    struct Copy {
        Qel_Rect rect{0, 0, -1, -1};
        std::vector<uint8_t> pixels;
        bool keptPalette = false;
        std::array<uint8_t, kVmdPaletteBytes> palette{};
    };

    VmdCache mCache;
    VmdStats mStats;
    std::unique_ptr<VmdMovie> mMovie;
    std::unique_ptr<BlobList> mBlobs;
    int32_t mState = kVmdClosed;
    uint16_t mNumber = 0;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    MemHandle mBitmap;
    Plane* mOwnPlane = nullptr;
    Plane* mBlackOutPlane = nullptr;
    ScreenItem* mItem = nullptr;
    Plane* mItemPlane = nullptr; // the caller's plane the item was made in
    bool mSetUp = false;
    bool mCursorHidden = false;

    int32_t mSkipped = 0;
    int32_t mBadReads = 0;
    int32_t mBadInARow = 0;
    bool mBadEnd = false;
    int32_t mRunStart = -1;
    int32_t mLastStep = 0;

    bool mPaused = false;
    int64_t mOffset = 0;
    bool mByClock = false;
    bool mStreaming = false;
    int32_t mSoundRate = 0;
    uint32_t mStartMs = 0;
    int64_t mLastSoundPosition = 0;
    uint32_t mLastSoundMs = 0; // when the sound position last moved (0: not yet read)
    int64_t mWait = 0;
    int32_t mBase = 0;
    bool mBackward = false;
    bool mKeepCopies = false;
    bool mAnchorSet = false;
    int32_t mAnchor = 0;
    bool mPending = false;
    uint32_t mPendingResult = 0;
    Qel_Rect mPendingBounds{0, 0, -1, -1};
    Qel_Rect mStepBounds{0, 0, -1, -1}; // what the frame a step returned drew

    std::array<Copy, kCopies> mCopies;
    int32_t mHighestCopy = -1;
    bool mVisibleSet = false;
    Qel_Rect mVisible{0, 0, -1, -1};
    std::string mLastReport;
    VmdMoviePlayer* mPrevious;
};
