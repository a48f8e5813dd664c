/*
 * Maps record type ids to creation functions and keeps the order in which the ids were first
 * registered.
 */
#include "GLRecordFactory.h"

#include "AbsGLWorldRecord.h"
#include "NeverDestroyed.h"

GLRecordFactory::~GLRecordFactory() = default;

int GLRecordFactory::Register(GLRecordCreateFn create, uint16_t typeId) {
    if (create == nullptr)
        return 0;
    // The second result is true for a new id alone, so replacing a function adds no duplicate.
    if (mCreators.insert_or_assign(typeId, create).second)
        mOrder.push_back(typeId);
    return 1;
}

AbsGLWorldRecord* GLRecordFactory::Create(uint16_t typeId) const {
    const auto found = mCreators.find(typeId);
    return found != mCreators.end() ? found->second() : nullptr;
}

GLRecordFactory* theFactory() {
    static NeverDestroyed<GLRecordFactory> factory;
    return &factory.Get();
}
