// A save stream over a byte buffer: fields written are appended, fields read come from
// the front; a number refused ends as a fatal report naming it.
#pragma once

#include "KernelExit.h"
#include "SaveStream.h"

#include <cstring>
#include <string>
#include <vector>

class BufferStream : public SaveStream {
public:
    void SaveRestore(void* data, uint32_t length, int saving) override {
        if (saving) {
            bytes.insert(bytes.end(), static_cast<uint8_t*>(data),
                         static_cast<uint8_t*>(data) + length);
        } else {
            std::memset(data, 0, length);
            if (at + length <= bytes.size())
                std::memcpy(data, bytes.data() + at, length);
            at += length;
        }
    }
    void SaveRestoreString(char*, uint32_t, int) override {}
    bool Counting() const override { return false; }
    bool Failed() const override { return false; }
    [[noreturn]] void Invalid(const char* what, uint32_t value) const override {
        throw FatalExit(255, std::string(what) + " " + std::to_string(value));
    }
    std::vector<uint8_t> bytes;
    size_t at = 0;
};
