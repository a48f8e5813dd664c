/*
 * Checks a generator whose whole state is one global 32-bit number: setting the seed replaces it,
 * and each draw steps it and scales part of it into the range asked for. The tests share that
 * global, so each one sets a seed before it draws. Saving the number and reading it back is
 * therefore enough to continue a sequence.
 */
#include "RandomSeed.h"
#include "SaveGame.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

TEST(Random, TheGeneratorStepsFromItsSeed) {
    SetRandomSeed(1);
    EXPECT_EQ(22707278u, NextRandom());
    EXPECT_EQ(22707278u, GetRandomSeed());
    SetRandomSeed(0);
    EXPECT_NE(0u, NextRandom()); // seeded from the clock first
}

// Worked out from the generator for the seed 1: each state is the last times 22707277
// plus 1 (mod 2^32), v is its bits 8 to 23, and a number in low..high is
// low + (high - low + 1) * v / 65536.
TEST(Random, TheSeedOneGivesTheWorkedOutNumbers) {
    struct Step {
        uint32_t state;
        int32_t zeroTo99, plusMinus1000;
    } steps[] = {
        {22707278u, 35, -293},   {1037642615u, 84, 697},  {2318776012u, 20, -581},
        {2792016733u, 41, -166}, {2756851450u, 32, -358}, {2369757491u, 24, -503},
    };
    SetRandomSeed(1);
    for (const Step& s : steps) {
        // For the first state, 22707278, v is 23164: 100 * 23164 / 65536 gives 35, and in the
        // second loop -1000 + 2001 * 23164 / 65536 gives -1000 + 707 = -293. The state is read
        // after the draw because a draw steps first and scales the new state.
        EXPECT_EQ(s.zeroTo99, Random(0, 99));
        EXPECT_EQ(s.state, GetRandomSeed());
    }
    SetRandomSeed(1);
    for (const Step& s : steps)
        EXPECT_EQ(s.plusMinus1000, Random(-1000, 1000)) << s.state;
}

TEST(Random, ASeededSequenceRepeats) {
    auto sequence = [] {
        SetRandomSeed(12345);
        std::vector<int32_t> values;
        for (int i = 0; i < 50; ++i)
            values.push_back(Random(0, 99));
        return values;
    };
    std::vector<int32_t> first = sequence();
    EXPECT_EQ(first, sequence());
    for (int32_t v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 99);
    }
}

TEST(Random, Ranges) {
    SetRandomSeed(7);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(5, Random(5, 5));
        EXPECT_EQ(9, Random(9, 3)); // high below low
    }
    // A range wider than 65536 reaches across the whole of it.
    int32_t lowest = INT_MAX, highest = INT_MIN;
    for (int i = 0; i < 5000; ++i) {
        int32_t v = Random(-1000000, 1000000);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, -900000);
    EXPECT_GT(highest, 900000);
    for (int i = 0; i < 100; ++i) {
        // The span high - low + 1 is 2^32 here, one more than a uint32_t can hold.
        int32_t v = Random(INT_MIN, INT_MAX);
        EXPECT_GE(v, INT_MIN);
        EXPECT_LE(v, INT_MAX);
    }
}

TEST(Random, ARestoredSeedContinuesTheSequence) {
    SetRandomSeed(99);
    // One step first, so that the saved state comes from inside the sequence and is not the seed
    // itself.
    NextRandom();
    SaveGame out;
    out.StartMemory();
    gRandomSeed.SaveRestore(&out, 1);
    ASSERT_EQ(4u, out.MemoryBytes().size());
    std::vector<int32_t> expected;
    for (int i = 0; i < 5; ++i)
        expected.push_back(Random(1, 6));

    // With another seed set in between, equal numbers have to come from the restored state.
    SetRandomSeed(3);
    SaveGame in;
    in.StartMemory(out.MemoryBytes());
    gRandomSeed.SaveRestore(&in, 0);
    std::vector<int32_t> again;
    for (int i = 0; i < 5; ++i)
        again.push_back(Random(1, 6));
    EXPECT_EQ(expected, again);
}
