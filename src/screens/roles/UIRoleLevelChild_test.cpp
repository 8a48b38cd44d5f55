/*
 * Drives the role level screen through its buttons and checks what the player sees, what is spent
 * and what is reported. The fixture starts with no coins and records two battle messages in
 * `sent`, while the base fixture supplies the opened screens, the error lines and the `dots` log.
 * Item counts and role fields are set directly, and the screen is then shown or refreshed so that
 * it reads them. The cases cover unlocking, levelling up, the view-only flag, the return of pooled
 * skill data and the life of the model.
 */
#include "screens/roles/UIRoleLevelChild.h"

#include <gtest/gtest.h>

#include "config/CharacterActionConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "framework/Formula.h"
#include "data/items/ItemManager.h"
#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Template.h"
#include "data/battledata/BattleSkillData.h"
#include "data/battledata/LevelDataPool.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/roles/RolesScreenTest.h"
#include "screens/roles/UIRoleLevelUnlock.h"

namespace {

// Sample data: role 1001 ("阿福") takes fragment 2001: 10 to unlock, 5 and 100 coins for
// its first level-up; its normal attack is 2101 and its main skill 2001.
class RoleLevelScreenTest : public RolesScreenTest {
protected:
    void SetUp() override {
        RolesScreenTest::SetUp();
        ItemManager::Instance().SwitchToCloudData();
        // Item 100 is the coin. Starting at zero also shows that an unlock costs fragments alone.
        Items().SetItem(100, 0);
        for (int msg : {BattleMsg::UI_StartPitchRole, BattleMsg::CloseRoleChildUI})
            MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, msg](MsgArgs* args) {
                // Both messages go into one list, so a test can check their order as well as their
                // arrival.
                sent.push_back(msg == BattleMsg::UI_StartPitchRole ? "pitch " + std::to_string(args->Get<int>(0)) : "closed");
            }));
    }
    static ItemLocalData& Items() { return ItemManager::Instance().Item(); }
    static UIRoleLevelChild* Show(const UIManager::ShowArgs& args) {
        return Open<UIRoleLevelChild>(UIRoleLevelChild::Path, args);
    }
    /// The screen manager was asked for the purchase pop-up `name` (another group's screen,
    /// so its opening is logged here).
    static bool Tried(const std::string& name) {
        // Only the start of the line is compared, up to the colon after the pop-up's name, so the
        // reason that follows may vary.
        const std::string asked = "UIRoleLevelChild: cannot open Prefabs/UI/Shop/" + name + ":";
        for (const auto& e : Errors())
            if (e.starts_with(asked)) return true;
        return false;
    }

    std::vector<std::string> sent;
};

TEST_F(RoleLevelScreenTest, ARoleNotOwnedIsUnlockedForItsFragments) {
    Items().SetItem(2001, 9);
    UIRoleLevelChild* ui = Show({1001});
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->text_Level->text(), "0");
    EXPECT_EQ(ui->text_Power->text(), "0");
    EXPECT_EQ(ui->text_Attack->text(),
              Formula::FormatNumber(static_cast<double>(CharacterManager::Instance().CountAttack(1001, 1, -1))));
    EXPECT_FALSE(Shown(ui->button_Upgrade.get()));
    EXPECT_FALSE(Shown(ui->button_PitchWork.get()));
    EXPECT_TRUE(Shown(ui->button_Unlock.get()));
    EXPECT_EQ(ui->text_Frag->text(), "9/10");
    EXPECT_FALSE(Shown(ui->recTrans_UnlockRed.get()));

    // One fragment short: the click must leave the lock and the 9 fragments alone and only ask for
    // the purchase pop-up.
    ui->button_Unlock->onClick().Invoke();
    EXPECT_FALSE(CharacterManager::Instance().IsUnlockRole(1001));
    EXPECT_EQ(Items().Item(2001), 9);
    EXPECT_TRUE(Tried("Canvas_BuyRole")) << "the fragment shop is another group's";

    Items().SetItem(2001, 10);
    // The count was changed behind the screen, so the refresh makes it compare 10 with 10 and show
    // the red dot.
    ui->RefreshBase();
    EXPECT_TRUE(Shown(ui->recTrans_UnlockRed.get()));
    // Emptied so that the reports checked below can only come from the second click.
    dots.clear();
    ui->button_Unlock->onClick().Invoke();
    EXPECT_TRUE(CharacterManager::Instance().IsUnlockRole(1001));
    EXPECT_EQ(Items().Item(2001), 0);
    EXPECT_TRUE(Sent(R"(DelItem {"velmora_arg0":2001,"velmora_arg1":10,"velmora_arg2":"CharacterUpgrade"})"));
    EXPECT_TRUE(Sent(Dot("CharacterUpgrade", {1001, 1})));
    EXPECT_TRUE(Shown(ui->button_Upgrade.get()));
    EXPECT_EQ(ui->text_Level->text(), "1");
    EXPECT_NE(Showing<UIRoleLevelUnlock>(UIRoleLevelUnlock::Path), nullptr);
}

