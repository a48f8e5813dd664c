// The LZS decompressor on arbitrary streams with arbitrary splits of input and room,
// and the compressor's round trip of arbitrary data under arbitrary room.
#include "FuzzSupport.h"
#include "Lzs.h"
#include "LzsStream.h"

#include <cstring>
#include <memory>

namespace {

// Decodes the stream in calls whose input and room sizes come from the plan; every call
// gets a heap buffer of exactly its room, so a write past it is caught.
void DecodeSplit(FuzzBytes plan, const uint8_t* stream, size_t size, LzsContext* cx) {
    LzsInit(cx);
    size_t at = 0;
    for (int calls = 0; calls < 64 && at < size; ++calls) {
        const int32_t room = static_cast<int32_t>(plan.Take(2) % 5000);
        int32_t inCount = static_cast<int32_t>(std::min<size_t>(size - at, 1 + plan.Take(2)));
        auto out = std::make_unique<uint8_t[]>(room > 0 ? room : 1);
        const uint8_t* ip = stream + at;
        uint8_t* op = out.get();
        int32_t outCount = room;
        const int32_t given = inCount;
        LzsDecompress(&ip, &op, &inCount, &outCount, cx);
        if (op - out.get() > room || outCount != room - (op - out.get()) ||
            ip - (stream + at) != given - inCount)
            std::abort();
        at += given - inCount;
    }
}

void RoundTrip(FuzzBytes plan, const uint8_t* data, size_t size, LzsContext* cx) {
    LzsInit(cx);
    std::string stream;
    const uint8_t* ip = data;
    int32_t inCount = static_cast<int32_t>(size);
    while (inCount > 0) {
        const int32_t room = static_cast<int32_t>(3 + plan.Take(1) % 300);
        auto out = std::make_unique<uint8_t[]>(room);
        uint8_t* op = out.get();
        int32_t outCount = room;
        LzsCompress(&ip, &op, &inCount, &outCount, cx);
        stream.append(reinterpret_cast<char*>(out.get()), op - out.get());
    }
    stream += LzsFinish(cx);
    std::string back;
    if (!LzsUnpack(stream, static_cast<uint32_t>(size), back) ||
        std::memcmp(back.data(), data, size) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto cx = std::make_unique<LzsContext>();
    FuzzBytes plan{data, size < 16 ? size : 16};
    DecodeSplit(plan, data, size, cx.get());
    RoundTrip(FuzzBytes{data, size}, data, size, cx.get());
    return 0;
}
