// Data of the resource manager's tests: bytes that pack well or not at all.
#pragma once

#include <cstdint>
#include <string>

inline std::string Noise(size_t size, uint32_t seed) {
    std::string s(size, '\0');
    for (char& c : s) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return s;
}

inline std::string Repeat(const std::string& unit, size_t size) {
    std::string s;
    while (s.size() < size)
        s += unit;
    s.resize(size);
    return s;
}
