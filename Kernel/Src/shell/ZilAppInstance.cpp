// The program's one application object. It is made before the program's entry and its
// tear-down is registered to run at process exit when the application starts, so it
// runs after an exit from anywhere on the main thread and after the entry returns, and
// before the host layer's own state goes.
#include "ZilApp.h"

#include <cstdlib>

namespace {
WinZilApp* theApplication = new WinZilApp();

void TearDownApplication() {
    delete theApplication;
    theApplication = nullptr;
}
} // namespace

int RunApplication(int count, char** table) {
    static const bool registered = std::atexit(TearDownApplication) == 0;
    (void)registered;
    return RunApplicationWith(*theApplication, count, table);
}
