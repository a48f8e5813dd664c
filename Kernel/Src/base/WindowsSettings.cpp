/*
 * Loads the settings of one configuration section into global variables, whose initial values
 * stand until the first load. ReadWindowsSection resolves the file's path once, passes it to small
 * typed readers that fall back to defaults for missing keys, then adjusts settings that depend on
 * others. The two single-key functions resolve the path afresh and give their result to the
 * caller.
 */
#include "WindowsSettings.h"

#include "Config.h"
#include "PathTranslate.h"
#include "ZilFormat.h"

#include "winapi/Files.h"
#include "winapi/MessageBox.h"
#include "winapi/Profile.h"
#include "winapi/SystemInfo.h"

#include <algorithm>
#include <climits>
#include <cstring>

std::string title;
std::string winPatchDir;
std::string resMap;

int synthtype = 11;
int wwidth = 640, wheight = 480, borderpixels = 5;
int reservek = 600, zilmink = 1500, zilmaxk = 16384;
int DSoundMSec = 1000, AudioFeedMSec = 2000, AudioIOBytes = 65536;
int cursorviewadd = 0;
int maxCursorSize = 4;
int forceppc = 0;
int asynccheckfreq = 10;
int pollInterval = 100;
int monodisp = 0;
int reserveSize = 36000;
int cacheSize1 = 400, cacheSize2 = 500, cacheSize3 = 50;
int entrySize1 = 32, entrySize2 = 512, entrySize3 = 1200;
int midiBuffSize[10] = {100, 100, 1000, 1000, 10000, 65000, 0, 0, 0, 0};

int confirmdac = 1, requiredac = 0, confirmmidi = 0, usemidi = 1, useaudio = 1;
int confirmredbook = 0, titlebar = 1, titlebarfixed = 0, lockmain = 0, lockaudio = 0;
int showmem = 0, shownews = 0, doppctest = 1, allowresize = 1, allowtruecolor = 1;
int trapclose = 1, colorcursor = 0, maximized = 0, enableMidi = 0, leakCheck = 0;
int maxMemLockable = 1, useDirectSound = 1, smoothCursor = 1, useDirectDraw = 1;

