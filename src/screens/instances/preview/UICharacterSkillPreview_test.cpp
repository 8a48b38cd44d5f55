/*
 * Drives the pop-up through its public entry point and checks the row table, the labels and pose,
 * the timing of the battle loop and the clean-up on close. Play(seconds) moves the clock forward,
 * and the steps are chosen to land between known events: the start at 0.5 s, the end of the
 * opening tweens, the cast 0.5 s after an install and the next install 1.5 s after it. PreviewRuns
 * tells a demonstration battle from any other, which the last test relies on.
 */
#include "screens/instances/preview/UICharacterSkillPreview.h"

#include <gtest/gtest.h>

#include "screens/instances/preview/SkillPreviewTest.h"

namespace {

TEST_F(SkillPreviewTest, RowsAreKeyedByTheSkillOfTheMainSeatsLevelUpToThreeOrOneAndKeptForTheSameRole) {
    struct Case {
        int role;
        std::vector<int> skills;
        std::vector<int> rows;
    };
    // Role 1005 takes rows 11, 13 and 14 and stops before row 15, which repeats level 9. Role 1001
    // does not evolve, so it takes row 12 and never reaches row 16.
    for (const Case& c : {Case{1005, {2005, 2006, 2007}, {11, 13, 14}}, Case{1001, {2001}, {12}}}) {
        UICharacterSkillPreview* ui = Open(c.role);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->mainRole, c.role);
        EXPECT_EQ(Keys(*ui), c.skills) << c.role;
        std::vector<int> rows;
        for (const auto& [skill, row] : ui->configDic) rows.push_back(row->ID);
        EXPECT_EQ(rows, c.rows) << c.role;
        ui->OnClickClose();
    }
    UICharacterSkillPreview* ui = Open(1001);
    // Emptying the table by hand makes a rebuild visible: had InitConfigs scanned again, row 12
    // would be back.
    ui->configDic.pop_back();
    ui->InitConfigs(1001);
    EXPECT_TRUE(ui->configDic.empty()) << "the same role builds nothing anew";
}

// The skill button of an activity's gacha tab opens the pop-up for the activity's featured
// role: the sample table gives each of them a battle to play.
TEST_F(SkillPreviewTest, TheSampleTableHasABattleForEveryActivitysFeaturedRole) {
    std::ifstream file(engine::testing::SampleDataDir() + "/csv/CharacterSkillPreviewConfig.csv");
    std::stringstream sample;
    sample << file.rdbuf();
    // Replaces the fixture's six rows with the whole sample file, header rows included.
    CharacterSkillPreviewConfig::SetString(sample.str());
    CharacterSkillPreviewConfig::SetValue();
    ASSERT_FALSE(CombinationActivityConfig::ConfigList().empty());
    for (const CombinationActivityConfig* activity : CombinationActivityConfig::ConfigList()) {
        UICharacterSkillPreview* ui = Open(activity->RoleID);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->configDic.size(), 1u) << "activity " << activity->ID;
        // Long enough for the 0.5 s start delay and the opening tweens, so the first battle should
        // be installed by then.
        Play(1.2);
        EXPECT_TRUE(PreviewRuns()) << "activity " << activity->ID;
        ui->OnClickClose();
    }
}

