/*
 * Stateless helpers shared by the result screens: they open the HUD and hub, place the role
 * models, fill reward cells and launch the reward flights. FillReward and FlyAll are tied together
 * by node names, since a filled cell is named after its item id and FlyAll looks the cell up by
 * that name. ShowLineUp clears its anchor through ReleaseLineUp, which screens also call on
 * closing.
 */
#include "screens/battle/ResultScreenParts.h"

#include <iterator>
#include <string>
#include <vector>

#include "config/ItemConfig.h"
#include "data/CommonData.h"
#include "data/items/IconSprites.h"
#include "data/roles/CharacterManager.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"
#include "screens/battle/ElementResultSuccessReward.h"
#include "ui/core/HudAnchor.h"
#include "ui/core/HudState.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"
#include "ui/popups/UIHud.h"
#include "ui/widgets/ExComParts.h"

namespace ResultScreenParts {

namespace {
constexpr int FragmentType = 1;
}

void SetUIType(NuvoFramework::HotFix::BaseUI& ui) {
    using namespace NuvoFramework::UI::Base;
    NuvoFramework::UI::Base::SetPopUpType(ui, UITransparentEnum::NoPenetratingMiddle);
}

void ShowHud() {
    UIManager::Instance().ShowOrLog(HudPath, "ResultScreen");
    HudState::Send({HudAnchor::MiddleCenter, false, ItemManager::COIN, ItemManager::BRICK, ItemManager::DIAMONDS,
                    ItemManager::WOOD});
}

void SelectTab(int tab) {
    // The arguments live on this stack frame, so a handler must not keep the pointer after
    // Broadcast returns. The tab is an int at index 0.
    MsgArgs args(MsgArgs::Array{tab});
    MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &args);
}

void ShowHub(const std::string& hubPath) {
    UIManager::Instance().ShowOrLog(MainMenuBtnsPath, "ResultScreen");
    UIManager::Instance().ShowOrLog(hubPath, "ResultScreen");
}

void ShowLineUp(engine::UiRect* anchor, const std::map<int, int>& lineUp) {
    // Clears the previous models first, so repeated shows don't pile up.
    ReleaseLineUp(anchor);
    if (!anchor) return;
    CharacterManager& roles = CharacterManager::Instance();
    for (const auto& [site, roleId] : lineUp) {
        const std::string path = roles.GetPlayerCharacterPrefabPath(roleId, true, false, true, roles.GetRoleInfo(roleId));
        engine::SceneObject* model = RsLoadManager::Instance().Get(path);
        if (!model) continue;
        engine::Transform* t = model->transform();
        t->SetParent(anchor, false);
        // The map iterates by ascending site, and appending last keeps that order: sites {1: 40,
        // 3: 12} place role 40 before role 12. The site number sets only the order, not a
        // position.
        t->SetAsLastSibling();
        t->SetLocalScale(engine::Vector3::one());
        if (auto* skeleton = model->GetComponentInChildren<engine::SkeletonPlayer>(true)) {
            skeleton->startingAnimation = "idle";
            skeleton->Initialize(true);
        }
    }
}

void ReleaseLineUp(engine::UiRect* anchor) {
    if (!anchor) return;
    // Children are collected before any is destroyed, so the loop doesn't depend on indices that
    // may shift. Everything under the anchor goes, so it should hold nothing but models.
    std::vector<engine::Transform*> children;
    for (int i = 0; i < anchor->childCount(); ++i) children.push_back(anchor->GetChild(i));
    for (engine::Transform* child : children) RsLoadManagerSystem::Destroy(child);
}

void FillReward(ElementResultSuccessReward* cell, int item, int count) {
    if (!cell) return;
    // FlyAll finds the cell by this name; changing it would lose the flights' starting point.
    if (cell->recTrans) cell->recTrans->gameObject()->SetName(std::to_string(item));
    if (cell->exCom_ItemIcon) cell->exCom_ItemIcon->SetExCom(item, nullptr, false);
    if (cell->text_Num) cell->text_Num->SetText(Formula::FormatNumber(count));
    const ItemConfig* config = ItemConfig::GetConfigByID(item);
    if (cell->text_Name) cell->text_Name->SetText(config ? Formula::FormatLanguage(config->Name) : std::string());
    // An item without a config counts as no fragment: it gets the other background and an empty
    // name.
    const bool fragment = config && config->Type == FragmentType;
    ExComParts::Show(cell->recTrans_Image_BgFrag, fragment);
    ExComParts::Show(cell->recTrans_Image_BgOther, !fragment);
    // Only a fragment whose id is absent from the inventory is marked new, so it matters whether
    // the cell is filled before or after the reward is credited.
    ExComParts::Show(cell->recTrans_New, fragment && !ItemManager::Instance().Item().item.ContainsKey(item));
    IconSprites::SetByLang(cell->image_New.get(), "new2");
}

void FillRewardRow(ElementResultSuccessReward* cell, const ItemManager::ItemCountDic& rewards, int index) {
    if (!cell || index < 0 || index >= static_cast<int>(rewards.size())) return;
    auto it = rewards.begin();
    // Steps to the row's entry in the container's own order, so index 2 is the third reward. Out
    // of range indices were rejected above.
    std::advance(it, index);
    FillReward(cell, it->first, it->second);
}

int FlyAll(RondixVerticalRect* list, const ItemManager::ItemCountDic& rewards) {
    // Counts from 1, so three rewards of which two take off return 3, and none return 1.
    int flights = 1;
    engine::Transform* root = list ? list->transform() : nullptr;
    for (const auto& [item, count] : rewards) {
        // A reward with no cell under Content gives a null start, and the flight is still
        // requested.
        engine::Transform* start = root ? root->Find("Content/" + std::to_string(item)) : nullptr;
        if (UIHud::FlyItem(item, count, start, -1, nullptr)) ++flights;
    }
    return flights;
}

float FlightTime() {
    const CommonData& common = CommonData::Current();
    // Adds up the configured phases plus 0.2: phases of 0.5, 1.0 and 0.5 give 2.2.
    return common.CoinExplodeTime + common.CoinSecondsTime + common.CoinExplodeFly + 0.2f;
}

}  // namespace ResultScreenParts
