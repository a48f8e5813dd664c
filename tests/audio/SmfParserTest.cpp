// The Standard MIDI File reader: the merged event stream, the channel map and the track
// filter of each synthesizer type, the tempo map, and damaged files refused or read only
// inside their bytes. The files come from the kit's writer (SmfWriter).
#include "SmfParser.h"
#include "SmfWriter.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

struct Out {
    uint32_t delta;
    uint32_t event;
    bool operator==(const Out&) const = default;
};

std::vector<Out> Drain(SmfParser& p, size_t limit = 10000) {
    std::vector<Out> out;
    uint32_t d = 0, e = 0;
    while (out.size() < limit && p.SmfNextEvent(&d, &e))
        out.push_back({d, e});
    return out;
}

const uint8_t* Bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

// A parser of the type with the song loaded (expected to load). The reader reads a song in
// place, so the songs are kept for the program's life.
SmfParser Loaded(std::string song, int type = 0) {
    static std::deque<std::string> kept;
    kept.push_back(std::move(song));
    SmfParser p;
    p.SmfInit(type);
    EXPECT_TRUE(p.SmfLoad(Bytes(kept.back()), kept.back().size())) << p.Problem();
    return p;
}

uint32_t Word(uint8_t status, uint8_t d1, uint8_t d2 = 0) {
    return status | d1 << 8 | d2 << 16;
}

} // namespace

TEST(SmfParserTest, MergesTracksInTimeOrderWithDeltasInStreamTicks) {
    // Division 30 at the default tempo: a file tick is 16666 microseconds, one stream tick.
    SmfWriter w;
    w.division = 30;
    w.AddTrack().NoteOn(0, 0, 60).NoteOn(10, 0, 62).NoteOff(20, 0, 60).End();
    w.AddTrack().NoteOn(5, 1, 40).NoteOff(20, 1, 40).End();
    SmfParser p = Loaded(w.Bytes(), 0);
    // Type 0: channels 0 and 1 used map to 14 and 15.
    const std::vector<Out> expected = {
        {0, Word(0x9E, 60, 100)}, {5, Word(0x9F, 40, 100)}, {5, Word(0x9E, 62, 100)},
        {15, Word(0x8F, 40)},     {5, Word(0x8E, 60)},
    };
    EXPECT_EQ(Drain(p), expected);
}

TEST(SmfParserTest, RunningStatusAndOneDataByteMessages) {
    SmfWriter w;
    w.division = 30;
    w.AddTrack()
        .NoteOn(0, 2, 60)
        .Running(1, 64, 90)         // note on under running status
        .Event(1, 0xC2, 5)          // program change: one data byte
        .Running(1, 6, 0, true)     // and again under running status
        .Event(1, 0xE2, 0x10, 0x40) // pitch bend: two
        .End();
    SmfParser p = Loaded(w.Bytes(), 0);
    const std::vector<Out> expected = {
        {0, Word(0x9F, 60, 100)}, {1, Word(0x9F, 64, 90)},     {1, Word(0xCF, 5)},
        {1, Word(0xCF, 6)},       {1, Word(0xEF, 0x10, 0x40)},
    };
    EXPECT_EQ(Drain(p), expected);
}

TEST(SmfParserTest, BaseLevelChannelMap) {
    // Type 11 with channels 0, 1 and 9 used: 9 on 14, 1 on 13, 0 on 12, the rest on 12,
    // and channel 10 always on 15.
    SmfWriter w;
    w.AddTrack().NoteOn(0, 0, 1).End();
    w.AddTrack().NoteOn(0, 1, 1).End();
    w.AddTrack().NoteOn(0, 9, 1).End();
    SmfParser p = Loaded(w.Bytes(), 11);
    const uint8_t expected[16] = {12, 13, 12, 12, 12, 12, 12, 12, 12, 14, 15, 12, 12, 12, 12, 12};
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(p.OutputChannel(c), expected[c]) << "channel " << c;
}

