/*
 * Prepares the mining hub for tests: it edits the stage rows, installs the manager and records
 * what the game reports. The configuration is changed before `Install`, and the diamonds are set
 * to zero last, so a test starts from a known balance. Tests then open the hub, tap its buttons
 * and read `dots`, `completed` or the record.
 */
#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "battle/modes/miner/MinerGameMgr.h"
#include "config/ItemIds.h"
#include "config/MinerSatageConfig.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/MinerManager.h"
#include "data/tasks/AchievementManager.h"
#include "engine/core/Loop.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/instances/InstanceHubTest.h"
#include "screens/instances/miner/ElementMinerBuff.h"
#include "screens/instances/miner/ElementMinerMainOffLineRole.h"
#include "screens/instances/miner/UIMinerMain.h"
#include "ui/core/EngineHelper.h"
#include "ui/popups/UIMessageBox.h"

/// The mining hub over the two sample stages, every wave drop paying diamonds: stage 1 open
/// (milestones 2 and 3), stage 2 behind more roles than the player owns. The statistics of
/// a won run land in `dots`, the completed-level achievements in `completed`.
class MinerHubTest : public InstanceHubTest {
protected:
    using Hub = UIMinerMain;

    void SetUp() override {
        SetUpHub({MinerGameMgr::SkillBarPath, MinerGameMgr::BattleHudPath});
        CommonData::Instance->MinerChallengeMaxCount = 5;
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            if (key != "MinerBattleSuccessReward") return;
            std::string line;
            // Joins the values without their keys, so {"a":1,"b":-1} becomes "1 -1". The ordered
            // parser keeps them as written; the plain one would sort them by key.
            for (const auto& v : nlohmann::ordered_json::parse(value)) line += (line.empty() ? "" : " ") + v.dump();
            dots.push_back(line);
        });
        AchievementManager::Instance().Triggered.Add([this](AchievementType type, const std::vector<int>& args) {
            if (type == AchievementType::CompleteLevel) completed.push_back(args);
        });
        for (int id : {1, 2}) {
            MinerSatageConfig& row = *MinerSatageConfig::GetConfigByID(id);
            row.NormalDropID = ItemIds::Diamond;
            // Every milestone pays the same drop as key 0, so claims over several waves add up in
            // one entry.
            for (int k : row.SpecificDropKey) row.SpecificDropID.Set(k, ItemIds::Diamond);
        }
        for (const char* cell : {ElementMinerMainOffLineRole::AssetsName, ElementMinerBuff::AssetsName})
            SpawnManager::Instance().CreatePool(cell, "UI", 0);
        OpenFuncManager::Instance().UnlockFuncID(MinerManager::FUNC_ID);
        Miner().Install();
        engine::Loop::Step(0.02);
        // Checks the starting point the tests rely on, so a changed sample table fails here and
        // not in some later test.
        ASSERT_EQ(Miner().MinerStageList().size(), 2u);
        ASSERT_TRUE(Miner().MinerStageList()[0].Unlocked());
        ASSERT_FALSE(Miner().MinerStageList()[1].Unlocked());
        ItemManager::Instance().Item().SetItem(ItemIds::Diamond, 0);
    }
    void TearDown() override {
        // The manager goes first, while what the base fixture set up still exists.
        Miner().Uninstall();
        InstanceHubTest::TearDown();
    }
    static MinerManager& Miner() { return MinerManager::Instance(); }
    static MinerLocalData& Record() { return Miner().Data(); }
    static Hub* Open(const NuvoFramework::UI::Base::ShowArgs& args = {}) {
        auto* hub = dynamic_cast<Hub*>(UIManager::Instance().Show(Hub::Path, args));
        // An EXPECT, since ASSERT can only be used in functions that return void; a caller may
        // still get null.
        EXPECT_NE(hub, nullptr);
        return hub;
    }
    static void CloseHub() { UIManager::Instance().Close(Hub::Path, false, false, true); }
    static engine::Transform* Box(Hub* hub, int slot, int i, const std::string& part) {
        // Boxes are numbered from 0 in the order of the stage's milestones, not by wave.
        return EngineHelper::FindTheChildNode(hub->pages[static_cast<std::size_t>(slot)].root.get(),
                                              "Image_Bg/Wave_Reward_Box" + std::to_string(i) + "/" + part);
    }
    /// The continue dialogue, when it shows.
    static UIMessageBox* Dialogue() {
        auto* box = dynamic_cast<UIMessageBox*>(UIManager::Instance().GetUIByName(UIMessageBox::Path));
        // The box object can exist while hidden, so being found is not enough.
        return box && box->IsShowing() ? box : nullptr;
    }
    static int Dialogues() { return Dialogue() ? 1 : 0; }
    static void CloseDialogue() { UIManager::Instance().Close(UIMessageBox::Path, false, false, true); }
    static void Tap(const engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b);
        // Runs the listeners directly instead of going through `Press`.
        b->onClick().Invoke();
    }
    std::vector<std::string> dots;
    std::vector<std::vector<int>> completed;
};
