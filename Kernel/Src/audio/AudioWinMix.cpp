// The waveOut manager's conversion and mixing: source bytes (memory, or a file through
// the stream buffer) are decoded, converted block by block into the output format, and
// the blocks of every channel are treated and mixed into the output buffers.
#include "AudioWin.h"

#include "FileLayer.h"
#include "KernelErrorMgr.h"
#include "ResFile.h"

#include <algorithm>
#include <cstring>

namespace {
// Volumes from this value up skip scaling altogether. MixBuffer also uses it to tell that a
// channel needs no volume treatment.
constexpr int32_t kUnchanged = 127;

// Puts the sample together byte by byte, low byte first, so p needs no alignment. The bytes 00 80
// give -32768.
inline int16_t Get16(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8));
}
// Keeps only the low 16 bits and does not saturate, so callers must bring v into range first.
inline void Set16(uint8_t* p, int32_t v) {
    const uint16_t u = static_cast<uint16_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
}

// Volume v on whole samples: 127 unchanged, 0 silence, else (v >> 2) + 1 of 32.
void ScaleVolume(uint8_t* bytes, size_t count, int bits, int32_t volume) {
    if (volume >= kUnchanged)
        return;
    // Volume 64 gives 17, that is 17/32 of the level. Volumes 1 to 3 still give 1/32, so only 0
    // and below are silent.
    const int32_t factor = volume <= 0 ? 0 : (volume >> 2) + 1;
    // Volumes 124 to 126 come out as 32 of 32, which would change nothing.
    if (factor >= 32)
        return;
    if (bits == 16) {
        // With factor 17 a sample of 1000 becomes 17000 >> 5 = 531. The factor is below 32 here,
        // so the result always fits 16 bits.
        int16_t* __restrict s = reinterpret_cast<int16_t*>(bytes);
        for (size_t i = 0, n = count / 2; i < n; ++i)
            s[i] = static_cast<int16_t>((s[i] * factor) >> 5);
        return;
    }
    // 8-bit samples are unsigned around 128, so only the distance from 128 is scaled: 228 at
    // factor 16 becomes 128 + 50 = 178, and factor 0 gives 128.
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(128 + (((bytes[i] - 128) * factor) >> 5));
}

// Clears the bits set in value from the high byte of a sample, or from the only byte of an 8-bit
// one. A 16-bit sample also loses its whole low byte: with value 0x0F, 0x1234 becomes 0x1000.
// Value 0 leaves even the low byte alone.
void Distort(uint8_t* bytes, size_t count, int bits, int32_t value) {
    if (value == 0)
        return;
    const uint8_t mask = static_cast<uint8_t>(~value);
    if (bits == 16) {
        for (size_t i = 0; i + 1 < count; i += 2) {
            bytes[i] = 0;
            bytes[i + 1] &= mask;
        }
        return;
    }
    for (size_t i = 0; i < count; ++i)
        bytes[i] &= mask;
}

// Expects interleaved 16-bit stereo and a pan of 0 to 100. The first sample of a frame keeps 100 -
// pan percent and the second pan percent: at 25, a pair of 1000 and 1000 becomes 750 and 250. At
// 50 both sides are halved.
void Pan16(uint8_t* bytes, size_t count, int32_t pan) {
    for (size_t i = 0; i + 3 < count; i += 4) {
        Set16(bytes + i, Get16(bytes + i) * (100 - pan) / 100);
        Set16(bytes + i + 2, Get16(bytes + i + 2) * pan / 100);
    }
}

