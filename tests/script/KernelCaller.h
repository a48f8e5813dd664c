// Calling a kernel function directly, as the machine does: an argument block (count, then
// the 16-bit arguments) and the accumulator it leaves. Texts for the calls are made in the
// memory manager.
#pragma once

#include "KernelCall.h"
#include "MemHandle.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Calls the function with the arguments; the accumulator afterwards (it starts at start).
inline int32_t Call(KernelFunction f, std::initializer_list<int> arguments, int32_t start = -7777) {
    std::vector<uint16_t> block{static_cast<uint16_t>(arguments.size())};
    for (int a : arguments)
        block.push_back(static_cast<uint16_t>(a));
    KernelAccumulator() = start;
    f(block.data());
    return KernelAccumulator();
}

// A new text block holding the text; its handle.
inline uint16_t NewText(const std::string& text) {
    return MemHandle().SetText(text.c_str()).Number();
}
