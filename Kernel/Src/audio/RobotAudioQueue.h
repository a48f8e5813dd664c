// The robot's sound blocks on their way to the audio manager: at most ten copies wait,
// the oldest first; each submission offers them in order until the manager refuses one,
// which stays at the head for the next. Positions are samples of the full-rate stream;
// the manager gets them as stream bytes relative to the base position.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class RobotAudioQueue {
public:
    static constexpr int kCapacity = 10;
    enum QueueState : int32_t {
        kReset = 1,
        kStopped = 2,
        kPlaying = 3,
        kPaused = 4,
        kFinished = 5,
    };
    struct Packet {
        int32_t position = 0;
        int32_t size = 0;
        uint16_t handle = 0;
    };

    RobotAudioQueue() = default;
    ~RobotAudioQueue();
    RobotAudioQueue(const RobotAudioQueue&) = delete;
    RobotAudioQueue& operator=(const RobotAudioQueue&) = delete;

    // A copy of the data goes after the newest; a full queue drops its oldest first.
    void Add(int32_t position, int32_t size, const uint8_t* data);
    void Submit();
    void SetBase(int32_t position) { mBase = position; }
    void Reset();
    // Removes the robot channel (once anything was fed) and drops every packet.
    void Stop();
    void Pause();
    void Resume();
    // Feeding has ended: what the manager holds plays out.
    void Finish();

    int32_t Count() const { return mCount; }
    int32_t State() const { return mState; }
    int32_t Base() const { return mBase; }
    // The i-th waiting packet, the oldest first.
    const Packet& At(int i) const { return mPackets[static_cast<size_t>((mHead + i) % kCapacity)]; }

private:
    void DropOldest();
    void DropAll();

    std::array<Packet, kCapacity> mPackets{};
    int32_t mHead = 0;
    int32_t mTail = 0;
    int32_t mCount = 0;
    int32_t mBase = 0;
    int32_t mState = kReset;
};
