// The clipboard, for plain text only: the text goes to the system clipboard through the
// backend (SDL); a backend without one (headless) keeps it in the process, where
// HostClipboardText reads it back.
#pragma once

#include <string>

// Empties the clipboard and puts the text on it; true when the clipboard took it.
bool HostSetClipboardText(const char* text);
// The text put on the clipboard last in this process ("" before any).
std::string HostClipboardText();
