// Thousands of random operations on a small arena, with every invariant checked after
// every step and every block's contents compared with a model of what it must hold.
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "TestArena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

struct Model {
    std::vector<uint8_t> bytes;
    bool purgeable = false;
    uint16_t tag = 0;
};

class StressRun : public MemoryOwner {
public:
    // smallBlocks: mostly blocks of a few units, so that free space breaks into many
    // pieces (the manager then indexes its free blocks) and compaction joins them again.
    StressRun(bool moveOnAlloc, bool smallBlocks)
        : mRandom(moveOnAlloc   ? 1234
                  : smallBlocks ? 5678
                                : 4321),
          mMoveOnAlloc(moveOnAlloc), mSmallBlocks(smallBlocks) {
        mm.SetMoveOnAlloc(moveOnAlloc);
    }

    // Purged blocks (and the ones the test frees itself) are reported here.
    void OnFree(int, uint16_t tag) override {
        auto it = mByTag.find(tag);
        ASSERT_NE(mByTag.end(), it) << "owner told of an unknown tag " << tag;
        uint16_t h = it->second;
        mByTag.erase(it);
        if (h == mFreeing)
            return;
        // Purged: only a movable purgeable block may go, and it must still be whole.
        ASSERT_TRUE(mBlocks.count(h));
        ASSERT_TRUE(mBlocks[h].purgeable) << "a block that is not purgeable was purged";
        ASSERT_TRUE(mm.IsValid(h));
        ASSERT_TRUE(mm.Descriptor(h).flags & kMemMovable);
        ++mPurged;
        mBlocks.erase(h);
    }

    void Run(int steps) {
        for (int step = 0; step < steps && !::testing::Test::HasFatalFailure(); ++step) {
            mStep = step;
            Step();
            Check();
        }
        if (!mSmallBlocks) { // small blocks never fill the arena
            EXPECT_GT(mPurged, 0) << "the run never purged";
        }
        EXPECT_GT(mMoves, 0) << "the run never moved a block";
        if (!mMoveOnAlloc) {
            EXPECT_GT(mPredictedMovable, 500);
            EXPECT_GT(mPredictedLocked, 100);
        }
    }

private:
    uint32_t Pick(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(mRandom); }
    uint32_t SizeOf() {
        if (mSmallBlocks)
            return Pick(8) == 0 ? 1 + Pick(300) : Pick(48);
        return Pick(8) == 0 ? 1 + Pick(3000) : Pick(300);
    }
    // Bytes held by blocks that can't be purged.
    uint32_t Kept() const {
        uint32_t total = 0;
        for (auto& [h, m] : mBlocks)
            if (!m.purgeable)
                total += static_cast<uint32_t>(m.bytes.size()) + 16;
        return total;
    }
    // Whether a new block of the size fits, the block h (when given) not being purgeable
    // while it is moved. The run stays clear of the out-of-memory end.
    bool Room(uint32_t size, uint16_t h = 0) {
        uint64_t need = size + 64;
        if (h != 0 && mBlocks[h].purgeable && (mm.Descriptor(h).flags & kMemMovable))
            need += mm.Descriptor(h).size;
        return need <= mm.FreeMemory();
    }
    uint16_t AnyBlock() {
        auto it = mBlocks.begin();
        std::advance(it, Pick(static_cast<uint32_t>(mBlocks.size())));
        return it->first;
    }
    void Fill(uint16_t h, uint32_t from) {
        auto* p = static_cast<uint8_t*>(mm.Pointer(h));
        Model& m = mBlocks[h];
        for (size_t i = from; i < m.bytes.size(); ++i)
            p[i] = m.bytes[i] = static_cast<uint8_t>(mRandom());
    }

    // Where a block must go when a free block holds it, found by walking the lists as the
    // placement rules read: movable, the free block of the movable zone of the least size
    // that holds it, the lowest address among equals, cut from its low end; locked, from
    // the highest free block down, the first of the locked zone that holds it, or the
    // topmost one of the movable zone when no movable block lies above it, cut from its
    // high end. The number is the lowest vacant one from 50. Nothing is predicted when
    // every block is moved first, or when no free block holds it (room is made first).
    struct Placement {
        uint16_t handle = 0;
        const uint8_t* data = nullptr;
    };
    Placement Predict(uint32_t size, bool movable) {
        Placement p;
        if (mMoveOnAlloc)
            return p;
        uint32_t padded = (std::max(size, 1u) + 15) & ~15u;
        uint16_t fit = 0;
        auto desc = [&](uint16_t i) -> const MemDescriptor& { return mm.Descriptor(i); };
        auto isMovable = [&](uint16_t i) { return (desc(i).flags & kMemMovable) != 0; };
        if (movable) {
            for (uint16_t i = mm.FreeListFirst(); i != 0 && isMovable(i); i = desc(i).statusNext)
                if (desc(i).size >= padded && (fit == 0 || desc(i).size < desc(fit).size))
                    fit = i;
        } else {
            uint16_t last = mm.FreeListFirst();
            while (last != 0 && desc(last).statusNext != 0)
                last = desc(last).statusNext;
            for (uint16_t i = last; i != 0; i = desc(i).statusPrev) {
                if (desc(i).size >= padded) {
                    int16_t above = desc(i).addrNext;
                    if (!isMovable(i) || above == 0 || !isMovable(above)) {
                        fit = i;
                        break;
                    }
                } else if (isMovable(i)) {
                    break;
                }
            }
        }
        if (fit == 0)
            return p;
        p.data = movable ? desc(fit).data : desc(fit).data + desc(fit).size - padded;
        for (uint16_t i = MemoryMgr::kFirstSearched; i < mm.DescriptorCount(); ++i)
            if (desc(i).flags & kMemVacant) {
                p.handle = i;
                break;
            }
        return p;
    }

