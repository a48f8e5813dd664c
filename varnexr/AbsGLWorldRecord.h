// The record base of the world tables. Every stored record is an object of a class
// derived from it, made by type id through the record factory (GLRecordFactory.h).
//
// A record either leaves its storage to the library or writes its own byte stream:
//   - a fixed-image record is stored as exactly Size() bytes; the library asks it to lay
//     its fields out into that image (Encode) and to take them back (Decode). Write and
//     Read of the base move that image through the kernel's file calls.
//   - an own-stream record overrides Write and Read and moves its fields itself through
//     the file handle the library passes; Size() is the stream's length.
#pragma once

#include "TrackedAlloc.h"

#include <cstdint>

class AbsGLWorldRecord : public Tracked {
public:
    enum class Storage { kFixedImage, kOwnStream };

    AbsGLWorldRecord() = default;
    AbsGLWorldRecord(const AbsGLWorldRecord&) = default;
    AbsGLWorldRecord& operator=(const AbsGLWorldRecord&) = default;
    virtual ~AbsGLWorldRecord();

    // 1 when every byte of the record went to or came from the file, else 0.
    virtual int Write(int file);
    virtual int Read(int file);
    // Bytes in the stored form.
    virtual int Size() = 0;
    virtual uint16_t TypeId() = 0;

    // How the record is stored; a record that overrides Write and Read says kOwnStream.
    virtual Storage StorageKind() const { return Storage::kFixedImage; }
    // The fixed image of Size() bytes: fills it from the fields, takes the fields from it.
    virtual void Encode(uint8_t* image);
    virtual void Decode(const uint8_t* image);
};
