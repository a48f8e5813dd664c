/*
 * Checks the array-backed pointer list and set: the order of their entries, how their capacity
 * grows, and what happens with repeated or absent entries. The entries are made-up addresses, and
 * Order turns a list back into small numbers so that a whole sequence can be compared at once. The
 * typed suites run one body for several element types, while the remaining tests use GLObject
 * alone and go into the edge cases.
 */
#include "KernelList.h"
#include "LudexFixture.h"

#include <vector>

namespace {
// Distinct non-null entries of any element type (the lists never dereference them).
template <class T> T* Entry(int i) {
    // Each T gets its own array, and being static it gives the same address for the same index in
    // every call.
    static char storage[64];
    // The index must stay within 0 to 63, the range that Order searches.
    return reinterpret_cast<T*>(&storage[i]);
}

// Compares each slot with all 64 addresses and notes the matching index. A pointer that did not
// come from Entry<T> matches nothing and is left out, so the result comes out shorter than the
// list.
template <class L> std::vector<int> Order(const L& list) {
    using T = std::remove_pointer_t<decltype(list.First())>;
    std::vector<int> out;
    for (int i = 0; i < list.NumElements(); ++i)
        for (int k = 0; k < 64; ++k)
            if (list.At(i) == Entry<T>(k))
                out.push_back(k);
    return out;
}

// An element type by name (several are only declared here).
template <class T> struct Element { using Type = T; };
// The fixtures make no use of E; the test bodies read the element type from TypeParam::Type.
template <class E> class TypedListTest : public LudexTest {};
template <class E> class TypedSetTest : public LudexTest {};

using ListTypes = ::testing::Types<Element<GLScreenItem>, Element<GLObject>, Element<GLTarget>,
                                   Element<AbsGLPlane>, Element<GLCel>, Element<GLNarrator>,
                                   Element<GLPoint>, Element<unsigned short>>;
using SetTypes = ::testing::Types<Element<GLScreenItem>, Element<GLObject>, Element<GLTarget>,
                                  Element<AbsGLPlane>, Element<GLCel>, Element<GLNarrator>>;
TYPED_TEST_SUITE(TypedListTest, ListTypes);
TYPED_TEST_SUITE(TypedSetTest, SetTypes);
} // namespace

