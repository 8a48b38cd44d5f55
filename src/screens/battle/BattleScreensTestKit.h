/*
 * Gives battle screen tests a ready world and short helpers to drive it. SetUp registers and
 * installs the screens, then fills the singletons they read: the house, the stage and the level
 * data. Tests open a screen with Show, feed it through Send or its wrappers Waves, Born and Die,
 * and read the outcome from the screen's parts or from `dots`. Since the singletons outlive a
 * test, TearDown takes back the pointer to the fixture's own house side.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/CharacterRefs.h"
#include "battle/characters/HouseContr.h"
#include "battle/modes/main/MainBattleEnemyMgr.h"
#include "battle/modes/main/MainGameMgr.h"
#include "config/CharacterActionConfig.h"
#include "config/LanguageConfig.h"
#include "data/account/GuideManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/RecyclingManager.h"
#include "platform/DotID.h"
#include "screens/battle/BattleScreenSlots.h"
#include "screens/battle/SkillButtonTestKit.h"
#include "ui/core/UIManager.h"

namespace skillbutton_test {

/// The main battle's two screens over their sample templates: a house of 100 HP, stage
/// 100004 of three waves ten seconds apart, and the statistics events kept in `dots`.
class BattleScreensTest : public SkillButtonTest {
protected:
    void SetUp() override {
        SkillButtonTest::SetUp();
        BattleScreenSlots::Regist();
        UIManager& m = UIManager::Instance();
        // Set before Install, so that resources asked for during the install already come from
        // RsLoadManager.
        m.LoadResourceFunc = [](const std::string& path) { return RsLoadManager::Instance().Get(path); };
        m.Install();
        OpenFuncManager::Instance().SwitchToCloudData();
        GuideManager::Instance().SwitchToCloudData();
        RecyclingManager::Instance().SwitchToCloudData();
        houseSide.Contr = engine::SceneObject::Create("House")->AddComponent<HouseContr>();
        houseSide.Contr->SetMaxHp(100);
        houseSide.Contr->SetHP(100);
        // The singleton gets a pointer to a member of this fixture, valid only while the fixture
        // lives; TearDown clears it.
        BattleHouseManager::Instance().CurBattleHouseMgr = &houseSide;
        StageConfig stage;
        stage.TargetNum = 3;
        stage.SpaceTime = 10;
        MainGameMgr::Instance().CurStageConfig = stage;
        Game().battleLevelData = std::make_shared<BattleLevelData>();
        Game().battleLevelData->levelId = 100004;
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            // Keeps just the value of this one event, in order of arrival; other keys are ignored.
            if (key == std::string(DotIDName(DotID::MainBattleSpeedUpEnemy))) dots.push_back(value);
        });
    }
    void TearDown() override {
        // Cleared before the base teardown, so nothing run there sees this fixture's house side.
        BattleHouseManager::Instance().CurBattleHouseMgr = nullptr;
        MainGameMgr::Instance().CurStageConfig.reset();
        SkillButtonTest::TearDown();
    }
    template <class S>
    static S* Show() {
        // Null when the manager gives no screen or one that is not an S.
        return dynamic_cast<S*>(UIManager::Instance().Show(S::Path));
    }
    template <class S>
    static void Close() {
        UIManager::Instance().Close(S::Path, false, false);
    }
    static void Send(int msg, std::any arg) {
        // The argument is wrapped as the single element of the list, and the list lives on this
        // stack frame, so a receiver must not keep the pointer after Broadcast returns.
        MsgArgs args(MsgArgs::Array{std::move(arg)});
        MsgManager::Instance().Broadcast(msg, &args);
    }
    /// Replaces the language table by `rows` (id and the six languages, one row a line).
    static void ScreenLanguages(const std::string& rows) {
        // The table opens with three header lines: names, types and an empty one. A row has seven
        // columns and so six commas; "12,text,,,,," fills just the CN column.
        LanguageConfig::SetString("ID,CN,TC,VI,EN,TH,KR\nint,string,string,string,string,string,string\n,,,,,,\n" +
                                  rows);
    }
    /// The enemy side reports `created` batches completely spawned.
    static void Waves(int created) { Send(BattleMsg::CreateEnemyBicth, created); }
    // A part that was not found counts as hidden, so a false result alone does not prove that the
    // part exists.
    static bool Shown(const auto& part) { return part && part->gameObject()->IsActiveSelf(); }
    /// Opens or closes the early-wave feature; no other feature stays open.
    static void OpenEarlyWave(bool open) {
        // Held by reference so that the edit reaches the manager's data. The list is emptied in
        // both cases, which is why false closes the feature.
        auto& list = OpenFuncManager::Instance().LocalData()->UnlockFuncList;
        list.clear();
        if (open) list.push_back(EarlyWaveFunc);
    }
    /// An enemy of character profile `profile` (7200 a boss, 7201 an ordinary enemy, 7202 a
    /// kind that never drops props) standing at `at`.
    CharacterActionControl* Enemy(int profile, engine::Vector3 at = {0, -10, 0}) {
        // The three profiles are built on the first call and shared by later enemies. Each row has
        // its own allocation, so the raw pointers handed out below stay valid when the vector
        // grows.
        if (profiles.empty())
            for (auto [id, type] : {std::pair{7200, 0}, {7201, 1}, {7202, 2}}) {
                auto& row = profiles.emplace_back(std::make_unique<CharacterActionConfig>());
                row->ID = id;
                row->Type = type;
            }
        auto* c = engine::SceneObject::Create("Enemy")->AddComponent<CharacterActionControl>();
        // An id outside the three matches no row and leaves characterConfig as the component was
        // created.
        for (const auto& r : profiles)
            if (r->ID == profile) c->characterConfig = r.get();
        c->transform()->SetPosition(at);
        return c;
    }
    // Born and Die just broadcast the message; the enemy object is neither created nor destroyed
    // by them, so a test can send both for one enemy.
    static void Born(CharacterActionControl* c) { Send(BattleMsg::EnemyBorn, CharacterRefs::Arg(c)); }
    static void Die(CharacterActionControl* c) { Send(BattleMsg::EnemyDie, CharacterRefs::Arg(c)); }

    static constexpr int EarlyWaveFunc = 112;

    ABBattleHouseMgr houseSide;
    std::vector<std::string> dots;
    // Owns the rows that enemies point to; as a member it lasts until after TearDown.
    std::vector<std::unique_ptr<CharacterActionConfig>> profiles;
};

}  // namespace skillbutton_test
