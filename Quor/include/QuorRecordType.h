// The record type ids of the 3D world's records, stored with every row of the tables
// "WORLD", "WRLDDIFF" and "DRS".
#pragma once

#include <cstdint>

enum QuorRecordType : uint16_t {
    kQuorStaticThing = 1,
    kQuorNeighbourLine = 2,
    kQuorTeleportLine = 4,
    kQuorEventLine = 5,
    kQuorTextureName = 6,
    kQuorLevel = 10,
    kQuorThing = 11,
    kQuorLevelDiff = 12,
    kQuorThingIndex = 13,
    kQuorViewState = 14,
};

// The keys of the two records of table "DRS".
enum QuorViewStateKey : int32_t {
    kQuorViewStateKey = 5,
    kQuorThingIndexKey = 23,
};

// Registers the ten types with the record library's factory, in type order.
void QuorRegisterWorldRecords();
