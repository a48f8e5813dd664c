// The compression under the kernel's slot files, kept in one place: the LZS codec, with
// a streaming compressor that never writes past the room it is given and never ends the
// stream on its own, and an expander of a whole stream that accepts only one complete
// stream.
#pragma once

#include "Lzs.h"

#include <cstdint>
#include <string>

class SaveCodec {
public:
    // Bytes the finishing call may write; writers keep that much space after the room.
    static constexpr uint32_t kFinishSlack = 16;
    static_assert(kFinishSlack >= kLzsFinishSlack);

    // Starts a new stream (either direction).
    void Start();
    // Takes bytes from *input (*inCount of them) and writes at most *room bytes at
    // *output; advances both pointers and leaves in the counts what is left. Counts up to
    // 2^31 - 1.
    void Compress(const uint8_t** input, uint32_t* inCount, uint8_t** output, uint32_t* room);
    // Ends the stream: writes at most kFinishSlack bytes at *output and advances it.
    void Finish(uint8_t** output);
    // Expands the whole stream of size bytes into out. False for a stream that is
    // damaged, ends early or would expand beyond limit bytes.
    bool Expand(const uint8_t* data, size_t size, size_t limit, std::string& out);

private:
    LzsContext mContext;
};
