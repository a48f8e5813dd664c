// The size bins' pages: made when a block first needs one, given back once emptied pages
// outnumber the pages in use when another page is needed, with the bins' answers unchanged.
#include "MemoryIndex.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <random>
#include <set>
#include <string>

namespace {

constexpr uint32_t kUnits = 1u << 20; // a 16 MB area
constexpr uint32_t kPageUnits = 4096;

void ExpectSound(const SizeBins& bins, int blocks) {
    std::string problem;
    EXPECT_EQ(bins.Check(&problem), blocks) << problem;
}

TEST(SizeBins, EmptiedPagesAreGivenBackWhenAnotherPageIsNeeded) {
    SizeBins bins;
    bins.Reset(kUnits);
    EXPECT_EQ(bins.PagesHeld(), 0u);
    // One block in each of 200 pages of bin 5, and one kept in page 0 of bin 7.
    for (uint32_t page = 0; page < 200; ++page)
        bins.Insert(5, page * kPageUnits + 3);
    bins.Insert(7, 17);
    EXPECT_EQ(bins.PagesHeld(), 201u);
    ExpectSound(bins, 201);
    // All of bin 5's blocks but the highest go: their pages are kept for now.
    for (uint32_t page = 0; page < 199; ++page)
        bins.Erase(5, page * kPageUnits + 3);
    EXPECT_EQ(bins.PagesHeld(), 201u);
    EXPECT_EQ(bins.Lowest(5), 199 * kPageUnits + 3);
    ExpectSound(bins, 2);
    // A block in a page never made: the emptied pages of the bin are given back, the one
    // in use and bin 7's stay.
    bins.Insert(5, 250 * kPageUnits + 9);
    EXPECT_EQ(bins.PagesHeld(), 3u);
    EXPECT_TRUE(bins.Holds(5, 199 * kPageUnits + 3));
    EXPECT_TRUE(bins.Holds(5, 250 * kPageUnits + 9));
    EXPECT_TRUE(bins.Holds(7, 17));
    EXPECT_EQ(bins.Lowest(5), 199 * kPageUnits + 3);
    ExpectSound(bins, 3);
    // A given-back page is made again when a block needs it.
    bins.Insert(5, 3);
    EXPECT_EQ(bins.PagesHeld(), 4u);
    EXPECT_EQ(bins.Lowest(5), 3u);
    EXPECT_EQ(bins.LeastBinFrom(1), 5u);
    ExpectSound(bins, 4);
    // Init's reset gives every page back.
    bins.Reset(kUnits);
    EXPECT_EQ(bins.PagesHeld(), 0u);
    ExpectSound(bins, 0);
}

// Blocks going in and out of two pages in turn, with nothing else in the bin: the pages
// are made once and kept (no page is made or given back per step).
TEST(SizeBins, ABinThatEmptiesAndRefillsKeepsItsFewPages) {
    SizeBins bins;
    bins.Reset(kUnits);
    for (int step = 0; step < 1000; ++step) {
        uint32_t unit = (step & 1) != 0 ? 5 * kPageUnits + 1 : 40 * kPageUnits + 2;
        bins.Insert(9, unit);
        EXPECT_EQ(bins.Lowest(9), unit);
        bins.Erase(9, unit);
    }
    EXPECT_EQ(bins.PagesHeld(), 2u);
    EXPECT_EQ(bins.LeastBinFrom(1), 0u);
    ExpectSound(bins, 0);
}

// Blocks coming and going at random in a few bins, against a plain ordered set per bin:
// each bin's lowest start and the least bin from any bin up agree after every step, as
// whole words and pages empty and fill again.
struct Spread {
    const char* name;
    uint32_t units; // starts lie within the first units
    int steps;
};

void PrintTo(const Spread& spread, std::ostream* os) {
    *os << spread.name;
}

class SizeBinsModel : public testing::TestWithParam<Spread> {};

TEST_P(SizeBinsModel, LowestStartsAreWhatAPlainSetHolds) {
    const Spread spread = GetParam();
    SizeBins bins;
    bins.Reset(kUnits);
    constexpr uint32_t kUsed[] = {1, 2, 5, 63};
    std::set<uint32_t> model[SizeBins::kBins];
    std::set<uint32_t> taken; // a start is in one bin at a time
    std::mt19937 random(spread.units);
    auto pick = [&](uint32_t n) { return static_cast<uint32_t>(random() % n); };
    int held = 0;
    for (int step = 0; step < spread.steps; ++step) {
        const uint32_t bin = kUsed[pick(4)];
        std::set<uint32_t>& m = model[bin];
        if (held < 40 && pick(2) == 0) {
            const uint32_t unit = pick(spread.units);
            if (taken.insert(unit).second) {
                bins.Insert(bin, unit);
                m.insert(unit);
                ++held;
            }
        } else if (!m.empty()) {
            // Mostly the lowest (as an allocation takes it), else any.
            auto it = pick(3) != 0 ? m.begin() : std::next(m.begin(), pick(uint32_t(m.size())));
            bins.Erase(bin, *it);
            taken.erase(*it);
            m.erase(it);
            --held;
        }
        for (uint32_t b : kUsed) {
            if (!model[b].empty()) {
                ASSERT_EQ(bins.Lowest(b), *model[b].begin()) << "step " << step << " bin " << b;
            }
        }
        for (uint32_t from = 1; from < SizeBins::kBins; from += 7) {
            uint32_t least = 0;
            for (uint32_t b = from; b < SizeBins::kBins && least == 0; ++b)
                least = model[b].empty() ? 0 : b;
            ASSERT_EQ(bins.LeastBinFrom(from), least) << "step " << step << " from " << from;
        }
        std::string problem;
        ASSERT_EQ(bins.Check(&problem), held) << "step " << step << ": " << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Spreads, SizeBinsModel,
                         testing::Values(Spread{"OneWord", 64, 3000},
                                         Spread{"OnePage", kPageUnits, 3000},
                                         Spread{"FewPages", 5 * kPageUnits + 7, 3000},
                                         Spread{"WholeArea", kUnits, 2000}),
                         [](const testing::TestParamInfo<Spread>& info) {
                             return info.param.name;
                         });

} // namespace
