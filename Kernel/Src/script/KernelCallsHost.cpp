// Message, text-entry, save, drive, configuration, table and host-system kernel functions.
// Texts go through temporary copies: a caller's block is read once, and written only
// after it has been grown to hold what is written.
#include "KernelCallsHost.h"
#include "Array.h"
#include "ByteOrder.h"
#include "KernelArgs.h"
#include "KernelErrorMgr.h"
#include "KernelInterface.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "SaveGame.h"
#include "ScriptObject.h"
#include "Singletons.h"

#include "winapi/MessageBox.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kModule = "Kcall";
// Positions handed to FatalNumAt for an unknown sub-function. They are constants, so moving code
// in this file does not change what is reported.
constexpr int kMessageLine = 1264;
constexpr int kSaveLine = 3370;
constexpr uint32_t kPathBuffer = 261;
constexpr uint32_t kKeyFirstWord = 2; // MessageGetKeys: words 2..6 of the block
// Table numbers run from 0 to 9; KTable checks the range before it indexes.
constexpr int kTableCount = 10;
// Marks an unused table entry, so -1 cannot serve as a script's key.
constexpr int32_t kFreeKey = -1;
// Higher than the last case in KSave: 8 and 9 pass the check and do nothing, while 10 is fatal.
constexpr int kLastSaveFunction = 9;
constexpr int32_t kNoMessage = -1;

// Kernel selector indices of an edit object, in the order the editor takes them.
enum EditSelector : int {
    kSelEditText = 36,
    kSelEditFore = 38,
    kSelEditBack = 39,
    kSelEditSkip = 104,
    kSelEditFont = 43,
    kSelEditMaxLength = 72,
    kSelEditBitmap = 19,
    kSelEditBorder = 112,
    kSelEditTitled = 78,
    kSelEditLastStyle = 115,
    kSelEditX = 3,
    kSelEditY = 4,
    kSelEditPlane = 2,
    kSelEditAlignment = 40,
    kSelEditTitle = 113,
    kSelEditTitleFore = 114,
    kSelEditTitleBack = 117,
    kSelEditTitleFont = 116,
};

// Number 3 has no entry and is fatal in KMessage. The three Ref values must stay consecutive,
// since KMessage uses their distance from kMessageRefNoun as an index.
enum MessageFunction {
    kMessageGet,
    kMessageNext,
    kMessageSize,
    kMessageRefNoun = 4,
    kMessageRefVerb,
    kMessageRefCond,
    kMessagePush,
    kMessagePop,
    kMessageGetKeys,
};
enum SaveFunction {
    kSaveWrite,
    kSaveRestore,
    kSaveSlot,
    kSaveCheck,
    kSaveDisc,
    kSaveList,
    kSaveCatalogName,
    kSaveSlotName,
};
// Numbers 4 and 5 have no entry; KDeviceInfo ignores them and leaves the accumulator alone.
enum DeviceFunction {
    kDeviceDrive,
    kDeviceCurrentDrive,
    kDeviceSameDrive,
    kDeviceRemovable,
    kDeviceSaveDrive = 6,
    kDeviceCatalogName,
    kDeviceSlotName,
};
enum TableFunction { kTableCreate, kTablePut, kTableFree, kTableValue, kTableKey };

// A default entry is a free one; creating a table and freeing a key both rely on this.
struct TableEntry {
    int32_t key = kFreeKey;
    int16_t value = 0;
};

std::array<std::vector<TableEntry>, kTableCount>& Tables() {
    // The tables live across kernel calls until ResetHostKernelState releases them.
    static std::array<std::vector<TableEntry>, kTableCount> tables;
    return tables;
}

// The slot of the last save or restore made through the kernel call.
int32_t& CurrentSlot() {
    static int32_t slot = 0;
    return slot;
}

std::string Text(uint16_t handle) {
    return std::string(ScriptText(handle));
}

// A save game's base name from a script: no separator, drive mark or ".." may reach a
// file name.
bool PlainGameName(const std::string& name) {
    // Stricter than a test for ".." as a whole part: "A..B" is refused too. An empty name passes.
    return name.find_first_of("\\/:") == std::string::npos && name.find("..") == std::string::npos;
}

