/*
 * Turns a Standard MIDI File into one merged stream of short messages for one synthesizer type.
 * SmfInit sets the type and its channel range, SmfLoad checks the chunks, builds the tempo and
 * channel maps and primes the tracks, and SmfNextEvent then returns events until it gives false. A
 * primed track holds its next message half read: Advance stores the first byte and the time, and
 * ReadEvent takes the rest. The tracks point into the caller's data, which must stay in place
 * while events are drawn.
 */
#include "SmfParser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr uint8_t kSysex = 0xF0;
constexpr uint8_t kSysexContinued = 0xF7;
constexpr uint8_t kMeta = 0xFF;
constexpr uint8_t kMetaTrackName = 0x03;
constexpr uint8_t kMetaEndOfTrack = 0x2F;
constexpr uint8_t kMetaTempo = 0x51;
constexpr uint32_t kHeaderChunkMin = 6;
constexpr size_t kChunkHead = 8;
constexpr uint8_t kTypeDrumChannel = 10; // with synthesizer type 11 sent on channel 15
constexpr int kSynthTypeBaseLevel = 11;

uint32_t BE32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}
uint16_t BE16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

// Program change and channel pressure, 0xC0 to 0xDF, carry one data byte; the other channel
// messages carry two.
bool TakesData2(uint8_t status) {
    return (status >= 0x80 && status < 0xC0) || (status >= 0xE0 && status < 0xF0);
}

bool IsChannelStatus(uint8_t status) {
    return status >= 0x80 && status < 0xF0;
}

// Skips length bytes; false (the position left) when fewer remain.
bool Skip(const uint8_t*& p, const uint8_t* end, uint32_t length) {
    if (length > static_cast<size_t>(end - p))
        return false;
    p += length;
    return true;
}

struct ChannelRange {
    int type;
    uint8_t low;
    uint8_t high;
};
constexpr ChannelRange kRanges[] = {{0, 0, 15}, {7, 0, 8}, {20, 0, 8}, {11, 12, 14}, {12, 1, 8}};

// Whether a track-name letter selects the synthesizer type.
bool LetterMatches(char letter, int type) {
    switch (letter) {
    case 'a':
        return type == 0;
    case 'h':
        return type == 7 || type == 20;
    case 'l':
        return type == 11 || type == 20;
    case 'm':
        return type == 12;
    case '*':
        return true;
    default:
        return false;
    }
}

} // namespace

// Must come before SmfLoad, whose channel map and name filter use the type and range set here. A
// type without a range in the table gets channels 12 to 14. The tracks are emptied, so a file has
// to be loaded again afterwards.
void SmfParser::SmfInit(int synthType) {
    mSynthType = synthType;
    mLow = 12;
    mHigh = 14;
    for (const ChannelRange& r : kRanges) {
        if (r.type == synthType) {
            mLow = r.low;
            mHigh = r.high;
        }
    }
    std::memset(mChannelMap, 0, sizeof mChannelMap);
    mTracks.clear();
    mTempo.clear();
}

bool SmfParser::TrackEnabled(int track) const {
    return track >= 0 && track < TrackCount() && mTracks[static_cast<size_t>(track)].enabled;
}

// Collects seven bits a byte while the top bit is set: 0x81 0x48 gives 1 * 128 + 72 = 200. Running
// out of data returns false. A fourth byte that still has its top bit set gives 0 and true, with
// the position after it.
bool SmfParser::ReadQuantity(const uint8_t*& p, const uint8_t* end, uint32_t& value) {
    constexpr int kMaxBytes = 4;
    value = 0;
    for (int i = 0; i < kMaxBytes; ++i) {
        if (p >= end)
            return false;
        const uint8_t b = *p++;
        value = value << 7 | (b & 0x7F);
        if ((b & 0x80) == 0)
            return true;
    }
    value = 0; // "invalid quant"
    return true;
}

bool SmfParser::Refuse(std::string problem) {
    mProblem = std::move(problem);
    mTracks.clear();
    return false;
}

