// Records stored as a fixed image: Size() bytes laid out as the record's 32-bit object
// (the first four bytes stand where its table pointer was, the u16 key follows at byte 4,
// then the fields at their offsets, little-endian). The record keeps the whole image it
// was read with, so bytes that no field covers are written back unchanged.
#pragma once

#include "AbsGLWorldRecord.h"

#include "ByteOrder.h"

#include <array>
#include <cstdint>
#include <cstring>

// Moves fields between a record's members and its image, one direction per pass.
class FRPRecordLayout {
public:
    FRPRecordLayout(uint8_t* image, int size, bool store)
        : mImage(image), mSize(size), mStore(store) {}

    void U8(int at, uint8_t& v) {
        if (Fits(at, 1))
            mStore ? void(mImage[at] = v) : void(v = mImage[at]);
    }
    void U16(int at, uint16_t& v) {
        if (Fits(at, 2))
            mStore ? StoreU16(mImage + at, v) : void(v = LoadU16(mImage + at));
    }
    void I16(int at, int16_t& v) {
        uint16_t u = static_cast<uint16_t>(v);
        U16(at, u);
        v = static_cast<int16_t>(u);
    }
    void U32(int at, uint32_t& v) {
        if (Fits(at, 4))
            mStore ? StoreU32(mImage + at, v) : void(v = LoadU32(mImage + at));
    }
    void I32(int at, int32_t& v) {
        uint32_t u = static_cast<uint32_t>(v);
        U32(at, u);
        v = static_cast<int32_t>(u);
    }
    // Consecutive values of one width.
    template <size_t N> void U16s(int at, std::array<uint16_t, N>& a) {
        for (size_t i = 0; i < N; ++i)
            U16(at + static_cast<int>(2 * i), a[i]);
    }
    template <size_t N> void I16s(int at, std::array<int16_t, N>& a) {
        for (size_t i = 0; i < N; ++i)
            I16(at + static_cast<int>(2 * i), a[i]);
    }
    template <size_t N> void U32s(int at, std::array<uint32_t, N>& a) {
        for (size_t i = 0; i < N; ++i)
            U32(at + static_cast<int>(4 * i), a[i]);
    }
    template <size_t N> void I32s(int at, std::array<int32_t, N>& a) {
        for (size_t i = 0; i < N; ++i)
            I32(at + static_cast<int>(4 * i), a[i]);
    }
    // The image of an embedded record, at its offset.
    uint8_t* At(int at) { return mImage + at; }
    bool Storing() const { return mStore; }

private:
    bool Fits(int at, int width) const { return at >= 0 && at + width <= mSize; }

    uint8_t* mImage;
    int mSize;
    bool mStore;
};

template <uint16_t kType, int kSize> class FRPImageRecord : public AbsGLWorldRecord {
public:
    static constexpr uint16_t kTypeId = kType;
    static constexpr int kImageSize = kSize;
    static constexpr int kKeyAt = 4;

    uint16_t mKey = 0;

    int Size() override { return kSize; }
    uint16_t TypeId() override { return kType; }

    void Encode(uint8_t* image) override {
        std::memcpy(image, mImage.data(), kSize);
        FRPRecordLayout layout(image, kSize, true);
        layout.U16(kKeyAt, mKey);
        Layout(layout);
    }
    void Decode(const uint8_t* image) override {
        std::memcpy(mImage.data(), image, kSize);
        FRPRecordLayout layout(mImage.data(), kSize, false);
        layout.U16(kKeyAt, mKey);
        Layout(layout);
    }

protected:
    // The fields after the key, at their offsets.
    virtual void Layout(FRPRecordLayout&) {}

private:
    std::array<uint8_t, kSize> mImage{};
};
