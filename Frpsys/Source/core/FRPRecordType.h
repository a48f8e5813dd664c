// The record type ids of the RPG framework's world records, stored with every row.
//
// Two tables hold records whose type the data fixes: the keyword records of
// "TRW_KEYW.WDB" are stored as type 260 (12 bytes: key, state, topic caption noun, topic
// noun) and the persons of "TRO_NPC.WDB" as type 300 (60 bytes: key, 16 keyword numbers,
// and the embedded type-310 part at its end). The map records and the 3D world records
// have type ids of their own, registered after these.
#pragma once

#include <cstdint>

enum FRPRecordType : uint16_t {
    kRecordChapter = 20000,
    kRecordBead = 210,
    kRecordSpell = 220,
    kRecordItem = 10300,
    kRecordContainer = 400,
    kRecordLockedContainer = 410,
    kRecordCardContainer = 10330,
    kRecordKeyword = 260,
    kRecordPerson = 300,
    kRecordPersonPart = 310,
    kRecordCombatGrid = 10760,
    kRecordCombatTr = 10750,
    kRecordCombatSp = 10740,
    kRecordEnemy = 10730,
    kRecordFormation = 10720,
    kRecord10710 = 10710,
    kRecordCombatScenario = 10700,
    kRecordCity = 11500,
    kRecordRoom = 11600,
    kRecord11610 = 11610,
    kRecordFlags = 30000,
    kRecordDynamicObject = 13000,
    kRecordPartyMember = 9100,
    kRecordGameState = 9000,
};
