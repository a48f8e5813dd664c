/*
 * Holds the one accumulator, starting at 0, handed out by reference.
 */
#include "KernelCall.h"

namespace {
int32_t gAccumulator = 0;
}

int32_t& KernelAccumulator() {
    return gAccumulator;
}
