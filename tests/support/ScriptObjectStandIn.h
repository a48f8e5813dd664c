// A small stand-in for the script object model: objects with properties, list objects
// with their kernel lists, and Arrays of 16-bit words, all addressed by handle numbers.
#pragma once

#include "Polygon.h"
#include "ScriptObjectAccess.h"

#include <map>
#include <vector>

class ScriptObjectStandIn : public ScriptObjectAccess {
public:
    // A script object with the given properties (missing ones read 0).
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
    const std::vector<int16_t>& Words(uint16_t array) const;
    // Set by SetProp and SetProperty, cleared by ClearChanged.
    bool Changed(uint16_t object) const { return mChanged.count(object) != 0; }

    bool IsObject(uint16_t handle) override;
    int16_t GetProperty(uint16_t object, int selector) override;
    void SetProperty(uint16_t object, int selector, int16_t value) override;
    void ClearChanged(uint16_t object) override;
    uint16_t FirstNode(uint16_t kernelList) override;
    uint16_t NextNode(uint16_t node) override;
    uint16_t NodeValue(uint16_t node) override;
    bool ReadWords(uint16_t array, std::span<int16_t> words) override;
    uint16_t NewWordArray(std::span<const int16_t> words) override;

private:
    struct Node {
        uint16_t next = 0;
        uint16_t value = 0;
    };
    uint16_t mNext = 100;
    std::map<uint16_t, std::map<int, int16_t>> mObjects;
    std::map<uint16_t, std::vector<int16_t>> mArrays;
    std::map<uint16_t, uint16_t> mListFirst; // kernel list -> first node
    std::map<uint16_t, Node> mNodes;
    std::map<uint16_t, bool> mChanged;
};
