// Bounds-checked little-endian reads from a view's, picture's or bitmap's data. A field
// outside the data is a fatal error that names the resource and the part that is
// damaged, never a read past the end.
#pragma once

#include "CelSource.h"

#include <cstdint>
#include <string>

class CelDataReader {
public:
    // kind names the data in reports ("View", "Picture", "Bitmap", "Font"); module is the
    // source tag of the reports, with the line where the reader was made (the caller's
    // line by default; both compilers fill it in at the call).
    CelDataReader(CelBytes bytes, const char* kind, int32_t number, const char* module = "Celobj",
                  int line = __builtin_LINE())
        : mBytes(bytes), mKind(kind), mNumber(number), mModule(module), mLine(line) {}

    uint8_t U8(uint64_t at, const char* what) const { return *Field(at, 1, what); }
    int8_t I8(uint64_t at, const char* what) const { return static_cast<int8_t>(U8(at, what)); }
    uint16_t U16(uint64_t at, const char* what) const;
    int16_t I16(uint64_t at, const char* what) const { return static_cast<int16_t>(U16(at, what)); }
    uint32_t U32(uint64_t at, const char* what) const;

    // The address of bytes [at, at + length), which must lie inside the data.
    const uint8_t* Field(uint64_t at, uint64_t length, const char* what) const {
        if (at > mBytes.size || length > mBytes.size - at)
            PastTheEnd(what);
        return mBytes.data + at;
    }
    // Ends the program: "<kind> <number> is damaged: <problem>".
    [[noreturn]] void Damaged(const std::string& problem) const;

    const CelBytes& Bytes() const { return mBytes; }

private:
    [[noreturn]] void PastTheEnd(const char* what) const;

    CelBytes mBytes;
    const char* mKind;
    int32_t mNumber;
    const char* mModule;
    int mLine;
};

// Script size of a view's or picture's resolution code (0 = 320 x 200, 1 = 640 x 480,
// 2 = 640 x 400); any other code leaves 0 x 0.
inline void ScriptSizeFromCode(uint32_t code, int32_t& width, int32_t& height) {
    static const int32_t kSizes[3][2] = {{320, 200}, {640, 480}, {640, 400}};
    width = code < 3 ? kSizes[code][0] : 0;
    height = code < 3 ? kSizes[code][1] : 0;
}
