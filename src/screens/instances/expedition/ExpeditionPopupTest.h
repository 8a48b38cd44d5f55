/*
 * Gives pop-up tests an installed expedition and helpers to seat roles, open a screen and read its
 * list rows. SetUp builds the hub and the cell pools first, then unlocks and installs the
 * expedition; a test usually calls Seat before Open, since a pop-up reads the line-up from the
 * expedition's data. Nothing advances by itself, so the helpers step the loop for tweens and list
 * fills.
 */
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "config/ItemIds.h"
#include "data/account/BuffManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/offers/AdFreeManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "engine/core/Loop.h"
#include "platform/SdkADManager.h"
#include "platform/SdkStatisticManager.h"
#include "screens/instances/InstanceHubTest.h"
#include "screens/instances/expedition/ElementExpeditionInstanceDoctorRole.h"
#include "ui/listview/RondixTemplateSource.h"

/// The expedition's pop-ups over the sample data and templates, the map screen's lists
/// pooled, the paid shortcuts ready with adverts that answer at once: roles 1001 to 1003
/// owned and the expedition open.
class ExpeditionPopupTest : public InstanceHubTest {
protected:
    void SetUp() override {
        SetUpHub({});
        for (const char* cell : {ElementExpeditionInstanceDoctorRole::AssetsName, ElementExpeditionInstanceMapMainBuff::AssetsName,
                                 ElementExpeditionInstanceMapMainOffLineRole::AssetsName})
            SpawnManager::Instance().CreatePool(cell, "UI", 0);
        SetUpPaidShortcuts();
        SdkADManager::Instance().UseAds = false;
        for (int id : {1002, 1003}) CharacterManager::Instance().UnlockRole(id, false);
        // Written directly, so the ids and their order are fixed for tests that compare rows.
        CharacterManager::Instance().UnlockedList = {1001, 1002, 1003};
        OpenFuncManager::Instance().UnlockFuncID(ExpeditionInstanceManager::FUNC_ID);
        E().Install();
        // One frame runs between Install and the check; if the check fails, the test body is not
        // run.
        engine::Loop::Step(0.02);
        ASSERT_TRUE(E().HasUnlock());
    }
    void TearDown() override {
        // Screens close while the expedition is still installed, and the base fixture is torn down
        // last.
        UIManager::Instance().CloseAll(true);
        E().Uninstall();
        InstanceHubTest::TearDown();
    }
    static ExpeditionInstanceManager& E() { return ExpeditionInstanceManager::Instance(); }
    /// Seats (role id, stamina) pairs from site 0 on; a negative id is hired first.
    static void Seat(std::initializer_list<std::pair<int, int>> roles) {
        // Replaces the earlier line-up and stamina, so repeated calls do not add up.
        ExpeditionInstanceLocalData& data = E().Data();
        data.BattleRoleDic.clear();
        data.RolePhysicalDic.clear();
        int site = 0;
        for (const auto& [id, stamina] : roles) {
            // The hire comes before the seating, so the negative id is known to the expedition by
            // the time it is in the line-up.
            if (id < 0) E().AddPostStationRole(id, 300);
            data.BattleRoleDic[site++] = id;
            // Full stamina is stored as no entry at all. {{1001, 0}, {1002, 50}} seats 1001 at
            // site 0 and 1002 at site 1, and stores 0 and 50 unless one of them is the maximum.
            if (stamina != CommonData::Current().ExpeditionRolePhysicalMax) data.RolePhysicalDic[id] = stamina;
        }
    }
    template <class S>
    static S* Open(const char* path, const NuvoFramework::UI::Base::ShowArgs& args = {}) {
        // Null if the screen is missing or of another type; the failure is only recorded, so the
        // caller checks the pointer. The six frames give the opening 0.3 s.
        auto* screen = dynamic_cast<S*>(UIManager::Instance().Show(path, args));
        EXPECT_TRUE(screen && screen->IsShowing()) << path;
        engine::Loop::StepFrames(6, 0.05);
        return screen;
    }
    /// Lets a close tween end.
    static void Settle() { engine::Loop::StepFrames(10, 0.05); }
    static bool Showing(const char* path) {
        auto* ui = UIManager::Instance().GetUIByName(path);
        return ui && ui->IsShowing();
    }
    /// The shown cells of list `list`, in row order.
    template <class Cell, class List>
    static std::vector<Cell*> Rows(const List& list) {
        // The content's children give the row order, and the dictionary gives the cell object
        // behind each transform. Inactive children are skipped, as are elements that are not a
        // Cell.
        std::vector<Cell*> rows;
        engine::Transform* content = list->m_Content.get();
        for (int i = 0; i < content->childCount(); ++i) {
            engine::Transform* row = content->GetChild(i);
            if (!row->gameObject()->IsActiveSelf()) continue;
            for (auto& [id, element] : RondixTemplateSource::ScrollElementDict()[list->ListId()])
                if (auto* cell = dynamic_cast<Cell*>(element.get()); cell && cell->linkedTrans() == row) rows.push_back(cell);
        }
        return rows;
    }
    static std::string Dot(const std::string& key, const std::string& args) { return key + " " + args; }
    // Hands over the recorded events and leaves the list empty, so each call returns only what
    // came since the last one.
    std::vector<std::string> TakeDots() { return std::exchange(dots, {}); }
};
