#include "Lzs.h"
#include "LzsStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Bytes from a written-out bit string ("0 01100001 11 0000001 ..."), zero-padded.
std::string Bits(const std::string& text) {
    std::string bytes;
    int used = 8;
    for (char ch : text) {
        if (ch != '0' && ch != '1')
            continue;
        if (used == 8) {
            bytes.push_back(0);
            used = 0;
        }
        if (ch == '1')
            bytes.back() = static_cast<char>(bytes.back() | (0x80 >> used));
        ++used;
    }
    return bytes;
}

// Equality of two byte strings, reporting the sizes and the first difference.
::testing::AssertionResult Same(const std::string& got, const std::string& want) {
    if (got == want)
        return ::testing::AssertionSuccess();
    size_t k = 0;
    while (k < got.size() && k < want.size() && got[k] == want[k])
        ++k;
    return ::testing::AssertionFailure() << "got " << got.size() << " bytes, want " << want.size()
                                         << ", first difference at " << k;
}

std::string ByteBits(unsigned char b) {
    std::string s;
    for (int i = 7; i >= 0; --i)
        s += (b >> i) & 1 ? '1' : '0';
    return s;
}

struct Codec {
    std::unique_ptr<LzsContext> cx = std::make_unique<LzsContext>();
    Codec() { LzsInit(cx.get()); }
};

// One decompression call; returns the result and appends the output.
int DecodeCall(LzsContext* cx, const std::string& in, size_t& at, size_t inBytes, std::string& out,
               int32_t room) {
    std::string buf(static_cast<size_t>(room) + 16, '\x5A');
    const uint8_t* ip = reinterpret_cast<const uint8_t*>(in.data()) + at;
    uint8_t* op = reinterpret_cast<uint8_t*>(buf.data());
    int32_t inCount = static_cast<int32_t>(inBytes), outCount = room;
    int r = LzsDecompress(&ip, &op, &inCount, &outCount, cx);
    const size_t made = op - reinterpret_cast<uint8_t*>(buf.data());
    EXPECT_EQ(outCount, room - static_cast<int32_t>(made));
    EXPECT_EQ(ip - reinterpret_cast<const uint8_t*>(in.data()),
              static_cast<ptrdiff_t>(at + inBytes - inCount));
    for (size_t k = room; k < buf.size(); ++k)
        EXPECT_EQ(buf[k], '\x5A') << "wrote past the room";
    at += inBytes - inCount;
    out.append(buf, 0, made);
    return r;
}

std::string Decode(const std::string& stream, int* result = nullptr, int32_t room = 1 << 14) {
    Codec c;
    std::string out;
    size_t at = 0;
    int r = DecodeCall(c.cx.get(), stream, at, stream.size(), out, room);
    if (result)
        *result = r;
    return out;
}

std::string RandomBytes(size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::string s(n, 0);
    for (char& ch : s)
        ch = static_cast<char>(rng());
    return s;
}

// Data that compresses: runs, short periods and words from a small vocabulary.
std::string RepetitiveBytes(size_t n, uint32_t seed) {
    static const char* words[] = {"the ",   "party ", "gate ", "of ",    "Belmor ", "river ",
                                  "stone ", "and ",   "a ",    "sword ", "\n"};
    std::mt19937 rng(seed);
    std::string s;
    while (s.size() < n) {
        switch (rng() % 4) {
        case 0:
            s.append(rng() % 40 + 1, static_cast<char>(rng() % 4));
            break;
        case 1: {
            std::string unit = RandomBytes(rng() % 5 + 1, rng());
            for (int k = rng() % 12; k >= 0; --k)
                s += unit;
            break;
        }
        default:
            for (int k = rng() % 8; k >= 0; --k)
                s += words[rng() % 11];
        }
    }
    s.resize(n);
    return s;
}

std::vector<std::string> SampleData() {
    std::vector<std::string> all;
    for (size_t n : {0, 1, 2, 3, 7, 8, 9, 31, 96, 97, 200, 1000, 2049, 5000})
        all.push_back(RandomBytes(n, static_cast<uint32_t>(n) + 1));
    for (size_t n : {1, 2, 5, 17, 64, 300, 1500, 4096, 9000, 70000})
        all.push_back(RepetitiveBytes(n, static_cast<uint32_t>(n) + 7));
    all.push_back(std::string(5000, 'x'));
    all.push_back(std::string(3, '\0'));
    return all;
}

// The positions at which a buffer of n bytes is split: every one when n is small.
std::vector<size_t> Splits(size_t n) {
    std::vector<size_t> at;
    size_t step = n <= 400 ? 1 : n / 37 + 1;
    for (size_t k = 0; k <= n; k += step)
        at.push_back(k);
    at.push_back(n);
    return at;
}

} // namespace

