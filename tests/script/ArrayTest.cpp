// Kernel arrays: creation, growth with its spare room and zeroes, element access, fills,
// copies (overlapping ones too) and the bounds that refuse damaged blocks.
#include "Array.h"

#include "ByteOrder.h"
#include "FatalHook.h"
#include "MemHandle.h"
#include "TestArena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Exercises kernel arrays through their handles: a test builds an Array in the fixture's arena,
// changes it with at, resize, fill, copy or copyBytes, then reads back the elements and often the
// size of the memory block underneath. Words and Text make the inputs, Elements turns an array
// into a vector for comparison. Two kinds of refusal are told apart: fatal reports with code 255,
// and calls that leave the data as it was.
class ArrayTest : public ::testing::Test {
protected:
    // Starts from an empty array of type 0, whose elements are two bytes, and lets the bulk form
    // of at() grow it to the number of values.
    Array Words(std::vector<uint16_t> values) {
        Array a(0, 0);
        a.at(0, static_cast<int32_t>(values.size()), values.data());
        return a;
    }
    // Stops below size() because at(size()) would grow the very array being read.
    std::vector<uint32_t> Elements(Array a) {
        std::vector<uint32_t> v;
        for (int32_t i = 0; i < a.size(); ++i)
            v.push_back(a.at(i));
        return v;
    }
    uint16_t Text(const char* text) { return MemHandle().SetText(text).Number(); }

    TestArena mArena;
};

} // namespace

TEST_F(ArrayTest, TypesGiveElementSizes) {
    // Indexed by the array type, 0 to 4.
    const int sizes[] = {2, 2, 1, 1, 4};
    for (int type = 0; type < 5; ++type) {
        SCOPED_TRACE(type);
        Array a(3, type);
        EXPECT_EQ(MemType::Array, MemHandle(a.Handle()).Type());
        EXPECT_EQ(sizes[type], a.elementSize());
        EXPECT_EQ(3, a.size());
        // The block is the elements plus a header of 4 bytes: three elements of type 4 take 4 * 3
        // + 4 = 16.
        EXPECT_EQ(uint32_t(sizes[type] * 3 + 4), MemHandle(a.Handle()).Size());
        EXPECT_EQ(0u, a.at(2));
    }
    // One step outside the range of types on either side, then a size one above what the header's
    // 16-bit count can hold.
    EXPECT_FATAL(Array(1, 5), 255, "Invalid array type: 5");
    EXPECT_FATAL(Array(1, -1), 255, "Invalid array type: -1");
    EXPECT_FATAL(Array(0x10000, 0), 255, "passed size is too large");
}

TEST_F(ArrayTest, GrowingAddsSpareRoomAndZeroes) {
    Array a(4, 4);
    // A count of -1 fills up to the last element, here four of them.
    a.fill(0, -1, 0xDEADBEEF);
    EXPECT_EQ(0xDEADBEEFu, a.at(3));
    EXPECT_EQ(0u, a.at(4)) << "at(count) grows by one element";
    EXPECT_EQ(5, a.size());
    EXPECT_EQ(4u * 5 + 4 + 25 * 4, MemHandle(a.Handle()).Size()) << "and 25 spare elements";
    // Spare room that was written behind the count still reads as zero once it is used.
    std::memset(a.calcAddress(5), 0x55, 8);
    // Going from 5 to 7 elements fits in the 25 spare ones, so the block need not grow; the 8
    // bytes of 0x55 written above cover exactly elements 5 and 6 and have to be cleared by the
    // resize itself.
    a.resize(7);
    EXPECT_EQ(0u, a.at(5));
    EXPECT_EQ(0u, a.at(6));
    a.resize(2);
    EXPECT_EQ(7, a.size()) << "never lowered";
    EXPECT_FATAL(a.resize(-1), 255, "Array::resize ( -1 ): passed size is negative.");
    EXPECT_FATAL(a.resize(0x10000), 255, "passed size is too large");
    // Index 0xFFFF would need 0x10000 elements, so the limit on the size applies to it as well.
    EXPECT_FATAL(a.at(0xFFFF), 255, "passed size is too large");
    EXPECT_FATAL(a.calcAddress(-2), 255, "Array::calcAddress ( -2 ): passed index is negative.");
}

TEST_F(ArrayTest, TextBlocksAreByteArraysWithoutLimit) {
    // Three characters and the terminator give four elements of one byte, with no header in front
    // of them.
    Array t(Text("abc"));
    EXPECT_EQ(1, t.elementSize());
    EXPECT_EQ(4, t.size());
    EXPECT_EQ(uint32_t('b'), t.at(1));
    t.resize(10);
    EXPECT_EQ(10u, MemHandle(t.Handle()).Size()) << "exactly, no spare room";
    EXPECT_EQ(0u, t.at(9));
    // Above the 0x10000 at which a typed array is refused.
    t.resize(0x12000);
    EXPECT_EQ(0x12000, t.size());
}

