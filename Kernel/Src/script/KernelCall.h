// The calling convention of the script machine's kernel functions.
//
// A kernel function receives the address of the argument block: word 0 is the argument
// count, words 1..count the 16-bit arguments (object, text and array arguments are memory
// handles). It leaves its result in the machine's accumulator; a function that sets
// nothing leaves the accumulator as it was. The machine takes the result's low 16 bits,
// sign-extended.
//
// Script values are outside input: a function reads no argument past the count.
#pragma once

#include <cstdint>

using KernelFunction = void (*)(uint16_t* args);

// The number of entries of the kernel-call table; a kernel number at or above it is a fault.
inline constexpr int kKernelCallCount = 163;

// The machine's accumulator register, as kernel functions read and write it.
int32_t& KernelAccumulator();

inline int KernelArgCount(const uint16_t* args) {
    return args[0];
}

// Argument k (1..count), or fallback when the script passed fewer arguments.
inline uint16_t KernelArg(const uint16_t* args, int k, uint16_t fallback = 0) {
    return k >= 1 && k <= args[0] ? args[k] : fallback;
}
