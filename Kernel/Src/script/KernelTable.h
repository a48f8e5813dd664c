// The kernel-call table: the script machine's kernel-call opcodes name a kernel function
// by its number here. 163 entries of {function, name}; unused numbers hold Dummy, which
// does nothing. The List function's sub-function names are kept beside it.
#pragma once

#include "KernelCall.h"

struct KernelCallEntry {
    KernelFunction function;
    const char* name;
};

// The table's entries 0 to kKernelCallCount - 1.
const KernelCallEntry* KernelCallTable();
// The List function's sub-function names, 0 to 22, ended by an empty entry.
extern const char* const kListFunctionNames[];
constexpr int kListFunctionCount = 23;

// Does nothing: the accumulator stays as it was.
void Dummy(uint16_t* args);
