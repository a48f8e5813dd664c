/*
 * Allocates objects, word arrays and kernel lists as blocks of gMemoryMgr and reads them back by
 * handle. The constructor swaps the whole selector table for the kit's numbers, which NewObject
 * also uses to lay out properties, so objects and table agree only while the heap lives. Composite
 * objects are built from the inside out, because the outer object stores the handles of the inner
 * ones.
 */
#include "ScriptHeap.h"

#include "Array.h"
#include "ByteOrder.h"
#include "HandleList.h"
#include "MemHandle.h"
#include "ScriptObject.h"
#include "ScriptWriter.h"
#include "Singletons.h"
#include "VocabWriter.h"

#include <cstring>

ScriptHeap::ScriptHeap() {
    // An installed manager is used as it is; otherwise the arena belongs to this heap, and handles
    // made in it must not outlive the heap.
    if (gMemoryMgr == nullptr)
        mArena = std::make_unique<TestArena>();
    for (int i = 0; i < SelectorTable::kEntries; ++i) {
        // Each old entry is saved before it is overwritten, so the destructor can put it back.
        mSavedSelectors[i] = SelectorTable::Translate(i);
        SelectorTable::Set(i, KitSelector(i));
    }
}

ScriptHeap::~ScriptHeap() {
    for (int i = 0; i < SelectorTable::kEntries; ++i)
        SelectorTable::Set(i, mSavedSelectors[i]);
}

// Keys are selector indexes, which KitSelector turns into selector numbers. A key outside 0 to
// kEntries - 1 is ignored without an error.
uint16_t ScriptHeap::NewObject(std::map<int, int16_t> properties) {
    ScriptObjectImage image = ScriptObjectImage::Instance().Tracked();
    for (int i = 0; i < SelectorTable::kEntries; ++i) {
        const auto given = properties.find(i);
        image.Property(KitSelector(i),
                       static_cast<uint16_t>(given != properties.end() ? given->second : 0));
    }
    const std::string bytes = image.Bytes();
    const uint16_t handle =
        gMemoryMgr->Alloc(MemType::Object | kMemMovable, static_cast<uint32_t>(bytes.size()));
    std::memcpy(MemHandle(handle).Pointer(), bytes.data(), bytes.size());
    ScriptObject object = ScriptObject::Of(handle);
    // The object's own handle exists only after the allocation, so it is written into the block
    // here, not into the image.
    object.SetWord(ObjectLayout::kSelf, handle);
    // The flag is ORed in to keep the other info bits.
    object.SetWord(ObjectLayout::kInfo, object.Info() | kInfoChanged);
    return handle;
}

uint16_t ScriptHeap::NewArray(std::vector<int16_t> words) {
    return NewWordArray(words);
}

uint16_t ScriptHeap::NewList(const std::vector<uint16_t>& elements) {
    const uint16_t list =
        gMemoryMgr->Alloc(MemType::List | kMemMovable, HandleList::kListBlockBytes);
    MemHandle(list).Clear();
    HandleList fields;
    for (uint16_t element : elements) {
        const uint16_t node = gMemoryMgr->Alloc(MemType::Kernel_List_Node | kMemMovable, 10);
        MemHandle(node).Clear();
        // The element handle takes the last two of the node's ten bytes.
        StoreU16(static_cast<uint8_t*>(MemHandle(node).Pointer()) + 8, element);
        fields.AddToEnd(node, element);
    }
    // The list block is movable, so its address is fetched after the last node allocation, not
    // held across the loop. With no elements, the fields of an untouched HandleList are stored.
    fields.StoreFields(static_cast<uint8_t*>(MemHandle(list).Pointer()) +
                       HandleList::kListFieldsOffset);
    // Properties are signed words, so a handle keeps its bits but may read negative: 0x9000 is
    // stored as -28672 and must be cast back to uint16_t.
    return NewObject({{kSelElements, static_cast<int16_t>(list)},
                      {kSelSize, static_cast<int16_t>(elements.size())}});
}

std::vector<int16_t> ScriptHeap::PointWords(const std::vector<PolyPoint>& points) {
    std::vector<int16_t> words;
    for (const PolyPoint& p : points) {
        words.push_back(p.x);
        words.push_back(p.y);
    }
    return words;
}

// Makes a chain of polygon, points object and word array. Four points give an array of eight
// words, while kSelSize holds 4.
uint16_t ScriptHeap::NewPolygon(int type, const std::vector<PolyPoint>& points) {
    const uint16_t data = NewArray(PointWords(points));
    const uint16_t pointsObject = NewObject({{kSelData, static_cast<int16_t>(data)}});
    return NewObject({{kSelType, static_cast<int16_t>(type)},
                      {kSelSize, static_cast<int16_t>(points.size())},
                      {kSelPoints, static_cast<int16_t>(pointsObject)}});
}

void ScriptHeap::SetProp(uint16_t object, int selector, int16_t value) {
    SetProperty(object, selector, value);
}

int16_t ScriptHeap::Prop(uint16_t object, int selector) const {
    return static_cast<int16_t>(GetObjectProperty(object, selector, true));
}

// Returns a copy, so later writes to the array do not show in it.
std::vector<int16_t> ScriptHeap::Words(uint16_t array) const {
    Array a(array);
    std::vector<int16_t> words(static_cast<size_t>(a.size()));
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<int16_t>(LoadU16(a.calcAddress(static_cast<int32_t>(i))));
    return words;
}

bool ScriptHeap::Changed(uint16_t object) const {
    return (ScriptObject::Of(object).Info() & kInfoChanged) != 0;
}
