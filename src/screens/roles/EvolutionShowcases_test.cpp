/*
 * Drives the equipment-unlock and skill-evolution showcases through the UI manager and checks what
 * a player would see and hear. Each test changes shared config rows or the role first, then opens
 * a screen, steps simulated frames and reads widgets, the audio history and the bar. That order
 * matters, because the screens take their content from the same singletons the tests write to. The
 * timing tests split the equipment sequence into a ramp, a model swap and a reveal, and the
 * closing tests reuse those times to interrupt it at chosen points.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/CharacterEquipmentConfig.h"
#include "config/CharacterSkillEvolutionConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/SkillBaseConfig.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/audio/AudioTestHooks.h"
#include "framework/Formula.h"
#include "screens/roles/ShowcaseTest.h"
#include "screens/roles/UIPassiveSkill.h"
#include "screens/roles/UIRoleEquipmentUnlock.h"
#include "screens/roles/UIRoleSkillEvolutionUp.h"
#include "ui/RoleModelStage.h"

namespace {

// The equipment unlock template's "before" background red and effect scale; the sequence
// takes its first step in the frame of the show.
constexpr float BeforeRed = 0.2f;
constexpr float VfxScale = 100;

/// Role 1006 of the sample: evolution level 2 and its equipment (503) both open at role
/// level 10; its screen models are "Prefabs/Role/Role1006ui" and "…ui_Equipment".
class EvolutionShowcaseTest : public ShowcaseTest {
protected:
    // The audio history is shared by the whole process, so without the reset the counts from
    // `Plays` would include clips of an earlier test.
    void SetUp() override {
        ShowcaseTest::SetUp();
        engine::AudioTestHooks::Reset();
    }
    // Counts history entries that match both the clip and the play call, so a stop of the same
    // clip adds nothing. The count grows over a test: a check for 0 followed by a check for 1
    // means one play in between.
    static int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& call : engine::AudioTestHooks::History())
            n += call.clip == clip && call.call == engine::AudioTestHooks::Call::Play;
        return n;
    }
    // Hands out the live table row, so a write through it changes what the role code reads at the
    // next level-up. The sample must contain the row, since the pointer is dereferenced directly.
    static CharacterSkillEvolutionConfig& SecondRow() {
        return *CharacterSkillEvolutionConfig::FindRow(CharacterManager::Instance().GetRoleConfig(1006, -1)->ID, 2);
    }
    /// Runs the loop until `seconds` have passed since `start`, in 0.05 s frames.
    static void PlayTo(double& clock, double seconds) {
        // The small tolerance absorbs rounding: ten additions of 0.05 can end just under 0.5, and
        // a plain comparison would then run an eleventh frame. The caller's clock is advanced too,
        // so later calls name absolute times: going from 0.5 to 0.75 runs five frames.
        while (clock + 1e-6 < seconds) {
            engine::Loop::Step(0.05);
            clock += 0.05;
        }
    }
};

// Raises the role from 9 to 10, where its equipment opens. With the second evolution row at 10
// both showcases are due and the evolution one wins; with it at 12 only the equipment one is due.
// Either way the passive-skill offer must appear only after the showcase has closed.
TEST_F(EvolutionShowcaseTest, ALevelUpOpensTheEvolutionShowcaseFirstAndTheEquipmentOneOtherwise) {
    const struct {
        int secondRowLevel;
        const char* opened;
        const char* notOpened;
    } cases[] = {
        {10, UIRoleSkillEvolutionUp::Path, UIRoleEquipmentUnlock::Path},
        {12, UIRoleEquipmentUnlock::Path, UIRoleSkillEvolutionUp::Path},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        SecondRow().UnlockRoleLevel = c.secondRowLevel;
        roll = 0;  // the level-up offers a passive skill, which waits for the showcase
        Own(1006).roleLevel = 9;
        CharacterManager::Instance().UpgradeRoleByID(1006);
        auto* ui = Showing<NuvoFramework::UI::Base::IBaseUI>(c.opened);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(Showing<NuvoFramework::UI::Base::IBaseUI>(c.notOpened), nullptr);
        EXPECT_EQ(Showing<UIPassiveSkill>(UIPassiveSkill::Path), nullptr);
        // Longer than the whole equipment sequence, which ends by 3.1 s, so the close is that of a
        // finished showcase.
        Play(3.5);
        UIManager::Instance().Close(c.opened);
        Play(0.5);
        auto* offer = Showing<UIPassiveSkill>(UIPassiveSkill::Path);
        ASSERT_NE(offer, nullptr) << "the follow-up ran";
        EXPECT_EQ(offer->roleID, 1006);
        UIManager::Instance().Close(UIPassiveSkill::Path, false, false);
        Play(0.5);
        CharacterManager::Instance().GetRoleInfo(1006)->roleLevel = 9;
    }
}

// Samples one sequence at fixed times: the ramp until about 1 s, the swap to the equipped model
// before 1.6 s, the reveal before 2.6 s and the mask fill before 3.1 s. The checks just before and
// after each step pin its place without demanding an exact frame.
TEST_F(EvolutionShowcaseTest, TheEquipmentUnlockPlaysItsSequenceOnTheFrameClock) {
    // The first entry opens at once, so the equipped look is the "_Equipment" model.
    CharacterEquipmentConfig& equip = *CharacterManager::Instance().GetCharacterEquipmentConfig(1006);
    equip.UnlockEntryRoleLevel[0] = 1;
    equip.UnlockEntryRuneNeed[0] = "1|0";
    Own(1006).roleLevel = 10;
    auto* ui = Open<UIRoleEquipmentUnlock>(UIRoleEquipmentUnlock::Path, {1006, std::function<void()>()});
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->model->name().find("Role1006ui"), 0u);
    EXPECT_EQ(Track0(ui->model.get()), "idle loop");
    EXPECT_FALSE(ui->button_Return->interactable());
    EXPECT_FALSE(Shown(ui->recTrans_BGAfter.get()));
    EXPECT_TRUE(Shown(ui->vfx_RoleEquipmentUnlock.get()));

    double clock = 0;
    PlayTo(clock, 0.5);
    // Halfway through a one-second ramp the red is 0.2 + 0.8 * 0.5 = 0.6 and the effect scale 100
    // + 100 * 0.5 = 150. One 0.05 s frame moves them by 0.04 and 5, so the tolerances of 0.06 and
    // 6 allow a drift of one frame.
    EXPECT_NEAR(ui->image_BGBefore->color().r, BeforeRed + (1 - BeforeRed) * 0.5f, 0.06f);
    EXPECT_NEAR(ui->vfx_RoleEquipmentUnlock->scale, VfxScale + (200 - VfxScale) * 0.5f, 6);
    EXPECT_LE(ui->ModelLerp(), 0.15f) << "the model waits half the effect";
    PlayTo(clock, 0.75);
    // The model's blend starts at about 0.5 s and takes half a second, so it is half done here.
    // One frame is worth 0.1 of it, which the tolerance of 0.15 covers.
    EXPECT_NEAR(ui->ModelLerp(), 0.5f, 0.15f);
    // Every ramp has reached its end but the swap has not come yet, hence no clip so far.
    PlayTo(clock, 1.2);
    EXPECT_FLOAT_EQ(ui->vfx_RoleEquipmentUnlock->scale, 200);
    EXPECT_FLOAT_EQ(ui->ModelLerp(), 1);
    EXPECT_EQ(Plays("Unlock"), 0);

    // The swap puts the background and effect back to their starting values and starts the
    // equipped model at full blend, which then fades to 0 by 2.6 s.
    PlayTo(clock, 1.6);
    EXPECT_FLOAT_EQ(ui->vfx_RoleEquipmentUnlock->scale, VfxScale);
    EXPECT_FLOAT_EQ(ui->image_BGBefore->color().r, BeforeRed);
    EXPECT_EQ(Plays("Unlock"), 1);
    ASSERT_TRUE(ui->model);
    EXPECT_NE(ui->model->name().find("_Equipment"), std::string::npos);
    EXPECT_FLOAT_EQ(ui->ModelLerp(), 1);
    EXPECT_TRUE(Shown(ui->vfx_RoleUnlockSkin.get()));
    EXPECT_FALSE(Shown(ui->vfx_RoleEquipmentUnlock.get()));
    EXPECT_EQ(ui->recTrans_char->transform()->childCount(), 1) << "the plain model went back";
    EXPECT_FALSE(ui->button_Return->interactable());

    // The reveal enables the return button, while the mask is still filling: its fill is below 1
    // here and complete half a second later.
    PlayTo(clock, 2.6);
    EXPECT_FLOAT_EQ(ui->ModelLerp(), 0);
    EXPECT_EQ(Track0(ui->model.get()), "skill once");
    EXPECT_TRUE(Shown(ui->recTrans_BGAfter.get()));
    EXPECT_FALSE(Shown(ui->vfx_RoleUnlockSkin.get()));
    EXPECT_EQ(ui->text_Name->text(), Formula::GetLanguage(equip.Name));
    EXPECT_EQ(ui->text_Desc->text(), Formula::GetLanguage(equip.EntryDesc.front()));
    EXPECT_TRUE(ui->button_Return->interactable());
    EXPECT_LT(ui->image_Mask2->fillAmount(), 1);
    PlayTo(clock, 3.1);
    EXPECT_FLOAT_EQ(ui->image_Mask2->fillAmount(), 1);
}

TEST_F(EvolutionShowcaseTest, ClosingTheShowcasesReleasesTheModelThenRunsTheFollowUpThenTheBar) {
    for (const char* path : {UIRoleEquipmentUnlock::Path, UIRoleSkillEvolutionUp::Path}) {
        SCOPED_TRACE(path);
        Own(1006).roleLevel = 10;
        std::vector<std::string> order;
        // Declared before the screen opens because the follow-up captures it by reference, while
        // the screen pointer it needs exists only afterwards. It must be assigned before the
        // return button is invoked, since calling an empty std::function throws.
        std::function<bool()> holdsModel;
        auto* ui = Open<NuvoFramework::UI::Base::IBaseUI>(path, {1006, std::function<void()>([&] {
                                                                   order.push_back(holdsModel() ? "model kept" : "model gone");
                                                                   order.push_back(HudShowing() ? "bar up" : "bar down");
                                                               })});
        ASSERT_NE(ui, nullptr);
        // The equipment showcase enables its return button only late in the sequence, so the click
        // waits until that is over.
        Play(3.5);
        EXPECT_FALSE(HudShowing());
        // The path decides which cast succeeds: exactly one of the two pointers is set in each
        // pass, and the conditionals below rely on that.
        auto* unlock = dynamic_cast<UIRoleEquipmentUnlock*>(ui);
        auto* evolution = dynamic_cast<UIRoleSkillEvolutionUp*>(ui);
        holdsModel = [unlock, evolution] { return bool(unlock ? unlock->model : evolution->model); };
        ASSERT_TRUE(holdsModel());
        (unlock ? unlock->button_Return : evolution->button_Return)->onClick().Invoke();
        Play(0.5);
        // Comparing the whole list also proves that the follow-up ran exactly once. It saw the bar
        // still down, and the bar is up only after it.
        EXPECT_EQ(order, (std::vector<std::string>{"model gone", "bar down"}));
        EXPECT_TRUE(HudShowing());
        // A second close runs nothing more.
        UIManager::Instance().Show(path, {1006, std::function<void()>()});
        UIManager::Instance().Close(path, false, false);
        // The second show passes an empty callback, so further entries could come only from the
        // first callback being kept and run again.
        EXPECT_EQ(order.size(), 2u);
    }
}

TEST_F(EvolutionShowcaseTest, ShownWithoutArgumentsTheyCloseAtOnceAndLeaveTheBar) {
    for (const char* path : {UIRoleEquipmentUnlock::Path, UIRoleSkillEvolutionUp::Path}) {
        SCOPED_TRACE(path);
        UIManager::Instance().Show(path);
        Play(0.3);
        EXPECT_EQ(Showing<NuvoFramework::UI::Base::IBaseUI>(path), nullptr);
        EXPECT_EQ(Plays("Unlock"), 0);
        EXPECT_TRUE(HudShowing());
    }
}

TEST_F(EvolutionShowcaseTest, AnEquipmentUnlockClosedHalfWayStopsItsSequence) {
    Own(1006).roleLevel = 10;
    auto* ui = Open<UIRoleEquipmentUnlock>(UIRoleEquipmentUnlock::Path, {1006, std::function<void()>()});
    ASSERT_NE(ui, nullptr);
    // The ramp is well under way at 0.7 s, with the red near 0.76 and the scale near 170, so
    // finding the starting values after the close proves that they were reset.
    Play(0.7);
    UIManager::Instance().Close(UIRoleEquipmentUnlock::Path, false, false);
    EXPECT_FLOAT_EQ(ui->image_BGBefore->color().r, BeforeRed) << "put back as it was";
    EXPECT_FLOAT_EQ(ui->vfx_RoleEquipmentUnlock->scale, VfxScale);
    // Long enough for the rest of the sequence, so a step left scheduled would have played the
    // clip and added a model.
    Play(3);
    EXPECT_EQ(Plays("Unlock"), 0) << "the equipped model never came";
    EXPECT_FALSE(ui->model);
    EXPECT_EQ(ui->recTrans_char->transform()->childCount(), 0);

    // The late step of a sequence closed after the swap is cancelled too.
    ui = Open<UIRoleEquipmentUnlock>(UIRoleEquipmentUnlock::Path, {1006, std::function<void()>()});
    // This time lies between the swap, done by 1.6 s, and the reveal, done by 2.6 s. Two more
    // seconds would expose a reveal that was still pending.
    Play(1.8);
    UIManager::Instance().Close(UIRoleEquipmentUnlock::Path, false, false);
    Play(2);
    EXPECT_FALSE(Shown(ui->recTrans_BGAfter.get()));
    EXPECT_EQ(ui->recTrans_char->transform()->childCount(), 0);
}

TEST_F(EvolutionShowcaseTest, TheEvolutionShowcaseShowsTheSkillAttackAndThePreviewsOfLevelsOneFiveAndNine) {
    std::string rows = "h\nh\nh\n";
    // Levels 1 to 4 use skill 2006, 5 to 8 use 2007 and 9 uses 2005, so the previews of levels 1,
    // 5 and 9 must show three different names. The sixth column is 1 for the first level and 10 *
    // (k - 1) after it: level 2 gets 10, the role's level in this test, and level 3 gets 20.
    for (int k = 1; k <= 9; ++k) {
        const int skill = k < 5 ? 2006 : k < 9 ? 2007 : 2005;
        rows += std::to_string(600 + k) + ",1006," + std::to_string(k) + ",0," + std::to_string(skill) + "," +
                std::to_string(k == 1 ? 1 : 10 * (k - 1)) + ",0,0,0,105,5\n";
    }
    CharacterSkillEvolutionConfig::SetString(rows);
    CharacterSkillEvolutionConfig::SetValue();
    Own(1006).roleLevel = 10;
    auto* ui = Open<UIRoleSkillEvolutionUp>(UIRoleSkillEvolutionUp::Path, {1006, std::function<void()>()});
    ASSERT_NE(ui, nullptr);
    // Unlike the equipment showcase, this one plays its clip and accepts the return button as soon
    // as it opens.
    EXPECT_EQ(Plays("Unlock"), 1);
    EXPECT_FALSE(HudShowing());
    EXPECT_TRUE(ui->button_Return->interactable());
    EXPECT_EQ(Track0(ui->model.get()), "skill once");
    const int skills[] = {2006, 2007, 2005};
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(ui->previews[n].text_Name->text(), Formula::GetLanguage(SkillBaseConfig::GetConfigByID(skills[n])->Name)) << n;
    // The role has reached evolution level 2, which in these rows still uses the skill of level 1.
    EXPECT_EQ(ui->skillInfo.text_Name->text(), Formula::GetLanguage(SkillBaseConfig::GetConfigByID(2006)->Name));
    CharacterManager& roles = CharacterManager::Instance();
    // The expected gain is the difference between two results of the same role method, so the test
    // follows the sample's numbers without repeating the attack formula.
    const std::int64_t a = roles.CountAttack(1006, 10, -1), b = roles.CountAttack(1006, 11, -1);
    EXPECT_EQ(ui->text_Attack->text(), Formula::FormatNumber(static_cast<double>(a)));
    EXPECT_EQ(ui->text_AddAttack->text(), "+" + Formula::FormatNumber(static_cast<double>(b - a)));
    EXPECT_NE(std::find(byLang.begin(), byLang.end(), "Image_NameGrade=jingjiechengg"), byLang.end());
}

}  // namespace
