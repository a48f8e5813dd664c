// The table of the service object: its 322 operations sit at the positions the library
// and the room libraries call, in the order of the calling interface.
#include "KernelInterface.h"
#include "SlotCaller.h"

#include "CelInfo.h"
#include "ScreenItem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The calling interface between the deliverables, position by position.
const char* const kGoldenOrder[] = {
    "AudioGetActiveCount",
    "AudioIsInitialized",
    "AudioSetStreamLimit",
    "AudioPreload36",
    "AudioPreload",
    "AudioPlay36",
    "AudioPlay",
    "AudioStopAll",
    "AudioStop36",
    "AudioStop",
    "AudioSetLoop36",
    "AudioSetLoop",
    "AudioPauseAll",
    "AudioPause36",
    "AudioPause",
    "AudioResumeAll",
    "AudioResume36",
    "AudioResume",
    "AudioGetGlobalPosition",
    "AudioGetPosition36",
    "AudioGetPosition",
    "AudioSetRate",
    "AudioResetRate",
    "AudioGetRate",
    "AudioSetBits",
    "AudioResetBits",
    "AudioGetBits",
    "AudioSetChannels",
    "AudioResetChannels",
    "AudioGetChannels",
    "AudioGetAutoVolAdjust",
    "AudioSetAutoVolAdjust",
    "AudioSetGlobalDistort",
    "AudioSetDistort36",
    "AudioSetDistort",
    "AudioGetGlobalVolume",
    "AudioGetVolume36",
    "AudioGetVolume",
    "AudioSetGlobalVolume",
    "AudioSetVolume36",
    "AudioSetVolume",
    "AudioFade",
    "AudioGetTrackedSample",
    "AudioSetPan36",
    "AudioSetPan",
    "AudioStopPan36",
    "AudioStopPan",
    "AudioGetDACCritical",
    "AudioSetDACCritical",
    "AudioFade36",
    "Load",
    "ThreadLoad",
    "Unload",
    "Lock",
    "Unlock",
    "ResCheck36",
    "ResCheck",
    "Purge",
    "LoadChunk",
    "SetLanguage",
    "GetNowSeenRect",
    "NumLoops",
    "NumCels",
    "CelWide",
    "CelHigh",
    "GetHighPlanePri",
    "GetHighItemPri",
    "IsOnMe",
    "AddScreenItem",
    "DeleteScreenItem",
    "UpdateScreenItem",
    "AddLine",
    "DeleteLine",
    "UpdateLine",
    "AddPolygon",
    "DeletePolygon",
    "UpdatePolygon",
    "BitmapCreate",
    "BitmapCreateFromView",
    "BitmapDispose",
    "BitmapDrawLine",
    "BitmapDrawView",
    "BitmapDrawText",
    "BitmapFillRect",
    "BitmapDrawBitmap",
    "BitmapInvertRect",
    "BitmapSetOrigin",
    "BitmapRemap",
    "BitmapDuplicate",
    "BitmapScale",
    "BitmapGetByte",
    "BitmapGetPixel",
    "BitmapGetWidth",
    "BitmapToClipboard",
    "BitmapReadBMP",
    "FrameOut",
    "AddPlane",
    "DeletePlane",
    "UpdatePlane",
    "AddPicAt",
    "DeletePic",
    "RepaintPlane",
    "SetShowStyle",
    "ShowStylePercent",
    "SetScroll",
    "MovePlaneItems",
    "IsHiRes",
    "ObjectIntersect",
    "BaseLineSpan",
    "RobotInit",
    "RobotShowFrame",
    "RobotGetFrameRect",
    "RobotResume",
    "RobotPause",
    "RobotGetFrameNo",
    "RobotSetPri",
    "RobotDoneYet",
    "RobotIsPlaying",
    "RobotTerminate",
    "RobotGetCue",
    "RobotIsPaused",
    "TextSize",
    "TextSizeDefault",
    "TextWidth",
    "TextToClipboard",
    "FontLineHeight",
    "FontSetResolution",
    "MessageGet",
    "MessageNext",
    "MessageSize",
    "MessageNextSize",
    "MessageRefValues",
    "MessagePush",
    "MessagePop",
    "MessageGetKeys",
    "SetQuitStr",
    "GetEvent",
    "GlobalToLocal",
    "LocalToGlobal",
    "MapKeyToDir",
    "HaveMouse",
    "CursorUnrestrict",
    "CursorShow",
    "CursorHide",
    "CursorSetPos",
    "CursorSetView",
    "CursorRestrict",
    "SaveGameWrite",
    "SaveGameRestore",
    "SaveGameGetDir",
    "SaveGameSetDir",
    "SaveGameCheck",
    "SaveGameGetList",
    "SaveGameCatalogName",
    "SaveGameSlotFileName",
    "SyncStart",
    "SyncStart36",
    "SyncNext",
    "SyncStop",
    "Random",
    "GetRandomSeed",
    "SetRandomSeed",
    "Sqrt",
    "GetAngle",
    "GetDistance",
    "ATan",
    "SinMult",
    "CosMult",
    "SinDiv",
    "CosDiv",
    "GetClockTime",
    "GetClockDate",
    "GetTicks",
    "PlatformGetType",
    "PlatformGetCDSpeed",
    "PlatformGetColorDepth",
    "PlatformGetCDDrive",
    "CDCheckDisc",
    "SaveGameGetDisc",
    "FileOpen",
    "FileClose",
    "FileWrite",
    "FileDelete",
    "FileReadLine",
    "FileSeek",
    "FileFindFirst",
    "FileFindNext",
    "FileExists",
    "FileRename",
    "FileCopy",
    "FileRead",
    "FileGetSaveSizeKB",
    "FileGetFreeSpaceKB",
    "FileCheckSaveSpace",
    "FileGetCwd",
    "FileCheckPath",
    "MemoryGetFreeKB",
    "MemoryCountOfType",
    "MemoryGetType",
    "DeviceGetDrive",
    "DeviceGetCurrentDrive",
    "DeviceIsSameDrive",
    "DeviceIsRemovable",
    "PaletteLoad",
    "PaletteSetFromResource",
    "PaletteSetFade",
    "PaletteFindColor",
    "PaletteSetGamma",
    "PalVaryStart",
    "PalVarySetPercent",
    "PalVaryGetPercent",
    "PalVarySetTime",
    "PalVaryKill",
    "PalVaryMergeTarget",
    "PalVaryPause",
    "PalVaryResume",
    "PalVarySetTarget",
    "PalVarySetStart",
    "PalVaryMergeStart",
    "PalCycleStart",
    "PalCycleDoCycle",
    "PalCyclePauseAll",
    "PalCyclePause",
    "PalCycleResumeAll",
    "PalCycleResume",
    "PalCycleOffAll",
    "PalCycleOff",
    "SetPalStyleRange",
    "RemapOffAll",
    "RemapOff",
    "RemapByRange",
    "RemapByPercent",
    "RemapToGray",
    "RemapToPercentGray",
    "RemapSetNoMatchRange",
    "GetConfig",
    "CelRect",
    "CelRectScaled",
    "CelInfoGetOriginX",
    "CelInfoGetOriginY",
    "CelInfoGetPixel",
    "MorphOn",
    "SetHotRectanglesActive",
    "SetHotRectangles",
    "DuckUnsupported1",
    "DuckUnsupported2",
    "DuckUnsupported3",
    "DuckUnsupported4",
    "DuckUnsupported5",
    "DuckUnsupported6",
    "DuckUnsupported7",
    "DuckUnsupported8",
    "VMDOpen",
    "VMDInit",
    "VMDPlay",
    "VMDStop",
    "VMDResume",
    "VMDClose",
    "VMDGetFrameCount",
    "VMDGetFrameNumber",
    "VMDGetStatus",
    "VMDGetFramesSkipped",
    "VMDSetPalette",
    "VMDRestrictPalette",
    "VMDShowCursor",
    "VMDInitBlobs",
    "VMDStopBlobs",
    "VMDAddBlob",
    "VMDDeleteBlob",
    "VMDBlackOut",
    "VMDSetSkip",
    "VMDGetWidth",
    "VMDGetHeight",
    "VMDGetBitmap",
    "VMDSetPlane",
    "VMDSetCachePercent",
    "VMDSetVisibleRect",
    "VMDClearVisibleRect",
    "VMDSetFrameRate",
    "InPolygon",
    "NewWindow",
    "DisposeWindow",
    "GetWindowClientSize",
    "GetWindowPlacementRect",
    "MoveWindowTo",
    "SetWindowClientSize",
    "RaiseWindow",
    "RestoreWindow",
    "MinimizeWindow",
    "MaximizeWindow",
    "GetHwnd",
    "DebugPrint",
    "Alloc",
    "Free",
    "NewPlane",
    "UpdatePlaneRect",
    "NewScreenItem",
    "DestroyScreenItem",
    "HandleToPointer",
    "IsValidHandle",
    "AddPictureCels",
    "EditText",
    "InputText",
    "AVIOpen",
    "AVIClose",
    "AVIPut",
    "AVIPutDoubled",
    "AVIPlay",
    "AVIStop",
    "AVIPause",
    "AVICue",
    "AVISeek",
    "AVIResume",
    "AVISetPalette",
    "AVIGetLength",
    "AVIGetPosition",
    "AVIGetState",
    "AVIGetFramesSkipped",
    "AVIWaitForEnd",
    "Reserved319",
    "Reserved320",
    "Reserved321",
};
// The tests below use the index in this list as the table position, so a name left out or added by
// mistake would shift all that follow it. The build stops when the count is off, before any test
// runs.
static_assert(sizeof kGoldenOrder / sizeof kGoldenOrder[0] == 322);

