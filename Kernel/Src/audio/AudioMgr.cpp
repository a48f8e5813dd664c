/*
 * Opens the effects and speech volumes, finds samples by number or by message key, and hands them
 * out as LocatedSample records with a parsed header. A lookup prefers patch files and falls back
 * to a volume offset taken from a map, which MapBytes loads on first use and keeps until the
 * volumes are closed or reopened. The caller gives each located sample back through
 * ReleaseLocated. One manager at a time owns the volumes through gVolumesOwner, and a locked copy
 * of the effects map serves lookups on other threads.
 */
#include "AudioMgr.h"

#include "Config.h"
#include "KernelErrorMgr.h"
#include "KernelExit.h"
#include "MemoryMgr.h"
#include "ResFile.h"
#include "ResType.h"
#include "ResVolume.h"
#include "ResourceMgr.h"
#include "Singletons.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {
// The manager constructed last. Free functions reach the volumes through it, as the callbacks they
// serve as carry no object.
AudioMgr* gVolumesOwner = nullptr;

// A copy of map 65535 for the resource side's lookups on any thread.
std::mutex gSfxMapLock;
// Guarded by gSfxMapLock. Filled when MapBytes loads the effects map and emptied by DropMaps;
// empty means not loaded.
std::vector<uint8_t> gSfxMapCopy;

void ReopenVolumes() {
    if (gVolumesOwner != nullptr)
        gVolumesOwner->OpenAudioVolumes();
}

int OpenVolumeFile(const char* key, const char* name, std::string* path) {
    // A missing setting counts as an empty folder name. The full path goes back through path even
    // when the open fails.
    const char* folder = GetConfigString(key, 0);
    *path = ResFolderPrefix(folder != nullptr ? folder : "") + name;
    return ResFileOpen(*path);
}

// True for sources where the sample has a file of its own, which LocateByNumber keeps open and
// reads from directly.
bool IsSeparateFile(ResSource source) {
    return source == ResSource::kPatch || source == ResSource::kWavePatch ||
           source == ResSource::kPatch36 || source == ResSource::kConfig;
}
} // namespace

// Offsets count from the start of the sample, and base shifts them to its place in the block or
// file. The count is cut to what is available, so a read near the end comes back short. A non-null
// handle takes precedence over the file.
int64_t LocatedSampleSource::ReadAt(void* buffer, uint64_t count, int64_t offset) const {
    if (offset < 0 || offset >= mSample.available)
        return 0;
    const uint64_t n = std::min<uint64_t>(count, static_cast<uint64_t>(mSample.available - offset));
    if (!mSample.handle.IsNull()) {
        const auto* data = static_cast<const uint8_t*>(mSample.handle.Pointer());
        std::memcpy(buffer, data + mSample.base + offset, n);
        return static_cast<int64_t>(n);
    }
    return ResFileReadAt(mSample.fd, buffer, n, mSample.base + offset);
}

// Answers from the copied map when there is one. Only the main thread may load the map on demand;
// another thread that comes before the load gets -1.
int64_t AudioEffectsLookup(uint16_t number) {
    {
        std::lock_guard<std::mutex> guard(gSfxMapLock);
        if (!gSfxMapCopy.empty() || !IsKernelMainThread() || gVolumesOwner == nullptr)
            return FindSfxMapOffset(gSfxMapCopy.data(), gSfxMapCopy.size(), number);
    }
    // Called after the guard's scope has ended, because loading the map locks gSfxMapLock again in
    // MapBytes and a std::mutex must not be locked twice by one thread.
    return gVolumesOwner->FindAudioOffset(number);
}

AudioMgr::AudioMgr() {
    gVolumesOwner = this;
    ResourceMgr::SetAudioVolumesReopen(ReopenVolumes);
}

AudioMgr::~AudioMgr() {
    mSync.Stop();
    // A manager that has been replaced as owner must not close the volumes or remove the callback
    // its successor relies on.
    if (gVolumesOwner == this) {
        gVolumesOwner = nullptr;
        ResourceMgr::SetAudioVolumesReopen(nullptr);
        CloseAudioVolumes();
    }
}

void AudioMgr::CloseAudioVolumes() {
    ResVolumes& vols = ResVolumes::Get();
    if (vols.EffectsVolume() >= 0)
        ResFileClose(vols.EffectsVolume());
    // Setting -1 keeps a later close or reopen from closing the same descriptor again.
    vols.SetEffectsVolume(-1, nullptr);
    if (vols.SpeechVolume() >= 0)
        ResFileClose(vols.SpeechVolume());
    vols.SetSpeechVolume(-1);
    DropMaps();
}