TEST_F(ArrayTest, StoresAndFills) {
    Array bytes(0, 2);
    const uint16_t words[] = {0x1234, 0x00FF, 0xABCD};
    // Storing three words at index 1 of an empty array grows it to four elements and leaves
    // element 0 at zero. A byte array keeps the low byte of a word, so 0xABCD becomes 0xCD.
    bytes.at(1, 3, words);
    EXPECT_EQ((std::vector<uint32_t>{0, 0x34, 0xFF, 0xCD}), Elements(bytes));
    Array longs(0, 4);
    // The source is read as 16-bit words even for four-byte elements; otherwise the neighbouring
    // 0x00FF would end up in the high half.
    longs.at(0, 1, words);
    EXPECT_EQ(0x1234u, longs.at(0));
    Array w = Words({1, 2, 3, 4, 5});
    w.fill(2, -1, 9);
    EXPECT_EQ((std::vector<uint32_t>{1, 2, 9, 9, 9}), Elements(w));
    w.fill(7, -1, 8); // past the end: nothing
    w.fill(0, 0, 8);
    EXPECT_EQ(5, w.size());
    // An explicit count may reach past the end: 4 + 3 = 7 grows the array from five elements to
    // seven.
    w.fill(4, 3, 7);
    EXPECT_EQ((std::vector<uint32_t>{1, 2, 9, 9, 7, 7, 7}), Elements(w));
}

TEST_F(ArrayTest, CopiesOverlapAndCheckTheirTypes) {
    Array a = Words({1, 2, 3, 4, 5, 6});
    // Copying upwards one by one would read elements already overwritten and end in 1, 2, 1, 2, 1,
    // 2.
    a.copy(2, a.Handle(), 0, 4); // forwards over itself
    EXPECT_EQ((std::vector<uint32_t>{1, 2, 1, 2, 3, 4}), Elements(a));
    a.copy(0, a.Handle(), 1, -1); // backwards, to the source's end
    EXPECT_EQ((std::vector<uint32_t>{2, 1, 2, 3, 4, 4}), Elements(a));
    Array b = Words({7, 8});
    // The target needs 3 + 4 = 7 elements and the source 4 + 4 = 8, so two of the four values
    // copied are the source's new zeroes, and element 2 of b is a gap filled with zero.
    b.copy(3, a.Handle(), 4, 4);
    EXPECT_EQ((std::vector<uint32_t>{7, 8, 0, 4, 4, 0, 0}), Elements(b)) << "both grown first";
    EXPECT_EQ(8, a.size());
    Array small(2, 2);
    EXPECT_FATAL(small.copy(0, a.Handle(), 0, 2), 255,
                 "source and destination are not of same type: source type == 2 destination "
                 "type == 1.");
    const uint8_t raw[] = {9, 0, 8, 0, 7, 0};
    // The source index counts elements, not bytes: 1 starts at the byte 8, and the pairs 8, 0 and
    // 7, 0 are read as words.
    b.copy(0, raw, 1, 2);
    EXPECT_EQ(8u, b.at(0));
    EXPECT_EQ(7u, b.at(1));
    // A bare pointer carries no size, so -1 has no end to stand for.
    EXPECT_FATAL(b.copy(0, static_cast<const void*>(raw), 0, -1), 255,
                 "ambiguous copy calls are not allowed with a pointer.");
}

TEST_F(ArrayTest, ByteCopiesStayInsideTheSource) {
    Array a = Words({0x0101, 0x0202});
    const uint16_t text = Text("hello");
    a.copyBytes(3, text, 0, 5);
    EXPECT_EQ(4, a.size()) << "grown to ceil(8 / 2) elements";
    EXPECT_EQ(0, std::memcmp(a.calcAddress(0) + 3, "hello", 5));
    EXPECT_EQ(0x0101u, a.at(0));
    const std::vector<uint32_t> before = Elements(a);
    // 4 + 3 = 7 goes past the 6 bytes of "hello" and its terminator; the next two calls have a
    // negative offset and a handle without a block.
    a.copyBytes(0, text, 4, 3); // the text block holds 6 bytes
    a.copyBytes(0, text, -1, 2);
    a.copyBytes(0, 0x7FF0, 0, 2);
    EXPECT_EQ(before, Elements(a)) << "refused copies write nothing";
    // Overlapping, inside itself.
    std::vector<uint8_t> expected(a.calcAddress(0), a.calcAddress(0) + 8);
    // The expected bytes are worked out before the array changes, on a copy of its 8 bytes.
    std::memmove(expected.data() + 1, expected.data(), 6);
    a.copyBytes(1, a.Handle(), 0, 6);
    EXPECT_EQ(0, std::memcmp(expected.data(), a.calcAddress(0), 8));
}

TEST_F(ArrayTest, DamagedHeadersAreBounded) {
    Array a(2, 0);
    uint8_t* block = static_cast<uint8_t*>(MemHandle(a.Handle()).Pointer());
    // The header holds the element size in its first word and the count in its second.
    StoreU16(block + 2, 500); // a count far beyond the block
    EXPECT_EQ(500, a.size());
    // Element 10 would start at byte 4 + 10 * 2 = 24 of a block of 8, while element 1 fills its
    // last two bytes.
    EXPECT_EQ(nullptr, a.calcAddress(10)) << "beyond the block's room";
    EXPECT_NE(nullptr, a.calcAddress(1));
    EXPECT_EQ(nullptr, Array().calcAddress(0));
    StoreU16(block, 3); // an element size no type has
    EXPECT_FATAL(a.at(0), 255, "unhandled elementSize of 3");
    // With an element size of 3 still in the header, the block keeps its 4 + 2 * 2 = 8 bytes.
    a.resize(1000); // nothing to grow by
    EXPECT_EQ(8u, MemHandle(a.Handle()).Size());
}
