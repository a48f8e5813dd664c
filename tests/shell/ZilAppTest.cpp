/*
 * Drives the Windows application through Init, Run and destruction and compares the logged steps
 * with fixed orders. NotedApp overrides the factories so that they append names to gSteps, and
 * several managers it makes log their destructors as well, so one list shows both creation and
 * tear-down. Init fills the global manager pointers and destroying the application clears them,
 * which is why tests empty gSteps between the two phases. Other tests look at the save sections,
 * the first palette, the loading cursor, fatal ends and the DLL table. The managers are shared
 * globals, so a test that makes them must also have them taken down before it ends.
 */
#include "ZilApp.h"
#include "ArenaMemoryMgr.h"
#include "ClassTable.h"
#include "Config.h"
#include "DiskErrorMgr.h"
#include "EventMgr.h"
#include "FatalHook.h"
#include "FramePresentation.h"
#include "GameWindowClass.h"
#include "KernelErrorMgr.h"
#include "KernelInterface.h"
#include "Message.h"
#include "RandomSeed.h"
#include "ResourceFiles.h"
#include "ResourceMgr.h"
#include "Sandbox.h"
#include "SaveGame.h"
#include "SaveSection.h"
#include "Script.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "TimeMgr.h"
#include "WinMouse.h"
#include "WinMultiGraphMgr.h"
#include "WinPalMgr.h"
#include "WindowsSettings.h"

#include "winapi/HostWindows.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Lives outside the fixture because manager destructors and the captureless service hooks write to
// it as well. SetUp empties it for each fixture test.
std::vector<std::string> gSteps;

// Managers that note their end.
struct NotedTime : WinTimeMgr {
    NotedTime() : WinTimeMgr(false) {}
    ~NotedTime() override { gSteps.push_back("~time"); }
};
struct NotedEvents : WinEventMgr {
    NotedEvents() : WinEventMgr(false) {}
    ~NotedEvents() override { gSteps.push_back("~events"); }
};
struct NotedErrors : KernelErrorMgr {
    // Only logs and doesn't call the base, so no message file is needed. Its entry comes right
    // after "errors", as Init calls it once the manager is made.
    void LoadMessages() override { gSteps.push_back("messages"); }
    ~NotedErrors() override { gSteps.push_back("~errors"); }
};
struct NotedDiskErrors : DiskErrorMgr {
    ~NotedDiskErrors() override { gSteps.push_back("~diskerrors"); }
};
struct NotedPalette : WinPalMgrTrue {
    ~NotedPalette() override { gSteps.push_back("~palette"); }
};
struct NotedGraphics : WinMultiGraphMgr {
    NotedGraphics() : WinMultiGraphMgr(640, 480, 5, 1, 0, 1, 0) {}
    ~NotedGraphics() override { gSteps.push_back("~graphics"); }
};
// Two of these exist at a time, so each carries its own name for the log. The pointer is kept as
// given and read in the destructor, so it must outlive the object; string literals do.
struct NotedMouse : WinMouse {
    explicit NotedMouse(const char* n) : name(n) {}
    ~NotedMouse() override { gSteps.push_back(std::string("~") + name); }
    const char* name;
};