TEST_F(SkillPreviewTest, AnEvolvableRoleShowsThreeStagesWithTheFirstChosenAndAFrozenPose) {
    UICharacterSkillPreview* ui = Open(1005);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(On(ui->recTrans_Evolution));
    EXPECT_FALSE(On(ui->recTrans_NoEvolution));
    EXPECT_EQ(TextOf(ui->text_CharName), Formula::GetLanguage(CharacterManager::Instance().GetRoleConfig(1005)->Name));
    for (int i = 0; i < 3; ++i) {
        // The skills of levels 1, 5 and 9 have consecutive ids, so entry i shows skill 2005 + i.
        const SkillBaseConfig* skill = SkillBaseConfig::GetConfigByID(2005 + i);
        EXPECT_EQ(TextOf(ui->evolution[i].name), Formula::GetLanguage(skill->Name)) << i;
        EXPECT_EQ(On(ui->evolution[i].select), i == 0) << i;
    }
    engine::SkeletonPlayer* pose = Pose(*ui);
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->CurrentName(), "skill");
    EXPECT_FALSE(pose->GetCurrent(0)->loop);
    // Row 11 has 0.3, while the later stages have 0.7, so the value shows which row supplied the
    // pose.
    EXPECT_FLOAT_EQ(pose->GetCurrent(0)->trackTime, 0.3f) << "the first row's pose time";
    EXPECT_EQ(pose->timeScale, 0);
    EXPECT_EQ(ui->recTrans_CharPivot->anchorPosition(), engine::Vector2(10, -100));
    EXPECT_EQ(ui->recTrans_CharPivot->localScale(), engine::Vector3(2, 3, 1));

    // A stage chosen later moves the mark; the pose keeps the first row's time.
    Play(0.6);
    // The delayed start has already played skill 2005 by now, so this press is a real change of
    // skill.
    ui->evolution[2].button->Press();
    EXPECT_FALSE(On(ui->evolution[0].select));
    EXPECT_TRUE(On(ui->evolution[2].select));
    EXPECT_EQ(ui->curSkillId, 2007);
    ui->OnClickClose();

    ui = Open(1001);
    EXPECT_FALSE(On(ui->recTrans_Evolution));
    EXPECT_TRUE(On(ui->recTrans_NoEvolution));
    EXPECT_EQ(TextOf(ui->text_NoEvolutionSkillName), Formula::GetLanguage(SkillBaseConfig::GetConfigByID(2001)->Name));
    // The pivot is shared by both shows. A model destroyed later than at once would still be
    // counted here.
    EXPECT_EQ(ui->recTrans_CharPivot->childCount(), 1) << "the earlier model went at once";
    EXPECT_EQ(ui->recTrans_CharPivot->anchorPosition(), engine::Vector2(20, -120));
}

