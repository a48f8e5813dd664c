// Forwarding kernel functions of random numbers and arithmetic, events and the cursor,
// time, the platform and the settings files.
#include "Config.h"
#include "KernelArgs.h"
#include "KernelCalls.h"
#include "KernelErrorMgr.h"
#include "KernelEvent.h"
#include "KernelInterface.h"
#include "KernelMath.h"
#include "MemHandle.h"
#include "ScriptObject.h"
#include "ScriptObjectModel.h"
#include "WindowsSettings.h"

#include "winapi/Profile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// With no path in the name, the Windows profile calls look for this file in the Windows directory,
// not in the current one.
constexpr char kProfileFile[] = "MORVEK.INI";
// KSetCursor tests the one-argument form against these three values. Any other number, negative
// ones such as -3 included, shows the cursor.
constexpr int32_t kCursorUnrestrict = -2;
constexpr int32_t kCursorUnchanged = -1;
constexpr int32_t kCursorHide = 0;
constexpr int32_t kClockDateMode = 3;
constexpr int kTitleBarOption = 0;

// Numbering starts at 1, so a script that passes 0 falls to the default case of KPlatform and gets
// 0.
enum PlatformFunction {
    kPlatformCDSpeed = 1,
    kPlatformColorDepth,
    kPlatformCDDrive,
    kPlatformDisplayColors
};
enum CDFunction { kCDCheckDisc, kCDSaveGameDisc };

// The event conversion reads and writes event objects through the object model.
class EventObjects : public ScriptEventAccess {
public:
    bool IsObject(uint16_t handle) override { return ScriptObject::IsObject(handle); }
    int16_t GetProperty(uint16_t handle, int selector) override {
        return TheScriptObjectModel().GetProperty(handle, selector);
    }
    void SetProperty(uint16_t handle, int selector, int16_t value) override {
        TheScriptObjectModel().SetProperty(handle, selector, value);
    }
};

// The object is static because SetScriptEventAccess receives its address, which has to stay valid
// after this function returns. Repeated calls hand over the same object, so callers run this
// before each conversion without further checks.
void UseEventObjects() {
    static EventObjects objects;
    SetScriptEventAccess(&objects);
}

// value x 10000 / the scaled sine or cosine, 0 where that is 0.
int32_t ScaledDivide(KernelInterface* k, bool sine, int32_t angle, int32_t value) {
    // The test is on the scaled value, the actual divisor, so SinDiv or CosDiv is not reached with
    // a zero divisor. Where the scaled sine is 5000, a value of 7 gives 7 x 10000 / 5000 = 14.
    if ((sine ? ScaledSin(angle) : ScaledCos(angle)) == 0)
        return 0;
    return sine ? k->SinDiv(angle, value) : k->CosDiv(angle, value);
}

} // namespace

void KRandom(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    // The argument count picks the operation: one seeds, two draw between a low and a high bound,
    // and none (or more than three) reads the seed back. Three arguments leave the accumulator as
    // it was.
    switch (KernelArgCount(args)) {
    case 1:
        k->SetRandomSeed(KernelArg(args, 1));
        return SetAcc(0);
    case 2:
        return SetAcc(k->Random(SignedArg(args, 1), SignedArg(args, 2)));
    case 3:
        return;
    default:
        return SetAcc(static_cast<int32_t>(k->GetRandomSeed()));
    }
}

void KAbs(uint16_t* args) {
    SetAcc(std::abs(SignedArg(args, 1)));
}

void KSqrt(uint16_t* args) {
    // The sign is dropped first, so -16 is handled as 16.
    if (KernelInterface* k = Service())
        SetAcc(k->Sqrt(std::abs(SignedArg(args, 1))));
}

void KGetAngle(uint16_t* args) {
    Qel_Point from{SignedArg(args, 1), SignedArg(args, 2)},
        to{SignedArg(args, 3), SignedArg(args, 4)};
    if (KernelInterface* k = Service())
        SetAcc(k->GetAngle(&from, &to));
}

void KGetDistance(uint16_t* args) {
    Qel_Point from{SignedArg(args, 1), SignedArg(args, 2)},
        to{SignedArg(args, 3), SignedArg(args, 4)};
    // The angle is optional. The count is checked before the fifth argument is read, and 0 stands
    // in when it was not passed.
    const int32_t angle = KernelArgCount(args) >= 5 ? SignedArg(args, 5) : 0;
    if (KernelInterface* k = Service())
        SetAcc(k->GetDistance(&from, &to, angle));
}

