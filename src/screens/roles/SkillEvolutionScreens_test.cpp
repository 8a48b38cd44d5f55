/*
 * Checks the skill evolution tree and its two pop-ups through the real screens. A test sets the
 * role level, the evolution level and the material held, opens a screen by its path, and reads
 * back what its parts show. Expected numbers come from the nine-level table that the fixture
 * loads. Presses and closings go through the buttons and UIManager, and Play lets time pass where
 * a screen closes late.
 */
#include "screens/roles/UISkillEvolution.h"

#include <gtest/gtest.h>

#include "screens/roles/SkillEvolutionTest.h"

namespace {

TEST_F(SkillEvolutionTest, TheTreeColoursTheLevelsReachedAndTipsTheNextOneOnlyWhenItsRoleLevelIsMet) {
    // The evolution level is 3 in both cases and level 4 opens at role level 30, so 40 earns the
    // tip and 25 does not.
    const struct {
        int roleLevel;
        bool tip;
    } cases[] = {{40, true}, {25, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roleLevel);
        At(c.roleLevel, 3);
        UISkillEvolution* ui = OpenTree();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->itemType, Material);
        for (int n = 0; n < 9; ++n) {
            SCOPED_TRACE(n);
            const auto& node = ui->nodes[n];
            // Node n stands for level n + 1: nodes 0 to 2 are levels 1 to 3 and reached, node 3 is
            // level 4.
            EXPECT_EQ(Grey(node), n >= 3);
            EXPECT_FLOAT_EQ(node.progress->fillAmount(), n < 3 ? 1 : 0);
            EXPECT_EQ(Shown(node.red.get()), c.tip && n == 3);
            // Nodes 4 and 8 are levels 5 and 9, the two that bring a new skill.
            EXPECT_EQ(Shown(node.newSkillLock.get()), n == 4 || n == 8);
        }
        ASSERT_NE(ui->curConfig, nullptr);
        // Level 3 still carries skill 2006; 2007 starts at level 5.
        EXPECT_EQ(ui->curConfig->ID, 2006);
        EXPECT_EQ(ui->text_SkillName->text(), Formula::GetLanguage(ui->curConfig->Name));
        UIManager::Instance().Close(UISkillEvolution::Path, false, false);
        // Closing puts both ids back to -1, so the next case starts from a screen that holds no
        // role.
        EXPECT_EQ(ui->roleId, -1);
        EXPECT_EQ(ui->itemType, -1);
    }
}

TEST_F(SkillEvolutionTest, TheMaterialPanelLocksBelowLevelTwoAndFollowsTheMaterialCountAlone) {
    // Evolution level 1 at role level 5: level 2 opens at 10, and that is the number the locked
    // text must name.
    At(5, 1);
    UISkillEvolution* ui = OpenTree();
    EXPECT_TRUE(Shown(ui->text_Locked.get()));
    EXPECT_EQ(ui->text_Locked->text(), Formula::FormatLanguage(UISkillEvolution::LockedText, 10));
    EXPECT_FALSE(Shown(ui->recTrans_NumBg.get()));
    EXPECT_FALSE(Shown(ui->text_Source.get()));

    CharacterManager::Instance().GetRoleInfo(1006)->roleLevel = 40;
    Hold(7);
    // Showing the tree again while it is open must redraw the panel for the new role level.
    ui = OpenTree();
    EXPECT_FALSE(Shown(ui->text_Locked.get()));
    // Function 134 opens at stage 100001, chapter 1.
    EXPECT_EQ(ui->text_Source->text(), Formula::FormatLanguage(UISkillEvolution::SourceText, "1-1"));
    EXPECT_EQ(ui->text_Num->text(), "7");
    // A change of the count alone: the tree is not drawn again.
    CharacterManager::Instance().GetRoleInfo(1006)->SkillEvolutionLevel = 5;
    ItemManager::Instance().ChangeItem(Material, 3, true);
    EXPECT_EQ(ui->text_Num->text(), "10");
    EXPECT_TRUE(Grey(ui->nodes[3]));
    UIManager::Instance().Close(UISkillEvolution::Path, false, false);
    // 13 are held from here on, while the closed screen keeps the 10 it last showed.
    ItemManager::Instance().ChangeItem(Material, 3, true);
    EXPECT_EQ(ui->text_Num->text(), "10") << "a closed screen stops listening";
}

