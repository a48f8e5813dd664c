/*
 * Builds a whole robot animation in memory. RobotBytes makes the frame packets first, since the
 * size tables stand ahead of them in the output, then writes header, primers, palette, tables and
 * cues, pads, and appends the packets. Each packet is the video data from RobotVideoBytes
 * followed, in robots with sound, by an audio block. Audio positions are written as the frame spec
 * gives them; RobotBlockPosition computes matching ones for callers.
 */
#include "RobotWriter.h"

#include "ByteWriter.h"
#include "LzsStream.h"

#include <algorithm>

namespace {
constexpr uint32_t kPrimerHeaderSize = 14;
constexpr size_t kPacketAlign = 2048;
constexpr size_t kTypeHeader = 2;
constexpr int kCues = 256;
constexpr int16_t kChunkLzs = 0;
constexpr int16_t kChunkStored = 2;

std::string CelBytes(const RobotCelSpec& cel) {
    ByteWriter chunks;
    int16_t count = 0;
    // A chunk size of 0 takes all pixels as one chunk. Ten bytes with a chunk size of 4 become
    // chunks of 4, 4 and 2; a cel without pixels has none.
    const size_t step = cel.chunkSize != 0 ? cel.chunkSize : std::max<size_t>(cel.pixels.size(), 1);
    for (size_t at = 0; at < cel.pixels.size(); at += step, ++count) {
        const std::string part = cel.pixels.substr(at, step);
        const std::string data = cel.lzs ? LzsPack(part) : part;
        chunks.U32(static_cast<uint32_t>(data.size()));
        chunks.U32(static_cast<uint32_t>(part.size()));
        chunks.I16(cel.lzs ? kChunkLzs : kChunkStored);
        chunks.Bytes(data);
    }
    ByteWriter w;
    w.U8(0);
    w.U8(cel.scale);
    w.I16(cel.width);
    w.I16(cel.height);
    w.Fill(4);
    w.I16(cel.x);
    w.I16(cel.y);
    // This size includes the 10-byte header of each chunk: ten stored bytes in three chunks count
    // as 40.
    w.U16(static_cast<uint32_t>(chunks.Size()));
    w.I16(count);
    w.Fill(4);
    w.Bytes(chunks.Data());
    return w.Take();
}
} // namespace

std::string RobotVideoBytes(const RobotFrameSpec& frame) {
    // Raw video replaces the cels completely, including their count.
    if (!frame.rawVideo.empty())
        return frame.rawVideo;
    ByteWriter w;
    w.I16(static_cast<int32_t>(frame.cels.size()));
    for (const RobotCelSpec& cel : frame.cels)
        w.Bytes(CelBytes(cel));
    return w.Take();
}

int32_t RobotBlockPosition(const RobotSpec& spec, int32_t frame) {
    // The division drops its remainder before multiplying, and frameRate must not be 0. At rate
    // 15, frame 1 lands on 1470, which is even, so it moves to 1471; at rate 10 it is 2205 and
    // stays.
    int32_t position = 22050 / spec.frameRate * frame;
    if (position % 2 != frame % 2) // odd frames carry the odd samples
        ++position;
    return position + 2 * static_cast<int32_t>(spec.evenPrimer.size());
}

std::string RobotBytes(const RobotSpec& spec) {
    // Primers are dropped without sound; one non-empty primer is enough to write the area.
    const bool primers = spec.sound && (!spec.evenPrimer.empty() || !spec.oddPrimer.empty());
    const uint32_t primerArea =
        primers ? kPrimerHeaderSize +
                      static_cast<uint32_t>(spec.evenPrimer.size() + spec.oddPrimer.size())
                : 0;
    // The packets.
    std::vector<std::string> video, packets;
    for (const RobotFrameSpec& f : spec.frames) {
        video.push_back(RobotVideoBytes(f));
        ByteWriter p;
        p.Bytes(video.back());
        if (spec.sound) {
            // Robots with sound give every frame these 8 bytes, even a silent one, so packet sizes
            // always count them.
            p.I32(f.hasAudio ? f.audioPosition : 0);
            p.I32(static_cast<int32_t>(f.audio.size()));
            p.Bytes(f.audio);
        }
        packets.push_back(p.Take());
    }
    ByteWriter w;
    // The length of 4 takes in the string's terminating NUL.
    w.Bytes("Qel", 4);
    w.U16(spec.version);
    w.U16(spec.audioBlockSize);
    w.U16(spec.zeroPrimer ? 1 : 0);
    w.U16(0);
    w.U16(static_cast<uint32_t>(spec.frames.size()));
    w.U16(static_cast<uint32_t>(spec.palette.size()));
    w.U16(primerArea);
    w.I16(spec.xRes);
    w.I16(spec.yRes);
    w.U8(spec.palette.empty() ? 0 : 1);
    w.U8(spec.sound ? 1 : 0);
    w.Fill(2);
    w.I16(spec.frameRate);
    w.I16(spec.originFlag);
    w.I16(0);
    w.I16(spec.preallocCount >= 0 ? spec.preallocCount
                                  : static_cast<int32_t>(spec.preallocAreas.size()));
    for (int i = 0; i < 4; ++i)
        w.U32(i < static_cast<int>(spec.preallocAreas.size())
                  ? spec.preallocAreas[static_cast<size_t>(i)]
                  : 0);
    w.Fill(8);
    if (primers) {
        w.U32(static_cast<uint32_t>(spec.evenPrimer.size() + spec.oddPrimer.size()));
        w.U16(0);
        w.U32(static_cast<uint32_t>(spec.evenPrimer.size()));
        w.U32(static_cast<uint32_t>(spec.oddPrimer.size()));
        w.Bytes(spec.evenPrimer);
        w.Bytes(spec.oddPrimer);
    }
    w.Bytes(spec.palette);
    // Version 5 stores frame sizes in 16 bits, other versions in 32.
    auto entry = [&](size_t v) {
        if (spec.version == 5)
            w.U16(static_cast<uint32_t>(v));
        else
            w.U32(static_cast<uint32_t>(v));
    };
    for (const std::string& v : video)
        entry(v.size());
    // The second table holds whole packets, so the difference from the first is a frame's audio
    // part.
    for (const std::string& p : packets)
        entry(p.size());
    // The cue tables have a fixed 256 slots, times first and then values. Unused slots hold -1 and
    // 0, and cues past 256 are left out.
    for (int i = 0; i < kCues; ++i)
        w.I32(i < static_cast<int>(spec.cues.size()) ? spec.cues[static_cast<size_t>(i)].first
                                                     : -1);
    for (int i = 0; i < kCues; ++i)
        w.U16(i < static_cast<int>(spec.cues.size()) ? spec.cues[static_cast<size_t>(i)].second
                                                     : 0);
    // The two type bytes in front count towards the alignment. One version 6 frame without primers
    // or palette gives 1602 bytes here, so 444 are added and the packets start at 2046, or 2048
    // with the type header.
    const size_t used = (w.Size() + kTypeHeader) % kPacketAlign;
    if (used != 0)
        w.Fill(kPacketAlign - used, 0xEE);
    // Packets follow one another without padding, so a reader finds each by summing the packet
    // sizes before it.
    for (const std::string& p : packets)
        w.Bytes(p);
    return w.Take();
}
