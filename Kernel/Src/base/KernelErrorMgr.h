// The kernel's reporter of errors, questions and debug text.
//
// Report entry points are static: they reach the one instance (the error-manager
// singleton) when it exists, and report through a plain box or stderr otherwise.
// Arguments are typed (see ZilFormat.h), so message texts from the message file are
// filled only with what the caller passed.
//
// Numbered messages come from the message file "MORVEK.ERR": an entry starts at a line
// beginning with two backslashes and the message number; its text is the lines up to the
// next such line, less the final line feed. Messages 1 to 24 are read once into a cache,
// the others from the file at each request.
#pragma once

#include "FatalError.h"
#include "KernelCursor.h"
#include "KernelObject.h"
#include "SaveSection.h"
#include "ZilFormat.h"

#include <span>
#include <string>
#include <vector>

// A typed argument list for a report, alive for the call (one spare slot so that an
// empty list is a valid array).
#define ZIL_ARGS(args)                                                                             \
    const FormatArg zilArgList[sizeof...(args) + 1] = {FormatArg(args)..., FormatArg(0)};          \
    const std::span<const FormatArg> zilArgs(zilArgList, sizeof...(args))

class KernelErrorMgr : public KernelObject {
public:
    static constexpr int kCachedMessages = 24;
    static constexpr size_t kMessageCapacity = 259; // characters of one message text
    static constexpr size_t kPanicCapacity = 1000;  // the panic text keeps its newest ones
    static constexpr size_t kQuitCapacity = 256;

    explicit KernelErrorMgr(const char* messageFileName = "MORVEK.ERR");
    ~KernelErrorMgr() override;

    template <class... A> static int Alert(const char* format, const A&... args) {
        ZIL_ARGS(args);
        return Report(Kind::Alert, nullptr, 0, 0, format, zilArgs);
    }
    template <class... A>
    static int AlertAt(const char* file, int line, const char* format, const A&... args) {
        ZIL_ARGS(args);
        return Report(Kind::Alert, file, line, 0, format, zilArgs);
    }
    template <class... A>
    static int AlertNumAt(const char* file, int line, FatalError number, const A&... args) {
        ZIL_ARGS(args);
        return Report(Kind::Alert, file, line, number, nullptr, zilArgs);
    }
    template <class... A> [[noreturn]] static void Fatal(const char* format, const A&... args) {
        ZIL_ARGS(args);
        Report(Kind::Fatal, nullptr, 0, 0, format, zilArgs);
        Unreachable();
    }
    template <class... A>
    [[noreturn]] static void FatalAt(const char* file, int line, const char* format,
                                     const A&... args) {
        ZIL_ARGS(args);
        Report(Kind::Fatal, file, line, 0, format, zilArgs);
        Unreachable();
    }
    template <class... A> [[noreturn]] static void FatalNum(FatalError number, const A&... args) {
        ZIL_ARGS(args);
        Report(Kind::Fatal, nullptr, 0, number, nullptr, zilArgs);
        Unreachable();
    }
    template <class... A>
    [[noreturn]] static void FatalNumAt(const char* file, int line, FatalError number,
                                        const A&... args) {
        ZIL_ARGS(args);
        Report(Kind::Fatal, file, line, number, nullptr, zilArgs);
        Unreachable();
    }
    template <class... A> static void DebugPrint(const char* format, const A&... args) {
        ZIL_ARGS(args);
        Report(Kind::Debug, nullptr, 0, 0, format, zilArgs);
    }

    enum class Kind { Alert, Fatal, Debug };
    // Builds the report text and hands it to AlertBox, FatalBox or DebugText. A number
    // above 0 selects a numbered message (format is then ignored). Alerts return 1 for Yes.
    static int Report(Kind kind, const char* file, int line, int number, const char* format,
                      std::span<const FormatArg> args);

    // Overridable operations (slot order after the kernel object's).
    // Fills the message cache; a message file that can't be found is fatal.
    virtual void LoadMessages();
    virtual void GetMessage(int number, std::string& text);
    virtual void Reserved9(int, int) {}
    // A Yes/No box with the caption "Alert"; 1 for Yes.
    virtual int AlertBox(const std::string& text);
    // Gathers the report into the panic text and ends the program with exit code 255.
    [[noreturn]] virtual void FatalBox(const std::string& text);
    virtual void DebugText(const std::string& text);

    void SaveRestore(SaveStream* stream, int saving) override;

    void SetQuitStr(const std::string& text);
    const char* QuitText() const { return mQuitText; }
    const std::string& PanicText() const { return mPanicText; }
    const std::string& MessageFileName() const { return mMessageFileName; }
    const std::string& MessageFilePath() const { return mMessagePath; }
    size_t CachedMessageCount() const { return mCache.size(); }

    // The script machine tells the fatal report where it is (script number and the offset
    // of the current instruction in that script's code); without it both read as 0.
    using ScriptPositionFn = void (*)(uint32_t& script, uint32_t& offset);
    static void SetScriptPositionSource(ScriptPositionFn fn);
    // The cursor hidden while an alert box is up (none while unset).
    static void SetCursorSource(CursorSource source);

    // Ends a fatal report: through the tear-down from the main thread, at once (stderr,
    // exit code 255, no second tear-down) during the tear-down or from another thread.
    [[noreturn]] static void EndFatal(const std::string& report, const std::string& panic);
    // True once the process runs its exit-time tear-down.
    static bool TearingDown();

private:
    [[noreturn]] static void Unreachable();
    void AppendPanic(const std::string& text);

protected:
    std::string mPanicText;
    std::string mMessageFileName;
    std::string mMessagePath;
    std::vector<std::string> mCache;
    char mQuitText[kQuitCapacity + 1] = {};
    char mSecondText[kQuitCapacity + 1] = {};

private:
    SaveSectionEntry mSaveSection{SaveSection::Error, this};
};

// Formats and writes a debug text to the debug output channel; returns its length.
int DebugPrintText(const std::string& text);
template <class... A> int DebugPrintf(const char* format, const A&... args) {
    return DebugPrintText(ZilFormatArgs(format, args...));
}

// Appends formatted text to the dump file "DUMP.TXT" in the save folder. The first call
// of a run asks whether an existing dump file is overwritten. A null format only asks.
void DumpPrintText(const char* text);
template <class... A> void DumpPrint(const char* format, const A&... args) {
    if (format == nullptr)
        DumpPrintText(nullptr);
    else
        DumpPrintText(ZilFormatArgs(format, args...).c_str());
}
// The dump file's path, and a fresh start (the next DumpPrint asks again).
std::string DumpFilePath();
void DumpPrintRestart();