bool SmfParser::SmfLoad(const uint8_t* data, size_t size) {
    mProblem.clear();
    mTracks.clear();
    mTempo.clear();
    mLastTime = 0;
    mSameTime = false;
    mCurrent = -1;
    if (data == nullptr || size < 4 || std::memcmp(data, "MThd", 4) != 0) {
        uint8_t head[4] = {};
        if (data != nullptr)
            std::memcpy(head, data, std::min<size_t>(size, 4));
        char text[40];
        std::snprintf(text, sizeof text, "not a header %02x%02x%02x%02x", head[0], head[1], head[2],
                      head[3]);
        return Refuse(text);
    }
    if (size < kChunkHead + kHeaderChunkMin)
        return Refuse("header cut short");
    // The size is at least 14 from here on, so the header fields can be read and size - kChunkHead
    // cannot wrap.
    const uint32_t headerLength = BE32(data + 4);
    if (headerLength < kHeaderChunkMin || headerLength > size - kChunkHead)
        return Refuse("header length past the end of the data");
    const uint16_t format = BE16(data + 8);
    const uint16_t trackCount = BE16(data + 10);
    mDivision = BE16(data + 12);
    if ((mDivision & 0x8000) != 0)
        return Refuse("SMPTE format");
    // BuildTempoMap divides by the division.
    if (mDivision == 0)
        return Refuse("division of 0");
    if (trackCount > kMaxTracks)
        return Refuse("track table overflow");

    const uint8_t* const end = data + size;
    // Goes by the stated length, so extra bytes in a longer header are passed over.
    const uint8_t* p = data + kChunkHead + headerLength;
    for (int i = 0; i < trackCount; ++i) {
        if (static_cast<size_t>(end - p) < kChunkHead || std::memcmp(p, "MTrk", 4) != 0)
            return Refuse("not a track");
        const uint32_t length = BE32(p + 4);
        p += kChunkHead;
        if (length > static_cast<size_t>(end - p))
            return Refuse("track length past the end of the data");
        Track t;
        t.pos = p;
        t.end = p + length;
        mTracks.push_back(t);
        p += length;
    }

    // Has to precede Advance, which turns file times into stream times through the tempo map.
    BuildTempoMap(format);
    bool used[kChannels] = {};
    for (Track& t : mTracks) {
        Advance(t);
        // Only a track's first message claims a channel; a channel that no track starts on goes to
        // the lowest output. A track is turned off when it has no message to play, has no status,
        // or starts on channel index 15. One that the name filter turned off still claims its
        // channel.
        const uint8_t status = t.pending >= 0x80 ? t.pending : t.runningStatus;
        if (t.ended || status == 0 || (status & 0x0F) == 0x0F)
            t.enabled = false;
        else if (IsChannelStatus(status))
            used[status & 0x0F] = true;
    }
    BuildChannelMap(used);
    // Priming the tracks also wrote mSameTime, so the playback state is set back before the first
    // event is drawn.
    mLastTime = 0;
    mSameTime = false;
    mCurrent = -1;
    return true;
}

// Gives the used channels outputs from the top of the range down, highest channel first, and
// repeats the lowest output once the range is spent. With range 0 to 8 and channels 0, 3 and 9
// used, 9 goes to 8, 3 to 7 and 0 to 6, while the unused ones go to 0.
void SmfParser::BuildChannelMap(const bool (&used)[kChannels]) {
    uint8_t next = mHigh;
    for (int c = kChannels - 1; c >= 0; --c) {
        if (used[c]) {
            mChannelMap[c] = next;
            if (next > mLow)
                --next;
        } else {
            mChannelMap[c] = mLow;
        }
    }
    if (mSynthType == kSynthTypeBaseLevel)
        mChannelMap[kTypeDrumChannel] = 15;
}

