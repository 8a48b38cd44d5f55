/*
 * Runs the same checks on two side modes, each described by a SideBattle row that supplies the
 * paths of its screens and a function that starts its battle. The fixture registers the screen
 * classes and installs the screens, then the test starts a battle, finds the bar and the HUD by
 * path, compares the batch count and uninstalls. TearDown fails the test if the console holds an
 * error line.
 */
#include "screens/battle/BattleScreenSlots.h"

#include <ostream>

#include <gtest/gtest.h>

#include "battle/modes/charfrag/CharFragInstanceGameMgr.h"
#include "battle/modes/expedition/ExpeditionInstanceGameMgr.h"
#include "battle/modes/main/MainBattleTestBase.h"
#include "config/CharFragInstanceLevelConfig.h"
#include "config/ExpeditionInstanceLevelConfig.h"
#include "engine/core/Console.h"
#include "screens/battle/BattleHudCore.h"
#include "screens/battle/SkillBarScreen.h"

namespace {

/// A side mode whose game manager opens its own bar and HUD by path.
struct SideBattle {
    // Becomes the suffix of the generated test's name, so it must be unique among the rows and
    // made of letters, digits or underscores.
    const char* name;
    const char* barPath;
    const char* hudPath;
    /// Installs a battle of the mode on the sample data and gives its number of batches.
    int (*install)();
};

// GoogleTest finds this by argument-dependent lookup and prints the mode's name instead of the
// struct's raw bytes.
void PrintTo(const SideBattle& c, std::ostream* os) { *os << c.name; }

// The level data and the config lookup must use the same id, 1 here, or the expected batch count
// would belong to another level.
int CharFragBattle() {
    SGameManager::Instance().Install(BattleLevelData::CreateCharFragInstanceBattleLevelData(1, true),
                                     BattleTP::CharFragInstance);
    return CharFragInstanceLevelConfig::GetConfigByID(1)->TargetNum;
}

int ExpeditionBattle() {
    auto level = std::make_shared<ExpeditionInstanceLevelData>();
    // The same id is looked up below for the count, so the two must change together.
    level->id = 3;
    level->key = "1_0";
    SGameManager::Instance().Install(BattleLevelData::CreateExpeditionInstanceBattleLevelData(level),
                                     BattleTP::ExpeditionInstance);
    return ExpeditionInstanceLevelConfig::GetConfigByID(3)->TargetNum;
}

const SideBattle kSideBattles[] = {
    {"CharFrag", CharFragInstanceGameMgr::SkillBarPath, CharFragInstanceGameMgr::BattleHudPath, &CharFragBattle},
    {"Expedition", ExpeditionInstanceGameMgr::SkillBarPath, ExpeditionInstanceGameMgr::BattleHudPath,
     &ExpeditionBattle},
};

class SideBattleScreensTest : public MainBattleTestBase, public testing::WithParamInterface<SideBattle> {
protected:
    void SetUp() override {
        MainBattleTestBase::SetUp();
        // The classes are registered before the screens are installed, as the install may need
        // them.
        BattleScreenSlots::Regist();
        InstallScreensWithProbes(MainBattleScreens);
    }
    void TearDown() override {
        // Checked before the base tears down, and with EXPECT, so that the base's teardown still
        // runs after a failure.
        for (const auto& line : engine::Console::Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.text;
        MainBattleTestBase::TearDown();
    }
};

INSTANTIATE_TEST_SUITE_P(Modes, SideBattleScreensTest, testing::ValuesIn(kSideBattles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SideBattleScreensTest, EachBattleShowsTheBarBoundAndTheHudCountingAndTheTeardownHidesBoth) {
    // The second round shows that a battle can start again on screens an earlier one has already
    // used and hidden.
    for (int battle = 1; battle <= 2; ++battle) {
        SCOPED_TRACE(battle);
        const int batches = GetParam().install();
        auto* bar = dynamic_cast<SkillBarScreen*>(UIManager::Instance().GetUIByName(GetParam().barPath));
        auto* hud = dynamic_cast<BattleHudCore*>(UIManager::Instance().GetUIByName(GetParam().hudPath));
        // The cast gives null for a missing screen and for one of another class; the test stops
        // here because the lines below dereference both.
        ASSERT_TRUE(bar && hud);
        EXPECT_TRUE(bar->IsShowing());
        EXPECT_TRUE(hud->IsShowing());
        ASSERT_TRUE(bar->recTrans_ScrollView);
        EXPECT_TRUE(bar->recTrans_ScrollView->gameObject()->IsActiveSelf()) << "bound when the scene was ready";
        // The number returned by install is checked twice, in the HUD's counter and in the text
        // the player reads.
        EXPECT_EQ(hud->AllEnemyCount, batches);
        EXPECT_EQ(hud->text_MaxwaveNum->text(), std::to_string(batches));
        SGameManager::Instance().Uninstall();
        EXPECT_FALSE(bar->IsShowing());
        EXPECT_FALSE(hud->IsShowing());
        // Comes after the hiding checks, so Uninstall itself must hide both screens; an error
        // logged in this time still reaches TearDown's check.
        Play(0.5);
    }
}

}  // namespace
