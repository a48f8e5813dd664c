// The program run as a child process on damaged copies of the demo installation: each
// damage ends with its exit code and a message that names the file or the key at fault,
// and nothing the program does on the way touches memory it must not (in the sanitizer
// build the child is the sanitized program, which reports any such access).
#include "ChildProcess.h"
#include "DemoInstall.h"
#include "Sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void Truncate(const fs::path& file, uintmax_t size) {
    fs::resize_file(file, size);
}

// Every seventh byte from the 20th on turned over.
void Flip(const fs::path& file) {
    std::string bytes = Sandbox::ReadFile(file);
    for (size_t i = 20; i < bytes.size(); i += 7)
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    Sandbox::WriteFile(file, bytes);
}

void MakeFifo(const fs::path& file) {
    ASSERT_TRUE(Sandbox::MakePipe(file)) << file;
}

// Replaces the line that starts with the key in the configuration file, or adds it to the
// end (the end is the section "Windows").
void SetLine(const Sandbox& box, const std::string& key, const std::string& line) {
    const fs::path file = box.InstallDir() / "RESOURCE.WIN";
    std::string text = Sandbox::ReadFile(file);
    const size_t at = text.find("\n" + key);
    if (at == std::string::npos) {
        text += line + "\n";
    } else {
        const size_t end = text.find('\n', at + 1);
        text.replace(at + 1, end - at - 1, line);
    }
    Sandbox::WriteFile(file, text);
}

// Moves volume set 0 into a folder of the install and names it in "resMap"; a folder
// name this long keeps the paths the resource side holds on the heap.
fs::path MoveVolumeSet(Sandbox& box, const std::string& folder) {
    const fs::path to = box.InstallDir() / folder;
    fs::create_directories(to);
    for (const char* name : {"RESMAP.000", "RESZIL.000"})
        fs::rename(box.InstallDir() / name, to / name);
    SetLine(box, "resMap", "resMap = " + folder);
    return to;
}

struct DamageCase {
    const char* name;
    std::function<void(Sandbox&)> damage;
    int code;
    // Texts the error output must hold; "@" stands for the install folder.
    std::vector<std::string> named;
    std::vector<std::string> arguments = {};
};

std::string InInstall(const Sandbox& box, const std::string& text) {
    std::string out = text;
    const std::string install = box.InstallDir().string();
    for (size_t at = out.find('@'); at != std::string::npos; at = out.find('@', at))
        out.replace(at, 1, install), at += install.size();
    return out;
}

const std::vector<DamageCase>& Cases() {
    static const std::vector<DamageCase> cases = {
        {"the demo as written", [](Sandbox&) {}, 0, {}},
        {"truncated volume",
         [](Sandbox& b) { Truncate(b.InstallDir() / "RESZIL.000", 100); },
         255,
         {"Damaged resource volume @/RESZIL.000", "Resource 999.pal (type 11, number 999)"}},
        {"truncated volume in a folder with a long name",
         [](Sandbox& b) { Truncate(MoveVolumeSet(b, "RESOURCE_VOLUMES") / "RESZIL.000", 100); },
         255,
         {"Damaged resource volume @/RESOURCE_VOLUMES/RESZIL.000"}},
        {"flipped volume",
         [](Sandbox& b) { Flip(b.InstallDir() / "RESZIL.000"); },
         255,
         {"in @/RESZIL.000", "(type "}},
        {"truncated map",
         [](Sandbox& b) { Truncate(b.InstallDir() / "RESMAP.000", 7); },
         255,
         {"Damaged resource map @/RESMAP.000"}},
        {"missing map",
         [](Sandbox& b) { fs::remove(b.InstallDir() / "RESMAP.000"); },
         255,
         {"@/RESMAP.000: it does not exist"}},
        {"missing volume",
         [](Sandbox& b) { fs::remove(b.InstallDir() / "RESZIL.000"); },
         255,
         {"@/RESZIL.000: it does not exist"}},
        {"resMap naming a folder that is not there",
         [](Sandbox& b) { SetLine(b, "resMap", "resMap = NOWHERE"); },
         255,
         {"@/NOWHERE/RESMAP.000: it does not exist"}},
        {"map that is a pipe",
         [](Sandbox& b) { MakeFifo(b.InstallDir() / "RESMAP.000"); },
         255,
         {"@/RESMAP.000: it is not a regular file"}},
        {"volume that is a pipe",
         [](Sandbox& b) { MakeFifo(b.InstallDir() / "RESZIL.000"); },
         255,
         {"@/RESZIL.000: it is not a regular file"}},
        {"configuration file that is a pipe",
         [](Sandbox& b) { MakeFifo(b.InstallDir() / "RESOURCE.WIN"); },
         1,
         {"Can't open configuration file @/RESOURCE.WIN"}},
        {"message file that is a pipe",
         [](Sandbox& b) { MakeFifo(b.InstallDir() / "MORVEK.ERR"); },
         255,
         {"Can't read @/MORVEK.ERR: it is not a regular file"}},
        {"missing message file",
         [](Sandbox& b) { fs::remove(b.InstallDir() / "MORVEK.ERR"); },
         255,
         {"Can't find MORVEK.ERR"}},
        {"negative window width",
         [](Sandbox& b) { SetLine(b, "wwidth", "wwidth=-5"); },
         0,
         {"wwidth=-5 is out of range", "the default 640 is used"}},
        {"huge window height",
         [](Sandbox& b) { SetLine(b, "wheight", "wheight=100000"); },
         0,
         {"wheight=100000 is out of range", "the default 480 is used"}},
        {"scratch folder that cannot be made",
         [](Sandbox& b) {
             const fs::path blocker = b.Root() / "not-a-folder";
             Sandbox::WriteFile(blocker, "");
             setenv("XDG_RUNTIME_DIR", blocker.c_str(), 1);
         },
         0,
         {"The scratch folder", "Nothing keeps a second copy of the game from starting."}},
        {"save folder that cannot be made",
         [](Sandbox& b) {
             const fs::path blocker = b.Root() / "not-a-folder";
             Sandbox::WriteFile(blocker, "");
             setenv("XDG_DATA_HOME", blocker.c_str(), 1);
         },
         0,
         {"The save folder", "Games cannot be saved."}},
        {"configuration file named by an absolute path outside the install",
         [](Sandbox& b) {
             fs::create_directories(b.Root() / "elsewhere");
             fs::copy_file(b.InstallDir() / "RESOURCE.WIN", b.Root() / "elsewhere" / "my.win");
             SetLine(b, "title", "title=");
         },
         0,
         {},
         {"@/../elsewhere/my.win"}},
    };
    return cases;
}