TEST(SmfParserTest, ChannelRangesOfTheSynthesizerTypes) {
    SmfWriter w;
    for (int c : {0, 3, 5})
        w.AddTrack().NoteOn(0, c, 1).End();
    struct Case {
        int type;
        uint8_t c5, c3, c0, unused;
    };
    for (const Case& k : {Case{0, 15, 14, 13, 0}, Case{7, 8, 7, 6, 0}, Case{20, 8, 7, 6, 0},
                          Case{12, 8, 7, 6, 1}, Case{11, 14, 13, 12, 12}}) {
        SmfParser p = Loaded(w.Bytes(), k.type);
        EXPECT_EQ(p.OutputChannel(5), k.c5) << "type " << k.type;
        EXPECT_EQ(p.OutputChannel(3), k.c3) << "type " << k.type;
        EXPECT_EQ(p.OutputChannel(0), k.c0) << "type " << k.type;
        EXPECT_EQ(p.OutputChannel(1), k.unused) << "type " << k.type;
    }
}

TEST(SmfParserTest, TrackNameFilterChoosesTracksPerType) {
    SmfWriter w;
    w.AddTrack().Name(0, "strings [lm]").NoteOn(0, 0, 10).End();
    w.AddTrack().Name(0, "plain name").NoteOn(0, 1, 11).End();
    w.AddTrack().Name(0, "any [*]").NoteOn(0, 2, 12).End();
    w.AddTrack().Name(0, "none []").NoteOn(0, 3, 13).End();
    struct Case {
        int type;
        bool lm;
    };
    for (const Case& k :
         {Case{11, true}, Case{12, true}, Case{20, true}, Case{0, false}, Case{7, false}}) {
        SmfParser p = Loaded(w.Bytes(), k.type);
        EXPECT_EQ(p.TrackEnabled(0), k.lm) << "type " << k.type;
        EXPECT_TRUE(p.TrackEnabled(1));
        EXPECT_TRUE(p.TrackEnabled(2));
        EXPECT_FALSE(p.TrackEnabled(3));
    }
    // The filtered tracks' events are absent from the stream.
    SmfParser p = Loaded(w.Bytes(), 0);
    std::vector<uint32_t> keys;
    for (const Out& o : Drain(p))
        keys.push_back(o.event >> 8 & 0xFF);
    EXPECT_EQ(keys, (std::vector<uint32_t>{11, 12}));
}

TEST(SmfParserTest, TracksStartingOnChannel15OrWithoutStatusAreLeftOut) {
    SmfWriter w;
    w.AddTrack().NoteOn(0, 15, 1).NoteOn(1, 0, 2).End();
    w.AddTrack().Running(0, 3, 4).End(); // data before any status
    w.AddTrack().NoteOn(0, 4, 5).End();
    SmfParser p = Loaded(w.Bytes(), 0);
    EXPECT_FALSE(p.TrackEnabled(0));
    EXPECT_FALSE(p.TrackEnabled(1));
    EXPECT_TRUE(p.TrackEnabled(2));
    const std::vector<Out> expected = {{0, Word(0x9F, 5, 100)}};
    EXPECT_EQ(Drain(p), expected);
}

TEST(SmfParserTest, VariableLengthQuantities) {
    struct Case {
        std::string bytes;
        bool complete;
        uint32_t value;
        size_t taken;
    };
    const Case cases[] = {
        {std::string("\x00", 1), true, 0, 1},
        {"\x7F", true, 0x7F, 1},
        {std::string("\x81\x00", 2), true, 0x80, 2},
        {std::string("\x81\x80\x80\x00", 4), true, 0x200000, 4},
        {"\xFF\xFF\xFF\x7F", true, 0x0FFFFFFF, 4},
        {"\x81\x80\x80\x80\x00", true, 0, 4}, // five bytes: invalid, 0
        {"\x81\x80", false, 0, 2},            // the bytes end first
    };
    for (const Case& c : cases) {
        const uint8_t* p = Bytes(c.bytes);
        uint32_t v = 12345;
        EXPECT_EQ(SmfParser::ReadQuantity(p, p + c.bytes.size(), v), c.complete);
        if (c.complete) {
            EXPECT_EQ(v, c.value);
        }
        EXPECT_EQ(static_cast<size_t>(p - Bytes(c.bytes)), c.taken);
    }
    EXPECT_EQ(SmfVarLen(0x200000), std::string("\x81\x80\x80\x00", 4));
}

