// Resource, memory, message, configuration, debugging and allocation operations.
#include "AudioMgr.h"
#include "CallerText.h"
#include "Config.h"
#include "FileLayer.h"
#include "KernelErrorMgr.h"
#include "KernelInterface.h"
#include "MemoryMgr.h"
#include "Message.h"
#include "ResType.h"
#include "ResourceMgr.h"
#include "Singletons.h"
#include "TrackedAlloc.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Checks the plain integers and pointers of resource, message, memory and configuration calls,
// then passes them to the managers that do the work. Range checks come before the casts to 16 or 8
// bits, since a cast would turn a bad number into a valid but wrong one. Failures mostly come back
// as 0, a null pointer or an empty handle. Message texts pass through a temporary kernel block
// before they reach the caller's buffer. Lock and Unlock share one type mapping and ask the audio
// manager before the resource manager.
constexpr int32_t kTypeHighBit = 0x80;
constexpr int32_t kLowestPriority = 1;
constexpr int32_t kHighestPriority = 9;
constexpr uint32_t kMaxModule = 0xFFFF;
constexpr uint32_t kMaxKeyPart = 0xFF;
// Left in the caller's buffer by GetConfig when the key has no entry.
constexpr const char* kNoEntry = "!NO ENTRY FOUND!";
// Used here just for its length, when SetLanguage works out whether the whole path fits.
constexpr const char* kSpeechVolume = "\\RESOURCE.AUD";

// The operations marked masked take a type with or without 0x80 added.
int32_t MaskType(int32_t type) {
    // Clears one bit and leaves the rest, so 0x82 and 0x02 both give 0x02. Other bits stay in and
    // are left for ValidType to refuse.
    return type & ~kTypeHighBit;
}

bool ValidType(int32_t type) {
    return type >= 0 && type < kResTypeCount;
}

bool ValidNumber(int32_t number) {
    return number >= 0 && number <= 0xFFFF;
}

bool IsDigitalAudio(int32_t type) {
    return type == kResWave || type == kResAudio;
}

// A message key within its ranges (module 16 bits, the others 8 bits).
bool ValidKey(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq) {
    // The unsigned casts let one comparison catch both ends of a range: -1 becomes 0xFFFFFFFF and
    // fails against either limit.
    return static_cast<uint32_t>(module) <= kMaxModule &&
           static_cast<uint32_t>(noun) <= kMaxKeyPart &&
           static_cast<uint32_t>(verb) <= kMaxKeyPart &&
           static_cast<uint32_t>(cond) <= kMaxKeyPart && static_cast<uint32_t>(seq) <= kMaxKeyPart;
}

// Narrows without a check, so ValidKey has to come first; a noun of 256 would otherwise turn into
// 0 and name another message.
MessageKey KeyOf(int32_t noun, int32_t verb, int32_t cond, int32_t seq) {
    return MessageKey{static_cast<uint8_t>(noun), static_cast<uint8_t>(verb),
                      static_cast<uint8_t>(cond), static_cast<uint8_t>(seq)};
}

// The type of a Lock or Unlock after mapping a sound to its digital version.
int32_t LockType(int32_t type, int32_t number) {
    // Lock and Unlock must map a type in the same way, or an unlock could miss the resource that
    // was locked. The mask comes first so that a sound type with 0x80 added is recognised too.
    type = MaskType(type);
    if (type == kResSound && gAudioMgr != nullptr)
        type = gAudioMgr->GetSoundResourceType(number);
    return type;
}

// A language folder is one plain folder name: no separator, drive, "." or "..".
bool PlainFolderName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    return name.find_first_of("\\/:") == std::string_view::npos;
}

// A message lookup whose cleaned text goes into the caller's buffer when it fits. The
// buffer may lie in kernel memory, so it is found again after the text block is made.
template <class Lookup> int32_t LookupInto(char* buffer, int32_t size, Lookup lookup) {
    // Without a buffer the lookup still runs, with text handle 0, and its result is returned.
    if (buffer == nullptr)
        return lookup(0);
    CallerPointer target(buffer);
    TempText text;
    const int32_t result = lookup(text.Number());
    // The result speaks for the lookup and not for the copy, so a text too long for the buffer
    // doesn't change it.
    CopyTextIfFits(target.Text(), size, TextOf(text.Handle()));
    return result;
}

} // namespace

// Names the five parts in the order in which ValidKey and the audio manager's calls take them. The
// functions that use it declare their parameters through KI_KEY.
#define KEY module, noun, verb, cond, seq

