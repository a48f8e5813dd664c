#include "KernelErrorMgr.h"

#include "DebugOut.h"
#include "FileLayer.h"
#include "KernelCursor.h"
#include "KernelExit.h"
#include "PathTranslate.h"
#include "SaveStream.h"
#include "Singletons.h"

#include "winapi/HostPath.h"
#include "winapi/Keyboard.h"
#include "winapi/MessageBox.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<KernelErrorMgr::ScriptPositionFn> gScriptPosition{nullptr};
std::atomic<bool> gTearingDown{false};
CursorSource gAlertCursorSource = nullptr;
bool gInFatal = false; // a fatal end is under way on the main thread

void MarkTearingDown() {
    gTearingDown = true;
}

// Opens the message file through the file layer's search: the name as given, then in the
// program's folder (never along the PATH). Gives the whole text and the path that opened.
bool ReadMessageFile(const std::string& name, std::string& content, std::string& foundPath) {
    if (name.empty())
        return false;
    std::string found;
    int fd = FileSearchOpen(name.c_str(), kHostOpenRead, &found);
    if (fd < 0)
        return false;
    int32_t length = FileLength(fd);
    content.assign(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    int32_t got = length > 0 ? FileRead(fd, content.data(), static_cast<uint32_t>(length)) : 0;
    FileClose(fd);
    content.resize(got > 0 ? static_cast<size_t>(got) : 0);
    foundPath = found;
    return true;
}

bool IsMarkerLine(std::string_view line) {
    return line.size() >= 2 && line[0] == '\\' && line[1] == '\\';
}

// The number on a marker line (after the two backslashes, spaces and tabs); -1 if none.
long MarkerNumber(std::string_view line) {
    size_t i = 2;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    if (i >= line.size() || line[i] < '0' || line[i] > '9')
        return -1;
    long n = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && n < 100000000)
        n = n * 10 + (line[i++] - '0');
    return n;
}

// Finds entry n: the lines after its marker line up to the next marker line, their line
// breaks included, less the final line feed. An entry with no marker line after it is not
// found. Carriage returns before line feeds are dropped (files edited elsewhere).
bool FindMessage(std::string_view file, int number, std::string& text) {
    size_t pos = 0;
    bool inEntry = false;
    std::string collected;
    while (pos < file.size()) {
        size_t end = file.find('\n', pos);
        bool hasBreak = end != std::string_view::npos;
        std::string_view line = file.substr(pos, hasBreak ? end - pos : std::string_view::npos);
        pos = hasBreak ? end + 1 : file.size();
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (IsMarkerLine(line)) {
            if (inEntry) {
                if (!collected.empty())
                    collected.pop_back();
                if (collected.size() > KernelErrorMgr::kMessageCapacity)
                    collected.resize(KernelErrorMgr::kMessageCapacity);
                text = collected;
                return true;
            }
            inEntry = MarkerNumber(line) == number;
            continue;
        }
        if (inEntry) {
            collected.append(line);
            if (hasBreak)
                collected += '\n';
        }
    }
    return false;
}

// A task-modal Yes/No box; the text is turned from the OEM to the ANSI character set. The
// game's cursor is hidden while the box is up.
int ShowAlertBox(const std::string& text) {
    std::string shown = text;
    OemToCharBuffA(shown.c_str(), shown.data(), static_cast<DWORD>(shown.size()));
    KernelCursor* cursor = gAlertCursorSource != nullptr ? gAlertCursorSource() : nullptr;
    if (cursor != nullptr)
        cursor->Hide();
    const int answer =
        MessageBoxA(nullptr, shown.c_str(), "Alert", MB_YESNO | MB_TASKMODAL) == IDYES ? 1 : 0;
    if (cursor != nullptr)
        cursor->Unhide();
    return answer;
}

} // namespace

KernelErrorMgr::KernelErrorMgr(const char* messageFileName)
    : mMessageFileName(messageFileName ? messageFileName : "") {
    // Registered after the application object was built, so it runs before the
    // application's tear-down: a fatal report from there must not start a second exit.
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(MarkTearingDown);
    }
}

KernelErrorMgr::~KernelErrorMgr() {
    if (gErrorMgr == this)
        gErrorMgr = nullptr;
}

int KernelErrorMgr::Report(Kind kind, const char* file, int line, int number, const char* format,
                           std::span<const FormatArg> args) {
    std::string text;
    if (number > 0) {
        std::string message;
        if (gErrorMgr != nullptr)
            gErrorMgr->GetMessage(number, message);
        text = ZilFormatArgs("Error %d: ", number) + ZilFormat(message, args);
    } else {
        text = ZilFormat(format ? format : "", args);
    }
    if (file != nullptr)
        text += ZilFormatArgs("\n%s(%d)", file, line);
    switch (kind) {
    case Kind::Alert:
        return gErrorMgr ? gErrorMgr->AlertBox(text) : ShowAlertBox(text);
    case Kind::Fatal:
        if (gErrorMgr != nullptr)
            gErrorMgr->FatalBox(text);
        EndFatal(text, text);
    case Kind::Debug:
        if (gErrorMgr != nullptr)
            gErrorMgr->DebugText(text);
        else
            DebugPrintText(text);
        return 0;
    }
    return 0;
}

