/*
 * Tests the rules that economy rows apply to their cells: id ranges, item kinds, drop groups,
 * unlock progress, rune boxes, pass tiers, pack pools, store ids and gift codes. Most tests load a
 * few rows with SetString, fetch them by id and call the row's methods. Loading comes first,
 * because the lookups read the table's shared static rows. Where bad cells are expected to be
 * reported, the test also searches the captured log.
 */
#include <gtest/gtest.h>

#include "config/AllConfigRows.h"
#include "config/ItemIds.h"
#include "config/ProgressRows.h"
#include "config/RuneBox.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace {

class EconomyRulesTest : public engine::testing::EngineTest {};

using Ints = std::vector<int>;
// Fills the three lines ahead of the data, so the first row of a test's text is the fourth line of
// the table.
const std::string h = "h\nh\nh\n";

TEST_F(EconomyRulesTest, IdSpaceSplitsItemsFromDropGroups) {
    // 50000 lies between the two ranges and belongs to neither: items end at 49999 and drop groups
    // begin at 50001. Zero and negative ids are neither as well.
    const std::tuple<int, bool, bool> cases[] = {{0, false, false},     {1, true, false},     {49999, true, false},
                                                 {50000, false, false}, {50001, false, true}, {-5, false, false},
                                                 {900000, false, true}};
    for (auto [id, item, group] : cases) {
        EXPECT_EQ(ItemIds::IsItem(id), item) << id;
        EXPECT_EQ(ItemIds::IsDropGroup(id), group) << id;
    }
    EXPECT_TRUE(ItemIds::IsRoleCardId(9001));
    EXPECT_TRUE(ItemIds::IsRoleCardId(9999));
    EXPECT_FALSE(ItemIds::IsRoleCardId(10000));
}

TEST_F(EconomyRulesTest, UnknownKindsCountLikeResourcesWithoutWidgets) {
    // The fifth cell is Type. The rows use 0, 1, 2, 5 and 3; type 3 is the unknown one, which
    // counts as a resource but has no widget.
    ItemConfig::SetString(h +
                          "1,0,0,i,0,1,0,0,1\n2,0,0,i,1,1,7,0,1\n3,0,0,i,2,1,7,0,1\n4,0,0,i,5,1,7,0,1\n"
                          "5,0,0,i,3,1,0,0,1\n");
    using Kind = ItemConfig::Kind;
    // Each tuple holds the id, the expected kind, whether it has a widget and whether it is a role
    // item.
    const std::tuple<int, Kind, bool, bool> cases[] = {{1, Kind::Resource, true, false},
                                                       {2, Kind::RoleFrag, true, true},
                                                       {3, Kind::Rune, true, false},
                                                       {4, Kind::RoleCard, true, true},
                                                       {5, Kind::Resource, false, false}};
    for (auto [id, kind, widget, role] : cases) {
        auto* item = ItemConfig::GetConfigByID(id);
        EXPECT_EQ(item->CountsAs(), kind) << id;
        EXPECT_EQ(item->HasWidget(), widget) << id;
        EXPECT_EQ(item->IsRoleItem(), role) << id;
    }
}