// The table position of a virtual operation, from its member pointer: the Itanium C++ ABI
// represents one as 1 + the byte offset of its entry in the table.
template <class F> int PositionOf(F member) {
    // Mirrors the two words of a member function pointer: the function part and the adjustment of
    // the object pointer. Only the first is used here.
    struct Representation {
        uintptr_t pointer;
        ptrdiff_t adjustment;
    } r;
    // The copy below is meaningful only when the member pointer has the size of this mirror, so
    // another representation stops the build.
    static_assert(sizeof member == sizeof r);
    // Copying the bytes reads the representation without a cast, which the language does not allow
    // between a member pointer and an integer.
    std::memcpy(&r, &member, sizeof r);
    // An odd value marks a virtual function, because the offset of an entry is a multiple of the
    // pointer size and 1 is added to it. A function that is not virtual stores its address here,
    // with the low bit clear.
    if ((r.pointer & 1) == 0)
        return -1; // not virtual
    // Taking off the 1 leaves the byte offset. With 8-byte pointers the first operation holds 1
    // and gives 0, and position 159 holds 1273, which gives 1272 / 8 = 159.
    return static_cast<int>((r.pointer - 1) / sizeof(void*));
}

// The record of the calls that arrived, filled by NamingInterface. It is shared by the whole file,
// so a test clears it before the call it wants to observe.
std::vector<std::string> gCalled;

