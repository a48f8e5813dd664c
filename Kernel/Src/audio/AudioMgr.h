// The digital-audio manager as the rest of the kernel sees it: samples addressed by
// resource number (types 12 and 13) and owner, or by message key (module, noun, verb,
// condition, sequence); mixer-wide settings, volume, fades, pan and distortion; the
// lip-sync data of the audio module. One object exists while audio is up (gAudioMgr); the
// waveOut and the DirectSound managers derive from it. Every operation takes the
// manager's own lock.
//
// Terms: owner 0 matches any owner; volume 0 to 127 (0x80 added at start marks the tracked
// sample); ticks are 1/60 s; out receives a value and the result says whether the sample
// was found. Samples started by number are never found by key, nor the reverse.
//
// The base keeps what every manager shares: the two audio volumes and their maps, the
// patch file names of message-keyed samples, the location of a sample and its header,
// and the lip-sync player. The device side (mixing, streams, completion) belongs to the
// managers; its operations answer 0 here.
#pragma once

#include "AudioFormat.h"
#include "AudioMap.h"
#include "KernelObject.h"
#include "LipSync.h"
#include "MemHandle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A VMD sound track handed to StartStream: a looping in-memory sample without a header.
struct AudioStreamBuffer {
    MemHandle handle;
    int32_t rate = 22050;
    int32_t bits = 16;
    int32_t channels = 1;
    int32_t volume = 127;
};

// Where a located sample's bytes are: a memory block, a file of its own (closed with
// the sample), or a shared audio volume; base is the sample's first byte in the file.
struct LocatedSample {
    MemHandle handle;
    int resType = -1; // the resource type of a sample in memory
    int fd = -1;
    bool ownsFile = false;
    int64_t base = 0;
    int64_t available = 0; // bytes from base to the end of the file or block
    std::string name;      // the patch file name of a key (for messages)
    AudioSampleFormat format;
};

// The positional reader of a located sample.
class LocatedSampleSource : public AudioByteSource {
public:
    explicit LocatedSampleSource(const LocatedSample& sample) : mSample(sample) {}
    int64_t Size() const override { return mSample.available; }
    int64_t ReadAt(void* buffer, uint64_t count, int64_t offset) const override;

private:
    const LocatedSample& mSample;
};

class AudioMgr : public KernelObject {
public:
    AudioMgr();
    ~AudioMgr() override;
    AudioMgr(const AudioMgr&) = delete;
    AudioMgr& operator=(const AudioMgr&) = delete;

    // Streams: the VMD sound track and the robot's sound blocks.
    virtual int32_t StartStream(const AudioStreamBuffer&) { return 0; }
    virtual int32_t GetStreamSample() { return 0; }
    virtual int32_t StopStream() { return 0; }
    virtual int32_t FeedRobotAudio(MemHandle, int32_t, int32_t) { return 0; }
    virtual int32_t GetRobotAudioStatus(int32_t*, int32_t*, int32_t*, int32_t*, int32_t*) {
        return 0;
    }
    // The memory manager's calls: frees the memory of one playing in-memory sample (-4:
    // one played by number, -1: any), 1 when one was released; the 0x400 lock mark of the
    // first in-memory sample of the number.
    virtual int32_t ReleaseSampleMemory(int32_t) { return 0; }
    virtual int32_t IsSampleUnlocked(int32_t) { return 0; }
    // The offset of sample n in RESOURCE.SFX through audio map 65535, -1 when absent.
    virtual int32_t FindAudioOffset(int32_t number);
    // (Re)opens RESOURCE.SFX and RESOURCE.AUD in the folders of "ressfx" and "resaud",
    // dropping the loaded audio maps; answers the speech volume's descriptor (-1: none).
    virtual int32_t OpenAudioVolumes();
    // Index operations: a channel, -1 all, -2 none, -3 the stream channels.
    virtual int32_t ResumeChannel(int32_t) { return 0; }
    virtual int32_t PauseChannel(int32_t) { return 0; }
    virtual void RemoveChannel(int32_t) {}
    virtual void Terminate() {}
    // Reads the configuration and opens the device: 1 ready, 0 no device.
    virtual int32_t Init() { return 0; }
    virtual void TopUp() {}
    virtual void BuffersDone(int32_t) {}
    virtual void Spare() {}
    // Allocates the handle (memory type 80) or grows it to at least size bytes; the size.
    virtual uint32_t EnsureBuffer(MemHandle& handle, uint32_t size);
    virtual void Open() { Init(); }
    virtual void Close() { Terminate(); }
    // Samples read from a file while they play.
    virtual int32_t CountStreamedSamples() { return 0; }
    virtual int32_t GetStreamPosition() { return 0; }
    virtual void Service() {}
    virtual void SuspendDevice() {}
    virtual void ResumeDevice() {}

