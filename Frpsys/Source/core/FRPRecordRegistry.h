// The registration of every world record type with the record library's factory: one
// call at start-up, before any table is opened. The RPG framework's 24 types come first,
// in their fixed order; the map records and then the 3D world records follow them in the
// same call as they are added to the program.
#pragma once

#include <cstdint>
#include <vector>

void FRPRegisterWorldRecords();

// The type ids FRPRegisterWorldRecords registers, in its order.
const std::vector<uint16_t>& FRPWorldRecordOrder();
