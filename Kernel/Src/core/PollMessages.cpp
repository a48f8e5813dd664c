// Provisional message pump (see PollMessages.h).
#include "PollMessages.h"

#include "Singletons.h"
#include "WinMouse.h"

void PollMessages() {
    if (gMouse != nullptr)
        gMouse->RunRecordedMove();
}
