/*
 * Pauses the battle, offers buffs for the mining run and applies one of them when the screen
 * closes. FindMember binds the nodes and OnAwake hooks up the button and the cell factory; OnShow
 * relies on both when it fills the offers and the role list. A tap on an offer only changes
 * selectDrop. OnClose hands that id to MinerGameMgr and lifts the pause, so each OnShow needs its
 * OnClose.
 */
#include "screens/battle/miner/UIMinerSceneSelectedBuff.h"

#include <algorithm>
#include <any>

#include "battle/SGameManager.h"
#include "battle/level/BattleHouseData.h"
#include "battle/level/BattleLevelData.h"
#include "battle/modes/miner/MinerBattleHouseMgr.h"
#include "battle/modes/miner/MinerGameMgr.h"
#include "config/MinerSatageConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/progression/MinerManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "screens/battle/miner/ElementMinerChrListRole.h"
#include "screens/battle/ResultScreenParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/widgets/RankVfx.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

constexpr int LangTypeBase = 4100;
constexpr const char* TypeSpritePrefix = "LoadImage/HeroIcon/Imag_CharAttr";

// A role without a config row counts as type 0, the same value OnRefreshRoleItem draws for it.
int LocateTPOf(const RoleInfo& role) {
    const PlayerCharacterConfig* row = CharacterManager::Instance().GetRoleConfig(role.roleId, role.Star);
    return row ? row->LocateTP : 0;
}

}  // namespace

void UIMinerSceneSelectedBuff::FindMember() {
    ResultScreenParts::SetUIType(*this);
    engine::UiRect* root = RootAniTrans();
    exObj_Get = ExComParts::Wrap<ExObjComBtn01>(root, "BtnLayout/ExObj_Get");
    roleList = ExComParts::Child<RondixHorizontalRect>(root, "Image_ChrListBG/Rondix Horizontal Rect_ItemList");
    bool whole = exObj_Get && roleList;
    // The nodes are numbered (0) to (2). A missing one leaves a null entry that OnShow and OnClose
    // skip, so the other offers still work.
    for (int n = 0; n < WidgetCount; ++n) {
        engine::UiRect* widget = ExComParts::ChildRect(root, "BuffToggle/ExCom_MinerSceneBuff (" + std::to_string(n) + ")");
        buffs[static_cast<std::size_t>(n)] = widget ? std::make_unique<ExComMinerSceneBuff>(widget) : nullptr;
        whole = whole && widget;
    }
    if (!whole) Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIMinerSceneSelectedBuff::OnAwake() {
    if (exObj_Get && exObj_Get->button_self)
        exObj_Get->button_self->onClick().AddListener(this, &UIMinerSceneSelectedBuff::OnClickGet);
    // The list gets its cells from this factory, and each cell's refresh leads back to
    // OnRefreshRoleItem. Both lambdas hold a plain `this`, so no cell may refresh after the screen
    // is gone.
    if (roleList && roleList->templateSource)
        roleList->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementMinerChrListRole>();
            cell->onRefresh = [this](int row, ElementMinerChrListRole& c) { OnRefreshRoleItem(row, c); };
            return cell;
        };
}

std::int64_t UIMinerSceneSelectedBuff::HouseMaxHp() {
    // With neither a running house nor house data the result is 0, and OnShow passes that on to
    // GetSelectedBuff.
    if (HouseContr* house = MinerBattleHouseMgr::Instance().Contr.get()) return house->MaxHp();
    const auto& battle = SGameManager::Instance().battleLevelData;
    return battle && battle->houseData ? battle->houseData->curHouseHp : 0;
}

