/*
 * Builds a whole AVI movie in memory from the inside out. Each header and frame is finished in a
 * ByteWriter of its own before Chunk wraps it, because a chunk states its length ahead of its
 * data. AviFileBytes drives the work: it fills the stream headers, has FrameBytes turn each frame
 * into its stored form (through RleRow when packed), and nests the results until one RIFF chunk
 * holds them all. The helpers share no state and pass finished strings upwards.
 */
#include "AviWriter.h"

#include "ByteWriter.h"

#include <algorithm>

namespace {

// The size field counts the data without the padding byte that keeps chunks on even offsets: 5
// bytes of data give a size of 5 but take up 6 bytes after the 8-byte chunk head.
void Chunk(ByteWriter& w, const char* id, const std::string& data) {
    w.Bytes(id, 4);
    w.U32(static_cast<uint32_t>(data.size()));
    w.Bytes(data);
    if ((data.size() & 1) != 0)
        w.U8(0);
}
// Returns only the kind and the body. The caller wraps this in a "LIST" chunk, so the list's size
// also covers the four bytes of the kind.
std::string List(const char* kind, const std::string& body) {
    ByteWriter w;
    w.Bytes(kind, 4);
    w.Bytes(body);
    return w.Take();
}

// One row of 8-bit pixels as (count, colour) runs; the line end follows.
void RleRow(const std::vector<uint32_t>& f, int32_t width, int32_t row, ByteWriter& w) {
    int32_t x = 0;
    while (x < width) {
        const uint32_t c = f[static_cast<size_t>(row) * width + x];
        int32_t n = 1;
        // The count has to fit one byte, so 300 equal pixels become a run of 255 and a run of 45.
        while (x + n < width && n < 255 && f[static_cast<size_t>(row) * width + x + n] == c)
            ++n;
        w.U8(static_cast<uint32_t>(n));
        w.U8(c & 0xFF);
        x += n;
    }
}

// The frame must hold width x height values, since the index into it is not checked.
std::string FrameBytes(const AviMovieSpec& s, const std::vector<uint32_t>& f) {
    ByteWriter w;
    if (s.rle) {
        for (int32_t y = 0; y < s.height; ++y) {
            // Frames arrive top row first, so the bottom-up form reads them backwards: with a
            // height of 24, the first stored row is row 23.
            RleRow(f, s.width, s.topDown ? y : s.height - 1 - y, w);
            // A run's count is at least 1, so a zero in the count's place can introduce a marker
            // instead of pixels.
            w.U16(0); // the line end
        }
        w.U16(0x0100); // the bitmap end
        return w.Take();
    }
    // Rows are padded to whole 32-bit words. A 24-bit row of 5 pixels has 120 bits, which gives a
    // stride of 16: 15 bytes of colour and 1 of fill.
    const int32_t stride = (s.width * s.bitCount + 31) / 32 * 4;
    for (int32_t y = 0; y < s.height; ++y) {
        const int32_t row = s.topDown ? y : s.height - 1 - y;
        int32_t written = 0;
        for (int32_t x = 0; x < s.width; ++x) {
            const uint32_t p = f[static_cast<size_t>(row) * s.width + x];
            if (s.bitCount == 8) {
                w.U8(p & 0xFF);
                written += 1;
            } else {
                // The lowest byte of 0x00RRGGBB goes first, so the stored order is blue, green,
                // red.
                w.U8(p & 0xFF);
                w.U8(p >> 8 & 0xFF);
                w.U8(p >> 16 & 0xFF);
                written += 3;
            }
        }
        w.Fill(static_cast<size_t>(stride - written));
    }
    return w.Take();
}

} // namespace

