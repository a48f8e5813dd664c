/*
 * Holds the program's settings: a table of known keys, whose values come from a configuration
 * file, and a short list of command line options. LoadConfiguration walks the arguments, sets the
 * options, settles which file to use and hands it to ReadFile, which fills the key table. The
 * getters then look keys up by name, without regard to case, or by type, and turn the stored text
 * into numbers or flags when asked. The free functions at the end pass calls on to gConfig, and
 * ReadConfigKey stands apart: it reads one key straight from a file and leaves the table alone.
 */
#include "Config.h"

#include "FileLayer.h"
#include "KernelErrorMgr.h"
#include "KernelExit.h"
#include "PathTranslate.h"
#include "Singletons.h"

#include "winapi/HostPath.h"
#include "winapi/MessageBox.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

std::string gConfigFileName;

namespace {

constexpr int32_t kVersionStamp = 1;
const char kInterpreterVersion[] = "3.000.000";
// Counted after carriage returns are dropped and the line is cut at a zero byte; a line of exactly
// 240 characters is still read.
constexpr size_t kLineLimit = 240;
constexpr size_t kNameLimit = 259;
const char kKeyDelimiters[] = " \t=";
// Commas and semicolons part values but not keys: "view = a;b" gives two values, while "a;b = c"
// has the key "a;b".
const char kValueDelimiters[] = " =\t;,";

struct KeyRow {
    const char* name;
    uint8_t type;
};

// Order matters where a name repeats. "audio" stands here with types 13 and 12: a search by name
// stops at the first row, a search by type can reach either, and ReadFile fills both.
const KeyRow kKeyRows[] = {
    {"audio", 13},
    {"audio36", 19},
    {"bitmap", 10},
    {"cursor", 8},
    {"etc", 5},
    {"font", 7},
    {"map", 16},
    {"message", 15},
    {"movieDir", 23},
    {"palette", 11},
    {"patch", 9},
    {"pic", 1},
    {"robot", 22},
    {"script", 2},
    {"sound", 4},
    {"sync", 14},
    {"sync36", 20},
    {"translation", 21},
    {"view", 0},
    {"vocab", 6},
    {"audio", 12},
    {"adjustPerDAC", 112},
    {"audioDMA", 112},
    {"audioDrv", 112},
    {"audioIRQ", 112},
    {"audioSize", 112},
    {"brightness", 112},
    {"CD:", 112},
    {"CDdrive", 112},
    {"CDspeed", 112},
    {"DACCritical", 112},
    {"DACSize", 112},
    {"discID", 112},
    {"hires", 112},
    {"joyStick", 112},
    {"language", 112},
    {"leadSubmits", 112},
    {"maxSubmits", 112},
    {"memoryStats", 112},
    {"minMemory", 112},
    {"minSubmits", 112},
    {"patchDir", 112},
    {"resAud", 112},
    {"resCDisc", 112},
    {"resMap", 112},
    {"resSfx", 112},
    {"showResources", 112},
    {"slowPalette", 112},
    {"soundDrv", 112},
    {"staticMemory", 112},
    {"systemFont", 112},
    {"tmpDir", 112},
    {"tracking", 112},
    {"useChunks", 112},
    {"vmdSkip", 112},
    {"vmdSync", 112},
    {"volDirectSound", 112},
    {"3space", 112},
};

// The match is by exact case, unlike the key searches, so a name here must be spelled as in
// kKeyRows or its key gets the empty text.
const char* HelpText(const char* name) {
    static const struct {
        const char* name;
        const char* help;
    } kHelp[] = {
        {"brightness", "0(default),...4(maximum)"},
        {"DACSize", "0K(no audio),...32K(max), 2K default"},
        {"joyStick", "YES or NO(default)"},
        {"language", "1(English)"},
        {"memoryStats",
         "holds back memory so that memory stats can be displayed when out of memory"},
        {"minMemory", "required after Zil+extender loaded (1M default)"},
        {"slowPalette", "Support for older video cards Yes or No(default)"},
        {"staticMemory", "bytes excluded from Zil usage"},
        {"systemFont", "systemFont xxxx where the font number is xxxx"},
        {"tmpDir", "Directory which will be used for temporary storage"},
        {"vmdSkip", "Yes(default) or No"},
        {"volDirectSound", "2=double volume, 3=triple volume, etc."},
    };
    for (const auto& h : kHelp)
        if (std::strcmp(h.name, name) == 0)
            return h.help;
    return "";
}

// Splits at any of the delimiters, skipping runs of them.
std::vector<std::string> Tokens(std::string_view text, const char* delimiters) {
    // Empty pieces are never stored: "a,,b" split at commas gives "a" and "b", so "b" has index 1,
    // not 2.
    std::vector<std::string> out;
    size_t pos = text.find_first_not_of(delimiters);
    while (pos != std::string_view::npos) {
        size_t end = text.find_first_of(delimiters, pos);
        out.emplace_back(text.substr(pos, end == std::string_view::npos ? text.npos : end - pos));
        pos = end == std::string_view::npos ? end : text.find_first_not_of(delimiters, end);
    }
    return out;
}

// The lines of a file opened through the file layer (carriage returns dropped); false
// when it cannot be opened.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    int fd = FileOpen(path.c_str(), kHostOpenRead);
    if (fd < 0)
        return false;
    std::string text;
    char buffer[4096];
    for (int32_t n; (n = FileRead(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    FileClose(fd);
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            // A moved-from string has no certain content, so it is cleared before the next line is
            // gathered in it.
            lines.push_back(std::move(line));
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    // A last line without a newline still counts, while a file that ends in one gets no extra
    // empty line.
    if (!line.empty())
        lines.push_back(std::move(line));
    return true;
}

// Hexadecimal digits (after an optional "0x"); false when there are none or the value
// needs more than 32 bits.
bool ParseHex(std::string_view s, uint32_t& out, bool& tooLarge) {
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        s.remove_prefix(2);
    uint64_t v = 0;
    size_t digits = 0;
    tooLarge = false;
    for (char c : s) {
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        // Digits end at the first other character, so "12G" gives 0x12 and counts as valid.
        if (d < 0)
            break;
        v = v * 16 + static_cast<uint64_t>(d);
        ++digits;
        if (v > 0xFFFFFFFFull)
            tooLarge = true;
        // Once past 32 bits the value is held at 2^32, so further digits cannot overflow the
        // 64-bit sum. The low 32 bits of that are 0, which is what the caller then finds in out.
        if (tooLarge)
            v = 0x100000000ull;
    }
    out = static_cast<uint32_t>(v);
    return digits > 0 && !tooLarge;
}

// An optional sign and decimal digits; false when there are no digits.
bool ParseDecimal(std::string_view s, int64_t& out) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    int64_t v = 0;
    size_t start = i;
    // The cap of 2^40 leaves room for the scale in GetConfigInt: times 1048576 it is 2^60, which
    // still fits 64 bits and is then refused as out of range.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        v = std::min<int64_t>(v * 10 + (s[i] - '0'), int64_t(1) << 40); // far out of range
    out = negative ? -v : v;
    // A lone sign has no digits and so fails, with out set to 0.
    return i > start;
}

} // namespace

Config::Config() {
    // A filler at index 0, so that the options are numbered from 1: c is 1, R is 2, v is 3 and X
    // is 4. GetOption refuses index 0. Putting an option in between would shift the numbers
    // callers use.
    mOptions.push_back(Option{'\0', false, false, {}, "", 0});
    mOptions.push_back(Option{'c',
                              false,
                              false,
                              {},
                              "   cursor display for resource loading (i.e. -c958 for cursor 958)",
                              0});
    mOptions.push_back(
        Option{'R', false, false, {}, "   Will cause a vmd report after a vmd movie", 0});
    mOptions.push_back(Option{'v', false, false, {}, "   verify resource reads from volumes)", 0});
    mOptions.push_back(Option{'X', false, false, {}, "   (Game specific)", 0});
    for (const KeyRow& k : kKeyRows)
        mKeys.push_back(Key{k.name, k.type, HelpText(k.name), {}, false});
}

Config::~Config() = default;

// LoadConfiguration uses the option it searched for right after this call, so KernelExit must not
// come back.
void Config::InvalidArgument() {
    DebugPrintf("VERSION STAMP: %d\n", kVersionStamp);
    DebugPrintf("SYSTEM MEMORY: %d\n", mSystemMemory);
    DebugPrintf("INTERPRETER VERSION : %s\n", kInterpreterVersion);
    MessageBoxA(nullptr, "Invalid command line argument", "", MB_OK | MB_TASKMODAL);
    KernelExit(1, "Invalid command line argument");
}

// Gives the full, normalized path when the argument names something that exists and is not a
// directory, else an empty string. A relative name is taken from the current folder.
std::string CommandLineFile(const char* argument) {
    namespace fs = std::filesystem;
    if (argument == nullptr || argument[0] == '\0')
        return std::string();
    std::error_code error;
    fs::path file(argument);
    if (file.is_relative())
        file = fs::current_path(error) / file;
    const fs::file_status status = fs::status(file, error);
    if (error || !fs::exists(status) || fs::is_directory(status))
        return std::string();
    std::string full = file.lexically_normal().string();
    // Gets the very text that is returned, so both spell the path alike.
    AllowNamedFile(full);
    return full;
}

void Config::LoadConfiguration(std::string& path, const char* defaultName, int argc,
                               const char* const* argv) {
    // Tells whether path was set by an argument. Later arguments win: after a.cfg and b.cfg the
    // second is used, and an empty argument behind them brings back the default.
    bool named = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg == nullptr)
            continue;
        // A name of an existing file is the configuration file, whatever it begins with.
        if (std::string file = CommandLineFile(arg); !file.empty()) {
            path = file;
            named = true;
            continue;
        }
        if (arg[0] == '-' || arg[0] == '/') {
            // The search starts behind the filler, and a lone "-" or "/" matches nothing. Letters
            // are compared by case, so -r is not -R.
            auto opt = std::find_if(mOptions.begin() + 1, mOptions.end(), [&](const Option& o) {
                return arg[1] != '\0' && o.letter == arg[1];
            });
            if (opt == mOptions.end())
                InvalidArgument();
            opt->present = true;
            opt->valueText = arg + 2;
            // arg[1] matched a letter, so arg[2] is at worst the closing zero and can be read.
            char third = arg[2];
            // After '$', 'X' or 'x' the value is hexadecimal: -cx3BE gives 958, the same as -c958.
            if (third == '$' || third == 'X' || third == 'x') {
                uint32_t v = 0;
                bool tooLarge;
                ParseHex(arg + 3, v, tooLarge);
                opt->value = static_cast<int32_t>(v);
                opt->numeric = true;
            } else {
                int64_t v = 0;
                ParseDecimal(arg + 2, v);
                // Held to the 32-bit range before the cast, so a huge number becomes the nearest
                // limit and does not wrap.
                opt->value = static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
                opt->numeric = third >= '0' && third <= '9';
            }
            continue;
        }
        if (arg[0] == '\0') {
            named = false; // an empty name leaves the default
            path.clear();
            continue;
        }
        // Only a name that CommandLineFile did not find as an existing file gets here. The limit
        // is on the argument as typed; one that is too long is treated like one for which no full
        // path could be made.
        std::string full = std::strlen(arg) > kNameLimit ? std::string() : FileMakeFullPath(arg);
        if (full.empty())
            KernelErrorMgr::Fatal("Config file name can not exceed %u characters\n",
                                  static_cast<unsigned>(kFileNameSize));
        // Names are made upper case on this path only; a file found by CommandLineFile keeps its
        // spelling.
        std::transform(full.begin(), full.end(), full.begin(), HostUpperAscii);
        path = full;
        named = true;
    }
    if (!named) {
        std::string name = defaultName ? defaultName : "";
        // The default is looked for in the program's folder first, then by its bare name.
        path = HostProgramFolder() + name;
        if (!FileExists(path.c_str()))
            path = name;
    }
    // Checked for named and default files alike, before ReadFile opens it.
    if (!FileExists(path.c_str()))
        KernelErrorMgr::Fatal("Can't find config file %s.  Please reinstall.\n", path);
    ReadFile(path);
}

