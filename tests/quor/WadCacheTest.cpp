// The level cache: loading in steps, the current and the spare level, and the world
// differences that persist through the tables.
#include "CurrentLevel.h"
#include "WadCacheFixture.h"

namespace {

// Drives the level cache through its public calls and checks the slots, the published level, the
// reports and the difference table. A level comes in either at once through ChangeLevel or in
// steps through Prepare and Step, with FinishLoading running what remains; Teleport then exchanges
// the current and the spare slot. Things added, moved, hidden or removed change the live level if
// it is loaded and the stored differences if it is not, while the index maps a thing id to its
// level. Most tests end by checking that nothing was reported.
class WadCacheTest : public WadCacheFixture {
protected:
    // A missing current slot and a slot that holds no level both read as kNoLevel, so tests need
    // not tell them apart.
    uint16_t CurrentNumber() const {
        return cache.Current() != nullptr ? cache.Current()->Level() : WadLevel::kNoLevel;
    }
};

TEST_F(WadCacheTest, ChangeLevelLoadsAndPublishesTheLevel) {
    cache.LockTextures();
    cache.ChangeLevel(kLevelA);
    WadLevel* current = cache.Current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Level(), kLevelA);
    EXPECT_EQ(TheCurrentLevel().owner, current);
    // The shared wall lies between x 255 and 257, so x 300 is in the second room.
    EXPECT_EQ(current->GetFloorHeight(300, 100), TwoRoom::kFloor1);
    EXPECT_EQ(current->StartAngle(), 0);
    // Textures were locked before, so they are locked again, the extra sky included.
    EXPECT_TRUE(current->TexturesLocked());
    EXPECT_NE(current->Texture(1).data, nullptr);
    // This name comes from the world record's texture names, not from the lumps.
    EXPECT_STREQ(current->ExtraTexture(0).name, "SKY4");
    EXPECT_NE(current->ExtraTexture(0).data, nullptr);
    int32_t x = 0, y = 0;
    // The static thing is found by its object id 41, at the position given in the world record.
    EXPECT_TRUE(current->GetThingPosition(kStaticObject, &x, &y));
    EXPECT_EQ(x, 64);
    EXPECT_FALSE(current->GetThingPosition(99, &x, &y));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(WadCacheTest, ANeighbourLoadsInTheBackgroundOverCycles) {
    cache.ChangeLevel(kLevelA);
    WadLevel* current = cache.Current();
    // Prepare only starts the loading; the work is done by the Step calls.
    cache.Prepare(kLevelB);
    int cycles = 0;
    // The bound ends the test if loading never finishes, as happens with a level whose resource
    // stays missing.
    while (cache.LoadingActive() && cycles < 1000) {
        cache.Step();
        ++cycles;
    }
    EXPECT_EQ(cache.LoadingStep(), WadCache::kDone);
    // Record, differences, lumps, 1 side pass, 1 sector pass, 1 thing pass, differences'
    // things, extra textures.
    EXPECT_EQ(cycles, 8);
    EXPECT_EQ(cache.Current(), current);
    EXPECT_EQ(cache.Spare()->Level(), kLevelB);
    EXPECT_EQ(TheCurrentLevel().owner, current);
    // Preparing a level that is current or spare changes nothing.
    cache.Prepare(kLevelA);
    cache.Prepare(kLevelB);
    EXPECT_FALSE(cache.LoadingActive());
    EXPECT_EQ(cache.LoadingStep(), WadCache::kDone);
}

TEST_F(WadCacheTest, TeleportUsesThePreloadedSpareAndComesBack) {
    cache.ChangeLevel(kLevelA);
    WadLevel* a = cache.Current();
    cache.Prepare(kLevelB);
    // FinishLoading runs the remaining steps in one go. It returns true here, and false when no
    // loading is active.
    ASSERT_TRUE(cache.FinishLoading());
    WadLevel* b = cache.Spare();
    // The two slots trade places: the same level objects turn up under the other role, and the
    // published owner follows.
    cache.Teleport(kLevelB);
    EXPECT_EQ(cache.Current(), b);
    EXPECT_EQ(cache.Spare(), a);
    EXPECT_EQ(TheCurrentLevel().owner, b);
    // Going back finds the old level in the spare slot, still loaded.
    cache.Teleport(kLevelA);
    EXPECT_EQ(cache.Current(), a);
    EXPECT_EQ(a->Level(), kLevelA);
    EXPECT_EQ(a->ThingCount(), 5);
    // A teleport into the current level keeps it, though the spare is loaded.
    cache.Teleport(kLevelA);
    EXPECT_EQ(cache.Current(), a);
    EXPECT_EQ(TheCurrentLevel().owner, a);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(WadCacheTest, FinishLoadingEndsWithoutActiveLoading) {
    EXPECT_FALSE(cache.FinishLoading());
    cache.ChangeLevel(kLevelA);
    // kNoLevel is a valid target: it empties the current level without a report.
    cache.ChangeLevel(WadLevel::kNoLevel);
    EXPECT_EQ(CurrentNumber(), WadLevel::kNoLevel);
    // Either nothing is published or the published lumps are empty; both leave the renderer
    // nothing to draw.
    EXPECT_TRUE(TheCurrentLevel().lumps == nullptr ||
                TheCurrentLevel().lumps->SubsectorCount() == 0);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(WadCacheTest, AMissingLevelIsReportedAndNeverPublished) {
    cache.ChangeLevel(kLevelA);
    // The old level is not restored when the new one fails, so the number ends as kNoLevel rather
    // than 3.
    cache.ChangeLevel(kNoResource);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].code, QuorErrorCode::kInternal);
    EXPECT_EQ(Reports()[0].detail, "level 9 (resource 7009): the level resource can't be loaded");
    EXPECT_EQ(CurrentNumber(), WadLevel::kNoLevel);
    EXPECT_TRUE(TheCurrentLevel().owner == nullptr || TheCurrentLevel().owner == cache.Current());
    EXPECT_EQ(TheCurrentLevel().things, nullptr);
    EXPECT_FALSE(cache.LoadingActive());
    // In the background a missing resource is tried again each cycle without a report.
    cache.Prepare(kNoResource);
    // The first two steps read the record and the differences; the other three try the lumps and
    // stay at that step.
    for (int i = 0; i < 5; ++i)
        cache.Step();
    EXPECT_TRUE(cache.LoadingActive());
    EXPECT_EQ(cache.LoadingStep(), WadCache::kLoadLumps);
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(WadCacheTest, ALevelWithoutItsRecordIsRefused) {
    // Level 12 has no record in the world table, so it fails before its resource matters, and the
    // report names the table.
    cache.ChangeLevel(12);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].code, QuorErrorCode::kMissingRecord);
    EXPECT_EQ(Reports()[0].detail, "WORLD.WDB");
    EXPECT_EQ(CurrentNumber(), WadLevel::kNoLevel);
}

