// A temporary installation for a test: an install folder, a scratch folder and a save
// folder under one temporary root, with the environment pointed at them for the life of
// the sandbox. The tree is removed afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::filesystem::path& Root() const { return mRoot; }
    // The install folder (BELMOR_INSTALL_DIR).
    const std::filesystem::path& InstallDir() const { return mInstall; }
    // The folders the program uses under XDG_RUNTIME_DIR and XDG_DATA_HOME.
    const std::filesystem::path& ScratchDir() const { return mScratch; }
    const std::filesystem::path& SaveDir() const { return mSave; }

    // Writes a file below the install folder (relative path with '/'), making folders.
    std::filesystem::path WriteInstallFile(const std::string& relative, const std::string& bytes);
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes);
    // Puts a named pipe in place of the file (a damaged install's stand-in for anything
    // that is not a regular file); false when it cannot be made.
    static bool MakePipe(const std::filesystem::path& path);
    static std::string ReadFile(const std::filesystem::path& path);

    // Functions run after the environment changes (when a sandbox is made and removed),
    // for layers that cache folder names.
    using Hook = void (*)();
    static void AddEnvironmentHook(Hook hook);

private:
    void SetEnv(const char* name, const std::string& value);

    std::filesystem::path mRoot, mInstall, mScratch, mSave;
    std::vector<std::pair<std::string, std::string>> mSavedEnv; // name, old value ("\x01" unset)
};
