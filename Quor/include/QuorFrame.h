// The engine-wide frame state the view plane sets up and the renderer draws with: the
// frame buffer (640 x 481 bytes at stride 640), the resolution flag and the viewport.
#pragma once

#include <cstdint>

struct QuorFrame {
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 481;
    static constexpr int kStride = 640;
    static constexpr int kBitmapHeaderSize = 46; // the kernel bitmap header before the pixels

    // Refreshed from the bitmap's handle before every frame (memory blocks move).
    uint8_t* buffer = nullptr;
    // 1 at full resolution, 0 at half resolution.
    int fullResolution = 1;
    int viewLeft = 0;
    int viewTop = 0;
    int viewRight = kWidth - 1;
    int viewHeight = kHeight - 1;

    void SetViewport(int left, int top, int right, int height) {
        viewLeft = left;
        viewTop = top;
        viewRight = right;
        viewHeight = height;
    }
};
