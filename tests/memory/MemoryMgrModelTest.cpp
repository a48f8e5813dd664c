// Blocks without owners, mostly small, allocated and freed in long seeded random streams
// (with locks, unlocks, resizes and compactions among them), checked against a plain
// model of the area: best fit over the free blocks of the movable zone with the lowest
// address among equals, the lowest vacant descriptor from 50, and a freed block that
// absorbs its free neighbours below and above. The model keeps every block in a map by
// address and finds everything by walking it.
#include "MemoryMgr.h"
#include "TestArena.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

struct ModelBlock {
    uint32_t size = 0;
    bool free = false;
    bool movable = true;
    int descriptor = 0;
};

class PlainModel {
public:
    // Takes the manager's state as it stands (reading it links the block a free may have
    // left aside, which changes nothing the model sees).
    void Load(const MemoryMgr& mm) {
        mBlocks.clear();
        mTaken.assign(mm.DescriptorCount(), false);
        for (uint32_t i = 0; i < mm.DescriptorCount(); ++i)
            mTaken[i] = (mm.Descriptor(static_cast<uint16_t>(i)).flags & kMemVacant) == 0;
        for (int i = mm.AddressListFirst(); i != 0;
             i = mm.Descriptor(static_cast<uint16_t>(i)).addrNext) {
            const MemDescriptor& d = mm.Descriptor(static_cast<uint16_t>(i));
            ModelBlock b;
            b.size = d.size;
            b.free = (d.flags & kMemFree) != 0;
            b.movable = (d.flags & kMemMovable) != 0;
            b.descriptor = i;
            mBlocks[Offset(mm, d.data)] = b;
        }
    }

    // A movable block of size bytes: its handle and offset, or handle 0 when no free block
    // of the movable zone holds it (the manager then makes room first).
    std::pair<int, uint32_t> Alloc(uint32_t size) {
        uint32_t padded = ((size == 0 ? 1 : size) + MemoryMgr::kUnit - 1) & ~(MemoryMgr::kUnit - 1);
        auto best = mBlocks.end();
        for (auto it = mBlocks.begin(); it != mBlocks.end() && it->second.movable; ++it)
            if (it->second.free && it->second.size >= padded &&
                (best == mBlocks.end() || it->second.size < best->second.size))
                best = it;
        if (best == mBlocks.end())
            return {0, 0};
        int h = MemoryMgr::kFirstSearched;
        while (mTaken[h])
            ++h;
        mTaken[h] = true;
        uint32_t at = best->first;
        ModelBlock rest = best->second;
        mBlocks[at] = ModelBlock{padded, false, true, h};
        if (rest.size == padded) {
            mTaken[rest.descriptor] = false;
        } else {
            rest.size -= padded;
            mBlocks[at + padded] = rest;
        }
        return {h, at};
    }

    void Free(int h) {
        auto it = mBlocks.begin();
        while (it->second.descriptor != h)
            ++it;
        ModelBlock& b = it->second;
        b.free = true;
        b.movable = it == mBlocks.begin() || std::prev(it)->second.movable;
        if (it != mBlocks.begin() && std::prev(it)->second.free) {
            auto below = std::prev(it);
            mTaken[below->second.descriptor] = false;
            below->second.size += b.size;
            below->second.descriptor = h;
            below->second.movable = b.movable;
            mBlocks.erase(it);
            it = below;
        }
        auto above = std::next(it);
        if (above != mBlocks.end() && above->second.free) {
            mTaken[above->second.descriptor] = false;
            it->second.size += above->second.size;
            mBlocks.erase(above);
        }
    }

    // The first difference from another model, or an empty text.
    std::string Differs(const PlainModel& other) const {
        if (mTaken != other.mTaken)
            return "the taken descriptors differ";
        auto a = mBlocks.begin(), b = other.mBlocks.begin();
        for (; a != mBlocks.end() && b != other.mBlocks.end(); ++a, ++b)
            if (a->first != b->first || a->second.size != b->second.size ||
                a->second.free != b->second.free || a->second.movable != b->second.movable ||
                a->second.descriptor != b->second.descriptor)
                return "block at " + std::to_string(a->first) + " (descriptor " +
                       std::to_string(a->second.descriptor) + ") differs";
        return a == mBlocks.end() && b == other.mBlocks.end() ? "" : "the block counts differ";
    }

