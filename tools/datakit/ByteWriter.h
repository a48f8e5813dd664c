// Little-endian byte building for the data writers: every format is written field by
// field, never as a memory image of a struct.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class ByteWriter {
public:
    void U8(uint32_t v) { mBytes.push_back(static_cast<char>(v & 0xFF)); }
    void U16(uint32_t v) {
        U8(v);
        U8(v >> 8);
    }
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void I16(int32_t v) { U16(static_cast<uint32_t>(v)); }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void Bytes(std::string_view b) { mBytes.append(b.data(), b.size()); }
    void Bytes(const void* p, size_t n) { mBytes.append(static_cast<const char*>(p), n); }
    void Fill(size_t n, uint8_t value = 0) { mBytes.append(n, static_cast<char>(value)); }
    // A text in a fixed-size field, zero-padded (cut to the field).
    void FixedText(std::string_view text, size_t field) {
        size_t n = text.size() < field ? text.size() : field;
        mBytes.append(text.data(), n);
        Fill(field - n);
    }
    // Overwrites a 16- or 32-bit value written earlier (offsets filled in afterwards).
    void PatchU16(size_t at, uint32_t v) {
        mBytes[at] = static_cast<char>(v & 0xFF);
        mBytes[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    }
    void PatchU32(size_t at, uint32_t v) {
        PatchU16(at, v & 0xFFFF);
        PatchU16(at + 2, v >> 16);
    }

    size_t Size() const { return mBytes.size(); }
    const std::string& Data() const { return mBytes; }
    std::string Take() { return std::move(mBytes); }

private:
    std::string mBytes;
};