    void Step() {
        uint32_t op = Pick(100);
        uint32_t size = SizeOf();
        bool movable = Pick(5) != 0;
        bool purgeable = movable && Pick(2) == 0;
        if (mBlocks.empty() || (op < 35 && (purgeable || Kept() < 60000) && Room(size))) {
            uint32_t flags = (purgeable ? MemType::Pic_Res : MemType::Text) |
                             (movable ? kMemMovable : 0) | (purgeable ? kMemPurgeable : 0);
            uint16_t tag = ++mNextTag;
            Placement expected = Predict(size, movable);
            uint16_t h = mm.Alloc(flags, size, tag, this);
            if (expected.data != nullptr) {
                ++(movable ? mPredictedMovable : mPredictedLocked);
                EXPECT_EQ(expected.handle, h) << "step " << mStep << ": the lowest vacant number";
                EXPECT_EQ(expected.data, mm.Descriptor(h).data)
                    << "step " << mStep << ": placement of " << size << " bytes"
                    << (movable ? "" : ", locked");
            }
            mByTag[tag] = h;
            Model& m = mBlocks[h];
            m.bytes.resize(size == 0 ? 1 : size);
            m.purgeable = purgeable;
            m.tag = tag;
            Fill(h, 0);
            return;
        }
        uint16_t h = AnyBlock();
        Model& m = mBlocks[h];
        void* before = mm.Pointer(h);
        if (op < 50) {
            mFreeing = h;
            mm.Free(h);
            mFreeing = 0;
            mBlocks.erase(h);
        } else if (op < 74) {
            if (!Room(static_cast<uint32_t>(m.bytes.size()), h))
                return;
            if (op < 62)
                mm.Lock(h);
            else
                mm.Unlock(h);
            // A block of no bytes comes back from a move with the one byte of a new block.
            if (m.bytes.empty() && MemHandle(h).Size() == 1)
                m.bytes.push_back(0), Fill(h, 0);
        } else if (op < 84) {
            size = size == 0 ? 1 : size;
            if (!Room(size, h))
                return;
            uint32_t old = static_cast<uint32_t>(m.bytes.size());
            mm.Realloc(h, size);
            m.bytes.resize(size);
            if (size > old)
                Fill(h, old);
        } else if (op < 90) {
            uint32_t count = Pick(static_cast<uint32_t>(m.bytes.size()) + 1);
            if (mm.TrimFront(h, count) == 1)
                m.bytes.erase(m.bytes.begin(), m.bytes.begin() + count);
            else
                EXPECT_EQ(0u, count);
        } else if (op < 96) {
            uint32_t offset = Pick(static_cast<uint32_t>(m.bytes.size()) + 1);
            bool head = Pick(2) == 0;
            if (!Room(static_cast<uint32_t>(m.bytes.size()), h))
                return;
            std::vector<uint8_t> bytes = m.bytes;
            uint16_t n = mm.Split(h, offset, MemType::Text | kMemMovable, 0, nullptr, head);
            Model& part = mBlocks[n];
            Model& rest = mBlocks[h];
            if (head) {
                part.bytes.assign(bytes.begin(), bytes.begin() + offset);
                rest.bytes.assign(bytes.begin() + offset, bytes.end());
            } else {
                part.bytes.assign(bytes.begin() + offset, bytes.end());
                rest.bytes.assign(bytes.begin(), bytes.begin() + offset);
                if (rest.bytes.empty())
                    rest.bytes.push_back(0), Fill(h, 0);
            }
            if (part.bytes.empty())
                part.bytes.push_back(0), Fill(n, 0);
        } else if (op < 98) {
            mm.Purge(Pick(40000));
        } else {
            mm.Compact(MemoryMgr::kPurgeAll);
        }
        if (mBlocks.count(h) && mm.IsValid(h) && mm.Pointer(h) != before)
            ++mMoves;
    }

    void Check() {
        std::string why;
        ASSERT_TRUE(mm.Verify(&why)) << "step " << mStep << ": " << why;
        for (auto& [h, m] : mBlocks) {
            ASSERT_TRUE(mm.IsValid(h)) << "step " << mStep << ": handle " << h;
            ASSERT_EQ(m.bytes.size(), MemHandle(h).Size()) << "step " << mStep << ": handle " << h;
            const auto* p = static_cast<const uint8_t*>(mm.Pointer(h));
            ASSERT_TRUE(std::equal(m.bytes.begin(), m.bytes.end(), p))
                << "step " << mStep << ": contents of handle " << h;
        }
    }

