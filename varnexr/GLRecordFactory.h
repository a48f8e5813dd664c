// The record factory: the program registers one creation function per record type id at
// start-up, and the library makes record objects by the type id stored with each row.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class AbsGLWorldRecord;

using GLRecordCreateFn = AbsGLWorldRecord* (*)();

class GLRecordFactory {
public:
    GLRecordFactory() = default;
    GLRecordFactory(const GLRecordFactory&) = delete;
    GLRecordFactory& operator=(const GLRecordFactory&) = delete;
    virtual ~GLRecordFactory();

    // Registers the creation function of a type id (a second registration of the same id
    // replaces the function and keeps its place in the order); 0 for a null function.
    virtual int Register(GLRecordCreateFn create, uint16_t typeId);
    // A new record of the type, or null when the type is not registered or memory is out.
    virtual AbsGLWorldRecord* Create(uint16_t typeId) const;

    bool IsRegistered(uint16_t typeId) const { return mCreators.count(typeId) != 0; }
    // The registered type ids in the order of their first registration.
    const std::vector<uint16_t>& RegisteredTypes() const { return mOrder; }

private:
    std::unordered_map<uint16_t, GLRecordCreateFn> mCreators;
    std::vector<uint16_t> mOrder;
};

// The library's one factory.
GLRecordFactory* theFactory();
