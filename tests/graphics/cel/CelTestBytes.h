// Little helpers for damaging and inspecting built resources in the cel tests.
#pragma once

#include <cstdint>
#include <string>

// Writes and reads integers low byte first in a byte string, the wider pokes built from the
// narrower. Access goes through at(), so an offset past the end throws std::out_of_range instead
// of touching other memory.
inline void PokeU8(std::string& bytes, size_t at, uint32_t v) {
    bytes.at(at) = static_cast<char>(v & 0xFF);
}
inline void PokeU16(std::string& bytes, size_t at, uint32_t v) {
    PokeU8(bytes, at, v);
    PokeU8(bytes, at + 1, v >> 8);
}
inline void PokeU32(std::string& bytes, size_t at, uint32_t v) {
    PokeU16(bytes, at, v & 0xFFFF);
    PokeU16(bytes, at + 2, v >> 16);
}
inline uint32_t PeekU32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<uint8_t>(bytes.at(at + i));
    return v;
}