// Mixes a block into the output: averaging (mode 1) or saturating addition (mode 0).
void MixInto(uint8_t* out, const uint8_t* in, size_t count, int bits, int32_t mode) {
    if (bits == 16) {
        int16_t* __restrict o = reinterpret_cast<int16_t*>(out);
        const int16_t* __restrict b = reinterpret_cast<const int16_t*>(in);
        const size_t n = count / 2;
        // Both sides are halved before the addition, so the sum can't overflow. The running mix is
        // halved again for each further block: after three blocks the first two weigh a quarter
        // each and the last one half.
        if (mode != 0) {
            for (size_t i = 0; i < n; ++i)
                o[i] = static_cast<int16_t>((o[i] >> 1) + (b[i] >> 1));
        } else {
            for (size_t i = 0; i < n; ++i)
                o[i] = static_cast<int16_t>(std::clamp(o[i] + b[i], -32768, 32767));
        }
        return;
    }
    // Both 8-bit modes take the bias of 128 into account. In the additive mode 200 and 200 give
    // 272, which is held at 255.
    if (mode != 0) {
        for (size_t i = 0; i < count; ++i)
            out[i] = static_cast<uint8_t>(128 + ((out[i] - 128) + (in[i] - 128)) / 2);
    } else {
        for (size_t i = 0; i < count; ++i)
            out[i] = static_cast<uint8_t>(std::clamp(out[i] + in[i] - 128, 0, 255));
    }
}
// A 16-bit block scaled by its volume factor (of 32) and mixed into the output in one pass:
// the same as scaling a copy and mixing it.
void MixScaled16(uint8_t* out, const uint8_t* in, size_t count, int32_t factor, int32_t mode,
                 bool first) {
    int16_t* __restrict o = reinterpret_cast<int16_t*>(out);
    const int16_t* __restrict b = reinterpret_cast<const int16_t*>(in);
    const size_t n = count / 2;
    // The first block of a buffer is stored, not mixed, because the output still holds the bytes
    // of an earlier buffer. The factor must not exceed 32, or the narrowing to 16 bits would wrap.
    if (first) {
        for (size_t i = 0; i < n; ++i)
            o[i] = static_cast<int16_t>((b[i] * factor) >> 5);
    } else if (mode != 0) {
        for (size_t i = 0; i < n; ++i)
            o[i] = static_cast<int16_t>((o[i] >> 1) +
                                        (static_cast<int16_t>((b[i] * factor) >> 5) >> 1));
    } else {
        for (size_t i = 0; i < n; ++i)
            o[i] = static_cast<int16_t>(std::clamp(o[i] + ((b[i] * factor) >> 5), -32768, 32767));
    }
}
} // namespace

// Copies up to count undecoded bytes from the channel's source and advances readPos, which counts
// from the start of the sample's data. A short count means that the data ended or a file read gave
// nothing more.
size_t AudioWin::ReadStored(Channel& c, uint8_t* out, size_t count) {
    if (c.stream == StreamKind::kRobot)
        return ReadRobot(c, out, count);
    const AudioSampleFormat& f = c.sample.format;
    // The inner minimum keeps the unsigned subtraction from wrapping if readPos lies past the
    // data.
    const uint64_t left = f.dataSize - std::min<uint64_t>(c.readPos, f.dataSize);
    count = static_cast<size_t>(std::min<uint64_t>(count, left));
    if (count == 0)
        return 0;
    if (!c.sample.handle.IsNull()) {
        const auto* data = static_cast<const uint8_t*>(c.sample.handle.Pointer());
        std::memcpy(out, data + c.sample.base + f.dataOffset + c.readPos, count);
        c.readPos += count;
        return count;
    }
    // A file sample reads through its stream buffer, refilled with positional reads while
    // the file layer leaves the audio alone.
    size_t done = 0;
    while (done < count) {
        // A refill happens only when the buffer is used up. At that moment readPos is exactly the
        // data offset of the next unread byte, so it can serve as the file position.
        if (c.streamPos == c.streamFill) {
            const uint64_t fileLeft = f.dataSize - c.readPos;
            const size_t want = static_cast<size_t>(std::min<uint64_t>(
                std::min<uint64_t>(mAudioSize, c.streamBuffer.size()), fileLeft));
            const int64_t got = ResFileReadAt(c.sample.fd, c.streamBuffer.data(), want,
                                              c.sample.base + f.dataOffset + c.readPos);
            if (got <= 0)
                break;
            c.streamPos = 0;
            c.streamFill = static_cast<size_t>(got);
        }
        const size_t n = std::min(count - done, c.streamFill - c.streamPos);
        std::memcpy(out + done, c.streamBuffer.data() + c.streamPos, n);
        c.streamPos += n;
        c.readPos += n;
        done += n;
    }
    return done;
}