// Texts that mean the run went wrong in a way no row expects.
const char* const kNeverSeen[] = {"Sanitizer", "runtime error:", "Invalid command line argument",
                                  "Windows title not found"};

} // namespace

TEST(DamagedInstall, EachDamageEndsWithItsCodeAndNamesWhatIsWrong) {
    for (const DamageCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Sandbox box;
        setenv("BELMOR_BACKEND", "headless", 1);
        WriteDemoInstall(box);
        c.damage(box);
        std::vector<std::string> arguments;
        for (const std::string& a : c.arguments)
            arguments.push_back(InInstall(box, a));
        const ChildResult r = RunChildProcess(ProgramPath(), arguments, 60);
        EXPECT_EQ(r.code, c.code) << r.err;
        for (const std::string& text : c.named)
            EXPECT_NE(r.err.find(InInstall(box, text)), std::string::npos)
                << "missing: " << InInstall(box, text) << "\n"
                << r.err;
        for (const char* bad : kNeverSeen)
            EXPECT_EQ(r.err.find(bad), std::string::npos) << r.err;
    }
}

// A relative configuration name is looked for in the folder the program was started from
// before the install folder.
TEST(DamagedInstall, ARelativeConfigurationNameIsFoundInTheCurrentFolder) {
    Sandbox box;
    setenv("BELMOR_BACKEND", "headless", 1);
    WriteDemoInstall(box);
    const fs::path here = box.Root() / "here";
    fs::create_directories(here);
    fs::copy_file(box.InstallDir() / "RESOURCE.WIN", here / "mine.win");
    const fs::path before = fs::current_path();
    fs::current_path(here);
    const ChildResult r = RunChildProcess(ProgramPath(), {"mine.win"});
    fs::current_path(before);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("Can't open configuration file"), std::string::npos) << r.err;
}

#ifdef BELMOR_HAVE_SDL2
// Without the headless backend and with no display to open, the program says so and how
// to run without one.
TEST(DamagedInstall, NoDisplayTellsHowToRunHeadless) {
    Sandbox box;
    WriteDemoInstall(box);
    const std::string backend = std::getenv("BELMOR_BACKEND") ? std::getenv("BELMOR_BACKEND") : "";
    unsetenv("BELMOR_BACKEND");
    setenv("SDL_VIDEODRIVER", "belmor-no-such-driver", 1);
    const ChildResult r = RunChildProcess(ProgramPath(), {});
    unsetenv("SDL_VIDEODRIVER");
    setenv("BELMOR_BACKEND", backend.empty() ? "headless" : backend.c_str(), 1);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("No display could be opened"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("BELMOR_BACKEND=headless"), std::string::npos) << r.err;
}
#endif
