/*
 * Opens the advanced role level screen on sample data and checks its texts, panels, red marks and
 * buttons for chosen levels, runes and passive lists. Every test prepares the role's record before
 * the screen opens. Tests that change the record afterwards write to it directly and then call a
 * refresh such as RefreshMaxSkillData or RefreshEquipment, because the write alone redraws
 * nothing. Where a click leads is read from the showing screen, from the toast, or from the error
 * logged for a path that cannot open.
 */
#include "screens/roles/UIAdvancedRoleLevelChild.h"

#include <gtest/gtest.h>

#include "config/CombinationActivityConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/battledata/BattleSkillData.h"
#include "data/items/ItemManager.h"
#include "engine/math/FloatMath.h"
#include "framework/Formula.h"
#include "screens/roles/RoleScreenParts.h"
#include "screens/roles/RolesScreenTest.h"
#include "screens/roles/UIEquipmentMain.h"
#include "screens/roles/UISkillEvolution.h"
#include "ui/widgets/ExComHitMessage.h"

namespace {

using NuvoFramework::UI::Base::IBaseUI;

// Sample data: role 1005 evolves (rows for levels 1, 2 and 3 of types 0, 1 and 2, level 2
// unlocking at role level 10) and has equipment unlocking at level 10, its slots 0 to 2
// at levels 10, 20 and 30. Rune 401 is item 4001 at add level 1.
class AdvancedRoleScreenTest : public RolesScreenTest {
protected:
    void SetUp() override {
        RolesScreenTest::SetUp();
        ItemManager::Instance().SwitchToCloudData();
    }
    // Active messages sit in a static pool that outlasts a test, so without the clear Toast()
    // could read one left by an earlier test.
    void TearDown() override {
        ExComHitMessage::Clear();
        RolesScreenTest::TearDown();
    }
    static UIAdvancedRoleLevelChild* Show(int role) {
        return Open<UIAdvancedRoleLevelChild>(UIAdvancedRoleLevelChild::Path, {role});
    }
    // Returns the live record, so a test can still add runes to it before opening the screen.
    // Evolution level 1 is the default because it is the only level at which the evolution panel
    // can lock.
    static RoleInfo& OwnAt(int role, int level, int evolution = 1) {
        RoleInfo& info = Own(role);
        info.roleLevel = level;
        info.SkillEvolutionLevel = evolution;
        return info;
    }
    // Takes the last active message, or an empty text when there is none, so a missing toast fails
    // the comparison instead of reading an empty container.
    static std::string Toast() {
        return ExComHitMessage::poolActive.empty() ? "" : ExComHitMessage::poolActive.back()->text_Hit->text();
    }
    /// The screen manager was asked for `path`, a screen another group builds.
    static bool Tried(const std::string& path) {
        // The colon belongs to the search: it keeps a path from matching a longer path that begins
        // with it.
        for (const auto& e : Errors())
            if (e.find("cannot open " + path + ":") != std::string::npos) return true;
        return false;
    }
};

TEST_F(AdvancedRoleScreenTest, TheEvolutionPanelUnlocksAtTheLevelOfEvolutionLevelTwo) {
    // One level below the unlock level of 10, so the lock, its text and the refused click are all
    // covered.
    OwnAt(1005, 9);
    UIAdvancedRoleLevelChild* ui = Show(1005);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Shown(ui->evolution.lock.get()));
    EXPECT_FALSE(Shown(ui->evolution.unlock.get()));
    EXPECT_EQ(ui->evolution.text_UnlockDes->text(), Formula::FormatLanguage(530090, 10));
    EXPECT_FALSE(Shown(ui->evolution.red.get()));
    ui->evolution.button->onClick().Invoke();
    EXPECT_EQ(Toast(), Formula::FormatLanguage(530090, 10));
    EXPECT_FALSE(Tried(UIAdvancedRoleLevelChild::SkillEvolutionPath));

    // The boundary case: level 10 is not below the unlock level 10, so the panel must open at
    // exactly that level.
    CharacterManager::Instance().GetRoleInfo(1005)->roleLevel = 10;
    ui->RefreshMaxSkillData();
    EXPECT_FALSE(Shown(ui->evolution.lock.get()));
    EXPECT_TRUE(Shown(ui->evolution.unlock.get()));
    EXPECT_TRUE(Shown(ui->evolution.red.get()));
    ui->evolution.button->onClick().Invoke();
    auto* evolution = Showing<UISkillEvolution>(UIAdvancedRoleLevelChild::SkillEvolutionPath);
    ASSERT_TRUE(evolution);
    EXPECT_EQ(evolution->roleId, 1005);
}

