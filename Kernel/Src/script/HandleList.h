// A doubly linked list of memory-block nodes. A node is any block whose first three
// words are its next node, its previous node and its key; further words belong to the
// node's owner (a kernel list node carries its value in word 4). The list never
// allocates or frees nodes.
//
// Running iterations keep their next node in the list's slots 1..9, so deleting the
// node an iteration would visit next makes it go on with that node's successor.
//
// The fields move through a kernel save (first, last, the ten slots, the count). A list
// the kernel's List function keeps in a List block holds the same fields from byte 4
// (StoreFields, LoadFields). Walks are bounded by the number of memory handles, so a
// list damaged into a circle ends.
#pragma once

#include "KernelObject.h"

#include <cstdint>

class HandleList : public KernelObject {
public:
    static constexpr int kIterationSlots = 10; // slot 0 is not used
    static constexpr int kMaxIterations = kIterationSlots - 1;
    // Where the fields lie in a List block, and the block's size.
    static constexpr uint32_t kListFieldsOffset = 4;
    static constexpr uint32_t kFieldBytes = 28;
    static constexpr uint32_t kListBlockBytes = kListFieldsOffset + kFieldBytes;
    // Sort by word 4 of each node itself rather than a property of the object there.
    static constexpr int kSortByValue = -1;

    uint16_t First() const { return mFirst; }
    uint16_t Last() const { return mLast; }
    bool IsEmpty() const { return mFirst == 0; }

    // The node reached by following next links n times from the first; 0 past the end.
    uint16_t At(uint32_t n) const;
    uint16_t AddToFront(uint16_t node, uint16_t key);
    uint16_t AddToEnd(uint16_t node, uint16_t key);
    uint16_t AddAfter(uint16_t existing, uint16_t node, uint16_t key);
    uint16_t AddBefore(uint16_t existing, uint16_t node, uint16_t key);
    // Unlinks the node (its own links and key stay); 1 while the list still has nodes.
    int Delete(uint16_t node);
    // The node deleted, or 0 when no node has the key.
    uint16_t DeleteKey(uint16_t key);
    // The first node from the front whose key equals, or 0.
    uint16_t FindKey(uint16_t key) const;
    // Empties the list without touching its nodes (blocks that are gone already).
    void Forget();
    void MoveToFront(uint16_t node);
    void MoveToEnd(uint16_t node);
    // Selection sort by word 4 (kSortByValue, signed) or by the property (no translation)
    // of the object whose handle is in word 4 (fatal error 47 when it is none).
    void Sort(int selector, bool descending);

    // An iteration over the list from its first node; nested ones take the next slot.
    class Iteration {
    public:
        explicit Iteration(HandleList& list);
        ~Iteration();
        Iteration(const Iteration&) = delete;
        Iteration& operator=(const Iteration&) = delete;
        // The next node, 0 at the end.
        uint16_t Next();

    private:
        HandleList& mList;
        int mSlot;
        uint32_t mSteps;
    };
    int LiveIterations() const { return static_cast<int>(mIterations); }

    void SaveRestore(SaveStream* stream, int saving) override;
    void StoreFields(uint8_t* fields) const;
    void LoadFields(const uint8_t* fields);

    // The three link words of a node (a node that is no valid block of them is fatal).
    static uint16_t NextOf(uint16_t node);
    static uint16_t PrevOf(uint16_t node);
    static uint16_t KeyOf(uint16_t node);
    // Word 4 of a node, 0 when the node is shorter.
    static uint16_t ValueOf(uint16_t node);

private:
    static uint8_t* NodeData(uint16_t node);
    static void SetNext(uint16_t node, uint16_t next);
    static void SetPrev(uint16_t node, uint16_t prev);
    static void SetKey(uint16_t node, uint16_t key);
    int32_t SortValue(uint16_t node, int selector) const;

    uint16_t mFirst = 0;
    uint16_t mLast = 0;
    uint16_t mSlots[kIterationSlots] = {};
    uint32_t mIterations = 0;
};
