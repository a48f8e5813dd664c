/*
 * Keeps script objects, arrays and lists in maps, with no memory manager behind them. One counter
 * hands out the handles for everything, so a handle of one kind is not found in the map of
 * another. The overrides that take an object handle report a bad one as a test failure, whereas
 * Prop, SetProp and Words throw std::out_of_range.
 */
#include "ScriptObjectStandIn.h"

#include <algorithm>
#include <gtest/gtest.h>

uint16_t ScriptObjectStandIn::NewObject(std::map<int, int16_t> properties) {
    const uint16_t handle = mNext++;
    mObjects[handle] = std::move(properties);
    // A new object counts as changed; a test that watches for a later store must call ClearChanged
    // first.
    mChanged[handle] = true;
    return handle;
}

uint16_t ScriptObjectStandIn::NewArray(std::vector<int16_t> words) {
    const uint16_t handle = mNext++;
    mArrays[handle] = std::move(words);
    return handle;
}

// With elements 100 and 101 made first, the kernel list is 102, its nodes are 103 and 104, and the
// list object is 105. Node 103 holds 100 and leads to 104, which holds 101 and has next 0, the
// end.
uint16_t ScriptObjectStandIn::NewList(const std::vector<uint16_t>& elements) {
    const uint16_t kernelList = mNext++;
    // Points at the slot that receives the next node's handle: first the list's head, then the
    // previous node's next. Inserting into a std::map does not move its entries, so the pointer
    // stays valid. Creating the head entry here also gives an empty list a first node of 0.
    uint16_t* link = &mListFirst[kernelList];
    for (uint16_t element : elements) {
        const uint16_t node = mNext++;
        mNodes[node] = {0, element};
        *link = node;
        link = &mNodes[node].next;
    }
    return NewObject({{kSelElements, static_cast<int16_t>(kernelList)},
                      {kSelSize, static_cast<int16_t>(elements.size())}});
}

std::vector<int16_t> ScriptObjectStandIn::PointWords(const std::vector<PolyPoint>& points) {
    std::vector<int16_t> words;
    for (const PolyPoint& p : points) {
        words.push_back(p.x);
        words.push_back(p.y);
    }
    return words;
}

// kSelSize counts points, not words: three points make a six-word array and a size of 3.
uint16_t ScriptObjectStandIn::NewPolygon(int type, const std::vector<PolyPoint>& points) {
    const uint16_t data = NewArray(PointWords(points));
    const uint16_t pointsObject = NewObject({{kSelData, static_cast<int16_t>(data)}});
    return NewObject({{kSelType, static_cast<int16_t>(type)},
                      {kSelSize, static_cast<int16_t>(points.size())},
                      {kSelPoints, static_cast<int16_t>(pointsObject)}});
}

void ScriptObjectStandIn::SetProp(uint16_t object, int selector, int16_t value) {
    // at() throws for an unknown object before anything is marked changed.
    mObjects.at(object)[selector] = value;
    mChanged[object] = true;
}

int16_t ScriptObjectStandIn::Prop(uint16_t object, int selector) const {
    const auto& properties = mObjects.at(object);
    const auto found = properties.find(selector);
    return found == properties.end() ? 0 : found->second;
}

const std::vector<int16_t>& ScriptObjectStandIn::Words(uint16_t array) const {
    return mArrays.at(array);
}

bool ScriptObjectStandIn::IsObject(uint16_t handle) {
    return mObjects.count(handle) != 0;
}

// A wrong handle fails the test but yields 0, so the code under test runs on.
int16_t ScriptObjectStandIn::GetProperty(uint16_t object, int selector) {
    EXPECT_TRUE(IsObject(object)) << "property " << selector << " asked of handle " << object;
    return IsObject(object) ? Prop(object, selector) : 0;
}

void ScriptObjectStandIn::SetProperty(uint16_t object, int selector, int16_t value) {
    EXPECT_TRUE(IsObject(object)) << "property " << selector << " set on handle " << object;
    if (IsObject(object))
        SetProp(object, selector, value);
}

void ScriptObjectStandIn::ClearChanged(uint16_t object) {
    EXPECT_TRUE(IsObject(object)) << "changed flag cleared on handle " << object;
    // Changed looks only at whether an entry is present, so the flag is cleared by erasing it, not
    // by storing false.
    mChanged.erase(object);
}

uint16_t ScriptObjectStandIn::FirstNode(uint16_t kernelList) {
    const auto found = mListFirst.find(kernelList);
    EXPECT_NE(found, mListFirst.end()) << "no kernel list " << kernelList;
    return found == mListFirst.end() ? 0 : found->second;
}

// Throws for a handle that is no node, including the 0 that ends a list, so callers must stop at
// 0.
uint16_t ScriptObjectStandIn::NextNode(uint16_t node) {
    return mNodes.at(node).next;
}

uint16_t ScriptObjectStandIn::NodeValue(uint16_t node) {
    return mNodes.at(node).value;
}

// Copies the leading words of an array that may be longer. Asking four words of a three-word array
// gives false and leaves the output untouched.
bool ScriptObjectStandIn::ReadWords(uint16_t array, std::span<int16_t> words) {
    const auto found = mArrays.find(array);
    if (found == mArrays.end() || found->second.size() < words.size())
        return false;
    std::copy_n(found->second.begin(), words.size(), words.begin());
    return true;
}

uint16_t ScriptObjectStandIn::NewWordArray(std::span<const int16_t> words) {
    return NewArray(std::vector<int16_t>(words.begin(), words.end()));
}
