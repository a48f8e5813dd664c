// Script objects: the data of bytecode scripts, kept in memory-manager blocks of memory
// type Object and named by their handles.
//
// An object is a header of six words (self, size, class number, script record, super,
// info) and two words carried from the script resource, a block index of 192 bytes at
// byte 16 and property blocks of 64 bytes from byte 208. Byte i of the index gives the
// block that holds selectors 32i .. 32i+31; 0 means none of them is defined here, and
// such a selector reads block 0. Words 0 and 1 of a block are its mask (bit k: selector
// 32i + k is a property; bit 0 also marks the block as tracked, so a store sets the
// changed bit of the info word); word k is the property's value, or for a method the
// offset of its code (0xFFFF: not implemented here).
//
// Objects move when memory is compacted: a ScriptObject is a view that is valid only
// until the next operation that may allocate. Every access stays inside the object's
// size word and its block: an access outside answers as an absent one (a read gives 0,
// a write does nothing).
#pragma once

#include <cstdint>
#include <string_view>

namespace ObjectLayout {
constexpr uint32_t kSelf = 0;
constexpr uint32_t kSize = 2;
constexpr uint32_t kClass = 4;
constexpr uint32_t kScript = 6;
constexpr uint32_t kSuper = 8;
constexpr uint32_t kInfo = 10;
constexpr uint32_t kHeaderWords = 6;
constexpr uint32_t kIndex = 16;
constexpr uint32_t kIndexBytes = 192;
constexpr uint32_t kBlocks = 208;
constexpr uint32_t kBlockBytes = 64;
// The smallest object a script may hold: the header, the index and block 0.
constexpr uint32_t kMinSize = kBlocks + kBlockBytes;
// Selectors run from 0 to 6143.
constexpr int kSelectorLimit = 32 * static_cast<int>(kIndexBytes);
constexpr uint16_t kNoClass = 0xFFFF;
constexpr uint16_t kNoMethod = 0xFFFF;
} // namespace ObjectLayout

// Bits of the info word.
enum ObjectInfo : uint16_t {
    kInfoClone = 0x0001,
    kInfoNotDisposable = 0x0002,
    kInfoChanged = 0x0008,
    kInfoScreenItem = 0x0010,
    kInfoClass = 0x8000,
};

class ScriptObject {
public:
    // The object in bytes at data, of which blockBytes belong to its block.
    ScriptObject(uint8_t* data, uint32_t blockBytes);

    // A valid memory handle (non-zero, below the descriptor count, in use) of memory type
    // Object.
    static bool IsObject(uint16_t handle);
    // Fatal error 47 with the handle unless it is an object.
    static void CheckObject(uint16_t handle);
    // The object of a handle, checked as CheckObject does.
    static ScriptObject Of(uint16_t handle);

    uint16_t Word(uint32_t offset) const;
    void SetWord(uint32_t offset, uint16_t value);
    uint16_t Self() const { return Word(ObjectLayout::kSelf); }
    uint16_t Size() const { return Word(ObjectLayout::kSize); }
    uint16_t ClassNumber() const { return Word(ObjectLayout::kClass); }
    uint16_t Script() const { return Word(ObjectLayout::kScript); }
    uint16_t Super() const { return Word(ObjectLayout::kSuper); }
    uint16_t Info() const { return Word(ObjectLayout::kInfo); }
    bool IsClass() const { return (Info() & kInfoClass) != 0; }

    // With translate the selector is a kernel selector index (SelectorTable).
    uint16_t GetProperty(int selector, bool translate = false) const;
    void SetProperty(int selector, uint16_t value, bool translate = false);
    // The value word of a selector (no translation); null when the selector or its
    // block lies outside the object.
    uint8_t* PropertyAddress(int selector) const;
    // Whether bit (selector AND 31) of the selector's block mask is set.
    bool HoldsProperty(int selector) const;
    // Whether the selector is a property of the object or a method it implements itself.
    bool DefinesHere(int selector) const;
    // 1 when the object or an object above it on its super chain holds the selector as a
    // property or implements it as a method. A chain that leaves the objects or runs
    // in a circle answers 0.
    int RespondsTo(int selector) const;

    const uint8_t* Data() const { return mData; }
    // The bytes of the object that accesses may touch: its size word within its block.
    uint32_t Bytes() const { return mBytes; }

private:
    // The byte offset of a selector's value word, or 0 when it lies outside the object.
    uint32_t ValueOffset(int selector) const;

    uint8_t* mData;
    uint32_t mBlock; // the bytes of the block
    uint32_t mBytes; // the smaller of the size word and the block
};

// The next object above on a super chain: the super handle when it is an object, else 0.
uint16_t SuperOf(uint16_t object);
// The longest super chain a walk follows: one step per memory handle there can be.
uint32_t SuperChainLimit();

// The property of an object named by handle, checked (fatal error 47).
uint16_t GetObjectProperty(uint16_t handle, int selector, bool translate);

// A new Object block of the source's size holding a copy of it: a clone of a class is an
// instance of it, a clone of an instance a sibling; the script's live count grows by one.
uint16_t CloneObject(uint16_t source);
// Clears the object's self word, counts it off its script record's live objects and
// frees the block (handle 0: nothing).
void DisposeObject(uint16_t handle);
// The name of an object (its property at kernel selector index 34, a text handle): the
// block's text up to its terminator or the block's end; empty when the handle is no
// valid block.
std::string_view GetClassName(const ScriptObject& object);
// The data handle of a string object (kernel selector index 103); any other handle as
// it is.
uint16_t GetDataHandle(uint16_t handle);
