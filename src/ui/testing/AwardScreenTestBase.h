#pragma once
#include <string>
#include <vector>

#include "data/roles/CharacterManager.h"
#include "data/account/FuncGuideServices.h"
#include "data/items/ItemManager.h"
#include "data/RewardTestText.h"
#include "data/roles/RoleGrowthTest.h"
#include "resources/SpawnManager.h"
#include "ui/cells/ElementChooseItem.h"
#include "ui/cells/ElementOpenAwardItem.h"
#include "ui/testing/ScreenTestBase.h"
#include "ui/popups/UICongratObtaining.h"
#include "ui/core/UIManager.h"

/// Screens of the award flow for real: the item store kept in memory and emptied of
/// coins, the reward cells pooled, and every screen the flow opens shown by the screen
/// manager.
class AwardScreenTestBase : public ScreenTestBase {
protected:
    using Dic = ItemManager::ItemCountDic;

    void SetUp() override {
        ScreenTestBase::SetUp();
        PrepareRoleData();
        ItemManager::Instance().SwitchToCloudData();
        ItemManager::Instance().Item().SetItem(100, 0);  // no starting coins
        CharacterManager::Instance().SwitchToCloudData();
        SpawnManager& pools = SpawnManager::Instance();
        pools.Install();
        pools.CreatePool(ElementChooseItem::AssetsName, "UI", 0);
        pools.CreatePool(ElementOpenAwardItem::AssetsName, "UI", 0);
        pools.CreatePool(ElementOpenAwardItemActivity::AssetsName, "UI", 0);
    }
    /// Installs the screen manager and routes the flow's showings to it; after the
    /// test's own tables are set.
    static void InstallAwardScreens() {
        InstallScreens();
        FuncGuideServices::ShowUI() = [](const std::string& path, const FuncGuideServices::ShowArgs& args) {
            UIManager::Instance().Show(path, args);
        };
    }
    void TearDown() override {
        FuncGuideServices::Reset();
        ScreenTestBase::TearDown();
    }
    static std::int64_t Count(int id) { return ItemManager::Instance().Item().Item(id); }
    template <class T>
    static T* Showing(const char* path) {
        auto* ui = dynamic_cast<T*>(UIManager::Instance().GetUIByName(path));
        return ui && ui->IsShowing() ? ui : nullptr;
    }
    template <class T>
    static T* Show(const char* path, const UIManager::ShowArgs& args = {}) {
        return dynamic_cast<T*>(UIManager::Instance().Show(path, args));
    }
    static bool Active(const engine::Component* c) { return c && c->gameObject()->IsActiveInTree(); }
    /// Closes the obtained-items pop-up when it is up; false when it is not.
    static bool CloseRewardPopup() {
        auto* popup = Showing<UICongratObtaining>(UICongratObtaining::Path);
        if (!popup) return false;
        popup->OnClickExit();
        return true;
    }
    /// The parameters of the events in `events` ("<key> <parameters>") named `key`.
    static std::vector<std::string> Named(const std::vector<std::string>& events, const std::string& key) {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.rfind(key + " ", 0) == 0) out.push_back(e.substr(key.size() + 1));
        return out;
    }
};
