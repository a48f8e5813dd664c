// HandleList: linking, walks that survive deletion, sorting, and its saved fields.
#include "HandleList.h"

#include "BufferStream.h"
#include "ByteOrder.h"
#include "FatalHook.h"
#include "MemHandle.h"
#include "ScriptHeap.h"
#include "TestArena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Checks HandleList, a doubly linked list whose nodes are memory blocks named by 16-bit handles.
// Tests make nodes with Node, link, move, delete or sort them, and read the values back with
// Values and ValuesBackwards, so that a link wrong in one direction shows. An Iteration occupies a
// slot inside the list while it lives, which is how deletions can correct it and why it turns up
// among the saved fields.
class HandleListTest : public ::testing::Test {
protected:
    // A kernel list node (five words) with its value.
    uint16_t Node(int16_t value) {
        const uint16_t n = mArena->Alloc(MemType::Kernel_List_Node | kMemMovable, 10);
        MemHandle(n).Clear();
        // Byte 8 is the start of word 4, the last of the five, where ValueOf finds the value.
        StoreU16(static_cast<uint8_t*>(MemHandle(n).Pointer()) + 8, static_cast<uint16_t>(value));
        return n;
    }
    std::vector<int16_t> Values() const {
        std::vector<int16_t> values;
        // Values come back through a signed cast, so that -3, stored as 0xFFFD, compares as -3.
        for (uint16_t n = mList.First(); n != 0; n = HandleList::NextOf(n))
            values.push_back(static_cast<int16_t>(HandleList::ValueOf(n)));
        return values;
    }
    std::vector<int16_t> ValuesBackwards() const {
        std::vector<int16_t> values;
        // The same walk from the other end, along the previous links.
        for (uint16_t n = mList.Last(); n != 0; n = HandleList::PrevOf(n))
            values.push_back(static_cast<int16_t>(HandleList::ValueOf(n)));
        return values;
    }

    TestArena mArena;
    HandleList mList;
};

} // namespace

TEST_F(HandleListTest, LinksNodesBothWays) {
    const uint16_t a = Node(1), b = Node(2), c = Node(3), d = Node(4);
    // The nodes go in out of order, b, a, d, c, so that each way of linking has a part in the
    // order 1, 2, 3, 4.
    mList.AddToEnd(b, 20);
    mList.AddToFront(a, 10);
    mList.AddAfter(b, d, 40);
    mList.AddBefore(d, c, 30);
    EXPECT_EQ((std::vector<int16_t>{1, 2, 3, 4}), Values());
    EXPECT_EQ((std::vector<int16_t>{4, 3, 2, 1}), ValuesBackwards());
    EXPECT_EQ(c, mList.FindKey(30));
    EXPECT_EQ(0, mList.FindKey(99));
    EXPECT_EQ(c, mList.At(2));
    EXPECT_EQ(0, mList.At(4)) << "past the end";
    // DeleteKey answers the handle of the node it unlinked, or 0 when no node has the key.
    EXPECT_EQ(b, mList.DeleteKey(20));
    EXPECT_EQ(0, mList.DeleteKey(20));
    EXPECT_EQ(20, HandleList::KeyOf(b)) << "a deleted node keeps its key";
    mList.MoveToFront(d);
    EXPECT_EQ((std::vector<int16_t>{4, 1, 3}), Values());
    EXPECT_EQ(0, HandleList::KeyOf(d)) << "a moved node has key 0";
    mList.MoveToEnd(d);
    EXPECT_EQ((std::vector<int16_t>{1, 3, 4}), Values());
    // Delete answers 1 while nodes remain and 0 once the list has become empty.
    EXPECT_EQ(1, mList.Delete(a));
    EXPECT_EQ(1, mList.Delete(d));
    EXPECT_EQ(0, mList.Delete(c)) << "the only node";
    EXPECT_TRUE(mList.IsEmpty());
    EXPECT_EQ(0, mList.Last());
}

TEST_F(HandleListTest, AWalkGoesOnPastADeletedNode) {
    std::vector<uint16_t> nodes;
    for (int16_t v = 1; v <= 5; ++v)
        nodes.push_back(mList.AddToEnd(Node(v), 0));
    std::vector<int16_t> seen;
    {
        // The inner block ends the walk's lifetime, which gives its slot back before the count is
        // checked for 0.
        HandleList::Iteration walk(mList);
        while (const uint16_t n = walk.Next()) {
            seen.push_back(static_cast<int16_t>(HandleList::ValueOf(n)));
            if (HandleList::ValueOf(n) == 2) {
                // On node 2 the walk already holds node 3 as its next. Deleting 3 has to move that
                // on to 4, or the walk would step onto an unlinked node; 2 itself was recorded
                // before it went.
                mList.Delete(nodes[2]); // the node the walk visits next
                mList.Delete(n);        // and the one it is on
            }
            // A nested walk takes a slot of its own.
            HandleList::Iteration inner(mList);
            EXPECT_EQ(2, mList.LiveIterations());
        }
    }
    EXPECT_EQ((std::vector<int16_t>{1, 2, 4, 5}), seen);
    EXPECT_EQ(0, mList.LiveIterations());
    EXPECT_EQ((std::vector<int16_t>{1, 4, 5}), Values());
}

