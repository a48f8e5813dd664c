// The kernel's selector translation and the vocabulary string resources.
//
// Kernel code names the selectors it needs by a kernel selector index; the table maps the
// index to the selector number of the script vocabulary. It is filled from the first 268
// bytes of vocabulary 993. Vocabulary string resources (997 holds the selector names) are
// i16 N, the highest index, then N + 1 i16 offsets from the start of the resource, and at
// each offset an i16 length followed by that many characters.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Kernel selector indices the object model itself reads (the drawing code's are in
// ScriptObjectAccess.h).
enum KernelSelector : int {
    kSelPlay = 0,      // the first message that starts the game object
    kSelInit = 1,      // the second
    kSelName = 34,     // the name of an object (a text handle)
    kSelLanguage = 81, // the language of the game object
};

// The vocabularies of the script machine (resource type 6).
enum ScriptVocab : uint16_t {
    kVocabSelectorTable = 993,
    kVocabClassTable = 996,
    kVocabSelectorNames = 997,
};

class SelectorTable {
public:
    static constexpr int kEntries = 134;
    // A selector number no object holds: what an index outside the table translates to.
    static constexpr uint16_t kNoSelector = 0xFFFF;

    // The selector number of a kernel selector index; kNoSelector for an index outside
    // the table (an index from a script, a fault of the caller).
    static uint16_t Translate(int index) {
        return index >= 0 && index < kEntries ? sEntries[index] : kNoSelector;
    }
    static void Set(int index, uint16_t selector) {
        if (index >= 0 && index < kEntries)
            sEntries[index] = selector;
    }
    // Fills the table from vocabulary 993: as many whole words as the resource holds,
    // up to the table's size; the rest become 0.
    static void Load();
    // The same from the bytes of a vocabulary.
    static void LoadFrom(std::span<const uint8_t> vocab);

private:
    static uint16_t sEntries[kEntries];
};

inline void LoadSelectorTable() {
    SelectorTable::Load();
}

// Entry index of a vocabulary string resource held in bytes, bounded by them: the
// entry's text into *text and its length; 0 and the empty text when the index is past N
// or the entry does not lie inside the resource.
int VocabStringIn(std::span<const uint8_t> vocab, int index, std::string* text);
// The highest index N of a vocabulary string resource (-1 when it holds none).
int VocabHighestIndex(std::span<const uint8_t> vocab);
// The bytes of a loaded vocabulary resource; valid until the next allocation.
std::span<const uint8_t> VocabBytes(uint16_t vocab);

// VocabString of the loaded vocabulary.
int VocabString(uint16_t vocab, int index, std::string* text);
// The first selector whose name in vocabulary 997 is the name, else 0. Entries of no
// length are passed over, not taken as the end.
uint16_t FindSelector(std::string_view name);
uint16_t FindSelectorIn(std::span<const uint8_t> vocab, std::string_view name);
// The selector's name from vocabulary 997, or its number in lowercase hexadecimal.
std::string SelectorName(uint16_t selector);