// Makes a neutral result for any return type: 0 for a number, null for a pointer. For void the
// return statement is dropped at compile time, and a void function may still return the call, so
// one macro body serves every operation.
template <class T> T Nothing() {
    if constexpr (!std::is_void_v<T>)
        return T{};
}

// Every operation notes its name and does nothing else.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
class NamingInterface final : public KernelInterface {
public:
// Expands to one override per operation. The parameters argument brings its own parentheses, so
// name and parameters together form the declaration, and #name turns the name into the recorded
// string. The override keyword makes the compiler reject a row whose signature differs from the
// virtual function in KernelInterface.
#define NAMING_SLOT(result, name, parameters)                                                      \
    result name parameters override {                                                              \
        gCalled.push_back(#name);                                                                  \
        return Nothing<result>();                                                                  \
    }
    // The list applies the macro to each row. An override takes over the table entry of the
    // function it replaces, so the positions come from KernelInterface and not from the order of
    // the rows here.
    KERNEL_INTERFACE_SLOTS(NAMING_SLOT)
#undef NAMING_SLOT
};
#pragma GCC diagnostic pop

} // namespace

// Compares the names the program itself reports with the order written out above. This checks
// names only; where the functions really sit is the matter of the next test.
TEST(KernelInterfaceSlots, TheNameTableFollowsTheGoldenOrder) {
    // The golden list is indexed up to kSlotCount, so that constant has to agree with the 322
    // entries.
    for (int i = 0; i < KernelInterface::kSlotCount; ++i)
        EXPECT_STREQ(KernelInterfaceSlotName(i), kGoldenOrder[i]) << "position " << i;
    // Positions on either side of the table give an empty string, not null, so the result can
    // always be compared or printed.
    EXPECT_STREQ(KernelInterfaceSlotName(-1), "");
    EXPECT_STREQ(KernelInterfaceSlotName(KernelInterface::kSlotCount), "");
}

