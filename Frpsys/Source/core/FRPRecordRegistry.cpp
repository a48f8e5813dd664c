/*
 * Connects each record type id with a function that makes an empty record of its class, and hands
 * these pairs to the record library's factory. One constant table drives both public functions, so
 * the order reported is the order registered. QuorRegisterWorldRecords runs after the table, and
 * what it registers is not part of the reported list.
 */
#include "FRPRecordRegistry.h"

#include "FRPContainerRecords.h"
#include "FRPGameStateRecords.h"
#include "FRPWorldRecords.h"

#include "GLRecordFactory.h"
#include "NeverDestroyed.h"
#include "QuorRecordType.h"

namespace {

// One instance per class gives the table a plain function pointer. The file and line go to an
// overloaded operator new, so the record is made through that allocator.
template <class T> AbsGLWorldRecord* Create() {
    return new (__FILE__, __LINE__) T();
}

struct Registration {
    uint16_t type;
    GLRecordCreateFn create;
};

// The order of registration.
constexpr Registration kRecords[] = {
    {kRecordChapter, Create<FRPChapterRecord>},
    {kRecordBead, Create<FRPBeadRecord>},
    {kRecordSpell, Create<FRPSpellRecord>},
    {kRecordItem, Create<FRPItemRecord>},
    {kRecordContainer, Create<FRPContainerRecord>},
    {kRecordLockedContainer, Create<FRPLockedContainerRecord>},
    {kRecordCardContainer, Create<FRPCardContainerRecord>},
    {kRecordKeyword, Create<FRPRecordType260>},
    {kRecordPerson, Create<FRPRecordType300>},
    {kRecordPersonPart, Create<FRPRecordType310>},
    {kRecordCombatGrid, Create<FRPCombatGridRecord>},
    {kRecordCombatTr, Create<FRPCombatTrRecord>},
    {kRecordCombatSp, Create<FRPCombatSpRecord>},
    {kRecordEnemy, Create<FRPEnemyRecord>},
    {kRecordFormation, Create<FRPFormationRecord>},
    {kRecord10710, Create<FRPRecordType10710>},
    {kRecordCombatScenario, Create<FRPCombatScenarioRecord>},
    {kRecordCity, Create<FRPCityRecord>},
    {kRecordRoom, Create<FRPRoomRecord>},
    {kRecord11610, Create<FRPRecordType11610>},
    {kRecordFlags, Create<FRPFlagRecord>},
    {kRecordDynamicObject, Create<FRPDynamicObjectRecord>},
    {kRecordPartyMember, Create<FRPPartyMemberRecord>},
    {kRecordGameState, Create<FRPGameStateRecord>},
    // The map records, then the 3D world records, come here.
};

} // namespace

void FRPRegisterWorldRecords() {
    GLRecordFactory* factory = theFactory();
    for (const Registration& r : kRecords)
        factory->Register(r.create, r.type);
    QuorRegisterWorldRecords();
}

const std::vector<uint16_t>& FRPWorldRecordOrder() {
    // Built from kRecords on the first call and kept, so the returned reference stays good for
    // later calls.
    static NeverDestroyed<std::vector<uint16_t>> order([] {
        std::vector<uint16_t> types;
        for (const Registration& r : kRecords)
            types.push_back(r.type);
        return types;
    }());
    return order.Get();
}