// Fetches a message in two steps, first its size and then its text, and answers the buffer's
// handle, or 0. The buffer is argument 7 for a chosen message and argument 2 for the next one; in
// the second case the five keys read below are not used.
void MessageInto(uint16_t* args, KernelInterface& k, int bufferArg, bool next) {
    const uint16_t buffer = KernelArg(args, bufferArg);
    const int32_t module = SignedArg(args, 2), noun = SignedArg(args, 3), verb = SignedArg(args, 4);
    const int32_t cond = SignedArg(args, 5), seq = SignedArg(args, 6);
    int32_t size = 0;
    // Without a usable size the function stops here, before MessageNext or MessageGet is called.
    if (!(next ? k.MessageNextSize(&size) : k.MessageSize(module, noun, verb, cond, seq, &size)) ||
        size < 0)
        return SetAcc(0);
    // One byte more than the size, for the terminator: a size of 20 makes a buffer of 21.
    std::vector<char> text(static_cast<size_t>(size) + 1, '\0');
    const int32_t got = next ? k.MessageNext(text.data(), size + 1)
                             : k.MessageGet(module, noun, verb, cond, seq, text.data(), size + 1);
    if (got == 0)
        return SetAcc(0);
    text.back() = '\0';
    SetAcc(StoreText(buffer, text.data(), static_cast<uint32_t>(size) + 1, false) ? buffer : 0);
}

// A path-sized answer of the service into the caller's block, grown first.
template <class Answer> bool PathInto(uint16_t buffer, Answer answer) {
    // The service writes into this local buffer, so a refused or failed request leaves the
    // script's block untouched. The answer function must write no more than kPathBuffer bytes.
    char text[kPathBuffer] = {};
    if (!answer(text))
        return false;
    text[kPathBuffer - 1] = '\0';
    // Leaves the block at its full path size. KSave's callers shrink it afterwards, KDeviceInfo
    // keeps it.
    return StoreText(buffer, text, kPathBuffer, false);
}

} // namespace

// Resolves the handle, grows the block, and takes the pointer last, because growing may move it.
// For the same reason text must not lie in a block that has to grow; the callers pass their own
// copies. False means that nothing was stored.
bool StoreText(uint16_t handle, std::string_view text, uint32_t reserve, bool shrink) {
    const uint16_t data = GetDataHandle(handle);
    MemHandle h(data);
    if (data == 0 || !h.IsValid() || gMemoryMgr == nullptr)
        return false;
    const bool isArray = h.Type() == MemType::Array;
    const uint32_t header = isArray ? Array::kHeaderBytes : 0;
    // The larger of the two: 10 characters with reserve 261 ask for 261 bytes, with reserve 0 for
    // 11.
    const uint32_t needed = std::max<uint32_t>(reserve, static_cast<uint32_t>(text.size()) + 1);
    // In an Array of bytes the element count equals the byte count, so it is set to match. Arrays
    // with larger elements just have their block grown below.
    if (isArray && Array(data).elementSize() == 1)
        Array(data).resize(static_cast<int32_t>(std::min<uint32_t>(needed, Array::kMaxCount)));
    if (h.Size() < header + needed)
        gMemoryMgr->Realloc(data, header + needed);
    // At least one byte is needed for the terminator; with none, room - 1 below would wrap to a
    // huge length.
    if (h.Size() <= header)
        return false;
    const uint32_t room = h.Size() - header;
    // A text too long for the room is cut: 8 bytes of room take 7 characters and the zero.
    const size_t length = std::min<size_t>(text.size(), room - 1);
    auto* out = static_cast<char*>(h.Pointer()) + header;
    std::memmove(out, text.data(), length);
    out[length] = '\0';
    // An Array is left out because its block starts with the header, not with the text.
    if (shrink && !isArray)
        h.ShrinkToText();
    return true;
}

void ResetHostKernelState() {
    CloseScriptFiles();
    // Swapping with an empty vector also gives the memory back. kTableCreate sizes a table when it
    // is empty, so without this step the old tables and their entries would stay in use.
    for (auto& table : Tables())
        std::vector<TableEntry>().swap(table);
    CurrentSlot() = 0;
}

