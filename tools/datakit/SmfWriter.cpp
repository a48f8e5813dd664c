/*
 * Builds MIDI files in memory: a track gathers delta times and events as bytes in its body, and
 * SmfWriter puts the chunk headers in front of the bodies. Events are appended in call order and
 * not checked, so the caller must finish a track with End. AddTrack returns a reference into a
 * vector, which a further AddTrack may invalidate, so one track should be completed before the
 * next is added.
 */
#include "SmfWriter.h"

namespace {

void PutBE(std::string& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool TakesTwoDataBytes(uint8_t status) {
    return (status >= 0x80 && status < 0xC0) || (status >= 0xE0 && status < 0xF0);
}

} // namespace

std::string SmfVarLen(uint32_t value) {
    // The low 7 bits go in first and higher groups are put before them: 200 becomes 81 48. Zero
    // still gives one byte.
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while ((value >>= 7) != 0)
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return bytes;
}

SmfTrackWriter& SmfTrackWriter::Event(uint32_t delta, uint8_t status, uint8_t data1,
                                      uint8_t data2) {
    mBody += SmfVarLen(delta);
    mBody.push_back(static_cast<char>(status));
    mBody.push_back(static_cast<char>(data1));
    if (TakesTwoDataBytes(status))
        mBody.push_back(static_cast<char>(data2));
    return *this;
}

// The receiver reuses the status of the channel message before, so oneByte must be set when that
// status is 0xC0 to 0xDF.
SmfTrackWriter& SmfTrackWriter::Running(uint32_t delta, uint8_t data1, uint8_t data2,
                                        bool oneByte) {
    mBody += SmfVarLen(delta);
    mBody.push_back(static_cast<char>(data1));
    if (!oneByte)
        mBody.push_back(static_cast<char>(data2));
    return *this;
}

SmfTrackWriter& SmfTrackWriter::NoteOn(uint32_t delta, int channel, uint8_t key, uint8_t velocity) {
    return Event(delta, static_cast<uint8_t>(0x90 | (channel & 0x0F)), key, velocity);
}

SmfTrackWriter& SmfTrackWriter::NoteOff(uint32_t delta, int channel, uint8_t key) {
    return Event(delta, static_cast<uint8_t>(0x80 | (channel & 0x0F)), key, 0);
}

// A meta event ends running status, so the next channel message needs its status byte again.
SmfTrackWriter& SmfTrackWriter::Meta(uint32_t delta, uint8_t type, std::string_view data) {
    mBody += SmfVarLen(delta);
    mBody.push_back(static_cast<char>(0xFF));
    mBody.push_back(static_cast<char>(type));
    mBody += SmfVarLen(static_cast<uint32_t>(data.size()));
    mBody.append(data);
    return *this;
}

SmfTrackWriter& SmfTrackWriter::Name(uint32_t delta, std::string_view name) {
    return Meta(delta, 0x03, name);
}

SmfTrackWriter& SmfTrackWriter::Tempo(uint32_t delta, uint32_t microsecondsPerQuarter) {
    std::string t;
    // 500000, which is 120 quarter notes a minute, becomes 07 A1 20. Bits above the low 24 are
    // dropped.
    PutBE(t, microsecondsPerQuarter, 3);
    return Meta(delta, 0x51, t);
}

SmfTrackWriter& SmfTrackWriter::End(uint32_t delta) {
    return Meta(delta, 0x2F, {});
}

SmfTrackWriter& SmfTrackWriter::Sysex(uint32_t delta, std::string_view data) {
    mBody += SmfVarLen(delta);
    mBody.push_back(static_cast<char>(0xF0));
    // The length does not count the F0, but does count a closing F7, which the caller has to
    // include in data.
    mBody += SmfVarLen(static_cast<uint32_t>(data.size()));
    mBody.append(data);
    return *this;
}

SmfTrackWriter& SmfTrackWriter::Raw(std::string_view bytes) {
    mBody.append(bytes);
    return *this;
}

SmfTrackWriter& SmfWriter::AddTrack() {
    mTracks.emplace_back();
    return mTracks.back();
}

std::string SmfWriter::Bytes() const {
    std::string out = "MThd";
    // The header's length: three 16-bit fields follow.
    PutBE(out, 6, 4);
    PutBE(out, format, 2);
    PutBE(out,
          storedTrackCount >= 0 ? static_cast<uint32_t>(storedTrackCount)
                                : static_cast<uint32_t>(mTracks.size()),
          2);
    PutBE(out, division, 2);
    for (const SmfTrackWriter& t : mTracks) {
        out += "MTrk";
        PutBE(out,
              t.storedLength >= 0 ? static_cast<uint32_t>(t.storedLength)
                                  : static_cast<uint32_t>(t.Body().size()),
              4);
        out += t.Body();
    }
    return out;
}
