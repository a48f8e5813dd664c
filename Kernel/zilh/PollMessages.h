// The kernel's message pump: one pass of window-message handling. Provisional: the window
// shell takes it over; until then a pass only hands a pointer move recorded off the main
// thread to the mouse (WinMouse::RunRecordedMove), which the full pump does as well.
#pragma once

void PollMessages();
