// The framing of fuzz inputs that hold several files, shared by the targets and the seed
// generator: every part but the last is a 16-bit big-endian length and that many bytes
// (cut at the end of the input); the last part is the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline std::vector<std::string> FuzzSplit(const uint8_t* data, size_t size, size_t parts) {
    std::vector<std::string> out;
    for (size_t k = 0; k + 1 < parts; ++k) {
        size_t n = 0;
        for (int b = 0; b < 2 && size > 0; ++b, ++data, --size)
            n = n << 8 | *data;
        n = n < size ? n : size;
        out.emplace_back(reinterpret_cast<const char*>(data), n);
        data += n;
        size -= n;
    }
    out.emplace_back(reinterpret_cast<const char*>(data), size);
    return out;
}

// The input FuzzSplit takes back apart (parts but the last cut to 65535 bytes).
inline std::string FuzzJoin(const std::vector<std::string>& parts) {
    std::string s;
    for (size_t k = 0; k < parts.size(); ++k) {
        std::string part = parts[k];
        if (k + 1 < parts.size()) {
            part.resize(part.size() < 0xFFFF ? part.size() : 0xFFFF);
            s += static_cast<char>(part.size() >> 8);
            s += static_cast<char>(part.size());
        }
        s += part;
    }
    return s;
}