TEST(Lzs, HandBuiltStreamsDecode) {
    const std::string a = ByteBits('a'), b = ByteBits('b');
    const std::string ab = "0" + a + " 0" + b;
    const std::string end = " 11 0000000";
    auto pattern = [](size_t n) {
        std::string s;
        while (s.size() < n)
            s += "ab";
        return s.substr(0, n);
    };
    struct Case {
        std::string bits, expected;
    } cases[] = {
        {end, ""},
        {"0" + a + end, "a"},
        // Every length code after a 7-bit offset of 2.
        {ab + " 11 0000010 00" + end, pattern(4)},
        {ab + " 11 0000010 01" + end, pattern(5)},
        {ab + " 11 0000010 10" + end, pattern(6)},
        {ab + " 11 0000010 1100" + end, pattern(7)},
        {ab + " 11 0000010 1101" + end, pattern(8)},
        {ab + " 11 0000010 1110" + end, pattern(9)},
        {ab + " 11 0000010 1111 0000" + end, pattern(10)},
        {ab + " 11 0000010 1111 0101" + end, pattern(15)},
        {ab + " 11 0000010 1111 1110" + end, pattern(24)},
        {ab + " 11 0000010 1111 1111 0000" + end, pattern(25)},
        {ab + " 11 0000010 1111 1111 1111 0011" + end, pattern(43)},
        // The 11-bit form of the same offset, and offset 1 repeating the last byte.
        {ab + " 10 00000000010 01" + end, pattern(5)},
        {"0" + a + " 11 0000001 1100" + end, "aaaaaa"},
        // After the end marker, padding and following bytes are consumed unread.
        {"0" + a + end + " 1111111111111111", "a"},
    };
    for (const Case& c : cases) {
        int result = 0;
        EXPECT_EQ(Decode(Bits(c.bits), &result), c.expected) << c.bits;
        EXPECT_EQ(result, 1) << c.bits;
    }
}

TEST(Lzs, ElevenBitOffsetZeroReachesBackTheWholeWindow) {
    const std::string history = RandomBytes(2048, 3);
    std::string bits;
    for (unsigned char ch : history)
        bits += "0" + ByteBits(ch);
    const std::string stream = Bits(bits + " 10 00000000000 10 11 0000000");
    const std::string expected = history + history.substr(0, 4);
    EXPECT_TRUE(Same(Decode(stream), expected));
    // The same with the copy source left in the ring by an earlier call.
    Codec c;
    std::string out;
    size_t at = 0;
    EXPECT_EQ(DecodeCall(c.cx.get(), stream, at, stream.size(), out, 2049), 0);
    EXPECT_EQ(DecodeCall(c.cx.get(), stream, at, stream.size() - at, out, 100), 1);
    EXPECT_TRUE(Same(out, expected));
}

// Every match form (both offset forms, every length code, long lengths with first groups
// 0 to 15 and more) at distances on both sides of its length, inside the first window of
// a call and after it; the expected bytes are copied one at a time from the item list.
TEST(Lzs, EveryMatchFormDecodesAtEveryDistanceBoundary) {
    std::string bits, expected;
    auto literal = [&](unsigned char ch) {
        bits += "0" + ByteBits(ch) + " ";
        expected += static_cast<char>(ch);
    };
    auto match = [&](uint32_t dist, uint32_t len) {
        auto field = [&](uint32_t v, int n) {
            for (int k = n - 1; k >= 0; --k)
                bits += (v >> k) & 1 ? '1' : '0';
        };
        bits += dist < 128 ? "11" : "10";
        field(dist & 2047, dist < 128 ? 7 : 11);
        if (len <= 4) {
            field(len - 2, 2);
        } else if (len <= 7) {
            field(0xC + len - 5, 4);
        } else {
            field(0xF, 4);
            uint32_t rest = len - 8;
            for (; rest >= 15; rest -= 15)
                field(0xF, 4);
            field(rest, 4);
        }
        bits += " ";
        for (uint32_t k = 0; k < len; ++k)
            expected += expected[expected.size() - dist];
    };
    const std::string start = RandomBytes(300, 9);
    for (unsigned char ch : start)
        literal(ch);
    for (int pass = 0; pass < 2; ++pass) {
        for (uint32_t len : {2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 22, 23, 24, 38, 60}) {
            for (uint32_t dist : {1u, 2u, 7u, 8u, len - 1, len, len + 1, 127u, 128u, 290u}) {
                if (dist == 0)
                    continue;
                match(dist, len);
                literal(static_cast<unsigned char>(len * 7 + dist));
            }
        }
        // Past a whole window the second pass runs without the source check.
        while (expected.size() < 2400)
            match(211, 60);
    }
    match(2048, 5); // an 11-bit offset of 0
    const std::string stream = Bits(bits + " 11 0000000");
    ASSERT_GT(expected.size(), 2048u);
    int result = 0;
    EXPECT_TRUE(Same(Decode(stream, &result, static_cast<int32_t>(expected.size()) + 1), expected));
    EXPECT_EQ(result, 1);
}

