// The debug output channel. Debug text of the kernel goes to the channel the setting
// "monodisp" names:
//   0  a scrolling list window beside the game, keeping the newest lines
//   1  the debugger (OutputDebugStringA)
//   2  the debugger, then a line feed as a second string
//   3  the 80 x 25 character screen (MonoOut)
//   4  the character screen, then a line feed
//   any other: nothing
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes one text to the channel. Position, size and line limit matter only for the list
// window and only on its first use; a line limit below 1 counts as 1.
void DebugOut(std::string text, int x, int y, int width, int height, int lineLimit);

// The character screen: 0 clears it, 1 selects the monochrome buffer, 2 the colour one.
void MonoOut(int command);
// Writes a text: line feed, carriage return and backspace move the position, other
// characters go into the cells; the screen scrolls up at its end.
void MonoOut(const char* text);

// The list window's state (lines oldest first). Until the window layer shows it, each
// added line is also written to stderr.
struct DebugListWindow {
    bool created = false;
    int x = 0, y = 0, width = 0, height = 0;
    int lineLimit = 50;
    std::vector<std::string> lines;
    int selected = -1;
};
DebugListWindow DebugListWindowState();
void DebugListWindowReset();

// The character screen's buffers (2000 cells of character and attribute). The program has
// no hardware text screen, so the screen is absent unless buffers are given here (tests);
// giving them makes the next MonoOut probe again.
constexpr int kMonoCells = 80 * 25;
void MonoSetTextScreen(uint8_t* monochrome, uint8_t* colour);
