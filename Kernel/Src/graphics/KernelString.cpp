/*
 * Text operations on memory blocks named by 16-bit handles: printf-like formatting, trimming,
 * replacing and lower-casing. Formatting makes two passes over the same format: BuildFormatArgs
 * turns script words into slots, then RenderFormat spends them. Both go through WalkFormat and
 * take slots in the same order (width star, precision star, value), so a change to one pass must
 * be matched in the other. Formatting and replacing build the whole result apart from the
 * destination and write it last, so the destination may be the same block as an input.
 */
#include "KernelString.h"

#include "KernelErrorMgr.h"
#include "MemoryMgr.h"
#include "ScriptObjectAccess.h"
#include "Singletons.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kModule = "Text";

} // namespace

// ---- Formatting ------------------------------------------------------------------------

uint16_t GetDataHandle(ScriptObjectAccess* objects, uint16_t handle) {
    // A handle to a script object is swapped for the value of its data property; 0 and handles
    // that are no object come back unchanged.
    if (objects != nullptr && handle != 0 && objects->IsObject(handle))
        return static_cast<uint16_t>(objects->GetProperty(handle, kSelData));
    return handle;
}

namespace {

// One conversion of a format text as the argument walk reads it.
struct Conversion {
    const char* next = nullptr; // where the walk goes on
    bool percent = false;       // "%%"
    bool ended = false;         // the text ended inside the conversion
    char flags[5] = {};
    bool zero = false;
    bool widthStar = false;
    int64_t width = 0;
    bool hasPrecision = false;
    bool precisionStar = false;
    int64_t precision = 0;
    char size = 0;
    char conversion = 0; // 0: no conversion character (takes no argument)
};

bool IsOneOf(char c, const char* set) {
    // strchr also finds the terminator, so without the first test the end of the format would
    // count as a member of every set.
    return c != '\0' && std::strchr(set, c) != nullptr;
}

int64_t Digits(const char*& p) {
    int64_t value = 0;
    // Digits past the limit are consumed but no longer counted, which keeps the value below ten
    // times kFormatScratchBytes however long the number is.
    for (; *p >= '0' && *p <= '9'; ++p)
        if (value < kFormatScratchBytes)
            value = value * 10 + (*p - '0');
    return value;
}

// Reads the conversion at the percent sign p.
Conversion ReadConversion(const char* p) {
    Conversion c;
    ++p;
    if (*p == '%') {
        c.percent = true;
        c.next = p + 1;
        return c;
    }
    int flagCount = 0;
    for (; IsOneOf(*p, "-+ #"); ++p)
        if (flagCount < 4 && std::strchr(c.flags, *p) == nullptr)
            c.flags[flagCount++] = *p;
    if (*p == '*') {
        c.widthStar = true;
        ++p;
    } else {
        // The zero is only looked at here, not consumed, since Digits reads past it: "%05d" gives
        // zero = true and width 5.
        c.zero = *p == '0';
        c.width = Digits(p);
    }
    if (*p == '.') {
        c.hasPrecision = true;
        ++p;
        if (*p == '*') {
            c.precisionStar = true;
            ++p;
        } else {
            c.precision = Digits(p);
        }
    }
    if (IsOneOf(*p, "hlLNF"))
        c.size = *p++;
    if (IsOneOf(*p, "cdeEfgGinopsuxX"))
        c.conversion = *p++;
    c.ended = *p == '\0' && c.conversion == 0;
    c.next = p;
    return c;
}

// The next conversion from p, or null when the list is complete.
const char* NextPercent(const char* p) {
    p = std::strchr(p, '%');
    return p != nullptr && p[1] != '\0' ? p : nullptr;
}

int16_t WordAt(std::span<const int16_t> words, size_t index) {
    // A format that asks for more words than the script passed reads zeros.
    return index < words.size() ? words[index] : 0;
}

// Walks the format's conversions, handing each slot-taking step to take; stops early when
// take answers false.
template <class Take> void WalkFormat(const char* format, Take take) {
    for (const char* p = NextPercent(format); p != nullptr;) {
        const Conversion c = ReadConversion(p);
        if (!take(p, c))
            return;
        p = c.ended ? nullptr : NextPercent(c.next);
    }
}

class Renderer {
public:
    // capacity leaves out the terminator, so the buffer must hold capacity + 1 bytes; output
    // beyond that is cut off.
    Renderer(char* out, uint32_t capacity) : mOut(out), mCapacity(capacity) { mOut[0] = '\0'; }