    static uint32_t Offset(const MemoryMgr& mm, const uint8_t* data) {
        return static_cast<uint32_t>(data - mm.AreaStart());
    }

private:
    std::map<uint32_t, ModelBlock> mBlocks; // by offset in the area
    std::vector<bool> mTaken;               // by descriptor
};

struct StreamKind {
    const char* name;
    uint32_t seed;
    uint32_t maxSmall; // most sizes are below this
    uint32_t live;     // about this many live blocks
    // The small sizes come from a few values only (many free blocks of one size, whole
    // and cut reuse of freed blocks); otherwise any size below maxSmall.
    bool fewSizes = false;
};

constexpr uint32_t kFewSizes[] = {8, 24, 40, 64, 120};

void PrintTo(const StreamKind& kind, std::ostream* os) {
    *os << kind.name;
}

class MemoryMgrModel : public ::testing::TestWithParam<StreamKind> {};

TEST_P(MemoryMgrModel, OwnerlessBlocksGoWhereThePlainModelPutsThem) {
    const StreamKind kind = GetParam();
    TestArena arena{512 * 1024};
    MemoryMgr& mm = arena.Mgr();
    std::mt19937 random(kind.seed);
    auto pick = [&](uint32_t n) {
        return std::uniform_int_distribution<uint32_t>(0, n - 1)(random);
    };
    PlainModel model;
    model.Load(mm);
    std::vector<uint16_t> live;
    int predicted = 0;
    for (int step = 0; step < 20000 && !HasFailure(); ++step) {
        uint32_t op = pick(100);
        bool grow = live.size() < kind.live;
        if (live.empty() || op < (grow ? 60u : 35u)) {
            uint32_t small =
                kind.fewSizes ? kFewSizes[pick(std::size(kFewSizes))] : pick(kind.maxSmall);
            uint32_t size = pick(10) == 0 ? pick(3000) : small;
            bool movable = pick(20) != 0;
            uint32_t flags = MemType::Text | (movable ? kMemMovable : 0);
            std::pair<int, uint32_t> expected =
                movable ? model.Alloc(size) : std::pair<int, uint32_t>{};
            uint16_t h = mm.Alloc(flags, size);
            if (expected.first != 0) {
                ++predicted;
                ASSERT_EQ(expected.first, h) << "step " << step << ": the lowest vacant number";
                ASSERT_EQ(expected.second, PlainModel::Offset(mm, mm.Descriptor(h).data))
                    << "step " << step << ": best fit for " << size << " bytes";
            } else {
                model.Load(mm);
            }
            live.push_back(h);
        } else if (op < 90) {
            size_t k = pick(static_cast<uint32_t>(live.size()));
            uint16_t h = live[k];
            live[k] = live.back();
            live.pop_back();
            mm.Free(h);
            model.Free(h);
        } else {
            uint16_t h = live[pick(static_cast<uint32_t>(live.size()))];
            if (op < 93)
                mm.Lock(h);
            else if (op < 96)
                mm.Unlock(h);
            else if (op < 99)
                mm.Realloc(h, pick(kind.maxSmall));
            else
                mm.Compact(MemoryMgr::kPurgeAll);
            model.Load(mm);
        }
        std::string why;
        if (step % 16 == 0) {
            ASSERT_TRUE(mm.Verify(&why)) << "step " << step << ": " << why;
        }
        if (step % 97 == 0) {
            PlainModel seen;
            seen.Load(mm);
            ASSERT_EQ("", seen.Differs(model)) << "step " << step;
        }
    }
    EXPECT_GT(predicted, 6000);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, MemoryMgrModel,
    ::testing::Values(StreamKind{"FewSmall", 11, 130, 16}, StreamKind{"ManySmall", 12, 130, 300},
                      StreamKind{"FewMixed", 13, 1100, 24}, StreamKind{"ManyMixed", 14, 1100, 200},
                      StreamKind{"FewOfFewSizes", 15, 130, 16, true},
                      StreamKind{"ManyOfFewSizes", 16, 130, 300, true}),
    [](const ::testing::TestParamInfo<StreamKind>& info) { return std::string(info.param.name); });

} // namespace
