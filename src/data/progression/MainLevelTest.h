#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/account/BuffManager.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/ItemManager.h"
#include "data/persistence/LocalDataHandle.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/CommunityManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/WantedTaskManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/SdkStatisticManager.h"

/// The main-level tests' common ground: the sample stage table (chapters 1 and 2 of five
/// stages each, 100201 the end marker alone in chapter 3), fresh records, the game clock
/// at `Now0`, and every event the manager sends written down as one line in `events`.
class MainLevelTest : public engine::testing::EngineTest {
public:
    /// A stage table of these rows (column name to cell); every other cell is empty;
    /// the screens' tests write their stages with it too.
    static void SetStages(const std::vector<std::map<std::string, std::string>>& rows) {
        const auto& fields = StageConfig::ConfigColumns();
        std::string names;
        for (std::size_t c = 0; c < fields.size(); ++c) names += (c ? "," : "") + std::string(fields[c].Name());
        std::string text = names + "\n" + names + "\n" + names + "\n";
        for (const auto& row : rows) {
            for (std::size_t c = 0; c < fields.size(); ++c) {
                const auto cell = row.find(std::string(fields[c].Name()));
                text += (c ? "," : "") + (cell == row.end() ? std::string() : cell->second);
            }
            text += "\n";
        }
        StageConfig::SetString(text);
    }

protected:
    static constexpr std::int64_t Now0 = 1'700'000'000;

    void SetUp() override {
        EngineTest::SetUp();
        TimeTools::SetDateTimeStart(Now0);
        CommonData::Instance = std::make_shared<CommonData>();
        M().SwitchToCloudData();
        OpenFuncManager::Instance().SwitchToCloudData();
        FuncRecordManager::Instance().SwitchToCloudData();
        BuffManager::Instance().SwitchToCloudData();
        ItemManager::Instance().SwitchToCloudData();
        CharacterManager::Instance().SwitchToCloudData();
        CommunityManager::Instance().SwitchToCloudData();
        LogicStatiscManager::Instance().Triggered.Add([this](StatiscTP type, int a1, int a2, int a3, int progress) {
            events.push_back(Line("stat", {static_cast<int>(type), a1, a2, a3, progress}));
        });
        AchievementManager::Instance().Triggered.Add([this](AchievementType type, const std::vector<int>& args) {
            events.push_back(Line("achieve " + std::to_string(static_cast<int>(type)), args));
        });
        TaskByPoolManager::Instance().Triggered.Add([this](PoolTaskType type, const std::vector<int>& args) {
            events.push_back(Line("pool " + std::to_string(static_cast<int>(type)), args));
        });
        WantedTaskManager::Instance().NextTaskTriggered.Add([this] { events.push_back("next task"); });
        SdkStatisticManager::Instance().DOTEventHandler.Add(
            [this](const std::string& key, const std::string&, const std::string& tag) { events.push_back("dot " + key + " " + tag); });
        for (int msg : {118, 152, 153, 154, 155, 156, 157})
            MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, msg](MsgArgs* args) {
                std::vector<int> payload;
                if (msg == 118) payload.push_back(args->Get<int>(0));
                events.push_back(Line("msg " + std::to_string(msg), payload));
            }));
    }
    void TearDown() override {
        M().Uninstall();
        EngineTest::TearDown();
    }

    static MainLevelManager& M() { return MainLevelManager::Instance(); }
    static MainLevelLocalData& Data() { return *M().LocalData(); }
    /// Installs with `stage` as the next stage to play.
    static void InstallAt(int stage) {
        Data().currentStage = stage;
        M().Install();
    }
    /// What the registry raises once every manager is installed.
    static void InstallEnd() { DataManager::Instance().DataInstallEnd.Invoke(); }
    /// The record as it stands on disk; null when it was never written.
    static std::shared_ptr<MainLevelLocalData> OnDisk() {
        const std::string path = LocalDataHandle::RecordFullPath("MainLevelLocalData");
        return LocalDataHandle::RecordFileExists(path) ? LocalDataHandle::LoadRecordFile<MainLevelLocalData>(path)
                                                       : nullptr;
    }
    /// Runs the game for whole seconds, one frame each.
    static void RunSeconds(int n) { engine::Loop::StepFrames(n, 1.0); }
    static std::int64_t Now() { return TimeTools::GetTimeStamp(); }
    static void Open(int funcId) { OpenFuncManager::Instance().UnlockFuncID(funcId); }

    static std::string Line(const std::string& head, const std::vector<int>& values) {
        std::string line = head;
        for (int v : values) line += " " + std::to_string(v);
        return line;
    }

    std::vector<std::string> events;
};