TEST_F(EconomyRulesTest, DropGroupKindsAndFilterCodes) {
    // The rows vary Type (4, 6, 7, 0) and the number of Filter values (none, one, three, two) for
    // three Content1 entries. Row 50004 also has two Content2 counts, one LevelUp1 value and three
    // LevelUp2 values, so none of its lists fit.
    DropItemConfig::SetString(h +
                              "50001,0,0,i,1;2;3,1;1;1,,1,4,,,,0\n"
                              "50002,0,0,i,1;2;3,1;1;1,,1,6,,,2,0\n"
                              "50003,0,0,i,1;2;3,1;1;1,,1,7,,,1;2;3,0\n"
                              "50004,0,0,i,1;2;3,1;1,,1,0,10,5;5;5,1;2,0\n");
    using G = DropItemConfig::GroupKind;
    auto* whole = DropItemConfig::GetConfigByID(50001);
    auto* box = DropItemConfig::GetConfigByID(50002);
    auto* random = DropItemConfig::GetConfigByID(50003);
    auto* broken = DropItemConfig::GetConfigByID(50004);
    EXPECT_EQ(whole->Kind(), G::Whole);
    EXPECT_EQ(box->Kind(), G::ChooseAble);
    EXPECT_EQ(random->Kind(), G::Random);
    EXPECT_EQ(broken->Kind(), G::Random);
    EXPECT_EQ(whole->FilterCodeAt(2), 0);
    EXPECT_EQ(box->FilterCodeAt(2), 2);  // one value serves every entry
    EXPECT_EQ(random->FilterCodeAt(1), 2);
    // Two codes for three entries are neither one each nor one for all, so the result is 0 and the
    // message below is logged.
    EXPECT_EQ(broken->FilterCodeAt(0), 0);
    EXPECT_TRUE(Logged("DropItemID50004的Filter数量2即不是1又与config.Content1数量3不一致"));

    EXPECT_TRUE(random->CheckLists());
    EXPECT_FALSE(broken->CheckLists());
    EXPECT_TRUE(Logged("策划！！！DropItemConfig50004配置Content1和Content2数量不一样!!"));
    EXPECT_TRUE(Logged("策划！！！DropItemConfig50004配置Content1和LevelUp1数量不一样!!"));
    EXPECT_TRUE(Logged("策划！！！DropItemConfig50004配置Content1和LevelUp2数量不一样!!"));
}

TEST_F(EconomyRulesTest, ProgressRowIsTheLastQualifyingRowOfTheWalk) {
    // The fourth cell is UnlockLevel. The thresholds 100005, 100010 and 100003 are out of order on
    // purpose, to show that the walk stops at the first row that fails instead of searching for
    // the best one.
    ShopNewDropGroupConfig::SetString(h + "1,,,100005,0,,\n2,,,100010,0,,\n3,,,100003,0,,\n");
    auto& list = ShopNewDropGroupConfig::ConfigList();
    // Reads ID straight from the result, so it suits only a filled list; the null result for an
    // empty list is checked separately at the end.
    auto current = [&](int stage, int community) { return ProgressRows::Current(list, stage, community)->ID; };
    EXPECT_EQ(current(100012, 0), 3);
    EXPECT_EQ(current(100008, 0), 1);  // stops at the second row although the third would qualify
    EXPECT_EQ(current(-1, 0), 1);
    // The first row already fails at 100004, so it is returned as the fallback, although the third
    // row's 100003 has been reached.
    EXPECT_EQ(current(100004, 0), 1);

    // Row 2 needs both stage 100005 and community level 2; the nine empty cells before them are
    // list columns.
    ShopDropGroupConfig::SetString(h + "1,,,,,,,,,,0,0,\n2,,,,,,,,,,100005,2,\n");
    auto& shelf = ShopDropGroupConfig::ConfigList();
    EXPECT_EQ(ProgressRows::Current(shelf, 100006, 1)->ID, 1);  // community level too low
    EXPECT_EQ(ProgressRows::Current(shelf, 100006, 2)->ID, 2);
    EXPECT_EQ(ProgressRows::Current(std::vector<ShopDropGroupConfig*>{}, 100006, 2), nullptr);
}

