/*
 * Gives the role tests a common starting state and a fixture that logs what the roles send.
 * Handlers for messages, screens, tasks and analytics append to one list in the order they fire,
 * so a test can check the sequence as well as the content. Own clears that list after unlocking,
 * which leaves just the events of the step under test.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/account/FuncGuideServices.h"
#include "data/account/GuideManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "data/tasks/TaskEventLines.h"
#include "engine/testing/EngineTest.h"
#include "framework/MsgManager.h"
#include "platform/SdkStatisticManager.h"

/// Default tuning, one star per row step, and the guide and unlock records the roles touch.
inline void PrepareRoleData() {
    // A fresh object for each call, so tuning changed by one test does not reach the next.
    CommonData::Instance = std::make_shared<CommonData>();
    CommonData::Instance->RoleStarChangeSpace = 1;
    GuideManager::Instance().SwitchToCloudData();
    OpenFuncManager::Instance().SwitchToCloudData();
}

/// The role tests' common ground: the sample tables, and every message, screen, task
/// and analytics event the roles send written down as one line each in `events`.
class RoleGrowthTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrepareRoleData();
        for (int msg : {109, 110, 137, 166})
            MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, msg](MsgArgs* args) {
                std::string line = "msg " + std::to_string(msg);
                // Message 166 is logged with its three integer arguments; for the others the loop
                // does not run and the arguments are not read.
                for (int i = 0; msg == 166 && i < 3; ++i) line += " " + std::to_string(args->Get<int>(i));
                events.push_back(line);
            }));
        FuncGuideServices::ShowUI() = [this](const std::string& path, const FuncGuideServices::ShowArgs& args) {
            // Keeps the part after the last slash. Without a slash, rfind gives npos, and adding 1
            // wraps to 0, so the whole path stays.
            events.push_back("show " + path.substr(path.rfind('/') + 1));
            shown.push_back(args);
        };
        // The recorder is given the same list, so task events fall in line with the rest.
        RecordTaskEvents(events);
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            events.push_back("dot " + key + " " + value);
        });
    }
    CharacterManager& Roles() { return CharacterManager::Instance(); }
    // The id must be one that UnlockRole accepts, since the record is dereferenced unchecked.
    // `shown` is not cleared here, unlike `events`.
    RoleInfo& Own(int roleId) {
        Roles().UnlockRole(roleId, false);
        events.clear();
        return *Roles().GetRoleInfo(roleId);
    }
    // Matches the whole line, arguments included; Only matches by prefix and keeps the order.
    bool Sent(const std::string& line) const { return std::count(events.begin(), events.end(), line) > 0; }
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const auto& e : events)
            if (e.starts_with(prefix)) lines.push_back(e);
        return lines;
    }

    std::vector<std::string> events;
    std::vector<FuncGuideServices::ShowArgs> shown;
};