TEST_F(WadCacheTest, ThingsPersistThroughTheDifferences) {
    cache.ChangeLevel(kLevelA);
    QuorThingSpec spec = Spec(kLevelA, 100, 100);
    // Ids start at 1 in a new index. The id is also written back into the spec, which is why the
    // spec is a named variable.
    const int32_t id = cache.AddThing(spec);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(spec.thingId, 1);
    const LevelThing* live = Live(cache.Current(), id);
    ASSERT_NE(live, nullptr);
    EXPECT_STREQ(live->sprite, "PC01A0");
    EXPECT_EQ(live->objectId, id);
    // Five things from the lumps plus the added one.
    EXPECT_EQ(cache.Current()->ThingCount(), 6);
    // Moved into the other room, hidden.
    cache.MoveThing(id, 400, 100, 96, kLevelA);
    // Hiding swaps the sprite for "BLANKA0" and gives back the use of the old one, so the count of
    // "PC01A0" falls to 0.
    cache.SetThingVisible(id, 0);
    live = Live(cache.Current(), id);
    EXPECT_EQ(live->subsector, 1);
    EXPECT_EQ(live->z, -TwoRoom::kFloor1);
    EXPECT_STREQ(live->sprite, "BLANKA0");
    EXPECT_EQ(install.textures.UseCount("PC01A0"), 0);

    // Leaving the level saves its differences; coming back brings the thing back.
    cache.ChangeLevel(kLevelB);
    std::unique_ptr<QuorLevelDiffRecord> stored = StoredDiff(kLevelA);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->mThings.size(), 1u);
    EXPECT_EQ(stored->mThings[0].mFirstX, 100); // the first position stays
    EXPECT_EQ(stored->mThings[0].mX, 400);
    EXPECT_EQ(stored->mThings[0].mVisible, 0);
    // Position, angle and the hidden state must all come from the stored record now.
    cache.ChangeLevel(kLevelA);
    live = Live(cache.Current(), id);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->x, 400);
    EXPECT_EQ(live->angle, 96);
    EXPECT_STREQ(live->sprite, "BLANKA0");
    // The record keeps the sprite row while the thing is hidden, so showing it can bring the old
    // sprite back even after a reload.
    cache.SetThingVisible(id, 1);
    EXPECT_STREQ(Live(cache.Current(), id)->sprite, "PC01A0");
    int32_t x = 0, y = 0;
    // Asked by its group 70, the thing answers with its first position, 100, and not with 400,
    // where it was moved.
    EXPECT_TRUE(cache.Current()->GetThingPosition(70, &x, &y));
    EXPECT_EQ(x, 100);

    // Removed: gone from the level, its record and the index.
    cache.RemoveThing(id);
    // It was the last thing in the record, so the record itself goes, both in the level and in the
    // table.
    EXPECT_EQ(cache.Current()->DiffRecord(), nullptr);
    EXPECT_EQ(StoredDiff(kLevelA), nullptr);
    EXPECT_EQ(cache.ThingIndex()->LevelOf(id), -1);
    EXPECT_EQ(cache.Current()->ThingCount(), 5);
    cache.ChangeLevel(kLevelA);
    EXPECT_EQ(cache.Current()->DiffRecord(), nullptr);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(WadCacheTest, AThingAddedElsewhereShowsUpWhenItsLevelLoads) {
    // Level B is not loaded, so the cache writes the new thing straight into B's stored
    // differences.
    cache.ChangeLevel(kLevelA);
    QuorThingSpec spec = Spec(kLevelB, 300, 200, 71, 170);
    const int32_t id = cache.AddThing(spec);
    std::unique_ptr<QuorLevelDiffRecord> stored = StoredDiff(kLevelB);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->mThings[0].mThingId, id);
    // No live thing exists yet, so the stored slot is 0. Loading B sets the real one, which is why
    // Live finds the right thing below.
    EXPECT_EQ(stored->mThings[0].mLiveSlot, 0);
    cache.SetThingVisible(id, 0);
    EXPECT_EQ(StoredDiff(kLevelB)->mThings[0].mVisible, 0);
    // In a level that isn't loaded the first position moves along, to 310. In a loaded level it
    // stays, as the test above shows with 100.
    cache.MoveThing(id, 310, 210, 0, kLevelB);
    EXPECT_EQ(StoredDiff(kLevelB)->mThings[0].mFirstX, 310);
    cache.SetThingVisible(id, 1);
    cache.ChangeLevel(kLevelB);
    const LevelThing* live = Live(cache.Current(), id);
    ASSERT_NE(live, nullptr);
    EXPECT_STREQ(live->sprite, "COL001A0");
    EXPECT_EQ(live->x, 310);
    // Five things of the lumps and the one of the differences.
    EXPECT_EQ(cache.Current()->ThingCount(), 6);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(WadCacheTest, AThingMovesIntoAnotherLevelUnderItsId) {
    cache.ChangeLevel(kLevelA);
    QuorThingSpec spec = Spec(kLevelA, 100, 100);
    const int32_t id = cache.AddThing(spec);
    // A move to another level takes the thing out of A and stores it in B with its id, group and
    // sprite row unchanged.
    cache.MoveThing(id, 350, 150, 64, kLevelB);
    EXPECT_EQ(Live(cache.Current(), id), nullptr);
    EXPECT_EQ(cache.ThingIndex()->LevelOf(id), kLevelB);
    std::unique_ptr<QuorLevelDiffRecord> stored = StoredDiff(kLevelB);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->mThings[0].mObjectId, id);
    EXPECT_EQ(stored->mThings[0].mGroup, 70);
    EXPECT_EQ(stored->mThings[0].mSpriteRow, 22);
    EXPECT_EQ(stored->mThings[0].mX, 350);
    // Its old level was never saved with it, so no record of it is left to remove.
    EXPECT_EQ(StoredDiff(kLevelA), nullptr);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(WadCacheTest, RemovingFromAStoredLevelUpdatesOrRemovesItsRecord) {
    cache.ChangeLevel(kLevelA);
    QuorThingSpec first = Spec(kLevelB, 300, 200), second = Spec(kLevelB, 320, 200);
    const int32_t a = cache.AddThing(first), b = cache.AddThing(second);
    // With two things stored, removing one rewrites the record with the other; removing the second
    // deletes the record.
    cache.RemoveThing(a);
    ASSERT_NE(StoredDiff(kLevelB), nullptr);
    EXPECT_EQ(StoredDiff(kLevelB)->mThings.size(), 1u);
    cache.RemoveThing(b);
    EXPECT_EQ(StoredDiff(kLevelB), nullptr);
    EXPECT_TRUE(Reports().empty());
    // An id that is not in the index.
    cache.RemoveThing(b);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].code, QuorErrorCode::kInternal);
}

