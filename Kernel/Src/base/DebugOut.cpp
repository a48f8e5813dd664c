/*
 * Sends debug text to the channel that monodisp selects: a bounded list of lines echoed to stderr,
 * the debugger, or a text screen held in two caller-supplied buffers. DebugOut makes the choice;
 * the list and the screen each keep their state behind their own lock. The screen stays absent,
 * and MonoOut does nothing, until MonoSetTextScreen hands over a monochrome buffer.
 */
#include "DebugOut.h"

#include "NeverDestroyed.h"
#include "WindowsSettings.h"

#include "winapi/DebugString.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace {

std::mutex listLock;
DebugListWindow listWindow;

void ListWindowOut(std::string text, int x, int y, int width, int height, int lineLimit) {
    std::lock_guard<std::mutex> guard(listLock);
    DebugListWindow& w = listWindow;
    if (!w.created) {
        w.created = true;
        w.x = x;
        w.y = y;
        w.width = width;
        w.height = height;
        // At least 1, because with a limit of 0 the loop below would try to erase from an empty
        // list.
        w.lineLimit = std::max(1, lineLimit);
    }
    // Keep the newest lines: make room before adding, so the window never holds more
    // than the limit.
    while (static_cast<int>(w.lines.size()) >= w.lineLimit)
        w.lines.erase(w.lines.begin());
    // Keeps one entry on one line: "a\nb" is stored as "a b".
    std::replace(text.begin(), text.end(), '\n', ' ');
    w.lines.push_back(text);
    w.selected = static_cast<int>(w.lines.size()) - 1;
    std::fprintf(stderr, "%s\n", text.c_str());
}

// The character screen.
constexpr int kLineBytes = 160;
constexpr int kScreenBytes = kMonoCells * 2;

struct TextScreen {
    std::mutex lock;
    uint8_t* monochrome = nullptr;
    uint8_t* colour = nullptr;
    bool useColour = false;
    int8_t state = 0; // 0 not probed, 1 present, -1 absent
    // Byte offset of the next cell, not a cell index: even, and below kScreenBytes whenever the
    // lock is free. Both buffers share it.
    int position = 0;
};

TextScreen& Screen() {
    static NeverDestroyed<TextScreen> screen;
    return screen.Get();
}

uint8_t* Cells(TextScreen& s) {
    return s.useColour ? s.colour : s.monochrome;
}

void Clear(TextScreen& s) {
    uint8_t* cells = Cells(s);
    for (int i = 0; i < kScreenBytes; i += 2) {
        cells[i] = ' ';
        cells[i + 1] = 7;
    }
    s.position = 0;
}

// Copies character bytes up one row and blanks the last; attribute bytes stay where they are.
// Copying forward is right because each source lies 160 bytes after its target.
void Scroll(TextScreen& s) {
    uint8_t* cells = Cells(s);
    for (int i = 0; i < kScreenBytes - kLineBytes; i += 2)
        cells[i] = cells[i + kLineBytes];
    for (int i = kScreenBytes - kLineBytes; i < kScreenBytes; i += 2)
        cells[i] = ' ';
    s.position = kScreenBytes - kLineBytes;
}

// Probes on first use; true while the screen is present.
bool Present(TextScreen& s) {
    if (s.state == 0) {
        // The monochrome buffer alone decides; a colour buffer without it leaves the screen
        // absent.
        s.state = s.monochrome != nullptr ? 1 : -1;
        if (s.state == 1)
            Clear(s);
    }
    return s.state == 1;
}

} // namespace

void DebugOut(std::string text, int x, int y, int width, int height, int lineLimit) {
    switch (monodisp) {
    case 0:
        ListWindowOut(std::move(text), x, y, width, height, lineLimit);
        break;
    case 1:
        OutputDebugStringA(text.c_str());
        break;
    case 2:
        OutputDebugStringA(text.c_str());
        OutputDebugStringA("\n");
        break;
    case 3:
        MonoOut(text.c_str());
        break;
    case 4:
        MonoOut(text.c_str());
        MonoOut("\n");
        break;
    default:
        break;
    }
}

DebugListWindow DebugListWindowState() {
    std::lock_guard<std::mutex> guard(listLock);
    // A copy made under the lock, so the caller can read it while other threads add lines.
    return listWindow;
}

void DebugListWindowReset() {
    std::lock_guard<std::mutex> guard(listLock);
    listWindow = DebugListWindow();
}

void MonoOut(int command) {
    TextScreen& s = Screen();
    std::lock_guard<std::mutex> guard(s.lock);
    if (!Present(s))
        return;
    if (command == 0)
        Clear(s);
    else if (command == 1)
        s.useColour = false;
    else if (command == 2)
        s.useColour = s.colour != nullptr;
}

void MonoOut(const char* text) {
    // Handled before locking: the other overload takes the same mutex, which is not recursive.
    if (text == nullptr) {
        MonoOut(0);
        return;
    }
    TextScreen& s = Screen();
    std::lock_guard<std::mutex> guard(s.lock);
    if (!Present(s))
        return;
    uint8_t* cells = Cells(s);
    for (const char* c = text; *c != '\0'; ++c) {
        switch (*c) {
        case '\n':
            // Goes to the start of the next row: from 170, 170 / 160 + 1 = 2, so 320.
            s.position = (s.position / kLineBytes + 1) * kLineBytes;
            if (s.position >= kScreenBytes)
                Scroll(s);
            break;
        case '\r':
            s.position -= s.position % kLineBytes;
            break;
        case '\b':
            // Steps back one cell without erasing it, across a row start if need be, and stops at
            // the first cell.
            s.position = std::max(0, s.position - 2);
            break;
        default:
            cells[s.position] = static_cast<uint8_t>(*c);
            s.position += 2;
            if (s.position >= kScreenBytes)
                Scroll(s);
            break;
        }
    }
}

void MonoSetTextScreen(uint8_t* monochrome, uint8_t* colour) {
    TextScreen& s = Screen();
    std::lock_guard<std::mutex> guard(s.lock);
    s.monochrome = monochrome;
    s.colour = colour;
    s.useColour = false;
    s.state = 0;
    s.position = 0;
}
