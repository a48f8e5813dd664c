/*
 * Checks the error reporter from its message file to the boxes and text it produces. The fixture
 * writes a message file into a sandbox, builds a reporter over it, installs it as gErrorMgr and
 * loads the messages; the tests then raise reports through the static KernelErrorMgr calls.
 * EXPECT_FATAL compares the exit code and text of fatal reports, while ScriptedBoxes supplies the
 * answers to alerts and records the boxes shown. As gErrorMgr is a plain pointer shared by all
 * this, it must be cleared or replaced before its reporter goes away.
 */
#include "KernelErrorMgr.h"
#include "FatalHook.h"
#include "Sandbox.h"
#include "SaveGame.h"
#include "ScriptedBoxes.h"
#include "Singletons.h"
#include "WinErrorMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <thread>

namespace {

std::unique_ptr<KernelErrorMgr> MakeReporter(const char* file) {
    return std::unique_ptr<KernelErrorMgr>(new ("Test", __LINE__) KernelErrorMgr(file));
}

std::string Entries(int from, int to) {
    std::string text;
    for (int n = from; n <= to; ++n)
        text += "\\\\ " + std::to_string(n) + "\ntext " + std::to_string(n) + "\n";
    return text + "\\\\ 0\n";
}

class ErrorMgrTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the global pointer is cleared while mgr
    // still exists. The running flag and the script position source are reset too, as they would
    // otherwise carry over into the next test.
    ~ErrorMgrTest() override {
        gErrorMgr = nullptr;
        gameRunning = 0;
        KernelErrorMgr::SetScriptPositionSource(nullptr);
    }
    // A reporter over a message file of the given text, installed as gErrorMgr.
    KernelErrorMgr& Reporter(const std::string& file) {
        path = sandbox.WriteInstallFile("MORVEK.ERR", file).string();
        // A second call within a test deletes the earlier reporter here, so a reference returned
        // by the first call must not be used afterwards.
        mgr = MakeReporter(path.c_str());
        gErrorMgr = mgr.get();
        mgr->LoadMessages();
        return *mgr;
    }
    // The reporter over the shipped message file, installed under its own name.
    KernelErrorMgr& Shipped() {
        path = sandbox
                   .WriteInstallFile("MORVEK.ERR",
                                     Sandbox::ReadFile(BELMOR_SOURCE_DIR "/data/MORVEK.ERR"))
                   .string();
        // Passes the bare name, not the full path, so the file has to be found in the install
        // directory.
        mgr = MakeReporter("MORVEK.ERR");
        gErrorMgr = mgr.get();
        mgr->LoadMessages();
        return *mgr;
    }
    std::string Message(int n) {
        std::string text;
        gErrorMgr->GetMessage(n, text);
        return text;
    }

    Sandbox sandbox;
    std::string path;
    std::unique_ptr<KernelErrorMgr> mgr;
};

TEST_F(ErrorMgrTest, EntriesRunToTheNextMarkerLine) {
    // Covers text before the first marker, a comment behind a number, an empty entry, a tab before
    // a number, a CR LF line end and a last entry with no marker after it.
    Reporter("header lines are no entry\n"
             "\\\\ 27 a comment on the marker line\nabc\ndef\n"
             "\\\\ 28\n"
             "\\\\\t 30\nthirty %d\r\nline\n"
             "\\\\ 31\nno marker after this entry\n");
    // Inner line breaks are kept, while the one before the next marker is dropped.
    EXPECT_EQ("abc\ndef", Message(27));
    EXPECT_EQ("", Message(28));
    EXPECT_EQ("thirty %d\nline", Message(30));
    // Entry 31 is in the file, but without a closing marker it is reported just like number 99,
    // which is absent.
    EXPECT_EQ("Error                                  # 31 not found in file " + path, Message(31));
    EXPECT_EQ("Error                                  # 99 not found in file " + path, Message(99));
    // Texts are cut at 259 characters.
    Reporter("\\\\ 40\n" + std::string(300, 'x') + "\n\\\\ 0\n");
    EXPECT_EQ(std::string(259, 'x'), Message(40));
}

