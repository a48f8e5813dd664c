// Message resources (type 15, ".msg"): the game's texts, addressed by the resource number
// (the module) and a key of noun, verb, condition and sequence. A conversation is a run
// of sequences 1, 2, 3 ... of one noun, verb and condition; an entry may refer to another
// key instead, whose run is fetched before the lookup comes back.
//
// Resource layout (little-endian): version (4 bytes, 4000 or more), 4 bytes not read,
// entry count (2 bytes), then 11-byte entries {noun, verb, condition, sequence, talker,
// text offset: 2 bytes, reference noun, reference verb, reference condition, a byte not
// read}; texts are NUL-terminated strings at their offsets from the resource's start.
//
// The kernel keeps one current cursor through which texts are fetched one after another,
// a stack of five saved cursors, and the keys of the last text fetched.
#pragma once

#include "KernelObject.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

constexpr uint32_t kMessageMinVersion = 4000;
constexpr uint32_t kMessageHeaderSize = 10;
constexpr uint32_t kMessageEntrySize = 11;

struct MessageKey {
    uint8_t noun = 0;
    uint8_t verb = 0;
    uint8_t condition = 0;
    uint8_t sequence = 0;
    bool operator==(const MessageKey&) const = default;
};

// A position in the messages: a module and a stack of up to ten keys, the top one being
// looked up next. A plain value.
class MessageCursor {
public:
    static constexpr int kDepth = 10;
    // Bytes of a cursor in a save and in a message-stack block: module (2), the ten keys
    // (40), 2 bytes of padding, top (4).
    static constexpr uint32_t kStoredSize = 48;

    void Reset(uint16_t module, MessageKey key);
    // Fatal kFatalMessageReferenceTooDeep when the stack is full.
    void Push(MessageKey key);
    MessageKey Top() const;
    // 1 when a key remains, 0 when the stack is now empty.
    int Pop();
    void NextSeq();
    bool Empty() const { return mTop < 0; }
    uint16_t Module() const { return mModule; }
    int TopIndex() const { return mTop; }

    void Store(uint8_t* out) const;
    // False (cursor unchanged) when the bytes hold a top index outside the stack.
    bool Load(const uint8_t* in);

private:
    uint16_t mModule = 0;
    MessageKey mKeys[kDepth];
    int32_t mTop = -1;
};

// An entry of a message resource.
struct MessageEntry {
    MessageKey key;
    uint8_t talker = 0;
    uint16_t textOffset = 0;
    MessageKey reference; // sequence 1 when it is a reference
    uint32_t offset = 0;  // of the entry within the resource
    bool IsReference() const {
        return reference.noun != 0 || reference.verb != 0 || reference.condition != 0;
    }
};

// The bytes of a message resource, checked when made: a version below 4000 is fatal error
// 37, and a header, entry table or text offset that lies past the end is a fatal error
// naming the resource. Lookups then stay inside the bytes.
class MessageResource {
public:
    MessageResource(std::span<const uint8_t> bytes, uint16_t module);

    uint16_t Count() const { return mCount; }
    MessageEntry Entry(int index) const;
    // The first entry with the key, -1 for none.
    int Find(MessageKey key) const;
    // The raw text of an entry (up to its NUL).
    std::string_view Text(const MessageEntry& entry) const;

private:
    std::span<const uint8_t> mBytes;
    uint16_t mModule;
    uint16_t mCount = 0;
};

// Copies a text without its stage directions (a bracketed part without lower-case
// letters, with the blanks after it) and with its escapes resolved ("\" and two
// hexadecimal digits is that byte, "\" and another character is that character).
// dest receives at most source.size() + 1 bytes, the NUL included; answers the length.
// A byte 0 from an escape is left out.
size_t CleanMessageText(char* dest, std::string_view source);
std::string CleanMessageText(std::string_view source);

// The result of a lookup.
struct MessageFound {
    bool found = false;
    uint16_t handle = 0; // of the message resource
    MessageEntry entry;
};
MessageFound FindMessage(MessageCursor& cursor, bool follow);

// The module state.
struct MessageLastKeys {
    uint16_t module = 0;
    int32_t noun = 0;
    int32_t verb = 0;
    int32_t condition = 0;
    int32_t sequence = 0;
};
MessageCursor& CurrentMessageCursor();
const MessageLastKeys& LastMessageKeys();

// The next text at the current cursor into a text block (resized to fit), moving the
// cursor on; with no text block (0) a look-ahead that moves nothing. Answers the talker,
// 0 when there is no text (the block then says which key was missing).
int GetMessageText(uint16_t textHandle);
int MessageFetch(uint16_t module, MessageKey key, uint16_t textHandle);
// The cleaned length + 1 of a text, looked up with a cursor of its own.
bool MessageTextSize(uint16_t module, MessageKey key, uint32_t* size);
// The raw length + 1 of the text the next GetMessageText would fetch; the cursor stays.
bool MessageNextTextSize(uint32_t* size);
// The reference keys of the entry itself (references not followed).
bool MessageRefKeys(uint16_t module, MessageKey key, MessageKey* reference);

// Saved cursors, last in first out, each in a block of memory type Msg_Stack.
class MessageStack {
public:
    static constexpr int kDepth = 5;
    // Fatal kFatalMessageStackFull when full.
    static void Push(const MessageCursor& cursor);
    // Fatal kFatalMessageStackEmpty when empty.
    static void Pop(MessageCursor& cursor);
    static int TopIndex();
    static uint16_t HandleAt(int index);
};

// The messages' part of a kernel save: the last keys, the current cursor and the stack
// record (the stack's blocks are saved with the memory manager's).
class MessageSaver : public KernelObject {
public:
    void SaveRestore(SaveStream* stream, int saving) override;
};
MessageSaver& TheMessageSaver();

// Back to the start state (empty stack and cursor, last keys zero); for tests.
void ResetMessageState();
