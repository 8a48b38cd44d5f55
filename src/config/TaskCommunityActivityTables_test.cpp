/*
 * Loads small hand-written tables and walks the packaged rows to check the task, community
 * building and activity tables. The column test feeds numbered cells through SetString, fetches
 * the row with GetConfigByID and compares its members in column order. Two short tests pin enum
 * numbers and the arithmetic of the joined hospital row ids. The last test goes through the lists
 * in Configs and follows their references to texts, features, buildings, areas and tasks.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "config/AchievementType.h"
#include "config/AllConfigRows.h"
#include "config/Configs.h"
#include "config/PoolTaskType.h"
#include "config/StatiscTP.h"
#include "config/TaskFuncTP.h"
#include "config/UICombinationActivityMainToggleName.h"
#include "engine/testing/EngineTest.h"

namespace {

class TaskCommunityActivityTablesTest : public engine::testing::EngineTest {};

using Ints = std::vector<int>;
using Floats = std::vector<float>;

// Counts upwards from the first argument: Seq(2, 3) is 2, 3, 4. The count is cast to an unsigned
// size, so it must not be negative.
Ints Seq(int from, int count) {
    Ints v(static_cast<std::size_t>(count));
    std::iota(v.begin(), v.end(), from);
    return v;
}

const std::string h = "h\nh\nh\n";

// A distinct value in every column catches a column bound to the wrong member or kind.
TEST_F(TaskCommunityActivityTablesTest, EveryColumnReadsItsOwnCell) {
    // Cells hold their own column number, counted from 1, so ID is 1 and Des is 2. Loading comes
    // before the lookups, which find the row by that ID.
    DaliyTaskConfig::SetString(h + "1,2,3,4,5,6,7,8,9,10,11\n");
    MainTaskConfig::SetString(h + "1,2,3,4,5,6,7,8,9,10,11,12,menu\n");
    BonusTaskConfig::SetString(h + "1,2,3,4,5,6,7,8,9,10\n");
    DaliyTaskActiveConfig::SetString(h + "1,2,3,4\n");
    auto* d = DaliyTaskConfig::GetConfigByID(1);
    // Members stand here in column order, so Seq(2, 10) expects 2 to 11; two swapped bindings
    // would show as two numbers out of place.
    EXPECT_EQ(Ints({d->Des, d->TaskTP, d->Arg1, d->Arg2, d->Arg3, d->AllPro, d->ComparisonType, d->AwardID, d->AwardNum,
                    d->ActiveValue}),
              Seq(2, 10));
    auto* m = MainTaskConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({m->Des, m->TaskTP, m->Arg1, m->Arg2, m->Arg3, m->AllPro, m->ComparisonType, m->AwardID, m->AwardNum,
                    m->NextTask, m->MianBtnsToggle}),
              Seq(2, 11));
    EXPECT_EQ(m->MenueName, "menu");
    auto* b = BonusTaskConfig::GetConfigByID(1);
    EXPECT_EQ(
        Ints({b->Des, b->TaskTP, b->Arg1, b->Arg2, b->Arg3, b->AllPro, b->ComparisonType, b->AwardID, b->AwardNum}),
        Seq(2, 9));
    auto* a = DaliyTaskActiveConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({a->ActiveValue, a->AwardID, a->AwardNum}), Seq(2, 3));

    // Text cells take no running number, so the count goes on behind them: Target expects 6
    // although it stands four cells after TaskTP, which is 5.
    AchievementTaskConfig::SetString(h + "1,2,3,ch,4,5,a;b,E;G,AND,6,7,8,9\n");
    // A semicolon separates the items of a list cell. Numeric items carry running numbers too, so
    // UnlockValue takes 3 and 4 and DisplayType is 5.
    TaskPoolConfig::SetString(h + "1,2,3;4,5,6;7,8,9,a;b,E;G,OR,10,11,12,13,14,15,menu,16\n");
    TaskByPoolConfig::SetString(h + "1,2,3,4;5,6;7\n");
    auto* ach = AchievementTaskConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({ach->UnlockType, ach->Chapter, ach->Des, ach->TaskTP, ach->Target, ach->AwardID, ach->AwardNum,
                    ach->Order}),
              Ints({2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(ach->ChapterDisplay, "ch");
    EXPECT_EQ(ach->Args, (config::StringList{"a", "b"}));
    EXPECT_EQ(ach->RelOps, (config::StringList{"E", "G"}));
    // A cell without a semicolon still fills a list column, with one item.
    EXPECT_EQ(ach->LogOps, (config::StringList{"AND"}));
    auto* p = TaskPoolConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({p->UnlockType, p->DisplayType, p->Des, p->TaskTP, p->Target, p->AwardID, p->AwardNum, p->Order,
                    p->Progress, p->MainBtnsToggle, p->FuncOpenId}),
              Ints({2, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(p->UnlockValue, (Ints{3, 4}));
    EXPECT_EQ(p->DisplayValue, (Ints{6, 7}));
    EXPECT_EQ(p->Args, (config::StringList{"a", "b"}));
    EXPECT_EQ(p->RelOps, (config::StringList{"E", "G"}));
    EXPECT_EQ(p->LogOps, (config::StringList{"OR"}));
    EXPECT_EQ(p->MenueName, "menu");
    auto* pool = TaskByPoolConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({pool->PoolStartID, pool->PoolEndID}), Ints({2, 3}));
    EXPECT_EQ(pool->PoolCustomIDs, (Ints{4, 5}));
    EXPECT_EQ(pool->DailyTabs, (Ints{6, 7}));

    CommunityAreaConfig::SetString(h + "1,2,ico,3,path,4;5,6;7,8|9,10,11,12\n");
    CommunityBuildConfig::SetString(h + "1,2,3,ico,ui,4,5,path,rank,6\n");
    auto* area = CommunityAreaConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({area->Name, area->UnlockLevel, area->ShopBlessingBag, area->AwardID, area->AwardNum}),
              Ints({2, 3, 10, 11, 12}));
    EXPECT_EQ(area->Icon, "ico");
    EXPECT_EQ(area->PerfabPath, "path");
    EXPECT_EQ(area->BuildIDList, (Ints{4, 5}));
    EXPECT_EQ(area->UnlockRole, (Ints{6, 7}));
    // In a map cell a bar separates key from value: 8|9 stores 9 under key 8.
    EXPECT_EQ(area->BuildMaxLevel.at(8), 9);
    auto* build = CommunityBuildConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({build->Name, build->Des, build->Area, build->FuncID, build->MaxDes}), Ints({2, 3, 4, 5, 6}));
    EXPECT_EQ(std::vector<std::string>({build->Icon, build->UIIcon, build->UIPath, build->RankUpUIPath}),
              std::vector<std::string>({"ico", "ui", "path", "rank"}));

    Build_BankLevelConfig::SetString(h + "1,2,3,4,5,6,7,bank\n");
    Build_WoodshedLevelConfig::SetString(h + "1,2,3,4,5,6,7,wood\n");
    Build_GooseRocLevelConfig::SetString(h + "1,2;3,4;5,6;7,0.5,8,9,10,11;12,13;14\n");
    Build_TurntableLevelConfig::SetString(h + "1,1.5,2,3,4\n");
    Build_TrapLevelConfig::SetString(h + "1,2,3,4,5\n");
    auto* bank = Build_BankLevelConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({bank->MaxContent, bank->ProductInterval, bank->ProductValue, bank->Cost, bank->Exp, bank->MaxExp}),
              Seq(2, 6));
    EXPECT_EQ(bank->SkinName, "bank");
    auto* wood = Build_WoodshedLevelConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({wood->MaxContent, wood->ProductInterval, wood->ProductValue, wood->Cost, wood->Exp, wood->MaxExp}),
              Seq(2, 6));
    EXPECT_EQ(wood->SkinName, "wood");
    auto* goose = Build_GooseRocLevelConfig::GetConfigByID(1);
    EXPECT_EQ(goose->DropID, (Ints{2, 3}));
    EXPECT_EQ(goose->DropNum, (Ints{4, 5}));
    EXPECT_EQ(goose->Weight, (Ints{6, 7}));
    // Exact comparison works because 0.5, like the other fractions in this test, is a multiple of
    // one half and has an exact binary form.
    EXPECT_EQ(goose->AllProb, 0.5f);
    EXPECT_EQ(Ints({goose->Cost, goose->Exp, goose->MaxExp}), Seq(8, 3));
    EXPECT_EQ(goose->DropName, (Ints{11, 12}));
    EXPECT_EQ(goose->DropDesc, (Ints{13, 14}));
    auto* turn = Build_TurntableLevelConfig::GetConfigByID(1);
    EXPECT_EQ(turn->AddUpPrama, 1.5f);
    EXPECT_EQ(Ints({turn->Cost, turn->Exp, turn->MaxExp}), Seq(2, 3));
    auto* trap = Build_TrapLevelConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({trap->Cost, trap->Exp, trap->MaxExp, trap->NeedBulidingLv}), Seq(2, 4));

    // The four plain level tables share one shape.
    Build_HospitalLevelConfig::SetString(h + "1,2,3,4\n");
    Build_RecyclingLevelConfig::SetString(h + "1,5,6,7\n");
    Build_WishTreeLevelConfig::SetString(h + "1,8,9,10\n");
    Build_FriendLevelConfig::SetString(h + "1,11,12,13\n");
    // A generic lambda, as the four rows are different types with the same three member names.
    // Their cells start at 2, 5, 8 and 11, so a row from the wrong table would show.
    auto plain = [](const auto* row) { return Ints({row->Cost, row->Exp, row->MaxExp}); };
    EXPECT_EQ(plain(Build_HospitalLevelConfig::GetConfigByID(1)), Seq(2, 3));
    EXPECT_EQ(plain(Build_RecyclingLevelConfig::GetConfigByID(1)), Seq(5, 3));
    EXPECT_EQ(plain(Build_WishTreeLevelConfig::GetConfigByID(1)), Seq(8, 3));
    EXPECT_EQ(plain(Build_FriendLevelConfig::GetConfigByID(1)), Seq(11, 3));

    Build_TurnableAreaConfig::SetString(h + "1,22.5,2,3,4.5,5,6,7,8,9,10\n");
    Build_Hospital_BuffLevelConfig::SetString(h + "2001,ico,2,3,4,5,6,7,8\n");
    BuildAttribts::SetString(h + "1,ico,2,3\n");
    OpenSpaceBuildingLevelup::SetString(h + "1,2,3,ico,4,0.5,1.5,2.5,3.5\n");
    auto* sector = Build_TurnableAreaConfig::GetConfigByID(1);
    EXPECT_EQ(Floats({sector->Angle, sector->AddNum}), Floats({22.5f, 4.5f}));
    // 4 is absent because that place belongs to AddNum, a float checked above as 4.5; the six
    // weights then run from 5 to 10.
    EXPECT_EQ(Ints({sector->Reward, sector->BaseNum, sector->DropWeight, sector->DropWeightP, sector->DropWeightADD,
                    sector->DropWeightSubtr, sector->DropWeightMin, sector->DropWeightBack}),
              Ints({2, 3, 5, 6, 7, 8, 9, 10}));
    auto* buff = Build_Hospital_BuffLevelConfig::GetConfigByID(2001);
    EXPECT_EQ(buff->Icon, "ico");
    EXPECT_EQ(
        Ints({buff->Name, buff->Des, buff->UnlockLevel, buff->Cost, buff->BuffID, buff->BuffFrom, buff->BuffLevel}),
        Seq(2, 7));
    auto* fit = BuildAttribts::GetConfigByID(1);
    EXPECT_EQ(fit->Icon, "ico");
    EXPECT_EQ(Ints({fit->FitmentName, fit->Des}), Seq(2, 2));
    auto* open = OpenSpaceBuildingLevelup::GetConfigByID(1);
    EXPECT_EQ(Ints({open->Name, open->Des, open->MaxLevel}), Ints({2, 3, 4}));
    EXPECT_EQ(open->Icon, "ico");
    EXPECT_EQ(Floats({open->Param1, open->Param2, open->Param3, open->Param4}), Floats({0.5f, 1.5f, 2.5f, 3.5f}));

    CombinationActivityConfig::SetString(
        h + "1,2,3,t;m;b,ban,4,ico,pop,ui,5,0.5;1.5,2.5;3.5,6,7,8,9,10,11,12,13,14,15,16\n");
    ActivityGachaConfig::SetString(h + "1,2;3,4;5,6;7,8;9,10;11,12\n");
    ActivityPassRewardConfig::SetString(h + "1,2,3,4,5\n");
    auto* act = CombinationActivityConfig::GetConfigByID(1);
    // 5 is followed by 7 because the 6 sits in Unlock, a list column with one item that is checked
    // below.
    EXPECT_EQ(Ints({act->Name, act->Desc, act->IsBack, act->RoleID, act->GachaConfigId, act->ExtraActivityGachaConfigId,
                    act->PassRewardConfigId, act->PassRewardUnlockType, act->ActivityPassRewardLLevelConfigId,
                    act->TaskConfigId, act->TaskRewardTimes, act->TrialLevelConfigId, act->GiftPackConfigId,
                    act->OnlyActivity}),
              Ints({2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(act->Bg, (config::StringList{"t", "m", "b"}));
    EXPECT_EQ(std::vector<std::string>({act->Banner, act->Icon, act->EntryPop, act->UI}),
              std::vector<std::string>({"ban", "ico", "pop", "ui"}));
    EXPECT_EQ(act->SpineAnchorPos, (Floats{0.5f, 1.5f}));
    EXPECT_EQ(act->SpineLocalScale, (Floats{2.5f, 3.5f}));
    EXPECT_EQ(act->Unlock, (Ints{6}));
    auto* gacha = ActivityGachaConfig::GetConfigByID(1);
    // Five lists are compared at once in column order, so the items count from 2 to 11 straight
    // across them.
    EXPECT_EQ(std::vector<Ints>({gacha->GachaLevelCounts, gacha->GachaLevelItems, gacha->GachaLevelItemsCost,
                                 gacha->GachaPreviewContentIDs, gacha->GachaPreviewContentNums}),
              std::vector<Ints>({{2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}}));
    EXPECT_EQ(gacha->GachaParams, (Ints{12}));
    auto* pass = ActivityPassRewardConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({pass->ExpPerLevel, pass->TaskMaxLevel, pass->PurchasePrice, pass->PassRewardMaxNum}), Seq(2, 4));
}

TEST_F(TaskCommunityActivityTablesTest, EventAndTabValues) {
    // Samples the enumerators, with the first and last of StatiscTP among them, so that a
    // renumbering fails here even though code using the names would still compile.
    EXPECT_EQ(static_cast<int>(StatiscTP::Battle_KillEnmey), 0);
    EXPECT_EQ(static_cast<int>(StatiscTP::Upgrade_Commonunity), 8);
    EXPECT_EQ(static_cast<int>(StatiscTP::Unlock_Commonunity), 17);
    EXPECT_EQ(static_cast<int>(StatiscTP::EntertBattle), 22);
    EXPECT_EQ(static_cast<int>(TaskFuncTP::BonusTask), 2);
    EXPECT_EQ(static_cast<int>(AchievementType::UpgradeRole), 1);
    EXPECT_EQ(static_cast<int>(AchievementType::EquipReachLevel), 12);
    EXPECT_EQ(static_cast<int>(PoolTaskType::DelItem), 13);
    EXPECT_EQ(static_cast<int>(PoolTaskType::ClaimBank), 19);
    EXPECT_EQ(static_cast<int>(UICombinationActivityMainToggleName::toggle_Trial), 3);
    EXPECT_EQ(Ints({ModeFuncID::MainLevel, ModeFuncID::DebuffInstance, ModeFuncID::ExpeditionInstance,
                    ModeFuncID::MiningMode, ModeFuncID::CharFragInstance}),
              Ints({100, 134, 137, 144, 147}));
}

TEST_F(TaskCommunityActivityTablesTest, HospitalRowIdsJoinTheBuffAndTheLevel) {
    // The buff number times 1000 plus the level gives the row id: 2 and 1 become 2001, and
    // dividing by 1000 gives back 2 with remainder 1. This holds while levels stay below 1000.
    EXPECT_EQ(Build_Hospital_BuffLevelConfig::RowId(2, 1), 2001);
    EXPECT_EQ(Build_Hospital_BuffLevelConfig::BuffNumberOf(2001), 2);
    EXPECT_EQ(Build_Hospital_BuffLevelConfig::LevelOf(2001), 1);
    EXPECT_EQ(Build_Hospital_BuffLevelConfig::LevelOf(1000), 0);
}

// The packaged rows refer to texts, features, buildings and tasks that exist.
TEST_F(TaskCommunityActivityTablesTest, SampleRowsReferToRowsThatExist) {
    // Text columns hold ids of the language table, so a missing text shows up as a missing key.
    auto hasText = [](int id) { return Configs::LanguageConfigDict().ContainsKey(id); };
    for (auto* t : Configs::DaliyTaskConfigList()) EXPECT_TRUE(hasText(t->Des)) << t->ID;
    for (auto* t : Configs::BonusTaskConfigList()) EXPECT_TRUE(hasText(t->Des)) << t->ID;
    EXPECT_GE(Configs::BonusTaskConfigList().size(), 7u);  // the seventh shows a role
    std::set<int> seen;
    // Follows NextTask from the first row until it names no row, which ends the chain. The table
    // needs at least one row, because the walk starts from front().
    for (auto* t = Configs::MainTaskConfigList().front(); t; t = Configs::MainTaskConfigDict().ContainsKey(t->NextTask)
                                                                     ? Configs::MainTaskConfigDict().at(t->NextTask)
                                                                     : nullptr) {
        // insert reports false for an ID met before. ASSERT then leaves the test; without it a
        // loop in the data would keep this walk running for ever.
        ASSERT_TRUE(seen.insert(t->ID).second) << "main task chain loops at " << t->ID;
        EXPECT_TRUE(hasText(t->Des)) << t->ID;
    }
    // Equal sizes mean the chain reaches the whole table: with tasks 1 to 4 and a chain of 1, 2,
    // 3, the count would be 3 against 4.
    EXPECT_EQ(seen.size(), Configs::MainTaskConfigList().size());
    for (auto* a : Configs::AchievementTaskConfigList()) EXPECT_TRUE(hasText(a->Des)) << a->ID;
    for (auto* p : Configs::TaskPoolConfigList()) {
        EXPECT_TRUE(hasText(p->Des)) << p->ID;
        // Zero or less means the task is tied to no feature, so there is nothing to look up.
        if (p->FuncOpenId > 0) {
            EXPECT_TRUE(Configs::FuncOpenConfigDict().ContainsKey(p->FuncOpenId)) << p->ID;
        }
    }
    // Goes through PoolIds rather than the raw columns, so the ids checked are the ones that
    // DayTabs deals out.
    for (auto* pool : Configs::TaskByPoolConfigList())
        for (int id : pool->PoolIds()) EXPECT_TRUE(Configs::TaskPoolConfigDict().ContainsKey(id)) << pool->ID;

    auto& buildings = Configs::CommunityBuildConfigDict();
    // Steps through ids 1000 apart with an inclusive bound, so a building is needed at each step
    // between the two constants.
    for (int id = CommunityBuildConfig::Recycling; id <= CommunityBuildConfig::WishTree; id += 1000)
        EXPECT_TRUE(buildings.ContainsKey(id)) << id;
    for (auto* b : Configs::CommunityBuildConfigList()) {
        SCOPED_TRACE(b->ID);
        EXPECT_TRUE(hasText(b->Name));
        EXPECT_TRUE(hasText(b->Des));
        // 0 means the building has no such text; other values have to name one.
        if (b->MaxDes != 0) {
            EXPECT_TRUE(hasText(b->MaxDes));
        }
        // Buildings name their area here and areas list their buildings below. Both directions are
        // checked for existing rows, not for agreeing with each other.
        EXPECT_TRUE(Configs::CommunityAreaConfigDict().ContainsKey(b->Area));
        EXPECT_TRUE(Configs::FuncOpenConfigDict().ContainsKey(b->FuncID));
    }
    for (auto* area : Configs::CommunityAreaConfigList()) {
        EXPECT_TRUE(hasText(area->Name)) << area->ID;
        for (int id : area->BuildIDList) EXPECT_TRUE(buildings.ContainsKey(id)) << area->ID;
        // The keys are building ids; the level beside them is not checked.
        for (auto& [id, level] : area->BuildMaxLevel) EXPECT_TRUE(buildings.ContainsKey(id)) << area->ID;
    }
    for (auto* buff : Configs::Build_Hospital_BuffLevelConfigList()) {
        EXPECT_TRUE(hasText(buff->Name)) << buff->ID;
        EXPECT_TRUE(hasText(buff->Des)) << buff->ID;
    }
    for (auto* f : Configs::BuildAttribtsList()) EXPECT_TRUE(hasText(f->FitmentName) && hasText(f->Des)) << f->ID;

    // Only the first activity is followed, so the table must not be empty.
    auto* act = Configs::CombinationActivityConfigList().front();
    EXPECT_TRUE(hasText(act->Name) && hasText(act->Desc));
    EXPECT_EQ(act->Bg.size(), 3u);
    EXPECT_TRUE(Configs::TaskByPoolConfigDict().ContainsKey(act->TaskConfigId));
    // ExtraActivityGachaConfigId and ActivityPassRewardLLevelConfigId are the keys into these two
    // tables; GachaConfigId and PassRewardConfigId are not followed here.
    EXPECT_TRUE(Configs::ActivityGachaConfigDict().ContainsKey(act->ExtraActivityGachaConfigId));
    EXPECT_TRUE(Configs::ActivityPassRewardConfigDict().ContainsKey(act->ActivityPassRewardLLevelConfigId));
    // Comes last so that it covers the table reads above: none of them may have logged that a
    // config file is missing.
    EXPECT_FALSE(Logged("配置表文件缺失"));
}

}  // namespace