TEST_F(WadCacheTest, GroupsHideAndShowTogether) {
    cache.ChangeLevel(kLevelA);
    // Two things share group 80 and the third is in 81, so it must keep its sprite.
    QuorThingSpec a = Spec(kLevelA, 100, 100, 80), b = Spec(kLevelA, 120, 100, 80),
                  c = Spec(kLevelA, 140, 100, 81);
    const int32_t ia = cache.AddThing(a), ib = cache.AddThing(b), ic = cache.AddThing(c);
    cache.HideThingGroup(80);
    EXPECT_STREQ(Live(cache.Current(), ia)->sprite, "BLANKA0");
    EXPECT_STREQ(Live(cache.Current(), ib)->sprite, "BLANKA0");
    EXPECT_STREQ(Live(cache.Current(), ic)->sprite, "PC01A0");
    // Uses are counted per thing, so two hidden things make 2.
    EXPECT_EQ(install.textures.UseCount("BLANKA0"), 2);
    cache.ShowThingGroup(80);
    EXPECT_STREQ(Live(cache.Current(), ia)->sprite, "PC01A0");
    EXPECT_EQ(install.textures.UseCount("BLANKA0"), 0);
    EXPECT_EQ(install.textures.UseCount("PC01A0"), 3);
}

TEST_F(WadCacheTest, TheThingIndexIsSavedAndLoaded) {
    cache.ChangeLevel(kLevelA);
    QuorThingSpec spec = Spec(kLevelA, 100, 100);
    cache.AddThing(spec);
    ASSERT_EQ(db.OpenTable(QuorTable::kDrs, 1, QuorTable::kDrsOpenName), 1);
    // The table is closed again, so saving can't lean on the test having left it open.
    db.Close(QuorTable::kDrs);
    // Saving stores the differences of the current level without leaving it.
    EXPECT_TRUE(cache.SaveLevels());
    EXPECT_NE(StoredDiff(kLevelA), nullptr);
    EXPECT_TRUE(cache.SaveLevels()); // the second time updates the index
    // The slot objects survive the release: Current() is still used below, but its difference
    // record and the index are gone.
    cache.ReleaseLevels();
    EXPECT_EQ(cache.ThingIndex(), nullptr);
    EXPECT_EQ(cache.Current()->DiffRecord(), nullptr);
    EXPECT_TRUE(cache.LoadThingIndex());
    ASSERT_NE(cache.ThingIndex(), nullptr);
    EXPECT_EQ(cache.ThingIndex()->LevelOf(1), kLevelA);
    QuorThingSpec next = Spec(kLevelB, 300, 100);
    // The loaded index goes on counting after the saved id 1 instead of giving it out again.
    EXPECT_EQ(cache.AddThing(next), 2);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(WadCacheTest, UnknownThingsAreReported) {
    cache.ChangeLevel(kLevelA);
    // Id 5 was never added, and the move and the hiding report it once each.
    cache.MoveThing(5, 0, 0, 0, kLevelA);
    cache.SetThingVisible(5, 0);
    ASSERT_EQ(Reports().size(), 2u);
    EXPECT_EQ(Reports()[0].code, QuorErrorCode::kInternal);
    // Indexed in a level whose differences are gone from the table.
    QuorThingSpec spec = Spec(kLevelB, 300, 200);
    const int32_t id = cache.AddThing(spec);
    // The record is deleted behind the cache's back, so the index still points to level B while
    // the table has nothing for it.
    ASSERT_EQ(db.Remove(QuorTable::kWorldDiff, kLevelB), 1);
    cache.SetThingVisible(id, 0);
    ASSERT_EQ(Reports().size(), 3u);
    EXPECT_EQ(Reports()[2].code, QuorErrorCode::kMissingRecord);
    EXPECT_EQ(Reports()[2].detail, "WRLDDIFF.WDB");
}

TEST_F(WadCacheTest, CampingIsForbiddenNearSomeThings) {
    cache.ChangeLevel(kLevelA);
    WadLevel* level = cache.Current();
    EXPECT_TRUE(level->IsCampAllowed(100, 100, 800));
    QuorThingSpec spec = Spec(kLevelA, 200, 100, 90, 136); // "TR03A0", resource 5860
    cache.AddThing(spec);
    // The thing at x 200 is 100 away from x 100, inside the radius of 800; from x 1100 it is 900
    // away, and camping is allowed again.
    EXPECT_FALSE(level->IsCampAllowed(100, 100, 800));
    EXPECT_TRUE(level->IsCampAllowed(1100, 100, 800));
    // Hidden, its sprite is "BLANKA0": no longer in the forbidding range.
    cache.HideThingGroup(90);
    EXPECT_TRUE(level->IsCampAllowed(100, 100, 800));
}

TEST_F(WadCacheTest, LightReachesBothLevels) {
    cache.ChangeLevel(kLevelA);
    cache.Prepare(kLevelB);
    ASSERT_TRUE(cache.FinishLoading());
    cache.SetLight(40);
    // Sector 0 has no light of its own, so it takes the level's light in the current and in the
    // spare level.
    for (WadLevel* level : {cache.Current(), cache.Spare()})
        EXPECT_EQ(WadI16(level->Lumps().Sector(0) + WadRecord::kSectorLight), 40);
    // A level loaded later takes the light too.
    cache.ChangeLevel(kLevelB);
    EXPECT_EQ(WadI16(cache.Current()->Lumps().Sector(0) + WadRecord::kSectorLight), 40);
}

} // namespace