TEST_F(SkillEvolutionTest, TheGuideStartsOnlyWhileItIsNotSaved) {
    At(40, 1);
    const int guide = CommonData::Current().SkillEvolutionGuideId;
    OpenTree();
    EXPECT_EQ(LinesWith("GuideStartID:" + std::to_string(guide)).size(), 1u);
    UIManager::Instance().Close(UISkillEvolution::Path, false, false);
    // The first opening started the guide. Ending it and saving it leaves the saved mark as what
    // holds back a second start; the count of one line includes the first.
    GuideManager::Instance().IsInGuide = false;
    GuideManager::Instance().SaveGuide(guide);
    OpenTree();
    EXPECT_EQ(LinesWith("GuideStartID:" + std::to_string(guide)).size(), 1u);
}

TEST_F(SkillEvolutionTest, ANodeOpensItsPopupAndAShortfallGoesToTheShopWithTheMissingCount) {
    At(40, 3);
    Hold(6);
    UISkillEvolution* ui = OpenTree();
    ui->nodes[3].button->onClick().Invoke();
    auto* info = Showing<UISkillEvolutionInfo>(UISkillEvolutionInfo::Path);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->_id, 1006);
    // Node 3 passes level 4: the pop-ups count levels from 1, the nodes from 0.
    EXPECT_EQ(info->_idx, 4);
    EXPECT_EQ(Showing<UISkillEvolutionInfoNewSkill>(UISkillEvolutionInfoNewSkill::Path), nullptr);

    // Level 4 costs 20 and 6 are held.
    ASSERT_TRUE(info->button_Evolution->Press());
    ASSERT_EQ(ShopPopupProbe::shown.size(), 1u);
    const auto& args = ShopPopupProbe::shown.front();
    EXPECT_EQ(std::any_cast<int>(args.at(0)), Material);
    // The cast names the exact type, since std::any_cast throws when an int was stored in place of
    // a 64-bit count. The value is 20 - 6 = 14.
    EXPECT_EQ(std::any_cast<std::int64_t>(args.at(1)), 14);
    EXPECT_EQ(std::any_cast<int>(args.at(2)), UISkillEvolution::ShortText);
    Play(0.5);
    EXPECT_EQ(Showing<UISkillEvolutionInfo>(UISkillEvolutionInfo::Path), nullptr);
    // The shortfall must not spend what is held.
    EXPECT_EQ(Held(), 6);

    // Node 4 is level 5, which brings a new skill and therefore opens the other pop-up.
    ui->nodes[4].button->onClick().Invoke();
    auto* newSkill = Showing<UISkillEvolutionInfoNewSkill>(UISkillEvolutionInfoNewSkill::Path);
    ASSERT_NE(newSkill, nullptr);
    EXPECT_EQ(newSkill->_idx, 5);
}

TEST_F(SkillEvolutionTest, ThePopupTellsWhatStandsInTheWay) {
    // e = 3, role level 25: level 4 opens at 30.
    const struct {
        // All cases stand at evolution level 3. Level 5 stays barred even at role level 90,
        // because level 4 has to come first.
        int roleLevel, level;
        bool lock, button;
        std::string text;
    } cases[] = {
        {40, 3, false, false, ""},                                   // reached
        {40, 4, true, true, ""},                                     // the next one, open
        {25, 4, true, false, Formula::FormatLanguage(105, 30)},      // role level too low
        {90, 5, true, false, Formula::GetLanguage(510022)},          // the level after next
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        At(c.roleLevel, 3);
        std::vector<int> results;
        auto* info = OpenInfo<UISkillEvolutionInfo>(c.level, &results);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(Shown(info->recTrans_Lock.get()), c.lock);
        EXPECT_EQ(Shown(info->recTrans_Unlock.get()), !c.lock);
        // A reached level has no button, reason or cost to look at.
        if (!c.lock) continue;
        EXPECT_EQ(Shown(info->button_Evolution.get()), c.button);
        EXPECT_EQ(Shown(info->text_UnlockLevel.get()), !c.button);
        if (!c.button) {
            EXPECT_EQ(info->text_UnlockLevel->text(), c.text);
        }
        // The cost is shown whether or not the button is: 20 for level 4 and 25 for level 5.
        EXPECT_EQ(info->text_Cost->text(), Formula::FormatNumber(5 * c.level));
        UIManager::Instance().Close(UISkillEvolutionInfo::Path, false, false);
    }
}

