// The texture name table and the texture cache over the resource manager.
#include "QuorTextureCache.h"
#include "EngineDataWriter.h"
#include "QuorTextureNames.h"
#include "RecordingQuorReporter.h"
#include "ResourceInstall.h"

#include "KernelInterface.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Exercises a sorted table that turns texture names into resource numbers, and a cache that counts
// the users of each name and loads its resource when it is locked. Table bytes built in memory go
// through Parsed into a QuorTextureNames, which the cache reads by pointer, so the table has to
// outlive the cache. A name is registered, then locked, then released once per registration. What
// the cache says of its entries is compared with what the resource manager holds, and failures are
// read from a recording reporter.
constexpr int kEtc = 5;

// A failed parse is recorded with EXPECT rather than ASSERT, because ASSERT cannot be used in a
// function that returns a value. The test then goes on with whatever the table holds.
QuorTextureNames Parsed(const std::string& bytes) {
    QuorTextureNames names;
    std::string error;
    EXPECT_TRUE(names.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                            "TEXNAMES.TBL", error))
        << error;
    return names;
}

// The counterpart of Parsed: the parse has to fail, and its error text is handed back for the
// caller to check.
std::string Refusal(const std::string& bytes) {
    QuorTextureNames names;
    std::string error;
    EXPECT_FALSE(names.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                             "TEXNAMES.TBL", error));
    return error;
}

class QuorTextureCacheTest : public ::testing::Test {
protected:
    // The patches are on disk before Start is called. A test that writes another patch later calls
    // Start again before using it.
    void SetUp() override {
        names = Parsed(TextureNameTable(DemoTextureNames()));
        install.WritePatch(kEtc, 5000, PatternTexture(64, 4));     // DEMOWALL
        install.WritePatch(kEtc, 5001, PatternTexture(64, 64, 9)); // DEMOFLAT
        install.WritePatch(kEtc, 5539, PatternTexture(8, 2, 3));   // 10811A0
        install.Start();
    }
    // Asks the resource manager by number instead of the cache, so a test can tell a resource that
    // was really freed from an entry merely marked as unloaded. Find gives 0 for a resource that
    // is not held.
    bool Loaded(uint16_t number) { return install.Mgr().Find(kEtc, number) != 0; }

    ResourceInstall install;
    QuorTextureNames names;
    RecordingQuorReporter reporter;
};

} // namespace

// Each row is looked up by its exact name and again with an X added, which must not match the row
// it extends.
TEST(QuorTextureNamesTest, BisectionFindsEveryRowAndNothingBetweenThem) {
    const QuorTextureNames names = Parsed(TextureNameTable(DemoTextureNames()));
    const std::vector<TextureNameRow> rows = DemoTextureNames();
    ASSERT_EQ(names.Count(), rows.size());
    for (const TextureNameRow& row : rows) {
        int resource = 0;
        EXPECT_TRUE(names.LookupName(row.first.c_str(), resource)) << row.first;
        EXPECT_EQ(resource, row.second) << row.first;
        // Starts at 0 so that the -1 checked below can only have been written by the failed
        // lookup.
        int missing = 0;
        EXPECT_FALSE(names.LookupName((row.first + "X").c_str(), missing)) << row.first;
        EXPECT_EQ(missing, -1);
    }
    int resource = 0;
    EXPECT_TRUE(names.LookupName("10811A0", resource));
    EXPECT_EQ(resource, 5539);
    EXPECT_TRUE(names.LookupName("WLOCK04", resource));
    EXPECT_EQ(resource, 6033);
    // The pairs whose byte order puts the longer name first are both found.
    EXPECT_TRUE(names.LookupName("FF010A0", resource));
    // Both names begin with FF01; then '0' (48) sorts before 'A' (65), so the seven-character name
    // comes first although it is longer.
    EXPECT_TRUE(names.LookupName("FF01A0", resource));
    EXPECT_TRUE(names.LookupName("GW019A", resource));
    EXPECT_TRUE(names.LookupName("GW019A0", resource));
    EXPECT_FALSE(names.LookupName("", resource));
    EXPECT_FALSE(names.LookupName("000", resource)); // below the first row
    EXPECT_FALSE(names.LookupName("ZZZ", resource)); // above the last

    // With a single row the search has nothing to halve; SKY0 sorts just below that row and must
    // still be refused.
    const QuorTextureNames one = Parsed(TextureNameTable({{"SKY1", 5010}}));
    EXPECT_TRUE(one.LookupName("SKY1", resource));
    EXPECT_EQ(resource, 5010);
    EXPECT_FALSE(one.LookupName("SKY0", resource));
}

