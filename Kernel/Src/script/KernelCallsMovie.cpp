// Forwarding kernel functions of AVI and VMD movies, the robot player and lip-sync.
#include "KernelArgs.h"
#include "KernelCalls.h"
#include "KernelErrorMgr.h"
#include "KernelInterface.h"
#include "ScriptObject.h"

#include <string>

namespace {

// Kernel selector indices the functions store into.
constexpr int kSelRobotCue = 28;
constexpr int kSelSyncCue = 129;
constexpr int kSelSyncTime = 130;
// Words 2 to 5 of the script's block receive the robot's frame rectangle: 2 + 4 - 1 = 5 is the
// last.
constexpr uint32_t kRectFirstWord = 2;
constexpr uint32_t kRectWords = 4;

// Falls back only when the argument was not passed at all: an explicit 0 stays 0. With four
// arguments given, asking for number 5 yields the fallback.
int32_t ArgOr(const uint16_t* args, int k, int32_t fallback) {
    return k <= KernelArgCount(args) ? SignedArg(args, k) : fallback;
}

// Scripts pass these values as argument 1, so the order is fixed: they count from kAviOpen = 0
// without a gap to kAviPutDoubled = 15, and a name put in between would renumber those after it.
enum AviFunction {
    kAviOpen,
    kAviPut,
    kAviPlay,
    kAviStop,
    kAviPause,
    kAviResume,
    kAviClose,
    kAviSetPalette,
    kAviGetLength,
    kAviGetPosition,
    kAviGetState,
    kAviCue,
    kAviSeek,
    kAviGetFramesSkipped,
    kAviWaitForEnd,
    kAviPutDoubled,
};

// Number 3 has no entry, hence the explicit 4 for kRobotResume; the rest count on to kRobotSetPri
// = 12.
enum RobotFunction {
    kRobotInit,
    kRobotShowFrame,
    kRobotGetFrameRect,
    kRobotResume = 4,
    kRobotDoneYet,
    kRobotIsPlaying,
    kRobotTerminate,
    kRobotGetCue,
    kRobotIsPaused,
    kRobotPause,
    kRobotGetFrameNo,
    kRobotSetPri,
};

// Explicit values step over the codes that have no case in KPlayVMD: 2, 3, 11, 12 and 15. From
// kVmdShowCursor = 16 the list runs unbroken to kVmdSetFrameRate = 31.
enum VmdFunction {
    kVmdOpen,
    kVmdInit,
    kVmdStop = 4,
    kVmdResume,
    kVmdClose,
    kVmdSetPalette,
    kVmdGetFrameCount,
    kVmdGetFrameNumber,
    kVmdGetStatus,
    kVmdGetFramesSkipped = 13,
    kVmdPlay,
    kVmdShowCursor = 16,
    kVmdInitBlobs,
    kVmdStopBlobs,
    kVmdAddBlob,
    kVmdDeleteBlob,
    kVmdBlackOut,
    kVmdSetSkip,
    kVmdRestrictPalette,
    kVmdGetWidth,
    kVmdGetHeight,
    kVmdGetBitmap,
    kVmdSetPlane,
    kVmdSetCachePercent,
    kVmdSetVisibleRect,
    kVmdClearVisibleRect,
    kVmdSetFrameRate,
};

enum SyncFunction { kSyncStart, kSyncNext, kSyncStop };
// A lip-sync start by message key passes its five words.
constexpr int kSyncKeyArgc = 7;

} // namespace

