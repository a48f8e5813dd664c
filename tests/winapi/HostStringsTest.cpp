// Compares without regard to case: ASCII letters fold to lower case, other bytes compare
// as unsigned bytes.
#include "winapi/Strings.h"

#include <gtest/gtest.h>

TEST(HostStrings, CompareWithoutRegardToCase) {
    struct Case {
        const char* a;
        const char* b;
        int whole;      // lstrcmpiA
        int count;      // characters StrCmpNIA compares
        int firstCount; // StrCmpNIA
    } cases[] = {
        {"none", "NONE", 0, 4, 0},                  // equal but for case
        {"es688win.drv", "ES688WIN.DRV", 0, 20, 0}, // a count past the end stops there
        {"", "", 0, 1, 0},                          // empty texts
        {"abc", "abd", -1, 2, 0},                   // equal within the count
        {"ABD", "abc", 1, 3, 1},                    // the first difference decides
        {"ab", "abc", -1, 3, -1},                   // a text that ends first is less
        {"abc", "AB", 1, 2, 0},                     // its end lies past the count
        {"RESOURCE.001", "resource", 1, 8, 0},      // a name and its prefix
        {"_", "A", -1, 1, -1},                      // letters fold to lower case, after '_'
        {"\xC4", "\xE4", -1, 1, -1},                // bytes above ASCII do not fold
        {"\xE4", "a", 1, 1, 1},                     // and count as unsigned
        {"x", "y", -1, 0, 0},                       // nothing compared
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.whole, lstrcmpiA(c.a, c.b)) << c.a << " " << c.b;
        EXPECT_EQ(-c.whole, lstrcmpiA(c.b, c.a)) << c.a << " " << c.b;
        EXPECT_EQ(c.firstCount, StrCmpNIA(c.a, c.b, c.count)) << c.a << " " << c.b;
    }
}
