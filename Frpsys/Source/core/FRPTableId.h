// The world tables by id, and the file names their users pass. Writable tables live in
// the read/write folder, read-only ones in the read-only folder.
#pragma once

#include <cstdint>

enum FRPTableId : int32_t {
    kTablePersons = 0,             // "TRO_NPC.WDB", read-only
    kTableKeywords = 2,            // "TRW_KEYW.WDB"
    kTableContainers = 3,          // "TRW_CONT.WDB"
    kTableAnnotations = 4,         // "TRW_ANN.WDB"
    kTableWorld = 100,             // "WORLD.***", read-only
    kTableWorldDiff = 101,         // "WRLDDIFF.***"
    kTableViewState = 102,         // "DRS.***"
    kTableBeads = 210,             // "TRO_BEAD.WDB", read-only
    kTableSpells = 220,            // "TRO_SPEL.WDB", read-only
    kTableGameState = 9000,        // "TRW_GSVG.WDB"
    kTableItems = 10300,           // "TRO_ITEM.WDB", read-only
    kTableCombatScenarios = 10700, // "TRW_CTSC.WDB"
    kTableFormations = 10720,      // "TRO_CTFO.WDB", read-only
    kTableEnemies = 10730,         // "TRO_CTEN.WDB", read-only
    kTableCombatSp = 10740,        // "TRO_CTSP.WDB", read-only
    kTableCombatTr = 10750,        // "TRO_CTTR.WDB", read-only
    kTableCombatGrids = 10760,     // "TRO_CTGD.WDB", read-only
    kTableMapSquares = 11230,      // "TRW_MHSQ.WDB"
    kTableCities = 11500,          // "TRO_CITY.WDB", read-only
    kTableRooms = 11600,           // "TRO_ROOM.WDB", read-only
    kTableDynamicObjects = 13000,  // "TRW_DYNO.WDB"
    kTableChapters = 20000,        // "TRO_CHAP.WDB", read-only
    kTableFlags = 30000,           // "TRW_FLAG.WDB"
    kTableScratch = 32767,         // "TRW_TMP.WDB", the copy made while compacting
};

namespace FRPTableName {
constexpr const char* kPersons = "TRO_NPC.WDB";
constexpr const char* kKeywords = "TRW_KEYW.WDB";
constexpr const char* kContainers = "TRW_CONT.WDB";
constexpr const char* kAnnotations = "TRW_ANN.WDB";
constexpr const char* kWorld = "WORLD.***";
constexpr const char* kWorldDiff = "WRLDDIFF.***";
constexpr const char* kViewState = "DRS.***";
constexpr const char* kBeads = "TRO_BEAD.WDB";
constexpr const char* kSpells = "TRO_SPEL.WDB";
constexpr const char* kGameState = "TRW_GSVG.WDB";
constexpr const char* kItems = "TRO_ITEM.WDB";
constexpr const char* kCombatScenarios = "TRW_CTSC.WDB";
constexpr const char* kFormations = "TRO_CTFO.WDB";
constexpr const char* kEnemies = "TRO_CTEN.WDB";
constexpr const char* kCombatSp = "TRO_CTSP.WDB";
constexpr const char* kCombatTr = "TRO_CTTR.WDB";
constexpr const char* kCombatGrids = "TRO_CTGD.WDB";
constexpr const char* kMapSquares = "TRW_MHSQ.WDB";
constexpr const char* kCities = "TRO_CITY.WDB";
constexpr const char* kRooms = "TRO_ROOM.WDB";
constexpr const char* kDynamicObjects = "TRW_DYNO.WDB";
constexpr const char* kChapters = "TRO_CHAP.WDB";
constexpr const char* kFlags = "TRW_FLAG.WDB";
constexpr const char* kScratch = "TRW_TMP.WDB";
} // namespace FRPTableName
