/*
 * Holds copied sound blocks in a ring of memory handles and feeds them to the audio manager from
 * the head. Add fills the ring, Submit drains it as far as the manager accepts, and Resume submits
 * before it restarts the channels. Stop, Finish and the destructor empty the ring through DropAll,
 * which frees the handles. mState decides whether Stop has a channel to remove.
 */
#include "RobotAudioQueue.h"

#include "AudioMgr.h"
#include "MemoryMgr.h"
#include "Singletons.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {
constexpr int32_t kRemoveChannel = 0;
constexpr int32_t kEndFeeding = -1;
constexpr int32_t kStreamChannels = -3;
constexpr int64_t kBytesPerSample = 2;
} // namespace

RobotAudioQueue::~RobotAudioQueue() {
    DropAll();
}

void RobotAudioQueue::DropOldest() {
    Packet& p = mPackets[static_cast<size_t>(mHead)];
    if (p.handle != 0 && gMemoryMgr != nullptr)
        gMemoryMgr->Free(p.handle);
    p = Packet{};
    mHead = (mHead + 1) % kCapacity;
    --mCount;
}

void RobotAudioQueue::DropAll() {
    while (mCount > 0)
        DropOldest();
    mHead = mTail = 0;
}

void RobotAudioQueue::Add(int32_t position, int32_t size, const uint8_t* data) {
    if (size <= 0 || data == nullptr || gMemoryMgr == nullptr)
        return;
    if (mCount == kCapacity)
        DropOldest();
    // mTail is the newest packet itself, not the slot after it, so the first packet must not
    // advance it. From a full ring with head 0 and tail 9, the drop moves the head to 1 and the
    // new packet takes slot 0.
    if (mCount == 0)
        mHead = mTail = 0;
    else
        mTail = (mTail + 1) % kCapacity;
    Packet& p = mPackets[static_cast<size_t>(mTail)];
    p.position = position;
    p.size = size;
    p.handle = gMemoryMgr->Alloc(kMemMovable | MemType::Audio_Res, static_cast<uint32_t>(size));
    std::memcpy(gMemoryMgr->Lock(p.handle), data, static_cast<size_t>(size));
    gMemoryMgr->Unlock(p.handle);
    ++mCount;
}

void RobotAudioQueue::Submit() {
    if (gAudioMgr == nullptr)
        return;
    while (mCount > 0) {
        const Packet& p = mPackets[static_cast<size_t>(mHead)];
        // Position 1000 with base 400 becomes byte 1200; the 64-bit product cannot overflow before
        // the clamp.
        const int64_t at = kBytesPerSample * (static_cast<int64_t>(p.position) - mBase);
        const auto position = static_cast<int32_t>(std::clamp<int64_t>(at, INT32_MIN, INT32_MAX));
        if (gAudioMgr->FeedRobotAudio(MemHandle(p.handle), p.size, position) == 0)
            return;
        DropOldest();
    }
}

void RobotAudioQueue::Reset() {
    // Stop reads mState to decide on removing the channel, so it runs before the state becomes
    // kReset.
    Stop();
    mBase = 0;
    mState = kReset;
}

void RobotAudioQueue::Stop() {
    if ((mState == kPlaying || mState == kPaused || mState == kFinished) && gAudioMgr != nullptr) {
        gAudioMgr->FeedRobotAudio(MemHandle(), kRemoveChannel, 0);
        mState = kStopped;
    }
    DropAll();
}

void RobotAudioQueue::Pause() {
    if (gAudioMgr != nullptr)
        gAudioMgr->PauseChannel(kStreamChannels);
    mState = kPaused;
}

void RobotAudioQueue::Resume() {
    Submit();
    if (gAudioMgr != nullptr)
        gAudioMgr->ResumeChannel(kStreamChannels);
    mState = kPlaying;
}

void RobotAudioQueue::Finish() {
    if (gAudioMgr != nullptr)
        gAudioMgr->FeedRobotAudio(MemHandle(), kEndFeeding, kEndFeeding);
    // Packets still waiting are discarded, so a block has to be submitted before this to be heard.
    DropAll();
    mState = kFinished;
}