TEST_F(AdvancedRoleScreenTest, TheEvolutionStatusFollowsTheCurrentRowsType) {
    // Evolution levels 1, 2 and 3 use rows of type 0, 1 and 2, so each case reaches a different
    // status text. The role stays at level 1, far below 10, which shows that an evolution level
    // above 1 opens the panel whatever the role level.
    const struct {
        int evolution;
        int text;
    } cases[] = {{1, 4000}, {2, 510014}, {3, 510015}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.evolution);
        OwnAt(1005, 1, c.evolution);
        UIAdvancedRoleLevelChild* ui = Show(1005);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->text_EvolutionStatus->text(), Formula::GetLanguage(c.text));
        if (c.evolution > 1) {
            EXPECT_FALSE(Shown(ui->evolution.lock.get())) << "past level 1 the panel never locks";
        }
        EXPECT_EQ(ui->evolution.text_Level->text(), Formula::FormatLanguage(106, c.evolution));
        // Closes the screen so that the next round opens it anew with the changed record.
        ui->OnClickExit();
    }
}

TEST_F(AdvancedRoleScreenTest, TheAttackAddsEvolutionEquipmentAndRunes) {
    RoleInfo& info = OwnAt(1005, 30, 2);
    info.EquipSlotDic = {{0, 402}};
    UIAdvancedRoleLevelChild* ui = Show(1005);
    ASSERT_NE(ui, nullptr);
    CharacterManager& roles = CharacterManager::Instance();
    const RoleInfo* role = roles.GetRoleInfo(1005);
    // The bare attack at the role's level and at the next one; their difference is the gain the
    // screen prints.
    const std::int64_t a = roles.CountAttack(1005, 30, -1), b = roles.CountAttack(1005, 31, -1);
    const std::int64_t total = a + roles.GetSkillEvolustionAddedAttackValue(role) + roles.GetCharacterEquipmentAddAttack(role);
    // A zero share would let the next comparison pass without the rune term having any effect.
    ASSERT_GT(roles.GetRuneAddedPerByType(role, 1), 0.f);
    // The rune share multiplies the whole sum of bare attack, evolution and equipment. A sum of
    // 1000 with a share of 0.05 would show 1050.
    const std::int64_t shown =
        total + engine::FloatMath::RoundToInt(roles.GetRuneAddedPerByType(role, 1) * static_cast<float>(total));
    EXPECT_EQ(ui->text_Attack->text(), Formula::FormatNumber(static_cast<double>(shown)));
    EXPECT_EQ(ui->text_AddAttack->text(), "+" + Formula::FormatNumber(static_cast<double>(b - a)))
        << "the gain is the bare attack of one level";
    EXPECT_EQ(ui->text_CriticalPossibility->text(), "11%") << "0.1 of the role and 0.01 of rune 402";
    EXPECT_EQ(ui->text_CriticalHit->text(), "150%");
}

TEST_F(AdvancedRoleScreenTest, TheEquipmentPanelLocksBelowItsLevelAndLightsForAnEmptyUnlockedSlot) {
    OwnAt(1005, 9);
    UIAdvancedRoleLevelChild* ui = Show(1005);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Shown(ui->equipment.button.get()));
    EXPECT_TRUE(Shown(ui->equipment.lock.get()));
    EXPECT_EQ(ui->equipment.text_UnlockDes->text(), Formula::FormatLanguage(530091, 10));
    EXPECT_FALSE(Shown(ui->equipment.red.get())) << "empty locked slots do not light it";
    ui->equipment.button->onClick().Invoke();
    EXPECT_EQ(Toast(), Formula::FormatLanguage(530091, 10));
    EXPECT_FALSE(Tried(UIAdvancedRoleLevelChild::EquipmentPath));

    RoleInfo* info = CharacterManager::Instance().GetRoleInfo(1005);
    // Level 20 opens slots 0 and 1, which need 10 and 20, and leaves slot 2 locked at 30. With a
    // rune in slot 0, slot 1 is the only open slot without one.
    info->roleLevel = 20;
    info->EquipSlotDic = {{0, 401}};
    ui->RefreshEquipment();
    EXPECT_FALSE(Shown(ui->equipment.lock.get()));
    EXPECT_TRUE(Shown(ui->equipSlots[0].unlock.get()));
    EXPECT_FALSE(Shown(ui->equipSlots[0].add.get()));
    EXPECT_EQ(ui->equipSlots[0].addLevel->text(), "1");
    EXPECT_TRUE(Shown(ui->equipSlots[1].add.get()));
    EXPECT_TRUE(Shown(ui->equipSlots[2].lock.get()));
    EXPECT_TRUE(Shown(ui->equipment.red.get())) << "slot 1 is unlocked and empty";
    // Slot 2 is still empty here, but it is locked, so filling slot 1 must be enough to put the
    // red mark out.
    info->EquipSlotDic[1] = 401;
    ui->RefreshEquipment();
    EXPECT_FALSE(Shown(ui->equipment.red.get()));
    ui->equipment.button->onClick().Invoke();
    auto* equipment = Showing<UIEquipmentMain>(UIAdvancedRoleLevelChild::EquipmentPath);
    ASSERT_TRUE(equipment);
    EXPECT_EQ(equipment->roleID, 1005);
}