// The Windows application with every factory noted in call order.
class NotedApp : public WinZilApp {
public:
    // These five steps only log and leave out the base work. The real InitPalette is therefore
    // tested on a plain WinZilApp further down.
    void InitComplete() override { gSteps.push_back("InitComplete"); }
    void InitSystem() override { gSteps.push_back("InitSystem"); }
    void InitPalette() override { gSteps.push_back("InitPalette"); }
    void InitExtra() override { gSteps.push_back("InitExtra"); }
    void StartSound() override { gSteps.push_back("StartSound"); }
    AudioMgr* MakeAudioMgr() override { return Note("audio", WinZilApp::MakeAudioMgr()); }
    Config* MakeConfig(int c, char** t) override {
        return Note("config", WinZilApp::MakeConfig(c, t));
    }
    DiskErrorMgr* MakeDiskErrorMgr() override {
        return Note("diskerrors", static_cast<DiskErrorMgr*>(new ("Test", 1) NotedDiskErrors));
    }
    EventMgr* MakeEventMgr() override {
        return Note("events", static_cast<EventMgr*>(new ("Test", 2) NotedEvents));
    }
    TextMgr* MakeTextMgr() override { return Note("text", WinZilApp::MakeTextMgr()); }
    KernelObject* MakeExtraMgr() override { return Note("extra", WinZilApp::MakeExtraMgr()); }
    MulGraphMgr* MakeGraphicsMgr() override {
        return Note("graphics", static_cast<MulGraphMgr*>(new ("Test", 10) NotedGraphics));
    }
    PaletteMgr* MakePaletteMgr() override {
        return Note("palette", static_cast<PaletteMgr*>(new ("Test", 9) NotedPalette));
    }
    // No kernel heap is sized here: the memory manager takes an area of its own.
    MemoryMgr* MakeMemoryMgr() override {
        return Note("memory", static_cast<MemoryMgr*>(new ("Test", 7) ArenaMemoryMgr(1024 * 1024)));
    }
    WinMouse* MakeMouse() override {
        // Both globals are set here, while only the system mouse is returned and becomes gMouse.
        // Three pointers thus name two objects, and the tear-down order expects each object to be
        // destroyed once.
        gColorMouse = new ("Test", 3) NotedMouse("colormouse");
        gSystemMouse = new ("Test", 4) NotedMouse("systemmouse");
        return Note("mouse", gSystemMouse);
    }
    KernelErrorMgr* MakeErrorMgr() override {
        return Note("errors", static_cast<KernelErrorMgr*>(new ("Test", 5) NotedErrors));
    }
    ResourceMgr* MakeResourceMgr() override {
        return Note("resources", WinZilApp::MakeResourceMgr());
    }
    TimeMgr* MakeTimeMgr() override {
        return Note("time", static_cast<TimeMgr*>(new ("Test", 6) NotedTime));
    }

private:
    // The manager is made before the call, as an argument, so anything logged during its
    // construction would come ahead of its name. The pointer is handed on untouched.
    template <class T> static T* Note(const char* name, T* made) {
        gSteps.push_back(name);
        return made;
    }
};

class ZilAppTest : public ::testing::Test {
protected:
    Sandbox mSandbox;
    void SetUp() override {
        // An install holds its volume set; this one has no resources.
        std::string error;
        ASSERT_TRUE(WriteVolumeSet(mSandbox.InstallDir(), 0, ResVolumeWriter(), &error)) << error;
        mSandbox.WriteInstallFile("RESOURCE.WIN", "patchDir = .\nresMap = .\n");
        gConfigFileName = "RESOURCE.WIN";
        gSteps.clear();
        gShellServices = ShellServices{};
        // These two hooks put "room 0" into the creation order and "vmdclose" into the tear-down
        // order; neither entry comes from a factory.
        gShellServices.loadRoomChunk = [](int room) {
            gSteps.push_back("room " + std::to_string(room));
        };
        gShellServices.vmdClose = [] { gSteps.push_back("vmdclose"); };
        HostResetWindows();
        RegisterGameWindowClass();
    }
    void TearDown() override {
        gShellServices = ShellServices{};
        HostResetWindows();
    }
};

// The order carries dependencies worth keeping in mind when a step is moved: the configuration is
// there before the resource manager, and the palette manager before the graphics manager and
// InitPalette.
const std::vector<std::string> kInitOrder = {
    "diskerrors", "errors",      "messages",  "extra",     "memory",     "config",      "time",
    "InitSystem", "audio",       "resources", "events",    "room 0",     "palette",     "graphics",
    "text",       "InitPalette", "mouse",     "InitExtra", "StartSound", "InitComplete"};

// Largely the reverse of creation, with the two error managers last so that they outlive the
// others listed. Time is an exception, as it goes before managers made after it. Audio, text,
// configuration, resources and memory have no noted destructor and so leave no entry here.
const std::vector<std::string> kTearDownOrder = {"vmdclose",     "~time",     "~colormouse",
                                                 "~systemmouse", "~graphics", "~palette",
                                                 "~events",      "~errors",   "~diskerrors"};

} // namespace