TEST(QuorTextureNamesTest, ADamagedTableIsRefusedNamingTheFile) {
    const std::string good = TextureNameTable({{"A1", 5000}, {"B1", 5001}});
    std::string noTerminator = good;
    // Row names start at byte 6 in fields of 12 bytes, so this fills the first field completely
    // and leaves no room for a NUL.
    noTerminator.replace(6, 12, std::string(12, 'N'));
    std::string trailing = good;
    // A1 takes bytes 6 and 7 and its NUL byte 8, so byte 11 lies in the padding, which has to stay
    // zero.
    trailing[6 + 5] = 'x'; // a byte after "A1"'s NUL
    // The size must match exactly, as one byte too few and one too many are both refused. So are a
    // wrong leading tag, a table without rows and an empty name.
    const std::string damaged[] = {
        "",
        "QTXN",
        good.substr(0, good.size() - 1),
        good + "?",
        "QTXM" + good.substr(4),
        TextureNameTable({}),
        TextureNameTable({{"B1", 5000}, {"A1", 5001}}), // out of order
        TextureNameTable({{"A1", 5000}, {"A1", 5001}}), // not strictly ascending
        TextureNameTable({{"", 5000}}),
        noTerminator,
        trailing,
    };
    for (const std::string& bytes : damaged) {
        const std::string error = Refusal(bytes);
        // rfind with position 0 can match only at the start, so this tests that the message begins
        // with the file name.
        EXPECT_EQ(error.rfind("TEXNAMES.TBL is damaged: ", 0), 0u) << error;
    }
    // A refused table keeps the rows it had.
    QuorTextureNames names = Parsed(good);
    std::string error;
    const std::string bad = TextureNameTable({{"B1", 1}, {"A1", 2}});
    EXPECT_FALSE(names.Parse(reinterpret_cast<const uint8_t*>(bad.data()), bad.size(), "T", error));
    EXPECT_EQ(names.Count(), 2u);
}

TEST_F(QuorTextureCacheTest, TheTableLoadsFromTheInstallFolder) {
    install.Write(QuorTextureNames::kFileName, TextureNameTable(DemoTextureNames()));
    install.Write("BROKEN.TBL", TextureNameTable({{"B", 1}, {"A", 2}}));
    KernelInterface kernel;
    QuorTextureNames loaded;
    std::string error;
    ASSERT_TRUE(loaded.Load(&kernel, QuorTextureNames::kFileName, error)) << error;
    EXPECT_EQ(loaded.Count(), DemoTextureNames().size());
    // The failed loads run on the object that is already filled, so the final count also shows
    // that neither a damaged nor a missing file disturbs the rows loaded before.
    EXPECT_FALSE(loaded.Load(&kernel, "BROKEN.TBL", error));
    EXPECT_NE(error.find("BROKEN.TBL is damaged"), std::string::npos) << error;
    EXPECT_FALSE(loaded.Load(&kernel, "NONE.TBL", error));
    EXPECT_EQ(error, "NONE.TBL is missing");
    EXPECT_EQ(loaded.Count(), DemoTextureNames().size());
}