void KernelErrorMgr::LoadMessages() {
    std::string content;
    if (!ReadMessageFile(mMessageFileName, content, mMessagePath)) {
        // A file that is there but does not open is named with what is wrong with it.
        const std::string inProgram = HostProgramFolder() + mMessageFileName;
        for (const std::string& candidate : {mMessageFileName, inProgram}) {
            const std::string problem = FileOpenProblem(candidate.c_str());
            if (!problem.empty() && problem != "it does not exist")
                Fatal("Can't read %s: %s", FileHostPath(candidate.c_str()), problem);
        }
        Fatal("Can't find %s", mMessageFileName);
    }
    mCache.clear();
    for (int n = 1; n <= kCachedMessages; ++n) {
        std::string text;
        if (!FindMessage(content, n, text))
            break;
        mCache.push_back(std::move(text));
    }
}

void KernelErrorMgr::GetMessage(int number, std::string& text) {
    text.clear();
    if (number <= 0)
        return;
    if (number <= kCachedMessages) {
        if (static_cast<size_t>(number) <= mCache.size())
            text = mCache[number - 1];
        return;
    }
    std::string content;
    if (!ReadMessageFile(mMessageFileName, content, mMessagePath))
        return;
    if (!FindMessage(content, number, text))
        text = ZilFormatArgs("Error                                  # %d not found in file %s",
                             number, mMessagePath);
}

void KernelErrorMgr::SetCursorSource(CursorSource source) {
    gAlertCursorSource = source;
}

int KernelErrorMgr::AlertBox(const std::string& text) {
    return ShowAlertBox(text);
}

// The panic text gets a line feed and then the text; it keeps its newest characters.
void KernelErrorMgr::AppendPanic(const std::string& text) {
    mPanicText += '\n';
    mPanicText += text;
    if (mPanicText.size() > kPanicCapacity)
        mPanicText.erase(0, mPanicText.size() - kPanicCapacity);
}

void KernelErrorMgr::FatalBox(const std::string& report) {
    std::string text = report;
    if (gameRunning) {
        uint32_t script = 0;
        uint32_t offset = 0;
        if (ScriptPositionFn where = gScriptPosition.load())
            where(script, offset);
        text += ZilFormatArgs("\nScript                               # %u ($%x+)", script, offset);
    }
    std::string preface;
    GetMessage(kFatalReportPreface, preface);
    if (!preface.empty())
        AppendPanic(preface);
    AppendPanic(text);
    EndFatal(text, mPanicText);
}

void KernelErrorMgr::EndFatal(const std::string& report, const std::string& panic) {
    if (!IsKernelMainThread() || gTearingDown || gInFatal)
        KernelExitNow(255, panic);
    // Under test the exit hook throws; the mark must not outlive that.
    struct Mark {
        Mark() { gInFatal = true; }
        ~Mark() { gInFatal = false; }
    } mark;
    KernelExit(255, report);
}

bool KernelErrorMgr::TearingDown() {
    return gTearingDown;
}

void KernelErrorMgr::DebugText(const std::string&) {}

void KernelErrorMgr::SaveRestore(SaveStream* stream, int saving) {
    stream->SaveRestore(mQuitText, sizeof mQuitText, saving);
    stream->SaveRestore(mSecondText, sizeof mSecondText, saving);
    mQuitText[kQuitCapacity] = '\0';
    mSecondText[kQuitCapacity] = '\0';
}

void KernelErrorMgr::SetQuitStr(const std::string& text) {
    size_t n = text.size() < kQuitCapacity ? text.size() : kQuitCapacity;
    std::memcpy(mQuitText, text.data(), n);
    mQuitText[n] = '\0';
}

void KernelErrorMgr::SetScriptPositionSource(ScriptPositionFn fn) {
    gScriptPosition = fn;
}

void KernelErrorMgr::Unreachable() {
    KernelExit(255);
}

int DebugPrintText(const std::string& text) {
    DebugOut(text, 620, 400, 140, 200, 50);
    return static_cast<int>(text.size());
}

namespace {
bool gDumpAsked = false;
// The program's name for the dump file; the path layer keeps it in the save folder.
const char kDumpFile[] = "C:\\DUMP.TXT";
} // namespace

std::string DumpFilePath() {
    std::string path = kDumpFile;
    return RedirectToSaveFolder(path) ? path : std::string();
}

void DumpPrintRestart() {
    gDumpAsked = false;
}

void DumpPrintText(const char* text) {
    if (!gDumpAsked) {
        gDumpAsked = true;
        if (FileExists(kDumpFile) &&
            KernelErrorMgr::Alert("C:\\DUMP.TXT already exists.\rOverwrite? Select YES to "
                                  "overwrite\ror NO to append"))
            FileDelete(kDumpFile);
    }
    if (text == nullptr)
        return;
    int fd = FileOpen(kDumpFile, kHostOpenWrite | kHostOpenCreate | kHostOpenAppend);
    if (fd < 0)
        return;
    FileWrite(fd, text, static_cast<uint32_t>(std::strlen(text)));
    FileClose(fd);
}
