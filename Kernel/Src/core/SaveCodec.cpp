/*
 * Passes save data through unchanged: compressing and expanding are plain copies.
 */
#include "SaveCodec.h"

#include <algorithm>
#include <cstring>

void SaveCodec::Start() {}

void SaveCodec::Compress(const uint8_t** input, uint32_t* inCount, uint8_t** output,
                         uint32_t* room) {
    // Copies only what fits: 10 bytes with room for 4 moves 4 and leaves *inCount at 6.
    uint32_t n = std::min(*inCount, *room);
    std::memcpy(*output, *input, n);
    *input += n;
    *output += n;
    *inCount -= n;
    *room -= n;
}

void SaveCodec::Finish(uint8_t**) {}

bool SaveCodec::Expand(const uint8_t* data, size_t size, size_t limit, std::string& out) {
    if (size > limit)
        return false;
    out.assign(reinterpret_cast<const char*>(data), size);
    return true;
}
