#include "ScriptedBoxes.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

// A test that meets more boxes than it scripted answers for fails, so no box goes by
// unnoticed.
TEST(ScriptedBoxes, ABoxAfterTheAnswersRanOutFailsTheTest) {
    ScriptedBoxes boxes({IDNO});
    EXPECT_EQ(IDNO, MessageBoxA(nullptr, "first", "Question", MB_YESNO));
    EXPECT_EQ(0u, boxes.Left());
    EXPECT_NONFATAL_FAILURE(MessageBoxA(nullptr, "second", "Question", MB_YESNO),
                            "no scripted answer left: [Question] second");
    EXPECT_EQ(2u, boxes.Shown().size());
}
