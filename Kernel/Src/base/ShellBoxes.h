// The task-modal message boxes of the kernel, with no owner window. The text is turned
// from the OEM to the ANSI character set in place.
#pragma once

// OK box.
int ShowMessageBox(char* text, const char* caption);
// Yes/No box: 1 when the answer was No, else 0.
int ShowYesNoBox(char* text, const char* caption);