TEST_F(QuorTextureCacheTest, TheNameHashSumsUnsignedBytes) {
    EXPECT_EQ(QuorTextureCache::Hash("A"), 65 % 10);
    // 200 + 1 = 201 gives bucket 1. With signed bytes the sum would be -55 and the remainder -5,
    // which is no valid bucket index.
    EXPECT_EQ(QuorTextureCache::Hash("\xC8\x01"), (200 + 1) % 10); // signed: -55
    EXPECT_EQ(QuorTextureCache::Hash("\xFF\xFF\xFF"), (3 * 255) % 10);
    // A name of high bytes goes into its bucket and is found there.
    QuorTextureCache cache(&names, &reporter);
    // The sum is 400, so the name belongs in bucket 0; signed bytes would give -112 and a
    // remainder of -2.
    cache.Register("\xC8\xC8");
    EXPECT_EQ(cache.UseCount("\xC8\xC8"), 1);
    cache.Release("\xC8\xC8");
    EXPECT_EQ(cache.UseCount("\xC8\xC8"), 0);
}

TEST_F(QuorTextureCacheTest, UsersAreCountedAndTheLastReleaseFreesTheResource) {
    QuorTextureCache cache(&names, &reporter);
    cache.Register("DEMOWALL");
    cache.Register("DEMOWALL");
    EXPECT_EQ(cache.UseCount("DEMOWALL"), 2);
    // Registering only counts users; the resource is not loaded until the first lock.
    EXPECT_FALSE(cache.IsEntryLoaded("DEMOWALL"));
    QuorTexture texture;
    ASSERT_TRUE(cache.LockTexture("DEMOWALL", texture));
    EXPECT_EQ(texture.columnLength, 64);
    EXPECT_EQ(texture.columnCount, 4);
    // The pattern's texel is 16 * column + row + 1, here 19, so a mix-up of columns and rows would
    // show.
    EXPECT_EQ(texture.Column(1)[2], 16 + 2 + 1);
    EXPECT_EQ(cache.IsLoaded(), 1);
    EXPECT_TRUE(Loaded(5000));

    cache.Release("DEMOWALL");
    EXPECT_EQ(cache.UseCount("DEMOWALL"), 1);
    EXPECT_TRUE(Loaded(5000));
    // The texture was locked and never unlocked, yet the release that brings the count to 0 still
    // frees the resource.
    cache.Release("DEMOWALL");
    EXPECT_EQ(cache.UseCount("DEMOWALL"), 0);
    EXPECT_FALSE(Loaded(5000));
    cache.Release("DEMOWALL"); // no longer there: nothing happens
    cache.Release("NEVER");
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(QuorTextureCacheTest, FlushKeepsTheEntriesAndALaterLockLoadsAgain) {
    QuorTextureCache cache(&names, &reporter);
    cache.Register("DEMOWALL");
    cache.Register("DEMOFLAT");
    ASSERT_NE(cache.Lock("DEMOWALL"), nullptr);
    ASSERT_NE(cache.Lock("DEMOFLAT"), nullptr);
    cache.Flush();
    EXPECT_EQ(cache.IsLoaded(), 0);
    EXPECT_FALSE(cache.IsEntryLoaded("DEMOWALL"));
    EXPECT_FALSE(Loaded(5000));
    EXPECT_FALSE(Loaded(5001));
    EXPECT_EQ(cache.UseCount("DEMOWALL"), 1);
    // No new Register is needed, since Flush kept the user count. The pointers from the earlier
    // locks are not used again, because their resources were freed.
    const uint8_t* again = cache.Lock("DEMOWALL");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again[8], 1); // column 0, row 0 of the pattern
    EXPECT_TRUE(Loaded(5000));
}

TEST_F(QuorTextureCacheTest, TwoNamesOfOneResourceKeepItUntilBothAreGone) {
    // Parse insists on strictly ascending names, hence the sorting; two rows may still share a
    // number.
    QuorTextureNames shared =
        Parsed(TextureNameTable(SortedTextureNames({{"WALLA", 5000}, {"WALLB", 5000}})));
    QuorTextureCache cache(&shared, &reporter);
    cache.Register("WALLA");
    cache.Register("WALLB");
    ASSERT_NE(cache.Lock("WALLA"), nullptr);
    const uint8_t* b = cache.Lock("WALLB");
    ASSERT_NE(b, nullptr);
    cache.Release("WALLA");
    ASSERT_TRUE(Loaded(5000));
    // The same address shows that releasing WALLA left the shared data in place for WALLB.
    EXPECT_EQ(cache.Lock("WALLB"), b);
    // Skips the 8-byte header and column 0 of 64 texels to reach column 1, row 3.
    EXPECT_EQ(b[8 + 64 + 3], 16 + 3 + 1);
    cache.Release("WALLB");
    EXPECT_FALSE(Loaded(5000));
}

