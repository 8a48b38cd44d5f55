/*
 * Checks the skill preview by installing it through the game manager on a sample scene and looking
 * at what it leaves behind. The first test covers the install itself: messages, camera texture,
 * background, screens and music. The second covers the line-up and a battle end, and the third an
 * exit followed directly by another install. The managers are singletons that outlive a test, so
 * `TearDown` exits the battle before the base fixture cleans up.
 */
#include "battle/modes/preview/SkillPreviewGameMgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/characters/PlayerContr.h"
#include "battle/modes/main/MainBattleTestBase.h"
#include "battle/modes/preview/SkillPreviewBattleEnemyMgr.h"
#include "battle/modes/preview/SkillPreviewBattlePlayerMgr.h"
#include "config/CharacterSkillPreviewConfig.h"
#include "engine/assets/RenderTexture.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/testing/SampleData.h"

namespace {

/// The sample preview row 1 (roles 1005 at seat 0 and 1001 at seat 2) on the sample battle
/// scene, whose camera is given a depth of 2.7.
class SkillPreviewGameMgrTest : public MainBattleTestBase {
protected:
    // Patches the sample scene's JSON in memory and registers the result under `ScenePath`, the
    // path the manager loads from. The depth has a fraction so that the test can see how it
    // becomes a whole number.
    void SetUp() override {
        MainBattleTestBase::SetUp();
        std::ifstream file(engine::testing::SampleDataDir() + "/Resources/SceneMain/GameMain.json");
        nlohmann::json scene = nlohmann::json::parse(file);
        for (auto& node : scene["children"])
            if (node["name"] == "Node_Camera") node["children"][0]["components"][0]["depth"] = 2.7;
        engine::AssetTestHooks::Add(SkillPreviewGameMgr::ScenePath,
                                    engine::Template::FromJson(SkillPreviewGameMgr::ScenePath, scene.dump()));
        InstallScreensWithProbes();
    }
    void TearDown() override {
        SGameManager::Instance().Exit();
        MainBattleTestBase::TearDown();
    }
    // Returns the config row itself, not a copy, so tests can compare `CurStageConfig` with it by
    // address.
    static const CharacterSkillPreviewConfig& Row() { return *CharacterSkillPreviewConfig::GetConfigByID(1); }
    static std::shared_ptr<BattleLevelData> InstallPreview() {
        auto data = BattleLevelData::CreateSkillPreviewBattleBattleLevelData(Row());
        SGameManager::Instance().Install(data, BattleTP::SkillPreview);
        return data;
    }
    // Counts instead of searching, because a search by name gives one object even when an old and
    // a new scene share that name.
    static int ScenesNamedGameMain() {
        int n = 0;
        for (engine::SceneObject* root : engine::LoadedRootObjects())
            if (root->name() == SkillPreviewGameMgr::SceneName) ++n;
        return n;
    }
};

TEST_F(SkillPreviewGameMgrTest, InstallStartsTheWholeBattleIntoAScreenSizedTextureAndTouchesNoScreenOrMusic) {
    UIManager::Instance().Show(OtherScreen);
    // Showing `OtherScreen` may have been recorded too. Clearing the record here means that an
    // entry found later comes from the install.
    MainBattleScreenProbe::shows.clear();
    SGameManager& game = SGameManager::Instance();
    // A value other than zero, so a start that reset the extra coins would show up below.
    game.SetExtraCoin(7);

    InstallPreview();

    // Compares the whole list, so a missing message, a repeated one or a swapped order fails.
    EXPECT_EQ(heard, (std::vector<int>{BattleMsg::SceneReadyEnd, BattleMsg::StartGame}));
    EXPECT_TRUE(game.GameIsStart);
    EXPECT_EQ(game.ExtraCoin(), 7);
    SkillPreviewGameMgr& mgr = SkillPreviewGameMgr::Instance();
    EXPECT_EQ(game.CurGameMsg, &mgr);
    EXPECT_EQ(mgr.CurStageConfig, &Row());
    ASSERT_TRUE(mgr.SceneCamera);
    const engine::RenderTexture* target = mgr.SceneCamera->targetTexture();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->width(), engine::Screen::width());
    EXPECT_EQ(target->height(), engine::Screen::height());
    // The scene's 2.7 is cast to int, which cuts it to 2 where rounding would give 3.
    EXPECT_EQ(target->depth(), 2);
    ASSERT_TRUE(mgr.SceneRoot);
    engine::Transform* content = mgr.SceneRoot->Find("@Content");
    ASSERT_TRUE(content && content->childCount() == 1);
    // `rfind` from position 0 can match just at the start, so this is a prefix test and accepts an
    // instance name with something added after "Stage1".
    EXPECT_EQ(content->GetChild(0)->gameObject()->name().rfind("Stage1", 0), 0u) << "the row's background";