// Returns the cached bytes of a map, loading them on first use, or null when the resource cannot
// be had. The pointer leads into mMaps, so do not hold it across DropMaps.
const std::vector<uint8_t>* AudioMgr::MapBytes(uint16_t number) {
    for (const LoadedMap& m : mMaps)
        if (m.number == number)
            return &m.bytes;
    if (gResourceMgr == nullptr || !gResourceMgr->Exists(kResMap, number))
        return nullptr;
    MemHandle h(gResourceMgr->Get(kResMap, number, 0));
    if (h.IsNull())
        return nullptr;
    // Held until DropMaps, which releases each cached map once. A map added to mMaps without this
    // lock would upset that balance.
    gResourceMgr->Lock(kResMap, number);
    const auto* data = static_cast<const uint8_t*>(h.Pointer());
    mMaps.push_back({number, std::vector<uint8_t>(data, data + h.Size())});
    if (number == kSfxMapNumber) {
        std::lock_guard<std::mutex> guard(gSfxMapLock);
        // Copied under the lock, since another thread may be searching the old contents in
        // AudioEffectsLookup.
        gSfxMapCopy = mMaps.back().bytes;
    }
    return &mMaps.back().bytes;
}

void AudioMgr::DropMaps() {
    for (const LoadedMap& m : mMaps)
        if (gResourceMgr != nullptr)
            gResourceMgr->Release(kResMap, m.number);
    mMaps.clear();
    std::lock_guard<std::mutex> guard(gSfxMapLock);
    gSfxMapCopy.clear();
}

// Also serves as the reopen callback, so it first closes whatever is open. The result is the
// speech descriptor only; a failed effects volume shows in ResVolumes, not here.
int32_t AudioMgr::OpenAudioVolumes() {
    ResVolumes& vols = ResVolumes::Get();
    if (vols.EffectsVolume() >= 0)
        ResFileClose(vols.EffectsVolume());
    std::string path;
    const int sfx = OpenVolumeFile("ressfx", "RESOURCE.SFX", &path);
    // Every loaded map goes: the effects index, and the speech maps with the speech volume.
    DropMaps();
    // The lookup is registered only with an open volume. The maps are already dropped by now, so
    // the first lookup loads the index anew instead of using offsets of the previous volume.
    vols.SetEffectsVolume(sfx, sfx >= 0 ? AudioEffectsLookup : nullptr, path);
    if (vols.SpeechVolume() >= 0)
        ResFileClose(vols.SpeechVolume());
    const int aud = OpenVolumeFile("resaud", "RESOURCE.AUD", &path);
    vols.SetSpeechVolume(aud);
    return aud;
}

int32_t AudioMgr::FindAudioOffset(int32_t number) {
    if (ResVolumes::Get().EffectsVolume() < 0)
        return -1;
    const std::vector<uint8_t>* map = MapBytes(kSfxMapNumber);
    if (map == nullptr)
        return -1;
    const int64_t at = FindSfxMapOffset(map->data(), map->size(), number);
    // Offsets beyond INT32_MAX do not fit the return type and count as not found.
    return at >= 0 && at <= INT32_MAX ? static_cast<int32_t>(at) : -1;
}

// Gives the offset of the lip-sync block, not of the audio, and its size when size is not null. An
// entry without such a block, or with an empty one, counts as not found.
int32_t AudioMgr::FindAudio36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                              int32_t* size) {
    // Module 65535 is excluded because that map is the effects index, whose entries have another
    // layout.
    if (ResVolumes::Get().SpeechVolume() < 0 || module < 0 || module >= kSfxMapNumber)
        return -1;
    const std::vector<uint8_t>* map = MapBytes(static_cast<uint16_t>(module));
    Audio36Entry entry;
    if (map == nullptr ||
        !FindModuleMapEntry(map->data(), map->size(), {module, noun, verb, cond, seq}, entry) ||
        !entry.hasSync || entry.syncSize == 0 || entry.offset > INT32_MAX)
        return -1;
    if (size != nullptr)
        *size = static_cast<int32_t>(entry.syncSize);
    return static_cast<int32_t>(entry.offset);
}