TYPED_TEST(TypedListTest, GrowsByItsDeltaAndKeepsTheOrder) {
    using T = typename TypeParam::Type;
    GLListAsArray<T> list(10, 10);
    for (int i = 0; i < 10; ++i)
        list.AddToEnd(Entry<T>(i));
    EXPECT_EQ(list.Capacity(), 10);
    // The eleventh entry no longer fits in 10 slots, so the capacity rises by the delta to 20.
    list.AddToEnd(Entry<T>(10));
    EXPECT_EQ(list.Capacity(), 20);
    EXPECT_EQ(list.NumElements(), 11);
    EXPECT_EQ(Order(list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // A list keeps duplicates.
    list.AddToEnd(Entry<T>(3));
    EXPECT_EQ(list.NumElements(), 12);
    list.AddToFront(Entry<T>(20));
    EXPECT_EQ(list.First(), Entry<T>(20));
    EXPECT_EQ(list.Last(), Entry<T>(3));
    // The list now reads 20, 0, 1 to 10, 3, so the former first entry has moved to index 1.
    EXPECT_EQ(list[1], Entry<T>(0));
}

TYPED_TEST(TypedSetTest, KeepsEveryEntryOnce) {
    using T = typename TypeParam::Type;
    GLSetAsArray<T> set(2, 2);
    T* a = Entry<T>(1);
    T* b = Entry<T>(2);
    set.AddToEnd(a);
    set.AddToEnd(b);
    // From here to AddAfter, each call offers an entry the set already holds. None may add it
    // again or move it, so the order stays 1, 2.
    set.AddToEnd(a);
    set.AddToFront(b);
    set.AddBefore(a, b);
    set.AddAfter(b, a);
    EXPECT_EQ(Order(set), (std::vector<int>{1, 2}));
    // The first argument is the entry to stand next to, the second the one to insert: 3 goes
    // before 1, then 4 goes between 1 and 2.
    set.AddBefore(a, Entry<T>(3));
    set.AddAfter(a, Entry<T>(4));
    EXPECT_EQ(Order(set), (std::vector<int>{3, 1, 4, 2}));
    set.Remove(a);
    EXPECT_EQ(Order(set), (std::vector<int>{3, 4, 2}));
}

TEST_F(LudexTest, InsertionsAndMovesKeepTheOtherEntriesInOrder) {
    GLListAsArray<GLObject> list(3, 3);
    GLObject* a = Entry<GLObject>(0);
    GLObject* b = Entry<GLObject>(1);
    GLObject* c = Entry<GLObject>(2);
    for (GLObject* o : {a, b, c})
        list.AddToEnd(o);
    list.MoveToFront(c);
    EXPECT_EQ(Order(list), (std::vector<int>{2, 0, 1}));
    list.MoveToBack(c);
    EXPECT_EQ(Order(list), (std::vector<int>{0, 1, 2}));
    list.MoveToBack(a);
    EXPECT_EQ(Order(list), (std::vector<int>{1, 2, 0}));
    // An absent reference or entry changes nothing.
    GLObject* absent = Entry<GLObject>(9);
    list.AddBefore(absent, Entry<GLObject>(5));
    list.AddAfter(absent, Entry<GLObject>(5));
    list.MoveToFront(absent);
    list.MoveToBack(absent);
    list.Remove(absent);
    EXPECT_EQ(Order(list), (std::vector<int>{1, 2, 0}));
    int index = -1;
    // The result says whether the entry was found and the index comes back through the pointer.
    // For an absent entry the index is overwritten too, with 0x7FFFFFFF instead of the -1 set
    // above.
    EXPECT_EQ(list.IndexOf(absent, &index), 0);
    EXPECT_EQ(index, 0x7FFFFFFF);
    EXPECT_EQ(list.IndexOf(c, &index), 1);
    EXPECT_EQ(index, 1);
    // A removal takes exactly one entry out, even of a repeated one.
    list.AddToEnd(b);
    // The list is 1, 2, 0, 1 here; the first 1 goes and the one at the end stays.
    list.Remove(b);
    EXPECT_EQ(Order(list), (std::vector<int>{2, 0, 1}));
    list.RemoveAt(0);
    EXPECT_EQ(Order(list), (std::vector<int>{0, 1}));
    list.Flush();
    EXPECT_EQ(list.IsEmpty(), 1);
    // The fourth entry had raised the capacity from 3 to 6.
    EXPECT_EQ(list.Capacity(), 6); // flushing keeps the grown array
}

TEST_F(LudexTest, AListWithoutGrowthGrowsByOne) {
    struct Case {
        int capacity, delta, expectedAfterOne;
    };
    // growth 0 or below grows by 1; a negative capacity counts as 0.
    for (const Case& c : {Case{0, 0, 1}, Case{0, -5, 1}, Case{-3, 2, 2}, Case{-1, -1, 1}}) {
        SCOPED_TRACE(std::to_string(c.capacity) + "," + std::to_string(c.delta));
        GLListAsArray<GLObject> list(c.capacity, c.delta);
        EXPECT_EQ(list.Capacity(), 0);
        list.AddToFront(Entry<GLObject>(1));
        // For {-3, 2} the capacity starts at 0 and the first entry raises it by 2; the other three
        // cases rise by 1.
        EXPECT_EQ(list.Capacity(), c.expectedAfterOne);
        list.AddToEnd(Entry<GLObject>(2));
        list.AddToFront(Entry<GLObject>(0));
        EXPECT_EQ(Order(list), (std::vector<int>{0, 1, 2}));
    }
}

TEST_F(LudexTest, ADefaultListIsEmptyAndGrowsOnFirstUse) {
    GLSetAsArray<GLObject> set;
    EXPECT_EQ(set.NumElements(), 0);
    EXPECT_EQ(set.IsEmpty(), 1);
    EXPECT_EQ(set.Capacity(), 0);
    // Looking up and removing must both work while the set has no capacity at all.
    EXPECT_EQ(set.IsInList(Entry<GLObject>(1)), 0);
    set.Remove(Entry<GLObject>(1));
    set.AddToEnd(Entry<GLObject>(1));
    set.AddToFront(Entry<GLObject>(2));
    EXPECT_EQ(Order(set), (std::vector<int>{2, 1}));
    // Without a given delta the set grew by one for each of the two entries.
    EXPECT_EQ(set.Capacity(), 2);
    // Init gives a used list a new array, empty.
    set.Init(5, 5);
    EXPECT_EQ(set.NumElements(), 0);
    EXPECT_EQ(set.Capacity(), 5);
}
