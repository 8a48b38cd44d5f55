#pragma once
#include <string>
#include <vector>

#include "battle/modes/debuff/DebuffInstanceGameMgr.h"
#include "config/CommonBuffConfig.h"
#include "config/DebuffInstanceLevelConfig.h"
#include "data/account/BuffManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "engine/core/Console.h"
#include "engine/core/Loop.h"
#include "screens/instances/InstanceHubTest.h"
#include "screens/instances/debuff/DebuffInstanceCells.h"
#include "screens/instances/debuff/ElementDebuffInstanceRole.h"
#include "screens/instances/debuff/UIDebuffInstanceMain.h"
#include "ui/listview/RondixTemplateSource.h"

/// The debuff instance's screens over a day of five levels (rows 1 to 5 of a table on the
/// sample header, level 5 the boss), each with debuffs 3006 and 3007 and the reward of
/// stage 100001; the line-up's bond tooltip and the battle's screens are probes.
class DebuffHubTest : public InstanceHubTest {
protected:
    static constexpr const char* FriendInfoPath = "Prefabs/UI/Role/Canvas_FriendInfo";

    void SetUp() override { SetUpDebuff(true); }
    /// `hudProbe` false leaves the battle's skill bar and HUD to their own screen classes,
    /// which the caller registers first.
    void SetUpDebuff(bool hudProbe) {
        if (hudProbe)
            SetUpHub({DebuffInstanceGameMgr::SkillBarPath, DebuffInstanceGameMgr::BattleHudPath, FriendInfoPath});
        else
            SetUpHub({FriendInfoPath});
        for (const char* cell : {ElementDebuffInstanceBuff::AssetsName, ElementDebuffInstanceReward::AssetsName,
                                 ElementDebuffInstanceRole::AssetsName, ElementDebuffInstanceBuffInfoItem::AssetsName})
            SpawnManager::Instance().CreatePool(cell, "UI", 0);
        BuffManager::Instance().SwitchToCloudData();
        Mode().SwitchToCloudData();
        std::string rows = SampleHeader("DebuffInstanceLevelConfig");
        for (int id = 1; id <= 5; ++id)
            rows += std::to_string(id) + ",1,1,2,0,5,0|3,2|1,0|1,0|1,3,8,1.0,1,602001,1,1005,1\n";
        DebuffInstanceLevelConfig::SetString(rows);
        SetDay(5, 0);
    }
    static DebuffInstanceManager& Mode() { return DebuffInstanceManager::Instance(); }
    /// Today's list: `count` levels, the first `won` of them won.
    static void SetDay(int count, int won) {
        auto& levels = Mode().Data().levelDatas;
        levels.clear();
        for (int id = 1; id <= count; ++id) {
            DebuffInstanceLevelData level;
            level.id = id;
            level.stageId = 100001;
            level.bgPath = "SceneMain/Stage/Stage1";
            level.buffIds = {3006, 3007};
            level.isComplete = id <= won;
            levels.push_back(level);
        }
        Mode().Data().refreshLevelEndTimeStamp = TimeTools::GetTimeStamp() + 3600;
    }
    static UIDebuffInstanceMain* OpenHub() {
        auto* hub = dynamic_cast<UIDebuffInstanceMain*>(UIManager::Instance().Show(UIDebuffInstanceMain::Path));
        EXPECT_NE(hub, nullptr);
        return hub;
    }
    static void CloseNow(const std::string& path) { UIManager::Instance().Close(path, false, false, true); }
    static void Tap(const engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b);
        b->onClick().Invoke();
    }
    /// How many error lines logged so far hold `part`.
    static int ErrorsWith(const std::string& part) {
        int n = 0;
        for (const auto& line : engine::Console::Lines())
            if (line.type == engine::LogType::Error && line.text.find(part) != std::string::npos) ++n;
        return n;
    }
    template <class Cell>
    static Cell* CellAt(RondixRect* list, int row) {
        return dynamic_cast<Cell*>(RondixTemplateSource::GetBindElementScript(list, row));
    }
};
