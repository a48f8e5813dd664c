/*
 * Expands a printf-style format over a list of typed arguments. ZilFormat walks the text once,
 * copies literal characters and takes each conversion apart into flags, width, precision and
 * letter. The letter and the kind of the next argument then choose a new spec whose C type matches
 * the value passed. Emit runs that spec through snprintf and appends the result, so the length
 * modifiers written in the format do not reach the C library.
 */
#include "ZilFormat.h"

#include <cstdio>

namespace {

// Formats one conversion with the C library, given a spec that is known to be safe for
// the argument's type.
template <class T> void Emit(std::string& out, const std::string& spec, T value) {
    char buffer[512];
    int n = std::snprintf(buffer, sizeof buffer, spec.c_str(), value);
    // An error or an empty result adds nothing.
    if (n <= 0)
        return;
    if (static_cast<size_t>(n) < sizeof buffer) {
        out.append(buffer, static_cast<size_t>(n));
        return;
    }
    // A longer result (a long text argument) is formatted again at its full length.
    size_t at = out.size();
    // The extra character gives snprintf room for its closing zero; the second resize cuts it off
    // again.
    out.resize(at + static_cast<size_t>(n) + 1);
    std::snprintf(out.data() + at, static_cast<size_t>(n) + 1, spec.c_str(), value);
    out.resize(at + static_cast<size_t>(n));
}

} // namespace

std::string ZilFormat(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    size_t next = 0;
    size_t pos = 0;
    while (pos < format.size()) {
        char c = format[pos];
        if (c != '%') {
            out += c;
            ++pos;
            continue;
        }
        // The place of the '%' is kept so that a conversion that cannot be served is copied
        // exactly as written.
        size_t start = pos++;
        if (pos < format.size() && format[pos] == '%') {
            out += '%';
            ++pos;
            continue;
        }
        // flags, width, precision (no '*': widths from arguments are not taken)
        std::string flags;
        while (pos < format.size() &&
               std::string_view("-+ #0").find(format[pos]) != std::string_view::npos)
            flags += format[pos++];
        std::string width;
        // At most three digits are taken. In "%1234d" the '4' is then read as the conversion
        // letter, so "%1234" is copied as text, the "d" follows as a literal and no argument is
        // used up.
        while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9' && width.size() < 3)
            width += format[pos++];
        std::string precision;
        if (pos < format.size() && format[pos] == '.') {
            precision = ".";
            ++pos;
            // The size counts the dot, so this too allows three digits.
            while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9' &&
                   precision.size() < 4)
                precision += format[pos++];
        }
        while (pos < format.size() &&
               std::string_view("hlLqjzt").find(format[pos]) != std::string_view::npos)
            ++pos; // length modifiers: the argument's own type decides
        // The format ended inside a conversion: "50%" gives "50%".
        if (pos >= format.size()) {
            out.append(format.substr(start));
            break;
        }
        char conv = format[pos++];
        if (std::string_view("diuxXoceEfgGsp").find(conv) == std::string_view::npos ||
            next >= args.size()) {
            out.append(format.substr(start, pos - start)); // nothing to substitute
            continue;
        }
        const FormatArg& a = args[next++];
        std::string spec = "%" + flags + width + precision;
        switch (conv) {
        case 'd':
        case 'i':
        case 'c': {
            int64_t v = a.kind == FormatArg::Kind::Int      ? a.i
                        : a.kind == FormatArg::Kind::UInt   ? static_cast<int64_t>(a.u)
                        : a.kind == FormatArg::Kind::Double ? static_cast<int64_t>(a.d)
                                                            : 0;
            if (a.kind == FormatArg::Kind::Str) {
                // The view need not end in a zero, so a std::string copy supplies one for "%s"; it
                // lives until Emit returns.
                Emit(out, spec + "s", std::string(a.s).c_str());
            } else if (conv == 'c') {
                // Only the low byte is printed. A zero byte is appended as well, since Emit goes
                // by the returned length.
                Emit(out, spec + "c", static_cast<int>(static_cast<unsigned char>(v)));
            } else {
                Emit(out, spec + "lld", static_cast<long long>(v));
            }
            break;
        }
        case 'u':
        case 'x':
        case 'X':
        case 'o': {
            if (a.kind == FormatArg::Kind::Str) {
                Emit(out, spec + "s", std::string(a.s).c_str());
                break;
            }
            uint64_t v = a.kind == FormatArg::Kind::UInt ? a.u
                         : a.kind == FormatArg::Kind::Int
                             ? static_cast<uint64_t>(static_cast<uint32_t>(a.i))
                         : a.kind == FormatArg::Kind::Ptr ? reinterpret_cast<uintptr_t>(a.p)
                                                          : static_cast<uint64_t>(a.d);
            // A negative signed value shows as its 32-bit pattern, as the program did.
            if (a.kind == FormatArg::Kind::Int && a.i >= 0)
                v = static_cast<uint64_t>(a.i);
            // With the integer -1, "%x" gives "ffffffff", while 5000000000 under "%u" keeps all
            // its digits.
            Emit(out, spec + "ll" + conv, static_cast<unsigned long long>(v));
            break;
        }
        case 'e':
        case 'E':
        case 'f':
        case 'g':
        case 'G': {
            // Text and pointer arguments leave u at 0, so they print as zero here.
            double v = a.kind == FormatArg::Kind::Double ? a.d
                       : a.kind == FormatArg::Kind::Int  ? static_cast<double>(a.i)
                                                         : static_cast<double>(a.u);
            Emit(out, spec + conv, v);
            break;
        }
        // The argument's kind picks the spec, and the flags, width and precision carry over:
        // "%.3s" with the integer 5 becomes "%.3lld" and gives "005".
        case 's': {
            if (a.kind == FormatArg::Kind::Str) {
                Emit(out, spec + "s", std::string(a.s).c_str());
            } else if (a.kind == FormatArg::Kind::Int) {
                Emit(out, spec + "lld", static_cast<long long>(a.i));
            } else if (a.kind == FormatArg::Kind::UInt) {
                Emit(out, spec + "llu", static_cast<unsigned long long>(a.u));
            } else if (a.kind == FormatArg::Kind::Double) {
                Emit(out, spec + "g", a.d);
            } else {
                Emit(out, spec + "p", a.p);
            }
            break;
        }
        case 'p':
            Emit(out, spec + "p", a.kind == FormatArg::Kind::Ptr ? a.p : nullptr);
            break;
        }
    }
    return out;
}