namespace {

const char kSection[] = "Windows";

// The configuration file as the profile calls name it.
std::string ProfileFile() {
    // Translation works on a copy, so when it fails the configured name is still there to return.
    std::string path = gConfigFileName;
    if (!TranslatePath(path, GENERIC_READ))
        return gConfigFileName;
    return path;
}

std::string ReadString(const std::string& file, const char* key, const char* def, int size) {
    // The size counts the terminator, so a size of 80 keeps at most 79 characters; longer text is
    // cut.
    std::string buffer(static_cast<size_t>(size), '\0');
    DWORD n = GetPrivateProfileStringA(kSection, key, def, buffer.data(), static_cast<DWORD>(size),
                                       file.c_str());
    buffer.resize(n);
    return buffer;
}

int ReadInt(const std::string& file, const char* key, int def) {
    return static_cast<int>(GetPrivateProfileIntA(kSection, key, def, file.c_str()));
}

// A window size: a value the game window cannot take is named and the default used.
constexpr int kLeastWindowSide = 64, kMostWindowSide = 8192;
int ReadWindowSide(const std::string& file, const char* key, int def) {
    const int value = ReadInt(file, key, def);
    // Both limits are allowed. With wwidth=50 the warning names 50 and the caller gets 640.
    if (value >= kLeastWindowSide && value <= kMostWindowSide)
        return value;
    const std::string text =
        ZilFormatArgs("The setting %s=%d is out of range (%d to %d); the default %d is used.", key,
                      value, kLeastWindowSide, kMostWindowSide, def);
    MessageBoxA(nullptr, text.c_str(), "", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    return def;
}

int ReadBool(const std::string& file, const char* key, int def) {
    // A missing key gives the probe text x, which matches neither letter and so yields the
    // default. Only the first letter counts: true and T give 1, while 1 or yes also fall back to
    // the default.
    std::string v = ReadString(file, key, "x", 10);
    char c = v.empty() ? '\0' : v[0];
    if (c == 'T' || c == 't')
        return 1;
    if (c == 'F' || c == 'f')
        return 0;
    return def;
}

int ReadToken(const std::string& file, const char* key, int index, std::string& out) {
    // The default q marks a missing key, so a value that itself starts with q counts as missing
    // too.
    std::string v = ReadString(file, key, "q", 50);
    if (v.empty() || v[0] == 'q' || index < 0)
        return 0;
    const char* separators = " =\t;,";
    size_t pos = v.find_first_not_of(separators);
    // Runs of separators count as one. From the value a.map; b.map index 0 gives a.map and index 1
    // gives b.map; too high an index ends the loop and leaves the caller's string unchanged.
    for (int i = 0; pos != std::string::npos; ++i) {
        size_t end = v.find_first_of(separators, pos);
        if (i == index) {
            out = v.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
            return 1;
        }
        pos = end == std::string::npos ? end : v.find_first_not_of(separators, end);
    }
    return 0;
}

long long PhysicalMemoryBytes() {
    MEMORYSTATUSEX status{};
    // The call fails unless the structure's own size is filled in first.
    status.dwLength = sizeof status;
    // A failure gives 0, which makes DefaultZilmaxk choose its smallest value, 5120.
    if (!GlobalMemoryStatusEx(&status))
        return 0;
    // The memory-status call reports at most 2 GB.
    return static_cast<long long>(std::min<DWORDLONG>(status.ullTotalPhys, INT_MAX));
}

int SynthType(const std::string& value) {
    // Only the first letter decides, in either case. An empty value counts as B, which like any
    // unlisted letter gives 11.
    switch (value.empty() ? 'B' : value[0]) {
    case 'H':
    case 'h':
        return 7;
    case 'A':
    case 'a':
        return 0;
    case 'M':
    case 'm':
        return 12;
    case 'C':
    case 'c':
        return 20;
    default:
        return 11;
    }
}

} // namespace

int DefaultZilmaxk(long long physicalBytes) {
    if (physicalBytes > 23552)
        return 16384;
    if (physicalBytes > 15360)
        return 8192;
    return 5120;
}

int ReadWindowsBool(const char* key, int defaultValue) {
    return ReadBool(ProfileFile(), key, defaultValue);
}

int ReadWindowsToken(const char* key, int index, std::string& out) {
    return ReadToken(ProfileFile(), key, index, out);
}

void ReadWindowsSection() {
    const std::string file = ProfileFile();
    // Stays in scope until the function returns, so it covers the reads down to resMap.
    const ProfileReadBatch once; // every key from one reading of the file

    title = ReadString(file, "title", "", 80);
    // An empty title is only reported; reading goes on and the title stays empty.
    if (title.empty())
        MessageBoxA(nullptr, "Windows title not found", "", MB_OK | MB_TASKMODAL);
    winPatchDir = ReadString(file, "winPatchDir", "", 50);
    synthtype = SynthType(ReadString(file, "synthtype", "B", 2));
    wwidth = ReadWindowSide(file, "wwidth", 640);
    wheight = ReadWindowSide(file, "wheight", 480);
    borderpixels = ReadInt(file, "borderpixels", 5);
    reservek = ReadInt(file, "reservek", 600);
    zilmink = ReadInt(file, "zilmink", 1500);
    DSoundMSec = ReadInt(file, "DSoundMSec", 1000);
    AudioFeedMSec = ReadInt(file, "AudioFeedMSec", 2000);
    AudioIOBytes = ReadInt(file, "AudioIOBytes", 65536);
    // This default depends on the machine's memory report, unlike the fixed starting value above.
    zilmaxk = ReadInt(file, "zilmaxk", DefaultZilmaxk(PhysicalMemoryBytes()));
    cursorviewadd = ReadInt(file, "cursorviewadd", 0);
    // Rounded up to a multiple of 4 without overflowing at the top of the range.
    long long cursor = (static_cast<long long>(ReadInt(file, "maxCursorSize", 4)) + 3) / 4 * 4;
    // A setting of 5 becomes (5 + 3) / 4 * 4 = 8 and 4 stays 4; the cap, 2147483644, is the
    // largest multiple of 4 an int holds.
    maxCursorSize = static_cast<int>(std::min<long long>(cursor, INT_MAX / 4 * 4));
    forceppc = ReadInt(file, "forceppc", 0);
    asynccheckfreq = ReadInt(file, "asynccheckfreq", 10);
    // A rate of 0 or less would leave the poll interval undefined.
    if (asynccheckfreq <= 0)
        asynccheckfreq = 10;
    // A rate of 10 gives 100. Above 1000 the division gives 0, so the interval is held at 1.
    pollInterval = std::max(1, 1000 / asynccheckfreq);
    monodisp = ReadInt(file, "monodisp", 0);
    reserveSize = ReadInt(file, "reserveSize", 36000);
    cacheSize1 = ReadInt(file, "cacheSize1", 400);
    cacheSize2 = ReadInt(file, "cacheSize2", 500);
    cacheSize3 = ReadInt(file, "cacheSize3", 50);
    entrySize1 = ReadInt(file, "entrySize1", 32);
    entrySize2 = ReadInt(file, "entrySize2", 512);
    entrySize3 = ReadInt(file, "entrySize3", 1200);
    // Repeated here because midiBuffSize may hold values from an earlier load, which must not
    // serve as defaults.
    static const int kMidiDefaults[10] = {100, 100, 1000, 1000, 10000, 65000, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        std::string key = "midiBuffSize" + std::to_string(i);
        midiBuffSize[i] = ReadInt(file, key.c_str(), kMidiDefaults[i]);
    }

    confirmdac = ReadBool(file, "confirmdac", 1);
    requiredac = ReadBool(file, "requiredac", 0);
    confirmmidi = ReadBool(file, "confirmmidi", 0);
    usemidi = ReadBool(file, "usemidi", 1);
    useaudio = ReadBool(file, "useaudio", 1);
    confirmredbook = ReadBool(file, "confirmredbook", 0);
    titlebar = ReadBool(file, "titlebar", 1);
    titlebarfixed = ReadBool(file, "titlebarfixed", 0);
    lockmain = ReadBool(file, "lockmain", 0);
    lockaudio = ReadBool(file, "lockaudio", 0);
    showmem = ReadBool(file, "showmem", 0);
    shownews = ReadBool(file, "shownews", 0);
    doppctest = ReadBool(file, "doppctest", 1);
    allowresize = ReadBool(file, "allowresize", 1);
    allowtruecolor = ReadBool(file, "allowtruecolor", 1);
    trapclose = ReadBool(file, "trapclose", 1);
    colorcursor = ReadBool(file, "colorcursor", 0);
    maximized = ReadBool(file, "maximized", 0);
    enableMidi = ReadBool(file, "enableMidi", 0);
    leakCheck = ReadBool(file, "leakCheck", 0);
    maxMemLockable = ReadBool(file, "maxMemLockable", 1);
    useDirectSound = ReadBool(file, "useDirectSound", 1);
    smoothCursor = ReadBool(file, "smoothCursor", 1);
    useDirectDraw = ReadBool(file, "useDirectDraw", 1);

    // ReadToken leaves its output alone when the key is missing, so without the clear an earlier
    // name would survive.
    resMap.clear();
    ReadToken(file, "resMap", 0, resMap);

    // Must follow both reads, since it overrides what the file says: without colorcursor,
    // smoothCursor ends up 0.
    if (!colorcursor)
        smoothCursor = 0;
    // A nonzero forceppc likewise overrides doppctest=F.
    if (forceppc)
        doppctest = 1;
}
