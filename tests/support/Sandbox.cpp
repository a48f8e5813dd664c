/*
 * Builds a fresh folder tree under the system's temporary folder and redirects three environment
 * variables into it. Every change goes through SetEnv, which records the former value first, so
 * the destructor can undo it. Registered hooks run once the variables are set and again once they
 * are restored.
 */
#include "Sandbox.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::vector<Sandbox::Hook>& Hooks() {
    // Created on first use, so a hook can be registered from another file's static initializer,
    // whatever the initialization order.
    static std::vector<Sandbox::Hook> hooks;
    return hooks;
}
void RunHooks() {
    for (Sandbox::Hook h : Hooks())
        h();
}
// Marks a variable that did not exist, as distinct from one set to an empty value.
const char kUnset[] = "\x01";
} // namespace

void Sandbox::AddEnvironmentHook(Hook hook) {
    Hooks().push_back(hook);
}

Sandbox::Sandbox() {
    std::string pattern = (fs::temp_directory_path() / "belmor-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in pattern, so mRoot is taken from it only
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    mRoot = pattern;
    mInstall = mRoot / "install";
    fs::create_directories(mInstall);
    fs::create_directories(mRoot / "runtime");
    fs::create_directories(mRoot / "data");
    mScratch = mRoot / "runtime" / "Morvek" / "Vexholt in Belmor";
    mSave = mRoot / "data" / "Morvek" / "Vexholt in Belmor";
    SetEnv("BELMOR_INSTALL_DIR", mInstall.string());
    SetEnv("XDG_RUNTIME_DIR", (mRoot / "runtime").string());
    SetEnv("XDG_DATA_HOME", (mRoot / "data").string());
    RunHooks();
}

Sandbox::~Sandbox() {
    // Undone newest first, so a variable recorded twice ends with its oldest value.
    for (auto it = mSavedEnv.rbegin(); it != mSavedEnv.rend(); ++it) {
        if (it->second == kUnset)
            unsetenv(it->first.c_str());
        else
            setenv(it->first.c_str(), it->second.c_str(), 1);
    }
    RunHooks();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(mRoot, ec);
}

void Sandbox::SetEnv(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    mSavedEnv.emplace_back(name, old ? old : kUnset);
    setenv(name, value.c_str(), 1);
}

fs::path Sandbox::WriteInstallFile(const std::string& relative, const std::string& bytes) {
    fs::path p = mInstall / relative;
    WriteFile(p, bytes);
    return p;
}

void Sandbox::WriteFile(const fs::path& path, const std::string& bytes) {
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Sandbox::ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Sandbox::MakePipe(const std::filesystem::path& path) {
    // mkfifo refuses an existing path, so any file there goes first; a missing one is no error.
    std::error_code error;
    std::filesystem::remove(path, error);
    return mkfifo(path.c_str(), 0600) == 0;
}