TEST(SmfParserTest, TempoConvertsFileTicks) {
    // Tempo 500000 with division 480: 1041 microseconds a tick; 480 ticks in is 29.
    SmfWriter w;
    w.format = 0;
    w.AddTrack().Tempo(0, 500000).NoteOn(0, 0, 1).NoteOn(480, 0, 2).End();
    SmfParser p = Loaded(w.Bytes(), 0);
    const std::vector<Out> out = Drain(p);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].delta, 29u);
}

TEST(SmfParserTest, EverySongStartsAtTheDefaultTempo) {
    // A song that sets a slow tempo, then one that sets none: the second is read at
    // 500000 microseconds a quarter note, not at the first song's tempo.
    SmfWriter slow;
    slow.division = 30;
    slow.AddTrack().Tempo(0, 2000000).NoteOn(0, 0, 1).NoteOn(30, 0, 2).End();
    SmfWriter plain;
    plain.division = 30;
    plain.AddTrack().NoteOn(0, 0, 1).NoteOn(30, 0, 2).End();
    SmfParser p;
    p.SmfInit(0);
    const std::string a = slow.Bytes(), b = plain.Bytes();
    ASSERT_TRUE(p.SmfLoad(Bytes(a), a.size()));
    EXPECT_EQ(Drain(p).back().delta, 120u); // 4 x slower
    ASSERT_TRUE(p.SmfLoad(Bytes(b), b.size()));
    EXPECT_EQ(Drain(p).back().delta, 30u);
}

TEST(SmfParserTest, TrackZeroTempoMapGovernsEveryTrackAndDeltasNeverGoBack) {
    // Format 1: the tempo doubles at file tick 60 in track 0, and that map places track 1's
    // notes too (file ticks 30 and 90 at division 30 are stream ticks 30 and 120).
    SmfWriter w;
    w.division = 30;
    w.AddTrack().Tempo(60, 1000000).NoteOn(60, 0, 1).End(); // note at file tick 120
    w.AddTrack().NoteOn(30, 1, 2).NoteOn(60, 1, 3).End();   // notes at 30 and 90
    SmfParser p = Loaded(w.Bytes(), 0);
    const std::vector<Out> out = Drain(p);
    ASSERT_EQ(out.size(), 3u);
    // Times: 30; 60 + 30 x 2 = 120; 60 + 60 x 2 = 180.
    EXPECT_EQ(out[0].delta, 30u);
    EXPECT_EQ(out[1].delta, 90u);
    EXPECT_EQ(out[2].delta, 60u);
    EXPECT_EQ(out[1].event & 0xFF00, 3u << 8);
    EXPECT_EQ(out[2].event & 0xFF00, 1u << 8);
    // A tempo event in track 1 of a format 1 file changes nothing.
    SmfWriter stray;
    stray.division = 30;
    stray.AddTrack().NoteOn(0, 0, 1).NoteOn(60, 0, 2).End();
    stray.AddTrack().Tempo(10, 4000000).NoteOn(0, 1, 3).End();
    SmfParser q = Loaded(stray.Bytes(), 0);
    const std::vector<Out> s = Drain(q);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[1].delta + s[0].delta, 10u);
    EXPECT_EQ(s[2].delta, 50u);
}

TEST(SmfParserTest, SysexAndMetaEventsAreSkipped) {
    SmfWriter w;
    w.division = 30;
    w.AddTrack()
        .Sysex(0, std::string("\x41\x10\x16\x12\xF7", 5))
        .Meta(2, 0x01, "a text event")
        .NoteOn(3, 0, 1)
        .End();
    SmfParser p = Loaded(w.Bytes(), 0);
    const std::vector<Out> expected = {{5, Word(0x9F, 1, 100)}};
    EXPECT_EQ(Drain(p), expected);
}

