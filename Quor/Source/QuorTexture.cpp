/*
 * Checks a texture's header against the size of its data and fills in a view of it. Nothing is
 * copied: pixels points into data, so the texture can be used only while that memory stays in
 * place. On refusal why says the reason and texture is left untouched.
 */
#include "QuorTexture.h"

#include "ByteOrder.h"

bool QuorTexture::Read(const uint8_t* data, size_t size, QuorTexture& texture, std::string& why) {
    if (data == nullptr || size < kHeaderSize) {
        why = "it holds " + std::to_string(size) + " bytes, less than a texture header";
        return false;
    }
    // The length is signed, so 0xFFFF reads as -1 and is refused; the count is unsigned and may
    // reach 65535.
    const int32_t length = static_cast<int16_t>(LoadU16(data));
    const int32_t count = LoadU16(data + 2);
    if (length <= 0 || count <= 0) {
        why = "its column length " + std::to_string(length) + " or column count " +
              std::to_string(count) + " is not above 0";
        return false;
    }
    const uint64_t needed = kHeaderSize + uint64_t(length) * uint64_t(count);
    if (needed > size) {
        why = "its " + std::to_string(count) + " columns of " + std::to_string(length) + " need " +
              std::to_string(needed) + " bytes, it holds " + std::to_string(size);
        return false;
    }
    texture.columnLength = length;
    texture.columnCount = count;
    texture.scale = static_cast<int16_t>(LoadU16(data + 4));
    texture.pixels = data + kHeaderSize;
    return true;
}