int32_t KernelInterface::Load(int32_t type, const int32_t* numbers, int32_t count) {
    // An empty list counts as loaded, even when there is no resource manager.
    if (count == 0)
        return 1;
    if (count < 0 || numbers == nullptr || gResourceMgr == nullptr || !ValidType(type))
        return 0;
    int32_t all = 1;
    // A number that fails clears the result but doesn't end the loop, so the rest of the list is
    // still loaded.
    for (int32_t i = 0; i < count; ++i) {
        const int32_t number = numbers[i];
        if (!ValidNumber(number) || !gResourceMgr->Exists(type, static_cast<uint16_t>(number))) {
            all = 0;
            continue;
        }
        const uint16_t handle = gResourceMgr->Get(type, static_cast<uint16_t>(number), 0);
        // Existing is not enough: the handle has to be valid as well for the resource to count as
        // loaded.
        if (IsValidHandle(handle) == 0)
            all = 0;
    }
    return all;
}

int32_t KernelInterface::ThreadLoad(int32_t priority, int32_t type, const int32_t* numbers,
                                    int32_t count) {
    if (count < 0 || (count > 0 && numbers == nullptr) || gResourceMgr == nullptr)
        return 0;
    // Priorities outside 1 to 9 are moved to the nearer end: 0 becomes 1 and 20 becomes 9.
    priority = std::clamp(priority, kLowestPriority, kHighestPriority);
    int32_t all = 1;
    for (int32_t i = 0; i < count; ++i) {
        if (!ValidNumber(numbers[i])) {
            all = 0;
            continue;
        }
        // This just queues the load, so a result of 1 means that every number was accepted, not
        // that the data is in memory.
        if (gResourceMgr->QueueLoad(priority, type, static_cast<uint16_t>(numbers[i]), 0) == 0)
            all = 0;
    }
    return all;
}

int32_t KernelInterface::Unload(int32_t type, int32_t number) {
    type = MaskType(type);
    if (gResourceMgr == nullptr || !ValidType(type) || !ValidNumber(number))
        return 0;
    // The audio manager has its own hold on digital samples, so it is told to let go before the
    // resource is released.
    if (IsDigitalAudio(type) && gAudioMgr != nullptr)
        gAudioMgr->UnloadSample(number);
    // Has to be asked before the release, since the return value tells whether the resource was
    // loaded until now.
    const int32_t loaded = gResourceMgr->Find(type, static_cast<uint16_t>(number)) != 0 ? 1 : 0;
    gResourceMgr->Release(type, static_cast<uint16_t>(number));
    return loaded;
}

int32_t KernelInterface::Lock(int32_t type, int32_t number) {
    type = LockType(type, number);
    if (gResourceMgr == nullptr || !ValidType(type) || !ValidNumber(number))
        return 0;
    // For digital audio a nonzero answer from the audio manager is final. With 0 the resource
    // manager is tried instead.
    if (IsDigitalAudio(type) && gAudioMgr != nullptr) {
        if (const int32_t found = gAudioMgr->LockSample(number, 1))
            return found;
    }
    const auto n = static_cast<uint16_t>(number);
    if (!gResourceMgr->Exists(type, n))
        return 0;
    // The resource is fetched before it is locked, so the lock falls on something already loaded.
    const uint16_t handle = gResourceMgr->Get(type, n, 0);
    gResourceMgr->Lock(type, n);
    return handle;
}

int32_t KernelInterface::Unlock(int32_t type, int32_t number) {
    type = LockType(type, number);
    if (gResourceMgr == nullptr || !ValidType(type) || !ValidNumber(number))
        return 0;
    // Mirrors the order in Lock, with 0 in place of 1 as the second argument to release the
    // sample.
    if (IsDigitalAudio(type) && gAudioMgr != nullptr) {
        if (const int32_t found = gAudioMgr->LockSample(number, 0))
            return found;
    }
    // Find is used and not Get, so unlocking a resource that isn't loaded doesn't load it.
    const uint16_t handle = gResourceMgr->Find(type, static_cast<uint16_t>(number));
    gResourceMgr->Unlock(type, static_cast<uint16_t>(number));
    return handle;
}

