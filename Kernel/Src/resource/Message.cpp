/*
 * Looks up texts in message resources and writes them, cleaned, into memory blocks. A fetch runs
 * from the current cursor through FindMessage, which follows references by pushing and popping
 * keys, then through CleanMessageText into the caller's block, and moves the cursor on. The
 * current cursor, the last keys and the handles of saved cursors sit in one shared state, which
 * the stack and the saver work on too. A cursor without a key finds nothing, so it has to be reset
 * to one, or loaded with one, before a fetch.
 */
#include "Message.h"

#include "ByteOrder.h"
#include "KernelErrorMgr.h"
#include "MemoryMgr.h"
#include "NeverDestroyed.h"
#include "ResourceMgr.h"
#include "SaveStream.h"
#include "Singletons.h"
#include "ZilFormat.h"

#include <algorithm>
#include <cstring>

namespace {

struct MessageState {
    MessageCursor cursor;
    MessageLastKeys last;
    uint16_t stack[MessageStack::kDepth] = {};
    // Index of the newest handle in the stack, -1 when it is empty.
    int32_t top = -1;
};

MessageState& State() {
    static NeverDestroyed<MessageState> state;
    return state.Get();
}

// Five 2-byte handles fill bytes 0 to 9, bytes 10 and 11 stay zero, and the top index takes bytes
// 12 to 15.
constexpr uint32_t kStackRecordSize = 16;

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        c = static_cast<char>(c - 'A' + 'a');
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool IsStageBlank(char c) {
    return c == ' ' || c == '\r' || c == '\n';
}

MemoryMgr& Memory() {
    if (gMemoryMgr == nullptr)
        KernelErrorMgr::FatalAt("Message", __LINE__, "Messages need the memory manager");
    return *gMemoryMgr;
}

// The span points into the block itself, so it goes stale once the block moves or changes size;
// take it again after such a call.
std::span<const uint8_t> BlockBytes(uint16_t handle) {
    MemoryMgr& memory = Memory();
    return {static_cast<const uint8_t*>(memory.Pointer(handle)),
            memory.Descriptor(handle).Requested()};
}

void CheckTextHandle(uint16_t handle) {
    if (!Memory().IsValid(handle))
        KernelErrorMgr::FatalAt("Message", __LINE__, "Text handle %u is not a live block", handle);
}

// Holds a block locked for a scope.
class BlockLock {
public:
    explicit BlockLock(uint16_t handle) : mHandle(handle) { Memory().Lock(handle); }
    ~BlockLock() {
        // The block may have been freed, or the manager may be gone, by the end of the scope.
        if (gMemoryMgr != nullptr && gMemoryMgr->IsValid(mHandle))
            gMemoryMgr->Unlock(mHandle);
    }
    // A copy would unlock a second time for a single lock.
    BlockLock(const BlockLock&) = delete;
    BlockLock& operator=(const BlockLock&) = delete;

private:
    uint16_t mHandle;
};

// Writes a text into a text block, sized to the text.
void SetBlockText(uint16_t handle, std::string_view text) {
    MemoryMgr& memory = Memory();
    // The pointer is taken only after the resize, which may move the block. The extra byte is for
    // the NUL, which a string_view need not have.
    memory.Realloc(handle, static_cast<uint32_t>(text.size() + 1));
    auto* p = static_cast<char*>(memory.Pointer(handle));
    std::memcpy(p, text.data(), text.size());
    p[text.size()] = 0;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Cursor

void MessageCursor::Reset(uint16_t module, MessageKey key) {
    // Only the index is reset: older keys stay in the array above the top, and Store writes them
    // out as well.
    mTop = -1;
    mModule = module;
    Push(key);
}

void MessageCursor::Push(MessageKey key) {
    // With ten keys the top index is 9, and 9 + 1 reaches the depth.
    if (mTop + 1 >= kDepth)
        KernelErrorMgr::FatalNumAt("Message", __LINE__, kFatalMessageReferenceTooDeep, kDepth);
    mKeys[++mTop] = key;
}

MessageKey MessageCursor::Top() const {
    return mTop >= 0 ? mKeys[mTop] : MessageKey();
}

int MessageCursor::Pop() {
    // Popping an empty cursor answers 0 again and never takes the index below -1.
    if (mTop >= 0)
        --mTop;
    return mTop >= 0 ? 1 : 0;
}

void MessageCursor::NextSeq() {
    // The sequence is one byte, so 255 is followed by 0.
    if (mTop >= 0)
        mKeys[mTop].sequence = static_cast<uint8_t>(mKeys[mTop].sequence + 1);
}

void MessageCursor::Store(uint8_t* out) const {
    // Clears the padding too: the module and keys end at byte 42 and the top index starts at 44,
    // so bytes 42 and 43 are written by nothing else.
    std::memset(out, 0, kStoredSize);
    StoreU16(out, mModule);
    for (int k = 0; k < kDepth; ++k) {
        uint8_t* key = out + 2 + 4 * k;
        key[0] = mKeys[k].noun;
        key[1] = mKeys[k].verb;
        key[2] = mKeys[k].condition;
        key[3] = mKeys[k].sequence;
    }
    StoreU32(out + 44, static_cast<uint32_t>(mTop));
}

bool MessageCursor::Load(const uint8_t* in) {
    // Checked before any member is written, so that a failed load changes nothing. The top of an
    // empty cursor is stored as 0xFFFFFFFF and reads back as -1.
    const int32_t top = static_cast<int32_t>(LoadU32(in + 44));
    if (top < -1 || top >= kDepth)
        return false;
    mModule = LoadU16(in);
    for (int k = 0; k < kDepth; ++k) {
        const uint8_t* key = in + 2 + 4 * k;
        mKeys[k] = MessageKey{key[0], key[1], key[2], key[3]};
    }
    mTop = top;
    return true;
}

// ---------------------------------------------------------------------------------------
// The resource

MessageResource::MessageResource(std::span<const uint8_t> bytes, uint16_t module)
    : mBytes(bytes), mModule(module) {
    auto damaged = [&](const char* what) {
        KernelErrorMgr::FatalAt("Message", __LINE__, "Message resource %u.msg is damaged: %s",
                                mModule, what);
    };
    if (bytes.size() < kMessageHeaderSize)
        damaged("it is shorter than its header");
    if (LoadU32(bytes.data()) < kMessageMinVersion)
        KernelErrorMgr::FatalNumAt("Message", __LINE__, kFatalMessageResourceTooOld);
    mCount = LoadU16(bytes.data() + 8);
    // Three entries, for example, need 10 + 3 * 11 = 43 bytes. This has to hold before the loop
    // below reads the entries' offsets.
    if (kMessageHeaderSize + uint64_t{mCount} * kMessageEntrySize > bytes.size())
        damaged("its entry count goes past its end");
    // Every text must end inside the resource: no offset beyond its last NUL.
    size_t lastNul = bytes.size();
    // Searches from the end; lastNul keeps the value bytes.size() when there is no NUL at all,
    // which then fails every entry.
    for (size_t k = bytes.size(); k > 0; --k) {
        if (bytes[k - 1] == 0) {
            lastNul = k - 1;
            break;
        }
    }
    for (int i = 0; i < mCount; ++i) {
        const size_t at = LoadU16(bytes.data() + kMessageHeaderSize + i * kMessageEntrySize + 5);
        if (lastNul == bytes.size() || at > lastNul)
            damaged("a text offset points past its end");
    }
}

MessageEntry MessageResource::Entry(int index) const {
    // The index is not checked here: it must lie between 0 and Count() - 1, as the results of Find
    // other than -1 do.
    const uint32_t at = kMessageHeaderSize + static_cast<uint32_t>(index) * kMessageEntrySize;
    const uint8_t* e = mBytes.data() + at;
    MessageEntry entry;
    entry.key = MessageKey{e[0], e[1], e[2], e[3]};
    entry.talker = e[4];
    entry.textOffset = LoadU16(e + 5);
    // The resource stores no sequence for a reference, because the run it names is read from
    // sequence 1.
    entry.reference = MessageKey{e[7], e[8], e[9], 1};
    entry.offset = at;
    return entry;
}

int MessageResource::Find(MessageKey key) const {
    // A linear search in table order, so with duplicate keys the first entry wins.
    for (int i = 0; i < mCount; ++i) {
        const uint8_t* e = mBytes.data() + kMessageHeaderSize + i * kMessageEntrySize;
        if (e[0] == key.noun && e[1] == key.verb && e[2] == key.condition && e[3] == key.sequence)
            return i;
    }
    return -1;
}

std::string_view MessageResource::Text(const MessageEntry& entry) const {
    const char* start = reinterpret_cast<const char*>(mBytes.data()) + entry.textOffset;
    const size_t room = mBytes.size() - entry.textOffset;
    // The view points into the resource's bytes and lives no longer than they do.
    return std::string_view(start, strnlen(start, room));
}

// ---------------------------------------------------------------------------------------
// Texts

size_t CleanMessageText(char* dest, std::string_view source) {
    const size_t n = source.size();
    // Each step reads at least as many characters as it writes, so out never passes i and
    // source.size() + 1 bytes are enough.
    size_t out = 0;
    size_t i = 0;
    while (i < n) {
        const char c = source[i];
        if (c == '(') {
            size_t j = i + 1;
            bool lower = false, closed = false;
            // Stops at the first closing bracket or lower-case letter, whichever comes first:
            // "(SIGHS) Well" becomes "Well", while "(or so)" is kept.
            for (; j < n; ++j) {
                if (source[j] == ')') {
                    closed = true;
                    break;
                }
                if (source[j] >= 'a' && source[j] <= 'z') {
                    lower = true;
                    break;
                }
            }
            // Only the bracket is copied here; what follows goes through the main loop, so escapes
            // inside the brackets are still resolved.
            if (lower) {
                dest[out++] = '(';
                ++i;
            } else if (closed) {
                // A stage direction: dropped with the blanks after it.
                i = j + 1;
                while (i < n && IsStageBlank(source[i]))
                    ++i;
            } else {
                ++i; // an unclosed bracket alone is dropped
            }
            continue;
        }
        if (c == '\\') {
            // A backslash at the very end has nothing to escape, so it is dropped and the text
            // ends.
            if (i + 1 >= n)
                break;
            const char x = source[i + 1];
            const int high = HexValue(x);
            // The character stands for itself: "\n" gives the letter n, not a line break.
            if (high < 0) {
                dest[out++] = x;
                i += 2;
                continue;
            }
            if (i + 2 >= n)
                break;
            const int low = HexValue(source[i + 2]);
            // In "\4g" only the g is left.
            if (low < 0) {
                i += 2; // the backslash and the digit go; copying goes on after them
                continue;
            }
            // "\41" gives 4 * 16 + 1 = 65, the letter A.
            const char byte = static_cast<char>(high * 16 + low);
            // A NUL here would end the text early for anyone reading it as a C string.
            if (byte != 0)
                dest[out++] = byte;
            i += 3;
            continue;
        }
        dest[out++] = c;
        ++i;
    }
    dest[out] = 0;
    return out;
}

std::string CleanMessageText(std::string_view source) {
    std::string text(source.size() + 1, '\0');
    text.resize(CleanMessageText(text.data(), source));
    return text;
}

// ---------------------------------------------------------------------------------------
// Lookups

MessageFound FindMessage(MessageCursor& cursor, bool follow) {
    // With follow set, the caller's cursor is changed: it ends on the key where the text was
    // found, or empty when the search ran out of keys. Callers that only look ahead restore it or
    // pass a cursor of their own.
    MessageFound result;
    if (cursor.Empty() || gResourceMgr == nullptr)
        return result;
    const uint16_t handle = gResourceMgr->Get(kResMsg, cursor.Module(), 0);
    if (handle == 0)
        return result;
    const MessageResource resource(BlockBytes(handle), cursor.Module());
    for (;;) {
        const int index = resource.Find(cursor.Top());
        if (index < 0) {
            // The run of the top key is over, so the search returns to the key that referred to
            // it. Once Pop leaves no key, nothing is found.
            if (follow && cursor.Pop())
                continue;
            return result;
        }
        const MessageEntry entry = resource.Entry(index);
        // Suppose 1 2 0 3 refers to 5 6 0. The key becomes 1 2 0 4 and 5 6 0 1 is pushed over it;
        // when that run ends, the pop brings the search to 1 2 0 4. NextSeq must come before Push,
        // since it acts on the top key. An entry that refers to itself ends in Push's depth check.
        if (follow && entry.IsReference()) {
            // Coming back continues after this entry.
            cursor.NextSeq();
            cursor.Push(entry.reference);
            continue;
        }
        result.found = true;
        result.handle = handle;
        result.entry = entry;
        return result;
    }
}

MessageCursor& CurrentMessageCursor() {
    return State().cursor;
}

const MessageLastKeys& LastMessageKeys() {
    return State().last;
}

int GetMessageText(uint16_t textHandle) {
    MessageState& s = State();
    // Needed twice: to undo a look-ahead, and to name the missing key after the search has popped
    // it.
    const MessageCursor kept = s.cursor;
    const MessageFound f = FindMessage(s.cursor, true);
    if (textHandle == 0) {
        s.cursor = kept;
        return f.found ? f.entry.talker : 0;
    }
    CheckTextHandle(textHandle);
    if (!f.found) {
        const MessageKey k = kept.Top();
        std::string text = ZilFormatArgs("Msg %d: %d %d %d %d not found", kept.Module(), k.noun,
                                         k.verb, k.condition, k.sequence);
        // At most 99 characters, so the block takes no more than 100 bytes with its NUL.
        text.resize(std::min<size_t>(text.size(), 99));
        SetBlockText(textHandle, text);
        return 0;
    }
    MemoryMgr& memory = Memory();
    // The resource stays where it is while the text block changes size.
    BlockLock held(f.handle);
    const uint16_t module = s.cursor.Module();
    // Cleaning never lengthens a text, so the raw length gives enough room; the block is cut to
    // the cleaned length at the end.
    const size_t raw = MessageResource(BlockBytes(f.handle), module).Text(f.entry).size();
    memory.Realloc(textHandle, static_cast<uint32_t>(raw + 1));
    const std::string_view source = MessageResource(BlockBytes(f.handle), module).Text(f.entry);
    const size_t length = CleanMessageText(static_cast<char*>(memory.Pointer(textHandle)), source);
    // This is the key of the text itself, even when a reference led to it, and it is read before
    // NextSeq changes it.
    const MessageKey top = s.cursor.Top();
    s.last = MessageLastKeys{module, top.noun, top.verb, top.condition, top.sequence};
    s.cursor.NextSeq();
    memory.Realloc(textHandle, static_cast<uint32_t>(length + 1));
    return f.entry.talker;
}

int MessageFetch(uint16_t module, MessageKey key, uint16_t textHandle) {
    // Moves the current cursor, so later calls of GetMessageText go on from this key. With handle
    // 0 the cursor stays on the key.
    State().cursor.Reset(module, key);
    return GetMessageText(textHandle);
}

bool MessageTextSize(uint16_t module, MessageKey key, uint32_t* size) {
    // A separate cursor keeps a conversation in progress undisturbed. When nothing is found, *size
    // is left as it was.
    MessageCursor cursor;
    cursor.Reset(module, key);
    const MessageFound f = FindMessage(cursor, true);
    if (!f.found)
        return false;
    const MessageResource resource(BlockBytes(f.handle), module);
    *size = static_cast<uint32_t>(CleanMessageText(resource.Text(f.entry)).size() + 1);
    return true;
}

bool MessageNextTextSize(uint32_t* size) {
    MessageState& s = State();
    const MessageCursor kept = s.cursor;
    const MessageFound f = FindMessage(s.cursor, true);
    if (f.found)
        *size = static_cast<uint32_t>(
            MessageResource(BlockBytes(f.handle), s.cursor.Module()).Text(f.entry).size() + 1);
    // Restored whether or not a text was found, as the search may have pushed or popped keys.
    s.cursor = kept;
    return f.found;
}

bool MessageRefKeys(uint16_t module, MessageKey key, MessageKey* reference) {
    MessageCursor cursor;
    cursor.Reset(module, key);
    // Not following means the referring entry itself is returned. An entry without a reference
    // gives noun, verb and condition 0 with sequence 1.
    const MessageFound f = FindMessage(cursor, false);
    if (f.found)
        *reference = f.entry.reference;
    return f.found;
}

// ---------------------------------------------------------------------------------------
// The stack and the save

void MessageStack::Push(const MessageCursor& cursor) {
    MessageState& s = State();
    if (s.top + 1 >= kDepth)
        KernelErrorMgr::FatalNumAt("Message", __LINE__, kFatalMessageStackFull, kDepth);
    MemoryMgr& memory = Memory();
    const uint16_t h = memory.Alloc(MemType::Msg_Stack | kMemMovable, MessageCursor::kStoredSize);
    cursor.Store(static_cast<uint8_t*>(memory.Pointer(h)));
    // The block is filled before its handle goes on the stack.
    s.stack[++s.top] = h;
}

void MessageStack::Pop(MessageCursor& cursor) {
    MessageState& s = State();
    if (s.top < 0)
        KernelErrorMgr::FatalNumAt("Message", __LINE__, kFatalMessageStackEmpty);
    MemoryMgr& memory = Memory();
    const uint16_t h = s.stack[s.top];
    // The slot is cleared so that HandleAt answers 0 for it.
    s.stack[s.top--] = 0;
    // The order matters: the handle must be live before its descriptor is read, and the block must
    // be of the right type and long enough before Load reads its 48 bytes.
    if (!memory.IsValid(h) || (memory.Descriptor(h).flags & kMemTypeMask) != MemType::Msg_Stack ||
        memory.Descriptor(h).Requested() < MessageCursor::kStoredSize ||
        !cursor.Load(static_cast<const uint8_t*>(memory.Pointer(h))))
        KernelErrorMgr::FatalAt("Message", __LINE__, "Message stack block %u is damaged", h);
    memory.Free(h);
}

int MessageStack::TopIndex() {
    return State().top;
}

uint16_t MessageStack::HandleAt(int index) {
    // Checked against the depth, not the top index, so slots above the top can be asked for too.
    return index >= 0 && index < kDepth ? State().stack[index] : 0;
}

void MessageSaver::SaveRestore(SaveStream* stream, int saving) {
    MessageState& s = State();
    // Saving and restoring run through the same calls in the same order, which fixes the layout of
    // the save; a change in order or size makes older saves unreadable.
    stream->SaveRestoreShort(&s.last.module, saving);
    stream->SaveRestoreInt(&s.last.noun, saving);
    stream->SaveRestoreInt(&s.last.verb, saving);
    stream->SaveRestoreInt(&s.last.condition, saving);
    stream->SaveRestoreInt(&s.last.sequence, saving);
    uint8_t cursor[MessageCursor::kStoredSize];
    uint8_t stack[kStackRecordSize] = {};
    if (saving) {
        s.cursor.Store(cursor);
        for (int k = 0; k < MessageStack::kDepth; ++k)
            StoreU16(stack + 2 * k, s.stack[k]);
        StoreU32(stack + 12, static_cast<uint32_t>(s.top));
    }
    stream->SaveRestore(cursor, sizeof(cursor), saving);
    stream->SaveRestore(stack, sizeof(stack), saving);
    if (saving)
        return;
    const int32_t top = static_cast<int32_t>(LoadU32(stack + 12));
    // The top index is tested first, so a bad one leaves the current cursor and the stack
    // untouched; the last keys have been overwritten by then.
    if (top < -1 || top >= MessageStack::kDepth || !s.cursor.Load(cursor))
        KernelErrorMgr::FatalAt("Message", __LINE__, "The saved message state is damaged");
    // Only handles come back here; Pop checks the block behind each before using it.
    for (int k = 0; k < MessageStack::kDepth; ++k)
        s.stack[k] = LoadU16(stack + 2 * k);
    s.top = top;
}

MessageSaver& TheMessageSaver() {
    static NeverDestroyed<MessageSaver> saver;
    return saver.Get();
}

void ResetMessageState() {
    State() = MessageState();
}
