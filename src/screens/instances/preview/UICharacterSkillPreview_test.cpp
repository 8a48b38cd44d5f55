#include "screens/instances/preview/UICharacterSkillPreview.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "battle/characters/PlayerContr.h"
#include "battle/modes/preview/SkillPreviewBattlePlayerMgr.h"
#include "battle/modes/preview/SkillPreviewGameMgr.h"
#include "config/CharacterSkillEvolutionConfig.h"
#include "config/CharacterSkillPreviewConfig.h"
#include "config/CombinationActivityConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/SkillBaseConfig.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/assets/RenderTexture.h"
#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "screens/instances/InstanceHubTest.h"

namespace {

/// The pop-up over the sample battle scene. Role 1005 evolves (levels 1, 5 and 9 stand for
/// skills 2005, 2006 and 2007) and has four preview rows; role 1001 does not and has two.
class SkillPreviewTest : public InstanceHubTest {
protected:
    void SetUp() override {
        SetUpHub({});
        CharacterSkillEvolutionConfig::SetString("h\nh\nh\n1,1005,1,0,2005,1,0,0,0,104,0\n"
                                                 "2,1005,5,1,2006,10,0,10,5,104,5\n"
                                                 "3,1005,9,2,2007,20,2007,20,10,104,10\n");
        CharacterSkillEvolutionConfig::SetValue();
        // Row 1 of the sample table with its head changed: id, role, seat, the seat's
        // evolution level, pivot, delays and the frozen pose's time.
        const std::string head = SampleRow(rest_);
        auto row = [this](int id, int role, int level, const char* anchor, const char* scale, float aniDelay) {
            std::ostringstream s;
            const int site = role == 1005 ? 0 : 2;
            s << id << ',' << role << ',' << anchor << ',' << scale << ',' << site << ',' << Launch << ',' << Reset
              << ',' << aniDelay << ",1,-6;6,SceneMain/Stage/Stage1,0|1005;2|1001,0|30;2|20,0|3;2|2," << site << '|'
              << level << rest_ << "\n";
            return s.str();
        };
        CharacterSkillPreviewConfig::SetString(head + row(11, 1005, 1, "10;-100", "2;3", 0.3f) +
                                               row(12, 1001, 1, "20;-120", "1;1", 0.4f) +
                                               row(13, 1005, 5, "30;-130", "1;1", 0.7f) +
                                               row(14, 1005, 9, "40;-140", "1;1", 0.7f) +
                                               row(15, 1005, 9, "50;-150", "1;1", 0.7f) +
                                               row(16, 1001, 1, "60;-160", "1;1", 0.7f));
        CharacterSkillPreviewConfig::SetValue();
        for (const char* role : {"Role1005ui", "Role1001ui"})
            engine::AssetTestHooks::Add(std::string("Prefabs/Role/") + role, engine::Template::FromJson(role, R"({
              "name": "Model", "children": [{"name": "Ani", "components": [{"type": "UiSkeletonPlayer", "skeleton":
              {"animations": [{"name": "idle", "duration": 1}, {"name": "skill", "duration": 2}]}}]}]})"));
    }
    void TearDown() override {
        SGameManager::Instance().Exit();
        InstanceHubTest::TearDown();
    }
    /// The three header rows of the sample table; `rest` gets row 1 after its 15th column.
    static std::string SampleRow(std::string& rest) {
        const char* dir = std::getenv("HD_DATA_DIR");
        std::ifstream file(std::string(dir ? dir : "data") + "/csv/CharacterSkillPreviewConfig.csv");
        std::string head, line;
        for (int i = 0; i < 3 && std::getline(file, line); ++i) head += line + "\n";
        std::getline(file, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t at = 0;
        for (int i = 0; i < 15; ++i) at = line.find(',', at) + 1;
        rest = line.substr(at - 1);
        return head;
    }
    static UICharacterSkillPreview* Open(int role) {
        UICharacterSkillPreview::Show(role);
        return dynamic_cast<UICharacterSkillPreview*>(UIManager::Instance().GetUIByName(UICharacterSkillPreview::Path));
    }
    static bool PreviewRuns() {
        return SGameManager::Instance().isInite &&
               SGameManager::Instance().CurGameMsg == &SkillPreviewGameMgr::Instance();
    }
    static std::vector<int> Keys(const UICharacterSkillPreview& ui) {
        std::vector<int> keys;
        for (const auto& [skill, row] : ui.configDic) keys.push_back(skill);
        return keys;
    }
    static engine::SkeletonPlayer* Pose(const UICharacterSkillPreview& ui) {
        engine::Transform* pivot = ui.recTrans_CharPivot.get();
        return pivot && pivot->childCount() > 0
                   ? pivot->GetChild(0)->gameObject()->GetComponentInChildren<engine::SkeletonPlayer>(true)
                   : nullptr;
    }
    static constexpr float Launch = 0.5f;
    static constexpr float Reset = 1.0f;
    std::string rest_;
};

TEST_F(SkillPreviewTest, RowsAreKeyedByTheSkillOfTheMainSeatsLevelUpToThreeOrOneAndKeptForTheSameRole) {
    struct Case {
        int role;
        std::vector<int> skills;
        std::vector<int> rows;
    };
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
    ui->configDic.pop_back();
    ui->InitConfigs(1001);
    EXPECT_TRUE(ui->configDic.empty()) << "the same role builds nothing anew";
}

// The skill button of an activity's gacha tab opens the pop-up for the activity's featured
// role: the sample table gives each of them a battle to play.
TEST_F(SkillPreviewTest, TheSampleTableHasABattleForEveryActivitysFeaturedRole) {
    const char* dir = std::getenv("HD_DATA_DIR");
    std::ifstream file(std::string(dir ? dir : "data") + "/csv/CharacterSkillPreviewConfig.csv");
    std::stringstream sample;
    sample << file.rdbuf();
    CharacterSkillPreviewConfig::SetString(sample.str());
    CharacterSkillPreviewConfig::SetValue();
    ASSERT_FALSE(CombinationActivityConfig::ConfigList().empty());
    for (const CombinationActivityConfig* activity : CombinationActivityConfig::ConfigList()) {
        UICharacterSkillPreview* ui = Open(activity->RoleID);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->configDic.size(), 1u) << "activity " << activity->ID;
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
        const SkillBaseConfig* skill = SkillBaseConfig::GetConfigByID(2005 + i);
        EXPECT_EQ(TextOf(ui->evolution[i].name), Formula::GetLanguage(skill->Name)) << i;
        EXPECT_EQ(On(ui->evolution[i].select), i == 0) << i;
    }
    engine::SkeletonPlayer* pose = Pose(*ui);
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->CurrentName(), "skill");
    EXPECT_FALSE(pose->GetCurrent(0)->loop);
    EXPECT_FLOAT_EQ(pose->GetCurrent(0)->trackTime, 0.3f) << "the first row's pose time";
    EXPECT_EQ(pose->timeScale, 0);
    EXPECT_EQ(ui->recTrans_CharPivot->anchorPosition(), engine::Vector2(10, -100));
    EXPECT_EQ(ui->recTrans_CharPivot->localScale(), engine::Vector3(2, 3, 1));