// Argument 1 picks the function, the matching service call gets the rest, and its result becomes
// the accumulator. Without a service, or with an unknown function, the accumulator keeps what it
// held.
void KShowMovie(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    // Argument 2 is the slot in each AVI function, the open call included, so it is read once here
    // and the functions' own arguments start at 3.
    const int32_t slot = SignedArg(args, 2);
    switch (KernelArg(args, 1)) {
    case kAviOpen: {
        // The string is a local copy, which gives c_str() its closing null and keeps the
        // characters alive until the call returns.
        const std::string name(ScriptText(KernelArg(args, 3)));
        return SetAcc(k->AVIOpen(slot, name.c_str()));
    }
    case kAviPut:
        return SetAcc(k->AVIPut(slot, SignedArg(args, 3), SignedArg(args, 4), ArgOr(args, 5, 0),
                                ArgOr(args, 6, 0)));
    case kAviPlay:
        return SetAcc(k->AVIPlay(slot, ArgOr(args, 3, 0), ArgOr(args, 4, 0), ArgOr(args, 5, 0),
                                 ArgOr(args, 6, 0)));
    case kAviStop:
        return SetAcc(k->AVIStop(slot));
    case kAviPause:
        return SetAcc(k->AVIPause(slot));
    case kAviResume:
        return SetAcc(k->AVIResume(slot));
    case kAviClose:
        return SetAcc(k->AVIClose(slot));
    case kAviSetPalette:
        return SetAcc(k->AVISetPalette(slot));
    case kAviGetLength:
        return SetAcc(k->AVIGetLength(slot));
    case kAviGetPosition:
        return SetAcc(k->AVIGetPosition(slot));
    case kAviGetState:
        return SetAcc(k->AVIGetState(slot));
    case kAviCue:
        return SetAcc(k->AVICue(slot, SignedArg(args, 3)));
    case kAviSeek:
        return SetAcc(k->AVISeek(slot, SignedArg(args, 3)));
    case kAviGetFramesSkipped:
        return SetAcc(k->AVIGetFramesSkipped(slot));
    case kAviWaitForEnd:
        return SetAcc(k->AVIWaitForEnd(slot));
    case kAviPutDoubled:
        return SetAcc(k->AVIPutDoubled(slot, SignedArg(args, 3), SignedArg(args, 4)));
    default:
        return;
    }
}

void KRobot(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    switch (KernelArg(args, 1)) {
    case kRobotInit:
        // Argument 3 is read unsigned and the others signed: a word of 0xC000 arrives as 49152
        // there, where a signed read would make it -16384.
        k->RobotInit(SignedArg(args, 2), KernelArg(args, 3), SignedArg(args, 4), SignedArg(args, 5),
                     SignedArg(args, 6), SignedArg(args, 7));
        return;
    case kRobotShowFrame:
        k->RobotShowFrame(SignedArg(args, 2), KernelArg(args, 3), KernelArg(args, 4),
                          KernelArg(args, 5));
        return;
    case kRobotGetFrameRect: {
        Qel_Rect rect;
        SetAcc(k->RobotGetFrameRect(&rect));
        // Copied field by field so that the words land in the order left, top, right, bottom,
        // whatever the layout of Qel_Rect.
        const int32_t values[kRectWords] = {rect.left, rect.top, rect.right, rect.bottom};
        WriteBlockWords(KernelArg(args, 2), kRectFirstWord, values, kRectWords);
        return;
    }
    case kRobotResume:
        k->RobotResume();
        return;
    case kRobotDoneYet:
        return SetAcc(k->RobotDoneYet());
    case kRobotIsPlaying:
        return SetAcc(k->RobotIsPlaying());
    case kRobotTerminate:
        k->RobotTerminate();
        return;
    case kRobotGetCue: {
        const uint16_t object = KernelArg(args, 2);
        ScriptObject::CheckObject(object);
        const int32_t cue = k->RobotGetCue();
        // The cast keeps the low 16 bits, so a cue of -1 is stored as 0xFFFF, which reads as -1
        // again as a signed word.
        ScriptObject::Of(object).SetProperty(kSelRobotCue, static_cast<uint16_t>(cue), true);
        return;
    }
    case kRobotIsPaused:
        return SetAcc(k->RobotIsPaused());
    case kRobotPause:
        k->RobotPause();
        return;
    case kRobotGetFrameNo:
        return SetAcc(k->RobotGetFrameNo());
    case kRobotSetPri:
        k->RobotSetPri(SignedArg(args, 2));
        return;
    default:
        // Code 3 and those above 12 end here; unlike the AVI and VMD functions, an unknown robot
        // function is reported.
        KernelErrorMgr::Alert("Robot kernel-> function not implemented");
        return;
    }
}