int32_t KernelInterface::ResCheck36(int32_t type, KI_KEY) {
    type = MaskType(type);
    if (gAudioMgr == nullptr || !ValidType(type) || !ValidKey(KEY))
        return 0;
    // A patch file is looked for first, by the name made from the type and key, and it settles the
    // question whatever the type. After that a sync type is searched for with FindAudio36 and any
    // other type with FindAudio36Offset.
    char name[16] = {};
    gAudioMgr->MakeAudio36Name(type, name, KEY);
    if (ResType* sync36 = ResTypeOf(kResSync36); sync36 != nullptr && name[0] != '\0') {
        if (sync36->FindPatchName(name) >= 0)
            return 1;
    }
    if (type == kResSync36) {
        // The call needs somewhere to put the size; the check itself looks just at whether the
        // entry was found.
        int32_t size = 0;
        return gAudioMgr->FindAudio36(KEY, &size) >= 0 ? 1 : 0;
    }
    return gAudioMgr->FindAudio36Offset(KEY) >= 0 ? 1 : 0;
}

int32_t KernelInterface::ResCheck(int32_t type, int32_t number) {
    type = MaskType(type);
    if (gResourceMgr == nullptr || !ValidType(type) || !ValidNumber(number))
        return 0;
    return gResourceMgr->Exists(type, static_cast<uint16_t>(number)) != 0 ? 1 : 0;
}

int32_t KernelInterface::Purge(int32_t kilobytes) {
    if (gMemoryMgr == nullptr || kilobytes < 0)
        return 0;
    // Multiplied in 64 bits because 4194304 kilobytes already exceed 32 bits. The cap sits one
    // below kPurgeAll, so a very large request can't turn into the special value that purges
    // everything.
    const uint64_t bytes = static_cast<uint64_t>(kilobytes) * 1024;
    const auto asked = static_cast<uint32_t>(std::min<uint64_t>(bytes, MemoryMgr::kPurgeAll - 1));
    return gMemoryMgr->Purge(asked) & 0xFFFF;
}

MemHandle KernelInterface::LoadChunk(int32_t number) {
    if (gResourceMgr == nullptr || !ValidNumber(number) ||
        !gResourceMgr->Exists(kResChunk, static_cast<uint16_t>(number)))
        return MemHandle();
    return MemHandle(gResourceMgr->Get(kResChunk, static_cast<uint16_t>(number), 0));
}

int32_t KernelInterface::SetLanguage(const char* folder) {
    if (gResourceMgr == nullptr || folder == nullptr)
        return 0;
    const std::string_view name(folder);
    // An empty name skips the checks and goes straight to the resource manager.
    if (!name.empty()) {
        if (!PlainFolderName(name))
            return 0;
        // The whole path (configured folder, this name and the volume's) must fit a file
        // name; a longer one is refused before anything changes.
        const std::string base = GetConfigString("resaud", 0);
        // Counts a separator, the folder name, the volume name and the closing zero. A base of 20
        // characters with a folder of 6 needs 20 + 1 + 6 + 13 + 1 = 41 bytes.
        if (base.size() + 1 + name.size() + std::strlen(kSpeechVolume) + 1 > kFileNameSize)
            return 0;
    }
    return gResourceMgr->SetLanguage(folder) != 0 ? 1 : 0;
}

int32_t KernelInterface::MessageGet(KI_KEY, char* buffer, int32_t size) {
    // A key out of range returns 0 and leaves the buffer as it was.
    if (!ValidKey(KEY))
        return 0;
    return LookupInto(buffer, size, [&](uint16_t text) {
        return MessageFetch(static_cast<uint16_t>(module), KeyOf(noun, verb, cond, seq), text);
    });
}

int32_t KernelInterface::MessageNext(char* buffer, int32_t size) {
    // Takes no key: which message comes next depends on the state left by earlier message calls.
    return LookupInto(buffer, size, [](uint16_t text) { return GetMessageText(text); });
}

int32_t KernelInterface::MessageSize(KI_KEY, int32_t* size) {
    if (size == nullptr || !ValidKey(KEY))
        return 0;
    // Goes through a local value, so the caller's size changes only when the message was found.
    uint32_t found = 0;
    if (!MessageTextSize(static_cast<uint16_t>(module), KeyOf(noun, verb, cond, seq), &found))
        return 0;
    *size = static_cast<int32_t>(found);
    return 1;
}

int32_t KernelInterface::MessageNextSize(int32_t* size) {
    if (size == nullptr)
        return 0;
    uint32_t found = 0;
    if (!MessageNextTextSize(&found))
        return 0;
    *size = static_cast<int32_t>(found);
    return 1;
}

