// Program entry. The kernel's start-up sequence and the game are not built yet: the
// program reports what its installation holds and which parts are missing.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const char* install = std::getenv("BELMOR_INSTALL_DIR");
    std::printf("Vexholt in Belmor\n");
    std::printf("installation: %s\n", install ? install : "(the program's folder)");
    for (int i = 1; i < argc; ++i)
        std::printf("argument: %s\n", argv[i]);
    std::printf("Not built yet: the window shell, the kernel managers and the game itself.\n");
    return 0;
}
