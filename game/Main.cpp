// The program's entry: the command line goes to the kernel's start-up as one line.
#include "GameEntry.h"

#include "KernelExit.h"
#include "WinStartup.h"

#include "winapi/HostWindows.h"
#include "winapi/Window.h"

#include <string>

int main(int argc, char** argv) {
    MarkKernelMainThread();
    HostBackendIsSdl(); // the backend is chosen, and SDL started, on the main thread
    InstallGameEntry();
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            line += ' ';
        line += argv[i];
    }
    return WinMain(nullptr, nullptr, line.data(), SW_SHOWNORMAL);
}
