/*
 * Compares C strings without regard to ASCII case through one shared loop; the unbounded form
 * passes INT_MAX as its count.
 */
#include "winapi/Strings.h"

#include "winapi/HostPath.h"

#include <climits>

namespace {

int CompareNoCase(LPCSTR a, LPCSTR b, int count) {
    for (int i = 0; i < count; ++i) {
        const auto ca = static_cast<unsigned char>(HostLowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(HostLowerAscii(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // Both strings end here, so nothing past the terminator is read.
        if (ca == 0)
            break;
    }
    return 0;
}

} // namespace

int lstrcmpiA(LPCSTR a, LPCSTR b) {
    return CompareNoCase(a, b, INT_MAX);
}

int StrCmpNIA(LPCSTR a, LPCSTR b, int count) {
    return CompareNoCase(a, b, count);
}
