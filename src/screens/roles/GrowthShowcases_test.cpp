/*
 * Drives the showcases for a rank-up, an unlocked role and a star-up from opening to closing. Each
 * test opens a screen directly or through the role manager, lets time pass with Play, and taps the
 * return button. Along the way they check what a screen must give back: the HUD bar, the model and
 * the pooled skill copy. The timing of each hand-back differs between the screens, so the order of
 * taps, Play calls and checks matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/battledata/BattleSkillData.h"
#include "data/battledata/LevelDataPool.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/audio/AudioTestHooks.h"
#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Template.h"
#include "framework/Formula.h"
#include "screens/roles/ShowcaseTest.h"
#include "screens/roles/UIPassiveSkill.h"
#include "screens/roles/UIRoleLevelChildStarup.h"
#include "screens/roles/UIRoleLevelUnlock.h"
#include "screens/roles/UIRoleRankUp.h"

namespace {

// Sample data: role 1001 ("阿福", quality 1 "普通") has two stars, a star-up at level 10,
// main skill 2001 ("绝技1", 15 s) and normal attack 2101; attack 25, level and star
// coefficients 0.1 and 0.2.
class GrowthShowcaseTest : public ShowcaseTest {
protected:
    static bool Playing(const std::string& clip) {
        // Searches the whole recorded history, so it also finds a clip that has already ended.
        for (const auto& call : engine::AudioTestHooks::History())
            if (call.clip == clip && call.call == engine::AudioTestHooks::Call::Play) return true;
        return false;
    }
    /// A UI model (of role 1001 at star 0, or 1101 at star 1) with a skeleton of the two
    /// poses the showcases play.
    static void AddModel(const std::string& name) {
        // The skill pose lasts 0.5 and the idle pose 1; the time steps in the tests below depend
        // on these lengths.
        engine::AssetTestHooks::Add("Prefabs/Role/" + name, engine::Template::FromJson(name, R"({
          "name": "model",
          "children": [{"name": "Ani", "components": [{"type": "UiSkeletonPlayer", "skeleton": {"animations": [
            {"name": "idle", "duration": 1}, {"name": "skill", "duration": 0.5}]}}]}]})"));
    }
    // Exactly one match is required, so a title set twice fails as well.
    bool Titled(const std::string& line) const { return std::count(byLang.begin(), byLang.end(), line) == 1; }
};

TEST_F(GrowthShowcaseTest, ShownWithoutArgumentsTheyCloseAtOnceWithoutASound) {
    for (const char* path : {UIRoleRankUp::Path, UIRoleLevelUnlock::Path}) {
        SCOPED_TRACE(path);
        UIManager::Instance().Show(path);
        EXPECT_EQ(Showing<NuvoFramework::UI::Base::IBaseUI>(path), nullptr);
        EXPECT_FALSE(Playing("Unlock"));
        EXPECT_TRUE(HudShowing());
    }
}

TEST_F(GrowthShowcaseTest, AStarGainedThroughTheRoleManagerOpensTheRankUpShowcase) {
    AddModel("Role1101ui");
    RoleInfo& role = Own(1001);
    // One level short of the star-up at 10, so a single upgrade brings the star.
    role.roleLevel = 9;
    CharacterManager::Instance().UpgradeRoleByID(1001);  // level 10: the star-up
    ASSERT_EQ(role.Star, 1);
    auto* ui = Showing<UIRoleRankUp>(UIRoleRankUp::Path);
    ASSERT_NE(ui, nullptr);
    // Shorter than the skill pose of 0.5, so that pose is still playing when the track is checked
    // below.
    Play(0.3);
    EXPECT_FALSE(HudShowing());
    EXPECT_TRUE(Playing("Unlock"));
    EXPECT_EQ(ui->roleID, 1001);
    // The row stores the star plus one, so star 1 reads as 2.
    EXPECT_EQ(ui->exCom_Star->_id, 2);
    EXPECT_EQ(ui->skillInfo.text_Name->text(), "绝技1");
    EXPECT_EQ(ui->skillInfo.text_Time->text(), "15秒");
    EXPECT_EQ(ui->skillInfo.text_Des->text(), "对前方敌人造成200点伤害");
    // The expected texts come from the role manager's own figures: the attack at level 10, and
    // what level 11 would add to it.
    const auto attack = [](int level) { return CharacterManager::Instance().CountAttack(1001, level, -1); };
    EXPECT_EQ(ui->text_Attack->text(), Formula::FormatNumber(static_cast<double>(attack(10))));
    EXPECT_EQ(ui->text_AddAttack->text(), "+" + Formula::FormatNumber(static_cast<double>(attack(11) - attack(10))));
    EXPECT_TRUE(Titled("Image_NameGrade=jingjiechengg"));
    // The copy is already back while the screen is still open; it was needed only to fill the
    // texts.
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(2001), 1u) << "the skill copy went back";

    ASSERT_TRUE(ui->model);
    EXPECT_EQ(ui->model->transform()->parent(), ui->recTrans_char.get());
    EXPECT_EQ(Track0(ui->model.get()), "skill once") << "the skill pose before any idling";
    // Brings the total to 0.8, past the end of the skill pose, so the idle loop has taken over.
    Play(0.5);
    EXPECT_EQ(Track0(ui->model.get()), "idle loop");

    // A second reference is kept so that the end of the object itself can be seen, and not just a
    // cleared field of the screen.
    const engine::Ref<engine::SceneObject> model = ui->model;
    ui->button_Return->onClick().Invoke();
    Play(0.5);
    EXPECT_FALSE(ui->IsShowing());
    EXPECT_FALSE(model) << "the model went back";
    EXPECT_TRUE(HudShowing());
    EXPECT_EQ(Showing<UIPassiveSkill>(UIPassiveSkill::Path), nullptr) << "no passive skill was offered";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GrowthShowcaseTest, TheRankUpRunsItsFollowUpOnceWhenItClosesThenReopensTheBar) {
    Own(1001);
    std::vector<bool> runs;  // whether the bar was back when the follow-up ran
    // Records the state of the bar at the moment of the call, which a check after closing could
    // not tell. The expected false means the follow-up runs before the bar returns.
    std::function<void()> followUp = [&runs] { runs.push_back(HudShowing()); };
    auto* ui = Open<UIRoleRankUp>(UIRoleRankUp::Path, {1001, followUp});
    Play(0.5);
    ui->button_Return->onClick().Invoke();
    Play(0.5);
    EXPECT_EQ(runs, std::vector<bool>{false});
    EXPECT_TRUE(HudShowing());

    // The second opening brings an empty follow-up. If the first one were still stored, the count
    // would rise to 2.
    Open<UIRoleRankUp>(UIRoleRankUp::Path, {1001, std::function<void()>()});
    Play(0.5);
    ui->button_Return->onClick().Invoke();
    Play(0.5);
    EXPECT_EQ(runs.size(), 1u) << "a follow-up runs once and is forgotten";
}

TEST_F(GrowthShowcaseTest, APassiveSkillOfferedWithTheStarOpensAfterTheShowcase) {
    // With this roll the star-up brings a passive skill offer, unlike the otherwise similar
    // upgrade in the rank-up test.
    roll = 0;
    RoleInfo& role = Own(1001);
    role.roleLevel = 9;
    CharacterManager::Instance().UpgradeRoleByID(1001);
    auto* ui = Showing<UIRoleRankUp>(UIRoleRankUp::Path);
    ASSERT_NE(ui, nullptr);
    // The offer must not cover the showcase; it opens only once the return tap has closed it.
    EXPECT_EQ(Showing<UIPassiveSkill>(UIPassiveSkill::Path), nullptr) << "the offer waits for the showcase";
    Play(0.5);
    ui->button_Return->onClick().Invoke();
    Play(0.5);
    auto* offer = Showing<UIPassiveSkill>(UIPassiveSkill::Path);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->roleID, 1001);
}

TEST_F(GrowthShowcaseTest, TheUnlockShowcaseShowsTheRoleAndGivesTheBarBackWhenLeft) {
    AddModel("Role1001ui");
    Own(1001);
    auto* ui = Open<UIRoleLevelUnlock>(UIRoleLevelUnlock::Path, {1001});
    ASSERT_NE(ui, nullptr);
    Play(0.3);
    EXPECT_FALSE(HudShowing());
    EXPECT_TRUE(Playing("Unlock"));
    EXPECT_EQ(ui->text_Name->text(), "阿福");
    EXPECT_EQ(ui->text_Des->text(), "阿福守护着家园。");
    EXPECT_EQ(ui->text_Grade->text(), "普通");
    EXPECT_EQ(ui->text_Grade->color(), (engine::Color{0x9E / 255.0f, 0x9E / 255.0f, 0x9E / 255.0f, 1}));
    EXPECT_TRUE(Titled("Image_unlockTitle=yijiesuo"));
    ASSERT_TRUE(ui->model);
    EXPECT_EQ(Track0(ui->model.get()), "skill once");

    // No time passes between the tap and the next check, so the bar must return at once and not
    // when the closing ends.
    ui->button_Return->onClick().Invoke();
    EXPECT_TRUE(HudShowing()) << "the bar comes back as the player leaves";
    EXPECT_FALSE(ui->button_Return->interactable()) << "a second tap while it closes does nothing";
    Play(0.5);
    EXPECT_FALSE(ui->IsShowing());
    EXPECT_FALSE(ui->model);
}

TEST_F(GrowthShowcaseTest, TheStarUpShowcaseShowsTheAttackTheLevelsAddedWhenAWholePoint) {
    // The gain is the coefficient times the levels above 1: 0.25 times 2 is 0.5, which rounds to
    // 0.
    EXPECT_EQ(UIRoleLevelChildStarup::AttackGain(0.25f, 0, 0, 3), 0) << "0.5 rounds to even";
    EXPECT_EQ(UIRoleLevelChildStarup::AttackGain(0.25f, 0, 0, 7), 2) << "1.5 rounds to even";
    EXPECT_EQ(UIRoleLevelChildStarup::AttackGain(0.25f, 0, 0, 11), 2) << "2.5 rounds to even";
    // Star 1 adds its coefficient: 0.1 plus 0.2 makes 0.3, and ten levels give 3.
    EXPECT_EQ(UIRoleLevelChildStarup::AttackGain(0.1f, 0.2f, 1, 11), 3);

    RoleInfo& role = Own(1001);
    struct Case {
        int level;
        const char* gain;  // null: hidden
    };
    // At star 0 only the 0.1 counts: level 6 gives 0.5, rounded to 0 and hidden; level 16 gives
    // 1.5 and level 26 gives 2.5, both rounded to 2; level 36 gives 3.5, rounded to 4.
    const Case cases[] = {{1, nullptr}, {6, nullptr}, {16, "+2"}, {26, "+2"}, {36, "+4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Set directly and not through an upgrade, so the star stays at 0 and no other showcase
        // opens.
        role.roleLevel = c.level;
        auto* ui = Open<UIRoleLevelChildStarup>(UIRoleLevelChildStarup::Path, {1001});
        ASSERT_NE(ui, nullptr);
        // The main figure stays at the base attack for every level; only the gain beside it
        // changes.
        EXPECT_EQ(ui->text_Attack->text(), "25");
        EXPECT_EQ(Shown(ui->text_AddAttack.get()), c.gain != nullptr);
        if (c.gain) {
            EXPECT_EQ(ui->text_AddAttack->text(), c.gain);
        }
        EXPECT_EQ(ui->skillInfo.text_Name->text(), "绝技1");
        // This screen keeps its copy until it closes, whereas the rank-up gives it back while
        // open. Each pass must therefore return it before the next one starts.
        EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(2001), 0u) << "held while shown";
        ui->button_Return->onClick().Invoke();
        EXPECT_FALSE(ui->button_Return->interactable());
        Play(0.5);
        EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(2001), 1u) << "returned when closed";
    }
    EXPECT_TRUE(HudShowing()) << "the star-up showcase leaves the bar alone";
    EXPECT_FALSE(Playing("Unlock"));
}

}  // namespace