int32_t AudioMgr::FindAudio36Offset(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                    int32_t seq) {
    if (ResVolumes::Get().SpeechVolume() < 0 || module < 0 || module >= kSfxMapNumber)
        return -1;
    const std::vector<uint8_t>* map = MapBytes(static_cast<uint16_t>(module));
    const AudioMapKey key{module, noun, verb, cond, seq};
    Audio36Entry entry;
    if (map == nullptr || !FindModuleMapEntry(map->data(), map->size(), key, entry))
        return -1;
    const int64_t at = entry.AudioOffset();
    // The lookup has a side effect: once the key is listed, it is passed to mSync, so calling this
    // just to test for a sample also changes the sync state.
    mSync.Prepare(key, *this);
    return at <= INT32_MAX ? static_cast<int32_t>(at) : -1;
}

void AudioMgr::MakeAudio36Name(int32_t type, char* out, int32_t module, int32_t noun, int32_t verb,
                               int32_t cond, int32_t seq) {
    MakeAudio36FileName(type, out, {module, noun, verb, cond, seq});
}

int32_t AudioMgr::GetSoundResourceType(int32_t number) {
    if (gResourceMgr == nullptr || number < 0 || number > 0xFFFF || IsInitialized() == 0)
        return kResSound;
    const auto n = static_cast<uint16_t>(number);
    // Both audio and wave resources are reported as kResAudio; LocateByNumber later tries the two
    // types itself.
    return gResourceMgr->Exists(kResAudio, n) || gResourceMgr->Exists(kResWave, n) ? kResAudio
                                                                                   : kResSound;
}

// Grows the buffer when needed but never shrinks it. The result is the size asked for, not the
// size held: asking 4096 of an 8192-byte buffer returns 4096. Without a memory manager it is 0.
uint32_t AudioMgr::EnsureBuffer(MemHandle& handle, uint32_t size) {
    if (gMemoryMgr == nullptr)
        return 0;
    if (handle.IsNull())
        handle = MemHandle(gMemoryMgr->Alloc(MemType::Audio_Buffer | kMemMovable, size));
    else if (handle.Size() < size)
        handle.Realloc(size);
    return size;
}

uint16_t AudioMgr::StartSync(int32_t number, int16_t* cue) {
    return mSync.Start(number, cue);
}
int32_t AudioMgr::StartSync36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                              int16_t* cue) {
    return mSync.Start36({module, noun, verb, cond, seq}, *this, cue);
}
void AudioMgr::NextSync(int16_t* time, int16_t* cue) {
    mSync.Next(time, cue);
}
void AudioMgr::StopSync() {
    mSync.Stop();
}

// Relies on Fatal not returning: the messages follow each other without a return, and callers go
// on to report success. A null what selects the message with the number.
void AudioMgr::ReadHeaderOrFatal(LocatedSample& sample, const char* what, int32_t number) {
    const AudioHeaderStatus status = ReadAudioHeader(LocatedSampleSource(sample), sample.format);
    if (status == AudioHeaderStatus::kOk)
        return;
    // Released before the error is raised, so the file or locked block is not left behind.
    ReleaseLocated(sample);
    if (status == AudioHeaderStatus::kCompressedWave)
        KernelErrorMgr::Fatal("Can't play compressed WAVE audio");
    if (what != nullptr)
        KernelErrorMgr::Fatal("Invalid audio file format: %s", what);
    KernelErrorMgr::Fatal("Invalid audio file format: %d", number);
}

// Closes the file only when the sample owns it, because the volume descriptors are shared and must
// stay open. The fields are reset, so a second call finds nothing to release.
void AudioMgr::ReleaseLocated(LocatedSample& sample) {
    if (sample.ownsFile && sample.fd >= 0)
        ResFileClose(sample.fd);
    sample.fd = -1;
    sample.ownsFile = false;
    if (!sample.handle.IsNull() && sample.handle.IsValid())
        sample.handle.Unlock();
    sample.handle = MemHandle();
}

