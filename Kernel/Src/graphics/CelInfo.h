// What a cel is: a view or picture cel, a kernel bitmap or a solid colour. Copied by
// value; the cel cache uses it as its key.
#pragma once

#include <cstdint>

enum CelType : int32_t {
    kCelView = 0,
    kCelPicture = 1,
    kCelMemory = 2,
    kCelColour = 3,
};

struct CelInfo {
    int32_t type = kCelView;
    int32_t resource = 0; // view or picture resource number
    int32_t loop = 0;     // loop of the view (0 for pictures)
    int32_t cel = 0;      // cel of the loop or of the picture
    uint16_t bitmap = 0;  // memory handle of a kernel bitmap
    uint8_t colour = 0;   // palette index of a solid colour
};