void KMessage(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    const int function = SignedArg(args, 1);
    const int32_t module = SignedArg(args, 2), noun = SignedArg(args, 3), verb = SignedArg(args, 4);
    const int32_t cond = SignedArg(args, 5), seq = SignedArg(args, 6);
    switch (function) {
    case kMessageGet:
        // With fewer than seven arguments there is no buffer: the service is still called, but its
        // result is dropped and the script keeps this 0.
        SetAcc(0);
        if (KernelArgCount(args) >= 7)
            return MessageInto(args, *k, 7, false);
        k->MessageGet(module, noun, verb, cond, seq, nullptr, 0);
        return;
    case kMessageNext:
        // Without a buffer the service's own result is the answer, not a handle.
        if (KernelArgCount(args) <= 1)
            return SetAcc(k->MessageNext(nullptr, 0));
        return MessageInto(args, *k, 2, true);
    case kMessageSize: {
        int32_t size = 0;
        return SetAcc(k->MessageSize(module, noun, verb, cond, seq, &size) ? size : 0);
    }
    case kMessageRefNoun:
    case kMessageRefVerb:
    case kMessageRefCond: {
        uint8_t refs[3] = {};
        // A message that is not found answers -1, which no reference value can be, since those are
        // bytes of 0..255.
        if (!k->MessageRefValues(module, noun, verb, cond, seq, &refs[0], &refs[1], &refs[2]))
            return SetAcc(kNoMessage);
        // The distance from the first of the three picks the value: kMessageRefVerb is 5, and 5 -
        // 4 = 1 is refs[1].
        return SetAcc(refs[function - kMessageRefNoun]);
    }
    case kMessagePush:
        return k->MessagePush();
    case kMessagePop:
        return k->MessagePop();
    case kMessageGetKeys: {
        KernelMessageKeys keys;
        k->MessageGetKeys(&keys);
        const int32_t values[] = {keys.module, keys.noun, keys.verb, keys.cond, keys.seq};
        WriteBlockWords(KernelArg(args, 2), kKeyFirstWord, values, 5);
        return;
    }
    default:
        KernelErrorMgr::FatalNumAt(kModule, kMessageLine, kFatalNoSuchMessageFunction, function);
    }
}

// Reads the settings from the edit object's properties, lets the service edit a copy of the text,
// and then writes back the text and, if it changed, the bitmap handle. The accumulator gets the
// editor's answer, or 0 when there is no service or the maximum length is below 1.
void KEditText(uint16_t* args) {
    const uint16_t edit = KernelArg(args, 1);
    ScriptObject::CheckObject(edit);
    // Properties are 16 bits; the cast restores the sign, so 0xFFFF is read as -1.
    const auto p = [edit](int selector) {
        return static_cast<int16_t>(GetObjectProperty(edit, selector, true));
    };
    const uint16_t textHandle = GetObjectProperty(edit, kSelEditText, true);
    const int32_t maxLength = p(kSelEditMaxLength);
    KernelInterface* k = Service();
    if (k == nullptr || maxLength < 1)
        return SetAcc(0);
    // The editor works on a copy of maximum length + 1 bytes; a longer text is cut.
    std::vector<char> text(static_cast<size_t>(maxLength) + 1, '\0');
    const std::string_view old = ScriptText(textHandle);
    std::memcpy(text.data(), old.data(), std::min<size_t>(old.size(), maxLength));
    const uint16_t planeObject = GetObjectProperty(edit, kSelEditPlane, true);
    Plane* plane = ScriptObject::IsObject(planeObject) ? PlaneOfObject(planeObject) : nullptr;
    // Passed by address, so the editor can put another handle into it; the comparison after the
    // call notices that.
    MemHandle bitmap(GetObjectProperty(edit, kSelEditBitmap, true));
    const bool titled = p(kSelEditTitled) != 0;
    // Title properties are read for a titled field; otherwise the editor gets a null title and -1
    // for its two colours and its font.
    const std::string title = titled ? Text(GetObjectProperty(edit, kSelEditTitle, true)) : "";
    const int32_t answer =
        k->EditText(text.data(), p(kSelEditFore), p(kSelEditBack), p(kSelEditSkip), p(kSelEditFont),
                    maxLength, &bitmap, p(kSelEditBorder), p(kSelEditX), p(kSelEditY), plane,
                    p(kSelEditAlignment), titled ? 1 : 0, p(kSelEditLastStyle),
                    titled ? title.c_str() : nullptr, titled ? p(kSelEditTitleFore) : -1,
                    titled ? p(kSelEditTitleBack) : -1, titled ? p(kSelEditTitleFont) : -1);
    text.back() = '\0';
    // Checked a second time because the object may be gone once the editor returns; then nothing
    // is written back, but the answer still reaches the script.
    if (ScriptObject::IsObject(edit)) {
        // The text handle was read before the editor ran, so its block is tested again before it
        // is written.
        MemHandle target(GetDataHandle(textHandle));
        if (textHandle != 0 && target.IsValid())
            target.SetText(text.data());
        if (bitmap.Number() != GetObjectProperty(edit, kSelEditBitmap, true))
            ScriptObject::Of(edit).SetProperty(kSelEditBitmap, bitmap.Number(), true);
    }
    SetAcc(answer);
}