TEST(Lzs, CompressorCodesRunsAndLongMatchesAsTheFormatSays) {
    const std::string end = " 11 0000000";
    const std::string lits = [] {
        std::string s;
        for (char ch : std::string("abcdefgh"))
            s += "0" + ByteBits(ch) + " ";
        return s;
    }();
    struct Case {
        std::string data, bits;
    } cases[] = {
        {"", end},
        {"q", "0" + ByteBits('q') + end},
        // One literal and an overlapping match of offset 1: 99 = 8 + 6*15 + 1.
        {std::string(100, 'a'),
         "0" + ByteBits('a') + " 11 0000001 1111 1111 1111 1111 1111 1111 1111 0001" + end},
        // A match of exactly 8 bytes, and one of 23.
        {"abcdefghabcdefgh", lits + " 11 0001000 1111 0000" + end},
        {std::string("abcdefgh") + "abcdefghabcdefghabcdefg",
         lits + " 11 0001000 1111 1111 0000" + end},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LzsPack(c.data), Bits(c.bits)) << c.data.size() << " bytes";
}

TEST(Lzs, RoundTripsForEverySplitOfInputAndRoom) {
    for (const std::string& data : SampleData()) {
        SCOPED_TRACE(data.size());
        const std::string whole = LzsPack(data);
        const int32_t room = static_cast<int32_t>(data.size()) + 1;
        ASSERT_TRUE(Same(Decode(whole, nullptr, room), data));

        // Compression split into two calls anywhere gives the same stream.
        for (size_t k : Splits(data.size()))
            ASSERT_TRUE(Same(LzsPackPieces(data, {k, data.size() - k}), whole)) << "split at " << k;

        // Compression with little output room per call: nothing past the room, same stream.
        for (int32_t room : {3, 4, 5, 9, 61}) {
            Codec c;
            std::string stream;
            const uint8_t* ip = reinterpret_cast<const uint8_t*>(data.data());
            int32_t inCount = static_cast<int32_t>(data.size());
            std::string buf(room + 8, '\x5A');
            do {
                uint8_t* op = reinterpret_cast<uint8_t*>(buf.data());
                int32_t outCount = room;
                LzsCompress(&ip, &op, &inCount, &outCount, c.cx.get());
                for (size_t k = room; k < buf.size(); ++k)
                    ASSERT_EQ(buf[k], '\x5A') << "wrote past a room of " << room;
                stream.append(buf, 0, room - outCount);
            } while (inCount > 0);
            ASSERT_TRUE(Same(stream + LzsFinish(c.cx.get()), whole)) << "room " << room;
        }

        // Decompression with the input cut anywhere, and with the room cut anywhere.
        for (size_t k : Splits(whole.size())) {
            Codec c;
            std::string out;
            size_t at = 0;
            int first = DecodeCall(c.cx.get(), whole, at, k, out, room);
            int second = at < whole.size()
                             ? DecodeCall(c.cx.get(), whole, at, whole.size() - at, out, room)
                             : first;
            ASSERT_TRUE(Same(out, data)) << "input cut at " << k;
            ASSERT_EQ(second, 1);
        }
        for (size_t k : Splits(data.size())) {
            Codec c;
            std::string out;
            size_t at = 0;
            DecodeCall(c.cx.get(), whole, at, whole.size(), out, static_cast<int32_t>(k));
            int r = DecodeCall(c.cx.get(), whole, at, whole.size() - at, out, room);
            ASSERT_TRUE(Same(out, data)) << "room cut at " << k;
            ASSERT_EQ(r, 1);
        }
    }
}

TEST(Lzs, ExpansionIntoUnpackedPlusOneLeavesOneByte) {
    const std::string data = RepetitiveBytes(3000, 11);
    const std::string stream = LzsPack(data);
    struct Case {
        int32_t room, left;
        int result;
    } cases[] = {
        {3001, 1, 1},   // the loaders' room: the end marker is read with one byte to spare
        {3100, 100, 1}, // a stream that fills less of the room leaves more
        {3000, 0, 0},   // exactly the size: the call stops before the end marker
    };
    for (const Case& c : cases) {
        Codec codec;
        std::string out;
        size_t at = 0;
        EXPECT_EQ(DecodeCall(codec.cx.get(), stream, at, stream.size(), out, c.room), c.result);
        EXPECT_TRUE(Same(out, data));
        EXPECT_EQ(c.room - static_cast<int32_t>(out.size()), c.left);
    }
}

