// The DirectSound manager's record of one sample: its key, its source, its sizes, its
// feed and read buffers and its DirectSound buffer with the buffer's bookkeeping.
#pragma once

#include "AudioDS.h"

#include "winapi/DirectSound.h"

struct DSoundAudioMgr::Buffer {
    IDirectSoundBuffer* sound = nullptr;
    uint32_t size = 0;
    bool isStatic = false;
    bool loop = false;
    uint32_t lastWrite = 0;    // where the next refill starts
    uint64_t totalWritten = 0; // bytes written since the start
    uint8_t silence = 0;
    bool playing = false;
    uint32_t startMs = 0, endMs = 0; // endMs: static non-looping buffers
    uint32_t pauseMs = 0;
    uint64_t endBytesAtStart = 0; // the whole source fitted: bytes to play from the start
    // GetStreamSample: bytes played, the last cursor and when it moved.
    uint64_t played = 0;
    uint32_t lastCursor = 0, lastCursorMs = 0;
    uint64_t reported = 0;
};

struct DSoundAudioMgr::Channel {
    // Identity.
    int32_t module = 0xFFFF, number = 0, noun = 0, verb = 0, cond = 0, seq = 0;
    int32_t owner = 0;
    StreamKind stream = StreamKind::kNone;
    // The sample.
    LocatedSample sample;
    bool loop = false;
    int32_t volume = 127, pan = -1, distort = 0;
    uint32_t flags = 0;
    // Sizes: streaming buffer, feed chunk, file read.
    uint32_t streamSize = 0, feedSize = 0, readSize = 0;
    // The source position: stored bytes consumed, and the decoder's predictors.
    uint64_t storedPos = 0;
    DpcmState dpcm;
    bool sourceDone = false;
    // Decoded or copied bytes waiting for the buffer (file and compressed samples).
    MemHandle feed;
    uint32_t feedFill = 0, feedPos = 0;
    // File samples: the bytes read ahead.
    MemHandle read;
    uint32_t readFill = 0, readPos = 0;
    Buffer buffer;
    // Play state.
    bool playing = false, finished = false;
    uint32_t pauseTime = 0, startTime = 0;
    uint32_t playMs = 0;
    int32_t playTicks = 0;
    // Fade, in milliseconds (startMs 0: none).
    uint32_t fadeStartMs = 0, fadeMs = 0;
    int32_t fadeFrom = 0, fadeTo = 0;
    bool fadeStop = false;
    uint32_t streamEndMs = 0; // 0: open-ended

    uint32_t FrameBytes() const { return static_cast<uint32_t>(sample.format.BytesPerFrame()); }
    bool UsesFeed() const { return !feed.IsNull(); }
    // A non-looping source has given its last byte to the sample buffer.
    bool Exhausted() const { return sourceDone && (!UsesFeed() || feedPos == feedFill); }
};
