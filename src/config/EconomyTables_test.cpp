/*
 * Checks the economy tables at three depths. The first test loads one made-up row per table and
 * compares each member with its cell, which ties the column lists to their cell order. The second
 * follows parallel lists into the entries of a weighted pool. The third reads the packaged tables
 * through Configs and follows their ids from table to table, so a reward, product, text or pool id
 * without a row fails there. The first two tests load their own text before any lookup.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "config/AllConfigRows.h"
#include "config/Configs.h"
#include "config/ItemIds.h"
#include "config/WeightedPoolColumns.h"
#include "engine/testing/EngineTest.h"

namespace {

class EconomyTablesTest : public engine::testing::EngineTest {};

using Ints = std::vector<int>;
using Floats = std::vector<float>;
using Strings = std::vector<std::string>;

// Gives consecutive numbers, so Seq(2, 4) is 2, 3, 4, 5. The count must not be negative, because
// it is cast to an unsigned size.
Ints Seq(int from, int count) {
    Ints v(static_cast<std::size_t>(count));
    std::iota(v.begin(), v.end(), from);
    return v;
}

const std::string h = "h\nh\nh\n";

// A distinct value in every column catches a column bound to the wrong member or kind.
TEST_F(EconomyTablesTest, EveryColumnReadsItsOwnCell) {
    // The numbers rise from cell to cell, so two swapped columns show up as swapped numbers. List
    // cells take two numbers each, and text cells use words, which leave no gap in the count.
    ItemConfig::SetString(h + "1,2,3,ico,4,5,6,7,8\n");
    // The four values 8, 9, 10 and 11 separate the Weight list from RondomNum and Type, which
    // follow it directly.
    DropItemConfig::SetString(h + "50001,2,3,ico,4;5,6;7,8;9,10,11,12;13,14;15,16;17,18\n");
    auto* item = ItemConfig::GetConfigByID(1);
    // Members are gathered into one vector in column order, so a failure prints the numbers side
    // by side and shows which cells were mixed up.
    EXPECT_EQ(Ints({item->Name, item->Desc, item->Type, item->Color, item->Arg1, item->OpenFuncID, item->Color1}),
              Ints({2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(item->Icon, "ico");
    auto* drop = DropItemConfig::GetConfigByID(50001);
    EXPECT_EQ(Ints({drop->Name, drop->Desc, drop->RondomNum, drop->Type, drop->OpenFuncID}), Ints({2, 3, 10, 11, 18}));
    EXPECT_EQ(drop->Icon, "ico");
    EXPECT_EQ(
        std::vector<Ints>({drop->Content1, drop->Content2, drop->Weight, drop->LevelUp1, drop->LevelUp2, drop->Filter}),
        std::vector<Ints>({{4, 5}, {6, 7}, {8, 9}, {12, 13}, {14, 15}, {16, 17}}));

    // Nine lists come first, then the two unlock values 20 and 21, then the GemValue list, which
    // closes the row.
    ShopDropGroupConfig::SetString(h + "1,2;3,4;5,6;7,8;9,10;11,12;13,14;15,16;17,18;19,20,21,22;23\n");
    auto* shelf = ShopDropGroupConfig::GetConfigByID(1);
    EXPECT_EQ(std::vector<Ints>({shelf->DropGroups, shelf->DropGroupsNumber, shelf->Discounts, shelf->DropWeight,
                                 shelf->DropWeightP, shelf->DropWeightADD, shelf->DropWeightSubtr, shelf->DropWeightMin,
                                 shelf->DropWeightBack}),
              std::vector<Ints>({{2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}, {16, 17}, {18, 19}}));
    EXPECT_EQ(Ints({shelf->UnlockLevel, shelf->UnlockCommunity}), Ints({20, 21}));
    EXPECT_EQ(shelf->GemValue, (Ints{22, 23}));
    ShopGemDropConfig::SetString(h + "1,2,ico,3,1.5,4\n");
    auto* gem = ShopGemDropConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({gem->GemNum, gem->Name, gem->ADNum}), Ints({2, 3, 4}));
    EXPECT_EQ(gem->Icon, "ico");
    // 1.5 is exact in binary, so comparing the float with plain equality is sound.
    EXPECT_EQ(gem->Discount, 1.5f);
    ShopNewConfig::SetString(h + "1,2,3,4,5\n");
    auto* slot = ShopNewConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({slot->Type, slot->PurchaseCount, slot->PurchaseTimer, slot->Category}), Seq(2, 4));
    ShopNewDropGroupConfig::SetString(h + "1,2;3,4;5,6,7,8;9,10;11\n");
    auto* news = ShopNewDropGroupConfig::GetConfigByID(1);
    EXPECT_EQ(std::vector<Ints>({news->DropGroups, news->DropGroupsNumber, news->GemValue, news->GemValuePre}),
              std::vector<Ints>({{2, 3}, {4, 5}, {8, 9}, {10, 11}}));
    EXPECT_EQ(Ints({news->UnlockLevel, news->UnlockCommunity}), Ints({6, 7}));
    // DropBaseConfig sits between the unlock values and Price and stays text, since its parts are
    // rules with colons rather than plain numbers.
    ShopNewRuneDropGroupConfig::SetString(h + "1,2;3,4;5,6,7,a;b,8;9\n");
    auto* rune = ShopNewRuneDropGroupConfig::GetConfigByID(1);
    EXPECT_EQ(std::vector<Ints>({rune->DropGroups, rune->DropGroupsNumber, rune->Price}),
              std::vector<Ints>({{2, 3}, {4, 5}, {8, 9}}));
    EXPECT_EQ(Ints({rune->UnlockLevel, rune->UnlockCommunity}), Ints({6, 7}));
    EXPECT_EQ(rune->DropBaseConfig, (Strings{"a", "b"}));
    ShopNewChooseAbleFragConfig::SetString(h + "1,2;3,4;5,6,7,8;9,10;11\n");
    auto* frag = ShopNewChooseAbleFragConfig::GetConfigByID(1);
    EXPECT_EQ(std::vector<Ints>({frag->FragRoleQulity, frag->FragNum, frag->PackID, frag->Discount}),
              std::vector<Ints>({{2, 3}, {4, 5}, {8, 9}, {10, 11}}));
    EXPECT_EQ(Ints({frag->UnlockLevel, frag->UnlockCommunity}), Ints({6, 7}));

    // The three pool tables share their twelve columns.
    const std::string pool = "1,2;3,4;5,6;7,8;9,10;11,12;13,14;15,16;17,18;19,20;21,22\n";
    // The same text goes into all three tables, so a column missing or moved in just one of them
    // makes that table differ from the common expected value.
    RecruitConfig::SetString(h + pool);
    ChoukaDropGroupConfig::SetString(h + pool);
    GachaConfig::SetString(h + pool);
    // Generic over the row type: the three rows are separate classes, and this compiles only while
    // each has members of these names.
    auto lists = [](const auto* r) {
        return std::vector<Ints>({r->DropGroups,
                                  r->DropGroupsNumber,
                                  r->IsCanNew,
                                  r->ExAddWeight,
                                  r->DropWeight,
                                  r->DropWeightP,
                                  r->DropWeightADD,
                                  r->DropWeightSubtr,
                                  r->DropWeightMin,
                                  r->DropWeightBack,
                                  {r->UnlockCommunity}});
    };
    // Ten pairs for the list columns, then UnlockCommunity, wrapped as a list of one so it can be
    // compared along with them.
    const std::vector<Ints> expected{{2, 3},   {4, 5},   {6, 7},   {8, 9},   {10, 11}, {12, 13},
                                     {14, 15}, {16, 17}, {18, 19}, {20, 21}, {22}};
    EXPECT_EQ(lists(RecruitConfig::GetConfigByID(1)), expected);
    EXPECT_EQ(lists(ChoukaDropGroupConfig::GetConfigByID(1)), expected);
    EXPECT_EQ(lists(GachaConfig::GetConfigByID(1)), expected);
    // GachaProItem is the only text list here, and GachaHitTimeLimit the only map: its cell
    // `16|17` becomes key 16 with value 17.
    GachaByTotalTimesConfig::SetString(h + "1,2;3,4;5,6;7,8;9,a;b,10;11,12;13,14;15,16|17,18;19\n");
    auto* sched = GachaByTotalTimesConfig::GetConfigByID(1);
    EXPECT_EQ(std::vector<Ints>({sched->GachaNorIds, sched->GachaNorIdsCount, sched->GachaProIds, sched->GachaProCounts,
                                 sched->GachaExtraRewardTotalTimes, sched->GachaExtraRewardIDs,
                                 sched->GachaExtraRewardNums, sched->ResetHitTimeLimitDropId}),
              std::vector<Ints>({{2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}, {18, 19}}));
    EXPECT_EQ(sched->GachaProItem, (Strings{"a", "b"}));
    EXPECT_EQ(sched->GachaHitTimeLimit.at(16), 17);

    // The three store ids come before the numbers and the icon stands between the lists and
    // ProductName, so the numbers run on from 10 to 11 across it.
    IapConfig::SetString(h + "1,and,co,ios,2,3,4,5|6,7;8,9;10,ico,11,12.345678901,13,14\n");
    auto* iap = IapConfig::GetConfigByID(1);
    EXPECT_EQ(Strings({iap->ProductID, iap->ProductID_COPUB, iap->ProductID_IOS, iap->ProductIcon}),
              Strings({"and", "co", "ios", "ico"}));
    EXPECT_EQ(
        Ints({iap->ProductType, iap->PurchaseCount, iap->PurchaseTimer, iap->ProductName, iap->IsHot, iap->IsPopular}),
        Ints({2, 3, 4, 11, 13, 14}));
    EXPECT_EQ(iap->Reward.at(5), 6);
    EXPECT_EQ(iap->ItemTypesWithStage, (Ints{7, 8}));
    EXPECT_EQ(iap->ItemNumTimesWithStage, (Ints{9, 10}));
    // The price has more digits than a float can hold, so a detour through float anywhere in the
    // reading would break this equality.
    EXPECT_EQ(iap->Price, 12.345678901);  // a double, not a float
    // The scale cells use halves, which floats hold exactly; EFXScales, Scales and Spacing differ,
    // so the neighbouring float columns cannot be confused.
    IapForResourcesNotEnoughConfig::SetString(h + "1,2,3;4,a;b,0.5;1.5,2.5;3.5,4.5,5;6\n");
    auto* shortfall = IapForResourcesNotEnoughConfig::GetConfigByID(1);
    EXPECT_EQ(shortfall->ItemID, 2);
    EXPECT_EQ(shortfall->IapIDs, (Ints{3, 4}));
    EXPECT_EQ(shortfall->Images, (Strings{"a", "b"}));
    EXPECT_EQ(shortfall->EFXScales, (Floats{0.5f, 1.5f}));
    EXPECT_EQ(shortfall->Scales, (Floats{2.5f, 3.5f}));
    EXPECT_EQ(shortfall->Spacing, 4.5f);
    EXPECT_EQ(shortfall->Discounts, (Ints{5, 6}));
    // UnlockRule holds numbers, while UnlockRuleExtra next to it is kept as text because its parts
    // may be pairs such as `2|1`.
    GrowPacksConfig::SetString(h + "1,2,3,4,5;6,a;b,7,8,9,10,0.5,11;12,c;d\n");
    auto* grow = GrowPacksConfig::GetConfigByID(1);
    EXPECT_EQ(
        Ints({grow->RoleId, grow->LifeTime, grow->PackId, grow->Type, grow->MiniType, grow->IsActive, grow->Priority}),
        Ints({2, 3, 4, 7, 8, 9, 10}));
    EXPECT_EQ(grow->UnlockRule, (Ints{5, 6}));
    EXPECT_EQ(grow->UnlockRuleExtra, (Strings{"a", "b"}));
    EXPECT_EQ(grow->Discount, 0.5f);
    EXPECT_EQ(grow->Des, (Ints{11, 12}));
    EXPECT_EQ(grow->BgImage, (Strings{"c", "d"}));
    // PackReward `8|9` is the only map of the row: 8 is the reward's id and 9 its count.
    GiftPackPoolConfig::SetString(h + "1,2,3;4,5,6,7,8|9,10,11,12\n");
    GiftPackByPoolConfig::SetString(h + "1,2,3,4;5\n");
    auto* pack = GiftPackPoolConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({pack->Name, pack->PackType, pack->PackPrice, pack->PackDiscount, pack->PurchaseCount,
                    pack->PurchaseTimer, pack->DailyPurchaseCount}),
              Ints({2, 5, 6, 7, 10, 11, 12}));
    EXPECT_EQ(pack->Desc, (Ints{3, 4}));
    EXPECT_EQ(pack->PackReward.at(8), 9);
    auto* packs = GiftPackByPoolConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({packs->PoolStartID, packs->PoolEndID}), Ints({2, 3}));
    EXPECT_EQ(packs->PoolCustomIDs, (Ints{4, 5}));

    // The free reward is a single id and count, while the VIP columns are lists, so FreeAwardID
    // takes one number and VipAwardID two.
    PassRewardsConfig::SetString(h + "1,2;3,4,disp,5,6,7,8;9,10;11,12,13;14\n");
    PassRewardsPoolConfig::SetString(h + "1,2,3;4,5;6,a;b,c;d\n");
    PassRewardsByPoolConfig::SetString(h + "1,2,3,4;5,6;7,8;9\n");
    auto* chapter = PassRewardsConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({chapter->Chapter, chapter->UnlockStageID, chapter->FreeAwardID, chapter->FreeAwardNum,
                    chapter->IsFreeTipAward}),
              Ints({4, 5, 6, 7, 12}));
    EXPECT_EQ(chapter->ChapterDisplay, "disp");
    EXPECT_EQ(std::vector<Ints>({chapter->PackId, chapter->VipAwardID, chapter->VipAwardNum, chapter->IsVipTipAward}),
              std::vector<Ints>({{2, 3}, {8, 9}, {10, 11}, {13, 14}}));
    auto* level = PassRewardsPoolConfig::GetConfigByID(1);
    EXPECT_EQ(level->UnlockValue, 2);
    EXPECT_EQ(level->FreeAwardID, (Ints{3, 4}));
    EXPECT_EQ(level->FreeAwardNum, (Ints{5, 6}));
    // The VIP cells of this table stay text, since one part may hold several values joined by `|`,
    // which TierRewards splits.
    EXPECT_EQ(level->VipAwardID, (Strings{"a", "b"}));
    EXPECT_EQ(level->VipAwardNum, (Strings{"c", "d"}));
    auto* pass = PassRewardsByPoolConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({pass->PoolStartID, pass->PoolEndID}), Ints({2, 3}));
    EXPECT_EQ(std::vector<Ints>({pass->PoolCustomIDs, pass->PackIds, pass->Discounts}),
              std::vector<Ints>({{4, 5}, {6, 7}, {8, 9}}));

    // After the icon the numbers carry on from 3, so the eleven numeric members together read 2 to
    // 12.
    PropConfig::SetString(h + "1,2,ico,3,4,5,6,7,8,9,10,11,12\n");
    PropLevelConfig::SetString(h + "1002,2,3,4\n");
    VideoResourcesConfig::SetString(h + "1000,2,3,4\n");
    auto* prop = PropConfig::GetConfigByID(1);
    EXPECT_EQ(prop->Icon, "ico");
    EXPECT_EQ(
        Ints({prop->Name, prop->Des, prop->MaxLevel, prop->BuffID, prop->BuffFrom, prop->DropWeight, prop->DropWeightP,
              prop->DropWeightADD, prop->DropWeightSubtr, prop->DropWeightMin, prop->DropWeightBack}),
        Seq(2, 11));
    // Prop 1 at level 2 has the row id 1002, so this lookup also ties LevelId to the ids used in
    // the table.
    auto* propLevel = PropLevelConfig::GetConfigByID(PropLevelConfig::LevelId(1, 2));
    EXPECT_EQ(Ints({propLevel->UnlockLevel, propLevel->Cost, propLevel->BuffLevel}), Seq(2, 3));
    auto* video = VideoResourcesConfig::GetConfigByID(1000);
    EXPECT_EQ(Ints({video->ItemID, video->LookMax, video->DownTime}), Seq(2, 3));

    // DayAward is a map, `5|6`, while CombuffID right after MaxClampDay is a list, `8;9`; reading
    // either as the other kind would fail below.
    MonthlyCardConfig::SetString(h + "1,2,3,4,5|6,7,8;9,1.5,10,11\n");
    PiggyBankConfig::SetString(h + "1,2,3,4,5,6,7,8\n");
    WeekSignConfig::SetString(h + "1,2,3|4,ico,5,6,7\n");
    RedemptionCodeConfig::SetString(h + "1,Code 1,2|3\n");
    auto* card = MonthlyCardConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({card->Name, card->Type, card->IapType, card->MaxClampDay, card->IapID, card->FuncID}),
              Ints({2, 3, 4, 7, 10, 11}));
    EXPECT_EQ(card->DayAward.at(5), 6);
    EXPECT_EQ(card->CombuffID, (Ints{8, 9}));
    EXPECT_EQ(card->ShowDouble, 1.5f);
    auto* piggy = PiggyBankConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({piggy->Start, piggy->Target, piggy->PackId, piggy->Discount, piggy->PiggyBankSave, piggy->PopupNum,
                    piggy->During}),
              Seq(2, 7));
    auto* sign = WeekSignConfig::GetConfigByID(1);
    EXPECT_EQ(Ints({sign->RewardTP, sign->Name, sign->DayName, sign->IsRewardRole}), Ints({2, 5, 6, 7}));
    EXPECT_EQ(sign->Reward.at(3), 4);
    EXPECT_EQ(sign->Icon, "ico");
    auto* code = RedemptionCodeConfig::GetConfigByID(1);
    // The space inside the code is kept as part of it.
    EXPECT_EQ(code->Password, "Code 1");
    EXPECT_EQ(code->Reward.at(2), 3);
}

TEST_F(EconomyTablesTest, PoolColumnsGatherOneEntryPerPosition) {
    // Two entries, with one value per entry in each list except IsCanNew, which has a single 0.
    GachaConfig::SetString(h + "1,9001;2001,1;10,0,5;6,30;70,1;2,3;4,5;6,0;1,10;20,0\n");
    ShopDropGroupConfig::SetString(h + "1,100,500,0,40,2,1,3,0,8,0,0,50\n");
    auto gacha = WeightedPoolColumns::Entries(*GachaConfig::GetConfigByID(1));
    // Stops the test if the size is wrong, because the next checks index both positions.
    ASSERT_EQ(gacha.size(), 2u);
    // An entry holds the id, count and weight, then the P, ADD, Subtr, Min and Back weights, and
    // last IsCanNew and ExAddWeight. Position 0 takes the first value of each list.
    EXPECT_EQ(gacha[0], (WeightedPoolEntry{9001, 1, 30, 1, 3, 5, 0, 10, 0, 5}));
    EXPECT_EQ(gacha[1], (WeightedPoolEntry{2001, 10, 70, 2, 4, 6, 1, 20, 1, 6}));  // short IsCanNew: always in
    auto shelf = WeightedPoolColumns::Entries(*ShopDropGroupConfig::GetConfigByID(1));
    // This table has no IsCanNew or ExAddWeight column, so the entry ends with their defaults, 1
    // and 0.
    EXPECT_EQ(shelf, (std::vector<WeightedPoolEntry>{{100, 500, 40, 2, 1, 3, 0, 8, 1, 0}}));
}

// The packaged rows refer to items, groups, products and texts that exist.
TEST_F(EconomyTablesTest, SampleRowsReferToRowsThatExist) {
    auto& items = Configs::ItemConfigDict();
    auto& groups = Configs::DropItemConfigDict();
    auto& products = Configs::IapConfigDict();
    auto hasText = [](int id) { return Configs::LanguageConfigDict().ContainsKey(id); };
    // The id's range chooses the table: an item id must be in the item table, a drop group id in
    // the group table. An id in neither range, such as 0 or 50000, is no reward.
    auto isReward = [&](int id) {
        return ItemIds::IsItem(id) ? items.ContainsKey(id) : ItemIds::IsDropGroup(id) && groups.ContainsKey(id);
    };
    // Code refers to these items by constant, so their rows must exist whatever the other tables
    // mention.
    for (int id : {ItemIds::Coin, ItemIds::Diamond, ItemIds::Stamina, ItemIds::Brick, ItemIds::SweepTicket,
                   ItemIds::Wood, ItemIds::RuneKey1, ItemIds::RuneKey2, ItemIds::RecruitInvitation})
        EXPECT_TRUE(items.ContainsKey(id)) << id;
    for (auto* item : Configs::ItemConfigList()) {
        // Adds the row's id to the failures reported inside the loop body, which otherwise name
        // only the failed expression.
        SCOPED_TRACE(item->ID);
        EXPECT_TRUE(ItemIds::IsItem(item->ID));
        EXPECT_TRUE(hasText(item->Name) && hasText(item->Desc));
        // Type 5 is the role card kind. The check runs one way: an item of another type in the
        // role card range is not reported.
        if (item->Type == 5) {
            EXPECT_TRUE(ItemIds::IsRoleCardId(item->ID));
        }
    }
    for (auto* group : Configs::DropItemConfigList()) {
        SCOPED_TRACE(group->ID);
        EXPECT_TRUE(ItemIds::IsDropGroup(group->ID));
        EXPECT_TRUE(hasText(group->Name) && hasText(group->Desc));
        // A mismatch also leaves a log line naming the lists, so the cause can be read there.
        EXPECT_TRUE(group->CheckLists());
        for (int id : group->Content1) EXPECT_TRUE(isReward(id)) << id;
    }
    // Looks only at the ids of a reward map, not at its counts, and prints the table and row
    // because many tables share this helper.
    auto rewards = [&](const char* table, int row, const config::IntIntMap& map) {
        for (auto& [id, count] : map) EXPECT_TRUE(isReward(id)) << table << " " << row << " " << id;
    };
    // For plain id lists, where 0 stands for no reward and is skipped; any other id must resolve.
    auto entries = [&](const char* table, int row, const Ints& ids) {
        for (int id : ids)
            if (id != 0) {
                EXPECT_TRUE(isReward(id)) << table << " " << row << " " << id;
            }
    };
    for (auto* r : Configs::ShopDropGroupConfigList()) entries("ShopDropGroupConfig", r->ID, r->DropGroups);
    for (auto* r : Configs::ShopNewDropGroupConfigList()) {
        entries("ShopNewDropGroupConfig", r->ID, r->DropGroups);
        // Each shop slot in ShopNewConfig needs a count of its own, so adding a slot there means
        // extending this list in each row.
        EXPECT_GE(r->DropGroupsNumber.size(), Configs::ShopNewConfigList().size());
    }
    for (auto* r : Configs::ShopNewRuneDropGroupConfigList()) {
        entries("ShopNewRuneDropGroupConfig", r->ID, r->DropGroups);
        for (std::size_t box = 0; box < r->DropGroups.size(); ++box) {
            auto rule = r->RuleOfBox(box);
            // Asserted rather than expected, because the next line reads through the optional,
            // which must not be empty.
            ASSERT_TRUE(rule.has_value()) << r->ID;
            EXPECT_TRUE(isReward(rule->DropID));
        }
        // Four prices per box, one for each of its buttons: two boxes need eight. This matches
        // RuneBox, where button b belongs to box b / 4.
        EXPECT_EQ(r->Price.size(), r->DropGroups.size() * 4);
    }
    for (auto* r : Configs::ShopNewChooseAbleFragConfigList())
        for (int id : r->PackID) EXPECT_TRUE(products.ContainsKey(id)) << id;
    for (auto* r : Configs::RecruitConfigList()) entries("RecruitConfig", r->ID, r->DropGroups);
    // These pools must exist by id, independent of any reference from another table.
    for (int id : {1000, 1001, 1002, 1004, 1005}) EXPECT_TRUE(Configs::RecruitConfigDict().ContainsKey(id)) << id;
    for (auto* r : Configs::ChoukaDropGroupConfigList()) entries("ChoukaDropGroupConfig", r->ID, r->DropGroups);
    for (auto* r : Configs::GachaConfigList()) entries("GachaConfig", r->ID, r->DropGroups);
    for (auto* r : Configs::GachaByTotalTimesConfigList()) {
        for (int id : r->GachaNorIds) EXPECT_TRUE(Configs::GachaConfigDict().ContainsKey(id)) << id;
        // Negative ids are not looked up, so they may stand in the list without a pool row; 0 is
        // looked up like any other id.
        for (int id : r->GachaProIds)
            if (id >= 0) {
                EXPECT_TRUE(Configs::GachaConfigDict().ContainsKey(id)) << id;
            }
        entries("GachaByTotalTimesConfig", r->ID, r->GachaExtraRewardIDs);
    }
    for (auto* r : Configs::IapConfigList()) {
        rewards("IapConfig", r->ID, r->Reward);
        EXPECT_TRUE(hasText(r->ProductName)) << r->ID;
    }
    for (auto* r : Configs::IapForResourcesNotEnoughConfigList())
        for (int id : r->IapIDs) EXPECT_TRUE(products.ContainsKey(id)) << id;
    for (auto* r : Configs::GrowPacksConfigList()) EXPECT_TRUE(products.ContainsKey(r->PackId)) << r->ID;
    for (auto* r : Configs::GiftPackPoolConfigList()) {
        rewards("GiftPackPoolConfig", r->ID, r->PackReward);
        // Only packs of type 3 keep a product id in PackPrice, so the price of other types is not
        // looked up.
        if (r->PackType == 3) {
            EXPECT_TRUE(products.ContainsKey(r->PackPrice)) << r->ID;
        }
    }
    // PoolIds expands a range to each id in it, so a gap in the pack table between the start and
    // end ids fails here.
    for (auto* r : Configs::GiftPackByPoolConfigList())
        for (int id : r->PoolIds()) EXPECT_TRUE(Configs::GiftPackPoolConfigDict().ContainsKey(id)) << id;
    for (auto* r : Configs::PassRewardsConfigList()) {
        // The single id is wrapped in a list to reuse the helper, which also means that a free
        // reward of 0 is accepted.
        entries("PassRewardsConfig", r->ID, {r->FreeAwardID});
        entries("PassRewardsConfig", r->ID, r->VipAwardID);
        for (int id : r->PackId) EXPECT_TRUE(products.ContainsKey(id)) << id;
    }
    // Follows the pairing that TierRewards makes, so an id without a matching count is dropped
    // before this check and is not looked up.
    for (auto* r : Configs::PassRewardsPoolConfigList())
        for (std::size_t tier = 0; tier < r->VipAwardID.size(); ++tier)
            rewards("PassRewardsPoolConfig", r->ID, r->TierRewards(tier));
    for (auto* r : Configs::PassRewardsByPoolConfigList()) {
        for (int id : r->PoolIds()) EXPECT_TRUE(Configs::PassRewardsPoolConfigDict().ContainsKey(id)) << id;
        for (int id : r->PackIds) EXPECT_TRUE(products.ContainsKey(id)) << id;
    }
    // Level 0 and MaxLevel both count: a prop 12 with MaxLevel 3 needs the four rows 12000 to
    // 12003.
    for (auto* p : Configs::PropConfigList())
        for (int level = 0; level <= p->MaxLevel; ++level)
            EXPECT_TRUE(Configs::PropLevelConfigDict().ContainsKey(PropLevelConfig::LevelId(p->ID, level))) << p->ID;
    for (int id : {13, 80, 90, 100, 10}) {
        // Asserted because the next line fetches the same row with `at`, which needs the key to be
        // there.
        ASSERT_TRUE(Configs::MonthlyCardConfigDict().ContainsKey(id)) << id;
        EXPECT_TRUE(products.ContainsKey(Configs::MonthlyCardConfigDict().at(id)->IapID)) << id;
    }
    for (auto* r : Configs::PiggyBankConfigList()) EXPECT_TRUE(products.ContainsKey(r->PackId)) << r->ID;
    // At least seven rows are required before the loop, since the seventh is indexed right after
    // it.
    ASSERT_GE(Configs::WeekSignConfigList().size(), 7u);
    for (auto* r : Configs::WeekSignConfigList()) {
        rewards("WeekSignConfig", r->ID, r->Reward);
        EXPECT_TRUE(hasText(r->DayName)) << r->ID;
    }
    // The first reward of the seventh sign row must be an item for a role. It is fetched from the
    // item table, so a drop group would not do.
    EXPECT_TRUE(items.at(Configs::WeekSignConfigList()[6]->Reward.begin()->first)->IsRoleItem());
    for (auto* r : Configs::RedemptionCodeConfigList()) rewards("RedemptionCodeConfig", r->ID, r->Reward);

    // The tables of the activities, tasks and buildings name rewards that exist.
    for (auto* t : Configs::DaliyTaskConfigList()) EXPECT_TRUE(isReward(t->AwardID)) << t->ID;
    for (auto* t : Configs::DaliyTaskActiveConfigList()) EXPECT_TRUE(isReward(t->AwardID)) << t->ID;
    for (auto* t : Configs::MainTaskConfigList()) EXPECT_TRUE(isReward(t->AwardID)) << t->ID;
    for (auto* t : Configs::BonusTaskConfigList()) EXPECT_TRUE(isReward(t->AwardID)) << t->ID;
    // The seventh bonus task must give a role item; its position in the list decides, not its id.
    EXPECT_TRUE(items.at(Configs::BonusTaskConfigList()[6]->AwardID)->IsRoleItem());
    for (auto* t : Configs::AchievementTaskConfigList()) EXPECT_TRUE(isReward(t->AwardID)) << t->ID;
    for (auto* t : Configs::TaskPoolConfigList()) EXPECT_TRUE(isReward(t->AwardID)) << t->ID;
    for (auto* a : Configs::CommunityAreaConfigList()) EXPECT_TRUE(isReward(a->ShopBlessingBag)) << a->ID;
    // Looked up in the item table alone, so a drop group is not accepted here, nor in the goose
    // and gacha level rows below.
    for (auto* s : Configs::Build_TurnableAreaConfigList()) EXPECT_TRUE(items.ContainsKey(s->Reward)) << s->ID;
    for (auto* g : Configs::Build_GooseRocLevelConfigList())
        for (int id : g->DropID) EXPECT_TRUE(items.ContainsKey(id)) << g->ID;
    // Only the first activity is followed to its gacha, pass and gift pack tables, so the list
    // must hold at least one row.
    auto* act = Configs::CombinationActivityConfigList().front();
    EXPECT_TRUE(Configs::GachaByTotalTimesConfigDict().ContainsKey(act->GachaConfigId));
    EXPECT_TRUE(Configs::PassRewardsByPoolConfigDict().ContainsKey(act->PassRewardConfigId));
    EXPECT_TRUE(Configs::GiftPackByPoolConfigDict().ContainsKey(act->GiftPackConfigId));
    for (auto* g : Configs::ActivityGachaConfigList())
        for (int id : g->GachaLevelItems) EXPECT_TRUE(items.ContainsKey(id)) << id;
    // Checked last, once the tables have been read: a missing table file could leave a list empty,
    // and its loop above would then pass without checking anything.
    EXPECT_FALSE(Logged("配置表文件缺失"));
}

}  // namespace
