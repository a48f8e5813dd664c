/*
 * Drives a tick counter with a host clock that the tests advance by hand, in milliseconds, so the
 * expected counts are exact. At 60 ticks a second a count is the unpaused milliseconds * 60 /
 * 1000, on top of any count that was set or restored. The last test packs calendar times into
 * integers, with one layout for each mode.
 */
#include "TimeMgr.h"
#include "SaveGame.h"

#include "winapi/HostClock.h"

#include <gtest/gtest.h>

TEST(TimeMgr, CountsSixtyTicksASecond) {
    WinTimeMgr time(false);
    EXPECT_EQ(0u, time.GetTicks());
    HostClockAdvance(50);
    EXPECT_EQ(3u, time.GetTicks());
    HostClockAdvance(950);
    EXPECT_EQ(60u, time.GetTicks());
}

TEST(TimeMgr, APauseDoesNotCount) {
    WinTimeMgr time(false);
    HostClockAdvance(500);
    time.Pause();
    HostClockAdvance(2000);
    EXPECT_EQ(30u, time.GetTicks());
    time.Resume();
    EXPECT_EQ(30u, time.GetTicks());
    HostClockAdvance(1000);
    EXPECT_EQ(90u, time.GetTicks());
}

TEST(TimeMgr, SetTicksIsGivenBackExactly) {
    WinTimeMgr time(false);
    // A tick is 16.67 ms, so whole milliseconds can lose one: 7 ticks cut to 116 ms would read
    // back as 6. The largest value is the last whole tick within 2^32 ms, as 2^32 * 60 / 1000 is
    // 257698037.76.
    for (uint32_t ticks : {600u, 1u, 2u, 7u, 599u, 123457u, 257698037u}) {
        time.SetTicks(ticks);
        EXPECT_EQ(ticks, time.GetTicks());
    }
    time.SetTicks(600);
    HostClockAdvance(1000);
    EXPECT_EQ(660u, time.GetTicks());
}

TEST(TimeMgr, SetTicksWhilePausedHoldsUntilResume) {
    WinTimeMgr time(false);
    time.Pause();
    time.SetTicks(100);
    HostClockAdvance(1000);
    EXPECT_EQ(100u, time.GetTicks());
    time.Resume();
    HostClockAdvance(500);
    EXPECT_EQ(130u, time.GetTicks());
}

TEST(TimeMgr, KeepsCountingPastSixteenDays) {
    WinTimeMgr time(false);
    // These 1,468,800,000 ms fit in 32 bits but 60 times as many do not, so the expected count
    // divides by 1000 before it multiplies.
    constexpr uint32_t kSeventeenDays = 17u * 24 * 3600 * 1000;
    HostClockAdvance(kSeventeenDays);
    EXPECT_EQ(kSeventeenDays / 1000 * 60, time.GetTicks());
}

TEST(TimeMgr, ASavedCountContinuesAfterRestore) {
    WinTimeMgr saved(false);
    saved.SetTicks(5000);
    SaveGame stream;
    stream.StartMemory();
    saved.SaveRestore(&stream, 1);
    // 5000 is 0x1388, stored low byte first. The explicit length keeps the two zero bytes in the
    // string.
    EXPECT_EQ(std::string("\x88\x13\0\0", 4), stream.MemoryBytes());

    // The 3 seconds between saving and restoring must not count: the stream holds ticks, not a
    // clock reading.
    HostClockAdvance(3000);
    WinTimeMgr restored(false);
    SaveGame in;
    in.StartMemory(stream.MemoryBytes());
    restored.SaveRestore(&in, 0);
    EXPECT_EQ(5000u, restored.GetTicks());
    HostClockAdvance(1000);
    EXPECT_EQ(5060u, restored.GetTicks());
}

TEST(ClockTime, PacksTheLocalTime) {
    auto at = [](int year, int month, int day, int hour, int minute, int second) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        return t;
    };
    // Mode 1 is a 12-hour time (hours 0 and 12 both pack as 12, 23 as 11), mode 2 a 24-hour time
    // with the seconds halved (59 becomes 29), and mode 3 a date with years from 1980 (2024
    // becomes 44). Other modes give 0.
    struct Case {
        int mode;
        std::tm time;
        uint32_t packed;
    } cases[] = {
        {1, at(2024, 3, 9, 0, 5, 9), (12u << 12) | (5u << 6) | 9u},
        {1, at(2024, 3, 9, 12, 0, 0), 12u << 12},
        {1, at(2024, 3, 9, 23, 59, 58), (11u << 12) | (59u << 6) | 58u},
        {2, at(2024, 3, 9, 23, 59, 59), (23u << 11) | (59u << 5) | 29u},
        {3, at(2024, 3, 9, 1, 2, 3), (44u << 9) | (3u << 5) | 9u},
        {0, at(2024, 3, 9, 1, 2, 3), 0},
        {4, at(2024, 3, 9, 1, 2, 3), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.packed, PackClockTime(c.mode, c.time)) << c.mode;
    EXPECT_EQ(0u, GetClockTime(7));
    // A packed date is nonzero on any day, since its day and month start at 1; a mode 2 time would
    // be 0 at midnight.
    EXPECT_NE(0u, GetClockTime(3));
}
