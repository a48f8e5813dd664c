// Provisional error reporter: formats reports, ends fatal ones through KernelExit and
// answers alerts with No. The full reporter (message file, panic text, boxes) replaces it.
#include "KernelErrorMgr.h"

#include "DebugOut.h"
#include "KernelExit.h"
#include "Singletons.h"

#include <cstdio>

KernelErrorMgr::KernelErrorMgr() = default;
KernelErrorMgr::~KernelErrorMgr() = default;

// A number above 0 selects the text from GetMessage and leaves format unused; otherwise format is
// expanded, with null read as empty. The place is added only when file is given. Without a
// gErrorMgr an alert answers 0 and debug text goes straight to DebugPrintText.
int KernelErrorMgr::Report(Kind kind, const char* file, int line, int number, const char* format,
                           std::span<const FormatArg> args) {
    std::string text;
    if (number > 0) {
        // The GetMessage of this class leaves the message empty, so number 7 gives just "Error 7:
        // ".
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
        return gErrorMgr ? gErrorMgr->AlertBox(text) : 0;
    case Kind::Fatal:
        if (gErrorMgr != nullptr)
            gErrorMgr->FatalBox(text);
        // Reached without a manager, or when FatalBox comes back, so a fatal report still ends
        // here.
        KernelExit(255, text);
    case Kind::Debug:
        if (gErrorMgr != nullptr)
            gErrorMgr->DebugText(text);
        else
            DebugPrintText(text);
        return 0;
    }
    return 0;
}

void KernelErrorMgr::LoadMessages() {}

void KernelErrorMgr::GetMessage(int, std::string& text) { text.clear(); }

int KernelErrorMgr::AlertBox(const std::string& text) {
    std::fprintf(stderr, "Alert: %s\n", text.c_str());
    return 0;
}

void KernelErrorMgr::FatalBox(const std::string& text) { KernelExit(255, text); }

void KernelErrorMgr::DebugText(const std::string&) {}

// Keeps at most the first 256 bytes; a shorter text is kept whole.
void KernelErrorMgr::SetQuitStr(const std::string& text) { mQuitText = text.substr(0, 256); }

void KernelErrorMgr::Unreachable() { KernelExit(255); }

// Returns the length of the text in bytes.
int DebugPrintText(const std::string& text) {
    DebugOut(text, 620, 400, 140, 200, 50);
    return static_cast<int>(text.size());
}