void Config::ReadFile(const std::string& path) {
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) {
        std::string text = ZilFormatArgs("Can't open configuration file: %s\n", path);
        DebugPrintText(text);
        KernelExit(1, text);
    }
    for (size_t n = 0; n < lines.size(); ++n) {
        std::string_view line = lines[n];
        // The views point into lines, which must stay unchanged while they are in use.
        line = line.substr(0, line.find('\0'));
        if (line.size() > kLineLimit) {
            DebugPrintf("Config file %s: line %u is longer than %u characters and is ignored\n",
                        path, static_cast<unsigned>(n + 1), static_cast<unsigned>(kLineLimit));
            continue;
        }
        size_t start = line.find_first_not_of(kKeyDelimiters);
        if (start == std::string_view::npos)
            continue;
        size_t end = line.find_first_of(kKeyDelimiters, start);
        std::string_view key = line.substr(start, end == line.npos ? line.npos : end - start);
        // For "joyStick = NO" the key ends at the first blank, the rest is "= NO", and since '='
        // is a value delimiter too, the one value is "NO".
        std::vector<std::string> values = end == line.npos
                                              ? std::vector<std::string>()
                                              : Tokens(line.substr(end + 1), kValueDelimiters);
        // There is no break after a match, because a repeated name such as "audio" must fill each
        // of its rows. A key that matches no row is passed over without a message.
        for (Key& k : mKeys) {
            if (!HostEqualNoCase(k.name, key))
                continue;
            k.seen = true;
            // A key alone on its line is marked as seen but leaves the values as they are. As this
            // comes before the check for repeats, such a line may stand beside one with values.
            if (values.empty())
                continue;
            // Values put in by AddConfigValue before the file is read count here too, and would
            // make the file's own line a second reference.
            if (!k.values.empty())
                KernelErrorMgr::Fatal("Config file contains more than 1 reference to %s!\n",
                                      k.name);
            k.values = values;
        }
    }
}

