// The configuration: command-line options and the table of generic keys read from the
// configuration file (lines "key = value, value"). Kernel code asks for a key's n-th
// value as text, number or yes/no word; a key missing from the file, or from the table,
// gives the caller's default. The one instance lives in gConfig; the free functions below
// ask it (and answer the defaults while there is none).
#pragma once

#include "KernelObject.h"

#include <cstdint>
#include <string>
#include <vector>

// The configuration file's name: settled by the command line, completed by
// LoadConfiguration; the Windows-section settings read the same file.
extern std::string gConfigFileName;

constexpr uint8_t kConfigNoType = 112;

class Config : public KernelObject {
public:
    struct Option {
        char letter;
        bool present = false;
        bool numeric = false;
        std::string valueText;
        const char* help;
        int32_t value = 0;
    };
    struct Key {
        const char* name;
        uint8_t type; // resource type, kConfigNoType for none
        const char* help;
        std::vector<std::string> values;
        bool seen = false;
    };

    Config();
    ~Config() override;

    // Takes the options and the file name from the arguments (argv[0] is the program),
    // completes the path and reads the file. An unknown option letter ends the program
    // with exit code 1 ("Invalid command line argument"); a name that is too long, a
    // missing file and a key given values twice are fatal; a file that cannot be opened
    // ends the program with exit code 1.
    void LoadConfiguration(std::string& path, const char* defaultName, int argc,
                           const char* const* argv);
    // Reads the key lines of a configuration file (the kernel's table only).
    void ReadFile(const std::string& path);

    int32_t GetConfigInt(const char* name, int index, int32_t defaultValue) const;
    const char* GetConfigString(const char* name, int index) const; // "" when absent
    const char* GetConfigStringById(int type, int index) const;
    int GetConfigBool(const char* name, int index) const; // 1, 0, or -1
    int GetConfigCount(const char* name) const;
    int GetConfigCountById(int type) const;
    bool GetConfigSeen(const char* name) const; // the key appeared in the file
    void AddConfigValue(const char* name, const char* text);
    bool ConfigOptionPresent(int index) const;
    int32_t ConfigOptionValue(int index) const;
    const Option* GetOption(int index) const;
    void FreeConfigValues();

    // The memory figure printed with an invalid argument (the memory manager's area).
    void SetSystemMemory(int32_t bytes) { mSystemMemory = bytes; }

private:
    const Key* Find(const char* name) const;
    Key* Find(const char* name);
    const Key* FindType(int type) const;
    [[noreturn]] void InvalidArgument();

    std::vector<Option> mOptions; // index 0 is empty and never matches
    std::vector<Key> mKeys;
    int32_t mSystemMemory = 0;
};

// The first value of a key read straight from a configuration file (the next token after
// the key, commas and semicolons included), or null when no line has the key; the text
// stays valid until the next call. A file that cannot be opened is fatal
// (kFatalConfigFileNotOpened).
const char* ReadConfigKey(const char* path, const char* name);

// A command-line argument that names an existing file (not a folder), as given or, when
// relative, against the current directory: the file's absolute host path, which the path
// translation is then allowed to open. Empty when the argument names no such file.
std::string CommandLineFile(const char* argument);

// The same operations on gConfig.
int32_t GetConfigInt(const char* name, int index, int32_t defaultValue);
const char* GetConfigString(const char* name, int index);
const char* GetConfigStringById(int type, int index);
int GetConfigBool(const char* name, int index);
int GetConfigCount(const char* name);
int GetConfigCountById(int type);
void AddConfigValue(const char* name, const char* text);
bool ConfigOptionPresent(int index);
int32_t ConfigOptionValue(int index);
void FreeConfigValues();