void KInputText(uint16_t* args) {
    const uint16_t buffer = KernelArg(args, 1);
    const int32_t size = SignedArg(args, 3);
    KernelInterface* k = Service();
    if (k == nullptr || size < 1)
        return SetAcc(0);
    // The size counts characters without the terminator: size 20 makes 21 bytes, and at most 20
    // characters of the old text are copied in.
    std::vector<char> text(static_cast<size_t>(size) + 1, '\0');
    const std::string_view old = ScriptText(buffer);
    std::memcpy(text.data(), old.data(), std::min<size_t>(old.size(), size));
    // Stored before the prompt as well, so that a buffer that cannot take the text ends the call
    // with 0 before the user is asked anything.
    if (!StoreText(buffer, text.data(), static_cast<uint32_t>(size) + 1, false))
        return SetAcc(0);
    const std::string title = Text(KernelArg(args, 2));
    const int32_t answer = k->InputText(text.data(), size + 1, title.c_str(), size);
    text.back() = '\0';
    // Written back whatever the answer was, so the text in the service's buffer replaces the old
    // one in each case.
    StoreText(buffer, text.data(), static_cast<uint32_t>(size) + 1, false);
    SetAcc(answer);
}

void KSave(uint16_t* args) {
    const int function = SignedArg(args, 1);
    // Tested before the service, so a number above 9 is fatal even without one.
    if (function > kLastSaveFunction)
        KernelErrorMgr::FatalNumAt(kModule, kSaveLine, kFatalNoSuchSaveFunction, function);
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    const auto name = [&](int n) { return Text(KernelArg(args, n)); };
    switch (function) {
    case kSaveWrite: {
        const std::string game = name(2), description = name(4), version = name(5);
        const int32_t slot = SignedArg(args, 3);
        if (!PlainGameName(game))
            return SetAcc(0);
        const int32_t result =
            k->SaveGameWrite(game.c_str(), slot, description.c_str(), version.c_str());
        // A failed write keeps the previous slot number for kSaveSlot.
        if (result != 0)
            CurrentSlot() = slot;
        return SetAcc(result);
    }
    case kSaveRestore: {
        const std::string game = name(2), version = name(4);
        const int32_t slot = SignedArg(args, 3);
        if (!PlainGameName(game))
            return SetAcc(0);
        // Set before the call, so unlike a write the slot counts as current whatever the restore
        // answers.
        CurrentSlot() = slot;
        return SetAcc(k->SaveGameRestore(game.c_str(), slot, version.c_str()));
    }
    case kSaveSlot:
        return SetAcc(CurrentSlot());
    case kSaveCheck: {
        const std::string game = name(2), version = name(4);
        if (!PlainGameName(game))
            return SetAcc(0);
        return SetAcc(k->SaveGameCheck(game.c_str(), SignedArg(args, 3), version.c_str()));
    }
    case kSaveDisc:
        return SetAcc(k->SaveGameGetDisc());
    case kSaveList: {
        const std::string game = name(2);
        const uint16_t buffer = KernelArg(args, 3), ids = KernelArg(args, 4);
        // Grows the buffer to the size of the whole description list before the service is asked;
        // the copy below depends on that room.
        if (!PlainGameName(game) ||
            !StoreText(buffer, "", static_cast<uint32_t>(SaveGame::kDescriptionsSize), false))
            return SetAcc(0);
        // Tells a list the service could not give, -1, from a refused name or buffer, 0. An empty
        // list also answers 0.
        SetAcc(-1);
        std::vector<char> descriptions(SaveGame::kDescriptionsSize, '\0');
        uint16_t slots[SaveGame::kCatalogMax] = {};
        int32_t count = 0;
        if (!k->SaveGameGetList(game.c_str(), descriptions.data(), slots, &count))
            return;
        // The count is used below to read from slots, which has kCatalogMax entries.
        count = std::clamp<int32_t>(count, 0, SaveGame::kCatalogMax);
        // The descriptions are fields of 36 bytes: copied as bytes, not as one text.
        MemHandle out(GetDataHandle(buffer));
        const uint32_t header = out.Type() == MemType::Array ? Array::kHeaderBytes : 0;
        std::memcpy(static_cast<char*>(out.Pointer()) + header, descriptions.data(),
                    std::min<size_t>(descriptions.size(), out.Size() - header));
        std::vector<int32_t> words(slots, slots + count);
        // The end mark lets a script walk the numbers without the count: slots 3 and 7 become 3,
        // 7, kCatalogEnd.
        words.push_back(SaveGame::kCatalogEnd);
        const uint16_t idBlock = GetDataHandle(ids);
        // WriteBlockWords counts from the start of the block in words, so an Array's header is
        // skipped by half its bytes; a plain block starts at word 0.
        if (MemHandle(idBlock).IsValid() && MemHandle(idBlock).Type() == MemType::Array)
            WriteBlockWords(idBlock, Array::kHeaderBytes / 2, words.data(),
                            static_cast<uint32_t>(words.size()));
        else
            WriteBlockWords(idBlock, 0, words.data(), static_cast<uint32_t>(words.size()));
        return SetAcc(count);
    }
    case kSaveCatalogName: {
        const std::string game = name(3);
        if (!PlainGameName(game))
            return;
        // The buffer is argument 2 and the game's name argument 3. PathInto left the block at full
        // path size, so it is cut to the text here. The accumulator is not changed.
        if (PathInto(KernelArg(args, 2),
                     [&](char* out) { return k->SaveGameCatalogName(game.c_str(), out) != 0; }))
            MemHandle(GetDataHandle(KernelArg(args, 2))).ShrinkToText();
        return;
    }
    case kSaveSlotName: {
        const std::string game = name(3);
        if (!PlainGameName(game))
            return;
        if (PathInto(KernelArg(args, 2), [&](char* out) {
                return k->SaveGameSlotFileName(game.c_str(), SignedArg(args, 4), out) != 0;
            }))
            MemHandle(GetDataHandle(KernelArg(args, 2))).ShrinkToText();
        return;
    }
    default:
        return;
    }
}

