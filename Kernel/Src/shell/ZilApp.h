// The application object: its class decides which concrete manager each kernel service
// gets, brings the managers up in a fixed order, runs the game entry and takes
// everything down again. ZilApp holds the order, the run step, the tear-down and the
// platform-neutral factories; WinZilApp fills in the platform's factories.
//
// Each factory slot stays in its place in the order; a slot whose manager this build
// does not have answers none, and the tear-down skips what was never made.
#pragma once

#include "winapi/WinTypes.h"

class AudioMgr;
class Config;
class DiskErrorMgr;
class EventMgr;
class KernelErrorMgr;
class KernelObject;
class MemoryMgr;
class MulGraphMgr;
class PaletteMgr;
class ResourceMgr;
class TextMgr;
class TimeMgr;
class WinMouse;

class ZilApp {
public:
    ZilApp() = default;
    ZilApp(const ZilApp&) = delete;
    ZilApp& operator=(const ZilApp&) = delete;
    // The tear-down.
    virtual ~ZilApp();

    // Init, then the game entry while gameRunning is 1; answers the entry's result.
    virtual int Run(int count, char** table);
    virtual void Init(int count, char** table);
    virtual void InitComplete() {}
    virtual void InitSystem() = 0;
    virtual void InitPalette() = 0;
    virtual void InitExtra() {}
    virtual void StartSound() = 0;
    virtual AudioMgr* MakeAudioMgr() = 0;
    virtual Config* MakeConfig(int count, char** table) = 0;
    virtual DiskErrorMgr* MakeDiskErrorMgr() = 0;
    virtual EventMgr* MakeEventMgr() = 0;
    virtual TextMgr* MakeTextMgr();
    virtual KernelObject* MakeExtraMgr() = 0;
    virtual MulGraphMgr* MakeGraphicsMgr() = 0;
    virtual PaletteMgr* MakePaletteMgr() = 0;
    virtual MemoryMgr* MakeMemoryMgr() = 0;
    virtual WinMouse* MakeMouse() = 0;
    virtual KernelErrorMgr* MakeErrorMgr() = 0;
    virtual ResourceMgr* MakeResourceMgr();
    virtual TimeMgr* MakeTimeMgr() = 0;

protected:
    void TearDown();
};

class WinZilApp : public ZilApp {
public:
    void InitSystem() override {}
    void InitPalette() override;
    void StartSound() override;
    AudioMgr* MakeAudioMgr() override;
    Config* MakeConfig(int count, char** table) override;
    DiskErrorMgr* MakeDiskErrorMgr() override;
    EventMgr* MakeEventMgr() override;
    KernelObject* MakeExtraMgr() override { return nullptr; }
    MulGraphMgr* MakeGraphicsMgr() override;
    PaletteMgr* MakePaletteMgr() override;
    MemoryMgr* MakeMemoryMgr() override;
    WinMouse* MakeMouse() override;
    KernelErrorMgr* MakeErrorMgr() override;
    TimeMgr* MakeTimeMgr() override;
};

// The extra manager's singleton (none in this build; nothing reads it).
extern KernelObject* gExtraMgr;

// Makes the application current and runs it (the game runs inside); answers 0.
int RunApplication(int count, char** table);
// The same with a given application object (RunApplication uses the static one).
int RunApplicationWith(ZilApp& application, int count, char** table);
ZilApp* CurrentApplication();

// The table of libraries loaded by the script call that loads extra libraries: 10
// entries, each a name (29 characters and a terminator) and a module; an empty name
// and a null module mark a free entry.
struct WinDll {
    char name[30];
    HMODULE module;
};
extern WinDll gWinDlls[10];
extern int gWinDllIndex;
// 1 and the index set to the entry of that name (any case), else 0.
int FindWinDll(const char* name);
// 1 and the index set to the first entry without a module, else 0 (table full).
int FindFreeWinDllSlot();
