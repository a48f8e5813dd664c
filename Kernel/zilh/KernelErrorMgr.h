// The kernel's reporter of errors, questions and debug text.
//
// Report entry points are static: they reach the one instance (the error-manager
// singleton) when it exists, and report to stderr and end the program otherwise.
// Arguments are typed (see ZilFormat.h), so message texts from the message file are
// filled only with what the caller passed.
#pragma once

#include "KernelObject.h"
#include "ZilFormat.h"

#include <span>
#include <string>

// A typed argument list for a report, alive for the call (one spare slot so that an
// empty list is a valid array).
#define ZIL_ARGS(args)                                                                         \
    const FormatArg zilArgList[sizeof...(args) + 1] = {FormatArg(args)..., FormatArg(0)};      \
    const std::span<const FormatArg> zilArgs(zilArgList, sizeof...(args))

class KernelErrorMgr : public KernelObject {
public:
    KernelErrorMgr();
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
    template <class... A> static int AlertNumAt(const char* file, int line, int number, const A&... args) {
        ZIL_ARGS(args);
        return Report(Kind::Alert, file, line, number, nullptr, zilArgs);
    }
    template <class... A> [[noreturn]] static void Fatal(const char* format, const A&... args) {
        ZIL_ARGS(args);
        Report(Kind::Fatal, nullptr, 0, 0, format, zilArgs);
        Unreachable();
    }
    template <class... A>
    [[noreturn]] static void FatalAt(const char* file, int line, const char* format, const A&... args) {
        ZIL_ARGS(args);
        Report(Kind::Fatal, file, line, 0, format, zilArgs);
        Unreachable();
    }
    template <class... A> [[noreturn]] static void FatalNum(int number, const A&... args) {
        ZIL_ARGS(args);
        Report(Kind::Fatal, nullptr, 0, number, nullptr, zilArgs);
        Unreachable();
    }
    template <class... A>
    [[noreturn]] static void FatalNumAt(const char* file, int line, int number, const A&... args) {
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
    // above 0 selects a numbered message (format is then ignored).
    static int Report(Kind kind, const char* file, int line, int number, const char* format,
                      std::span<const FormatArg> args);

    // Overridable operations (slot order after the kernel object's).
    virtual void LoadMessages();
    virtual void GetMessage(int number, std::string& text);
    virtual void Reserved9(int, int) {}
    virtual int AlertBox(const std::string& text);
    [[noreturn]] virtual void FatalBox(const std::string& text);
    virtual void DebugText(const std::string& text);

    void SetQuitStr(const std::string& text);

private:
    [[noreturn]] static void Unreachable();

protected:
    std::string mQuitText;
};

// Formats and writes a debug text to the debug output channel; returns its length.
template <class... A> int DebugPrintf(const char* format, const A&... args);
int DebugPrintText(const std::string& text);
template <class... A> int DebugPrintf(const char* format, const A&... args) {
    return DebugPrintText(ZilFormatArgs(format, args...));
}