    void Literal(const char* from, const char* to) {
        const size_t n = std::min<size_t>(static_cast<size_t>(to - from), mCapacity - mLength);
        std::memcpy(mOut + mLength, from, n);
        mLength += static_cast<uint32_t>(n);
        mOut[mLength] = '\0';
    }
    template <class T> void Printf(const char* format, int width, int precision, T value) {
        const size_t room = mCapacity - mLength + 1;
        const int n = std::snprintf(mOut + mLength, room, format, width, precision, value);
        // snprintf returns the length the full text would have had, so the sum is clamped: with
        // space for 10 characters and 15 produced, the length grows by 10.
        if (n > 0)
            mLength = std::min<uint32_t>(mLength + static_cast<uint32_t>(n), mCapacity);
        mOut[mLength] = '\0';
    }
    uint32_t Length() const { return mLength; }

private:
    char* mOut;
    uint32_t mCapacity;
    uint32_t mLength = 0;
};

// The standard formatter's output for one conversion, with the flags that conversion
// allows and the value passed as the type it reads.
void RenderConversion(Renderer& out, const Conversion& c, int width, int precision,
                      const FormatSlot& slot) {
    const char conv = c.conversion;
    const char* allowed = "-";
    if (conv == 'd' || conv == 'i')
        allowed = "-+ ";
    else if (conv == 'o' || conv == 'x' || conv == 'X')
        allowed = "-#";
    else if (IsOneOf(conv, "eEfgG"))
        allowed = "-+ #";
    const bool numeric = conv != 'c' && conv != 's';
    // The longest case is a percent sign, four flags, an added minus, a zero, "*.*", the
    // conversion and the terminator: 12 bytes.
    char format[16];
    int k = 0;
    format[k++] = '%';
    for (const char* f = c.flags; *f != '\0'; ++f)
        if (std::strchr(allowed, *f) != nullptr)
            format[k++] = *f;
    // A negative width, which only a star can give, means left-aligned: the words -5 and 42 for
    // "%*d" give 42 followed by three spaces.
    if (width < 0) {
        format[k++] = '-';
        width = -width;
    }
    if (c.zero && numeric)
        format[k++] = '0';
    format[k++] = '*';
    format[k++] = '.';
    format[k++] = '*';
    format[k++] = conv;
    format[k] = '\0';
    if (!c.hasPrecision)
        precision = -1; // read as no precision
    // Only h changes how the value is read; the other size letters are parsed and dropped. The
    // word -1 prints as 65535 with %hu but as 4294967295 with %u, because slots hold it
    // sign-extended to 32 bits.
    const bool half = c.size == 'h';
    switch (conv) {
    case 'd':
    case 'i':
        out.Printf(format, width, precision,
                   half ? int{static_cast<int16_t>(slot.value)} : slot.value);
        break;
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        out.Printf(format, width, precision,
                   half ? unsigned{static_cast<uint16_t>(slot.value)}
                        : static_cast<unsigned>(static_cast<uint32_t>(slot.value)));
        break;
    case 'c':
        out.Printf(format, width, precision, slot.value & 0xFF);
        break;
    case 's':
        out.Printf(format, width, precision, TextOf(MemHandle(slot.text)));
        break;
    case 'p': // the 32-bit value as eight hexadecimal digits
        out.Printf("%0*.*X", 8, -1, static_cast<unsigned>(static_cast<uint32_t>(slot.value)));
        break;
    // The slot is used up all the same, which keeps later conversions in step with their words.
    case 'n':
        break; // nothing is ever stored through it
    default:   // e E f g G: the word as a number
        out.Printf(format, width, precision, static_cast<double>(slot.value));
        break;
    }
}

// Formats into out; stops where a step finds no slot left.
void RenderFormat(Renderer& out, const char* format, const std::vector<FormatSlot>& slots) {
    size_t next = 0;
    // Marks the first format character not yet output: each step emits the plain text before its
    // percent sign, then moves this past the conversion.
    const char* copied = format;
    bool complete = true;
    auto slotValue = [&](int32_t& value) {
        if (next >= slots.size())
            return false;
        value = slots[next++].value;
        return true;
    };
    WalkFormat(format, [&](const char* at, const Conversion& c) {
        out.Literal(copied, at);
        copied = c.next;
        if (c.percent) {
            static const char kPercent[] = "%";
            out.Literal(kPercent, kPercent + 1);
            return true;
        }
        int32_t width = static_cast<int32_t>(c.width),
                precision = static_cast<int32_t>(c.precision);
        if ((c.widthStar && !slotValue(width)) || (c.precisionStar && !slotValue(precision))) {
            complete = false;
            return false;
        }
        // "%5y" comes out as "%5" here and the y follows as plain text; star slots have been used
        // up by now, as in BuildFormatArgs.
        if (c.conversion == 0) { // copied as it stands; the walk goes on from the character
            out.Literal(at, c.next);
            return true;
        }
        if (next >= slots.size()) {
            complete = false;
            return false;
        }
        // Bounding the width also keeps its negation in RenderConversion from overflowing; a
        // negative precision passes through, and snprintf takes it as none.
        const int32_t limit = static_cast<int32_t>(kFormatScratchBytes);
        width = std::max(-limit, std::min(width, limit));
        precision = std::min(precision, limit);
        RenderConversion(out, c, width, precision, slots[next++]);
        return true;
    });
    // Running out of slots ends the output just before the conversion that lacked one, so the rest
    // of the text is left out too.
    if (complete)
        out.Literal(copied, copied + std::strlen(copied));
}

} // namespace