const Config::Key* Config::Find(const char* name) const {
    if (name == nullptr)
        return nullptr;
    for (const Key& k : mKeys)
        if (HostEqualNoCase(k.name, name))
            return &k;
    return nullptr;
}

Config::Key* Config::Find(const char* name) {
    // The cast takes away only the const added in this line, since the object itself is not const
    // here.
    return const_cast<Key*>(static_cast<const Config*>(this)->Find(name));
}

const Config::Key* Config::FindType(int type) const {
    // Rows of kConfigNoType are passed over, so they can be reached by name only.
    for (const Key& k : mKeys)
        if (k.type != kConfigNoType && k.type == type)
            return &k;
    return nullptr;
}

int32_t Config::GetConfigInt(const char* name, int index, int32_t defaultValue) const {
    const Key* k = Find(name);
    if (k == nullptr || index < 0 || index >= static_cast<int>(k->values.size()))
        return defaultValue;
    const std::string& text = k->values[static_cast<size_t>(index)];
    // An x anywhere makes the text hexadecimal; without one, "1F" is read as decimal 1.
    bool hex = text.find_first_of("xX") != std::string::npos;
    bool valid, tooLarge = false;
    int64_t value = 0;
    if (hex) {
        uint32_t v = 0;
        valid = ParseHex(text, v, tooLarge);
        // 0xFFFFFFFF therefore comes out as -1 and is not refused, while a decimal 4294967295 is
        // out of range.
        value = static_cast<int32_t>(v); // all 32 bits, as written
    } else {
        valid = ParseDecimal(text, value);
        // The letter may stand anywhere in the text, and K is tried before M: "2K" gives 2048 and
        // "1M" gives 1048576.
        int64_t scale = text.find_first_of("kK") != std::string::npos   ? 1024
                        : text.find_first_of("mM") != std::string::npos ? 1048576
                                                                        : 1;
        value *= scale;
        tooLarge = value < INT32_MIN || value > INT32_MAX;
    }
    // Tested before valid, because ParseHex also returns false for a value that is too large, and
    // the message would otherwise say it is not a number.
    if (tooLarge) {
        DebugPrintf("Config: the value %s of %s is out of range\n", text, k->name);
        return defaultValue;
    }
    if (!valid) {
        DebugPrintf("Config: the value %s of %s is not a number\n", text, k->name);
        return defaultValue;
    }
    return static_cast<int32_t>(value);
}

