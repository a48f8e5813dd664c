// The program's bitmap object over a 16-bit kernel bitmap handle, as the library reads it:
// an object with a table of virtual operations whose one field is a pointer to the handle.
// The program makes, draws into and deletes its bitmaps; the library only reads the handle
// (for a screen item's cel) and, through the kernel, the bitmap's size.
#pragma once

#include "GLExport.h"

#include <cstdint>

class GL_EXPORT KernelMemBitmap {
public:
    KernelMemBitmap() = default;
    explicit KernelMemBitmap(uint16_t* handle) : mHandle(handle) {}
    KernelMemBitmap(const KernelMemBitmap&) = delete;
    KernelMemBitmap& operator=(const KernelMemBitmap&) = delete;
    virtual ~KernelMemBitmap() = default;

    // 0 (no bitmap) while there is no handle.
    uint16_t GetHandle() const { return mHandle != nullptr ? *mHandle : 0; }

protected:
    uint16_t* mHandle = nullptr;
};