int32_t KernelInterface::MessageRefValues(KI_KEY, uint8_t* noun2, uint8_t* verb2, uint8_t* cond2) {
    // All three outputs are required, and they are written together after the lookup succeeds, so
    // a failure leaves them untouched.
    if (noun2 == nullptr || verb2 == nullptr || cond2 == nullptr || !ValidKey(KEY))
        return 0;
    MessageKey reference;
    if (!MessageRefKeys(static_cast<uint16_t>(module), KeyOf(noun, verb, cond, seq), &reference))
        return 0;
    *noun2 = reference.noun;
    *verb2 = reference.verb;
    *cond2 = reference.condition;
    return 1;
}

void KernelInterface::MessagePush() {
    // Push and Pop work on the same current cursor, so a caller that pushes before a nested lookup
    // has to pop afterwards to get its place back.
    MessageStack::Push(CurrentMessageCursor());
}

void KernelInterface::MessagePop() {
    MessageStack::Pop(CurrentMessageCursor());
}

void KernelInterface::MessageGetKeys(KernelMessageKeys* keys) {
    if (keys == nullptr)
        return;
    const MessageLastKeys& last = LastMessageKeys();
    *keys = KernelMessageKeys{last.module, last.noun, last.verb, last.condition, last.sequence};
}

void KernelInterface::SetQuitStr(const char* text) {
    if (gErrorMgr != nullptr && text != nullptr)
        gErrorMgr->SetQuitStr(text);
}

int32_t KernelInterface::MemoryGetFreeKB() {
    // Rounds down to whole kilobytes, so 1535 free bytes are reported as 1.
    return gMemoryMgr != nullptr ? static_cast<int32_t>(gMemoryMgr->FreeMemory() / 1024) : 0;
}

int32_t KernelInterface::MemoryCountOfType(int32_t type) {
    return gMemoryMgr != nullptr ? gMemoryMgr->CountOfType(type) : 0;
}

int32_t KernelInterface::MemoryGetType(int32_t handle) {
    // This test also covers a missing memory manager, which is why gMemoryMgr is used below
    // without one.
    if (IsValidHandle(handle) == 0)
        return 0;
    return static_cast<int32_t>(gMemoryMgr->Descriptor(static_cast<uint16_t>(handle)).flags &
                                kMemTypeMask);
}

int32_t KernelInterface::GetConfig(const char* key, char* buffer, int32_t size) {
    if (buffer == nullptr || size < 1)
        return 0;
    // The fallback text goes in first, so once the buffer itself has been accepted it holds a
    // readable string even when 0 is returned.
    CopyTextBounded(buffer, size, kNoEntry);
    if (key == nullptr || gConfig == nullptr || gConfig->GetConfigCount(key) < 1)
        return 0;
    CopyTextBounded(buffer, size, gConfig->GetConfigString(key, 0));
    return 1;
}

void KernelInterface::DebugPrint(const char* format, ...) {
    if (format == nullptr)
        return;
    // The game's own code passes its formats here; the text is cut to the reporter's
    // message size.
    char text[KernelErrorMgr::kMessageCapacity + 1];
    va_list args;
    va_start(args, format);
    // Cuts a long text to the buffer and closes it with a zero, so the length needs no check here.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    DebugPrintText(text);
}

void* KernelInterface::Alloc(uint32_t size, const char* file, int32_t line) {
    // A null file name is replaced by an empty string. Memory from here has to go back through
    // Free, which calls the matching ZilFree.
    return ZilAlloc(size, file != nullptr ? file : "", line);
}

void KernelInterface::Free(void* pointer) {
    ZilFree(pointer);
}

void* KernelInterface::HandleToPointer(int32_t handle) {
    if (IsValidHandle(handle) == 0)
        return nullptr;
    // Kernel blocks can move when another is allocated, so a caller should ask again after an
    // allocation and not keep the pointer, much as LookupInto finds its buffer again.
    return gMemoryMgr->Pointer(static_cast<uint16_t>(handle));
}

int32_t KernelInterface::IsValidHandle(int32_t handle) {
    // The range is tested before the cast, since 0x10005 cut to 16 bits would pass as handle 5.
    // Handle 0 stands for no block and is refused.
    if (gMemoryMgr == nullptr || handle <= 0 || handle > 0xFFFF)
        return 0;
    return gMemoryMgr->IsValid(static_cast<uint16_t>(handle)) ? 1 : 0;
}
