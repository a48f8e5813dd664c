// printf-style formatting over a typed argument list. Formats that come from data files
// go through here: a conversion without a matching argument is copied as it stands, so a
// damaged or foreign format can never read an argument that was not given.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

struct FormatArg {
    enum class Kind { Int, UInt, Double, Str, Ptr };
    Kind kind;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    std::string_view s;
    const void* p = nullptr;

    template <class T>
    requires std::is_integral_v<T> FormatArg(T v) {
        if constexpr (std::is_signed_v<T>) {
            kind = Kind::Int;
            i = v;
        } else {
            kind = Kind::UInt;
            u = v;
        }
    }
    template <class T>
    requires std::is_enum_v<T> FormatArg(T v)
        : FormatArg(static_cast<std::underlying_type_t<T>>(v)) {}
    FormatArg(double v) : kind(Kind::Double), d(v) {}
    FormatArg(const char* v) : kind(Kind::Str), s(v ? std::string_view(v) : "(null)") {}
    FormatArg(char* v) : FormatArg(static_cast<const char*>(v)) {}
    FormatArg(const std::string& v) : kind(Kind::Str), s(v) {}
    FormatArg(std::string_view v) : kind(Kind::Str), s(v) {}
    FormatArg(const void* v) : kind(Kind::Ptr), p(v) {}
};

std::string ZilFormat(std::string_view format, std::span<const FormatArg> args);

template <class... A> std::string ZilFormatArgs(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return ZilFormat(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return ZilFormat(format, list);
    }
}
