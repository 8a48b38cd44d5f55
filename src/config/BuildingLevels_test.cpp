/*
 * Checks that BuildingLevels finds levels by list position, first on small tables set from text
 * and then on the packaged ones. The first two tests replace the hospital table through SetString,
 * with three header lines before any data. The last test compares the tables with each other: exp
 * must rise within a table, and the level caps of the community areas must not exceed its row
 * count.
 */
#include "config/BuildingLevels.h"

#include <gtest/gtest.h>

#include "config/AllConfigRows.h"
#include "config/Configs.h"
#include "engine/testing/EngineTest.h"

namespace {

class BuildingLevelsTest : public engine::testing::EngineTest {};

using Levels = BuildingLevels<Build_HospitalLevelConfig>;
using Bar = Levels::ExpBar;

TEST_F(BuildingLevelsTest, LevelsAreReadByPositionWhateverTheIds) {
    std::string csv = "h\nh\nh\n";
    // Unsorted ids with gaps, so a lookup by id or a sort by id would give other rows than the
    // ones expected below.
    const int ids[] = {90, 3, 57, 1, 12, 8, 44, 2, 70, 5};
    // Row i ends its exp bar at (i + 1) * 100, so a bar's ends show which two rows it was read
    // from.
    for (int i = 0; i < 10; ++i) csv += std::to_string(ids[i]) + ",1,1," + std::to_string((i + 1) * 100) + "\n";
    Build_HospitalLevelConfig::SetString(csv);
    EXPECT_EQ(Levels::HighestLevel(), 10);
    EXPECT_EQ(Levels::RowOfLevel(0)->ID, 90);
    EXPECT_EQ(Levels::RowOfLevel(1)->ID, 90);
    EXPECT_EQ(Levels::RowOfLevel(2)->ID, 3);
    EXPECT_EQ(Levels::RowOfLevel(10)->ID, 5);
    EXPECT_EQ(Levels::RowOfLevel(11), nullptr);

    // Level 0 shares the first row with level 1, and a row below is looked up only from level 2
    // on, so both bars start at 0. Level 2 starts at the first row's 100 and ends at the second
    // row's 200.
    EXPECT_EQ(Levels::ExpBarOf(0), (Bar{0, 100}));
    EXPECT_EQ(Levels::ExpBarOf(1), (Bar{0, 100}));
    EXPECT_EQ(Levels::ExpBarOf(2), (Bar{100, 200}));
    EXPECT_EQ(Levels::ExpBarOf(10), (Bar{900, 1000}));
    EXPECT_EQ(Levels::ExpBarOf(11), std::nullopt);
}

TEST_F(BuildingLevelsTest, EmptyTableHasNoLevels) {
    Build_HospitalLevelConfig::SetString("h\nh\nh\n");
    EXPECT_EQ(Levels::HighestLevel(), 0);
    EXPECT_EQ(Levels::RowOfLevel(0), nullptr);
    EXPECT_EQ(Levels::ExpBarOf(1), std::nullopt);
}

// The packaged level tables: exp rises from row to row and every area cap fits its table.
TEST_F(BuildingLevelsTest, SampleLevelTablesRiseAndCoverTheAreaCaps) {
    // Equal neighbours fail too, since a level would then have a bar of no length. An empty list
    // has no pair to compare and is refused by the last line.
    auto rising = [](const auto& list) {
        for (std::size_t i = 1; i < list.size(); ++i)
            if (list[i]->MaxExp <= list[i - 1]->MaxExp) return false;
        return !list.empty();
    };
    EXPECT_TRUE(rising(Configs::Build_BankLevelConfigList()));
    EXPECT_TRUE(rising(Configs::Build_WoodshedLevelConfigList()));
    EXPECT_TRUE(rising(Configs::Build_GooseRocLevelConfigList()));
    EXPECT_TRUE(rising(Configs::Build_TurntableLevelConfigList()));
    EXPECT_TRUE(rising(Configs::Build_TrapLevelConfigList()));
    EXPECT_TRUE(rising(Configs::Build_HospitalLevelConfigList()));
    EXPECT_TRUE(rising(Configs::Build_RecyclingLevelConfigList()));
    EXPECT_TRUE(rising(Configs::Build_WishTreeLevelConfigList()));
    const std::pair<int, int> highest[] = {
        {CommunityBuildConfig::Bank, BuildingLevels<Build_BankLevelConfig>::HighestLevel()},
        {CommunityBuildConfig::Woodshed, BuildingLevels<Build_WoodshedLevelConfig>::HighestLevel()},
        {CommunityBuildConfig::Goose, BuildingLevels<Build_GooseRocLevelConfig>::HighestLevel()},
        {CommunityBuildConfig::Turntable, BuildingLevels<Build_TurntableLevelConfig>::HighestLevel()},
        {CommunityBuildConfig::TrapWorkshop, BuildingLevels<Build_TrapLevelConfig>::HighestLevel()},
        {CommunityBuildConfig::Hospital, Levels::HighestLevel()},
        {CommunityBuildConfig::Recycling, BuildingLevels<Build_RecyclingLevelConfig>::HighestLevel()},
        {CommunityBuildConfig::WishTree, BuildingLevels<Build_WishTreeLevelConfig>::HighestLevel()},
    };
    for (auto* area : Configs::CommunityAreaConfigList())
        for (auto [building, top] : highest)
            if (const int* cap = area->BuildMaxLevel.TryGet(building)) {
                // A cap equal to the row count still has a row; one above it would make RowOfLevel
                // answer null. Buildings an area sets no cap for are passed over.
                EXPECT_LE(*cap, top) << area->ID << " " << building;
            }
}

}  // namespace
