// Two record classes of the library's tests, registered under type ids of their own: a
// fixed image of 16 bytes (key at 4, a u32 value at 8, the rest kept) and an own stream
// (u16 key, u16 count, count x u32).
#pragma once

#include "AbsGLWorldRecord.h"
#include "GLRecordFactory.h"
#include "TableMgr.h"

#include "ByteOrder.h"
#include "KernelInterface.h"

#include <array>
#include <cstring>
#include <vector>

class TestImageRecord : public AbsGLWorldRecord {
public:
    static constexpr uint16_t kTypeId = 60001;
    static constexpr int kSize = 16;

    uint16_t mKey = 0;
    uint32_t mValue = 0;
    // Keeps the whole image as read, so that bytes outside the key and value survive a round trip.
    std::array<uint8_t, kSize> mImage{};

    int Size() override { return kSize; }
    uint16_t TypeId() override { return kTypeId; }
    // The kept image goes down first and the fields over it. In the other order the old image
    // would overwrite a changed key or value.
    void Encode(uint8_t* image) override {
        std::memcpy(image, mImage.data(), kSize);
        StoreU16(image + 4, mKey);
        StoreU32(image + 8, mValue);
    }
    void Decode(const uint8_t* image) override {
        std::memcpy(mImage.data(), image, kSize);
        mKey = LoadU16(image + 4);
        mValue = LoadU32(image + 8);
    }
};

class TestStreamRecord : public AbsGLWorldRecord {
public:
    static constexpr uint16_t kTypeId = 60002;

    uint16_t mKey = 0;
    std::vector<uint32_t> mValues;

    // Must equal what Write puts out: 4 bytes of key and count, then 4 for each value, so three
    // values give 16.
    int Size() override { return 4 + 4 * static_cast<int>(mValues.size()); }
    uint16_t TypeId() override { return kTypeId; }
    Storage StorageKind() const override { return Storage::kOwnStream; }
    // Returns 1 when everything was written and 0 at the first short write, when part of the row
    // may already be in the file.
    int Write(int file) override {
        uint8_t b[4];
        StoreU16(b, mKey);
        StoreU16(b + 2, static_cast<uint32_t>(mValues.size()));
        if (WorldKernel()->FileWrite(file, b, 4) != 4)
            return 0;
        for (uint32_t v : mValues) {
            StoreU32(b, v);
            if (WorldKernel()->FileWrite(file, b, 4) != 4)
                return 0;
        }
        return 1;
    }
    // Goes by the stored count alone and knows nothing of the row's length, so surplus bytes after
    // the last value pass unnoticed here. A short read returns 0 and leaves the values read so
    // far.
    int Read(int file) override {
        mValues.clear();
        uint8_t b[4];
        if (WorldKernel()->FileRead(file, b, 4) != 4)
            return 0;
        mKey = LoadU16(b);
        const uint16_t count = LoadU16(b + 2);
        for (uint16_t i = 0; i < count; ++i) {
            if (WorldKernel()->FileRead(file, b, 4) != 4)
                return 0;
            mValues.push_back(LoadU32(b));
        }
        return 1;
    }
};

// Runs for every test, as the fixtures call it in their constructors.
inline void RegisterTestRecords() {
    theFactory()->Register([]() -> AbsGLWorldRecord* { return new ("test", 0) TestImageRecord(); },
                           TestImageRecord::kTypeId);
    theFactory()->Register([]() -> AbsGLWorldRecord* { return new ("test", 0) TestStreamRecord(); },
                           TestStreamRecord::kTypeId);
}