TEST_F(QuorTextureCacheTest, ATextureThatCannotBeHadIsError4NamingIt) {
    struct Case {
        const char* name;
        std::string resource; // written as 10812A0 (5975) when not empty
        const char* reason;
    };
    // The damaged resources have a zero length, a negative length, no columns, 63 texels where 16
    // * 4 = 64 are needed, and 3 bytes, fewer than the header takes.
    const Case cases[] = {
        {"UNREGISTERED", "", "never registered"},
        {"NOTINTABLE", "", "not in the texture name table"},
        {"10813A0", "", "resource 5976 is missing"},
        {"10812A0", TextureResource(0, 4, 0, std::vector<uint8_t>(64)), "damaged"},
        {"10812A0", TextureResource(-8, 4, 0, std::vector<uint8_t>(64)), "damaged"},
        {"10812A0", TextureResource(16, 0, 0, std::vector<uint8_t>(64)), "damaged"},
        {"10812A0", TextureResource(16, 4, 0, std::vector<uint8_t>(63)), "damaged"},
        {"10812A0", std::string("\x10\x00\x04", 3), "damaged"},
    };
    for (const Case& c : cases) {
        if (!c.resource.empty()) {
            install.WritePatch(kEtc, 5975, c.resource);
            install.Start();
        }
        // A reporter and a cache for each case keep the count of exactly one report from mixing
        // with earlier cases.
        RecordingQuorReporter seen;
        QuorTextureCache cache(&names, &seen);
        if (std::string(c.name) != "UNREGISTERED")
            cache.Register(c.name);
        EXPECT_EQ(cache.Lock(c.name), nullptr) << c.name;
        ASSERT_EQ(seen.reports.size(), 1u) << c.name;
        EXPECT_EQ(seen.reports[0].code, QuorErrorCode::kLoadFailed);
        // The recording reporter returns even from a fatal report, so Lock has to carry on and
        // give a null pointer.
        EXPECT_EQ(seen.reports[0].mode, QuorErrorMode::kFatal);
        EXPECT_EQ(seen.reports[0].detail.rfind(std::string("texture ") + c.name, 0), 0u)
            << seen.reports[0].detail;
        EXPECT_NE(seen.reports[0].detail.find(c.reason), std::string::npos)
            << seen.reports[0].detail;
        EXPECT_FALSE(cache.IsEntryLoaded(c.name));
        EXPECT_FALSE(Loaded(5975)); // a refused resource is given back
    }
}

// LoadByName works without a registration and returns a memory handle, or -1 when the name or its
// resource is missing.
TEST_F(QuorTextureCacheTest, LoadByNameKeepsTheResourceLockedOnlyWhenAsked) {
    QuorTextureCache cache(&names, &reporter);
    const int kept = cache.LoadByName("10811A0", 1);
    ASSERT_GT(kept, 0);
    EXPECT_EQ(install.Memory().Descriptor(uint16_t(kept)).lockCount, 1);
    // Asking again without a lock gives the same handle and neither adds to nor drops the lock
    // already held.
    const int again = cache.LoadByName("10811A0", 0);
    EXPECT_EQ(again, kept);
    EXPECT_EQ(install.Memory().Descriptor(uint16_t(kept)).lockCount, 1);
    EXPECT_EQ(cache.LoadByName("NOTINTABLE", 1), -1);
    EXPECT_EQ(cache.LoadByName("10813A0", 1), -1); // no resource
}