// Starts a looping sample over and tells whether it did. An empty sample is refused, as
// ConvertBlock would otherwise rewind it forever without getting a byte.
bool AudioWin::Rewind(Channel& c) {
    if (!c.loop || c.sample.format.dataSize == 0)
        return false;
    c.readPos = 0;
    // The buffered bytes belong to the old position and the decoder state to the old end, so both
    // go. The decoded bytes need no reset: the callers here rewind after a read that returned
    // nothing, when they are used up.
    c.streamPos = c.streamFill = 0;
    c.dpcm.Reset(c.sample.format.bits);
    return true;
}

// Kind 0 is passed through undecoded. Other kinds are decoded one raw buffer at a time into c.pcm,
// and what a call does not take stays there for the next one.
size_t AudioWin::ReadDecoded(Channel& c, uint8_t* out, size_t count) {
    const AudioSampleFormat& f = c.sample.format;
    if (f.kind == 0)
        return ReadStored(c, out, count);
    const size_t factor = static_cast<size_t>(f.SizeFactor());
    size_t done = 0;
    while (done < count) {
        if (c.pcmPos == c.pcmFill) {
            const size_t got = ReadStored(c, c.raw.data(), c.raw.size());
            if (got == 0)
                break;
            // The decoder state in c.dpcm carries over from one chunk to the next, so chunks must
            // be decoded in source order. The pcm buffer must have room for the raw buffer's size
            // times the factor.
            DpcmDecode(c.raw.data(), got, c.pcm.data(), f, c.dpcm);
            c.pcmPos = 0;
            c.pcmFill = got * factor;
        }
        const size_t n = std::min(count - done, c.pcmFill - c.pcmPos);
        std::memcpy(out + done, c.pcm.data() + c.pcmPos, n);
        c.pcmPos += n;
        done += n;
    }
    return done;
}

// Lowers the rate by reading shrinkRate frames and keeping the first: at 3, frames 0, 3, 6 and so
// on survive. shrinkRate must be at least 1, or the frame is left unfilled.
bool AudioWin::NextSourceFrame(Channel& c, uint8_t* frame) {
    const size_t bytes = static_cast<size_t>(c.sample.format.BytesPerFrame());
    for (int32_t kept = 0; kept < c.shrinkRate; ++kept) {
        uint8_t scratch[4];
        uint8_t* into = kept == 0 ? frame : scratch;
        size_t got = ReadDecoded(c, into, bytes);
        // Only a read that returned nothing starts the loop over. A partial frame at the end of
        // the data is dropped.
        if (got < bytes && got == 0 && Rewind(c))
            got = ReadDecoded(c, into, bytes);
        // If the data ends among the frames to be skipped, the first one has been kept already and
        // still counts.
        if (got < bytes)
            return kept > 0;
    }
    return true;
}

