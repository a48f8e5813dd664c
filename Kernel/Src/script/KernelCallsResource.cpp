// Forwarding kernel functions of resources, memory and rooms.
#include "KernelArgs.h"
#include "KernelCalls.h"
#include "KernelInterface.h"
#include "MemHandle.h"
#include "Script.h"

#include <string>
#include <vector>

namespace {

constexpr int kResMessageAudio = 19; // message-addressed audio patch (ResCheck)
constexpr int kResMessageSync = 20;  // message-addressed sync patch
constexpr int kResAudio = 13;
constexpr int kResSync = 14;

// Arguments first..argc as 32-bit values: the numbers a list function passes on.
std::vector<int32_t> Numbers(const uint16_t* args, int first) {
    std::vector<int32_t> numbers;
    // Words are widened unsigned, so 0xFFFF becomes 65535; when first lies beyond the argument
    // count the list is empty.
    for (int k = first; k <= KernelArgCount(args); ++k)
        numbers.push_back(args[k]);
    return numbers;
}

// The codes scripts pass as argument 1; others fall to the default of KMemoryInfo and leave the
// accumulator alone.
enum MemoryInfoFunction { kFreeKB = 0, kCountOfType = 3, kTypeOfHandle = 4 };

// A speech folder is one folder name: no separator, no drive and no way up.
bool PlainFolder(std::string_view name) {
    // Two dots are refused anywhere, so a..b fails as well as .. itself; an empty name passes.
    return name.find_first_of("\\/:") == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

} // namespace

void KLoad(uint16_t* args) {
    if (KernelInterface* k = Service()) {
        const std::vector<int32_t> numbers = Numbers(args, 2);
        SetAcc(k->Load(KernelArg(args, 1), numbers.data(), static_cast<int32_t>(numbers.size())));
    }
}

void KUnload(uint16_t* args) {
    if (KernelInterface* k = Service())
        k->Unload(KernelArg(args, 1), KernelArg(args, 2));
}

void KLock(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    // With two arguments, or a third that isn't 0, the resource is locked; a third of 0 unlocks
    // it.
    if (KernelArgCount(args) == 2 || KernelArg(args, 3) != 0)
        k->Lock(KernelArg(args, 1), KernelArg(args, 2));
    else
        k->Unlock(KernelArg(args, 1), KernelArg(args, 2));
}

void KResCheck(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    const int type = KernelArg(args, 1);
    if (type == kResMessageAudio || type == kResMessageSync) {
        // Message types are asked for under their plain types, 19 as 13 and 20 as 14, with
        // arguments 2 to 6 as the address.
        SetAcc(k->ResCheck36(type == kResMessageAudio ? kResAudio : kResSync, KernelArg(args, 2),
                             KernelArg(args, 3), KernelArg(args, 4), KernelArg(args, 5),
                             KernelArg(args, 6)));
        return;
    }
    // Each number is checked in turn and the loop ends at the first that gives 0, so a nonzero
    // accumulator means that all the listed numbers passed. With no number listed it stays as it
    // was.
    for (int n = 2; n <= KernelArgCount(args); ++n) {
        SetAcc(k->ResCheck(type, KernelArg(args, n)));
        if (KernelAccumulator() == 0)
            return;
    }
}

void KPurge(uint16_t* args) {
    if (KernelInterface* k = Service())
        SetAcc(k->Purge(KernelArg(args, 1)));
}

void KSetLanguage(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    if (KernelArgCount(args) == 0) {
        // A call without arguments passes null and so differs from one with an empty name.
        SetAcc(k->SetLanguage(nullptr));
        return;
    }
    const std::string folder(ScriptText(KernelArg(args, 1)));
    // A refused folder gives 0 without reaching the service.
    SetAcc(PlainFolder(folder) ? k->SetLanguage(folder.c_str()) : 0);
}

void KLoadChunk(uint16_t* args) {
    if (KernelInterface* k = Service())
        SetAcc(k->LoadChunk(KernelArg(args, 1)).Number());
}

void KNewRoom(uint16_t* args) {
    LoadRoomChunk(KernelArg(args, 1));
}

void KThreadLoad(uint16_t* args) {
    if (KernelInterface* k = Service()) {
        const std::vector<int32_t> numbers = Numbers(args, 3);
        // Arguments 1 and 2 change places in the call, and the number list starts at argument 3.
        SetAcc(k->ThreadLoad(KernelArg(args, 2), KernelArg(args, 1), numbers.data(),
                             static_cast<int32_t>(numbers.size())));
    }
}

void KMemoryInfo(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    switch (KernelArg(args, 1)) {
    case kFreeKB:
        return SetAcc(k->MemoryGetFreeKB());
    case kCountOfType:
        return SetAcc(k->MemoryCountOfType(KernelArg(args, 2)));
    case kTypeOfHandle: {
        const uint16_t handle = KernelArg(args, 2);
        // Validity comes first, so an invalid handle gives 0 and the service is not asked about
        // it; the mask keeps the low byte of the type.
        return SetAcc(MemHandle(handle).IsValid() ? k->MemoryGetType(handle) & 0xFF : 0);
    }
    default:
        return;
    }
}
