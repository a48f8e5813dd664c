// The start screen answers a left click with the interface click, and nothing else.
#include "GameEntry.h"
#include "RecordingAudioMgr.h"

#include <gtest/gtest.h>

TEST(StartScreenSound, ALeftClickPlaysTheInterfaceClick) {
    RecordingAudioMgr audio;
    MSG message{};
    message.message = WM_MOUSEMOVE;
    EXPECT_FALSE(StartScreenMessage(message));
    message.message = WM_LBUTTONDOWN;
    EXPECT_TRUE(StartScreenMessage(message));
    ASSERT_EQ(1u, audio.calls.size());
    EXPECT_EQ("Play 900 0 127 0 0", audio.calls[0]);
}
