// Counts the heap allocations a program makes through the global allocation functions,
// for the tests and benchmarks that check a path allocates nothing. Counting replaces
// those functions, so a build with a sanitizer that brings its own (and checks that
// every delete matches its new) counts nothing: Available() is false there.
#pragma once

#include <cstdint>

class AllocationCounter {
public:
    // Counts from now on.
    AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // The allocations made by any thread since the counter was made (0 when not available).
    uint64_t Allocations() const;

    // Whether this build counts allocations.
    static bool Available();

private:
    uint64_t mStart;
};