TEST_F(ErrorMgrTest, MessagesOneTo24AreCachedUpToTheFirstGap) {
    KernelErrorMgr& all = Reporter(Entries(1, 26));
    // The file holds 26 entries, but the cache stops at 24.
    EXPECT_EQ(24u, all.CachedMessageCount());
    EXPECT_EQ("text 24", Message(24));
    EXPECT_EQ("text 7", Message(7));
    // Number 5 is missing, so caching ends at 4. The first part also ends with a 0 marker in
    // mid-file, and entry 30 behind it must still be found.
    KernelErrorMgr& gap = Reporter(Entries(1, 4) + Entries(6, 30));
    EXPECT_EQ(4u, gap.CachedMessageCount());
    EXPECT_EQ("text 4", Message(4));
    EXPECT_EQ("", Message(6)); // in the file, but after the gap
    EXPECT_EQ("text 30", Message(30));
    // Numbers above 24 are read from the file at each request.
    sandbox.WriteInstallFile("MORVEK.ERR", "\\\\ 30\nchanged\n\\\\ 0\n");
    EXPECT_EQ("changed", Message(30));
    // The rewritten file no longer has entry 4, so this text can come only from the cache.
    EXPECT_EQ("text 4", Message(4));
}

TEST_F(ErrorMgrTest, AMissingMessageFileIsFatal) {
    mgr = MakeReporter((sandbox.InstallDir() / "NONE.ERR").c_str());
    gErrorMgr = mgr.get();
    EXPECT_FATAL(mgr->LoadMessages(), 255, "Can't find ");
    // kFatalReportPreface could not be read either: the panic text holds the report alone.
    EXPECT_EQ("\nCan't find " + (sandbox.InstallDir() / "NONE.ERR").string(), mgr->PanicText());
}

TEST_F(ErrorMgrTest, NumberedReportsTakeTheShippedTextsAndTheCallersArguments) {
    Shipped();
    EXPECT_FATAL(KernelErrorMgr::FatalNumAt("Rectlist", 40, kFatalRectListFull), 255,
                 "Error 69: The rectangle list is full.\nRectlist(40)");
    EXPECT_FATAL(KernelErrorMgr::FatalNumAt("Memmgr", 7, kFatalBadMemoryHandle, 12), 255,
                 "Error 76: Invalid memory handle 12.\nMemmgr(7)");
    EXPECT_FATAL(
        KernelErrorMgr::FatalNum(kFatalResourceNotRead, "Resource 812.p56 in /x/RESZIL.000"), 255,
        "Error 99: Resource 812.p56 in /x/RESZIL.000 could not be read.");
    // A text whose conversions the caller does not fill keeps them as written.
    EXPECT_FATAL(KernelErrorMgr::FatalNum(kFatalRestoreOverPersistentBlock, "Text"), 255,
                 "replace a Text block (%s) under handle %d, %u bytes.");
    // A number added to FatalError is checked against the shipped file only once it is listed here
    // as well.
    const FatalError numbers[] = {kFatalReportPreface,
                                  kFatalMusicPlayerNotStarted,
                                  kFatalTooManyTimerHandlers,
                                  kFatalMessageResourceTooOld,
                                  kFatalMessageReferenceTooDeep,
                                  kFatalMessageStackFull,
                                  kFatalMessageStackEmpty,
                                  kFatalNotAnObject,
                                  kFatalScreenItemNotInPlane,
                                  kFatalNoSuchPictureCel,
                                  kFatalViewPaletteChanged,
                                  kFatalRectListFull,
                                  kFatalBadMemoryHandle,
                                  kFatalCursorEndWithoutBegin,
                                  kFatalConfigFileNotOpened,
                                  kFatalTitledBoxWithoutTitle,
                                  kFatalNoListItemThere,
                                  kFatalResourceTypeNotLoadable,
                                  kFatalResourceNotRead,
                                  kFatalNoResourceFileOpen,
                                  kFatalResourceFileOfOtherType,
                                  kFatalNoSuchPlane,
                                  kFatalNoPlaneForScreenItem,
                                  kFatalNoSuchLineOrPolygon,
                                  kFatalPolygonTooFewPoints,
                                  kFatalTooManyAvoidPolygons,
                                  kFatalPathTooLong,
                                  kFatalMergeInputTooLong,
                                  kFatalTooManyMergeCrossings,
                                  kFatalMergedPolygonTooLong,
                                  kAlertObjectBlockNotSaved,
                                  kAlertLockedBlockNotSaved,
                                  kFatalRestoreOverPersistentBlock,
                                  kAlertZeroLengthTransition,
                                  kFatalPlaneAlreadyScrolling,
                                  kFatalPlaneScrollsBothWays,
                                  kFatalCompressedDataDamaged,
                                  kFatalCompressedDataShort,
                                  kFatalVolumeHoldsOtherNumber};
    for (FatalError n : numbers) {
        std::string text = Message(n);
        // Both checks are needed: a number up to 24 that lies behind a gap gives an empty text, a
        // higher missing one gives the "not found" text.
        EXPECT_FALSE(text.empty()) << n;
        EXPECT_EQ(std::string::npos, text.find("not found in file")) << n;
    }
}

