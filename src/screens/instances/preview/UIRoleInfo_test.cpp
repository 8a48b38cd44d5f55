/*
 * Opens the role pop-up through the UIManager and checks what it paints, how its model passes from
 * skill to idle, and what it gives back on close. The fixture prepares the hub and registers a
 * small model template; the first two tests then edit the skill's config row before calling Open.
 * Log checks depend on clearing the console just before the step they watch.
 */
#include "screens/instances/preview/UIRoleInfo.h"

#include <gtest/gtest.h>

#include "config/SkillBaseConfig.h"
#include "data/roles/SkillManager.h"
#include "data/battledata/BattleSkillData.h"
#include "data/battledata/LevelDataPool.h"
#include "engine/anim/SkeletonPlayer.h"
#include "screens/instances/InstanceHubTest.h"

namespace {

/// The pop-up for owned role 1001, whose main skill is 2001 ("Deals {0} damage ...").
class RoleInfoTest : public InstanceHubTest {
protected:
    static constexpr int Skill = 2001;
    void SetUp() override {
        SetUpHub({});
        engine::AssetTestHooks::Add("Prefabs/Role/Role1001ui", engine::Template::FromJson("Role1001ui", R"({
          "name": "Model", "children": [{"name": "Ani", "components": [{"type": "UiSkeletonPlayer", "skeleton":
          {"animations": [{"name": "idle", "duration": 1}, {"name": "skill", "duration": 0.5}]}}]}]})"));
    }
    // Null when Show yields no screen or one of another type.
    static UIRoleInfo* Open(int role = 1001) {
        return dynamic_cast<UIRoleInfo*>(UIManager::Instance().Show(UIRoleInfo::Path, {role}));
    }
};

TEST_F(RoleInfoTest, ATextWithoutPlaceholdersShowsUnchangedAndTheModelIdlesAfterOneSkill) {
    // The sample skill data carries no level values, so the text must need none.
    SkillBaseConfig& skill = *SkillBaseConfig::GetConfigByID(Skill);
    // The description takes the name's text id, so both fields must end up with the same words.
    skill.Des = skill.Name;
    engine::Console::ClearLines();
    UIRoleInfo* ui = Open();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->maxSkillData) << "the copy at the role's star";
    EXPECT_EQ(TextOf(ui->text_Des), Formula::GetLanguage(skill.Name));
    EXPECT_FALSE(Logged("策划！！！文本ID"));
    EXPECT_EQ(TextOf(ui->text_Name), Formula::GetLanguage(skill.Name));

    ASSERT_TRUE(ui->model);
    EXPECT_EQ(ui->model->transform()->parent(), ui->recTrans_char.get());
    auto* skeleton = ui->model->GetComponentInChildren<engine::SkeletonPlayer>(true);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->CurrentName(), "skill");
    EXPECT_FALSE(skeleton->GetCurrent(0)->loop);
    // The skill clip lasts 0.5 seconds and does not loop, so a step of 0.6 passes its end and the
    // looping idle must have taken over.
    skeleton->Advance(0.6f);
    EXPECT_EQ(skeleton->CurrentName(), "idle");
    EXPECT_TRUE(skeleton->GetCurrent(0)->loop);
}

TEST_F(RoleInfoTest, AFormatThatDoesNotFitShowsRawWithTheDesignersError) {
    SkillBaseConfig& skill = *SkillBaseConfig::GetConfigByID(Skill);
    skill.Des = 640004;  // four placeholders
    engine::Console::ClearLines();
    UIRoleInfo* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(TextOf(ui->text_Des), Formula::GetLanguage(640004));
    EXPECT_TRUE(Logged("策划！！！文本ID640004错误！"));
    EXPECT_TRUE(ui->IsShowing()) << "the pop-up stays usable";
}

TEST_F(RoleInfoTest, TheSkillCopyGoesBackOnceAndTheModelWithIt) {
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(Skill), 0u);
    UIRoleInfo* ui = Open();
    ASSERT_TRUE(ui->maxSkillData);
    // This separate handle shows that the model itself is gone after the close, not merely that
    // the screen dropped its own reference.
    const engine::Ref<engine::SceneObject> model = ui->model;
    engine::Console::ClearLines();
    ui->button_Return->Press();
    Play(0.5);
    EXPECT_FALSE(ui->IsShowing());
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(Skill), 1u);
    EXPECT_FALSE(ui->maxSkillData);
    EXPECT_FALSE(model);
    // Closing a screen that is already closed must not hand the skill copy to the pool again.
    UIManager::Instance().Close(UIRoleInfo::Path, false, false, true);
    EXPECT_FALSE(Logged("returned twice"));

    // A second show takes the spare back; the close-all that spares fixed screens keeps it.
    Open();
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(Skill), 0u);
    UIManager::Instance().CloseAll(false, false, false);
    EXPECT_TRUE(ui->IsShowing());
}

}  // namespace