// No virtual function comes before operation 0, and each one sits where its name is in the
// golden order.
TEST(KernelInterfaceSlots, EachOperationSitsAtItsGoldenPosition) {
    // Starts as empty strings, and each operation writes its name at the position found for it.
    // Two operations at one position would overwrite each other and leave another entry empty, so
    // the comparison at the end finds gaps and duplicates as well as swaps.
    std::vector<std::string> byPosition(KernelInterface::kSlotCount);
// The braces keep the variable local to each expansion. The bounds are asserted before the write
// because a bad position would index outside the vector. One extra virtual function in front would
// shift everything by one: operation 0 would report 1, and the last would report 322 and fail the
// upper bound.
#define NOTE_POSITION(result, name, parameters)                                                    \
    {                                                                                              \
        const int at = PositionOf(&KernelInterface::name);                                         \
        ASSERT_GE(at, 0) << #name;                                                                 \
        ASSERT_LT(at, KernelInterface::kSlotCount) << #name;                                       \
        byPosition[at] = #name;                                                                    \
    }
    KERNEL_INTERFACE_SLOTS(NOTE_POSITION)
#undef NOTE_POSITION
    for (int i = 0; i < KernelInterface::kSlotCount; ++i)
        EXPECT_EQ(byPosition[i], kGoldenOrder[i]) << "position " << i;
}

// A caller that knows nothing but the object pointer reaches every operation by position,
// as the library does.
TEST(KernelInterfaceSlots, ACallerByPositionReachesEachOperation) {
    // This object stands in for the real one, so calling all positions in turn only records names
    // and sets off none of the real operations.
    NamingInterface naming;
    for (int i = 0; i < KernelInterface::kSlotCount; ++i) {
        // Without this the names of earlier positions would pile up and the count below would be
        // wrong from the second round on.
        gCalled.clear();
        // Only the object and a number go in, so the name recorded shows which function that table
        // entry leads to.
        CallSlotByPosition(&naming, i);
        // Exactly one operation must have answered. The assertion ends the test on a miss, so the
        // next line never reads from an empty vector.
        ASSERT_EQ(gCalled.size(), 1u) << "position " << i;
        EXPECT_EQ(gCalled[0], kGoldenOrder[i]) << "position " << i;
    }
}

// The three operations are called by name and then by position on the real object. There is no
// result to compare; the test passes when every call returns.
TEST(KernelInterfaceSlots, TheReservedOperationsDoNothing) {
    KernelInterface kernel;
    // The first reserved operation takes an argument, unlike the other two, and any value will do.
    kernel.Reserved319(12345);
    kernel.Reserved320();
    kernel.Reserved321();
    CallSlotByPosition(&kernel, 319);
    CallSlotByPosition(&kernel, 320);
    CallSlotByPosition(&kernel, 321);
}

TEST(KernelInterfaceSlots, RealOperationsAnswerThroughTheirPositions) {
    KernelInterface kernel;
    // Equal bounds leave one possible answer, so no seed has to be set. A wrong position, or
    // arguments lost on the way, would hardly give 5.
    EXPECT_EQ(CallRandomByPosition(&kernel, 5, 5), 5); // position 159
    EXPECT_EQ(CallIsHiResByPosition(&kernel), 1);      // position 106
}
