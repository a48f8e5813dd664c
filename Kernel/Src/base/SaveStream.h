// The field stream of a kernel save: what a kernel object moves its fields through in a
// save, a restore or a size count. One code path writes (saving = 1) and reads
// (saving = 0); the save engine is the stream.
#pragma once

#include <cstdint>

class SaveStream {
public:
    SaveStream(const SaveStream&) = delete;
    SaveStream& operator=(const SaveStream&) = delete;

    // Writes or reads length bytes at data. A read past the end of the data gives zeros
    // and marks the stream as failed.
    virtual void SaveRestore(void* data, uint32_t length, int saving) = 0;
    void SaveRestoreShort(void* data, int saving) { SaveRestore(data, 2, saving); }
    void SaveRestoreInt(void* data, int saving) { SaveRestore(data, 4, saving); }
    void SaveRestoreLong(void* data, int saving) { SaveRestore(data, 4, saving); }
    // A zero-terminated text of at most capacity bytes including the terminator; when
    // reading, a text that does not end within the capacity is cut and marks the stream
    // as failed.
    virtual void SaveRestoreString(char* text, uint32_t capacity, int saving) = 0;

    // Counting mode: fields only add to the count (nothing is written, nothing asked).
    virtual bool Counting() const = 0;
    // True once a read ran past the end of the data.
    virtual bool Failed() const = 0;
    // A number read that can't be right ends the program with an error naming it.
    [[noreturn]] virtual void Invalid(const char* what, uint32_t value) const = 0;

protected:
    SaveStream() = default;
    ~SaveStream() = default;
};
