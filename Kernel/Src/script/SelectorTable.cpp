/*
 * Fills the static selector table from a vocabulary resource and looks up strings in such
 * resources by index or by name. The functions that take a span do the work, and their
 * counterparts first fetch the bytes with VocabBytes. Offsets and lengths read from the resource
 * are checked against the span before they are followed.
 */
#include "SelectorTable.h"

#include "ByteOrder.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "ResTypeId.h"
#include "ResourceMgr.h"
#include "Singletons.h"

#include <algorithm>
#include <charconv>

uint16_t SelectorTable::sEntries[SelectorTable::kEntries] = {};

void SelectorTable::Load() {
    LoadFrom(VocabBytes(kVocabSelectorTable));
}

void SelectorTable::LoadFrom(std::span<const uint8_t> vocab) {
    const size_t words = std::min<size_t>(vocab.size() / 2, kEntries);
    for (size_t i = 0; i < kEntries; ++i)
        sEntries[i] = i < words ? LoadU16(vocab.data() + 2 * i) : 0;
}

namespace {

int16_t LoadI16(const uint8_t* p) {
    return static_cast<int16_t>(LoadU16(p));
}

} // namespace

int VocabHighestIndex(std::span<const uint8_t> vocab) {
    if (vocab.size() < 2)
        return -1;
    // Only the offsets that fit in the resource count.
    const int listed = LoadI16(vocab.data());
    // Ten bytes hold the count and four offsets, so (10 - 2) / 2 - 1 = 3 and a listed N of 9 is
    // cut to 3.
    const int fits = static_cast<int>((vocab.size() - 2) / 2) - 1;
    return std::min(listed, fits);
}

int VocabStringIn(std::span<const uint8_t> vocab, int index, std::string* text) {
    text->clear();
    if (index < 0 || index > VocabHighestIndex(vocab))
        return 0;
    const int offset = LoadI16(vocab.data() + 2 + 2 * static_cast<size_t>(index));
    // The sign is tested before the cast, which would turn a negative offset into a huge one; the
    // + 2 keeps the length word inside the resource.
    if (offset < 0 || static_cast<size_t>(offset) + 2 > vocab.size())
        return 0;
    const int length = LoadI16(vocab.data() + offset);
    if (length < 0 || static_cast<size_t>(offset) + 2 + static_cast<size_t>(length) > vocab.size())
        return 0;
    text->assign(reinterpret_cast<const char*>(vocab.data()) + offset + 2,
                 static_cast<size_t>(length));
    return length;
}

std::span<const uint8_t> VocabBytes(uint16_t vocab) {
    if (gResourceMgr == nullptr)
        return {};
    const MemHandle h(gResourceMgr->Get(kResVocab, vocab, 0));
    if (!h.IsValid())
        return {};
    return {static_cast<const uint8_t*>(h.Pointer()), h.Size()};
}

int VocabString(uint16_t vocab, int index, std::string* text) {
    return VocabStringIn(VocabBytes(vocab), index, text);
}

uint16_t FindSelectorIn(std::span<const uint8_t> vocab, std::string_view name) {
    std::string entry;
    const int highest = VocabHighestIndex(vocab);
    for (int i = 0; i <= highest; ++i) {
        // An entry that can't be read leaves the text empty, so it never matches a name that has
        // characters.
        VocabStringIn(vocab, i, &entry);
        if (entry == name)
            return static_cast<uint16_t>(i);
    }
    return 0;
}

uint16_t FindSelector(std::string_view name) {
    return FindSelectorIn(VocabBytes(kVocabSelectorNames), name);
}

std::string SelectorName(uint16_t selector) {
    std::string name;
    // Length 0 covers a missing entry and an empty name alike; selector 266 then gives "10a".
    if (VocabString(kVocabSelectorNames, selector, &name) == 0) {
        char digits[8];
        const auto end = std::to_chars(digits, digits + sizeof digits, selector, 16).ptr;
        name.assign(digits, end);
    }
    return name;
}
