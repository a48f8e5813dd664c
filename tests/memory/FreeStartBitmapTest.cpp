// The free-start bitmap's searches (the free list's order) against a plain ordered map,
// over areas of one to several top-level words, with starts that come and go at random.
#include "MemoryIndex.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <vector>

namespace {

struct Area {
    const char* name;
    uint32_t units;
    uint32_t spread; // starts lie within the first spread units
    int steps;
};

void PrintTo(const Area& area, std::ostream* os) {
    *os << area.name;
}

class FreeStartBitmapModel : public testing::TestWithParam<Area> {};

// The owner of the first start above unit (or below it) in the model; 0 when none.
int ModelAfter(const std::map<uint32_t, int>& model, uint32_t unit) {
    auto it = model.upper_bound(unit);
    return it != model.end() ? it->second : 0;
}

int ModelBefore(const std::map<uint32_t, int>& model, uint32_t unit) {
    auto it = model.lower_bound(unit);
    return it != model.begin() ? std::prev(it)->second : 0;
}

TEST_P(FreeStartBitmapModel, SearchesFindWhatAPlainMapFinds) {
    const Area area = GetParam();
    FreeStartBitmap starts;
    starts.Reset(area.units);
    std::map<uint32_t, int> model;
    std::mt19937 random(area.units);
    auto pick = [&](uint32_t n) { return static_cast<uint32_t>(random() % n); };
    int owner = 50;
    for (int step = 0; step < area.steps; ++step) {
        // Few starts at a time, so that whole words, summary words and top words empty.
        const uint32_t op = pick(10);
        if (model.size() < 24 && op < 4) {
            const uint32_t unit = pick(area.spread);
            if (model.count(unit) == 0) {
                owner = owner % 30000 + 1;
                starts.Set(unit, owner);
                model[unit] = owner;
            }
        } else if (!model.empty() && op < 8) {
            auto it = std::next(model.begin(), pick(static_cast<uint32_t>(model.size())));
            starts.Clear(it->first);
            model.erase(it);
        } else if (!model.empty()) {
            // A start moves to a unit nearby or far away.
            auto it = std::next(model.begin(), pick(static_cast<uint32_t>(model.size())));
            const uint32_t to = op == 8 ? (it->first / 64) * 64 + pick(64) : pick(area.spread);
            if (to < area.spread && model.count(to) == 0) {
                const int i = it->second;
                starts.Move(it->first, to, i);
                model.erase(it);
                model[to] = i;
            }
        }
        ASSERT_EQ(starts.Count(), model.size()) << "step " << step;
        ASSERT_EQ(starts.First(), model.empty() ? 0 : model.begin()->second) << "step " << step;
        ASSERT_EQ(starts.Last(), model.empty() ? 0 : model.rbegin()->second) << "step " << step;
        for (int probe = 0; probe < 4; ++probe) {
            const uint32_t unit = probe == 0 ? area.units : pick(area.units);
            if (unit < area.units) {
                ASSERT_EQ(starts.After(unit), ModelAfter(model, unit))
                    << "step " << step << " after " << unit;
            }
            ASSERT_EQ(starts.Before(unit), ModelBefore(model, unit))
                << "step " << step << " before " << unit;
        }
        for (const auto& [unit, i] : model) {
            ASSERT_EQ(starts.After(unit), ModelAfter(model, unit)) << "step " << step;
            ASSERT_EQ(starts.Before(unit), ModelBefore(model, unit)) << "step " << step;
        }
        std::vector<int> order;
        starts.ForEach([&](int i) { order.push_back(i); });
        std::vector<int> expected;
        for (const auto& entry : model)
            expected.push_back(entry.second);
        ASSERT_EQ(order, expected) << "step " << step;
    }
}

// One word; one summary word; a few summary words; several top-level words (an area of
// 16 MB, starts spread over all of it or kept within its first top-level word and a bit).
INSTANTIATE_TEST_SUITE_P(Areas, FreeStartBitmapModel,
                         testing::Values(Area{"OneWord", 64, 64, 3000},
                                         Area{"OneSummaryWord", 4096, 4096, 3000},
                                         Area{"FewSummaryWords", 5 * 4096 + 7, 5 * 4096 + 7, 3000},
                                         Area{"ManyTopWords", 1u << 20, 1u << 20, 2000},
                                         Area{"Bottom", 1u << 20, 300000, 2000}),
                         [](const testing::TestParamInfo<Area>& info) { return info.param.name; });

} // namespace