void KATan(uint16_t* args) {
    if (KernelInterface* k = Service())
        SetAcc(k->ATan(SignedArg(args, 1), SignedArg(args, 2), SignedArg(args, 3),
                       SignedArg(args, 4)));
}

void KSinMult(uint16_t* args) {
    if (KernelInterface* k = Service())
        SetAcc(k->SinMult(SignedArg(args, 1), SignedArg(args, 2)));
}

void KCosMult(uint16_t* args) {
    if (KernelInterface* k = Service())
        SetAcc(k->CosMult(SignedArg(args, 1), SignedArg(args, 2)));
}

void KSinDiv(uint16_t* args) {
    if (KernelInterface* k = Service())
        SetAcc(ScaledDivide(k, true, SignedArg(args, 1), SignedArg(args, 2)));
}

void KCosDiv(uint16_t* args) {
    if (KernelInterface* k = Service())
        SetAcc(ScaledDivide(k, false, SignedArg(args, 1), SignedArg(args, 2)));
}

// Computes a x b / c, rounded to the nearest whole number with halves going away from zero.
void KMulDiv(uint16_t* args) {
    const int64_t a = SignedArg(args, 1), b = SignedArg(args, 2), c = SignedArg(args, 3);
    if (c == 0) {
        KernelErrorMgr::Alert("Divide by zero");
        return SetAcc(0);
    }
    // The product is formed in 64 bits, so it does not overflow before the division brings it back
    // down.
    const int64_t product = a * b;
    // Integer division truncates, so half the divisor is added to the magnitude first and the sign
    // is put back afterwards. For 7, 3 and 2 this is (21 + 1) / 2 = 11; for -7, 3 and 2 the
    // magnitude is the same and the result is -11.
    const int64_t result = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
    SetAcc(static_cast<int32_t>((product < 0) != (c < 0) && product != 0 ? -result : result));
}

void KGetEvent(uint16_t* args) {
    const uint16_t object = KernelArg(args, 2);
    ScriptObject::CheckObject(object);
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    KernelEvent event;
    SetAcc(k->GetEvent(KernelArg(args, 1), &event));
    // PutEvent reaches the script object through the registered access, so registration has to
    // come first. The object is written whatever GetEvent answered.
    UseEventObjects();
    PutEvent(object, event);
}

void KMapKeyToDir(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    ScriptObject::CheckObject(object);
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    // Registration comes before EventFromObject because both the read and the write back go
    // through it. The event makes a round trip: copied out of the object, changed in place by
    // MapKeyToDir, then stored in the same object. The accumulator is not set here.
    UseEventObjects();
    KernelEvent event = EventFromObject(object);
    k->MapKeyToDir(&event);
    PutEvent(object, event);
}

void KHaveMouse(uint16_t*) {
    if (KernelInterface* k = Service())
        SetAcc(k->HaveMouse());
}

void KSetCursor(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    // The argument count selects the form: one is a mode, two a position, three a view, loop and
    // cel, four a rectangle. The results of the cursor operations are dropped, so the accumulator
    // is not set here.
    switch (KernelArgCount(args)) {
    case 1: {
        const int32_t what = SignedArg(args, 1);
        if (what == kCursorUnrestrict)
            k->CursorUnrestrict();
        else if (what == kCursorHide)
            k->CursorHide();
        else if (what != kCursorUnchanged)
            k->CursorShow();
        return;
    }
    case 2: {
        Qel_Point point{SignedArg(args, 1), SignedArg(args, 2)};
        k->CursorSetPos(&point);
        return;
    }
    case 3:
        k->CursorSetView(SignedArg(args, 1), SignedArg(args, 2), SignedArg(args, 3));
        return;
    case 4: {
        Qel_Rect rect{SignedArg(args, 1), SignedArg(args, 2), SignedArg(args, 3),
                      SignedArg(args, 4)};
        k->CursorRestrict(&rect);
        return;
    }
    default:
        return;
    }
}

