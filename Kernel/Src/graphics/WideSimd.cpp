/*
 * Answers whether all three AVX-512 feature sets are present, asking the processor once and
 * keeping the result.
 */
#include "WideSimd.h"

bool HasWideBytePermutes() {
#ifdef BELMOR_WIDE_SIMD
    static const bool has = __builtin_cpu_supports("avx512f") &&
                            __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vbmi");
    return has;
#else
    return false;
#endif
}
