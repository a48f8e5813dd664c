// Writer of message resources: a version, the entry count, 11-byte entries {noun, verb,
// condition, sequence, talker, text offset, reference noun, verb and condition, a free
// byte}, then the NUL-terminated texts. A reference entry gets an empty text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MessageRecord {
    uint8_t noun = 0;
    uint8_t verb = 0;
    uint8_t condition = 0;
    uint8_t sequence = 0;
    uint8_t talker = 0;
    std::string text;
    uint8_t refNoun = 0;
    uint8_t refVerb = 0;
    uint8_t refCondition = 0;
};

class MessageWriter {
public:
    explicit MessageWriter(uint32_t version = 4000) : mVersion(version) {}

    MessageWriter& Text(uint8_t noun, uint8_t verb, uint8_t condition, uint8_t sequence,
                        std::string text, uint8_t talker = 0);
    // An entry that continues with (noun, verb, condition) of the reference, sequence 1.
    MessageWriter& Reference(uint8_t noun, uint8_t verb, uint8_t condition, uint8_t sequence,
                             uint8_t refNoun, uint8_t refVerb, uint8_t refCondition,
                             uint8_t talker = 0);
    MessageWriter& Add(MessageRecord record);

    // The resource's bytes (as in memory; PatchFileBytes of type 15 makes a patch file).
    // Text offsets are 16 bits: texts that would start past 64 KB throw length_error.
    std::string Bytes() const;
    const std::vector<MessageRecord>& Records() const { return mRecords; }

private:
    uint32_t mVersion;
    std::vector<MessageRecord> mRecords;
};
