// Writers of the script machine's vocabularies (resource type 6): the kernel selector
// table (993: one u16 selector number per kernel selector index), the class table (996:
// {u16 not used, u16 script number} per class) and string vocabularies such as the
// selector names (997: i16 N, N + 1 i16 offsets, then at each an i16 length and the
// characters).
//
// The kit's own selector numbering: kernel selector index i is selector KitSelector(i),
// 30 to a block from block 1 on and never on the two mask words of a block; selectors
// from kKitScriptSelectors on are free for a script's own properties and methods.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::string SelectorTableVocab(const std::vector<uint16_t>& selectors);
std::string ClassTableVocab(const std::vector<uint16_t>& scripts);
std::string StringVocab(const std::vector<std::string>& strings);

constexpr int kKitKernelSelectors = 134;
constexpr uint16_t KitSelector(int kernelIndex) {
    return static_cast<uint16_t>(32 * (1 + kernelIndex / 30) + 2 + kernelIndex % 30);
}
constexpr uint16_t kKitScriptSelectors = 32 * 6 + 2;
// The selector table of the kit's numbering.
std::vector<uint16_t> KitSelectors();
// Names of the kit's selectors by number: the kernel's that have a name here ("name",
// "x", "view", ...), the rest empty.
std::vector<std::string> KitSelectorNames();
