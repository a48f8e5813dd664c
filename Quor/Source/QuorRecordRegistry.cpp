/*
 * Pairs each world record id with a function that builds the matching record class, and hands the
 * pairs to one factory.
 */
#include "QuorRecordType.h"
#include "QuorWorldRecords.h"

#include "GLRecordFactory.h"

namespace {

// Each instantiation has the same signature, so one kind of function pointer serves every record
// class. T needs a default constructor and a pointer convertible to AbsGLWorldRecord.
template <class T> AbsGLWorldRecord* Create() {
    return new (__FILE__, __LINE__) T();
}

} // namespace

void QuorRegisterWorldRecords() {
    GLRecordFactory* factory = theFactory();
    factory->Register(Create<QuorStaticThingRecord>, kQuorStaticThing);
    factory->Register(Create<QuorNeighbourLineRecord>, kQuorNeighbourLine);
    factory->Register(Create<QuorTeleportLineRecord>, kQuorTeleportLine);
    factory->Register(Create<QuorEventLineRecord>, kQuorEventLine);
    factory->Register(Create<QuorTextureNameRecord>, kQuorTextureName);
    factory->Register(Create<QuorLevelRecord>, kQuorLevel);
    factory->Register(Create<QuorThingRecord>, kQuorThing);
    factory->Register(Create<QuorLevelDiffRecord>, kQuorLevelDiff);
    factory->Register(Create<QuorThingIndexRecord>, kQuorThingIndex);
    factory->Register(Create<QuorViewStateRecord>, kQuorViewState);
}
