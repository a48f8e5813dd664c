// The Standard MIDI File reader of the MIDI player: walks the tracks of a song and merges
// them into one time-ordered stream of short channel messages, in stream ticks of 1/60
// second, with the channels remapped to the range of the configured synthesizer type and
// the tracks meant for other synthesizers left out.
//
// The song is outside input: every length is checked against the song's bytes, a track
// ends at its chunk's end, and a file that is damaged is refused with the reason
// (Problem). Event times go through one tempo map built from every tempo event by its file
// time (in format 1 only track 0's tempo events count, as the format has it), starting at
// 500000 microseconds per quarter note for every song, so the deltas handed out never go
// backwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SmfParser {
public:
    static constexpr int kMaxTracks = 18;
    static constexpr int kChannels = 16;
    static constexpr uint32_t kStreamTickMicroseconds = 16666;
    static constexpr uint32_t kDefaultTempo = 500000; // microseconds per quarter note
    // A track whose next event lies this many stream ticks in or later is done.
    static constexpr uint32_t kEndTime = 1000000;

    // Chooses the channel range of the synthesizer type and clears the channel map.
    void SmfInit(int synthType);
    // Takes a song: true when it is ready to play, false when refused (Problem says why).
    // The bytes must stay where they are while the song is read.
    bool SmfLoad(const uint8_t* data, size_t size);
    // The next event: its delta in stream ticks from the event before and its event word
    // (status | data1 << 8 | data2 << 16, the channel remapped); false at the song's end.
    bool SmfNextEvent(uint32_t* delta, uint32_t* event);

    const std::string& Problem() const { return mProblem; }
    int SynthType() const { return mSynthType; }
    int TrackCount() const { return static_cast<int>(mTracks.size()); }
    bool TrackEnabled(int track) const;
    // The output channel of a file channel.
    uint8_t OutputChannel(int fileChannel) const { return mChannelMap[fileChannel & 0x0F]; }

    // A variable-length quantity of at most four bytes; a fourth byte with its high bit
    // set makes it invalid and gives 0 (the four bytes are taken). False when the bytes end
    // before the quantity does.
    static bool ReadQuantity(const uint8_t*& p, const uint8_t* end, uint32_t& value);

private:
    struct Track {
        const uint8_t* pos = nullptr;
        const uint8_t* end = nullptr;
        bool ended = false;
        bool enabled = true;
        uint8_t runningStatus = 0;
        uint8_t pending = 0;
        uint32_t fileTime = 0; // absolute, in file ticks
        uint32_t nextTime = 0; // of its next event, in stream ticks
    };
    struct TempoSegment {
        uint32_t fileTime;
        uint32_t microsecondsPerTick;
        uint64_t startMicroseconds;
    };

    bool Refuse(std::string problem);
    void BuildTempoMap(uint16_t format);
    uint32_t StreamTime(uint32_t fileTime) const;
    // Reads up to the track's next channel event (its first byte becomes pending).
    void Advance(Track& track);
    void ApplyNameFilter(Track& track, const uint8_t* name, uint32_t length) const;
    // Reads the pending event whole; false when the track ended inside it.
    bool ReadEvent(Track& track, uint8_t& status, uint8_t& data1, uint8_t& data2);
    void BuildChannelMap(const bool (&used)[kChannels]);

    int mSynthType = 11;
    uint8_t mLow = 12;
    uint8_t mHigh = 14;
    uint8_t mChannelMap[kChannels] = {};
    uint16_t mDivision = 0;
    std::vector<Track> mTracks;
    std::vector<TempoSegment> mTempo;
    uint32_t mLastTime = 0;
    bool mSameTime = false;
    int mCurrent = -1;
    std::string mProblem;
};
