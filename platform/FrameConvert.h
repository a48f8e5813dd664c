// Conversion of 8-bit pixel rows into 32-bit pixels through a 256-entry colour table,
// written straight into the destination (the memory the window shows). The table is
// small enough to stay in the first-level cache or in vector registers, so a colour
// table that changes every frame costs next to nothing to take up. The kernel is chosen
// at run time: 64 pixels at a time with byte permutes of the table split into its four
// channels where the processor has AVX-512 VBMI, else 16 at a time with lookups loaded
// into vector lanes where it has AVX2 and BMI, else 8 at a time with plain lookups.
#pragma once

#include <cstddef>
#include <cstdint>

class FrameConverter {
public:
    enum class Kernel { Plain, BytePermute, VectorInsert };

    // Whether this processor runs the kernel, and the fastest one it runs.
    static bool Supported(Kernel kernel);
    static Kernel Best();

    // A converter with the given kernel (one this processor runs).
    explicit FrameConverter(Kernel kernel = Best());

    // Converts `rows` rows of `width` pixels. Source row r starts at source + r *
    // sourceStride (a negative stride walks up a bottom-up bitmap); destination rows are
    // destinationPitch pixels apart.
    void Convert(const uint32_t colours[256], const uint8_t* source, ptrdiff_t sourceStride,
                 uint32_t* destination, ptrdiff_t destinationPitch, int width, int rows);

private:
    Kernel mKernel;
    // The colour table split into its blue, green, red and alpha bytes (for the byte
    // permutes), made again when the table differs from mColours.
    alignas(64) uint8_t mChannels[4][256] = {};
    uint32_t mColours[256] = {};
    bool mChannelsValid = false;
};
