// The fast part of line breaking: the walk over the characters of a line that neither end
// it, start a control sequence, nor make it too wide. Where the processor has 64-byte
// byte permutes it takes 64 characters at a time (their widths by lookup, the line's
// width before and after each by prefix sums); the characters it leaves are walked one
// by one as before, so both give the same breaks.
#pragma once

#include <cstdint>

// Where the walk is: the position reached, the width of the characters from the line's
// start up to it, and the break recorded (at a space after the line's first character).
struct LineScan {
    int64_t position = 0;
    int64_t width = 0;
    bool hasBreak = false;
    int64_t breakCount = 0;  // characters before the break
    int64_t breakResume = 0; // where the next line starts when it is taken
    int64_t breakWidth = 0;
};

// Moves the scan over the characters from its position on that the one-by-one walk would
// take without stopping: ordinary characters that keep the line within maxWidth (any,
// once a break is recorded) and spaces reached while it is within maxWidth, which record
// breaks. It stops before a zero, a line end, a bar, the text's end, or the first
// character that stops the walk; it may stop earlier. text holds size bytes; the line
// starts at lineStart; widths has 256 entries, those from 128 on all 0 when lowCodes.
void SkipFittingCharacters(const uint8_t* text, int64_t size, int64_t lineStart, int64_t maxWidth,
                           const uint8_t* widths, bool lowCodes, LineScan& scan);

// The instruction sets the text kernels (this walk and the glyph tiles' line drawing) are
// written for, plainest first.
enum class TextKernels { kPortable, kAvx2, kAvx512 };
// The most the processor runs: AVX2 with BMI2, or AVX-512 with byte permutes as well.
TextKernels BestTextKernels();

// Whether the walk over many characters at a time is used where the processor has it (the
// default); off, SkipFittingCharacters leaves every character to the walk. Gives the
// setting before.
bool SetWideLineScan(bool on);
// The kernels the walk uses, at most the best the processor runs (kPortable: none, every
// character left to the one by one walk). Gives the kernels used before.
TextKernels SetLineScanKernels(TextKernels kernels);
