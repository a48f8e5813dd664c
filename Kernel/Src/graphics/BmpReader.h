// The reader of Windows and OS/2 bitmap files (BMP): uncompressed files of at most 8 bits
// per pixel become a kernel Bitmap with a palette block holding the file's colours.
#pragma once

#include <cstdint>

class MemHandle;

enum BmpReadResult : int {
    kBmpRead = 0,
    kBmpRefused = -1, // can't be opened, is no BMP file, or is compressed or above 8 bits
    kBmpDamaged = -2, // a BMP file whose header or data don't hold together (reported)
};

// Reads the file into a new Bitmap (no skip colour, origin (0, 0), resolution 640 x 480,
// palette block set). On failure out is 0, no Bitmap is left behind and a damaged file is
// reported as an alert naming it. Files below 8 bits per pixel give their palette and
// pixels of 0. The file is opened for reading only and always closed.
int ReadBmpFile(const char* path, MemHandle& out);
