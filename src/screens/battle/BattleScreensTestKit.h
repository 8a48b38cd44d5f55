#pragma once
#include <string>
#include <vector>

#include "battle/BattleHouseManager.h"
#include "battle/HouseContr.h"
#include "battle/modes/main/MainBattleEnemyMgr.h"
#include "battle/modes/main/MainGameMgr.h"
#include "data/GuideManager.h"
#include "data/OpenFuncManager.h"
#include "data/community/RecyclingManager.h"
#include "platform/DotID.h"
#include "screens/battle/BattleScreenSlots.h"
#include "screens/battle/SkillButtonTestKit.h"
#include "ui/UIManager.h"

namespace skillbutton_test {

/// The main battle's two screens over their sample templates: a house of 100 HP, stage
/// 100004 of three waves ten seconds apart, and the statistics events kept in `dots`.
class BattleScreensTest : public SkillButtonTest {
protected:
    void SetUp() override {
        SkillButtonTest::SetUp();
        BattleScreenSlots::Regist();
        UIManager& m = UIManager::Instance();
        m.LoadResourceFunc = [](const std::string& path) { return RsLoadManager::Instance().Get(path); };
        m.Install();
        OpenFuncManager::Instance().SwitchToCloudData();
        GuideManager::Instance().SwitchToCloudData();
        RecyclingManager::Instance().SwitchToCloudData();
        houseSide.Contr = engine::SceneObject::Create("House")->AddComponent<HouseContr>();
        houseSide.Contr->SetMaxHp(100);
        houseSide.Contr->SetHP(100);
        BattleHouseManager::Instance().CurBattleHouseMgr = &houseSide;
        StageConfig stage;
        stage.TargetNum = 3;
        stage.SpaceTime = 10;
        MainGameMgr::Instance().CurStageConfig = stage;
        Game().battleLevelData = std::make_shared<BattleLevelData>();
        Game().battleLevelData->levelId = 100004;
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](std::string key, std::string value, std::string) {
            if (key == std::string(DotIDName(DotID::MainBattleSpeedUpEnemy))) dots.push_back(value);
        });
    }
    void TearDown() override {
        BattleHouseManager::Instance().CurBattleHouseMgr = nullptr;
        MainGameMgr::Instance().CurStageConfig.reset();
        SkillButtonTest::TearDown();
    }
    template <class S>
    static S* Show() {
        return dynamic_cast<S*>(UIManager::Instance().Show(S::Path));
    }
    template <class S>
    static void Close() {
        UIManager::Instance().Close(S::Path, false, false);
    }
    static void Send(int msg, std::any arg) {
        MsgArgs args(MsgArgs::Array{std::move(arg)});
        MsgManager::Instance().Broadcast(msg, &args);
    }

    ABBattleHouseMgr houseSide;
    std::vector<std::string> dots;
};

}  // namespace skillbutton_test
