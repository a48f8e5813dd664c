/*
 * Serialises selector, class and string tables through a ByteWriter and returns each as one byte
 * string. KitSelectors and KitSelectorNames derive the kit's tables from KitSelector, in the
 * shapes that SelectorTableVocab and StringVocab take.
 */
#include "VocabWriter.h"

#include "ByteWriter.h"

#include <utility>

std::string SelectorTableVocab(const std::vector<uint16_t>& selectors) {
    ByteWriter w;
    for (uint16_t s : selectors)
        w.U16(s);
    return w.Take();
}

std::string ClassTableVocab(const std::vector<uint16_t>& scripts) {
    ByteWriter w;
    for (uint16_t s : scripts) {
        w.U16(0);
        w.U16(s);
    }
    return w.Take();
}

std::string StringVocab(const std::vector<std::string>& strings) {
    ByteWriter w;
    w.I16(static_cast<int32_t>(strings.size()) - 1);
    // Offsets count from the start of the resource, past the count word and one word per string:
    // "ab" and "c" get 6 and 10.
    uint32_t at = 2 + 2 * static_cast<uint32_t>(strings.size());
    for (const std::string& s : strings) {
        w.U16(at);
        at += 2 + static_cast<uint32_t>(s.size());
    }
    for (const std::string& s : strings) {
        w.U16(static_cast<uint32_t>(s.size()));
        w.Bytes(s);
    }
    return w.Take();
}

std::vector<uint16_t> KitSelectors() {
    std::vector<uint16_t> table;
    for (int i = 0; i < kKitKernelSelectors; ++i)
        table.push_back(KitSelector(i));
    return table;
}

std::vector<std::string> KitSelectorNames() {
    static const std::pair<int, const char*> kNames[] = {
        {0, "play"},    {1, "init"},     {2, "plane"},     {3, "x"},     {4, "y"},
        {5, "z"},       {9, "priority"}, {16, "view"},     {17, "loop"}, {18, "cel"},
        {19, "bitmap"}, {34, "name"},    {37, "elements"}, {44, "type"}, {81, "language"},
        {82, "size"},   {83, "points"},  {103, "data"},
    };
    // The index is the selector number, so kernel index 103 puts "data" at 143; numbers without a
    // name keep an empty string.
    std::vector<std::string> names(kKitScriptSelectors);
    for (const auto& [index, name] : kNames)
        names[KitSelector(index)] = name;
    return names;
}