TEST_F(EconomyRulesTest, RuneBoxRulesAndButtons) {
    EXPECT_EQ(RuneBox::ParseRule("10:5001:1:4"), (RuneBox::Rule{10, 5001, 1, 4}));
    // An unreadable part becomes 0 and keeps the rule alive, a fifth part is ignored, and fewer
    // than four parts give no rule at all.
    EXPECT_EQ(RuneBox::ParseRule("10:5001:x:4"), (RuneBox::Rule{10, 5001, 0, 4}));
    EXPECT_EQ(RuneBox::ParseRule("10:5001:1:4:9"), (RuneBox::Rule{10, 5001, 1, 4}));
    for (const char* unusable : {"10:5001:1", "", "10", "10:5001"})
        EXPECT_EQ(RuneBox::ParseRule(unusable), std::nullopt) << unusable;

    // Four buttons per box: two paid with the box's key item (109 or 110), then two paid with 101.
    // Even buttons draw once, odd ones ten times.
    const int currency[] = {109, 109, 101, 101, 110, 110, 101, 101};
    for (int b = 0; b < 8; ++b) {
        EXPECT_EQ(RuneBox::BoxOf(b), b / 4) << b;
        EXPECT_EQ(RuneBox::DrawsOf(b), b % 2 ? 10 : 1) << b;
        EXPECT_EQ(RuneBox::CurrencyOf(b), currency[b]) << b;
        EXPECT_EQ(RuneBox::IsKeyButton(b), currency[b] != 101) << b;
    }
    // Button 4 is the single key draw of box 1; its counterpart is button 6, with the same box and
    // the same number of draws.
    EXPECT_EQ(RuneBox::DiamondButtonFor(4), 6);

    // The rules are split at `;`, one per box. Box 1 gets `bad`, which has too few parts, and box
    // 2 lies past the end; both give no rule.
    ShopNewRuneDropGroupConfig::SetString(h + "1,50005;50005,1;1,0,0,10:50006:1:4;bad,1;10;100;900;1;10;200;1800\n");
    auto* row = ShopNewRuneDropGroupConfig::GetConfigByID(1);
    EXPECT_EQ(row->RuleOfBox(0), (RuneBox::Rule{10, 50006, 1, 4}));
    EXPECT_EQ(row->RuleOfBox(1), std::nullopt);
    EXPECT_EQ(row->RuleOfBox(2), std::nullopt);
}

TEST_F(EconomyRulesTest, ActivityPassTiersPairIdsWithCounts) {
    // `;` separates tiers and `|` separates the values inside one. Tier 0 of row 1 pairs 50101
    // with 1 and 102 with 30; tier 1 pairs 9001 with 0.
    PassRewardsPoolConfig::SetString(h + "1,100,100,500,50101|102;9001,1|30;0\n2,200,,,101|101|106,5|7\n");
    auto* level = PassRewardsPoolConfig::GetConfigByID(1);
    auto tier0 = level->TierRewards(0);
    ASSERT_EQ(tier0.size(), 2u);
    EXPECT_EQ(tier0.at(50101), 1);
    EXPECT_EQ(tier0.at(102), 30);
    EXPECT_TRUE(level->HasTierReward(0));
    EXPECT_FALSE(level->HasTierReward(1));  // a count of 0 is nothing to claim
    EXPECT_TRUE(level->TierRewards(2).empty());
    auto summed = PassRewardsPoolConfig::GetConfigByID(2)->TierRewards(0);
    EXPECT_EQ(summed.at(101), 12);  // equal ids add up; 106 has no count
    EXPECT_FALSE(summed.ContainsKey(106));
}

TEST_F(EconomyRulesTest, PoolRowsListTheirMembers) {
    GiftPackByPoolConfig::SetString(h + "1,1,4,\n2,1,4,3;1\n3,4,1,\n");
    PassRewardsByPoolConfig::SetString(h + "1,1,3,,,\n");
    // The range includes both ends, so 1 to 4 gives four ids. Custom ids replace the range and
    // keep their own order, and a start above the end gives an empty list.
    EXPECT_EQ(GiftPackByPoolConfig::GetConfigByID(1)->PoolIds(), (Ints{1, 2, 3, 4}));
    EXPECT_EQ(GiftPackByPoolConfig::GetConfigByID(2)->PoolIds(), (Ints{3, 1}));
    EXPECT_TRUE(GiftPackByPoolConfig::GetConfigByID(3)->PoolIds().empty());
    EXPECT_EQ(PassRewardsByPoolConfig::GetConfigByID(1)->PoolIds(), (Ints{1, 2, 3}));
}

