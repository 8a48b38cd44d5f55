/*
 * Tests the level-up section with the bank as its manager, on a small node tree instead of a whole
 * screen. SetUp installs the level table, the record and the managers, then binds a section to the
 * tree. The tests set level, experience and wood directly, draw or press, and compare the widgets,
 * the wood left and the logged events. Play moves time on, which the rolling bar needs to finish.
 */
#include "screens/community/BuildLevelupSection.h"

#include <gtest/gtest.h>

#include "data/community/BankManager.h"
#include "data/community/CommunityTest.h"
#include "engine/assets/Template.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

using Lines = std::vector<std::string>;

// The names and nesting have to match the paths the section's constructor looks up. A renamed node
// would leave its reference empty, and the helpers below dereference those without a check.
constexpr const char* kContent = R"({"name": "Content", "rect": {}, "children": [
    {"name": "LC_500200", "rect": {}, "children": [{"name": "Level", "rect": {}, "components": [{"type": "Text"}]}]},
    {"name": "Progress", "rect": {}, "components": [{"type": "Image"}],
     "children": [{"name": "ProgressDetail", "rect": {}, "components": [{"type": "Text"}]}]},
    {"name": "LC_500201", "rect": {}, "components": [{"type": "Text"}]},
    {"name": "ExObj_MoneyBtn", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}], "children": [
        {"name": "Desc", "rect": {}, "components": [{"type": "Text"}],
         "children": [{"name": "Icon", "rect": {}, "components": [{"type": "Image"}]}]},
        {"name": "_red", "rect": {}}]}]})";

// The bank's cap is 3 in the last area: levels of 20, 50 and 80 cumulative exp.
class BuildLevelupSectionTest : public CommunityTestOf<ScreenTestBase> {
protected:
    void SetUp() override {
        CommunityTestOf::SetUp();
        // Text 402 is the one the short-wood toast is expected to show.
        SetLanguages("402,木材不足,,,,,\n");
        InstallScreens();
        // The first three lines are column names, types and a blank row. A press at level 1 costs
        // 10 wood, and levels end at 20, 50 and 80 experience, so the bar ranges are 20, 30 and 30
        // long.
        Build_BankLevelConfig::SetString(
            "ID,MaxContent,ProductInterval,ProductValue,Cost,Exp,MaxExp,SkinName\n"
            "int,int,int,int,int,int,int,string\n,,,,,,,\n"
            "1,0,60,0,10,10,20,\n2,0,60,0,20,15,50,\n3,0,60,0,30,40,80,\n");
        Record().UnlockArea = {0, 1, 2};
        Record().BuildLevelDic = {{11000, 1}};
        Community().Install();
        BankManager::Instance().Install();
        tpl = engine::Template::FromJson("Content", kContent);
        content = engine::Instantiate(tpl.get());
        // Built in place once the tree exists, since the constructor looks up its nodes at once;
        // hence the optional.
        section.emplace(content->transform());
        Wood(1000);
    }
    static void Wood(std::int64_t n) { ItemManager::Instance().Item().SetItem(ItemIds::Wood, n); }
    static std::int64_t Wood() { return ItemManager::Instance().Wood(); }
    static BankManager& Bank() { return BankManager::Instance(); }
    void Press() {
        section->OnClickToLevelup([this](bool leveled) { refreshed.push_back(leveled); });
    }
    bool Interactable() const { return section->moneyBtn->button_self->interactable(); }
    std::string Detail() const { return section->text_ProgressDetail->text(); }

    std::unique_ptr<engine::Template> tpl;
    engine::SceneObject* content = nullptr;
    std::optional<BuildLevelupSection<BankManager>> section;
    std::vector<bool> refreshed;
};