TEST_F(AdvancedRoleScreenTest, ExtraPassiveSlotsFollowTheRolesList) {
    const struct {
        config::IntList extra;
        bool first, second;
    } cases[] = {{{}, false, false}, {{306}, true, false}};
    // An empty list hides both slots, and a single id fills the first and leaves the second
    // hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra.size());
        auto* row = const_cast<PlayerCharacterConfig*>(CharacterManager::Instance().GetRoleConfig(1005, -1));
        ASSERT_NE(row, nullptr);
        // The configuration row is edited in place, before Show, so that the screen lays out its
        // slots from the new list.
        row->PassiveSkillsExtra = c.extra;
        OwnAt(1005, 1);
        UIAdvancedRoleLevelChild* ui = Show(1005);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(Shown(ui->extraPassiveSlots[0].get()), c.first);
        EXPECT_EQ(Shown(ui->extraPassiveSlots[1].get()), c.second);
        ui->OnClickExit();
    }
}

TEST_F(AdvancedRoleScreenTest, AFragmentShortfallGoesToThePurchaseOrTellsTheActivityIsOff) {
    OwnAt(1005, 1);
    UIAdvancedRoleLevelChild* ui = Show(1005);
    ASSERT_NE(ui, nullptr);
    // Plenty of item 100 leaves the fragments as the shortage that the upgrade click runs into.
    ItemManager::Instance().Item().SetItem(100, 1000000);
    ui->OnClickUpgradBtn();
    EXPECT_TRUE(Tried("Prefabs/UI/Shop/Canvas_BuyRole")) << "no activity features the role";

    CombinationActivityConfig* row = CombinationActivityConfig::ConfigList().front();
    const int featured = row->RoleID;
    // Makes the first activity feature role 1005 for one click. The row is shared configuration,
    // so its own role id goes back right after the click, ahead of the checks.
    row->RoleID = 1005;
    ui->OnClickUpgradBtn();
    row->RoleID = featured;
    EXPECT_EQ(Toast(), Formula::FormatLanguage(530089, Formula::GetLanguage(612005) + Formula::GetLanguage(123)));
    EXPECT_TRUE(ui->IsShowing());
}

TEST_F(AdvancedRoleScreenTest, TheTopBarStaysHiddenWhileTheScreenShowsAndReturnsOnExit) {
    OwnAt(1005, 1);
    // The bar is already up before the screen opens, so this covers hiding a bar that was showing;
    // the second Show below covers one raised later.
    UIManager::Instance().Show(RoleScreenParts::HudPath);
    UIAdvancedRoleLevelChild* ui = Show(1005);
    ASSERT_NE(ui, nullptr);
    // Gives the opening and closing of screens half a second to finish before the bar is looked
    // up.
    Play(0.5);
    EXPECT_EQ(Showing<IBaseUI>(RoleScreenParts::HudPath), nullptr);
    UIManager::Instance().Show(RoleScreenParts::HudPath);
    Play(0.5);
    EXPECT_EQ(Showing<IBaseUI>(RoleScreenParts::HudPath), nullptr) << "another screen showed it";
    ui->button_Return->onClick().Invoke();
    Play(0.5);
    EXPECT_FALSE(ui->IsShowing());
    EXPECT_NE(Showing<IBaseUI>(RoleScreenParts::HudPath), nullptr);
}

}  // namespace