TEST(SmfParserTest, DamagedFilesAreRefusedWithTheReason) {
    SmfWriter good;
    good.AddTrack().NoteOn(0, 0, 1).End();
    const std::string file = good.Bytes();
    SmfWriter smpte = good;
    smpte.division = 0xE728;
    SmfWriter zero = good;
    zero.division = 0;
    SmfWriter many;
    for (int i = 0; i < 19; ++i)
        many.AddTrack().End();
    SmfWriter longTrack;
    longTrack.AddTrack().NoteOn(0, 0, 1).storedLength = 1000;
    SmfWriter missing = good;
    missing.storedTrackCount = 2;
    struct Case {
        std::string bytes;
        const char* problem;
    };
    const Case cases[] = {
        {"RIFF....", "not a header 52494646"},
        {"MT", "not a header 4d540000"},
        {file.substr(0, 10), "header cut short"},
        {smpte.Bytes(), "SMPTE format"},
        {zero.Bytes(), "division of 0"},
        {many.Bytes(), "track table overflow"},
        {longTrack.Bytes(), "track length past the end of the data"},
        {missing.Bytes(), "not a track"},
        {std::string("MThd\x00\x00\x00\x40", 8) + file.substr(8), "header length past the end"},
    };
    for (const Case& c : cases) {
        SmfParser p;
        p.SmfInit(11);
        EXPECT_FALSE(p.SmfLoad(Bytes(c.bytes), c.bytes.size())) << c.problem;
        EXPECT_NE(p.Problem().find(c.problem), std::string::npos) << p.Problem();
        uint32_t d, e;
        EXPECT_FALSE(p.SmfNextEvent(&d, &e));
    }
}

TEST(SmfParserTest, TrackEndsAtItsChunkEnd) {
    // Track 0's chunk ends in the middle of a note: the bytes after it (track 1's chunk)
    // are not read as its data; lengths inside past the chunk end the track.
    SmfWriter w;
    w.division = 30;
    SmfTrackWriter& t0 = w.AddTrack();
    t0.NoteOn(0, 0, 1).Raw(std::string("\x05\x90\x3C", 3)); // note on without its velocity
    w.AddTrack().NoteOn(10, 1, 2).Sysex(0, "").Raw("\x00\xF0\x7F").End(); // sysex past the end
    w.AddTrack().NoteOn(0, 2, 3).Raw("\x00\xFF\x01\x40").End();           // meta past the end
    SmfParser p = Loaded(w.Bytes(), 0);
    const std::vector<Out> out = Drain(p);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].event & 0xFF00, 1u << 8);
    EXPECT_EQ(out[1].event & 0xFF00, 3u << 8);
    EXPECT_EQ(out[2].event & 0xFF00, 2u << 8);
}

TEST(SmfParserTest, WriterRoundTripThroughTheReader) {
    SmfWriter w;
    w.division = 96;
    SmfTrackWriter& t = w.AddTrack();
    t.Tempo(0, 600000).Name(0, "melody");
    for (int i = 0; i < 50; ++i)
        t.NoteOn(i == 0 ? 0 : 48, 3, static_cast<uint8_t>(40 + i))
            .NoteOff(48, 3, static_cast<uint8_t>(40 + i));
    t.End();
    SmfParser p = Loaded(w.Bytes(), 0);
    const std::vector<Out> out = Drain(p);
    ASSERT_EQ(out.size(), 100u);
    uint64_t time = 0;
    for (const Out& o : out)
        time += o.delta;
    // 99 x 48 ticks of 6250 microseconds = 29.7 s = 1782 stream ticks (rounded down).
    EXPECT_EQ(time, uint64_t{99} * 48 * 6250 / 16666);
}
