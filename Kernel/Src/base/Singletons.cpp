/*
 * Defines the shared manager pointers. Their null values are constant initialisers, so even
 * constructors of static objects that run before main find null here.
 */
#include "Singletons.h"

KernelInterface* gKernelInterface = nullptr;
DiskErrorMgr* gDiskErrorMgr = nullptr;
KernelErrorMgr* gErrorMgr = nullptr;
MemoryMgr* gMemoryMgr = nullptr;
Config* gConfig = nullptr;
TimeMgr* gTimeMgr = nullptr;
AudioMgr* gAudioMgr = nullptr;
ResourceMgr* gResourceMgr = nullptr;
EventMgr* gEventMgr = nullptr;
PaletteMgr* gPaletteMgr = nullptr;
MulGraphMgr* gGraphMgr = nullptr;
TextMgr* gTextMgr = nullptr;
WinMouse* gMouse = nullptr;
WinMouse* gColorMouse = nullptr;
WinMouse* gSystemMouse = nullptr;
SaveGame* gSaveGame = nullptr;