std::string AviFileBytes(const AviMovieSpec& s) {
    const uint32_t frames = static_cast<uint32_t>(s.frames.size());
    ByteWriter avih;
    avih.U32(s.frameMicroseconds);
    avih.U32(0);
    avih.U32(0);
    avih.U32(0x10); // an index follows
    avih.U32(frames);
    avih.U32(0);
    avih.U32(s.soundRate != 0 ? 2 : 1);
    avih.U32(0);
    avih.U32(static_cast<uint32_t>(s.width));
    avih.U32(static_cast<uint32_t>(s.height));
    avih.Fill(16);

    ByteWriter strh;
    strh.Bytes("vids", 4);
    strh.Bytes(s.rle ? "mrle" : "DIB ", 4);
    strh.Fill(12);
    // Rate divided by scale is the frame rate: 1000000 / 100000 gives 10 frames a second.
    strh.U32(s.frameMicroseconds); // scale
    strh.U32(1000000);             // rate
    strh.U32(0);
    strh.U32(frames);
    strh.Fill(12);
    strh.Fill(8);
    ByteWriter strf;
    strf.U32(40);
    strf.I32(s.width);
    // A negative height is how the bitmap header marks rows stored top first; it must agree with
    // the row order FrameBytes uses.
    strf.I32(s.topDown ? -s.height : s.height);
    strf.U16(1);
    strf.U16(static_cast<uint32_t>(s.bitCount));
    if (!s.codec.empty())
        strf.Bytes(s.codec.substr(0, 4));
    else
        strf.U32(s.rle ? 1 : 0);
    strf.U32(0);
    strf.Fill(8);
    strf.U32(s.bitCount == 8 ? static_cast<uint32_t>(s.palette.size()) : 0);
    strf.U32(0);
    if (s.bitCount == 8)
        for (uint32_t c : s.palette) {
            strf.U8(c & 0xFF);
            strf.U8(c >> 8 & 0xFF);
            strf.U8(c >> 16 & 0xFF);
            strf.U8(0);
        }
    ByteWriter video;
    Chunk(video, "strh", strh.Take());
    Chunk(video, "strf", strf.Take());
    ByteWriter hdrl;
    Chunk(hdrl, "avih", avih.Take());
    Chunk(hdrl, "LIST", List("strl", video.Take()));
    if (s.soundRate != 0) {
        // Bytes of one sample across all channels: 16 bits in stereo give 4. It must not be zero,
        // because the stream length below is divided by it.
        const int block = s.soundBits / 8 * s.soundChannels;
        ByteWriter ah;
        ah.Bytes("auds", 4);
        ah.U32(0);
        ah.Fill(12);
        ah.U32(static_cast<uint32_t>(block));
        ah.U32(static_cast<uint32_t>(s.soundRate * block));
        ah.U32(0);
        ah.U32(static_cast<uint32_t>(s.sound.size() / static_cast<size_t>(block)));
        ah.Fill(8);
        ah.U32(static_cast<uint32_t>(block));
        ah.Fill(8);
        ByteWriter af;
        af.U16(s.soundFormat);
        af.U16(static_cast<uint32_t>(s.soundChannels));
        af.U32(static_cast<uint32_t>(s.soundRate));
        af.U32(static_cast<uint32_t>(s.soundRate * block));
        af.U16(static_cast<uint32_t>(block));
        af.U16(static_cast<uint32_t>(s.soundBits));
        ByteWriter audio;
        Chunk(audio, "strh", ah.Take());
        Chunk(audio, "strf", af.Take());
        // The sound stream's list has to come after the video's: the "00" and "01" in the chunk
        // names below number the streams in this order.
        Chunk(hdrl, "LIST", List("strl", audio.Take()));
    }
    ByteWriter movi;
    // Rounded up so that the frames together take in all the sound: 1000 bytes over 3 frames are
    // cut into 334, 334 and 332. Without frames the division is skipped.
    const size_t perFrame = frames != 0 ? (s.sound.size() + frames - 1) / frames : 0;
    for (uint32_t i = 0; i < frames; ++i) {
        Chunk(movi, s.rle ? "00dc" : "00db", FrameBytes(s, s.frames[i]));
        // Rounding up can use the sound up early: 5 bytes over 4 frames go out as 2, 2 and 1, and
        // the last frame gets no sound chunk.
        if (s.soundRate != 0 && i * perFrame < s.sound.size()) {
            const size_t n = std::min(perFrame, s.sound.size() - i * perFrame);
            Chunk(movi, "01wb",
                  std::string(reinterpret_cast<const char*>(s.sound.data() + i * perFrame), n));
        }
    }
    ByteWriter body;
    body.Bytes("AVI ", 4);
    Chunk(body, "LIST", List("hdrl", hdrl.Take()));
    Chunk(body, "LIST", List("movi", movi.Take()));
    ByteWriter file;
    Chunk(file, "RIFF", body.Take());
    return file.Take();
}
