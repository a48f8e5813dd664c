/*
 * Checks argument formatting, the fatal report hook, the save stream and scripted message boxes.
 * The formatter is compared with fixed strings, including conversions it must leave alone. The
 * stream test writes fields to memory, reads the bytes back in the same order and then reads once
 * too often. The box test uses up a scripted answer and then checks the defaults that apply
 * without a script.
 */
#include "FatalHook.h"
#include "KernelErrorMgr.h"
#include "ZilFormat.h"

#include <gtest/gtest.h>

TEST(ZilFormat, SubstitutesTypedArguments) {
    // The -1 under %lx must give eight digits, a 32-bit result even where long has 64 bits.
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
    // The single argument fills the first %d; the later conversions find none left and are copied
    // as text.
    EXPECT_EQ("value 3 and %s and %d", ZilFormatArgs("value %d and %s and %d", 3));
    EXPECT_EQ("trailing %", ZilFormatArgs("trailing %"));
    // Here an argument is present, yet %n and, below, %*d are still copied as text and the 5 goes
    // unused.
    EXPECT_EQ("%n is never written", ZilFormatArgs("%n is never written", 5));
    EXPECT_EQ("%*d", ZilFormatArgs("%*d", 5));
}

TEST(KernelExitHook, FatalReportsReachTheTestHook) {
    EXPECT_FATAL(KernelErrorMgr::FatalAt("Zil", 12, "bad %s", "thing"), 255, "bad thing\nZil(12)");
}

#include "SaveGame.h"
#include "ScriptedBoxes.h"

TEST(SaveStream, FieldsRoundTripWithChecksum) {
    SaveGame out;
    out.StartMemory();
    int32_t a = -2;
    int16_t b = 0x1234;
    char text[8] = "abc";
    out.SaveRestoreInt(&a, 1);
    out.SaveRestoreShort(&b, 1);
    out.SaveRestoreString(text, sizeof text, 1);
    // The int takes 4 bytes and the short 2, which leaves 4 for the text, so the 8-byte buffer is
    // not stored whole.
    EXPECT_EQ(10u, out.MemoryBytes().size());

    SaveGame in;
    in.StartMemory(out.MemoryBytes());
    int32_t a2 = 0;
    int16_t b2 = 0;
    char text2[8] = {};
    in.SaveRestoreInt(&a2, 0);
    in.SaveRestoreShort(&b2, 0);
    in.SaveRestoreString(text2, sizeof text2, 0);
    EXPECT_EQ(a, a2);
    EXPECT_EQ(b, b2);
    EXPECT_STREQ("abc", text2);
    EXPECT_EQ(out.Checksum(), in.Checksum());
    EXPECT_FALSE(in.Failed());
    // The three fields used up all 10 bytes, so this read must fail. It comes after the checksum
    // comparison, which needs both streams at the same point.
    in.SaveRestoreInt(&a2, 0);
    EXPECT_TRUE(in.Failed());
}

TEST(MessageBoxes, ScriptedAnswersThenRetryEndingDefaults) {
    {
        ScriptedBoxes boxes({IDYES});
        EXPECT_EQ(IDYES, MessageBoxA(nullptr, "go on?", "Alert", MB_YESNO));
        EXPECT_EQ(0u, boxes.Left());
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ("Alert", boxes.Shown()[0].caption);
    }
    // The script went out of scope with the block above, so these boxes get default answers: No or
    // Cancel where offered, which ends a retry loop.
    EXPECT_EQ(IDOK, MessageBoxA(nullptr, "t", "c", MB_OK));
    EXPECT_EQ(IDNO, MessageBoxA(nullptr, "t", "c", MB_YESNO));
    EXPECT_EQ(IDCANCEL, MessageBoxA(nullptr, "t", "c", MB_RETRYCANCEL));
    EXPECT_EQ(IDCANCEL, MessageBoxA(nullptr, "t", "c", MB_OKCANCEL));
}