TEST_F(HandleListTest, SortsByValueOrByAnObjectsProperty) {
    for (int16_t v : {5, -3, 9, 5, 0})
        mList.AddToEnd(Node(v), 77);
    // Two nodes hold 5, so the handle of the first is kept to tell them apart after sorting.
    const uint16_t firstFive = mList.At(0);
    // The comparison is signed: as an unsigned word -3 would be 0xFFFD and come last.
    mList.Sort(HandleList::kSortByValue, false);
    EXPECT_EQ((std::vector<int16_t>{-3, 0, 5, 5, 9}), Values());
    EXPECT_EQ(firstFive, mList.At(2)) << "ties keep their order";
    // Nodes start with key 77, so any other key marks a node that the sort relinked.
    for (uint16_t n = mList.First(); n != 0; n = HandleList::NextOf(n))
        if (HandleList::KeyOf(n) != 77) {
            EXPECT_EQ(HandleList::ValueOf(n), HandleList::KeyOf(n)) << "moved: key = word 4";
        }
    mList.Sort(HandleList::kSortByValue, true);
    EXPECT_EQ((std::vector<int16_t>{9, 5, 5, 0, -3}), Values());
    EXPECT_EQ((std::vector<int16_t>{-3, 0, 5, 5, 9}), ValuesBackwards());

    // By a property of the objects the nodes hold (no translation of the selector).
    ScriptHeap heap;
    HandleList objects;
    std::vector<uint16_t> held;
    for (int16_t x : {30, 10, 20}) {
        // The node's value is the object's handle, and property 3 of that object is what decides
        // the order.
        held.push_back(heap.NewObject({{3, x}}));
        objects.AddToEnd(Node(static_cast<int16_t>(held.back())), 0);
    }
    objects.Sort(SelectorTable::Translate(3), false);
    std::vector<int16_t> xs;
    for (uint16_t n = objects.First(); n != 0; n = HandleList::NextOf(n))
        xs.push_back(heap.Prop(HandleList::ValueOf(n), 3));
    EXPECT_EQ((std::vector<int16_t>{10, 20, 30}), xs);
    // 5 is no object, so a sort that has to read its property ends in a fatal report.
    objects.AddToEnd(Node(5), 0);
    EXPECT_FATAL(objects.Sort(3, false), 255, NumberedReport(kFatalNotAnObject));
}

TEST_F(HandleListTest, TheFieldsGoThroughASave) {
    const uint16_t a = mList.AddToEnd(Node(1), 1);
    const uint16_t b = mList.AddToEnd(Node(2), 2);
    BufferStream stream;
    {
        // Saving in the middle of a walk puts a slot in use among the fields.
        HandleList::Iteration walk(mList);
        walk.Next();
        mList.SaveRestore(&stream, 1);
    }
    // The first handle is at byte 0, the last at 2, the two-byte slots start at 4, so slot 1 is at
    // 4 + 2 = 6, and the 32-bit count of walks is at 24.
    ASSERT_EQ(HandleList::kFieldBytes, stream.bytes.size());
    EXPECT_EQ(a, LoadU16(stream.bytes.data()));
    EXPECT_EQ(b, LoadU16(stream.bytes.data() + 2));
    EXPECT_EQ(b, LoadU16(stream.bytes.data() + 6)) << "slot 1 holds the walk's next node";
    EXPECT_EQ(1u, LoadU32(stream.bytes.data() + 24));
    HandleList back;
    back.SaveRestore(&stream, 0);
    EXPECT_EQ(a, back.First());
    EXPECT_EQ(b, back.Last());
    // The count is restored as saved, although no Iteration exists for this list.
    EXPECT_EQ(1, back.LiveIterations());

    // A saved game with more walks than slots is refused.
    StoreU32(stream.bytes.data() + 24, 10);
    // The load above used up the bytes, and past the end the stream delivers zeroes, which would
    // hide the bad count.
    stream.at = 0;
    EXPECT_FATAL(back.SaveRestore(&stream, 0), 255, "walks of a list 10");
}

TEST_F(HandleListTest, NodesThatAreNoBlocksAreFatal) {
    EXPECT_FATAL(mList.AddToEnd(0x7FF0, 1), 255, "is no list node");
    // The type is right, but 4 bytes cannot hold a node of ten.
    const uint16_t tiny = mArena->Alloc(MemType::Kernel_List_Node | kMemMovable, 4);
    EXPECT_FATAL(mList.AddToEnd(tiny, 1), 255, "is no list node");
}