// Fills one block of mDacSize bytes in the output format. The source position, the current frame
// and its remaining repeats live in the channel, so blocks must be converted one after the other.
void AudioWin::ConvertBlock(Channel& c, uint8_t* block) {
    const size_t size = mDacSize;
    size_t done = 0;
    // The source bytes already have the output format and go straight into the block. A looping
    // sample may wrap several times within it.
    if (c.identity) {
        while (done < size) {
            const size_t got = ReadStored(c, block + done, size - done);
            done += got;
            if (got == 0 && !Rewind(c))
                break;
        }
    } else {
        const int32_t outFrame = OutFrameBytes();
        const AudioSampleFormat& f = c.sample.format;
        while (done + outFrame <= size) {
            // A source frame is written growRate times. The count and the frame are kept in the
            // channel, so repeats cut off by the block's end go on in the next one.
            if (c.repeatLeft == 0) {
                uint8_t in[4];
                if (!NextSourceFrame(c, in))
                    break;
                // Channels and bits shrink first, then bits and channels grow.
                int32_t v[2];
                for (int ch = 0; ch < f.channels; ++ch)
                    v[ch] = f.bits == 16 ? Get16(in + 2 * ch) : in[ch];
                // Stereo becomes mono by a saturated sum, for 8-bit samples around 128: 200 and
                // 200 give 144, held at 127 and stored as 255.
                if (f.channels == 2 && mChannels == 1)
                    v[0] = f.bits == 16 ? std::clamp(v[0] + v[1], -32768, 32767)
                                        : std::clamp(v[0] + v[1] - 256, -128, 127) + 128;
                const int out = mChannels == 2 && f.channels == 2 ? 2 : 1;
                // Changing the width also turns the sign over. From 16 to 8 bits, 0 becomes 127
                // and 0x4000 becomes 63. From 8 to 16 bits, 127 becomes 0, 128 becomes -1 and 0
                // becomes 0x7F00.
                for (int ch = 0; ch < out; ++ch) {
                    if (f.bits == 16 && mBits == 8)
                        v[ch] = (127 - (v[ch] >> 8)) & 0xFF;
                    else if (f.bits == 8 && mBits == 16)
                        v[ch] = static_cast<int16_t>(((127 - v[ch]) & 0xFF) << 8 |
                                                     (v[ch] > 127 ? 0xFF : 0));
                }
                if (out == 1 && mChannels == 2)
                    v[1] = v[0];
                for (int ch = 0; ch < mChannels; ++ch) {
                    if (mBits == 16)
                        Set16(c.frame + 2 * ch, v[ch]);
                    else
                        c.frame[ch] = static_cast<uint8_t>(v[ch]);
                }
                c.repeatLeft = c.growRate;
            }
            std::memcpy(block + done, c.frame, static_cast<size_t>(outFrame));
            done += static_cast<size_t>(outFrame);
            --c.repeatLeft;
        }
    }
    // The rest of the block becomes silence. A source ending exactly at a block's edge is noticed
    // only in the next block, which is then all silence.
    if (done < size) {
        std::memset(block + done, mBits == 16 ? 0 : 0x80, size - done);
        // A robot stream ends only once its feeding has ended.
        if (c.stream != StreamKind::kRobot || mRobot.ended)
            c.sourceDone = true;
    }
}

// The ring holds the blocks from playedBlocks on, converted of them, each at its number modulo
// mMaxSubmits. Blocks are added in order until the wanted one is there. False means that the
// source has ended before it, the ring is full, or the robot stream lacks data.
bool AudioWin::EnsureConverted(Channel& c, uint64_t block) {
    while (c.playedBlocks + c.converted <= block) {
        if (c.sourceDone || c.converted >= static_cast<uint32_t>(mMaxSubmits))
            return false;
        if (c.stream == StreamKind::kRobot && !RobotBlockReady(c))
            return false;
        const uint64_t next = c.playedBlocks + c.converted;
        ConvertBlock(c, c.ring.data() + (next % static_cast<uint64_t>(mMaxSubmits)) * mDacSize);
        ++c.converted;
        if (c.sourceDone)
            c.totalBlocks = next + 1;
    }
    return true;
}

