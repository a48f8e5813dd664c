// Bit-set loops over a count of 64-bit words known only at run time, run with the count
// known to the compiler for the usual short sets.
#pragma once

#include <type_traits>
#include <utility>

// f(std::integral_constant<int, n>) for a word count n from 1 to kMost, and
// f(std::integral_constant<int, 0>) (the loop over any count) for every other count.
template <int kMost, class F> inline void WithFixedWords(int words, F&& f) {
    [&]<int... k>(std::integer_sequence<int, k...>) {
        if (!((words == k + 1 && (f(std::integral_constant<int, k + 1>{}), true)) || ...))
            f(std::integral_constant<int, 0>{});
    }
    (std::make_integer_sequence<int, kMost>{});
}
