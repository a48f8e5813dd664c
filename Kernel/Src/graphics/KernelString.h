// Kernel strings: the operations behind the script string service (formatting with script
// argument words, trimming blanks, replacing a substring, lower-casing a character). Reading,
// storing and appending the text of a Text handle are MemHandle's (MemHandle.h).
#pragma once

#include "MemHandle.h"

#include <cstdint>
#include <span>
#include <vector>

class ScriptObjectAccess;

// Property 103 (the text handle) of a string object; any other handle is itself.
uint16_t GetDataHandle(ScriptObjectAccess* objects, uint16_t handle);

// One slot of a format call's argument list: a number (sign-extended word) or the
// text handle of a "%s" conversion.
struct FormatSlot {
    bool isText = false;
    int32_t value = 0;
    uint16_t text = 0;
};
constexpr size_t kMaxFormatSlots = 100;
constexpr uint32_t kFormatScratchBytes = 5000;

// The slots the format takes from the words ("%%" takes none; a "*" width or precision
// takes one; a missing word reads 0). At most 100 slots.
std::vector<FormatSlot> BuildFormatArgs(const char* format, std::span<const int16_t> words,
                                        ScriptObjectAccess* objects);
// The formatted text into destination (0 = a new Text handle); the null handle when the
// format resolves to none. At most 4999 characters; the output stops where a conversion
// finds the 100 slots used up.
uint16_t StringFormat(uint16_t destination, uint16_t format, std::span<const int16_t> words,
                      ScriptObjectAccess* objects = nullptr);

// Trim flags, applied in the order 4, 1, 2.
constexpr int kTrimTrailing = 1;
constexpr int kTrimInside = 2;
constexpr int kTrimLeading = 4;
// Removes blanks (codes 1 to 32 other than kept) in place; gives the string.
char* StringTrim(char* string, int flags, uint8_t kept);

// Writes source with every occurrence of search replaced into destination, growing the
// block when the result does not fit (a null destination gets a new Text block). 1 when
// search occurs in source, else 0 (the source is copied unchanged).
int StringReplaceAll(MemHandle source, MemHandle search, MemHandle replacement,
                     MemHandle& destination);

// A-Z and the code page 437 capitals with a lower-case form become lower case.
uint8_t LowerChar(uint8_t c);