std::vector<FormatSlot> BuildFormatArgs(const char* format, std::span<const int16_t> words,
                                        ScriptObjectAccess* objects) {
    std::vector<FormatSlot> slots;
    size_t word = 0;
    // Taking a slot also moves on one word. The false at kMaxFormatSlots ends the walk, and
    // RenderFormat then stops at the same conversion.
    auto takeNumber = [&] {
        if (slots.size() >= kMaxFormatSlots)
            return false;
        slots.push_back(FormatSlot{false, WordAt(words, word++), 0});
        return true;
    };
    WalkFormat(format, [&](const char*, const Conversion& c) {
        if (c.percent)
            return true;
        if ((c.widthStar && !takeNumber()) || (c.precisionStar && !takeNumber()))
            return false;
        if (c.conversion == 0)
            return true;
        if (c.conversion != 's')
            return takeNumber();
        if (slots.size() >= kMaxFormatSlots)
            return false;
        // The text is not read yet: the slot holds only its handle, so the block must stay valid
        // until RenderFormat.
        const int16_t w = WordAt(words, word++);
        slots.push_back(FormatSlot{true, w, GetDataHandle(objects, static_cast<uint16_t>(w))});
        return true;
    });
    return slots;
}

uint16_t StringFormat(uint16_t destination, uint16_t format, std::span<const int16_t> words,
                      ScriptObjectAccess* objects) {
    const uint16_t formatText = GetDataHandle(objects, format);
    if (formatText == 0)
        return 0;
    MemHandle scratch(TextMemory().Alloc(kTextBlockFlags, kFormatScratchBytes));
    const char* text = TextOf(MemHandle(formatText));
    const std::vector<FormatSlot> slots = BuildFormatArgs(text, words, objects);
    Renderer out(static_cast<char*>(scratch.Pointer()), kFormatScratchBytes - 1);
    RenderFormat(out, text, slots);
    scratch.ShrinkToText();
    // Callers go on with the returned number: a destination of 0 names no block before this.
    MemHandle result(destination);
    result.SetText(static_cast<const char*>(scratch.Pointer()));
    TextMemory().Free(scratch.Number());
    return result.Number();
}