    EXPECT_TRUE(MainBattleScreenProbe::shows.empty());
    EXPECT_TRUE(Showing(OtherScreen));
    EXPECT_FALSE(AudioManager::Instance()->MusicChannel()->isPlaying());
    EXPECT_TRUE(AudioManager::Instance()->CurrentMusicName.empty());
}

TEST_F(SkillPreviewGameMgrTest, TheLineUpNeitherAttacksNorRunsPassivesAndAnEndOnlySetsTheFlags) {
    auto data = InstallPreview();
    SkillPreviewBattlePlayerMgr& side = SkillPreviewBattlePlayerMgr::Instance();
    EXPECT_EQ(BattlePlayerManager::Instance().CurBattlePlayerMgr, &side);
    EXPECT_EQ(BattleEnemyManager::Instance().CurBattleEnemyMsg, &SkillPreviewBattleEnemyMgr::Instance());
    ASSERT_EQ(side.PlayerList.size(), 2u);
    for (const auto& p : side.PlayerList) {
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->isStopNorSkill);
        EXPECT_TRUE(p->PassiveSkillControlList.empty());
    }
    // Role 1005 sits at seat 0 of the sample row, while 1002 has no seat in it, so the pair covers
    // a hit and a miss.
    EXPECT_NE(side.GetPlayerById(1005), nullptr);
    EXPECT_EQ(side.GetPlayerById(1002), nullptr) << "not seated";
    EXPECT_EQ(SkillPreviewBattleEnemyMgr::Instance().curStageConfig, &Row());

    // Ends the battle as won through the game manager. The result must reach the description that
    // the test still holds, while the preview stays installed.
    SGameManager::Instance().EndBattle(true);
    EXPECT_FALSE(SGameManager::Instance().GameIsStart);
    EXPECT_TRUE(data->battleResult);
    EXPECT_TRUE(SkillPreviewGameMgr::Instance().isInite) << "its callbacks do nothing, so it stays until exited";
}

TEST_F(SkillPreviewGameMgrTest, TheNextPreviewOfTheSameStepFindsAFreshScene) {
    InstallPreview();
    SkillPreviewGameMgr& mgr = SkillPreviewGameMgr::Instance();
    // Both are kept as `Ref`, which tests false once its object is destroyed. Raw pointers would
    // dangle after the exit and could not be checked.
    const engine::Ref<engine::Transform> first = mgr.SceneRoot;
    const engine::Ref<engine::RenderTexture> firstTarget = mgr.SceneCamera->targetTexture();

    SGameManager::Instance().Exit();
    EXPECT_FALSE(first) << "destroyed at once";
    EXPECT_FALSE(firstTarget) << "its texture went with it";
    // No frame is stepped between the exit and this install, so a scene whose destruction waited
    // for the end of the frame would still be there.
    InstallPreview();

    ASSERT_TRUE(mgr.SceneRoot);
    EXPECT_EQ(ScenesNamedGameMain(), 1);
    EXPECT_EQ(engine::SceneObject::Find(SkillPreviewGameMgr::SceneName), mgr.SceneRoot->gameObject());
    EXPECT_EQ(SkillPreviewBattlePlayerMgr::Instance().PlayerList.size(), 2u);
    // Two installs with two messages each; the exit between them adds none to the list.
    EXPECT_EQ(heard.size(), 4u);
    // A role left over from the first preview would be null or stand outside the new scene's root.
    for (const auto& p : SkillPreviewBattlePlayerMgr::Instance().PlayerList)
        EXPECT_TRUE(p && p->transform()->IsChildOf(mgr.SceneRoot.get()));
}

}  // namespace