TEST_F(SkillEvolutionTest, ThePlainPopupShowsTheAttackGainOverThePreviousLevel) {
    // Level 3 has ratio 20 and level 2 has 10, hence the gain of 10.
    At(40, 1);
    const struct {
        int level;
        std::string line;
    } cases[] = {
        {3, Formula::GetLanguage(UISkillEvolutionInfo::AttackGainText) + "+10%"},
        // Level 1 has no level before it: its whole ratio is the gain.
        {1, Formula::GetLanguage(UISkillEvolutionInfo::AttackGainText) + "+5%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        std::vector<int> results;
        auto* info = OpenInfo<UISkillEvolutionInfo>(c.level, &results);
        EXPECT_EQ(info->text_Desc->text(), c.line);
        UIManager::Instance().Close(UISkillEvolutionInfo::Path, false, false);
    }
    // Level 3 now lies below level 2, 0 against 10, and the line must read "+0%" under its other
    // text instead of showing a negative gain. The row is edited in place; SetUp loads the table
    // again for the next test.
    CharacterSkillEvolutionConfig::FindRow(CharacterManager::Instance().GetRoleConfig(1006, -1)->ID, 3)->AttackRatio = 0;
    std::vector<int> results;
    auto* info = OpenInfo<UISkillEvolutionInfo>(3, &results);
    EXPECT_EQ(info->text_Desc->text(), Formula::GetLanguage(UISkillEvolutionInfo::NoGainText) + "+0%");
}

TEST_F(SkillEvolutionTest, EvolvingSpendsExactlyTheCostRaisesTheLevelAndClosesHalfASecondLater) {
    At(40, 3);
    // Exactly the cost of level 4, so the boundary itself must be enough and leave 0.
    Hold(20);
    std::vector<int> results;
    auto* info = OpenInfo<UISkillEvolutionInfo>(4, &results);
    ASSERT_TRUE(info->button_Evolution->Press());
    EXPECT_EQ(Held(), 0);
    EXPECT_EQ(CharacterManager::Instance().GetSkillEvolutionLevel(1006), 4);
    EXPECT_EQ(results, std::vector<int>{0});
    EXPECT_TRUE(Sent(Dot("DelItem", {Material, 20})));
    // The button goes dead at once, because the pop-up stays up for a while and a second press
    // would otherwise come through.
    EXPECT_FALSE(info->button_Evolution->interactable());
    EXPECT_FALSE(info->button_Evolution->Press()) << "a second press does nothing";
    EXPECT_EQ(results.size(), 1u);
    // 0.3 seconds is short of the half second and the pop-up still stands; after 0.5 more, 0.8 in
    // all, it must be gone.
    Play(0.3);
    EXPECT_NE(Showing<UISkillEvolutionInfo>(UISkillEvolutionInfo::Path), nullptr);
    Play(0.5);
    EXPECT_EQ(Showing<UISkillEvolutionInfo>(UISkillEvolutionInfo::Path), nullptr);
}

TEST_F(SkillEvolutionTest, TheNewSkillPopupPreviewsTheLevelsSkillAndItsKind) {
    At(40, 3);
    std::vector<int> results;
    // Level 5 is the next but one from 3, yet its preview is complete: the skill shown is 2007,
    // the one that level brings.
    auto* info = OpenInfo<UISkillEvolutionInfoNewSkill>(5, &results);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->skillInfo.text_Name->text(), Formula::GetLanguage(SkillBaseConfig::GetConfigByID(2007)->Name));
    EXPECT_TRUE(Shown(info->recTrans_Level.get()));
    EXPECT_EQ(info->text_Level->text(), "5");
    // Level 5's kind is 5 % 3 = 2.
    EXPECT_EQ(info->text_Status->text(), Formula::GetLanguage(510015));
}

}  // namespace