    TestArena arena{192 * 1024};
    MemoryMgr& mm = arena.Mgr();
    std::mt19937 mRandom;
    bool mMoveOnAlloc;
    bool mSmallBlocks;
    std::map<uint16_t, Model> mBlocks;
    std::map<uint16_t, uint16_t> mByTag;
    uint16_t mNextTag = 0;
    uint16_t mFreeing = 0;
    int mPurged = 0;
    int mMoves = 0;
    int mPredictedMovable = 0;
    int mPredictedLocked = 0;
    int mStep = 0;
};

// Blocks without owners take the manager's shortest paths (a freed block may wait outside
// the free list until it is needed). The same random work on a second manager whose free
// list is looked at after every operation must give the same handles at the same places.
TEST(MemoryMgrStress, TheShortPathsGiveTheSameResultsAsLookingAfterEveryStep) {
    TestArena quick{192 * 1024};
    TestArena looked{192 * 1024};
    MemoryMgr& a = quick.Mgr();
    MemoryMgr& b = looked.Mgr();
    std::mt19937 random(99);
    auto pick = [&](uint32_t n) {
        return std::uniform_int_distribution<uint32_t>(0, n - 1)(random);
    };
    std::vector<uint16_t> live;
    for (int step = 0; step < 10000; ++step) {
        uint32_t op = pick(100);
        if (live.size() < 8 || (op < 50 && live.size() < 200)) {
            uint32_t size = pick(16) == 0 ? 1 + pick(3000) : pick(130);
            uint32_t flags = MemType::Text | (pick(6) != 0 ? kMemMovable : 0);
            uint16_t ha = a.Alloc(flags, size);
            uint16_t hb = b.Alloc(flags, size);
            ASSERT_EQ(hb, ha) << "step " << step;
            ASSERT_EQ(b.Descriptor(hb).data - b.AreaStart(), a.Descriptor(ha).data - a.AreaStart())
                << "step " << step << ": " << size << " bytes";
            live.push_back(ha);
        } else if (op < 92) {
            size_t k = pick(static_cast<uint32_t>(live.size()));
            uint16_t h = live[k];
            live[k] = live.back();
            live.pop_back();
            a.Free(h);
            b.Free(h);
        } else if (op < 96) {
            uint16_t h = live[pick(static_cast<uint32_t>(live.size()))];
            uint32_t size = pick(200);
            a.Realloc(h, size);
            b.Realloc(h, size);
        } else if (op < 98) {
            uint16_t h = live[pick(static_cast<uint32_t>(live.size()))];
            a.Lock(h);
            b.Lock(h);
        } else {
            a.Compact(MemoryMgr::kPurgeAll);
            b.Compact(MemoryMgr::kPurgeAll);
        }
        b.FreeListFirst();
        std::string why;
        ASSERT_TRUE(a.Verify(&why)) << "step " << step << ": " << why;
        ASSERT_TRUE(b.Verify(&why)) << "step " << step << ": " << why;
    }
    // Looked at, the lists of the two are the same.
    ASSERT_EQ(b.FreeListFirst(), a.FreeListFirst());
    for (uint16_t i = 1; i < a.DescriptorCount(); ++i) {
        const MemDescriptor& x = a.Descriptor(i);
        const MemDescriptor& y = b.Descriptor(i);
        ASSERT_EQ(y.flags, x.flags) << "descriptor " << i;
        ASSERT_EQ(y.size, x.size) << "descriptor " << i;
        ASSERT_EQ(y.statusNext, x.statusNext) << "descriptor " << i;
        ASSERT_EQ(y.statusPrev, x.statusPrev) << "descriptor " << i;
        ASSERT_EQ(y.addrNext, x.addrNext) << "descriptor " << i;
        ASSERT_EQ(y.addrPrev, x.addrPrev) << "descriptor " << i;
    }
}

enum class StressKind { Plain, MovingEveryBlock, SmallBlocks };

class MemoryMgrStress : public ::testing::TestWithParam<StressKind> {};

TEST_P(MemoryMgrStress, RandomOperationsKeepEveryInvariant) {
    StressRun run(GetParam() == StressKind::MovingEveryBlock,
                  GetParam() == StressKind::SmallBlocks);
    run.Run(6000);
}

std::string KindName(const ::testing::TestParamInfo<StressKind>& info) {
    switch (info.param) {
    case StressKind::Plain:
        return "Plain";
    case StressKind::MovingEveryBlock:
        return "MovingEveryBlock";
    case StressKind::SmallBlocks:
        break;
    }
    return "SmallBlocks";
}

INSTANTIATE_TEST_SUITE_P(Kinds, MemoryMgrStress,
                         ::testing::Values(StressKind::Plain, StressKind::MovingEveryBlock,
                                           StressKind::SmallBlocks),
                         KindName);

} // namespace