void KPlayVMD(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    // Read ahead of the switch for the cases that share them. Their meaning changes with the
    // function, and arguments 6 and 7 are read only where a call needs them.
    const int32_t a2 = SignedArg(args, 2), a3 = SignedArg(args, 3), a4 = SignedArg(args, 4);
    const int32_t a5 = SignedArg(args, 5);
    switch (KernelArg(args, 1)) {
    case kVmdOpen: {
        const std::string name(ScriptText(KernelArg(args, 2)));
        return SetAcc(k->VMDOpen(name.c_str(), a3, a4));
    }
    case kVmdInit:
        return SetAcc(k->VMDInit(a2, a3, a4, a5, SignedArg(args, 6), SignedArg(args, 7)));
    case kVmdStop:
        return SetAcc(k->VMDStop());
    case kVmdResume:
        return SetAcc(k->VMDResume());
    case kVmdClose:
        return SetAcc(k->VMDClose());
    case kVmdSetPalette:
        k->VMDSetPalette();
        return;
    case kVmdGetFrameCount:
        return SetAcc(k->VMDGetFrameCount());
    case kVmdGetFrameNumber:
        return SetAcc(k->VMDGetFrameNumber());
    case kVmdGetStatus:
        return SetAcc(k->VMDGetStatus());
    case kVmdGetFramesSkipped:
        return SetAcc(k->VMDGetFramesSkipped());
    case kVmdPlay:
        return SetAcc(k->VMDPlay(a2, a3, a4));
    case kVmdShowCursor:
        return SetAcc(k->VMDShowCursor(a2));
    case kVmdInitBlobs:
        k->VMDInitBlobs();
        return;
    case kVmdStopBlobs:
        k->VMDStopBlobs();
        return;
    case kVmdAddBlob:
        return SetAcc(k->VMDAddBlob(a2, a3, a4, a5, SignedArg(args, 6)));
    case kVmdDeleteBlob:
        return SetAcc(k->VMDDeleteBlob(a2));
    case kVmdBlackOut:
        k->VMDBlackOut(a2, a3, a4, a5);
        return;
    case kVmdSetSkip:
        return SetAcc(k->VMDSetSkip(a2));
    case kVmdRestrictPalette:
        return SetAcc(k->VMDRestrictPalette(a2, a3));
    case kVmdGetWidth:
        return SetAcc(k->VMDGetWidth());
    case kVmdGetHeight:
        return SetAcc(k->VMDGetHeight());
    case kVmdGetBitmap:
        // The handle's number goes to the script, the form in which KBitmap takes a bitmap as its
        // argument 2.
        return SetAcc(k->VMDGetBitmap().Number());
    case kVmdSetPlane: {
        // An object of 0 means no plane: a null pointer goes on without a lookup.
        const uint16_t plane = KernelArg(args, 3);
        k->VMDSetPlane(a2, plane != 0 ? PlaneOfObject(plane) : nullptr);
        return;
    }
    case kVmdSetCachePercent:
        return SetAcc(k->VMDSetCachePercent(a2));
    case kVmdSetVisibleRect:
        k->VMDSetVisibleRect(a2, a3, a4, a5);
        return;
    case kVmdClearVisibleRect:
        return SetAcc(k->VMDClearVisibleRect());
    case kVmdSetFrameRate:
        return SetAcc(k->VMDSetFrameRate(a2));
    default:
        return;
    }
}

void KDoSync(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    // Read for each function but checked only by start and next, so a stop needs no valid object.
    const uint16_t object = KernelArg(args, 2);
    switch (KernelArg(args, 1)) {
    case kSyncStart: {
        ScriptObject::CheckObject(object);
        // Preset so that a start which writes no cue leaves -1, stored in the property as 0xFFFF.
        int16_t cue = -1;
        // The key's words are arguments 3 to 7, which makes seven in all; with fewer, argument 3
        // alone is passed on.
        if (KernelArgCount(args) >= kSyncKeyArgc)
            k->SyncStart36(SignedArg(args, 3), SignedArg(args, 4), SignedArg(args, 5),
                           SignedArg(args, 6), SignedArg(args, 7), &cue);
        else
            k->SyncStart(SignedArg(args, 3), &cue);
        ScriptObject::Of(object).SetProperty(kSelSyncCue, static_cast<uint16_t>(cue), true);
        return;
    }
    case kSyncNext: {
        ScriptObject::CheckObject(object);
        // Both start at -1 and both are stored whatever the call does, so no time or cue of an
        // earlier step survives in the object.
        int16_t time = -1, cue = -1;
        k->SyncNext(&time, &cue);
        ScriptObject o = ScriptObject::Of(object);
        o.SetProperty(kSelSyncTime, static_cast<uint16_t>(time), true);
        o.SetProperty(kSelSyncCue, static_cast<uint16_t>(cue), true);
        return;
    }
    case kSyncStop:
        k->SyncStop();
        return;
    default:
        return;
    }
}
