// Writer of Standard MIDI Files (big-endian chunks "MThd" and "MTrk"): tracks are built
// event by event with their delta times, and the file is put together from them. Every
// length is computed from what was written unless a test asks for another one (damaged
// files).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A variable-length quantity: 7 bits a byte, the high bit set on every byte but the last.
std::string SmfVarLen(uint32_t value);

class SmfTrackWriter {
public:
    // A channel message with its status byte; data2 is written only for the statuses that
    // take two data bytes (0x80-0xBF, 0xE0-0xEF).
    SmfTrackWriter& Event(uint32_t delta, uint8_t status, uint8_t data1, uint8_t data2 = 0);
    // A message under running status: the data bytes alone (two unless oneByte).
    SmfTrackWriter& Running(uint32_t delta, uint8_t data1, uint8_t data2 = 0, bool oneByte = false);
    SmfTrackWriter& NoteOn(uint32_t delta, int channel, uint8_t key, uint8_t velocity = 100);
    SmfTrackWriter& NoteOff(uint32_t delta, int channel, uint8_t key);
    // Meta events: any type, the track name (0x03), the tempo (0x51) and the end (0x2F).
    SmfTrackWriter& Meta(uint32_t delta, uint8_t type, std::string_view data);
    SmfTrackWriter& Name(uint32_t delta, std::string_view name);
    SmfTrackWriter& Tempo(uint32_t delta, uint32_t microsecondsPerQuarter);
    SmfTrackWriter& End(uint32_t delta = 0);
    // A system exclusive message (0xF0, its length, the bytes).
    SmfTrackWriter& Sysex(uint32_t delta, std::string_view data);
    // Bytes as they stand (damaged tracks).
    SmfTrackWriter& Raw(std::string_view bytes);

    const std::string& Body() const { return mBody; }
    // The chunk length written into the file; -1: the body's length.
    int64_t storedLength = -1;

private:
    std::string mBody;
};

class SmfWriter {
public:
    uint16_t format = 1;
    uint16_t division = 480;
    // -1: the number of tracks added.
    int32_t storedTrackCount = -1;

    SmfTrackWriter& AddTrack();
    // The whole file.
    std::string Bytes() const;

private:
    std::vector<SmfTrackWriter> mTracks;
};