void KDeviceInfo(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    const uint16_t buffer = KernelArg(args, 2);
    // Turns success into the script's answer: the handle of the buffer that now holds the text, or
    // 0.
    const auto answered = [&](bool stored) { SetAcc(stored ? buffer : 0); };
    switch (SignedArg(args, 1)) {
    case kDeviceDrive: {
        const std::string path = Text(KernelArg(args, 2));
        // Argument 2 is the path to look at here, so the buffer moves to argument 3 and the shared
        // buffer above is not used.
        const uint16_t out = KernelArg(args, 3);
        return SetAcc(
            PathInto(out,
                     [&](char* text) { return k->DeviceGetDrive(path.c_str(), text) != nullptr; })
                ? out
                : 0);
    }
    case kDeviceCurrentDrive:
        return answered(PathInto(
            buffer, [&](char* text) { return k->DeviceGetCurrentDrive(text) != nullptr; }));
    case kDeviceSameDrive: {
        const std::string a = Text(KernelArg(args, 2)), b = Text(KernelArg(args, 3));
        return SetAcc(k->DeviceIsSameDrive(a.c_str(), b.c_str()));
    }
    case kDeviceRemovable: {
        const std::string drive = Text(KernelArg(args, 2));
        return SetAcc(k->DeviceIsRemovable(drive.c_str()));
    }
    case kDeviceSaveDrive:
        // Answered without asking the service.
        return SetAcc(1);
    case kDeviceCatalogName: {
        const std::string game = Text(KernelArg(args, 3));
        if (!PlainGameName(game))
            return SetAcc(0);
        return answered(PathInto(
            buffer, [&](char* text) { return k->SaveGameCatalogName(game.c_str(), text) != 0; }));
    }
    case kDeviceSlotName: {
        const std::string game = Text(KernelArg(args, 3));
        if (!PlainGameName(game))
            return SetAcc(0);
        return answered(PathInto(buffer, [&](char* text) {
            return k->SaveGameSlotFileName(game.c_str(), SignedArg(args, 4), text) != 0;
        }));
    }
    default:
        return;
    }
}

