// The shade tables from their resource, and the choice of the view light table.
#include "QuorShadeTables.h"
#include "EngineDataWriter.h"
#include "RecordingQuorReporter.h"
#include "ResourceInstall.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

constexpr int kEtc = 5;

class QuorShadeTablesTest : public ::testing::Test {
protected:
    std::unique_ptr<QuorShadeTables> tables = std::make_unique<QuorShadeTables>();
    RecordingQuorReporter reporter;
};

} // namespace

TEST_F(QuorShadeTablesTest, LoadCopiesTheResourceAndFreesIt) {
    ResourceInstall install;
    install.WritePatch(kEtc, QuorShadeTables::kResourceNumber, ShadeTablesResource() + "tail");
    install.Start();
    EXPECT_EQ(tables->Load(QuorShadeTables::kResourceNumber, &reporter), 1);
    EXPECT_EQ(tables->Table(0)[200], 200);
    EXPECT_EQ(tables->Table(7)[200], 200 * 28 / 35);
    EXPECT_EQ(tables->Table(34)[255], 255 / 35);
    EXPECT_EQ(install.Mgr().Find(kEtc, QuorShadeTables::kResourceNumber), 0);
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(QuorShadeTablesTest, AMissingOrShortResourceLeavesTheTablesUnchanged) {
    ResourceInstall install;
    install.WritePatch(kEtc, 3998, ShadeTablesResource().substr(0, 8959));
    install.Start();
    const uint8_t before = tables->Table(5)[100];
    EXPECT_EQ(tables->Load(3997, &reporter), 0); // missing: no report
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_EQ(tables->Load(3998, &reporter), 0);
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].code, QuorErrorCode::kLoadFailed);
    EXPECT_EQ(reporter.reports[0].detail,
              "shade tables 3998: it holds 8959 bytes, the shade tables need 8960");
    EXPECT_EQ(tables->Table(5)[100], before);
    EXPECT_EQ(install.Mgr().Find(kEtc, 3998), 0);
}

TEST_F(QuorShadeTablesTest, TheViewLightTableFollowsTheLevelAndTheRowLight) {
    // T[i] = i / 40 - 4: -4 at the top rows, up to 7 at the bottom.
    std::array<int16_t, QuorShadeTables::kRowLightRows> rowLight{};
    for (int i = 0; i < QuorShadeTables::kRowLightRows; ++i)
        rowLight[i] = static_cast<int16_t>(i / 40 - 4);
    struct Case {
        int level;
        int horizon;
        int table;
    };
    // n = 32 - ((level + 1) >> 3); row = 240 + floor((480 - z) / 2) - z.
    const Case cases[] = {
        {255, 240, 0},     // 256 >> 3 = 32: n = 0, full light (not the darkest)
        {248, 240, 0},     // n = 1, row 120: T = -1, sum 0
        {247, 100, 5},     // n = 1, row 330: T = 4
        {200, 240, 6},     // n = 7, row 120: T = -1
        {0, 240, 31},      // n = 32: capped
        {247, 0, 8},       // row 480 lies past the table: held at 479, T = 7
        {247, -100000, 8}, // far below: row 479
        {247, 1000, 31},   // row -1020: held at 0, T = -4, a negative sum gives 31
        {200, 481, 3},     // row -242: held at 0, 7 - 4
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuorShadeTables::ViewLightIndex(uint8_t(c.level), rowLight.data(), c.horizon),
                  c.table)
            << c.level << " " << c.horizon;
    tables->SetLightLevel(247, rowLight.data(), 100);
    EXPECT_EQ(tables->ViewLightTable(), 5);
    EXPECT_EQ(tables->ViewLight(), tables->Table(5));
}
