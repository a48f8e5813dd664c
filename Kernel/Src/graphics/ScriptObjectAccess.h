// What kernel graphics code reads and writes of the script object model: properties of
// script objects, the kernel list of a list object, word Arrays and new result Arrays.
//
// Kernel code that takes script data (polygon lists, point Arrays) goes through this one
// small interface, so its algorithms run on plain C++ data and the script side can be
// supplied by the interpreter (the real object model over the memory manager) or by a
// stand-in under test.
//
// Handles are 16-bit memory-handle numbers; 0 is no block. The real implementation:
//  - IsObject: the handle is a valid memory handle (non-zero, below the descriptor count,
//    descriptor in use) of memory type Object (52);
//  - GetProperty / SetProperty: ScriptObject::GetProperty / SetProperty of that object with
//    the translate flag set (kernel selector index mapped through vocabulary 993);
//  - FirstNode / NextNode / NodeValue: the 16-bit fields at byte 4 of the kernel list block,
//    at byte 0 and at byte 8 of a node block; a handle that is no valid block is the
//    numbered fatal kFatalNotAnObject with the handle;
//  - ReadWords: the Array's elements from element 0 (Array::calcAddress), refusing a block
//    that is no Array of 16-bit elements or holds fewer elements than asked;
//  - NewWordArray: Array::Array(count, 0) and Array::copy of the words (memory manager
//    block of memory type Array).
#pragma once

#include <cstdint>
#include <span>

// Kernel selector indices read and written through the interface.
enum ScriptSelector : int {
    kSelElements = 37, // the kernel list handle of a list object
    kSelType = 44,     // polygon type
    kSelSize = 82,     // element count of a list, point count of a polygon
    kSelPoints = 83,   // the points object of a polygon
    kSelData = 103,    // the data handle (an Array) of an array object
};

class ScriptObjectAccess {
public:
    virtual ~ScriptObjectAccess() = default;

    virtual bool IsObject(uint16_t handle) = 0;
    // The 16-bit value of a property; only asked of handles that passed IsObject.
    virtual int16_t GetProperty(uint16_t object, int selector) = 0;
    virtual void SetProperty(uint16_t object, int selector, int16_t value) = 0;
    // Clears the object's changed flag (bit 3 of its header word), so the interpreter can
    // tell which objects changed since the kernel last read them.
    virtual void ClearChanged(uint16_t object) = 0;

    // Walking a kernel list: the first node (0 = empty), the node after a node (0 = end)
    // and the object handle a node holds.
    virtual uint16_t FirstNode(uint16_t kernelList) = 0;
    virtual uint16_t NextNode(uint16_t node) = 0;
    virtual uint16_t NodeValue(uint16_t node) = 0;

    // Copies words.size() 16-bit elements from element 0 of the Array; false (nothing
    // copied) when the handle is no Array of 16-bit elements or holds fewer elements.
    virtual bool ReadWords(uint16_t array, std::span<int16_t> words) = 0;
    // A new Array of 16-bit elements holding the words; its handle.
    virtual uint16_t NewWordArray(std::span<const int16_t> words) = 0;
};
