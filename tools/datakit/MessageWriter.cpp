/*
 * Collects message records in call order and lays them out as one resource. Text and Reference
 * both fill a keyed record and pass it to Add, which returns the writer so calls can be chained.
 * Bytes then walks the records once, writing entries while gathering their texts in a second
 * buffer that is appended at the end.
 */
#include "MessageWriter.h"

#include "ByteWriter.h"

#include <stdexcept>

namespace {

MessageRecord Keyed(uint8_t noun, uint8_t verb, uint8_t condition, uint8_t sequence,
                    uint8_t talker) {
    MessageRecord r;
    r.noun = noun;
    r.verb = verb;
    r.condition = condition;
    r.sequence = sequence;
    r.talker = talker;
    return r;
}

} // namespace

MessageWriter& MessageWriter::Text(uint8_t noun, uint8_t verb, uint8_t condition, uint8_t sequence,
                                   std::string text, uint8_t talker) {
    MessageRecord r = Keyed(noun, verb, condition, sequence, talker);
    r.text = std::move(text);
    return Add(std::move(r));
}

MessageWriter& MessageWriter::Reference(uint8_t noun, uint8_t verb, uint8_t condition,
                                        uint8_t sequence, uint8_t refNoun, uint8_t refVerb,
                                        uint8_t refCondition, uint8_t talker) {
    MessageRecord r = Keyed(noun, verb, condition, sequence, talker);
    r.refNoun = refNoun;
    r.refVerb = refVerb;
    r.refCondition = refCondition;
    return Add(std::move(r));
}

MessageWriter& MessageWriter::Add(MessageRecord record) {
    mRecords.push_back(std::move(record));
    return *this;
}

std::string MessageWriter::Bytes() const {
    ByteWriter w;
    w.U32(mVersion);
    w.U32(0);
    w.U16(static_cast<uint32_t>(mRecords.size()));
    // The texts start after the 10 header bytes and all 11-byte entries. With two records the
    // first text is at 32; if it is "Hi", its NUL makes the second start at 35.
    uint32_t textAt = 10 + 11 * static_cast<uint32_t>(mRecords.size());
    std::string texts;
    for (const MessageRecord& r : mRecords) {
        w.U8(r.noun);
        w.U8(r.verb);
        w.U8(r.condition);
        w.U8(r.sequence);
        w.U8(r.talker);
        const uint32_t offset = textAt + static_cast<uint32_t>(texts.size());
        // Only the start of a text is limited, so the last one may run past 64 KB. The check also
        // keeps the record count far below its 16-bit limit.
        if (offset > 0xFFFF)
            throw std::length_error("message texts past 64 KB cannot be addressed");
        w.U16(offset);
        w.U8(r.refNoun);
        w.U8(r.refVerb);
        w.U8(r.refCondition);
        w.U8(0);
        texts += r.text;
        texts += '\0';
    }
    w.Bytes(texts);
    return w.Take();
}