TEST_F(ZilAppTest, InitMakesTheManagersInOrder) {
    // Allocated with new so that the test picks the moment of tear-down, which the application's
    // destructor performs.
    auto* app = new NotedApp;
    char* table[2] = {nullptr, nullptr};
    winPatchDir = "EXTRA";
    app->Init(1, table);
    // Cleared straight after Init because it is a global and would add a patch folder to later
    // tests.
    winPatchDir.clear();
    EXPECT_EQ(gSteps, kInitOrder);
    EXPECT_NE(gDiskErrorMgr, nullptr);
    EXPECT_NE(gErrorMgr, nullptr);
    EXPECT_NE(gTimeMgr, nullptr);
    EXPECT_NE(gEventMgr, nullptr);
    EXPECT_EQ(gMouse, gSystemMouse);
    EXPECT_NE(gSaveGame, nullptr);
    EXPECT_NE(gGraphMgr, nullptr);
    ASSERT_NE(gConfig, nullptr);
    // One value comes from winPatchDir and one from the "." in RESOURCE.WIN.
    ASSERT_EQ(GetConfigCount("patchDir"), 2);
    EXPECT_STREQ(GetConfigString("patchDir", 0), "EXTRA"); // in front of the file's value
    // Drops the creation steps so that the comparison below sees the tear-down alone.
    gSteps.clear();
    delete app;
    EXPECT_EQ(gSteps, kTearDownOrder);
    EXPECT_EQ(gTimeMgr, nullptr);
    EXPECT_EQ(gEventMgr, nullptr);
    EXPECT_EQ(gErrorMgr, nullptr);
    EXPECT_EQ(gSaveGame, nullptr);
    EXPECT_EQ(gConfig, nullptr);
    EXPECT_EQ(gMouse, nullptr);
    EXPECT_EQ(gPaletteMgr, nullptr);
    EXPECT_EQ(gGraphMgr, nullptr);
}

// What each section of a kernel save streams once the kernel is made, and nothing after it
// is gone.
TEST_F(ZilAppTest, TheManagersStandInTheSectionsOfAKernelSave) {
    auto* app = new NotedApp;
    char* table[2] = {nullptr, nullptr};
    app->Init(1, table);
    ASSERT_NE(gResourceMgr, nullptr);
    // Filled after Init, because the pointers are copied at this moment and would otherwise still
    // be null.
    const std::pair<SaveSection, KernelObject*> standing[] = {
        {SaveSection::Memory, gMemoryMgr},
        {SaveSection::Event, gEventMgr},
        {SaveSection::Palette, gPaletteMgr},
        {SaveSection::Graphics, gGraphMgr},
        {SaveSection::Error, gErrorMgr},
        {SaveSection::Random, &gRandomSeed},
        {SaveSection::Message, &TheMessageSaver()},
        {SaveSection::Time, gTimeMgr},
        {SaveSection::ClassTable, &TheClassTableSaver()},
        {SaveSection::Script, &TheScriptSaver()},
    };
    for (const auto& [section, object] : standing) {
        SCOPED_TRACE(static_cast<uint32_t>(section));
        // Needed before the comparison: two null pointers would be equal and hide a manager that
        // was never made.
        ASSERT_NE(nullptr, object);
        EXPECT_EQ(object, SaveSectionObject(section));
    }
    // The sections of the parts not made here.
    EXPECT_NE(nullptr, SaveSectionObject(SaveSection::GlobalVars));
    EXPECT_NE(nullptr, gSaveGameHooks.startPMachine) << "a restore restarts the script machine";
    for (SaveSection section : {SaveSection::Quiet, SaveSection::Sound})
        EXPECT_EQ(nullptr, SaveSectionObject(section));
    delete app;
    // Covers objects that aren't managers too. gRandomSeed still exists after the delete, so its
    // section is empty only if tear-down takes the entry out.
    for (SaveSection section : kSaveWalk)
        EXPECT_EQ(nullptr, SaveSectionObject(section));
    EXPECT_EQ(nullptr, gSaveGameHooks.startPMachine);
}