    // A stage chosen later moves the mark; the pose keeps the first row's time.
    Play(0.6);
    ui->evolution[2].button->Press();
    EXPECT_FALSE(On(ui->evolution[0].select));
    EXPECT_TRUE(On(ui->evolution[2].select));
    EXPECT_EQ(ui->curSkillId, 2007);
    ui->OnClickClose();

    ui = Open(1001);
    EXPECT_FALSE(On(ui->recTrans_Evolution));
    EXPECT_TRUE(On(ui->recTrans_NoEvolution));
    EXPECT_EQ(TextOf(ui->text_NoEvolutionSkillName), Formula::GetLanguage(SkillBaseConfig::GetConfigByID(2001)->Name));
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
    const float a = camera->WorldToScreenPoint({0, -6, 0}).y, b = camera->WorldToScreenPoint({0, 6, 0}).y;
    const engine::Rect uv = ui->rawimage_Battle->uvRect();
    EXPECT_FLOAT_EQ(uv.x, 0);
    EXPECT_FLOAT_EQ(uv.y, a / h);
    EXPECT_FLOAT_EQ(uv.width, 1);
    EXPECT_FLOAT_EQ(uv.height, (b - a) / h);
    const engine::Vector2 size = ui->rawimage_Battle->uiRect()->sizeOffset();
    EXPECT_FLOAT_EQ(size.x, ui->OriginWidth);
    EXPECT_FLOAT_EQ(size.y, ui->OriginWidth * (b - a) / static_cast<float>(target->width()));
    EXPECT_GT(ui->OriginWidth, 0);

    const engine::Ref<engine::Transform> first = SkillPreviewGameMgr::Instance().SceneRoot;
    PlayerContr* caster = SkillPreviewBattlePlayerMgr::Instance().GetPlayerById(1005);
    ASSERT_NE(caster, nullptr);
    EXPECT_TRUE(caster->m_skillMaxControlList.empty());
    Play(Launch + 0.1);
    EXPECT_FALSE(caster->m_skillMaxControlList.empty()) << "cast after the launch delay";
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
    for (const Case& c : {Case{"before the start", 0.3}, Case{"while the tweens play", 0.6}, Case{"mid-cycle", 1.5}}) {
        UICharacterSkillPreview* ui = Open(1001);
        ASSERT_NE(ui, nullptr);
        Play(c.seconds);
        UIManager::Instance().CloseAll(false, false, false);
        EXPECT_FALSE(ui->IsShowing()) << c.when;
        EXPECT_FALSE(PreviewRuns()) << c.when;
        EXPECT_EQ(ui->rawimage_Battle->texture(), nullptr) << c.when;
        EXPECT_FALSE(ui->playCor) << c.when;
        EXPECT_EQ(ui->curSkillId, -1) << c.when;
        Play(2);
        EXPECT_FALSE(PreviewRuns()) << c.when << ": nothing pending starts later";
    }
}

TEST_F(SkillPreviewTest, APreviewOpenedOverAnotherBattleNeverEndsThatBattle) {
    InstallStage();
    ASSERT_TRUE(SGameManager::Instance().isInite);
    UICharacterSkillPreview* ui = Open(1001);
    Play(1.2);
    ui->OnClickClose();
    EXPECT_TRUE(SGameManager::Instance().isInite) << "only a demonstration battle is ended";
    EXPECT_EQ(SGameManager::Instance().CurBattleType, BattleTP::MainBattle);
}

}  // namespace
