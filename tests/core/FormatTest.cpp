/*
 * Compares formatted text with literal results, and checks that a fatal kernel error brings its
 * formatted message, followed by file and line, to the test hook.
 */
#include "FatalHook.h"
#include "KernelErrorMgr.h"
#include "ZilFormat.h"

#include <gtest/gtest.h>

TEST(ZilFormat, SubstitutesTypedArguments) {
    struct Case {
        std::string expected, got;
    } cases[] = {
        {"Error 47: x", ZilFormatArgs("Error %d: %s", 47, "x")},
        {"  -5|0x1f|1F", ZilFormatArgs("%4d|%#x|%X", -5, 31u, 31)},
        {"ffffffff", ZilFormatArgs("%lx", -1)},
        {"50%", ZilFormatArgs("%d%%", 50)},
        {"a7b", ZilFormatArgs("a%ub", 7)},
        {"[ab   ]", ZilFormatArgs("[%-5s]", "ab")},
        {"A", ZilFormatArgs("%c", 65)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.got);
}

TEST(ZilFormat, ConversionsWithoutArgumentsStayAsWritten) {
    // The 3 goes to the first %d; the later conversions find no argument left. %n and %*d below
    // stay as text even with one.
    EXPECT_EQ("value 3 and %s and %d", ZilFormatArgs("value %d and %s and %d", 3));
    EXPECT_EQ("trailing %", ZilFormatArgs("trailing %"));
    EXPECT_EQ("%n is never written", ZilFormatArgs("%n is never written", 5));
    EXPECT_EQ("%*d", ZilFormatArgs("%*d", 5));
}

TEST(KernelExitHook, FatalReportsReachTheTestHook) {
    EXPECT_FATAL(KernelErrorMgr::FatalAt("Zil", 12, "bad %s", "thing"), 255, "bad thing\nZil(12)");
}