TEST_F(ZilAppTest, InitPaletteShowsBlackWithWhiteAt255) {
    auto* palette = new ("Test", 8) WinPalMgrTrue;
    // Init isn't run in this test, so the palette manager is installed by hand.
    gPaletteMgr = palette;
    DibHeader frame;
    BuildDibHeader(frame, 640, 480, true);
    // Once added, the header has the palette's colours written into its bmiColors, which the
    // checks on frame rely on.
    palette->AddBitmap(&frame, nullptr);
    // Declared after frame, so it is destroyed first and the palette manager goes while the header
    // still exists.
    WinZilApp app;
    app.InitPalette();
    EXPECT_EQ(palette->GetCurrent()[255], (PalColor{255, 255, 255, 1}));
    EXPECT_EQ(palette->GetCurrent()[0], (PalColor{0, 0, 0, 0}));
    EXPECT_EQ(frame.info.bmiColors[255].rgbRed, 255);
    EXPECT_EQ(frame.info.bmiColors[0].rgbRed, 0);
    palette->DeleteBitmap(&frame, nullptr);
    // The application's tear-down destroys the palette manager.
}

TEST_F(ZilAppTest, AFatalEndInsideTheGameStillTearsDownInOrder) {
    // The lambda has no return statement because Fatal doesn't come back.
    gShellServices.gameMain = [](int, char**) -> int {
        EXPECT_EQ(gameRunning, 1);
        KernelErrorMgr::Fatal("deep inside the game");
    };
    auto* app = new NotedApp;
    char* table[2] = {nullptr, nullptr};
    EXPECT_FATAL(RunApplicationWith(*app, 1, table), 255, "deep inside the game");
    // EXPECT_FATAL stops the end from leaving the process, so the application is still current and
    // its managers are still standing.
    EXPECT_EQ(CurrentApplication(), app);
    gSteps.clear();
    delete app; // what the exit does
    EXPECT_EQ(gSteps, kTearDownOrder);
    EXPECT_EQ(CurrentApplication(), nullptr);
    // The entry never returned, so the flag is put back by hand for the tests that follow.
    gameRunning = 0;
}

TEST_F(ZilAppTest, RunMarksTheGameRunningAroundTheEntry) {
    gShellServices.gameMain = [](int count, char**) {
        gSteps.push_back("game " + std::to_string(gameRunning) + " " + std::to_string(count));
        return 7;
    };
    NotedApp app;
    // The count of 2 covers slot 0 and "-X"; the closing null isn't counted. The log line "game 1
    // 2" is the running flag followed by this count.
    char* table[3] = {nullptr, const_cast<char*>("-X"), nullptr};
    EXPECT_EQ(app.Run(2, table), 7);
    EXPECT_EQ(gSteps.back(), "game 1 2");
    EXPECT_EQ(gameRunning, 0);
}

TEST_F(ZilAppTest, TheCursorOptionHoldsTheLoadingCursorViewLocked) {
    ResVolumeWriter set0;
    // Replaces the fixture's empty volume set with one that holds the view named by the -c958
    // option.
    set0.Add(0, 958, "cursor view");
    std::string error;
    ASSERT_TRUE(WriteVolumeSet(mSandbox.InstallDir(), 0, set0, &error)) << error;
    mSandbox.WriteInstallFile("RESOURCE.WIN", "patchDir = .\nresMap = .\n");
    auto* app = new NotedApp;
    char* table[3] = {nullptr, const_cast<char*>("-c958"), nullptr};
    app->Init(2, table);
    ASSERT_NE(gResourceMgr, nullptr);
    EXPECT_TRUE(gResourceMgr->LoadingCursorOn());
    EXPECT_EQ(gResourceMgr->LoadingCursorView(), 958);
    const uint16_t view = gResourceMgr->Find(0, 958);
    // A handle of 0 would mean the view wasn't found, and the descriptor lookup below needs a real
    // one.
    ASSERT_NE(view, 0);
    // A locked block is recognised by its cleared movable flag.
    EXPECT_EQ(gMemoryMgr->Descriptor(view).flags & kMemMovable, 0u);
    delete app;
    EXPECT_EQ(gResourceMgr, nullptr);
}

