// The kernel's growable array of fixed-size elements in one memory block, held by handle
// (copying an Array copies the handle). An array block has memory type Array: u16
// element size (1, 2 or 4), u16 element count, then the elements and spare room. A block
// of any other type seen through an Array is an array of bytes: element size 1, its byte
// size as its count, its data from its first byte (how text blocks serve as strings).
//
// Growing reallocates with room for 25 more elements and zeroes what it adds; an array
// block holds at most 65535 elements. Element addresses are valid until the next
// operation that may allocate. Accesses outside the block answer as absent ones.
#pragma once

#include <cstdint>

class Array {
public:
    static constexpr uint32_t kHeaderBytes = 4;
    static constexpr int32_t kMaxCount = 0xFFFF;
    static constexpr int32_t kSpareElements = 25;
    // The text kind: the Array kernel function makes it a Text block.
    static constexpr int kTextType = 3;
    static constexpr int kTypeCount = 5;

    Array() = default;
    explicit Array(uint16_t handle) : mHandle(handle) {}
    // A zero-filled array block of count elements of the type (0 to 4; any other is
    // fatal).
    Array(int32_t count, int type);

    uint16_t Handle() const { return mHandle; }
    void SetHandle(uint16_t handle) { mHandle = handle; }
    // The element size of an array type, 0 for a number that is no type.
    static int ElementSizeOfType(int type);

    int32_t size() const;
    int elementSize() const;
    // Element index (a negative index is fatal); null for handle 0 or an element beyond
    // the block.
    uint8_t* calcAddress(int32_t index) const;
    // Room for n elements and a count of at least n; never shrinks.
    void resize(int32_t n);
    // Element index, the array grown to hold it; 1- and 2-byte elements zero-extended.
    uint32_t at(int32_t index);
    // Stores count words into elements index on.
    void at(int32_t index, int32_t count, const uint16_t* values);
    // Writes the value into count elements from index on (-1: to the end).
    void fill(int32_t index, int32_t count, uint32_t value);
    // Copies count elements (-1: all from sourceIndex) of another block (or this one),
    // both grown first; the element sizes must agree.
    void copy(int32_t index, uint16_t source, int32_t sourceIndex, int32_t count);
    // Copies count elements of raw memory from source + sourceIndex x element size; the
    // memory must not lie in a movable block.
    void copy(int32_t index, const void* source, int32_t sourceIndex, int32_t count);
    // Copies bytes between the data areas of this array and any block, growing this one
    // to hold them; a source range outside its block copies nothing.
    void copyBytes(int32_t offset, uint16_t source, int32_t sourceOffset, int32_t count);

private:
    bool IsArrayBlock() const;
    // The data area of the block: its start and its bytes.
    uint8_t* DataStart() const;
    uint32_t DataBytes() const;

    uint16_t mHandle = 0;
};
