// The screen items of a plane (up to 500, owned). Holes left by deletions during a walk
// are closed with Pack. Sort puts the items into drawing order and remembers where each
// came from, so that Unsort can restore the list exactly.
#pragma once

#include <cstdint>

class ScreenItem;

class SIList {
public:
    static constexpr int kCapacity = 500;

    SIList() = default;
    SIList(const SIList&) = delete;
    ~SIList();
    // Takes fresh copies of the other list's items (holes stay holes).
    SIList& operator=(const SIList& other);

    // Appends; a full list is fatal (kFatalRectListFull).
    void Add(ScreenItem* item);
    // The first slot holding an item of that id: 1 and the index, or 0 and -1.
    int FindIndex(const ScreenItem* item, int* index) const;
    int FindById(int32_t id, int* index) const;
    int Contains(const ScreenItem* item) const;
    // Deletes the listed item of the same id; none is fatal (kFatalScreenItemNotInPlane).
    void Delete(const ScreenItem* item);
    // Deletes the item at i; a bad index or an empty slot is fatal (kFatalNoListItemThere).
    void DeleteAt(int i);
    // Empties slot i without deleting its item (nothing for an index outside the list).
    void TakeAt(int i);
    void Pack();
    void DeleteAll();
    void Sort();
    void Unsort();

    int Count() const { return mCount; }
    ScreenItem* At(int i) const { return mItems[i]; }
    ScreenItem* operator[](int i) const { return mItems[i]; }

private:
    ScreenItem* mItems[kCapacity] = {};
    int32_t mPermutation[kCapacity] = {};
    int32_t mCount = 0;
};