TEST_F(RoleLevelScreenTest, LevellingUpChecksCoinsBeforeFragmentsAndPaysBothOnlyWhenBothAreCovered) {
    RoleInfo& role = Own(1001);
    struct Case {
        int coins, frags;
        bool levelled;
        const char* opened;  // the purchase pop-up tried, or null
    };
    // The cases sit on both sides of the price of 100 coins and 5 fragments. With 99 coins the
    // coin pop-up opens whether or not the fragments suffice, which proves the order of the
    // checks.
    const Case cases[] = {
        {99, 4, false, "Canvas_BuyPopup_Iap"},  // short of both: the coins first
        {99, 5, false, "Canvas_BuyPopup_Iap"},
        {100, 4, false, "Canvas_BuyRole"},
        {100, 5, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.frags << " fragments");
        // The price in the table belongs to the first level-up, so each case starts from level 1.
        role.roleLevel = 1;
        Items().SetItem(100, c.coins);
        Items().SetItem(2001, c.frags);
        // An error left by an earlier case could satisfy Tried here, or break the check for no
        // errors in the paid case.
        engine::Console::ClearLines();
        dots.clear();
        UIRoleLevelChild* ui = Show({1001});
        EXPECT_EQ(Shown(ui->recTrans_UpgradeRed.get()), c.levelled);
        // This label follows the fragments alone: with 99 coins and 5 fragments it is hidden
        // although the level-up is refused.
        EXPECT_EQ(Shown(ui->text_LC_500252.get()), c.frags < 5);
        ui->button_Upgrade->onClick().Invoke();
        EXPECT_EQ(role.roleLevel, c.levelled ? 2 : 1);
        EXPECT_EQ(Items().Item(100), c.levelled ? 0 : c.coins);
        EXPECT_EQ(Items().Item(2001), c.levelled ? 0 : c.frags);
        if (c.opened) {
            EXPECT_TRUE(Tried(c.opened));
            continue;
        }
        EXPECT_TRUE(Errors().empty());
        // Coins are checked first but fragments are paid first, and the upgrade report comes last
        // with the new level, 2.
        const std::vector<std::string> expected{
            R"(DelItem {"velmora_arg0":2001,"velmora_arg1":5,"velmora_arg2":"CharacterUpgrade"})",
            R"(DelItem {"velmora_arg0":100,"velmora_arg1":100,"velmora_arg2":"CharacterUpgrade"})",
            Dot("CharacterUpgrade", {1001, 2})};
        std::vector<std::string> got;
        // Other reports may be mixed in, so only the kinds under test are kept, in the order they
        // were sent.
        for (const auto& d : dots)
            if (d.starts_with("DelItem") || d.starts_with("CharacterUpgrade")) got.push_back(d);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(ui->text_Level->text(), "2");
        EXPECT_TRUE(ui->_vfxLevelUp->isPlaying());
    }
}

TEST_F(RoleLevelScreenTest, TheViewOnlyFlagHidesTheButtonsAndTheRangeReadsNearBelowSix) {
    Own(1001);
    CharacterActionConfig* action = CharacterActionConfig::GetConfigByID(
        CharacterManager::Instance().GetRoleConfig(1001, -1)->ActionID);
    ASSERT_NE(action, nullptr);
    struct Case {
        UIManager::ShowArgs args;
        bool buttons;
        float range;
        const char* text;
    };
    // Leaving out the second argument acts like false. The range switches at exactly 6: 5.99 gives
    // the word, 6.0 gives the number without a decimal part, and 7.5 keeps its fraction.
    const Case cases[] = {{{1001}, true, 5.99f, "近战"}, {{1001, false}, true, 6.0f, "6"}, {{1001, true}, false, 7.5f, "7.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Set before Show, because the screen writes the range text while it opens.
        action->MaxAttackRange = c.range;
        UIRoleLevelChild* ui = Show(c.args);
        EXPECT_EQ(Shown(ui->recTrans_ButtonRoot.get()), c.buttons);
        EXPECT_EQ(ui->text_AttackRange->text(), c.text);
        EXPECT_FALSE(Shown(ui->button_Upstar.get()));
    }
}

TEST_F(RoleLevelScreenTest, LeavingReturnsBothSkillCopiesOnceAndTellsTheFormation) {
    Own(1001);
    UIRoleLevelChild* ui = Show({1001});
    // No spare copy of the normal attack exists while the screen holds its own; the count of 1
    // after the close is that same copy coming back.
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(2101), 0u);
    ui->button_PitchWork->onClick().Invoke();
    // The role is announced before the close message, so a listener knows the choice by the time
    // the screen reports leaving.
    EXPECT_EQ(sent, (std::vector<std::string>{"pitch 1001", "closed"}));
    EXPECT_FALSE(ui->IsShowing()) << "closed without its animation";
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(2101), 1u);
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(2001), 2u) << "the main skill's and the next-star cell's";
    EXPECT_FALSE(ui->perfab);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(RoleLevelScreenTest, TheModelIsReplacedOnlyWhenTheRoleMovesToAnotherConfigRow) {
    for (const char* name : {"Role1001ui", "Role1101ui"})
        engine::AssetTestHooks::Add(std::string("Prefabs/Role/") + name,
                                    engine::Template::FromJson(name, R"({"name": "model"})"));
    RoleInfo& role = Own(1001);
    UIRoleLevelChild* ui = Show({1001});
    // This is a reference of its own, so when it turns false below, the old object itself is gone
    // and the screen has not merely let go of it.
    const engine::Ref<engine::SceneObject> first = ui->perfab;
    ASSERT_TRUE(first);
    ui->RefreshBase();
    EXPECT_EQ(ui->perfab.get(), first.get()) << "same row, same model";
    role.Star = 1;  // row 1101
    ui->RefreshBase();
    engine::Loop::Step(0.05);
    EXPECT_FALSE(first) << "the old model went back";
    ASSERT_TRUE(ui->perfab);
    EXPECT_EQ(ui->perfab->transform()->parent(), ui->recTrans_ModelRoot.get());
    ui->button_Return->onClick().Invoke();
    EXPECT_FALSE(ui->perfab);
    // The role is still on row 1101, so the shortcut that keeps a model for an unchanged row must
    // not outlast a close.
    Show({1001});
    EXPECT_TRUE(ui->perfab) << "every show after a close loads it again";
}

}  // namespace
