// Pixel buffers and scale ratios.
#include "PixelBuffer.h"
#include "Ratio.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks ratio reduction and comparison, then the addressing and filling of a pixel buffer. Common
// factors of 2, 3 and 5 go, so 90/150 becomes 3/5 but 21/14 keeps its 7, while equal terms become
// 1/1 whatever they are. Equality compares the terms, not the value.
TEST(Ratio, ReduceRemovesOnlyTwosThreesAndFives) {
    struct Case {
        Ratio from, to;
    } cases[] = {
        {{640, 480}, {4, 3}}, {{320, 640}, {1, 2}}, {{7, 7}, {1, 1}},   {{0, 0}, {1, 1}},
        {{0, 4}, {0, 1}},     {{21, 14}, {21, 14}}, {{-6, 4}, {-3, 2}}, {{8, 0}, {1, 0}},
        {{90, 150}, {3, 5}},  {{49, 7}, {49, 7}},   {{-5, -5}, {1, 1}},
    };
    for (const Case& c : cases) {
        Ratio r = c.from;
        r.Reduce();
        EXPECT_EQ(c.to, r) << c.from.mNumer << "/" << c.from.mDenom;
    }
    EXPECT_TRUE(Ratio(1, 1) == Ratio(1, 1));
    EXPECT_FALSE(Ratio(2, 2) == Ratio(1, 1));
    EXPECT_TRUE(Ratio(2, 2) != Ratio(1, 1));
}

// One guard byte lies on either side of the six pixels, so a fill that strays shows up. The colour
// 0x1205 is stored as its low byte, 5.
TEST(MemBuffer, AddressesRowsTopDownAndFillsExactlyItsPixels) {
    std::vector<uint8_t> store(8, 0xAA);
    MemBuffer buffer(3, 2, store.data() + 1);
    EXPECT_EQ(store.data() + 1 + 1 * 3 + 2, buffer.Address(2, 1));
    buffer.Fill(0x1205);
    EXPECT_EQ((std::vector<uint8_t>{0xAA, 5, 5, 5, 5, 5, 5, 0xAA}), store);
    EXPECT_FALSE(buffer.IsEmpty());
    buffer.SetPixels(nullptr);
    EXPECT_TRUE(buffer.IsEmpty());
    buffer.Fill(1); // nothing to fill
    EXPECT_EQ(3, buffer.Width());
    EXPECT_EQ(2, buffer.Height());
}

} // namespace
