// Script objects for tests, made in the memory manager through the real object model:
// objects whose properties are the kernel selectors (all of them, in tracked blocks, so
// a store marks the object changed), list objects with their kernel lists, and word
// Arrays. The kit's selector numbering (VocabWriter.h) stands in the selector table for
// the heap's life. Without a memory manager installed the heap brings an arena of its
// own.
#pragma once

#include "Polygon.h"
#include "ScriptObjectModel.h"
#include "SelectorTable.h"
#include "TestArena.h"

#include <map>
#include <memory>
#include <vector>

class ScriptHeap : public ScriptObjectModel {
public:
    ScriptHeap();
    ~ScriptHeap();
    ScriptHeap(const ScriptHeap&) = delete;
    ScriptHeap& operator=(const ScriptHeap&) = delete;

    // An object with the given properties by kernel selector index (the rest read 0),
    // marked changed.
    uint16_t NewObject(std::map<int, int16_t> properties = {});
    // A word Array (a block that is no object).
    uint16_t NewArray(std::vector<int16_t> words);
    // A list object holding the element handles (property 37 its kernel list, 82 its size).
    uint16_t NewList(const std::vector<uint16_t>& elements);
    // A polygon object: type, point count and a points object whose data is the Array.
    uint16_t NewPolygon(int type, const std::vector<PolyPoint>& points);

    // The x, y words of points, as a points Array holds them.
    static std::vector<int16_t> PointWords(const std::vector<PolyPoint>& points);

    void SetProp(uint16_t object, int selector, int16_t value);
    int16_t Prop(uint16_t object, int selector) const;
    std::vector<int16_t> Words(uint16_t array) const;
    // Set by SetProp and SetProperty, cleared by ClearChanged.
    bool Changed(uint16_t object) const;

private:
    std::unique_ptr<TestArena> mArena;
    uint16_t mSavedSelectors[SelectorTable::kEntries];
};