// The pointer is into the stored value, so it holds only until the key's values change, as in
// AddConfigValue or FreeConfigValues. Neither Tokens nor AddConfigValue stores an empty text, so
// an empty result means there is no such value.
const char* Config::GetConfigString(const char* name, int index) const {
    const Key* k = Find(name);
    if (k == nullptr || index < 0 || index >= static_cast<int>(k->values.size()))
        return "";
    return k->values[static_cast<size_t>(index)].c_str();
}

const char* Config::GetConfigStringById(int type, int index) const {
    const Key* k = FindType(type);
    // The value is fetched by the row's name, so type 12 reads the first "audio" row, the one of
    // type 13.
    return k ? GetConfigString(k->name, index) : "";
}

// Has three results: 1 for yes, 0 for no, and -1 for a missing value or another word, such as "on"
// or "1". A caller that tests it as a plain truth value would take -1 for yes.
int Config::GetConfigBool(const char* name, int index) const {
    const Key* k = Find(name);
    if (k == nullptr || index < 0 || index >= static_cast<int>(k->values.size()))
        return -1;
    const std::string& v = k->values[static_cast<size_t>(index)];
    for (const char* yes : {"yes", "true", "y", "t"})
        if (HostEqualNoCase(v, yes))
            return 1;
    for (const char* no : {"no", "false", "n", "f"})
        if (HostEqualNoCase(v, no))
            return 0;
    return -1;
}