TEST_F(ZilAppTest, AnEndOnAnotherThreadLeavesTheManagersAlone) {
    auto* app = new NotedApp;
    char* table[2] = {nullptr, nullptr};
    app->Init(1, table);
    gSteps.clear();
    std::thread other([app] { delete app; });
    // Joined before the log is read, so the two threads never touch gSteps at the same time.
    other.join();
    EXPECT_TRUE(gSteps.empty());
    EXPECT_NE(gTimeMgr, nullptr);
    // Never initialised, yet its destructor removes the managers, since tear-down works on the
    // globals and not on what this object made.
    NotedApp cleanup; // the main thread's tear-down takes them down
}

TEST_F(ZilAppTest, InitMakesAPresentationFailureAKernelEndAtOnce) {
    // Installs a handler that throws something else. If Init didn't replace it, EXPECT_FATAL would
    // meet the wrong exception.
    const PresentationFatalEnd previous = SetPresentationFatalEnd(
        [](int, const std::string&) { throw std::logic_error("not the kernel's end"); });
    auto* app = new NotedApp;
    char* table[2] = {nullptr, nullptr};
    app->Init(1, table);
    EXPECT_FATAL(CreatePresentation(nullptr, 640, 480), 1, "Failed to initialize Direct3D");
    delete app;
    // Init left its own handler in place, so the one from before the test is put back last.
    SetPresentationFatalEnd(previous);
}

TEST(WinDllTable, FindsByNameAndFreeSlots) {
    for (int i = 0; i < 10; ++i) {
        std::snprintf(gWinDlls[i].name, sizeof gWinDlls[i].name, "LIB%d.DLL", i);
        // Made-up, non-null values that mark a slot as taken; they are never loaded or called.
        gWinDlls[i].module = reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x1000 + i));
    }
    // The stored name is upper case, so this also shows that case is ignored. The position arrives
    // separately in gWinDllIndex.
    EXPECT_EQ(FindWinDll("lib7.dll"), 1);
    EXPECT_EQ(gWinDllIndex, 7);
    EXPECT_EQ(FindWinDll("OTHER.DLL"), 0);
    EXPECT_EQ(FindFreeWinDllSlot(), 0);
    gWinDlls[4].module = nullptr;
    gWinDlls[4].name[0] = '\0';
    EXPECT_EQ(FindFreeWinDllSlot(), 1);
    EXPECT_EQ(gWinDllIndex, 4);
    // Removes the made-up modules, which would otherwise stay in the global table for later tests.
    for (WinDll& d : gWinDlls)
        d = WinDll{};
}

namespace {
// Notes whether the service object already exists when the first manager is made.
class ServiceCheckingApp : public NotedApp {
public:
    DiskErrorMgr* MakeDiskErrorMgr() override {
        // Disk errors head the creation order, so this is the earliest point at which a factory
        // can look.
        madeBeforeManagers = GetKernelInterface() != nullptr && gErrorMgr == nullptr;
        return NotedApp::MakeDiskErrorMgr();
    }
    bool madeBeforeManagers = false;
};
} // namespace

TEST_F(ZilAppTest, TheServiceObjectLivesFromTheFirstStepOfInitToTheLastOfTearDown) {
    // Shows that no earlier test left a service object behind, without which the later checks
    // would prove little.
    EXPECT_EQ(GetKernelInterface(), nullptr);
    auto* app = new ServiceCheckingApp;
    char* table[2] = {nullptr, nullptr};
    app->Init(1, table);
    EXPECT_TRUE(app->madeBeforeManagers);
    ASSERT_NE(GetKernelInterface(), nullptr);
    EXPECT_EQ(GetKernelInterface()->IsHiRes(), 1);
    delete app;
    EXPECT_EQ(GetKernelInterface(), nullptr);
}
