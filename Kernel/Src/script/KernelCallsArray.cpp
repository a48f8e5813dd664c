// The Array and String kernel functions. Arrays are Array blocks (or any block seen as
// bytes); texts are Text blocks named by handle (0 is the empty text), read only inside
// their blocks.
#include "Array.h"
#include "KernelArgs.h"
#include "KernelCalls.h"
#include "KernelString.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "ScriptObject.h"
#include "ScriptObjectModel.h"
#include "Singletons.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Argument 1 of KArray, numbered from 0 in this order, so inserting an entry would renumber those
// after it. kArrayNothing (7) has no case of its own: it reaches the default, which leaves the
// accumulator alone.
enum ArrayFunction {
    kArrayNew,
    kArraySize,
    kArrayAt,
    kArrayAtPut,
    kArrayFree,
    kArrayFill,
    kArrayCopy,
    kArrayNothing,
    kArrayDuplicate,
    kArrayData,
    kArrayCopyBytes,
};

// Argument 1 of KString, numbered from 7; lower numbers reach the default and do nothing. The last
// two, 15 and 16, share one case.
enum StringFunction {
    kStringCompare = 7,
    kStringLength,
    kStringFormat,
    kStringFormatAt,
    kStringToInteger,
    kStringTrim,
    kStringUpper,
    kStringLower,
    kStringReplace,
    kStringReplace2,
};

// The words of arguments first..count as signed values.
std::vector<int16_t> Words(const uint16_t* args, int first) {
    std::vector<int16_t> words;
    // A call with fewer than first arguments gives an empty vector.
    for (int k = first; k <= KernelArgCount(args); ++k)
        words.push_back(static_cast<int16_t>(args[k]));
    return words;
}

// The text of a block to change in place, or null for the empty text (handle 0). A block
// that holds no terminated text is a fatal report naming it.
char* WritableText(uint16_t handle) {
    const uint16_t text = GetDataHandle(handle);
    if (text == 0)
        return nullptr;
    return const_cast<char*>(TextOf(MemHandle(text)));
}

