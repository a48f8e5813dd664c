/*
 * Moves a fixed-image record through the kernel in one call, using a temporary buffer of Size()
 * bytes between the file and Encode or Decode.
 */
#include "AbsGLWorldRecord.h"

#include "TableMgr.h"

#include "KernelInterface.h"

#include <cstring>
#include <vector>

AbsGLWorldRecord::~AbsGLWorldRecord() = default;

int AbsGLWorldRecord::Write(int file) {
    KernelInterface* kernel = WorldKernel();
    const int size = Size();
    if (kernel == nullptr || size < 0)
        return 0;
    std::vector<uint8_t> image(static_cast<size_t>(size));
    Encode(image.data());
    return kernel->FileWrite(file, image.data(), size) == size ? 1 : 0;
}

int AbsGLWorldRecord::Read(int file) {
    KernelInterface* kernel = WorldKernel();
    const int size = Size();
    if (kernel == nullptr || size < 0)
        return 0;
    std::vector<uint8_t> image(static_cast<size_t>(size));
    // A short read returns before Decode, so the record's fields keep their values.
    if (kernel->FileRead(file, image.data(), size) != size)
        return 0;
    Decode(image.data());
    return 1;
}

void AbsGLWorldRecord::Encode(uint8_t* image) {
    // Clears the image, so unset bytes are stored as 0.
    std::memset(image, 0, static_cast<size_t>(Size()));
}

void AbsGLWorldRecord::Decode(const uint8_t*) {}
