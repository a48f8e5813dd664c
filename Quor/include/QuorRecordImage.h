// The fixed-image form of the 3D world's element records: the 4-byte base part (zero),
// then the record's own fields in order, each at its natural alignment as the 32-bit
// record laid them out, the whole padded to a multiple of 4. Write and Read of the record
// base move exactly Size() bytes.
#pragma once

#include "AbsGLWorldRecord.h"

#include <cstdint>
#include <cstring>

// Walks the fields of an image in order, storing them into it or loading them from it.
class QuorFieldCursor {
public:
    static constexpr int kBasePart = 4;

    QuorFieldCursor(uint8_t* image, int size, bool store)
        : mImage(image), mSize(size), mStore(store) {}

    void U8(uint8_t& v) { Move(&v, 1, 1); }
    void U16(uint16_t& v) { Move(&v, 2, 2); }
    void I16(int16_t& v) { Move(&v, 2, 2); }
    void I32(int32_t& v) { Move(&v, 4, 4); }
    // A character array of n bytes (no alignment).
    void Chars(char* text, int n) { Move(text, n, 1); }
    // Starts an embedded group (a slot) at its alignment.
    void Align(int alignment) { mAt = (mAt + alignment - 1) / alignment * alignment; }
    // Bytes used so far, padded to the record's 4-byte alignment.
    int End() const { return (mAt + 3) / 4 * 4; }

private:
    // Little-endian values: the host is x86-64, so the bytes move as they lie.
    void Move(void* value, int width, int alignment) {
        Align(alignment);
        if (mAt + width <= mSize) {
            if (mStore)
                std::memcpy(mImage + mAt, value, static_cast<size_t>(width));
            else
                std::memcpy(value, mImage + mAt, static_cast<size_t>(width));
        }
        mAt += width;
    }

    uint8_t* mImage;
    int mSize;
    bool mStore;
    int mAt = kBasePart;
};

template <uint16_t kType, int kSize> class QuorImageRecord : public AbsGLWorldRecord {
public:
    static constexpr uint16_t kTypeId = kType;
    static constexpr int kImageSize = kSize;

    int Size() override { return kSize; }
    uint16_t TypeId() override { return kType; }

    void Encode(uint8_t* image) override {
        std::memset(image, 0, kSize);
        QuorFieldCursor cursor(image, kSize, true);
        Fields(cursor);
    }
    void Decode(const uint8_t* image) override {
        QuorFieldCursor cursor(const_cast<uint8_t*>(image), kSize, false);
        Fields(cursor);
    }
    // The end of the field walk: equal to kSize for a correct layout.
    int LaidOutSize() {
        QuorFieldCursor cursor(nullptr, 0, false); // moves nothing
        Fields(cursor);
        return cursor.End();
    }

protected:
    virtual void Fields(QuorFieldCursor& cursor) = 0;
};