// Skips white space, takes one optional sign and reads digits up to the first other character, so
// " -12ab" gives -12 and a text without leading digits gives 0.
int32_t LeadingInteger(std::string_view text) {
    size_t i = 0;
    // isspace is undefined for negative values, which a plain char above 127 may have, hence the
    // cast.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t value = 0;
    // One more than the largest int32_t, so that -2147483648 can still be reached; the clamp below
    // brings the positive case back to 2147483647. Capping at each digit keeps value * 10 far
    // inside int64_t however long the text is.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), kLimit);
    value = negative ? -value : value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Compares at most limit characters of each text and reduces the outcome to -1, 0 or 1. With limit
// 3, "abcd" and "abcx" are equal; with no limit the first is smaller. A text that is the start of
// the other sorts before it.
int Compare(std::string_view a, std::string_view b, size_t limit) {
    a = a.substr(0, std::min(a.size(), limit));
    b = b.substr(0, std::min(b.size(), limit));
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

} // namespace

void KArray(uint16_t* args) {
    const uint16_t handle = KernelArg(args, 2);
    Array a(handle);
    switch (KernelArg(args, 1)) {
    case kArrayNew: {
        // Here argument 2 is an element count, not a handle. It is read unsigned, so 40000 does
        // not turn negative.
        const int32_t count = KernelArg(args, 2);
        const int type = SignedArg(args, 3);
        // A text is a plain Text block rather than an Array, with one byte more than asked for its
        // terminator: a count of 10 allocates 11 bytes.
        if (type == Array::kTextType) {
            const uint16_t text = gMemoryMgr->Alloc(MemType::Text | kMemMovable | kMemFill,
                                                    static_cast<uint32_t>(count) + 1);
            MemHandle(text).Clear();
            return SetAcc(text);
        }
        return SetAcc(Array(count, type).Handle());
    }
    case kArraySize:
        return SetAcc(a.size());
    case kArrayAt:
        return SetAcc(static_cast<int32_t>(a.at(SignedArg(args, 3))));
    case kArrayAtPut:
        // The values begin at argument 4, which is args + 4, so a count of 5 stores two of them
        // from the index in argument 3. With no value given nothing is stored, but the handle is
        // still the answer.
        if (KernelArgCount(args) > 3)
            a.at(SignedArg(args, 3), KernelArgCount(args) - 3, args + 4);
        return SetAcc(handle);
    case kArrayFree: {
        // Only the blocks this function makes: texts and arrays.
        const MemHandle h(handle);
        if (handle != 0 && h.IsValid() && (h.Type() == MemType::Text || h.Type() == MemType::Array))
            gMemoryMgr->Free(handle);
        // The accumulator stays as it was, whether or not a block was freed.
        return;
    }
    case kArrayFill:
        a.fill(SignedArg(args, 3), SignedArg(args, 4), KernelArg(args, 5));
        return SetAcc(handle);
    case kArrayCopy:
        a.copy(SignedArg(args, 3), KernelArg(args, 4), SignedArg(args, 5), SignedArg(args, 6));
        return SetAcc(handle);
    case kArrayDuplicate: {
        const MemHandle h(handle);
        if (handle == 0 || !h.IsValid())
            return SetAcc(0);
        const uint32_t size = h.Size();
        const uint16_t copy =
            gMemoryMgr->Alloc(static_cast<uint32_t>(h.Type()) | kMemMovable, size);
        // Both pointers are fetched after Alloc, because an allocation may move blocks. The bytes
        // are copied as they are, so handles stored in the block are shared with the copy, not
        // duplicated.
        std::memcpy(MemHandle(copy).Pointer(), MemHandle(handle).Pointer(), size);
        return SetAcc(copy);
    }
    case kArrayData:
        return SetAcc(GetDataHandle(handle));
    case kArrayCopyBytes:
        a.copyBytes(SignedArg(args, 3), KernelArg(args, 4), SignedArg(args, 5), SignedArg(args, 6));
        return SetAcc(handle);
    default:
        return;
    }
}

void KString(uint16_t* args) {
    const int argc = KernelArgCount(args);
    switch (KernelArg(args, 1)) {
    case kStringCompare: {
        // argc counts the function number too, so 4 means that a limit was passed. A negative
        // limit becomes 0, which makes any two texts equal; without a limit the whole texts are
        // compared.
        const size_t limit = argc >= 4
                                 ? static_cast<size_t>(std::max<int32_t>(SignedArg(args, 4), 0))
                                 : std::string_view::npos;
        return SetAcc(
            Compare(ScriptText(KernelArg(args, 2)), ScriptText(KernelArg(args, 3)), limit));
    }
    case kStringLength:
        return SetAcc(static_cast<int32_t>(ScriptText(KernelArg(args, 2)).size()));
    case kStringFormat:
        // The 0 stands where kStringFormatAt passes its destination; that form therefore has its
        // format and values one argument later.
        return SetAcc(StringFormat(0, GetDataHandle(KernelArg(args, 2)), Words(args, 3),
                                   &TheScriptObjectModel()));
    case kStringFormatAt:
        return SetAcc(StringFormat(GetDataHandle(KernelArg(args, 2)),
                                   GetDataHandle(KernelArg(args, 3)), Words(args, 4),
                                   &TheScriptObjectModel()));
    case kStringToInteger:
        return SetAcc(LeadingInteger(ScriptText(KernelArg(args, 2))));
    case kStringTrim:
        // The empty text has no block to change and is skipped. The accumulator is not set in
        // either case.
        if (char* text = WritableText(KernelArg(args, 2)))
            StringTrim(text, SignedArg(args, 3), static_cast<uint8_t>(KernelArg(args, 4)));
        return;
    case kStringUpper:
    case kStringLower: {
        const bool upper = KernelArg(args, 1) == kStringUpper;
        if (char* text = WritableText(KernelArg(args, 2)))
            for (char* c = text; *c != 0; ++c) {
                // Only the 26 unaccented letters change, one byte for one byte, so the text keeps
                // its length and its block.
                if (upper && *c >= 'a' && *c <= 'z')
                    *c = static_cast<char>(*c - 'a' + 'A');
                else if (!upper && *c >= 'A' && *c <= 'Z')
                    *c = static_cast<char>(*c - 'A' + 'a');
            }
        return SetAcc(KernelArg(args, 2));
    }
    case kStringReplace:
    case kStringReplace2: {
        // Kept in a variable because its number is read back after the replacement. A nonzero
        // argument 5 is answered as the script passed it, which need not be the data handle used
        // for the work.
        MemHandle destination(GetDataHandle(KernelArg(args, 5)));
        StringReplaceAll(MemHandle(GetDataHandle(KernelArg(args, 2))),
                         MemHandle(GetDataHandle(KernelArg(args, 3))),
                         MemHandle(GetDataHandle(KernelArg(args, 4))), destination);
        // A new block made for a 0 destination is the answer, so it is not lost.
        return SetAcc(KernelArg(args, 5) != 0 ? KernelArg(args, 5) : destination.Number());
    }
    default:
        return;
    }
}