int Config::GetConfigCount(const char* name) const {
    const Key* k = Find(name);
    return k ? static_cast<int>(k->values.size()) : 0;
}

int Config::GetConfigCountById(int type) const {
    const Key* k = FindType(type);
    return k ? static_cast<int>(k->values.size()) : 0;
}

bool Config::GetConfigSeen(const char* name) const {
    const Key* k = Find(name);
    return k != nullptr && k->seen;
}

void Config::AddConfigValue(const char* name, const char* text) {
    Key* k = Find(name);
    if (k == nullptr || text == nullptr || *text == '\0')
        return;
    // The new text goes in front and the others move up by one: adding "b" to a key holding "a"
    // makes "b" index 0 and "a" index 1.
    k->values.insert(k->values.begin(), text);
}

const Config::Option* Config::GetOption(int index) const {
    if (index < 1 || index >= static_cast<int>(mOptions.size()))
        return nullptr;
    return &mOptions[static_cast<size_t>(index)];
}

bool Config::ConfigOptionPresent(int index) const {
    const Option* o = GetOption(index);
    return o != nullptr && o->present;
}

// 0 can be a given value or an absent option; ConfigOptionPresent tells the two apart.
int32_t Config::ConfigOptionValue(int index) const {
    const Option* o = GetOption(index);
    return o ? o->value : 0;
}

// The seen marks stay, so GetConfigSeen still answers for keys whose values are gone.
void Config::FreeConfigValues() {
    for (Key& k : mKeys)
        k.values.clear();
}

const char* ReadConfigKey(const char* path, const char* name) {
    // The result points into this string, so it holds until the next call on the same thread that
    // finds a value; copy it to keep it longer.
    thread_local std::string found;
    std::vector<std::string> lines;
    // The file is read again at each call, and this comes before the test of name, so a null name
    // still demands a file that opens.
    if (path == nullptr || !ReadLines(path, lines))
        KernelErrorMgr::FatalNumAt("Config", __LINE__, kFatalConfigFileNotOpened, path ? path : "");
    if (name == nullptr)
        return nullptr;
    for (const std::string& line : lines) {
        size_t start = line.find_first_not_of("= \t");
        if (start == std::string::npos)
            continue;
        size_t end = line.find_first_of("= \t", start);
        if (!HostEqualNoCase(
                std::string_view(line).substr(start, end == line.npos ? line.npos : end - start),
                name))
            continue;
        // The value is the next token; blanks and '=' before it are skipped, commas and
        // semicolons belong to it.
        size_t value = end == line.npos ? end : line.find_first_not_of("= \t", end);
        // The first line with the key decides: when it has no value, later lines with the same key
        // are not looked at.
        if (value == std::string::npos)
            return nullptr;
        // Only a blank or tab ends the value, so "key = a=b;c d" gives "a=b;c".
        size_t valueEnd = line.find_first_of(" \t", value);
        found = line.substr(value, valueEnd == line.npos ? line.npos : valueEnd - value);
        return found.c_str();
    }
    return nullptr;
}

// While gConfig is null, these functions answer as Config does for an unknown name: the default,
// an empty string, -1, 0 or false.
int32_t GetConfigInt(const char* name, int index, int32_t defaultValue) {
    return gConfig ? gConfig->GetConfigInt(name, index, defaultValue) : defaultValue;
}
const char* GetConfigString(const char* name, int index) {
    return gConfig ? gConfig->GetConfigString(name, index) : "";
}
const char* GetConfigStringById(int type, int index) {
    return gConfig ? gConfig->GetConfigStringById(type, index) : "";
}
int GetConfigBool(const char* name, int index) {
    return gConfig ? gConfig->GetConfigBool(name, index) : -1;
}
int GetConfigCount(const char* name) {
    return gConfig ? gConfig->GetConfigCount(name) : 0;
}
int GetConfigCountById(int type) {
    return gConfig ? gConfig->GetConfigCountById(type) : 0;
}
// Without gConfig the text is dropped, so it must be set before values are added.
void AddConfigValue(const char* name, const char* text) {
    if (gConfig)
        gConfig->AddConfigValue(name, text);
}
bool ConfigOptionPresent(int index) {
    return gConfig && gConfig->ConfigOptionPresent(index);
}
int32_t ConfigOptionValue(int index) {
    return gConfig ? gConfig->ConfigOptionValue(index) : 0;
}
void FreeConfigValues() {
    if (gConfig)
        gConfig->FreeConfigValues();
}