TEST(Lzs, TwoStreamsRunThroughOneContext) {
    const std::string first = RepetitiveBytes(70000, 5), second = RepetitiveBytes(4000, 6);
    Codec c;
    const std::string s1 = LzsPackWith(c.cx.get(), first);
    const std::string s2 = LzsPackWith(c.cx.get(), second);
    // The second stream does not depend on the first.
    EXPECT_TRUE(Same(s2, LzsPack(second)));

    Codec d;
    std::string out1, out2;
    size_t at = 0;
    EXPECT_EQ(DecodeCall(d.cx.get(), s1, at, s1.size(), out1, 1 << 20), 1);
    // Until the reset, the ended stream consumes everything and writes nothing.
    at = 0;
    EXPECT_EQ(DecodeCall(d.cx.get(), s2, at, s2.size(), out2, 1 << 20), 1);
    EXPECT_EQ(out2, "");
    EXPECT_EQ(at, s2.size());
    at = 0;
    EXPECT_EQ(DecodeCall(d.cx.get(), s2, at, 0, out2, 1 << 20), 0); // reset
    EXPECT_EQ(DecodeCall(d.cx.get(), s2, at, s2.size(), out2, 1 << 20), 1);
    EXPECT_TRUE(Same(out1, first));
    EXPECT_TRUE(Same(out2, second));
}

TEST(Lzs, FourBytePiecesAndTheFinishingCall) {
    for (const std::string& data : {RepetitiveBytes(5000, 9), RandomBytes(999, 4)}) {
        Codec c;
        std::string stream;
        for (size_t at = 0; at < data.size(); at += 4) {
            const std::string piece = data.substr(at, 4);
            std::string buf(2 * piece.size(), '\0');
            const uint8_t* ip = reinterpret_cast<const uint8_t*>(piece.data());
            uint8_t* op = reinterpret_cast<uint8_t*>(buf.data());
            int32_t inCount = static_cast<int32_t>(piece.size());
            int32_t outCount = static_cast<int32_t>(buf.size());
            LzsCompress(&ip, &op, &inCount, &outCount, c.cx.get());
            ASSERT_EQ(inCount, 0);
            stream.append(buf, 0, buf.size() - outCount);
        }
        const std::string tail = LzsFinish(c.cx.get());
        EXPECT_LE(tail.size(), static_cast<size_t>(kLzsFinishSlack));
        EXPECT_TRUE(Same(Decode(stream + tail, nullptr, 6000), data));
        EXPECT_TRUE(Same(stream + tail, LzsPack(data)));
    }
}

TEST(Lzs, LowRoomReturnsWithoutEndingTheStream) {
    Codec c;
    const std::string data = "abcabcabcabc";
    const uint8_t* ip = reinterpret_cast<const uint8_t*>(data.data());
    uint8_t buf[8] = {};
    uint8_t* op = buf;
    int32_t inCount = static_cast<int32_t>(data.size()), outCount = 0;
    LzsCompress(&ip, &op, &inCount, &outCount, c.cx.get());
    EXPECT_EQ(inCount, static_cast<int32_t>(data.size()));
    EXPECT_EQ(op, buf);
    EXPECT_EQ(outCount, 0);
    // The stream goes on afterwards as if the call had not been made.
    const std::string rest = LzsPackWith(c.cx.get(), data);
    EXPECT_TRUE(Same(rest, LzsPack(data)));
    // An empty stream still ends with its end marker.
    EXPECT_EQ(LzsFinish(c.cx.get()), std::string("\xC0\x00", 2));
}

// A stream whose first item reaches back before its own start reads the ring as LzsInit
// left it: cleared, so no byte of an earlier stream (another resource) leaks into it.
TEST(Lzs, InitClearsTheRingOfAnEarlierStream) {
    auto cx = std::make_unique<LzsContext>();
    std::memset(cx.get(), 0xA5, sizeof(LzsContext)); // left over from anything
    LzsInit(cx.get());
    // A match of 4 bytes from 100 back, then a literal 'x', then the end marker.
    const std::string stream = Bits("1 1 1100100 10 0 01111000 11 0000000");
    std::string out;
    size_t at = 0;
    EXPECT_EQ(DecodeCall(cx.get(), stream, at, stream.size(), out, 64), 1);
    EXPECT_TRUE(Same(out, std::string(4, '\0') + "x"));
}
