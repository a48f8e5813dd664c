#include "SaveCodec.h"

#include <algorithm>
#include <climits>

void SaveCodec::Start() {
    LzsInit(&mContext);
}

void SaveCodec::Compress(const uint8_t** input, uint32_t* inCount, uint8_t** output,
                         uint32_t* room) {
    // A room of 0 with input 0 would end the stream: that is Finish's alone.
    if (*inCount == 0 || *room == 0)
        return;
    int32_t in = static_cast<int32_t>(std::min<uint32_t>(*inCount, INT32_MAX));
    int32_t out = static_cast<int32_t>(std::min<uint32_t>(*room, INT32_MAX));
    int32_t inGiven = in, outGiven = out;
    LzsCompress(input, output, &in, &out, &mContext);
    *inCount -= static_cast<uint32_t>(inGiven - in);
    *room -= static_cast<uint32_t>(outGiven - out);
}

void SaveCodec::Finish(uint8_t** output) {
    const uint8_t* none = nullptr;
    int32_t in = 0, out = 0;
    LzsCompress(&none, output, &in, &out, &mContext);
}

bool SaveCodec::Expand(const uint8_t* data, size_t size, size_t limit, std::string& out) {
    constexpr size_t kStep = size_t{1} << 20;
    out.clear();
    if (size == 0 || size > INT32_MAX)
        return false;
    LzsInit(&mContext);
    const uint8_t* in = data;
    int32_t inLeft = static_cast<int32_t>(size);
    for (;;) {
        size_t at = out.size();
        // One byte beyond the limit shows a stream that is too long.
        size_t room = std::min(kStep, limit + 1 - at);
        out.resize(at + room);
        uint8_t* start = reinterpret_cast<uint8_t*>(out.data()) + at;
        uint8_t* next = start;
        int32_t outLeft = static_cast<int32_t>(room);
        int ended = LzsDecompress(&in, &next, &inLeft, &outLeft, &mContext);
        out.resize(at + static_cast<size_t>(next - start));
        if (out.size() > limit)
            return false;
        if (ended)
            return true;
        // All input taken without the end marker: the stream was cut short. (Input is
        // taken only as far as its bits were used, so a complete item is never left
        // waiting in the decoder.)
        if (inLeft == 0 || next == start)
            return false;
    }
}
