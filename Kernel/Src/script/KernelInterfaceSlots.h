// The operations of the kernel's service object, one line each, in the order of its table
// of virtual operations. The library and the room libraries call by position, so this
// order and every argument list are the calling interface between the deliverables: a
// line is never moved, removed or changed.
//
// KERNEL_INTERFACE_SLOT(result, name, (parameters)) is defined by the includer; the class
// declaration and the table of slot names both expand this one list.
//
// A message key is five values: module, noun, verb, condition, sequence.
// clang-format off
#define KI_KEY int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq

// S is applied once per line, so a line's place, counted from 0, is its table position:
// AudioStop36 is 8. The class declaration turns that line into a virtual function whose parameters
// are the five int32_t values of KI_KEY. Parentheses around each parameter list keep its commas
// from splitting the macro argument. The group headings are block comments because a line comment
// would swallow the continued lines after it, and each line but the last needs its backslash. The
// ranges in the headings and kSlotCount (322) have to agree with the list, and the types named
// here must be declared before it is expanded.
#define KERNEL_INTERFACE_SLOTS(S) \
    /* 0-49: digital audio */ \
    S(int32_t, AudioGetActiveCount, ()) \
    S(int32_t, AudioIsInitialized, ()) \
    S(int32_t, AudioSetStreamLimit, (int32_t limit)) \
    S(int32_t, AudioPreload36, (KI_KEY, int32_t loop, int32_t volume)) \
    S(int32_t, AudioPreload, (int32_t number, int32_t loop, int32_t volume, int32_t owner)) \
    S(int32_t, AudioPlay36, (KI_KEY, int32_t loop, int32_t volume, int32_t paused)) \
    S(int32_t, AudioPlay, (int32_t number, int32_t loop, int32_t volume, int32_t owner, int32_t paused)) \
    S(int32_t, AudioStopAll, ()) \
    S(int32_t, AudioStop36, (KI_KEY)) \
    S(int32_t, AudioStop, (int32_t number, int32_t owner)) \
    S(int32_t, AudioSetLoop36, (KI_KEY, int32_t loop)) \
    S(int32_t, AudioSetLoop, (int32_t number, int32_t loop, int32_t owner)) \
    S(int32_t, AudioPauseAll, ()) \
    S(int32_t, AudioPause36, (KI_KEY)) \
    S(int32_t, AudioPause, (int32_t number, int32_t owner)) \
    S(int32_t, AudioResumeAll, ()) \
    S(int32_t, AudioResume36, (KI_KEY)) \
    S(int32_t, AudioResume, (int32_t number, int32_t owner)) \
    S(int32_t, AudioGetGlobalPosition, (int32_t* out)) \
    S(int32_t, AudioGetPosition36, (KI_KEY, int32_t* out)) \
    S(int32_t, AudioGetPosition, (int32_t number, int32_t* out, int32_t owner)) \
    S(int32_t, AudioSetRate, (int32_t rate)) \
    S(int32_t, AudioResetRate, ()) \
    S(int32_t, AudioGetRate, ()) \
    S(int32_t, AudioSetBits, (int32_t bits)) \
    S(int32_t, AudioResetBits, ()) \
    S(int32_t, AudioGetBits, ()) \
    S(int32_t, AudioSetChannels, (int32_t channels)) \
    S(int32_t, AudioResetChannels, ()) \
    S(int32_t, AudioGetChannels, ()) \
    S(int32_t, AudioGetAutoVolAdjust, ()) \
    S(int32_t, AudioSetAutoVolAdjust, (int32_t mode)) \
    S(int32_t, AudioSetGlobalDistort, (int32_t value)) \
    S(int32_t, AudioSetDistort36, (KI_KEY, int32_t value)) \
    S(int32_t, AudioSetDistort, (int32_t number, int32_t value, int32_t owner)) \
    S(int32_t, AudioGetGlobalVolume, ()) \
    S(int32_t, AudioGetVolume36, (KI_KEY, int32_t* out)) \
    S(int32_t, AudioGetVolume, (int32_t number, int32_t* out, int32_t owner)) \
    S(int32_t, AudioSetGlobalVolume, (int32_t volume)) \
    S(int32_t, AudioSetVolume36, (KI_KEY, int32_t volume)) \
    S(int32_t, AudioSetVolume, (int32_t number, int32_t volume, int32_t owner)) \
    S(int32_t, AudioFade, (int32_t number, int32_t target, int32_t ticksPerStep, int32_t step, int32_t stopAtEnd, int32_t owner)) \
    S(int32_t, AudioGetTrackedSample, ()) \
    S(int32_t, AudioSetPan36, (KI_KEY, int32_t pan)) \
    S(int32_t, AudioSetPan, (int32_t number, int32_t pan, int32_t owner)) \
    S(int32_t, AudioStopPan36, (KI_KEY)) \
    S(int32_t, AudioStopPan, (int32_t number, int32_t owner)) \
    S(int32_t, AudioGetDACCritical, ()) \
    S(int32_t, AudioSetDACCritical, (int32_t flag)) \
    S(int32_t, AudioFade36, (KI_KEY, int32_t target, int32_t ticksPerStep, int32_t step, int32_t stopAtEnd)) \
    /* 50-59: resources */ \
    S(int32_t, Load, (int32_t type, const int32_t* numbers, int32_t count)) \
    S(int32_t, ThreadLoad, (int32_t priority, int32_t type, const int32_t* numbers, int32_t count)) \
    S(int32_t, Unload, (int32_t type, int32_t number)) \
    S(int32_t, Lock, (int32_t type, int32_t number)) \
    S(int32_t, Unlock, (int32_t type, int32_t number)) \
    S(int32_t, ResCheck36, (int32_t type, KI_KEY)) \
    S(int32_t, ResCheck, (int32_t type, int32_t number)) \
    S(int32_t, Purge, (int32_t kilobytes)) \
    S(MemHandle, LoadChunk, (int32_t number)) \
    S(int32_t, SetLanguage, (const char* folder)) \
    /* 60-76: screen items, lines, polygons */ \
    S(int32_t, GetNowSeenRect, (Plane* plane, ScreenItem* item, Qel_Rect* rect)) \
    S(int32_t, NumLoops, (int32_t view)) \
    S(int32_t, NumCels, (int32_t view, int32_t loop)) \
    S(int32_t, CelWide, (int32_t view, int32_t loop, int32_t cel)) \
    S(int32_t, CelHigh, (int32_t view, int32_t loop, int32_t cel)) \
    S(int32_t, GetHighPlanePri, ()) \
    S(int32_t, GetHighItemPri, (Plane* plane)) \
    S(int32_t, IsOnMe, (Qel_Point* point, Plane* plane, int32_t itemId, int32_t checkPixel)) \
    S(int32_t, AddScreenItem, (ScreenItem* item)) \
    S(int32_t, DeleteScreenItem, (ScreenItem* item)) \
    S(int32_t, UpdateScreenItem, (ScreenItem* item)) \
    S(int32_t, AddLine, (Plane* plane, Qel_Point* start, Qel_Point* end, int32_t priority, int32_t colour, int32_t style, int32_t pattern, int32_t thickness)) \
    S(int32_t, DeleteLine, (Plane* plane, int32_t itemId)) \
    S(int32_t, UpdateLine, (Plane* plane, int32_t itemId, Qel_Point* start, Qel_Point* end, int32_t priority, int32_t colour, int32_t style, int32_t pattern, int32_t thickness)) \
    S(int32_t, AddPolygon, (Plane* plane, const int32_t* points, int32_t count, int32_t priority, int32_t colour, int32_t style, int32_t pattern, int32_t thickness, int32_t closed)) \
    S(int32_t, DeletePolygon, (Plane* plane, int32_t itemId)) \
    S(int32_t, UpdatePolygon, (Plane* plane, int32_t itemId, const int32_t* points, int32_t count, int32_t priority, int32_t colour, int32_t style, int32_t pattern, int32_t thickness, int32_t closed)) \
    /* 77-94: bitmaps */ \
    S(MemHandle, BitmapCreate, (int32_t width, int32_t height, int32_t skip, int32_t fill, int32_t xResolution, int32_t yResolution, int32_t flag)) \
    S(MemHandle, BitmapCreateFromView, (int32_t view, int32_t loop, int32_t cel, int32_t skip, int32_t fill, int32_t flag, const uint8_t* remapTable)) \
    S(int32_t, BitmapDispose, (MemHandle bitmap)) \
    S(void, BitmapDrawLine, (MemHandle* bitmap, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour, int32_t style, int32_t pattern)) \
    S(void, BitmapDrawView, (MemHandle* bitmap, int32_t view, int32_t loop, int32_t cel, int32_t x, int32_t y, int32_t originX, int32_t originY)) \
    S(void, BitmapDrawText, (MemHandle* bitmap, const char* text, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t fore, int32_t back, int32_t skip, int32_t font, int32_t alignment, int32_t border, int32_t dim)) \
    S(void, BitmapFillRect, (MemHandle* bitmap, Qel_Rect* rect, int32_t colour)) \
    S(void, BitmapDrawBitmap, (MemHandle* bitmap, MemHandle* source, int32_t x, int32_t y, int32_t noAlignment)) \
    S(int32_t, BitmapInvertRect, (MemHandle* bitmap, Qel_Rect* rect, int32_t colour1, int32_t colour2)) \
    S(void, BitmapSetOrigin, (MemHandle* bitmap, int32_t x, int32_t y)) \
    S(void, BitmapRemap, (MemHandle* bitmap, const uint8_t* table)) \
    S(MemHandle, BitmapDuplicate, (MemHandle* source, int32_t unused1, int32_t unused2)) \
    S(MemHandle, BitmapScale, (MemHandle* source, const int32_t* scales)) \
    S(int32_t, BitmapGetByte, (MemHandle* bitmap, int32_t offset)) \
    S(int32_t, BitmapGetPixel, (MemHandle* bitmap, int32_t x, int32_t y)) \
    S(int32_t, BitmapGetWidth, (MemHandle* bitmap)) \
    S(int32_t, BitmapToClipboard, (MemHandle* bitmap)) \
    S(MemHandle, BitmapReadBMP, (MemHandle fileName, int32_t width, int32_t height, int32_t paletteResource, int32_t colourCount, int32_t firstColour)) \
    /* 95-108: planes */ \
    S(int32_t, FrameOut, (int32_t ignored)) \
    S(int32_t, AddPlane, (Plane* plane)) \
    S(int32_t, DeletePlane, (Plane* plane)) \
    S(int32_t, UpdatePlane, (Plane* plane)) \
    S(void, AddPicAt, (Plane* plane, int32_t picture, int32_t x, int32_t y, int32_t mirror, int32_t replace)) \
    S(void, DeletePic, (Plane* plane, int32_t picture)) \
    S(int32_t, RepaintPlane, (Plane* plane)) \
    S(void, SetShowStyle, (int32_t planeId, int32_t style, int32_t seconds, int32_t colour, int32_t animate, int32_t frameOutNow, int32_t frameOutMode, const int32_t* fadeRanges, int32_t rangeCount, int32_t divisions)) \
    S(int32_t, ShowStylePercent, (Plane* plane)) \
    S(void, SetScroll, (Plane* plane, int32_t stepX, int32_t stepY, int32_t newPicture, int32_t animate, int32_t delay, int32_t mirror)) \
    S(void, MovePlaneItems, (Plane* plane, int32_t dx, int32_t dy, int32_t movePictures)) \
    S(int32_t, IsHiRes, ()) \
    S(int32_t, ObjectIntersect, (ScreenItem* item1, Plane* plane1, ScreenItem* item2, Plane* plane2)) \
    S(void, BaseLineSpan, (Qel_Rect* rect, int32_t view, int32_t loop, int32_t cel, int32_t x, int32_t y)) \
    /* 109-120: robot */ \
    S(void, RobotInit, (int32_t robot, int32_t planeId, int32_t priority, int32_t x, int32_t y, int32_t scale)) \
    S(int32_t, RobotShowFrame, (int32_t frame, int32_t x, int32_t y, int32_t priority)) \
    S(int32_t, RobotGetFrameRect, (Qel_Rect* rect)) \
    S(int32_t, RobotResume, ()) \
    S(int32_t, RobotPause, ()) \
    S(int32_t, RobotGetFrameNo, ()) \
    S(int32_t, RobotSetPri, (int32_t priority)) \
    S(int32_t, RobotDoneYet, ()) \
    S(int32_t, RobotIsPlaying, ()) \
    S(int32_t, RobotTerminate, ()) \
    S(int32_t, RobotGetCue, ()) \
    S(int32_t, RobotIsPaused, ()) \
    /* 121-126: text */ \
    S(int32_t, TextSize, (Qel_Rect* rect, const char* text, int32_t font, int32_t width, int32_t mode)) \
    S(int32_t, TextSizeDefault, (Qel_Rect* rect, const char* text, int32_t font, int32_t mode)) \
    S(int32_t, TextWidth, (const char* text, int32_t font)) \
    S(int32_t, TextToClipboard, (const char* text)) \
    S(int32_t, FontLineHeight, (int32_t font, int32_t scaled)) \
    S(int32_t, FontSetResolution, (int32_t xResolution, int32_t yResolution)) \
    /* 127-135: messages */ \
    S(int32_t, MessageGet, (KI_KEY, char* buffer, int32_t size)) \
    S(int32_t, MessageNext, (char* buffer, int32_t size)) \
    S(int32_t, MessageSize, (KI_KEY, int32_t* size)) \
    S(int32_t, MessageNextSize, (int32_t* size)) \
    S(int32_t, MessageRefValues, (KI_KEY, uint8_t* noun2, uint8_t* verb2, uint8_t* cond2)) \
    S(void, MessagePush, ()) \
    S(void, MessagePop, ()) \
    S(void, MessageGetKeys, (KernelMessageKeys* keys)) \
    S(void, SetQuitStr, (const char* text)) \
    /* 136-146: events and cursor */ \
    S(int32_t, GetEvent, (int32_t mask, KernelEvent* event)) \
    S(int32_t, GlobalToLocal, (Plane* plane, Qel_Point* point)) \
    S(int32_t, LocalToGlobal, (Plane* plane, Qel_Point* point)) \
    S(void, MapKeyToDir, (KernelEvent* event)) \
    S(int32_t, HaveMouse, ()) \
    S(int32_t, CursorUnrestrict, ()) \
    S(int32_t, CursorShow, ()) \
    S(int32_t, CursorHide, ()) \
    S(void, CursorSetPos, (Qel_Point* point)) \
    S(int32_t, CursorSetView, (int32_t view, int32_t loop, int32_t cel)) \
    S(int32_t, CursorRestrict, (Qel_Rect* rect)) \
    /* 147-154: save games */ \
    S(int32_t, SaveGameWrite, (const char* name, int32_t slot, const char* description, const char* versionText)) \
    S(int32_t, SaveGameRestore, (const char* name, int32_t slot, const char* versionText)) \
    S(const char*, SaveGameGetDir, ()) \
    S(void, SaveGameSetDir, (const char* path)) \
    S(int32_t, SaveGameCheck, (const char* name, int32_t slot, const char* versionText)) \
    S(int32_t, SaveGameGetList, (const char* name, char* descriptions, uint16_t* slots, int32_t* count)) \
    S(int32_t, SaveGameCatalogName, (const char* name, char* out)) \
    S(int32_t, SaveGameSlotFileName, (const char* name, int32_t slot, char* out)) \
    /* 155-158: lip-sync */ \
    S(MemHandle, SyncStart, (int32_t number, int16_t* cue)) \
    S(int32_t, SyncStart36, (KI_KEY, int16_t* cue)) \
    S(void, SyncNext, (int16_t* time, int16_t* cue)) \
    S(void, SyncStop, ()) \
    /* 159-172: random numbers, math, time */ \
    S(int32_t, Random, (int32_t low, int32_t high)) \
    S(uint32_t, GetRandomSeed, ()) \
    S(uint32_t, SetRandomSeed, (uint32_t seed)) \
    S(int32_t, Sqrt, (int32_t n)) \
    S(int32_t, GetAngle, (Qel_Point* from, Qel_Point* to)) \
    S(int32_t, GetDistance, (Qel_Point* from, Qel_Point* to, int32_t angle)) \
    S(int32_t, ATan, (int32_t x1, int32_t y1, int32_t x2, int32_t y2)) \
    S(int32_t, SinMult, (int32_t angle, int32_t value)) \
    S(int32_t, CosMult, (int32_t angle, int32_t value)) \
    S(int32_t, SinDiv, (int32_t angle, int32_t value)) \
    S(int32_t, CosDiv, (int32_t angle, int32_t value)) \
    S(int32_t, GetClockTime, (int32_t mode)) \
    S(int32_t, GetClockDate, ()) \
    S(int32_t, GetTicks, ()) \
    /* 173-195: platform, disc, files */ \
    S(int32_t, PlatformGetType, ()) \
    S(int32_t, PlatformGetCDSpeed, ()) \
    S(int32_t, PlatformGetColorDepth, ()) \
    S(const char*, PlatformGetCDDrive, ()) \
    S(int32_t, CDCheckDisc, (int32_t disc)) \
    S(int32_t, SaveGameGetDisc, ()) \
    S(int32_t, FileOpen, (const char* name, int32_t mode)) \
    S(int32_t, FileClose, (int32_t fd)) \
    S(int32_t, FileWrite, (int32_t fd, const void* data, int32_t count)) \
    S(int32_t, FileDelete, (const char* name)) \
    S(char*, FileReadLine, (char* buffer, int32_t size, int32_t fd)) \
    S(int32_t, FileSeek, (int32_t fd, int32_t offset, int32_t origin)) \
    S(int32_t, FileFindFirst, (const char* pattern, int32_t attributes, char* buffer, int32_t size)) \
    S(int32_t, FileFindNext, (char* buffer, int32_t size)) \
    S(int32_t, FileExists, (const char* name)) \
    S(int32_t, FileRename, (const char* oldName, const char* newName)) \
    S(int32_t, FileCopy, (const char* source, const char* target)) \
    S(int32_t, FileRead, (int32_t fd, void* buffer, int32_t count)) \
    S(int32_t, FileGetSaveSizeKB, ()) \
    S(int32_t, FileGetFreeSpaceKB, (const char* path)) \
    S(int32_t, FileCheckSaveSpace, (const char* path)) \
    S(char*, FileGetCwd, (char* buffer)) \
    S(int32_t, FileCheckPath, (const char* path)) \
    /* 196-198: memory */ \
    S(int32_t, MemoryGetFreeKB, ()) \
    S(int32_t, MemoryCountOfType, (int32_t type)) \
    S(int32_t, MemoryGetType, (int32_t handle)) \
    /* 199-202: drives */ \
    S(char*, DeviceGetDrive, (const char* path, char* out)) \
    S(char*, DeviceGetCurrentDrive, (char* out)) \
    S(int32_t, DeviceIsSameDrive, (const char* drive1, const char* drive2)) \
    S(int32_t, DeviceIsRemovable, (const char* path)) \
    /* 203-234: palettes and remapping */ \
    S(Palette*, PaletteLoad, (int32_t number, Palette* out)) \
    S(int32_t, PaletteSetFromResource, (int32_t number)) \
    S(int32_t, PaletteSetFade, (int32_t percent, int32_t from, int32_t to)) \
    S(int32_t, PaletteFindColor, (int32_t red, int32_t green, int32_t blue)) \
    S(int32_t, PaletteSetGamma, (int32_t level)) \
    S(int32_t, PalVaryStart, (int32_t number, int32_t percent, int32_t seconds, int32_t from, int32_t to)) \
    S(int32_t, PalVarySetPercent, (int32_t percent, int32_t seconds)) \
    S(int32_t, PalVaryGetPercent, ()) \
    S(int32_t, PalVarySetTime, (int32_t seconds)) \
    S(int32_t, PalVaryKill, ()) \
    S(int32_t, PalVaryMergeTarget, (int32_t number)) \
    S(int32_t, PalVaryPause, ()) \
    S(int32_t, PalVaryResume, ()) \
    S(int32_t, PalVarySetTarget, (int32_t number)) \
    S(int32_t, PalVarySetStart, (int32_t number)) \
    S(int32_t, PalVaryMergeStart, (int32_t number)) \
    S(int32_t, PalCycleStart, (int32_t first, int32_t last, int32_t direction, int32_t delay)) \
    S(int32_t, PalCycleDoCycle, (int32_t first, int32_t steps)) \
    S(int32_t, PalCyclePauseAll, ()) \
    S(int32_t, PalCyclePause, (int32_t first)) \
    S(int32_t, PalCycleResumeAll, ()) \
    S(int32_t, PalCycleResume, (int32_t first)) \
    S(int32_t, PalCycleOffAll, ()) \
    S(int32_t, PalCycleOff, (int32_t first)) \
    S(int32_t, SetPalStyleRange, (int32_t from, int32_t to)) \
    S(int32_t, RemapOffAll, ()) \
    S(int32_t, RemapOff, (int32_t colour)) \
    S(int32_t, RemapByRange, (int32_t colour, int32_t from, int32_t to, int32_t delta)) \
    S(int32_t, RemapByPercent, (int32_t colour, int32_t percent)) \
    S(int32_t, RemapToGray, (int32_t colour, int32_t percent)) \
    S(int32_t, RemapToPercentGray, (int32_t colour, int32_t grayPercent, int32_t brightnessPercent)) \
    S(int32_t, RemapSetNoMatchRange, (int32_t start, int32_t count)) \
    /* 235: configuration */ \
    S(int32_t, GetConfig, (const char* key, char* buffer, int32_t size)) \
    /* 236-243: cels and hot rectangles */ \
    S(void, CelRect, (int32_t view, int32_t loop, int32_t cel, int32_t x, int32_t y, int32_t z, Qel_Rect* rect)) \
    S(void, CelRectScaled, (int32_t view, int32_t loop, int32_t cel, int32_t x, int32_t y, int32_t z, int32_t xScale, int32_t yScale, Qel_Rect* rect)) \
    S(int32_t, CelInfoGetOriginX, (int32_t view, int32_t loop, int32_t cel)) \
    S(int32_t, CelInfoGetOriginY, (int32_t view, int32_t loop, int32_t cel)) \
    S(int32_t, CelInfoGetPixel, (int32_t view, int32_t loop, int32_t cel, int32_t x, int32_t y)) \
    S(void, MorphOn, ()) \
    S(int32_t, SetHotRectanglesActive, (int32_t flag)) \
    S(int32_t, SetHotRectangles, (Qel_Rect* rects, int32_t count)) \
    /* 244-251: the absent movie format */ \
    S(void, DuckUnsupported1, (int32_t a, int32_t b)) \
    S(void, DuckUnsupported2, (int32_t a, int32_t b, int32_t c, int32_t d, int32_t e)) \
    S(void, DuckUnsupported3, (int32_t a)) \
    S(void, DuckUnsupported4, (int32_t a, int32_t b, int32_t c, int32_t d, int32_t e)) \
    S(void, DuckUnsupported5, (int32_t a)) \
    S(void, DuckUnsupported6, (int32_t a)) \
    S(void, DuckUnsupported7, ()) \
    S(void, DuckUnsupported8, (int32_t a)) \
    /* 252-278: VMD movies */ \
    S(int32_t, VMDOpen, (const char* name, int32_t cacheKB, int32_t flags)) \
    S(int32_t, VMDInit, (int32_t x, int32_t y, int32_t flags, int32_t boostPercent, int32_t firstColour, int32_t lastColour)) \
    S(int32_t, VMDPlay, (int32_t flags, int32_t frame1, int32_t frame2)) \
    S(int32_t, VMDStop, ()) \
    S(int32_t, VMDResume, ()) \
    S(int32_t, VMDClose, ()) \
    S(int32_t, VMDGetFrameCount, ()) \
    S(int32_t, VMDGetFrameNumber, ()) \
    S(int32_t, VMDGetStatus, ()) \
    S(int32_t, VMDGetFramesSkipped, ()) \
    S(void, VMDSetPalette, ()) \
    S(int32_t, VMDRestrictPalette, (int32_t first, int32_t last)) \
    S(int32_t, VMDShowCursor, (int32_t flag)) \
    S(BlobList*, VMDInitBlobs, ()) \
    S(void, VMDStopBlobs, ()) \
    S(int32_t, VMDAddBlob, (int32_t size, int32_t left, int32_t top, int32_t right, int32_t bottom)) \
    S(int32_t, VMDDeleteBlob, (int32_t index)) \
    S(void, VMDBlackOut, (int32_t left, int32_t top, int32_t right, int32_t bottom)) \
    S(int32_t, VMDSetSkip, (int32_t flag)) \
    S(int32_t, VMDGetWidth, ()) \
    S(int32_t, VMDGetHeight, ()) \
    S(MemHandle, VMDGetBitmap, ()) \
    S(Plane*, VMDSetPlane, (int32_t priority, Plane* plane)) \
    S(int32_t, VMDSetCachePercent, (int32_t percent)) \
    S(void, VMDSetVisibleRect, (int32_t left, int32_t top, int32_t right, int32_t bottom)) \
    S(int32_t, VMDClearVisibleRect, ()) \
    S(int32_t, VMDSetFrameRate, (int32_t framesPerSecond)) \
    /* 279: polygons */ \
    S(int32_t, InPolygon, (int32_t x, int32_t y, const int32_t* points, int32_t count)) \
    /* 280-290: windows */ \
    S(int32_t, NewWindow, (int32_t width, int32_t height, int32_t styleCode, int32_t x, int32_t y, const char* caption, int32_t* screenOut)) \
    S(int32_t, DisposeWindow, (int32_t screen)) \
    S(int32_t, GetWindowClientSize, (int32_t screen, int32_t* width, int32_t* height)) \
    S(Qel_Rect*, GetWindowPlacementRect, (Qel_Rect* rect, int32_t screen)) \
    S(int32_t, MoveWindowTo, (int32_t screen, Qel_Point* point)) \
    S(int32_t, SetWindowClientSize, (int32_t screen, int32_t width, int32_t height)) \
    S(int32_t, RaiseWindow, (int32_t screen)) \
    S(int32_t, RestoreWindow, (int32_t screen)) \
    S(int32_t, MinimizeWindow, (int32_t screen)) \
    S(int32_t, MaximizeWindow, (int32_t screen)) \
    S(HWND, GetHwnd, (int32_t screen)) \
    /* 291-293: debugging and allocation */ \
    S(void, DebugPrint, (const char* format, ...)) \
    S(void*, Alloc, (uint32_t size, const char* file, int32_t line)) \
    S(void, Free, (void* pointer)) \
    /* 294-297: planes and screen items made for the library */ \
    S(Plane*, NewPlane, (int32_t pictureCode, int32_t colour, Qel_Rect* rect, int32_t planeValue, int32_t priority, Qel_Point* vanishingPoint, int32_t picture, int32_t furtherValue)) \
    S(void, UpdatePlaneRect, (Plane* plane)) \
    S(ScreenItem*, NewScreenItem, (Plane* plane, CelInfo* cel, Qel_Point position, ScaleInfo scale)) \
    S(void, DestroyScreenItem, (ScreenItem* item)) \
    /* 298-299: handles */ \
    S(void*, HandleToPointer, (int32_t handle)) \
    S(int32_t, IsValidHandle, (int32_t handle)) \
    /* 300-302: picture cels, editors */ \
    S(int32_t, AddPictureCels, (Plane* plane)) \
    S(int32_t, EditText, (char* text, int32_t fore, int32_t back, int32_t skip, int32_t font, int32_t maxLength, MemHandle* bitmap, int32_t borderColour, int32_t x, int32_t y, Plane* plane, int32_t alignment, int32_t redrawAtEnd, int32_t lastStyle, const char* title, int32_t titleValue1, int32_t titleValue2, int32_t titleFont)) \
    S(int32_t, InputText, (char* buffer, int32_t size, const char* title, int32_t maxLength)) \
    /* 303-318: AVI movies */ \
    S(int32_t, AVIOpen, (int32_t slot, const char* file)) \
    S(int32_t, AVIClose, (int32_t slot)) \
    S(int32_t, AVIPut, (int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height)) \
    S(int32_t, AVIPutDoubled, (int32_t slot, int32_t x, int32_t y)) \
    S(int32_t, AVIPlay, (int32_t slot, int32_t from, int32_t to, int32_t showStyle, int32_t flags)) \
    S(int32_t, AVIStop, (int32_t slot)) \
    S(int32_t, AVIPause, (int32_t slot)) \
    S(int32_t, AVICue, (int32_t slot, int32_t frame)) \
    S(int32_t, AVISeek, (int32_t slot, int32_t frame)) \
    S(int32_t, AVIResume, (int32_t slot)) \
    S(int32_t, AVISetPalette, (int32_t slot)) \
    S(int32_t, AVIGetLength, (int32_t slot)) \
    S(int32_t, AVIGetPosition, (int32_t slot)) \
    S(int32_t, AVIGetState, (int32_t slot)) \
    S(int32_t, AVIGetFramesSkipped, (int32_t slot)) \
    S(int32_t, AVIWaitForEnd, (int32_t flags)) \
    /* 319-321: reserved */ \
    S(void, Reserved319, (int32_t value)) \
    S(void, Reserved320, ()) \
    S(void, Reserved321, ())
// clang-format on