TEST_F(ErrorMgrTest, AlertsFollowTheAnswers) {
    Shipped();
    // Answers are used in order: Yes makes the first alert return 1, No makes the second return 0.
    ScriptedBoxes boxes({IDYES, IDNO});
    EXPECT_EQ(1, KernelErrorMgr::AlertNumAt("Memmgr", 10, kAlertObjectBlockNotSaved, 33, "Text"));
    EXPECT_EQ(0, KernelErrorMgr::Alert("Go on? %s", "now"));
    ASSERT_EQ(2u, boxes.Shown().size());
    EXPECT_EQ("Alert", boxes.Shown()[0].caption);
    EXPECT_EQ("Error 121: Memory handle 33 (Text) belongs to an object and can't be saved.\n"
              "Go on and save the game without it?\nMemmgr(10)",
              boxes.Shown()[0].text);
    EXPECT_EQ(MB_YESNO | MB_TASKMODAL, boxes.Shown()[0].type);
    // This alert was raised without a name and line, so no position follows its text.
    EXPECT_EQ("Go on? now", boxes.Shown()[1].text);
}

TEST_F(ErrorMgrTest, ThePanicTextGathersFatalReportsAndKeepsTheNewest) {
    KernelErrorMgr& m = Reporter("\\\\ 25\nStopped.\n\\\\ 0\n");
    EXPECT_FATAL(KernelErrorMgr::Fatal("first"), 255, "first");
    EXPECT_FATAL(KernelErrorMgr::FatalAt("Zil", 3, "second %d", 2), 255, "second 2\nZil(3)");
    // Entry 25 is the preface and is put before each report, so it appears once for "first" and
    // once for "second 2".
    EXPECT_EQ("\nStopped.\nfirst\nStopped.\nsecond 2\nZil(3)", m.PanicText());
    std::string longText(1500, 'a');
    // A different last character shows which end of the long text survives the cut.
    longText.back() = 'z';
    EXPECT_FATAL(KernelErrorMgr::Fatal("%s", longText), 255, "aaaz");
    EXPECT_EQ(1000u, m.PanicText().size());
    // The panic text holds 1000 characters. Of the 1500 in this report the last 1000 stay, and the
    // earlier reports and the preface are pushed out.
    EXPECT_EQ(longText.substr(500), m.PanicText());
}

TEST_F(ErrorMgrTest, WhileRunningTheScriptPositionIsAdded) {
    Reporter(Entries(1, 2));
    // The script line is tested with the game marked as running and a position source set; the
    // offset 0x1a is printed in hex as $1a.
    gameRunning = 1;
    KernelErrorMgr::SetScriptPositionSource([](uint32_t& script, uint32_t& offset) {
        script = 12;
        offset = 0x1a;
    });
    EXPECT_FATAL(KernelErrorMgr::Fatal("bad"), 255,
                 "bad\nScript                               # 12 ($1a+)");
}

TEST_F(ErrorMgrTest, AFatalReportOnAnotherThreadEndsAtOnceWithThePanicText) {
    Reporter("\\\\ 25\nStopped.\n\\\\ 0\n");
    std::string seen;
    std::thread other([&] {
        // The exception must be caught on this thread, since one that leaves a thread function
        // ends the whole process.
        try {
            KernelErrorMgr::Fatal("from the loader");
        } catch (const FatalExit& e) {
            seen = e.text;
        }
    });
    other.join();
    // The text carried by the exit is the panic text with its preface, not just the report.
    EXPECT_EQ("\nStopped.\nfrom the loader", seen);
}