TEST_F(BuildLevelupSectionTest, TheSectionShowsTheRangeAndThePriceWhileTheBuildingCanRiseElseTheMaxLabel) {
    // Level 2 runs from 20 to 50, so 25 experience draws 25 - 20 = 5 of 30 units, while the text
    // keeps the cumulative 25/50.
    Bank().Data().Exp = 25;
    Record().BuildLevelDic[11000] = 2;
    // One below the price of 20, so that the next refresh with exactly 20 shows that the limit
    // itself is enough.
    Wood(19);
    section->RefreshSection();
    EXPECT_EQ(section->text_Level->text(), "2");
    EXPECT_EQ(Detail(), "25/50");
    EXPECT_EQ(section->barValue, 5);
    EXPECT_EQ(section->barMax, 30);
    EXPECT_EQ(section->moneyBtn->text_Desc->text(), "20");
    EXPECT_FALSE(Interactable()) << "not enough wood";
    EXPECT_FALSE(section->moneyBtn->recTrans_red->gameObject()->IsActiveSelf());
    EXPECT_FALSE(section->recTrans_MaxLabel->gameObject()->IsActiveSelf());
    Wood(20);
    section->RefreshSection();
    EXPECT_TRUE(Interactable());
    EXPECT_TRUE(section->moneyBtn->recTrans_red->gameObject()->IsActiveSelf());

    // At the top level the range stays 50 to 80, so 80 experience gives 30 of 30.
    Record().BuildLevelDic[11000] = 3;
    Bank().Data().Exp = 80;
    section->RefreshSection();
    EXPECT_TRUE(section->recTrans_MaxLabel->gameObject()->IsActiveSelf());
    EXPECT_FALSE(section->moneyBtn->recTrans->gameObject()->IsActiveSelf());
    EXPECT_FALSE(section->text_ProgressDetail->gameObject()->IsActiveSelf());
    EXPECT_EQ(section->barValue, 30) << "the last completed range, full";
}

TEST_F(BuildLevelupSectionTest, APressLocksTheButtonWhileTheBarRollsAndAReachedThresholdFillsTheOldBar) {
    Bank().Data().Exp = 10;
    // Needed before the press: the roll takes its target from barMax, which is 0 until the section
    // has been drawn.
    section->RefreshSection();
    ASSERT_EQ(section->barMax, 20);
    Take();
    Press();
    EXPECT_EQ(Bank().Level(), 2);
    EXPECT_EQ(Bank().LocalData()->Exp, 20);
    EXPECT_EQ(Wood(), 990);
    // Level, wood and event change at once; only the bar and the callback wait for the tween.
    EXPECT_FALSE(Interactable());
    EXPECT_EQ(Only("dot DelItem"), Lines{R"(dot DelItem {"velmora_arg0":106,"velmora_arg1":10,"velmora_arg2":"OpenSpaceUpgrade"})"});
    EXPECT_EQ(Only("dot OpenSpaceUpgrade"), Lines{Dot("OpenSpaceUpgrade", {11000, 2, 20})});
    Play(0.1);
    EXPECT_TRUE(refreshed.empty()) << "still rolling";
    Play(0.3);
    EXPECT_EQ(section->barValue, 20) << "the old bar filled, not the empty new range";
    // The last step has v equal to the target 20, so the text shows 20 - 20 + 20 = 20, already
    // against the new level's 50.
    EXPECT_EQ(Detail(), "20/50");
    EXPECT_TRUE(Interactable());
    EXPECT_EQ(refreshed, std::vector<bool>{true});
}

TEST_F(BuildLevelupSectionTest, ARefusedPressPaysNothingAndShortWoodOnlyTellsThePlayer) {
    Record().BuildLevelDic[11000] = 3;  // the last level: cannot rise
    Take();
    // Stops at CanLevelup, before the wood is looked at, so it raises no toast.
    Press();
    Wood(5);
    Record().BuildLevelDic[11000] = 1;
    Press();
    EXPECT_EQ(Wood(), 5);
    EXPECT_EQ(Bank().Data().Exp, 0);
    EXPECT_TRUE(Only("dot").empty());
    ASSERT_EQ(ExComHitMessage::poolActive.size(), 1u) << "one toast, for the short wood";
    EXPECT_EQ(ExComHitMessage::poolActive.back()->text_Hit->text(), "木材不足");
    // Longer than the 0.4 the other test needs for a full roll, so a callback that was merely late
    // would show up.
    Play(0.5);
    EXPECT_TRUE(refreshed.empty());
}

}  // namespace
