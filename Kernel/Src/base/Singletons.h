// The kernel's process-wide manager pointers. The application object makes each manager
// through its factory and keeps it here; the rest of the kernel reads them directly.
// A pointer is null while its manager does not exist.
#pragma once

class KernelInterface;
class DiskErrorMgr;
class KernelErrorMgr;
class MemoryMgr;
class Config;
class TimeMgr;
class AudioMgr;
class ResourceMgr;
class EventMgr;
class PaletteMgr;
class MulGraphMgr;
class TextMgr;
class WinMouse;
class SaveGame;

extern KernelInterface* gKernelInterface;
extern DiskErrorMgr* gDiskErrorMgr;
extern KernelErrorMgr* gErrorMgr;
extern MemoryMgr* gMemoryMgr;
extern Config* gConfig;
extern TimeMgr* gTimeMgr;
extern AudioMgr* gAudioMgr;
extern ResourceMgr* gResourceMgr;
extern EventMgr* gEventMgr;
extern PaletteMgr* gPaletteMgr;
extern MulGraphMgr* gGraphMgr;
extern TextMgr* gTextMgr;
extern WinMouse* gMouse;       // the mouse in use
extern WinMouse* gColorMouse;  // colour-cursor variant
extern WinMouse* gSystemMouse; // system-cursor variant
extern SaveGame* gSaveGame;
