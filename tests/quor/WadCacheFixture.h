// The level cache over real world tables: levels 3 and 4 (two rooms each) and level 9
// (a level record without a resource) in a resource installation, the RPG framework's
// database manager over its tables, and the 3D engine's view of it.
#pragma once

#include "FRPDatabaseMgr.h"
#include "FRPGameHooks.h"
#include "FRPRecordRegistry.h"
#include "KernelInterface.h"
#include "QuorLevelFixture.h"
#include "QuorRecordType.h"
#include "QuorWorldRecords.h"
#include "QuorWorldTables.h"
#include "SandboxDbConfig.h"
#include "TableMgr.h"
#include "WadCache.h"

#include <memory>

// The database manager as the engine reaches it.
class DatabaseTables : public QuorWorldTables {
public:
    // Holds a reference and no ownership, so the manager must outlive this object. The calls below
    // forward their arguments and results unchanged.
    explicit DatabaseTables(FRPDatabaseMgr& db) : mDb(db) {}
    int OpenTable(int32_t id, int writable, const char* name) override {
        return mDb.OpenTable(id, writable, name);
    }
    void Close(int32_t id) override { mDb.Close(id); }
    AbsGLWorldRecord* Find(int32_t id, int32_t key) override { return mDb.Find(id, key); }
    int Write(int32_t id, int32_t key, AbsGLWorldRecord* r) override {
        return mDb.Write(id, key, r);
    }
    int Update(int32_t id, int32_t key, AbsGLWorldRecord* r) override {
        return mDb.Update(id, key, r);
    }
    int Remove(int32_t id, int32_t key) override { return mDb.Remove(id, key); }

private:
    FRPDatabaseMgr& mDb;
};

// Errors raised through the hooks vanish here, so a test notices a database failure by the return
// value of the call.
class QuietGameHooks : public FRPGameHooks {
public:
    void ReportError(FRPErrorCode, const char*, FRPErrorMode) override {}
    void SetQuitFlag() override {}
    const char* StartFolder() override { return "C:\\"; }
};

class WadCacheFixture : public ::testing::Test {
protected:
    // Level 9 gets a world record below but no resource, so a load of it passes the record step
    // and stops at the lumps.
    static constexpr uint16_t kLevelA = 3, kLevelB = 4, kNoResource = 9;
    static constexpr int16_t kStaticObject = 41;

    // The order matters: the record types are registered and the tables opened before records are
    // written, and the cache gets its database, textures and reporter last, before a test asks it
    // for a level.
    WadCacheFixture() {
        TableMgrDLLInit(&kernel);
        FRPRegisterWorldRecords();
        db.SetConfig(SandboxDbConfig());
        install.Add(kLevelA, WadFile(TwoRoomLevel()));
        install.Add(kLevelB, WadFile(TwoRoomLevel()));
        install.Start();
        EXPECT_EQ(db.OpenTable(QuorTable::kWorld, 1, QuorTable::kWorldOpenName), 1);
        EXPECT_EQ(db.OpenTable(QuorTable::kWorldDiff, 1, QuorTable::kWorldDiffOpenName), 1);
        for (uint16_t level : {kLevelA, kLevelB, kNoResource}) {
            QuorLevelRecord record;
            record.mKey = level;
            QuorStaticThingRecord statue;
            statue.mKind = QuorStaticThingRecord::kThing;
            statue.mSourceId = 3;
            statue.mObjectId = kStaticObject;
            statue.mX = 64;
            statue.mY = 64;
            record.mStaticThings.push_back(statue);
            QuorTextureNameRecord sky;
            sky.SetName("SKY4");
            record.mTextureNames.push_back(sky);
            EXPECT_EQ(db.Write(QuorTable::kWorld, level, &record), 1);
        }
        cache.SetDatabase(&tables);
        cache.SetTextures(&install.textures, &install.names);
        cache.SetErrorMgr(&install.reporter);
    }
    // The levels are released while the tables and textures they use still exist; the members are
    // destroyed after this body.
    ~WadCacheFixture() override {
        cache.ReleaseLevels();
        ShutdownWorldMgr(0);
    }

    // Reads the table, not the record the loaded level holds, so unsaved changes don't show. Null
    // means that no differences are stored.
    std::unique_ptr<QuorLevelDiffRecord> StoredDiff(uint16_t level) {
        return tables.FindAs<QuorLevelDiffRecord>(QuorTable::kWorldDiff, level);
    }
    // The defaults give group 70 and sprite row 22, whose sprite is "PC01A0".
    QuorThingSpec Spec(uint16_t level, int32_t x, int32_t y, int16_t group = 70, int32_t row = 22) {
        QuorThingSpec spec;
        spec.level = static_cast<int16_t>(level);
        spec.x = x;
        spec.y = y;
        spec.angle = 32;
        spec.group = group;
        spec.spriteRow = row;
        return spec;
    }
    // The live thing of a thing id in a loaded level, or null.
    const LevelThing* Live(WadLevel* level, int32_t thingId) {
        if (level == nullptr || level->DiffRecord() == nullptr)
            return nullptr;
        // The record's live slot leads to the thing. The reference goes into the level's thing
        // array, which moves when it grows, so look the thing up again after adding others.
        const QuorThingRecord* r = level->DiffRecord()->FindByThingId(thingId);
        return r != nullptr ? &level->Thing(r->mLiveSlot) : nullptr;
    }
    const std::vector<RecordingQuorReporter::Report>& Reports() const {
        return install.reporter.reports;
    }

    // Declaration order carries the dependencies: db needs kernel and hooks, and tables needs db.
    // Destruction runs backwards, so the cache goes first.
    LevelInstall install;
    KernelInterface kernel;
    QuietGameHooks hooks;
    FRPDatabaseMgr db{&kernel, &hooks};
    DatabaseTables tables{db};
    WadCache cache;
};