// The service writes straight into the script's block, which is not grown: the room it is told is
// the block's size less an Array's header. A script has to pass a block large enough for the
// value.
void KGetConfig(uint16_t* args) {
    KernelInterface* k = Service();
    const uint16_t buffer = KernelArg(args, 2);
    const uint16_t data = GetDataHandle(buffer);
    MemHandle h(data);
    if (k == nullptr || data == 0 || !h.IsValid())
        return SetAcc(0);
    // Copied before the block's pointer is taken for the service.
    const std::string key = Text(KernelArg(args, 1));
    const uint32_t header = h.Type() == MemType::Array ? Array::kHeaderBytes : 0;
    if (h.Size() <= header)
        return SetAcc(0);
    const int32_t found = k->GetConfig(key.c_str(), static_cast<char*>(h.Pointer()) + header,
                                       static_cast<int32_t>(h.Size() - header));
    SetAcc(found ? buffer : 0);
}

void KTable(uint16_t* args) {
    const int function = SignedArg(args, 1);
    const int32_t number = SignedArg(args, 2);
    if (number < 0 || number >= kTableCount)
        return SetAcc(0);
    std::vector<TableEntry>& table = Tables()[static_cast<size_t>(number)];
    const int32_t key = SignedArg(args, 3);
    // Searches from the front, so the first entry with the key counts. The free mark is refused up
    // front; it would otherwise match an unused entry.
    const auto keyed = [&]() -> TableEntry* {
        if (key == kFreeKey)
            return nullptr;
        for (TableEntry& e : table)
            if (e.key == key)
                return &e;
        return nullptr;
    };
    switch (function) {
    case kTableCreate:
        // A table already created keeps its size and entries, and a size of 0 or less is ignored.
        if (table.empty() && SignedArg(args, 3) > 0)
            table.assign(static_cast<size_t>(SignedArg(args, 3)), TableEntry{});
        return;
    case kTablePut:
        // A key of -1 would read as a free entry.
        if (key == kFreeKey)
            return SetAcc(0);
        // Takes the first free entry without looking for the key: putting key 5 twice fills two
        // entries, and keyed() finds the one nearer the front. A full table answers 0; a
        // successful put leaves the accumulator as it was.
        for (TableEntry& e : table)
            if (e.key == kFreeKey) {
                e = {key, static_cast<int16_t>(SignedArg(args, 4))};
                return;
            }
        return SetAcc(0);
    case kTableFree:
        // The entry becomes free for a later put, and the table keeps its size.
        if (TableEntry* e = keyed())
            *e = TableEntry{};
        else
            SetAcc(0);
        return;
    case kTableValue: {
        const TableEntry* e = keyed();
        return SetAcc(e != nullptr ? e->value : 0);
    }
    case kTableKey: {
        const int32_t value = SignedArg(args, 3);
        // Free entries hold the value 0, so they must be skipped: a search for 0 would otherwise
        // answer -1. Of several matches the first is taken.
        for (const TableEntry& e : table)
            if (e.key != kFreeKey && e.value == value)
                return SetAcc(e.key);
        return SetAcc(0);
    }
    default:
        return;
    }
}

// Help belongs to the host's own windows: a script's request does nothing.
void KWinHelp(uint16_t*) {}

void KMessageBox(uint16_t* args) {
    std::string text = Text(KernelArg(args, 1));
    const std::string caption = Text(KernelArg(args, 2));
    // The box has no owner window. Argument 3 is passed on as its style, and the script gets
    // MessageBoxA's result.
    SetAcc(MessageBoxA(nullptr, text.c_str(), caption.c_str(), KernelArg(args, 3)));
}

// Scripts start no program, open no address and load no library.
void KWinExec(uint16_t*) {
    // Clears the accumulator, so a script does not take an earlier call's result for the answer to
    // this one.
    SetAcc(0);
}

void KWebConnect(uint16_t*) {
    SetAcc(0);
}

void KWinDLL(uint16_t*) {
    SetAcc(0);
}