void UIMinerSceneSelectedBuff::OnShow(const ShowArgs&) {
    SGameManager& game = SGameManager::Instance();
    game.PuseGame(true);
    offered.clear();
    const auto& battle = game.battleLevelData;
    // The run as it stands in this battle: the description keeps the snapshot it started
    // with, which misses the choices made since.
    std::shared_ptr<MinerBattleData> run = MinerGameMgr::Instance().battleData;
    if (!run && battle)
        if (const auto* saved = std::any_cast<std::shared_ptr<MinerBattleData>>(&battle->customData)) run = *saved;
    // The pointer form of any_cast gives null for another stored type instead of throwing. It
    // yields a pointer to the stored config pointer, hence the two null checks below.
    const auto* stage = battle ? std::any_cast<const MinerSatageConfig*>(&battle->customConfig) : nullptr;
    if (run && stage && *stage)
        MinerManager::Instance().GetSelectedBuff(*run, **stage, HouseMaxHp(), offered);
    // Closing without a tap takes the first offer. With no offers the old value stays, and OnClose
    // cannot find it in the empty list.
    if (!offered.empty()) selectDrop = offered.front();
    for (int n = 0; n < WidgetCount; ++n) {
        ExComMinerSceneBuff* widget = buffs[static_cast<std::size_t>(n)].get();
        if (!widget) continue;
        // With two offers, widgets 0 and 1 are shown and widget 2 is hidden. Widget 0 starts
        // switched on, to match selectDrop.
        const bool shown = n < static_cast<int>(offered.size());
        ExComParts::Show(widget->recTrans, shown);
        if (shown)
            widget->SetExCom(offered[static_cast<std::size_t>(n)], [this](int id) { OnSelect(id); }, n == 0);
    }
    roles.clear();
    if (battle)
        for (const auto& [site, role] : battle->battleCharacterSiteToRole)
            if (role) roles.push_back(*role);
    // std::sort is not stable, so roles of the same type may come in any order.
    std::sort(roles.begin(), roles.end(),
              [](const RoleInfo& a, const RoleInfo& b) { return LocateTPOf(a) < LocateTPOf(b); });
    if (roleList) {
        roleList->ClearCells();
        roleList->totalCount = static_cast<int>(roles.size());
        roleList->RefillCells(0);
    }
}

void UIMinerSceneSelectedBuff::OnRefreshRoleItem(int index, ElementMinerChrListRole& cell) {
    if (index < 0 || index >= static_cast<int>(roles.size())) return;
    const RoleInfo& role = roles[static_cast<std::size_t>(index)];
    CharacterManager& characters = CharacterManager::Instance();
    const PlayerCharacterConfig* row = characters.GetRoleConfig(role.roleId, role.Star);
    if (const PlayerQualityConfig* quality = row ? PlayerQualityConfig::GetConfigByID(row->Quality) : nullptr) {
        RankVfx::Tint(cell.img_RankW.get(), quality->Color1);
        RankVfx::Tint(cell.img_RankL.get(), quality->Color2);
    }
    if (cell.img_IconRole)
        cell.img_IconRole->SetSprite(
            SpriteAtlasHelper::Instance().GetSprite(characters.GetPlayerCharacterIconPath(role.roleId, true, &role)));
    // Type 2 gives the sprite path ending in "Imag_CharAttr2" and text 4102; a missing config row
    // gives 0 and text 4100.
    const int type = row ? row->LocateTP : 0;
    if (cell.img_Type)
        cell.img_Type->SetSprite(SpriteAtlasHelper::Instance().GetSprite(TypeSpritePrefix + std::to_string(type)));
    if (cell.text_Type) cell.text_Type->SetText(Formula::GetLanguage(type + LangTypeBase));
}

// Applies nothing itself: OnClose does, so a close started elsewhere applies the choice too.
void UIMinerSceneSelectedBuff::OnClickGet() { UIManager::Instance().Close(Path); }

void UIMinerSceneSelectedBuff::OnClose() {
    MinerGameMgr& mode = MinerGameMgr::Instance();
    // An empty offer leaves no buff to apply; the threshold is still passed.
    if (std::find(offered.begin(), offered.end(), selectDrop) != offered.end())
        mode.SelectedBuff(selectDrop);
    else
        mode.SelectedNoBuff();
    // Reset only after the choice has been handed over; the battle resumes after that as well.
    selectDrop = -1;
    SGameManager::Instance().PuseGame(false);
    roles.clear();
    if (roleList) roleList->ClearCells();
    for (auto& widget : buffs)
        if (widget) widget->CloseExCom();
}