TEST_F(SkillPreviewTest, HalfASecondAfterShowTheLoopInstallsCastsAndReinstallsItsBattle) {
    UICharacterSkillPreview* ui = Open(1005);
    ASSERT_NE(ui, nullptr);
    Play(0.4);
    EXPECT_FALSE(PreviewRuns()) << "the start waits 0.5 s";
    // The start waits on unscaled time: a stopped clock does not hold it.
    engine::Time::SetTimeScale(0);
    // Brings the total to 0.6 s of unscaled time, past the 0.5 s delay, although scaled time stood
    // still for this step.
    Play(0.2);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(ui->curSkillId, 2005);
    EXPECT_TRUE(ui->playCor);
    Play(0.6);  // the "On" tweens play out first
    ASSERT_TRUE(PreviewRuns());

    engine::Camera* camera = SkillPreviewGameMgr::Instance().SceneCamera.get();
    ASSERT_NE(camera, nullptr);
    engine::RenderTexture* target = camera->targetTexture();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(ui->rawimage_Battle->texture(), target);
    const float h = static_cast<float>(target->height());
    // The band from -6 to 6 is the YViewRange that the fixture writes into its rows.
    const float a = camera->WorldToScreenPoint({0, -6, 0}).y, b = camera->WorldToScreenPoint({0, 6, 0}).y;
    const engine::Rect uv = ui->rawimage_Battle->uvRect();
    EXPECT_FLOAT_EQ(uv.x, 0);
    EXPECT_FLOAT_EQ(uv.y, a / h);
    EXPECT_FLOAT_EQ(uv.width, 1);
    EXPECT_FLOAT_EQ(uv.height, (b - a) / h);
    const engine::Vector2 size = ui->rawimage_Battle->uiRect()->sizeOffset();
    EXPECT_FLOAT_EQ(size.x, ui->OriginWidth);
    // The UV rect spans the full width, so the native size is the target's width by b - a; scaling
    // that to OriginWidth gives this height.
    EXPECT_FLOAT_EQ(size.y, ui->OriginWidth * (b - a) / static_cast<float>(target->width()));
    EXPECT_GT(ui->OriginWidth, 0);

    // This reference turns false once the scene root is destroyed, which shows that the battle was
    // really replaced; PreviewRuns alone could not tell the old battle from the new one.
    const engine::Ref<engine::Transform> first = SkillPreviewGameMgr::Instance().SceneRoot;
    PlayerContr* caster = SkillPreviewBattlePlayerMgr::Instance().GetPlayerById(1005);
    ASSERT_NE(caster, nullptr);
    EXPECT_TRUE(caster->m_skillMaxControlList.empty());
    // Lands after the cast at 0.5 s but before the next install at 1.5 s, so the raw caster
    // pointer still refers to a living player.
    Play(Launch + 0.1);
    EXPECT_FALSE(caster->m_skillMaxControlList.empty()) << "cast after the launch delay";
    // Passes the 1.5 s mark; from here on `caster` belongs to a battle that is gone and must not
    // be used.
    Play(Reset);
    EXPECT_FALSE(first) << "the next cycle tore the first battle down";
    EXPECT_TRUE(PreviewRuns());

    // The chosen stage is ignored; another restarts with its own battle.
    ui->evolution[0].button->Press();
    EXPECT_EQ(ui->curSkillId, 2005);
    ui->evolution[1].button->Press();
    EXPECT_EQ(ui->curSkillId, 2006);
    EXPECT_FALSE(PreviewRuns()) << "the old battle ends before the tweens play again";
    Play(0.6);
    EXPECT_TRUE(PreviewRuns());
}

TEST_F(SkillPreviewTest, ClosingAtAnyTimeLeavesNoBattleAndNoPicture) {
    struct Case {
        const char* when;
        double seconds;
    };
    // 0.3 s leaves the delayed start pending, 0.6 s falls after the start but before the first
    // install, and 1.5 s finds a battle installed.
    for (const Case& c : {Case{"before the start", 0.3}, Case{"while the tweens play", 0.6}, Case{"mid-cycle", 1.5}}) {
        UICharacterSkillPreview* ui = Open(1001);
        ASSERT_NE(ui, nullptr);
        Play(c.seconds);
        // Closes through the manager instead of the button, so OnClose has to do the whole
        // clean-up without OnClickClose.
        UIManager::Instance().CloseAll(false, false, false);
        EXPECT_FALSE(ui->IsShowing()) << c.when;
        EXPECT_FALSE(PreviewRuns()) << c.when;
        EXPECT_EQ(ui->rawimage_Battle->texture(), nullptr) << c.when;
        EXPECT_FALSE(ui->playCor) << c.when;
        EXPECT_EQ(ui->curSkillId, -1) << c.when;
        // Longer than the start delay and the tweens together, so a timer or loop left behind
        // would show itself.
        Play(2);
        EXPECT_FALSE(PreviewRuns()) << c.when << ": nothing pending starts later";
    }
}

TEST_F(SkillPreviewTest, APreviewOpenedOverAnotherBattleNeverEndsThatBattle) {
    InstallStage();
    ASSERT_TRUE(SGameManager::Instance().isInite);
    UICharacterSkillPreview* ui = Open(1001);
    // Gives the loop time to reach its install step while the main battle is running.
    Play(1.2);
    ui->OnClickClose();
    // StopPlay has a loop to stop here, yet it must not exit the battle underneath. The type check
    // below also rules out that the main battle was replaced.
    EXPECT_TRUE(SGameManager::Instance().isInite) << "only a demonstration battle is ended";
    EXPECT_EQ(SGameManager::Instance().CurBattleType, BattleTP::MainBattle);
}

}  // namespace