void KGetTime(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    if (KernelArgCount(args) == 0)
        return SetAcc(k->GetTicks());
    const int32_t mode = SignedArg(args, 1);
    // Mode 3 asks for the date. Other modes go to GetClockTime unchecked.
    SetAcc(mode == kClockDateMode ? k->GetClockDate() : k->GetClockTime(mode));
}

void KPlatform(uint16_t* args) {
    // Setting 0 first gives an answer for the paths that return early, namely no service object or
    // an unknown function number.
    SetAcc(0);
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    if (KernelArgCount(args) == 0)
        return SetAcc(k->PlatformGetType());
    switch (KernelArg(args, 1)) {
    case kPlatformCDSpeed:
        return SetAcc(k->PlatformGetCDSpeed());
    case kPlatformColorDepth:
    case kPlatformDisplayColors:
        return SetAcc(k->PlatformGetColorDepth());
    case kPlatformCDDrive: {
        const char* drive = k->PlatformGetCDDrive();
        // The script gets the drive letter as a character code, 68 for a drive string starting
        // with D. The cast to an unsigned byte keeps codes above 127 from turning negative, and a
        // null string gives 0.
        return SetAcc(drive != nullptr ? static_cast<uint8_t>(drive[0]) : 0);
    }
    default:
        return;
    }
}

void KCD(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    switch (KernelArg(args, 1)) {
    case kCDCheckDisc:
        // With just the function number passed, disc 0 is asked for and the missing second
        // argument is not read.
        return SetAcc(k->CDCheckDisc(KernelArgCount(args) == 1 ? 0 : SignedArg(args, 2)));
    case kCDSaveGameDisc:
        return SetAcc(k->SaveGameGetDisc());
    default:
        return;
    }
}

void KSetQuitStr(uint16_t* args) {
    // The text is held in a local string, so the pointer given to SetQuitStr is valid only until
    // this function returns.
    const std::string text(ScriptText(KernelArg(args, 1)));
    if (KernelInterface* k = Service())
        k->SetQuitStr(text.c_str());
}

void KGetMorvekProfileInt(uint16_t* args) {
    const std::string section(ScriptText(KernelArg(args, 1)));
    const std::string key(ScriptText(KernelArg(args, 2)));
    // The Windows call returns an unsigned number. The cast restores the sign, so a default of -1
    // comes back as -1 when the key is absent.
    SetAcc(static_cast<int32_t>(
        GetPrivateProfileIntA(section.c_str(), key.c_str(), SignedArg(args, 3), kProfileFile)));
}

void KGetMorvekProfileString(uint16_t* args) {
    const std::string section(ScriptText(KernelArg(args, 1)));
    const std::string key(ScriptText(KernelArg(args, 2)));
    const std::string fallback(ScriptText(KernelArg(args, 3)));
    const uint16_t buffer = GetDataHandle(KernelArg(args, 4));
    // At most the buffer block's bytes, whatever size the script names.
    const MemHandle h(buffer);
    // A null or invalid handle gives size 0, which ends the call with 0 before anything is read.
    // Otherwise the smaller size wins: 200 asked for with a block of 64 bytes gives 64.
    const uint32_t size =
        buffer != 0 && h.IsValid() ? std::min<uint32_t>(KernelArg(args, 5), h.Size()) : 0;
    if (size == 0)
        return SetAcc(0);
    std::vector<char> text(size);
    const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(),
                                                  text.data(), size, kProfileFile);
    // All size bytes are copied, not just the text. The vector starts zeroed, so a block that held
    // longer text has no remains of it within that size. The length stored next does not count the
    // terminating null.
    std::memcpy(h.Pointer(), text.data(), size);
    SetAcc(static_cast<int32_t>(length));
}

void KSetWindowsOption(uint16_t* args) {
    // Option 0 is the one option handled, and it needs a settings file name to write to. Otherwise
    // the script gets 0, the same answer as for a failed write.
    if (KernelArg(args, 1) != kTitleBarOption || gConfigFileName.empty())
        return SetAcc(0);
    const char* value = KernelArg(args, 2) != 0 ? "true" : "false";
    SetAcc(WritePrivateProfileStringA("Windows", "TitleBar", value, gConfigFileName.c_str()) ? 1
                                                                                             : 0);
}

void KGetWindowsOption(uint16_t* args) {
    SetAcc(KernelArg(args, 1) == kTitleBarOption ? ReadWindowsBool("titlebar", 1) : 0);
}
