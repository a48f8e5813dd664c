/*
 * Turns whole strings into compressed streams and back by driving the codec's pointer-and-counter
 * calls. Packing state lives in the LzsContext: it is initialised once, fed through CompressInto
 * one or more times, then closed by LzsFinish. LzsPackWith leaves the initialising to its caller;
 * the other packers and LzsUnpack make their own context.
 */
#include "LzsStream.h"

#include "Lzs.h"

#include <memory>

namespace {

void CompressInto(LzsContext* cx, std::string_view data, std::string& stream) {
    const uint8_t* in = reinterpret_cast<const uint8_t*>(data.data());
    int32_t inCount = static_cast<int32_t>(data.size());
    while (inCount > 0) {
        std::string buf(2 * static_cast<size_t>(inCount) + 16, '\0');
        uint8_t* out = reinterpret_cast<uint8_t*>(buf.data());
        int32_t room = static_cast<int32_t>(buf.size());
        LzsCompress(&in, &out, &inCount, &room, cx);
        // The codec lowers room by what it wrote, so the difference is the output of this pass.
        // Input left over goes round again with a new buffer.
        stream.append(buf, 0, buf.size() - room);
    }
}

} // namespace

std::string LzsFinish(LzsContext* cx) {
    uint8_t slack[kLzsFinishSlack] = {};
    const uint8_t* in = slack;
    uint8_t* out = slack;
    int32_t inCount = 0, room = 0;
    LzsCompress(&in, &out, &inCount, &room, cx);
    // The length comes from how far out moved, as room started at 0 and cannot tell it.
    return std::string(reinterpret_cast<char*>(slack), out - slack);
}

std::string LzsPackWith(LzsContext* cx, std::string_view data) {
    std::string stream;
    CompressInto(cx, data, stream);
    return stream + LzsFinish(cx);
}

std::string LzsPack(std::string_view data) {
    auto cx = std::make_unique<LzsContext>();
    LzsInit(cx.get());
    return LzsPackWith(cx.get(), data);
}

std::string LzsPackPieces(std::string_view data, std::initializer_list<size_t> pieces) {
    auto cx = std::make_unique<LzsContext>();
    LzsInit(cx.get());
    std::string stream;
    size_t at = 0;
    for (size_t n : pieces) {
        // Sizes adding up to less than the data leave its tail out: 3 and 4 on 10 bytes drop the
        // last 3.
        CompressInto(cx.get(), data.substr(at, n), stream);
        at += n;
    }
    return stream + LzsFinish(cx.get());
}

bool LzsUnpack(std::string_view stream, uint32_t unpacked, std::string& out) {
    auto cx = std::make_unique<LzsContext>();
    LzsInit(cx.get());
    out.assign(static_cast<size_t>(unpacked) + 1, '\0');
    const uint8_t* in = reinterpret_cast<const uint8_t*>(stream.data());
    uint8_t* dst = reinterpret_cast<uint8_t*>(out.data());
    int32_t inCount = static_cast<int32_t>(stream.size());
    int32_t room = static_cast<int32_t>(unpacked) + 1;
    const int ended = LzsDecompress(&in, &dst, &inCount, &room, cx.get());
    out.resize(dst - reinterpret_cast<uint8_t*>(out.data()));
    // The spare byte exposes streams that are too long: for 100 bytes room starts at 101 and must
    // end at 1. On false, out still holds whatever was expanded.
    return ended == 1 && inCount == 0 && room == 1;
}
