// Field-by-field streams of the records that store their own bytes: every field moves
// through the kernel's file calls on the handle the record library passes. The first
// short write or read stops the stream; Ok() then stays false.
#pragma once

#include <cstdint>
#include <string>

class KernelInterface;

class FRPStreamWriter {
public:
    explicit FRPStreamWriter(int file);

    void U8(uint8_t v) { Put(&v, 1); }
    void U16(uint16_t v);
    void U32(uint32_t v);
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void Bytes(const void* data, int count) { Put(data, count); }
    // A list's element count (the lists of these records hold at most 65,535 elements).
    void Count(size_t n) { U16(static_cast<uint16_t>(n)); }
    bool Ok() const { return mOk; }

private:
    void Put(const void* data, int count);

    KernelInterface* mKernel;
    int mFile;
    bool mOk;
};

class FRPStreamReader {
public:
    explicit FRPStreamReader(int file);

    bool U8(uint8_t& v) { return Get(&v, 1); }
    bool U16(uint16_t& v);
    bool U32(uint32_t& v);
    bool I16(int16_t& v);
    bool Text(std::string& text, uint16_t length);
    bool Ok() const { return mOk; }

private:
    bool Get(void* data, int count);

    KernelInterface* mKernel;
    int mFile;
    bool mOk;
};
