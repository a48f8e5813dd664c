// The LZS decompressor on arbitrary streams with arbitrary splits of input and room,
// against a decoder that reads the format one bit at a time, and the compressor's round
// trip of arbitrary data under arbitrary room.
#include "FuzzSupport.h"
#include "Lzs.h"
#include "LzsStream.h"

#include <cstring>
#include <memory>
#include <string>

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

// The stream's bytes as the format defines them, up to room bytes: a match's first two
// bytes come before its length, and a source before the output reads the cleared ring.
std::string ReferenceDecode(const uint8_t* in, size_t size, size_t room) {
    size_t pos = 0;
    auto take = [&](int n, uint32_t& v) {
        if (pos + n > size * 8)
            return false;
        v = 0;
        for (int k = 0; k < n; ++k, ++pos)
            v = v << 1 | ((in[pos >> 3] >> (7 - (pos & 7))) & 1);
        return true;
    };
    std::string out;
    uint32_t dist = 0;
    auto copy = [&](uint32_t n) {
        for (; n > 0 && out.size() < room; --n)
            out += out.size() >= dist ? out[out.size() - dist] : '\0';
        return out.size() < room;
    };
    uint32_t v = 0;
    while (out.size() < room && take(1, v)) {
        if (v == 0) {
            if (!take(8, v))
                break;
            out += static_cast<char>(v);
            continue;
        }
        if (!take(1, v))
            break;
        const bool shortForm = v != 0;
        if (!take(shortForm ? 7 : 11, dist) || (shortForm && dist == 0))
            break;
        if (dist == 0)
            dist = 2048;
        if (!copy(2) || !take(2, v))
            break;
        if (v < 3) {
            copy(v);
            continue;
        }
        if (!take(2, v))
            break;
        if (v < 3) {
            copy(3 + v);
            continue;
        }
        if (!copy(6))
            break;
        do {
            if (!take(4, v) || !copy(v))
                break;
        } while (v == 15);
    }
    return out;
}

void DecodeWhole(const uint8_t* stream, size_t size, LzsContext* cx) {
    constexpr int32_t kRoom = 1 << 17;
    LzsInit(cx);
    auto out = std::make_unique<uint8_t[]>(kRoom);
    const uint8_t* ip = stream;
    uint8_t* op = out.get();
    int32_t inCount = static_cast<int32_t>(size), outCount = kRoom;
    if (size == 0)
        return;
    LzsDecompress(&ip, &op, &inCount, &outCount, cx);
    const std::string want = ReferenceDecode(stream, size, kRoom);
    if (want.size() != static_cast<size_t>(op - out.get()) ||
        std::memcmp(want.data(), out.get(), want.size()) != 0)
        std::abort();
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
    DecodeWhole(data, size, cx.get());
    RoundTrip(FuzzBytes{data, size}, data, size, cx.get());
    return 0;
}