TEST_F(ErrorMgrTest, ShutdownShowsThePanicOrTheQuitText) {
    path = sandbox.WriteInstallFile("MORVEK.ERR", "\\\\ 25\nStopped.\n\\\\ 0\n").string();
    struct Case {
        const char* quit;
        const char* fatal;
        const char* caption; // of the box shown, or none
        const char* text;
    } cases[] = {
        {"", nullptr, nullptr, nullptr},
        {"Thanks for playing.", nullptr, "Quit", "Thanks for playing."},
        {"not shown", "broken", "Panic", "\nStopped.\nbroken"},
    };
    for (const Case& c : cases) {
        // Created with plain new because the delete below is the step under test. Messages are not
        // loaded: entry 25 is above the cached range and is read from the file when needed.
        auto* win = new ("Test", __LINE__) WinErrorMgr(path.c_str());
        gErrorMgr = win;
        win->SetQuitStr(c.quit);
        if (c.fatal != nullptr)
            EXPECT_FATAL(KernelErrorMgr::Fatal("%s", c.fatal), 255, c.fatal);
        // Set up after the fatal report and before the delete, so it records just what the
        // destructor shows. The list is empty where no box is expected.
        ScriptedBoxes boxes(c.caption != nullptr ? std::vector<int>{IDOK} : std::vector<int>{});
        delete win;
        EXPECT_EQ(nullptr, gErrorMgr);
        ASSERT_EQ(c.caption != nullptr ? 1u : 0u, boxes.Shown().size());
        if (c.caption != nullptr) {
            // In the last case both texts are set, and the panic text wins over the quit text.
            EXPECT_EQ(c.caption, boxes.Shown()[0].caption);
            EXPECT_EQ(c.text, boxes.Shown()[0].text);
        }
    }
}

TEST_F(ErrorMgrTest, QuitTextsTravelThroughTheSaveStream) {
    KernelErrorMgr& m = Reporter(Entries(1, 2));
    m.SetQuitStr(std::string(300, 'q')); // kept to its capacity
    EXPECT_EQ(std::string(256, 'q'), m.QuitText());
    SaveGame out;
    out.StartMemory();
    m.SaveRestore(&out, 1);
    EXPECT_EQ(514u, out.MemoryBytes().size());
    KernelErrorMgr other(path.c_str());
    SaveGame in;
    // The second reporter starts without a quit text, so a match below can come only from the
    // stream.
    in.StartMemory(out.MemoryBytes());
    other.SaveRestore(&in, 0);
    EXPECT_STREQ(m.QuitText(), other.QuitText());
    EXPECT_FALSE(in.Failed());
}

TEST_F(ErrorMgrTest, DumpPrintAsksOnceWhetherToOverwrite) {
    Reporter(Entries(1, 2));
    std::string dump = DumpFilePath();
    // The file lies in the sandbox's save directory, although the question further down names it
    // C:\DUMP.TXT.
    EXPECT_EQ((sandbox.SaveDir() / "DUMP.TXT").string(), dump);
    DumpPrintRestart();
    DumpPrint("one %d\n", 1); // no file yet: no question
    DumpPrint("two\n");
    EXPECT_EQ("one 1\ntwo\n", Sandbox::ReadFile(dump));
    // Yes drops the two old lines, No keeps them and appends.
    struct Case {
        int answer;
        const char* expected;
    } cases[] = {{IDYES, "three\n"}, {IDNO, "one 1\ntwo\nthree\n"}};
    for (const Case& c : cases) {
        // Puts back the same old content for each case, as the case before has changed the file.
        Sandbox::WriteFile(dump, "one 1\ntwo\n");
        // Without the restart the question would count as answered and the second case would show
        // no box.
        DumpPrintRestart();
        ScriptedBoxes boxes({c.answer});
        DumpPrint(nullptr); // only asks
        // The question was settled by the call before, so this one writes without asking; the box
        // count of 1 below confirms it.
        DumpPrint("three\n");
        EXPECT_EQ(c.expected, Sandbox::ReadFile(dump));
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ(
            "C:\\DUMP.TXT already exists.\rOverwrite? Select YES to overwrite\ror NO to append",
            boxes.Shown()[0].text);
    }
}

TEST_F(ErrorMgrTest, DebugTextGoesToTheDebugChannel) {
    path = sandbox.WriteInstallFile("MORVEK.ERR", Entries(1, 2)).string();
    WinErrorMgr win(path.c_str());
    gErrorMgr = &win;
    ::testing::internal::CaptureStderr();
    KernelErrorMgr::DebugPrint("value %d", 4);
    // The result 5 is the length of "x=ab;" and leaves out the line break that follows it in the
    // captured output.
    EXPECT_EQ(5, DebugPrintf("x=%s;", "ab"));
    EXPECT_EQ("value 4\nx=ab;\n", ::testing::internal::GetCapturedStderr());
    // The reporter is a local object and is destroyed before the fixture clears the pointer, so it
    // is cleared here.
    gErrorMgr = nullptr;
}

} // namespace
