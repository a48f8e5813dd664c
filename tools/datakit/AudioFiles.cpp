/*
 * Builds audio data byte by byte in memory: single samples, WAVE files, sync lists and a speech
 * volume with its map. The free functions return finished bytes, some of which can be handed to
 * SpeechVolumeWriter::Add. Add appends them to one volume and remembers an entry, and Map writes
 * those entries out with offsets relative to one another.
 */
#include "AudioFiles.h"

#include "ByteWriter.h"

std::string QelSampleBytes(uint16_t rate, uint8_t flags, std::string_view samples, int extraHeader,
                           int64_t storedSize) {
    ByteWriter w;
    w.U8(13);
    w.U8(static_cast<uint32_t>(11 + extraHeader)); // header size: data at offset size + 2
    // Four bytes, the terminating NUL included. With the two leading bytes, rate, flags and size
    // this makes 13, hence 11 + 2.
    w.Bytes("Qel", 4);
    w.U16(rate);
    w.U8(flags);
    w.U32(
        static_cast<uint32_t>(storedSize >= 0 ? storedSize : static_cast<int64_t>(samples.size())));
    w.Fill(static_cast<size_t>(extraHeader));
    w.Bytes(samples);
    return w.Take();
}

std::string WaveFileBytes(uint32_t rate, int bits, int channels, std::string_view pcm) {
    const uint32_t align = static_cast<uint32_t>(bits / 8 * channels);
    ByteWriter w;
    w.Bytes("RIFF", 4);
    // 36 bytes lie between this field and the samples: 4 for WAVE, 24 for the fmt chunk, 8 for the
    // data header.
    w.U32(static_cast<uint32_t>(36 + pcm.size()));
    w.Bytes("WAVE", 4);
    w.Bytes("fmt ", 4);
    w.U32(16);
    w.U16(1); // PCM
    w.U16(static_cast<uint32_t>(channels));
    w.U32(rate);
    w.U32(rate * align);
    w.U16(align);
    w.U16(static_cast<uint32_t>(bits));
    w.Bytes("data", 4);
    w.U32(static_cast<uint32_t>(pcm.size()));
    w.Bytes(pcm);
    return w.Take();
}

std::string SyncListBytes(const SyncPairs& pairs) {
    ByteWriter w;
    for (const auto& [time, cue] : pairs) {
        w.U16(time);
        w.U16(cue);
    }
    w.U16(0xFFFF);
    return w.Take();
}

std::string SyncBlockBytes(const SyncPairs& pairs) {
    return std::string(2, '\0') + SyncListBytes(pairs);
}

std::string Pcm16Bytes(const std::vector<int16_t>& samples) {
    ByteWriter w;
    for (int16_t s : samples)
        w.I16(s);
    return w.Take();
}

// The padding makes a position in mVolume the offset in the finished volume.
SpeechVolumeWriter::SpeechVolumeWriter(uint32_t base) : mBase(base), mVolume(base, '\0') {}

uint32_t SpeechVolumeWriter::Add(int noun, int verb, int cond, int seq, std::string_view audio,
                                 std::string_view syncBlock, std::string_view secondBlock) {
    Entry e{};
    e.noun = static_cast<uint8_t>(noun);
    e.verb = static_cast<uint8_t>(verb);
    e.cond = static_cast<uint8_t>(cond);
    e.seq = static_cast<uint8_t>(seq);
    e.offset = static_cast<uint32_t>(mVolume.size());
    e.sync = !syncBlock.empty();
    e.second = !secondBlock.empty();
    e.syncSize = static_cast<uint32_t>(syncBlock.size());
    e.secondSize = static_cast<uint32_t>(secondBlock.size());
    mVolume.append(syncBlock);
    mVolume.append(secondBlock);
    // The audio follows the optional blocks, so its offset differs from e.offset when there are
    // any.
    const uint32_t audioAt = static_cast<uint32_t>(mVolume.size());
    mVolume.append(audio);
    mEntries.push_back(e);
    return audioAt;
}

std::string SpeechVolumeWriter::Map() const {
    ByteWriter w;
    w.U32(mBase);
    uint32_t last = mBase;
    for (const Entry& e : mEntries) {
        w.U8(e.noun);
        w.U8(e.verb);
        w.U8(e.cond);
        // seq keeps its low 6 bits; the top two tell which sizes follow the offset.
        w.U8((e.seq & 0x3Fu) | (e.sync ? 0x80u : 0u) | (e.second ? 0x40u : 0u));
        // Distance from the previous entry's start in 24 bits, low word first: 70000 is 0x11170,
        // written as 0x1170 and 1. Entries stay in the order of Add, so it is never negative.
        const uint32_t step = e.offset - last;
        w.U16(step & 0xFFFF);
        w.U8(step >> 16);
        if (e.sync)
            w.U16(e.syncSize);
        if (e.second)
            w.U16(e.secondSize);
        last = e.offset;
    }
    w.Fill(3);
    w.U8(255);
    return w.Take();
}