// Tries four places in order: a block already in memory, a separate patch file, another resource
// that has to be loaded, and last the effects volume. Audio comes before wave in each search by
// type. False means not found; a sample that is found but has a bad header is fatal.
bool AudioMgr::LocateByNumber(int32_t number, LocatedSample& sample) {
    sample = LocatedSample();
    if (gResourceMgr == nullptr || number < 0 || number > 0xFFFF)
        return false;
    const auto n = static_cast<uint16_t>(number);
    const int types[2] = {kResAudio, kResWave};
    auto inMemory = [&](int type, uint16_t h) {
        sample.handle = MemHandle(h);
        // Keeps the block in place while the sample is in use; ReleaseLocated undoes it.
        sample.handle.Lock();
        sample.resType = type;
        sample.available = sample.handle.Size();
    };
    bool found = false;
    for (int type : types) {
        if (const uint16_t h = gResourceMgr->Find(type, n); h != 0) {
            inMemory(type, h);
            found = true;
            break;
        }
    }
    // A separate patch file is read while it plays; a resource of the volumes is loaded.
    for (int i = 0; !found && i < 2; ++i) {
        ResType* rt = ResTypeOf(types[i]);
        LocatedEntry entry;
        const int fd = rt != nullptr ? rt->ThreadLocate(n, nullptr, entry) : -1;
        if (fd < 0)
            continue;
        // A source of kSfxVol matches neither branch and is left to the map lookup after the loop.
        if (IsSeparateFile(entry.source)) {
            if (rt->ReadHeader(entry) != ResHeaderStatus::kOk) {
                // A patch with an unusable header is closed and passed over, so the next type or
                // the volume can still supply the sample.
                ResVolumes::Get().CloseFile(fd);
                continue;
            }
            sample.fd = fd;
            sample.ownsFile = true;
            sample.base = entry.dataOffset;
            sample.available = entry.fileLength - entry.dataOffset;
            found = true;
        } else if (entry.source != ResSource::kSfxVol) {
            // Only the source was of interest here; Get fetches the resource on its own.
            ResVolumes::Get().CloseFile(fd);
            if (const uint16_t h = gResourceMgr->Get(types[i], n, 1); h != 0) {
                sample.handle = MemHandle(h);
                sample.resType = types[i];
                sample.available = sample.handle.Size();
                found = true;
            }
        }
    }
    if (!found) {
        const int32_t at = FindAudioOffset(number);
        if (at < 0)
            return false;
        // ownsFile stays false, as this descriptor belongs to ResVolumes.
        sample.fd = ResVolumes::Get().EffectsVolume();
        sample.base = at;
        // The map gives no sample length, so everything up to the end of the volume counts as
        // available, and the sample's own header sets the real size. An offset past the end gives
        // 0 and the header check then fails.
        sample.available = std::max<int64_t>(ResFileLength(sample.fd) - at, 0);
    }
    ReadHeaderOrFatal(sample, nullptr, number);
    return true;
}

// Looks for a patch file named after the key, then for the key in the speech volume's map.
// sample.name is set before the search, so it is filled in even when the result is false.
bool AudioMgr::LocateByKey(const AudioMapKey& key, LocatedSample& sample) {
    sample = LocatedSample();
    char name[16];
    MakeAudio36FileName(kResAudio, name, key);
    sample.name = name;
    // A name-addressed patch file, its data where the type's header rule puts them.
    ResType* rt = ResTypeOf(kResAudio36);
    LocatedEntry entry;
    std::string patchName = name;
    // The search goes by patchName here; 0xFFFF fills the place of a number.
    const int fd = rt != nullptr ? rt->ThreadLocate(0xFFFF, &patchName, entry) : -1;
    const bool patch = fd >= 0 && entry.source == ResSource::kPatch36;
    // A descriptor that will not be used is closed first. Unlike in LocateByNumber, a patch with a
    // bad header is fatal and does not fall back to the volume.
    if (fd >= 0 && (!patch || rt->ReadHeader(entry) != ResHeaderStatus::kOk)) {
        ResVolumes::Get().CloseFile(fd);
        if (patch)
            KernelErrorMgr::Fatal("Invalid audio file format: %s", name);
    }
    if (patch) {
        sample.fd = fd;
        sample.ownsFile = true;
        sample.base = entry.dataOffset;
        sample.available = std::max<int64_t>(entry.fileLength - entry.dataOffset, 0);
    } else {
        // Taken only without a patch; besides the offset, this call prepares lip-sync for the key.
        const int32_t at = FindAudio36Offset(key.module, key.noun, key.verb, key.cond, key.seq);
        if (at < 0)
            return false;
        sample.fd = ResVolumes::Get().SpeechVolume();
        sample.base = at;
        sample.available = std::max<int64_t>(ResFileLength(sample.fd) - at, 0);
    }
    ReadHeaderOrFatal(sample, name, 0);
    return true;
}