// Changes the block in place, so it must get a copy: the ring's block has to stay untreated for a
// later Remix.
void AudioWin::TreatBlock(Channel& c, uint8_t* block, uint64_t bufferIndex) {
    Distort(block, mDacSize, mBits, c.distort);
    if (c.fade.active) {
        // Each fade interval with its own volume; past the last one the target.
        const FadeState& fd = c.fade;
        const uint32_t frameBytes = static_cast<uint32_t>(OutFrameBytes());
        // Fades are timed in output frames counted from buffer 0, so mixing the same buffer again
        // gives the same volumes.
        const uint64_t firstFrame = bufferIndex * (mDacSize / frameBytes);
        const uint64_t perInterval =
            std::max<uint32_t>(TicksToFrames(static_cast<uint32_t>(fd.ticksPerStep)), 1);
        const uint32_t frames = mDacSize / frameBytes;
        uint32_t at = 0;
        while (at < frames) {
            const uint64_t frame = firstFrame + at;
            int32_t volume = fd.startVolume;
            uint32_t run = frames - at;
            if (frame >= fd.startFrame) {
                // For a fade from 20 to 60 with step 10, perInterval 400 and startFrame 1000,
                // frame 1900 lies 2 intervals in and gets volume 40. Its run ends at frame 2200,
                // where the next step is due.
                const uint64_t intervals = (frame - fd.startFrame) / perInterval;
                const int64_t moved = static_cast<int64_t>(intervals) * fd.step;
                volume =
                    fd.target >= fd.startVolume
                        ? static_cast<int32_t>(std::min<int64_t>(fd.startVolume + moved, fd.target))
                        : static_cast<int32_t>(
                              std::max<int64_t>(fd.startVolume - moved, fd.target));
                const uint64_t nextEdge = fd.startFrame + (intervals + 1) * perInterval;
                run = static_cast<uint32_t>(std::min<uint64_t>(run, nextEdge - frame));
            } else {
                run = static_cast<uint32_t>(std::min<uint64_t>(run, fd.startFrame - frame));
            }
            // A fade that is to stop its sample goes silent once the target is reached, whatever
            // the target is.
            if (volume == fd.target && fd.stopAtEnd && frame >= fd.startFrame)
                volume = 0;
            ScaleVolume(block + at * frameBytes, run * frameBytes, mBits, volume);
            at += run;
        }
    } else {
        ScaleVolume(block, mDacSize, mBits, c.volume);
    }
    if (c.pan >= 0 && mBits == 16 && mChannels == 2)
        Pan16(block, mDacSize, c.pan);
}

// Builds output buffer number index in its slot of the output ring. A channel that takes part
// moves on by one block, so buffers must be mixed in ascending order, and Remix sets the channels
// back first.
void AudioWin::MixBuffer(uint64_t index) {
    const uint64_t slot = index % static_cast<uint64_t>(mMaxSubmits);
    uint8_t* out = mOutRing.data() + slot * mDacSize;
    bool any = false;
    for (size_t i = 0; i < mSamples.size(); ++i) {
        Channel& c = *mSamples[i];
        // Cleared before any of the skips below, so a slot mixed again keeps no mark from its
        // earlier contents.
        c.usedBlock[slot] = 0;
        if (index < c.startBuffer || c.pauseTime != 0 || !c.inPlay)
            continue;
        const uint64_t block = c.nextBlock;
        if (c.sourceDone && block >= c.totalBlocks)
            continue;
        // The block counter stays put, so the channel resumes with this same block. The starved
        // mark lets RemixStarved mix the queued buffers again once robot data has come.
        if (!EnsureConverted(c, block)) {
            c.starved = c.stream == StreamKind::kRobot;
            continue;
        }
        c.usedBlock[slot] = 1;
        ++c.nextBlock;
        const uint8_t* data =
            c.ring.data() + (block % static_cast<uint64_t>(mMaxSubmits)) * mDacSize;
        const bool panned = c.pan >= 0 && mBits == 16 && mChannels == 2;
        const bool treat = c.distort != 0 || c.volume != kUnchanged || c.fade.active || panned;
        // Volume alone on 16-bit output is scaled while mixing.
        if (treat && mBits == 16 && c.distort == 0 && !c.fade.active && !panned &&
            static_cast<int32_t>(i) != mTracked) {
            // The same factor as in ScaleVolume. The limit of 32 matters for volumes above 127:
            // 128 would give 33.
            const int32_t factor = c.volume <= 0 ? 0 : std::min((c.volume >> 2) + 1, 32);
            MixScaled16(out, data, mDacSize, factor, mAutoVolAdjust, !any);
            any = true;
            continue;
        }
        if (treat) {
            std::memcpy(mScratch.data(), data, mDacSize);
            TreatBlock(c, mScratch.data(), index);
            data = mScratch.data();
        }
        if (static_cast<int32_t>(i) == mTracked)
            NoteActivity(data, index);
        if (!any)
            std::memcpy(out, data, mDacSize);
        else
            MixInto(out, data, mDacSize, mBits, mAutoVolAdjust);
        any = true;
    }
    if (!any)
        std::memset(out, mBits == 16 ? 0 : 0x80, mDacSize);
    Distort(out, mDacSize, mBits, mGlobalDistort);
    ScaleVolume(out, mDacSize, mBits, mMasterVolume);
}