// ---- Trimming, replacing, lower case ---------------------------------------------------

char* StringTrim(char* string, int flags, uint8_t kept) {
    // Characters 1 to 32 count as blank, except the kept one; 0 does not, which is what stops the
    // scans below at the end of the string.
    auto blank = [kept](char c) {
        const auto u = static_cast<uint8_t>(c);
        return u >= 1 && u <= 32 && u != kept;
    };
    if (flags & kTrimLeading) {
        size_t lead = 0;
        while (blank(string[lead]))
            ++lead;
        std::memmove(string, string + lead, std::strlen(string + lead) + 1);
    }
    if (flags & kTrimTrailing) {
        for (size_t n = std::strlen(string); n > 1 && blank(string[n - 1]); --n)
            string[n - 1] = '\0';
    }
    if (flags & kTrimInside) {
        // Both pointers start after the leading run, so it stays. Blanks between other characters
        // vanish altogether instead of shrinking to one: "  a b  " becomes "  ab  ".
        char* read = string;
        while (blank(*read))
            ++read;
        char* write = read;
        while (*read != '\0') {
            if (!blank(*read)) {
                *write++ = *read++;
                continue;
            }
            const char* run = read;
            while (blank(*read))
                ++read;
            if (*read == '\0') // the trailing run stays whole
                while (run < read)
                    *write++ = *run++;
        }
        *write = '\0';
    }
    return string;
}

int StringReplaceAll(MemHandle source, MemHandle search, MemHandle replacement,
                     MemHandle& destination) {
    const std::string from = TextOf(source);
    const std::string what = TextOf(search);
    const std::string with = TextOf(replacement);
    // An empty search text counts as not found: it would match at every position, and the loop
    // below would never advance.
    const bool found = !what.empty() && from.find(what) != std::string::npos;
    std::string result;
    if (!found) {
        result = from;
    } else {
        // Matches are taken left to right without overlap, and the replacement is not searched
        // again: replacing "aa" with "b" in "aaa" gives "ba".
        for (size_t i = 0; i < from.size();) {
            if (from.compare(i, what.size(), what) == 0) {
                result += with;
                i += what.size();
            } else {
                result += from[i++];
            }
        }
    }
    // The result never runs past the block: a block too small for it grows.
    const uint32_t needed = TextBlockSize(uint64_t{result.size()} + 1);
    // The destination is written even when nothing was found, and then holds a copy of the source.
    if (destination.IsNull()) {
        destination.SetText(result.c_str());
    } else {
        if (!destination.IsValid())
            KernelErrorMgr::FatalAt(kModule, __LINE__, "Text handle %u is not a valid memory block",
                                    destination.Number());
        if (destination.Size() < needed)
            destination.Realloc(needed);
        std::memcpy(destination.Pointer(), result.c_str(), needed);
    }
    return found ? 1 : 0;
}

uint8_t LowerChar(uint8_t c) {
    // ASCII capitals sit 32 below their small letters: A is 65, a is 97. Above 127 only the eight
    // codes listed change; other bytes come back as they are.
    if (c >= 'A' && c <= 'Z')
        return static_cast<uint8_t>(c + 32);
    switch (c) {
    case 128:
        return 135;
    case 142:
        return 132;
    case 143:
        return 134;
    case 144:
        return 130;
    case 146:
        return 145;
    case 153:
        return 148;
    case 154:
        return 129;
    case 165:
        return 164;
    default:
        return c;
    }
}
