/*
 * Moves fields one at a time between a record and an open file through the world kernel. Each
 * transfer goes through Put or Get, where the success flag is tested and updated; after one
 * failure, or without a kernel, no further call reaches the file.
 */
#include "FRPRecordStream.h"

#include "TableMgr.h"

#include "ByteOrder.h"
#include "KernelInterface.h"

FRPStreamWriter::FRPStreamWriter(int file)
    : mKernel(WorldKernel()), mFile(file), mOk(mKernel != nullptr) {}

void FRPStreamWriter::Put(const void* data, int count) {
    if (mOk)
        mOk = mKernel->FileWrite(mFile, data, count) == count;
}

void FRPStreamWriter::U16(uint16_t v) {
    uint8_t b[2];
    StoreU16(b, v);
    Put(b, 2);
}

void FRPStreamWriter::U32(uint32_t v) {
    uint8_t b[4];
    StoreU32(b, v);
    Put(b, 4);
}

FRPStreamReader::FRPStreamReader(int file)
    : mKernel(WorldKernel()), mFile(file), mOk(mKernel != nullptr) {}

bool FRPStreamReader::Get(void* data, int count) {
    if (mOk)
        mOk = mKernel->FileRead(mFile, data, count) == count;
    return mOk;
}

bool FRPStreamReader::U16(uint16_t& v) {
    uint8_t b[2];
    if (!Get(b, 2))
        return false;
    v = LoadU16(b);
    return true;
}

bool FRPStreamReader::U32(uint32_t& v) {
    uint8_t b[4];
    if (!Get(b, 4))
        return false;
    v = LoadU32(b);
    return true;
}

bool FRPStreamReader::I16(int16_t& v) {
    uint16_t u = 0;
    if (!U16(u))
        return false;
    v = static_cast<int16_t>(u);
    return true;
}

bool FRPStreamReader::Text(std::string& text, uint16_t length) {
    // Sized first, since Get writes straight into the string; a failed read leaves it at that
    // length.
    text.assign(length, '\0');
    return length == 0 || Get(text.data(), length);
}