    // Samples in the mixer; 1 once the output device is open.
    virtual int32_t GetActiveCount() = 0;
    virtual int32_t IsInitialized() = 0;
    // Stored when above 0; answers the limit in force.
    virtual int32_t SetStreamLimit(int32_t limit) = 0;

    // At most 8 samples play at once; a non-zero owner first stops its other samples; a
    // paused sample already in the mixer is resumed. Answers the length in ticks + 1, 0
    // when not started. Preload is Play with paused 1.
    virtual int32_t Play(int32_t number, int32_t loop, int32_t volume, int32_t owner,
                         int32_t paused) = 0;
    virtual int32_t Play36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                           int32_t loop, int32_t volume, int32_t paused) = 0;
    virtual int32_t Preload(int32_t number, int32_t loop, int32_t volume, int32_t owner) = 0;
    virtual int32_t Preload36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                              int32_t loop, int32_t volume) = 0;
    virtual int32_t StopAll() = 0;
    // 0 when not found.
    virtual int32_t Stop(int32_t number, int32_t owner) = 0;
    virtual int32_t Stop36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                           int32_t seq) = 0;
    virtual int32_t SetLoop(int32_t number, int32_t loop, int32_t owner) = 0;
    virtual int32_t SetLoop36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                              int32_t loop) = 0;
    // The paused span does not count towards the play positions.
    virtual int32_t PauseAll() = 0;
    virtual int32_t ResumeAll() = 0;
    virtual int32_t Pause(int32_t number, int32_t owner) = 0;
    virtual int32_t Resume(int32_t number, int32_t owner) = 0;
    virtual int32_t Pause36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                            int32_t seq) = 0;
    virtual int32_t Resume36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                             int32_t seq) = 0;
    // out = elapsed mixer ticks, 0 to 0xFFFE; 0 when nothing plays.
    virtual int32_t GetGlobalPosition(int32_t* out) = 0;
    virtual int32_t GetPosition(int32_t number, int32_t* out, int32_t owner) = 0;
    virtual int32_t GetPosition36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                  int32_t seq, int32_t* out) = 0;

    // The output format: fixed (clamped to the device), following the samples, or read.
    virtual int32_t SetRate(int32_t rate) = 0;
    virtual int32_t ResetRate() = 0;
    virtual int32_t GetRate() = 0;
    virtual int32_t SetBits(int32_t bits) = 0;
    virtual int32_t ResetBits() = 0;
    virtual int32_t GetBits() = 0;
    virtual int32_t SetChannels(int32_t channels) = 0;
    virtual int32_t ResetChannels() = 0;
    virtual int32_t GetChannels() = 0;
    // 1 (the default) averages when mixing, 0 adds with saturation.
    virtual int32_t GetAutoVolAdjust() = 0;
    virtual int32_t SetAutoVolAdjust(int32_t mode) = 0;
    // A non-zero value clears its bits in the output samples.
    virtual int32_t SetGlobalDistort(int32_t value) = 0;
    virtual int32_t SetDistort(int32_t number, int32_t value, int32_t owner) = 0;
    virtual int32_t SetDistort36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                 int32_t seq, int32_t value) = 0;

    // Volumes are clamped to 127; out = the volume (the fade value while fading).
    virtual int32_t GetGlobalVolume() = 0;
    virtual int32_t SetGlobalVolume(int32_t volume) = 0;
    virtual int32_t GetVolume(int32_t number, int32_t* out, int32_t owner) = 0;
    virtual int32_t GetVolume36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                int32_t seq, int32_t* out) = 0;
    virtual int32_t SetVolume(int32_t number, int32_t volume, int32_t owner) = 0;
    virtual int32_t SetVolume36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                int32_t seq, int32_t volume) = 0;
    // 1 when not found; step 0 sets the volume at once.
    virtual int32_t Fade(int32_t number, int32_t target, int32_t ticksPerStep, int32_t step,
                         int32_t stopAtEnd, int32_t owner) = 0;
    virtual int32_t Fade36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                           int32_t target, int32_t ticksPerStep, int32_t step,
                           int32_t stopAtEnd) = 0;
    virtual int32_t GetTrackedSample() = 0;
    // Pan 0 to 100 (50 centre), remembered for a sample not yet playing; StopPan sets -1.
    virtual int32_t SetPan(int32_t number, int32_t pan, int32_t owner) = 0;
    virtual int32_t SetPan36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                             int32_t pan) = 0;
    virtual int32_t StopPan(int32_t number, int32_t owner) = 0;
    virtual int32_t StopPan36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                              int32_t seq) = 0;
    // The set is ignored when the configuration forced the flag; answers the flag in force.
    virtual int32_t GetDACCritical() = 0;
    virtual int32_t SetDACCritical(int32_t flag) = 0;

    // Samples of a number now in the mixer: lock 1 clears their purgeable mark, lock 0
    // sets it (1 when one was found); UnloadSample stops them all.
    virtual int32_t LockSample(int32_t number, int32_t lock) = 0;
    virtual void UnloadSample(int32_t number) = 0;
    // The 12-character patch file name of a message-addressed sample of the type (14: sync)
    // into out (13 bytes).
    virtual void MakeAudio36Name(int32_t type, char* out, int32_t module, int32_t noun,
                                 int32_t verb, int32_t cond, int32_t seq);
    // Offset of the key's sample in the speech volume, -1 when absent.
    // Also prepares the lip-sync data of the key.
    virtual int32_t FindAudio36Offset(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                      int32_t seq);
    // The entry's offset and its lip-sync block size through the module's audio map (type
    // 16); -1 when the entry is missing or has no lip-sync block.
    virtual int32_t FindAudio36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                int32_t seq, int32_t* size);
    // The resource type of sound n: 13 when a digital version exists and digital audio is
    // on, else 4.
    virtual int32_t GetSoundResourceType(int32_t number);

    // Lip-sync data: StartSync loads sync resource n (type 14) after stopping the running
    // data (its handle, 0 when missing; cue 0, or -1 on failure); StartSync36 that of a key
    // (1 found, -1 not; the same key again restarts it); NextSync gives the next pair, both
    // -1 at the end, when the data are released; StopSync releases them.
    virtual uint16_t StartSync(int32_t number, int16_t* cue);
    virtual int32_t StartSync36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                                int32_t seq, int16_t* cue);
    virtual void NextSync(int16_t* time, int16_t* cue);
    virtual void StopSync();

    LipSync& Sync() { return mSync; }

protected:
    // Locates a sample by number or by key and reads its header; false when it cannot be
    // found. An unreadable header ends the program ("Invalid audio file format"), a
    // compressed WAVE too ("Can't play compressed WAVE audio").
    bool LocateByNumber(int32_t number, LocatedSample& sample);
    bool LocateByKey(const AudioMapKey& key, LocatedSample& sample);
    // Closes a file the sample owns and unlocks its memory.
    static void ReleaseLocated(LocatedSample& sample);
    // The bytes of a loaded audio map (the map is loaded and held resident); empty when
    // it does not exist.
    const std::vector<uint8_t>* MapBytes(uint16_t number);
    void DropMaps();
    // Closes both volumes and drops the maps.
    void CloseAudioVolumes();

private:
    void ReadHeaderOrFatal(LocatedSample& sample, const char* what, int32_t number);

    struct LoadedMap {
        uint16_t number;
        std::vector<uint8_t> bytes;
    };
    std::vector<LoadedMap> mMaps;
    LipSync mSync;
};

// The effects volume's index for the resource side (any thread): answers from map 65535
// once the audio manager has read it.
int64_t AudioEffectsLookup(uint16_t number);