TEST_F(EconomyRulesTest, GrowPackRulesApplyOnlyWhenLongEnough) {
    // The fifth cell is UnlockRule and the sixth UnlockRuleExtra. Row 1 has four rule values and
    // no extra ones, row 2 three and four, row 3 none and five.
    GrowPacksConfig::SetString(h +
                               "1,0,60,1,100110;0;0;0,,1,0,1,0,1,,\n"
                               "2,0,60,1,100110;0;0,0;2|1;0;0,1,0,1,0,1,,\n"
                               "3,0,60,1,,100020;2|1;3;101|50|9;|4,1,0,1,0,1,,\n");
    auto* full = GrowPacksConfig::GetConfigByID(1);
    auto* shortRules = GrowPacksConfig::GetConfigByID(2);
    auto* extra = GrowPacksConfig::GetConfigByID(3);
    EXPECT_TRUE(full->AppliesUnlockRule());
    EXPECT_FALSE(full->AppliesUnlockRuleExtra());
    EXPECT_FALSE(shortRules->AppliesUnlockRule());
    EXPECT_FALSE(shortRules->AppliesUnlockRuleExtra());  // four extra values: all ignored
    EXPECT_TRUE(extra->AppliesUnlockRuleExtra());
    EXPECT_EQ(extra->ExtraStage(), 100020);
    EXPECT_EQ(extra->ExtraPair(1), (std::pair<int, int>{2, 1}));
    EXPECT_EQ(extra->ExtraPair(2), std::nullopt);  // one part
    EXPECT_EQ(extra->ExtraPair(3), std::nullopt);  // three parts
    // The empty half of `|4` reads as 0 instead of making the pair unusable.
    EXPECT_EQ(extra->ExtraPair(4), (std::pair<int, int>{0, 4}));
    // Position 0 holds the stage, so it is never a pair, and 5 is past the last value.
    EXPECT_EQ(extra->ExtraPair(0), std::nullopt);
    EXPECT_EQ(extra->ExtraPair(5), std::nullopt);
}

TEST_F(EconomyRulesTest, StoreProductIdFollowsThePlatformAndTheFirstRowWins) {
    // `ios.a` is the iOS id of row 1 and also the ProductID of row 3, so a lookup in the wrong
    // platform's column would find the wrong row.
    IapConfig::SetString(h +
                         "1,and.a,,ios.a,1,0,0,,,,,0,0.99,0,0\n"
                         "2,and.b,,ios.a,1,0,0,,,,,0,1.99,0,0\n"
                         "3,ios.a,,ios.c,1,0,0,,,,,0,2.99,0,0\n");
    // The platform is global state that each lookup depends on, so it is set before the checks
    // that rely on it.
    engine::Application::SetPlatform(engine::Platform::Android);
    EXPECT_EQ(IapConfig::GetConfigByID(1)->StoreProductID(), "and.a");
    EXPECT_EQ(IapConfig::FindByStoreProductID("ios.a")->ID, 3);
    EXPECT_EQ(IapConfig::FindByStoreProductID("and.b")->ID, 2);
    engine::Application::SetPlatform(engine::Platform::IOS);
    EXPECT_EQ(IapConfig::GetConfigByID(1)->StoreProductID(), "ios.a");
    EXPECT_EQ(IapConfig::FindByStoreProductID("ios.a")->ID, 1);
    EXPECT_EQ(IapConfig::FindByStoreProductID("and.b"), nullptr);
}

TEST_F(EconomyRulesTest, PropLevelIdsJoinThePropAndTheLevel) {
    // The id is the prop times 1000 plus the level, so prop 12 at level 3 gives 12003.
    EXPECT_EQ(PropLevelConfig::LevelId(1, 0), 1000);
    EXPECT_EQ(PropLevelConfig::LevelId(12, 3), 12003);
}

TEST_F(EconomyRulesTest, GiftCodesMatchExactlyAndTheLaterRowWins) {
    // Rows 1 and 3 share a code, row 2 differs only in case, and row 4 has spaces around it. Were
    // codes trimmed, `Gift` would lead to row 4 instead of row 3.
    RedemptionCodeConfig::SetString(h + "1,Gift,101|10\n2,gift,101|20\n3,Gift,101|30\n4, Gift ,101|40\n");
    auto codes = RedemptionCodeConfig::CodeMap();
    EXPECT_EQ(codes.at("Gift")->ID, 3);
    EXPECT_EQ(codes.at("gift")->ID, 2);
    EXPECT_EQ(codes.count("GIFT"), 0u);
    EXPECT_EQ(codes.count("Gift "), 0u);
    EXPECT_EQ(LinesWith("Gift").size(), 0u);  // no code reaches the log
}

}  // namespace