// Scans for tempo events with its own pointers, so the tracks stay at their start for Advance.
// Damaged data ends only the scan of that track, and the changes found so far are kept.
void SmfParser::BuildTempoMap(uint16_t format) {
    struct Change {
        uint32_t fileTime;
        uint32_t tempo;
    };
    std::vector<Change> changes;
    for (size_t i = 0; i < mTracks.size(); ++i) {
        if (format == 1 && i > 0)
            break; // track 0 holds the tempo map of a format 1 file
        const uint8_t* p = mTracks[i].pos;
        const uint8_t* const end = mTracks[i].end;
        uint32_t time = 0;
        uint8_t running = 0;
        while (p < end) {
            uint32_t delta = 0;
            if (!ReadQuantity(p, end, delta) || p >= end)
                break;
            time = std::min<uint64_t>(uint64_t{time} + delta, UINT32_MAX);
            const uint8_t b = *p++;
            uint32_t length = 0;
            if (b == kSysex || b == kSysexContinued) {
                if (!ReadQuantity(p, end, length) || !Skip(p, end, length))
                    break;
            } else if (b == kMeta) {
                if (p >= end)
                    break;
                const uint8_t type = *p++;
                if (!ReadQuantity(p, end, length) || length > static_cast<size_t>(end - p))
                    break;
                // The three bytes are microseconds per quarter note: 07 A1 20 is 500000.
                if (type == kMetaTempo && length >= 3)
                    changes.push_back({time, static_cast<uint32_t>(p[0] << 16 | p[1] << 8 | p[2])});
                p += length;
                if (type == kMetaEndOfTrack)
                    break;
            } else {
                // A channel message: its data bytes.
                uint8_t status = running;
                // Counts the bytes still to skip. After a status byte of 0x90 two remain; under
                // running status b is already the first data byte, so one remains.
                uint32_t dataBytes = 0;
                if (b >= 0x80) {
                    status = b;
                    running = b;
                    dataBytes = 1;
                }
                dataBytes += TakesData2(status) ? 1 : 0;
                if (!Skip(p, end, dataBytes))
                    break;
            }
        }
    }
    // Changes can come from several tracks, so they need sorting by time, and the loop below
    // relies on equal times keeping the order in which they were found.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.fileTime < b.fileTime; });
    // This segment at time 0 lets StreamTime find one for every file time.
    mTempo.push_back({0, kDefaultTempo / mDivision, 0});
    for (const Change& c : changes) {
        const TempoSegment& last = mTempo.back();
        // The time up to the change runs at the old rate. With a division of 480, a tempo of
        // 500000 gives 1041 microseconds a tick, so a change at tick 960 starts at 999360.
        const uint64_t start = last.startMicroseconds +
                               uint64_t{c.fileTime - last.fileTime} * last.microsecondsPerTick;
        const uint32_t perTick = c.tempo / mDivision;
        if (c.fileTime == last.fileTime)
            mTempo.back().microsecondsPerTick = perTick; // the later one at the same time holds
        else
            mTempo.push_back({c.fileTime, perTick, start});
    }
}

uint32_t SmfParser::StreamTime(uint32_t fileTime) const {
    auto it = std::upper_bound(mTempo.begin(), mTempo.end(), fileTime,
                               [](uint32_t t, const TempoSegment& s) { return t < s.fileTime; });
    const TempoSegment& s = *(it - 1);
    const uint64_t us =
        s.startMicroseconds + uint64_t{fileTime - s.fileTime} * s.microsecondsPerTick;
    // An event capped at kEndTime is not played, since SmfNextEvent picks only earlier times.
    return static_cast<uint32_t>(std::min<uint64_t>(us / kStreamTickMicroseconds, kEndTime));
}

// A name without an opening bracket leaves the track as it was. With one, the track is on only if
// a letter before the closing bracket, or before the name's end, fits the type: [al] is on for
// types 0, 11 and 20.
void SmfParser::ApplyNameFilter(Track& track, const uint8_t* name, uint32_t length) const {
    const uint8_t* open = static_cast<const uint8_t*>(std::memchr(name, '[', length));
    if (open == nullptr)
        return;
    track.enabled = false;
    for (const uint8_t* c = open + 1; c < name + length && *c != ']'; ++c)
        if (LetterMatches(static_cast<char>(*c), mSynthType))
            track.enabled = true;
}

