// The lip-sync player: one list of timed cue pairs at a time, for the speaker's mouth.
// The data are a Sync resource (type 14, by number; the resource manager's block) or a
// message's lip-sync block read by the player itself (memory type 73): a Sync36 patch
// file or the block in front of the speech in RESOURCE.AUD, whose first two bytes are
// skipped. The list is 16-bit little-endian words in pairs (time in ticks, cue value)
// ending with a time of -1; reading stops at the end of the data as well.
#pragma once

#include "AudioMap.h"
#include "MemHandle.h"

#include <cstddef>
#include <cstdint>

class AudioMgr;

// One step through a list of size bytes at word index cursor: true with the pair (the
// cursor moves on by 2), false at the end marker or where the data end (cursor -1).
bool NextSyncPair(const uint8_t* data, size_t size, int32_t& cursor, int16_t& time, int16_t& cue);

class LipSync {
public:
    LipSync() = default;
    ~LipSync();
    LipSync(const LipSync&) = delete;
    LipSync& operator=(const LipSync&) = delete;

    // Reads the lip-sync data of a key (the Sync36 patch file, else the block that the
    // module's map lists in the speech volume) after releasing the data held; they are
    // then the current, inactive data. False when the key has none (or its block is
    // shorter than 2 bytes).
    bool Prepare(const AudioMapKey& key, AudioMgr& audio);
    // Sync resource n: its handle (0 with status -1 when it does not exist).
    uint16_t Start(int32_t number, int16_t* status);
    // 1 (status 0) when started, the same key's data reused; -1 (status -1) when none.
    int32_t Start36(const AudioMapKey& key, AudioMgr& audio, int16_t* status);
    void Next(int16_t* time, int16_t* cue);
    // Releases active data (a Sync resource stays loaded for the resource manager).
    void Stop();

    MemHandle Data() const { return mData; }
    bool Active() const { return mActive; }
    int32_t Cursor() const { return mCursor; }

private:
    // Releases whatever is held, active or not.
    void Release();

    MemHandle mData;
    bool mOwned = false; // read by the player (type 73), else a Sync resource
    uint16_t mResource = 0;
    int32_t mCursor = -1;
    AudioMapKey mKey{-1, 0, 0, 0, 0};
    bool mActive = false;
    bool mKeyed = false;
};
