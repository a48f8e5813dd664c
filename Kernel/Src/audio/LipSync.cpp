/*
 * Holds at most one list of timed cues and hands it out one pair per call to Next. Start takes a
 * numbered resource from the resource manager, while Start36 uses a block that Prepare has read
 * into memory of the player's own. mOwned records which of the two is held, and so whether letting
 * go means freeing the block or unlocking the resource. When Next meets the end it stops the list
 * and gives up the data, so a finished list has to be started again.
 */
#include "LipSync.h"

#include "AudioMgr.h"
#include "ByteOrder.h"
#include "Config.h"
#include "MemoryMgr.h"
#include "ResFile.h"
#include "ResType.h"
#include "ResVolume.h"
#include "ResourceMgr.h"
#include "Singletons.h"

namespace {
constexpr int kSkippedBytes = 2;
constexpr uint16_t kListEnd = 0xFFFF;

// Opens a name-addressed patch file; -1 when there is none.
int OpenNamedPatch(const char* name) {
    ResType* type = ResTypeOf(kResSync36);
    const int folder = type != nullptr ? type->FindPatchName(name) : -1;
    if (folder < 0)
        return -1;
    return ResFileOpen(std::string(GetConfigString("patchDir", folder)) + "\\" + name);
}
} // namespace

LipSync::~LipSync() {
    Release();
}

// The null checks on the managers let the destructor run when a manager does not exist; the fields
// are reset either way.
void LipSync::Release() {
    if (mData.IsNull())
        return;
    if (mOwned) {
        if (gMemoryMgr != nullptr && mData.IsValid())
            gMemoryMgr->Free(mData.Number());
    } else if (gResourceMgr != nullptr) {
        gResourceMgr->Unlock(kResSync, mResource);
    }
    mData = MemHandle();
    mOwned = false;
    mKey.module = -1;
    mActive = false;
    mCursor = -1;
}

bool LipSync::Prepare(const AudioMapKey& key, AudioMgr& audio) {
    Release();
    char name[16];
    MakeAudio36FileName(kResSync, name, key);
    int64_t offset = 0, size = 0;
    int fd = OpenNamedPatch(name);
    const bool patch = fd >= 0;
    if (patch) {
        size = ResFileLength(fd);
    } else {
        int32_t blockSize = 0;
        const int32_t at =
            audio.FindAudio36(key.module, key.noun, key.verb, key.cond, key.seq, &blockSize);
        if (at < 0)
            return false;
        // This descriptor belongs to ResVolumes, so it is not closed below; only a patch file
        // opened here is.
        fd = ResVolumes::Get().SpeechVolume();
        offset = at;
        size = blockSize;
    }
    bool ok = false;
    if (size >= kSkippedBytes && gMemoryMgr != nullptr) {
        // A block of 10 bytes leaves 8 for the list, which is two pairs. One of exactly 2 bytes
        // leaves an empty list, which still succeeds without a read if Alloc gives a handle.
        const uint32_t listBytes = static_cast<uint32_t>(size - kSkippedBytes);
        const uint16_t h = gMemoryMgr->Alloc(MemType::Sync | kMemMovable, listBytes);
        MemHandle block(h);
        if (h != 0 && (listBytes == 0 ||
                       ResFileReadAt(fd, block.Pointer(), listBytes, offset + kSkippedBytes) ==
                           static_cast<int64_t>(listBytes))) {
            mData = block;
            mOwned = true;
            mKey = key;
            ok = true;
        } else if (h != 0) {
            // After a short read the block is freed and nothing is held, since the earlier data
            // went at the top.
            gMemoryMgr->Free(h);
        }
    }
    if (patch)
        ResFileClose(fd);
    return ok;
}

uint16_t LipSync::Start(int32_t number, int16_t* status) {
    // The old list goes before the number is checked, so a failed start also ends what was
    // running.
    Release();
    if (gResourceMgr == nullptr || number < 0 || number > 0xFFFF ||
        !gResourceMgr->Exists(kResSync, static_cast<uint16_t>(number))) {
        if (status != nullptr)
            *status = -1;
        return 0;
    }
    mResource = static_cast<uint16_t>(number);
    mData = MemHandle(gResourceMgr->Get(kResSync, mResource, 1));
    mOwned = false;
    mCursor = 0;
    mActive = true;
    mKeyed = false;
    if (status != nullptr)
        *status = 0;
    return mData.Number();
}

int32_t LipSync::Start36(const AudioMapKey& key, AudioMgr& audio, int16_t* status) {
    // Data that Prepare read ahead of time for this key start without another read; a list still
    // running under the same key is rewound.
    if (mData.IsNull() || !mOwned || !(mKey == key)) {
        if (!Prepare(key, audio)) {
            if (status != nullptr)
                *status = -1;
            return -1;
        }
    }
    mCursor = 0;
    mActive = true;
    mKeyed = true;
    if (status != nullptr)
        *status = 0;
    return 1;
}

bool NextSyncPair(const uint8_t* data, size_t size, int32_t& cursor, int16_t& time, int16_t& cue) {
    if (cursor < 0)
        return false;
    const size_t words = size / 2;
    const size_t at = static_cast<size_t>(cursor);
    // The end marker, or a pair cut short by the end of the data.
    if (at + 1 >= words || LoadU16(data + 2 * at) == kListEnd) {
        cursor = -1;
        return false;
    }
    time = static_cast<int16_t>(LoadU16(data + 2 * at));
    cue = static_cast<int16_t>(LoadU16(data + 2 * (at + 1)));
    cursor += 2;
    return true;
}

void LipSync::Next(int16_t* time, int16_t* cue) {
    // The end is reported once, as -1 and -1; later calls return here and leave the caller's
    // variables untouched.
    if (mData.IsNull() || mCursor < 0)
        return;
    int16_t t = -1, c = -1;
    int32_t cursor = mCursor;
    if (NextSyncPair(static_cast<const uint8_t*>(mData.Pointer()), mData.Size(), cursor, t, c)) {
        mCursor = cursor;
    } else {
        Stop();
        // Stop resets the cursor only for data the player owns, so it is set here for a resource
        // as well.
        mCursor = -1;
        t = c = -1;
    }
    if (time != nullptr)
        *time = t;
    if (cue != nullptr)
        *cue = c;
}

void LipSync::Stop() {
    // Data that are prepared but not yet started are inactive, and so stay held.
    if (mData.IsNull() || !mActive)
        return;
    if (mOwned) {
        Release();
        return;
    }
    // A Sync resource stays loaded: it belongs to the resource manager.
    gResourceMgr->Unlock(kResSync, mResource);
    mData = MemHandle();
    mKey.module = -1;
    mActive = false;
}