// Moves to the track's next message, passing over sysex and meta events while adding their deltas
// to the file time. Afterwards pending holds the message's first byte and pos points behind it.
// Running status survives the skipped events.
void SmfParser::Advance(Track& t) {
    if (t.ended)
        return;
    const uint32_t previous = t.nextTime;
    for (;;) {
        uint32_t delta = 0;
        if (!ReadQuantity(t.pos, t.end, delta) || t.pos >= t.end) {
            t.ended = true;
            break;
        }
        t.fileTime =
            static_cast<uint32_t>(std::min<uint64_t>(uint64_t{t.fileTime} + delta, UINT32_MAX));
        const uint8_t b = *t.pos++;
        uint32_t length = 0;
        if (b == kSysex || b == kSysexContinued) {
            if (!ReadQuantity(t.pos, t.end, length) || !Skip(t.pos, t.end, length)) {
                t.ended = true;
                break;
            }
            continue;
        }
        if (b == kMeta) {
            if (t.pos >= t.end) {
                t.ended = true;
                break;
            }
            const uint8_t type = *t.pos++;
            if (!ReadQuantity(t.pos, t.end, length) ||
                length > static_cast<size_t>(t.end - t.pos)) {
                t.ended = true;
                break;
            }
            const uint8_t* body = t.pos;
            t.pos += length;
            if (type == kMetaTrackName)
                ApplyNameFilter(t, body, length);
            else if (type == kMetaEndOfTrack) {
                t.ended = true;
                break;
            }
            continue; // tempo events are in the tempo map
        }
        t.pending = b;
        break;
    }
    if (t.ended) {
        mSameTime = false;
        return;
    }
    t.nextTime = StreamTime(t.fileTime);
    mSameTime = t.nextTime == previous;
}

// Finishes the message Advance began; one that is cut short ends the track and returns false.
// Statuses from 0xF0 up do not become the running status.
bool SmfParser::ReadEvent(Track& t, uint8_t& status, uint8_t& data1, uint8_t& data2) {
    data2 = 0;
    if (t.pending >= 0x80) {
        status = t.pending;
        if (IsChannelStatus(status))
            t.runningStatus = status;
        if (t.pos >= t.end) {
            t.ended = true;
            return false;
        }
        data1 = *t.pos++;
    } else {
        status = t.runningStatus; // below 0x80 without one: a one-data-byte message
        data1 = t.pending;
    }
    if (TakesData2(status)) {
        if (t.pos >= t.end) {
            t.ended = true;
            return false;
        }
        data2 = *t.pos++;
    }
    return true;
}

bool SmfParser::SmfNextEvent(uint32_t* delta, uint32_t* event) {
    for (;;) {
        int chosen = -1;
        // Stays with the current track while its messages share one stream time, so other tracks
        // do not break into them. Otherwise the earliest track is chosen, and at equal times the
        // one with the lowest index, because the comparison is strict.
        if (mSameTime && mCurrent >= 0 && !mTracks[static_cast<size_t>(mCurrent)].ended &&
            mTracks[static_cast<size_t>(mCurrent)].enabled) {
            chosen = mCurrent;
        } else {
            uint32_t best = kEndTime;
            for (size_t i = 0; i < mTracks.size(); ++i) {
                const Track& t = mTracks[i];
                if (t.enabled && !t.ended && t.nextTime < best) {
                    best = t.nextTime;
                    chosen = static_cast<int>(i);
                }
            }
        }
        mSameTime = false;
        if (chosen < 0)
            return false;
        mCurrent = chosen;
        Track& t = mTracks[static_cast<size_t>(chosen)];
        // Taken before Advance overwrites nextTime with that of the following message.
        const uint32_t time = t.nextTime;
        uint8_t status = 0, data1 = 0, data2 = 0;
        if (!ReadEvent(t, status, data1, data2))
            continue;
        // Runs after ReadEvent, because it expects pos to be behind the finished message.
        Advance(t);
        // Status 0x93 with channel 3 mapped to 7 becomes 0x97; with data bytes 0x3C and 0x40 the
        // event is 0x403C97.
        if (IsChannelStatus(status))
            status = static_cast<uint8_t>((status & 0xF0) | mChannelMap[status & 0x0F]);
        *event = static_cast<uint32_t>(status) | static_cast<uint32_t>(data1) << 8 |
                 static_cast<uint32_t>(data2) << 16;
        *delta = time > mLastTime ? time - mLastTime : 0;
        mLastTime = std::max(mLastTime, time);
        return true;
    }
}
