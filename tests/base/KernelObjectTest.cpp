/*
 * Checks how objects save, restore and dump themselves through a stream. A caller runs the three
 * passes in order, and Visit applies each pass to an object and to whatever it owns. Reading must
 * visit the same objects in the same order as writing, because the bytes carry no names or counts.
 */
#include "KernelObject.h"
#include "SaveGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// These point to base class members, but a call through them is still virtual and reaches an
// override such as Counter's.
const KernelObject::Pass kPasses[] = {&KernelObject::BeginSaveRestore, &KernelObject::SaveRestore,
                                      &KernelObject::EndSaveRestore};

struct Plain : KernelObject {};

struct Counter : KernelObject {
    explicit Counter(int32_t v) : value(v) {}
    // Overrides just the middle pass, so three passes move the value once.
    void SaveRestore(SaveStream* stream, int saving) override {
        stream->SaveRestoreInt(&value, saving);
    }
    int32_t value;
};

std::unique_ptr<Counter> MakeCounter(int32_t v) {
    return std::unique_ptr<Counter>(new ("Test", __LINE__) Counter(v));
}

// Owns two counters and visits them before itself.
struct Owner : Counter {
    Owner() : Counter(3) {}
    void Visit(Pass pass, SaveStream* stream, int saving) override {
        for (auto& o : owned)
            o->Visit(pass, stream, saving);
        // The qualified call applies the pass to this object; an unqualified one would call this
        // override again without end.
        KernelObject::Visit(pass, stream, saving);
    }
    std::vector<std::unique_ptr<Counter>> owned;
};

TEST(KernelObjectRoot, AClassWithoutOverridesMovesNoBytes) {
    Plain plain;
    SaveGame stream;
    stream.StartMemory();
    for (auto pass : kPasses)
        plain.Visit(pass, &stream, 1);
    plain.Dump(&stream, 0);
    EXPECT_EQ(0u, stream.Count());
}

TEST(KernelObjectRoot, AForwardingVisitReachesTheOwnedObjectsAndItself) {
    Owner owner;
    owner.owned.push_back(MakeCounter(1));
    owner.owned.push_back(MakeCounter(2));
    SaveGame out;
    out.StartMemory();
    for (auto pass : kPasses)
        owner.Visit(pass, &out, 1);
    // The length is given because the text contains zero bytes. Owned values 1 and 2 come before
    // the owner's own 3.
    EXPECT_EQ(std::string("\1\0\0\0\2\0\0\0\3\0\0\0", 12), out.MemoryBytes());

    Owner back;
    // Restoring fills existing objects and creates none, so both counters must be there first.
    back.owned.push_back(MakeCounter(0));
    back.owned.push_back(MakeCounter(0));
    // The constructor sets 3, the very value expected below, so it is cleared to prove that the
    // read happened.
    back.value = 0;
    SaveGame in;
    in.StartMemory(out.MemoryBytes());
    for (auto pass : kPasses)
        back.Visit(pass, &in, 0);
    EXPECT_EQ(1, back.owned[0]->value);
    EXPECT_EQ(2, back.owned[1]->value);
    EXPECT_EQ(3, back.value);
}

TEST(KernelObjectRoot, DumpWritesTheFieldsAndChangesNothing) {
    Counter c(5);
    SaveGame stream;
    stream.StartMemory(std::string("\x09\0\0\0", 4)); // a read would take these
    c.Dump(&stream, 0);
    EXPECT_EQ(5, c.value);
    // The 0 passed to Dump does not make it read: the value 5 is appended behind the four bytes
    // already there.
    EXPECT_EQ(std::string("\x09\0\0\0\5\0\0\0", 8), stream.MemoryBytes());
}

TEST(KernelObjectRoot, ObjectsComeFromTheTrackedAllocator) {
    KernelObject* object = new ("Test", __LINE__) Counter(1);
    EXPECT_EQ(TrackedAllocator::kPool1, TrackedAllocator::KindOf(object));
    delete object;
}

} // namespace