// Records for each 60th of a second whether the tracked channel's treated block, before mixing and
// master volume, was loud. At 22050 Hz with 4-byte frames a tick is 1470 bytes, so a block of 4096
// bytes yields 2 ticks.
void AudioWin::NoteActivity(const uint8_t* block, uint64_t bufferIndex) {
    const uint32_t perTick = std::max<uint32_t>(
        static_cast<uint32_t>(OutFrameBytes()) * static_cast<uint32_t>(mRate) / 60, 1);
    const uint32_t ticks = std::max<uint32_t>(mDacSize / perTick, 1);
    const size_t span = static_cast<size_t>(mMaxSubmits + mLeadSubmits) * ticks;
    // A changed tick count moves the entries to other places, so the old ones are dropped.
    if (mActivity.size() != span)
        mActivity.assign(span, 0);
    for (uint32_t t = 0; t < ticks; ++t) {
        bool loud = false;
        const uint32_t from = t * perTick, to = std::min(mDacSize, from + perTick);
        // One sample outside the quiet band makes the tick loud: -1280 to 1535 counts as quiet in
        // 16 bits, 122 to 133 in 8 bits.
        if (mBits == 16) {
            for (uint32_t i = from; i + 1 < to && !loud; i += 2) {
                const int16_t v = Get16(block + i);
                loud = v < -1280 || v > 1535;
            }
        } else {
            for (uint32_t i = from; i < to && !loud; ++i)
                loud = block[i] < 122 || block[i] > 133;
        }
        mActivity[(bufferIndex * ticks + t) % span] = loud ? 1 : 0;
    }
}

// Applies changed settings to buffers that are already queued. They are rebuilt at the addresses
// their headers point to and are not written to the device again.
void AudioWin::Remix() {
    if (mInRemix)
        return;
    mInRemix = true;
    if (mPaused) {
        ResetDevice();
    } else {
        // playedBlocks belongs to the oldest queued buffer, mBase, so mixing has to start from
        // there.
        for (auto& c : mSamples)
            c->nextBlock = c->playedBlocks;
        for (uint32_t k = 0; k < mQueued; ++k)
            MixBuffer(mBase + k);
        Submit(mMinSubmits);
    }
    mInRemix = false;
}

// Mixes and queues buffers until target of them are waiting. mInSubmit keeps a nested call from
// queueing in between.
void AudioWin::Submit(int32_t target) {
    if (mInSubmit || mDevice == nullptr || mPaused || mSuspended || mSamples.empty())
        return;
    // A robot stream still waiting for its second half starts no output of its own.
    if (mSamples.size() == 1 && !mSamples.front()->inPlay)
        return;
    mInSubmit = true;
    while (static_cast<int32_t>(mQueued) < target) {
        int free = -1;
        for (int i = 0; i < kHeaderCount; ++i)
            if (!mHeaderInUse[i]) {
                free = i;
                break;
            }
        if (free < 0) {
            mInSubmit = false;
            KernelErrorMgr::Fatal("SUBMIT_DAC_BUFFER failed");
        }
        const uint64_t index = mBase + mQueued;
        MixBuffer(index);
        WAVEHDR& h = mHeaders[static_cast<size_t>(free)];
        // waveOutPrepareHeader needs cleared flags, and a reused header still carries those of its
        // last use.
        h = WAVEHDR{};
        h.lpData = reinterpret_cast<LPSTR>(mOutRing.data() +
                                           (index % static_cast<uint64_t>(mMaxSubmits)) * mDacSize);
        h.dwBufferLength = mDacSize;
        waveOutPrepareHeader(mDevice, &h, sizeof(h));
        if (waveOutWrite(mDevice, &h, sizeof(h)) != MMSYSERR_NOERROR) {
            waveOutUnprepareHeader(mDevice, &h, sizeof(h));
            break;
        }
        mHeaderInUse[static_cast<size_t>(free)] = true;
        // The queue keeps the headers in the order they were written: the oldest at mQueueHead, a
        // new one mBusy places behind it.
        mHeaderQueue[static_cast<size_t>((mQueueHead + mBusy) % kHeaderCount)] = free;
        ++mBusy;
        ++mQueued;
    }
    mInSubmit = false;
}
