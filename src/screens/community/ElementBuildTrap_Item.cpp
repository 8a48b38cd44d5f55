/*
 * Fills one row of the trap list and handles its level-up button. Refresh turns the row index into
 * a trap ID, reads that trap's level and config row, and shows one of three things: the coin
 * button, the building level still needed, or the max label. A tap checks the state and the coins
 * again, pays, raises the trap and calls Refresh, so the row follows TrapManager and keeps no
 * level of its own beyond the last one read. A coin listener updates the red mark between
 * refreshes.
 */
#include "screens/community/ElementBuildTrap_Item.h"

#include <string>

#include <fmt/format.h>

#include "config/CommunityBuildConfig.h"
#include "config/Trap_LevelConfig.h"
#include "data/items/IconSprites.h"
#include "data/community/TrapManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

constexpr int LevelText = 106;
// Filled with the building's name and the level it must reach, in that order.
constexpr int GatedText = 110;
constexpr int UnlockTitle = 111;
constexpr int UpgradeTitle = 112;

/// The i-th key of the level table, or 0.
int TrapAt(int i) {
    const auto& table = TrapManager::Instance().BuildAttribCFG;
    // An index past the end is answered with 0, which Refresh passes on as a trap ID; if no config
    // row is found for it, the refresh stops there.
    if (i < 0 || i >= static_cast<int>(table.size())) return 0;
    return std::next(table.begin(), i)->first;
}

}  // namespace

// Removes the coin listener, which is bound to this object and would otherwise be called after it
// is gone.
ElementBuildTrap_Item::~ElementBuildTrap_Item() { Dispose(); }

void ElementBuildTrap_Item::FindMember() {
    text_Name = Child<engine::Text>("Name");
    text_Level = Child<engine::Text>("Name/Level");
    image_Icon = Child<engine::Image>("Icon");
    text_LevelDetail = Child<engine::Text>("LevelDetail");
    recTrans_LevelUpgrad = Child<engine::UiRect>("LevelDetail/LevelUpgrad");
    // The wrapper exists only if the node does, hence the null tests on it further down.
    if (auto* btn = Child<engine::UiRect>("ExObj_CoinBtn")) exObj_CoinBtn = std::make_unique<ExObjCoinBtn>(btn);
    text_UnlockDes = Child<engine::Text>("UnlockDes");
    text_Quality = Child<engine::Text>("Text_Quality");
    image_NameGrade = Child<engine::Image>("Image_NameGrade");
    text_GradeDesc = Child<engine::Text>("Image_NameGrade/Text_GradeDesc");
    recTrans_Node_Power = Child<engine::UiRect>("_Node_Power");
    image_IconForce = Child<engine::Image>("_Node_Power/Image_IconForce");
    text_AllPower = Child<engine::Text>("_Node_Power/Text_AllPower");
    recTrans_Battle = Child<engine::UiRect>("_Battle");
    recTrans_MaxLabel = Child<engine::UiRect>("LC_500201");
}

void ElementBuildTrap_Item::OnInit() { AttribLevel = &TrapManager::Instance().AttribLevel(); }

void ElementBuildTrap_Item::UpdateInfo(MsgArgs*) { Refresh(); }

void ElementBuildTrap_Item::Refresh() {
    // Nothing is drawn until OnInit has set this pointer. It refers to the map inside TrapManager,
    // and the cell doesn't own it.
    if (!AttribLevel) return;
    if (exObj_CoinBtn && exObj_CoinBtn->button_self) {
        // Refresh runs on each update and after each level-up. Without clearing first, listeners
        // would pile up and one tap would buy several levels.
        exObj_CoinBtn->button_self->onClick().RemoveAllListeners();
        exObj_CoinBtn->button_self->onClick().AddListener(this, &ElementBuildTrap_Item::OnClickLevelup);
    }
    TrapManager& traps = TrapManager::Instance();
    sCurAttribID = TrapAt(index);
    sCurAttribLevel = traps.TrapLevel(sCurAttribID);
    sCurrentConfig = traps.GetBuildAttribCFG(sCurAttribID, sCurAttribLevel);
    if (!sCurrentConfig) {
        Log::Error("Error....", LogColor::red);
        return;
    }
    const Trap_LevelConfig& row = *sCurrentConfig;
    // Level 0 means the trap isn't unlocked yet: power and level are hidden, and the hidden level
    // text is set to 1.
    ExComParts::Show(recTrans_Node_Power, sCurAttribLevel >= 1);
    if (sCurAttribLevel >= 1 && text_AllPower)
        text_AllPower->SetText(Formula::FormatNumber(static_cast<double>(traps.CountTrapPower(sCurAttribID))));
    if (text_Name) text_Name->SetText(Formula::GetLanguage(row.Name));
    ExComParts::Show(text_Level, sCurAttribLevel > 0);
    if (text_Level) text_Level->SetText(Formula::FormatLanguage(LevelText, sCurAttribLevel > 0 ? sCurAttribLevel : 1));
    if (image_Icon) image_Icon->SetSprite(IconSprites::Get(row.Icon));
    if (Root()) Root()->gameObject()->SetName(std::to_string(sCurAttribID));
    if (text_LevelDetail) text_LevelDetail->SetText(Formula::FormatLanguage(row.Des, row.Attack));

    // A state of 1 means it can be raised now, 0 that the building's level is too low, and -1 that
    // the top is reached. The row that comes with it gives the price and the building level for
    // the next step, and is tested for null before use.
    const auto [state, next] = traps.IsAttribCanLevelup(sCurAttribID, sCurAttribLevel);
    ExObjCoinBtn* btn = exObj_CoinBtn.get();
    ExComParts::Show(btn ? btn->recTrans : engine::Ref<engine::UiRect>{}, state == 1);
    ExComParts::Show(text_UnlockDes, state == 0);
    ExComParts::Show(recTrans_MaxLabel, state == -1);
    if (state == 1 && btn && next) {
        if (btn->text_Desc) btn->text_Desc->SetText(Formula::FormatNumber(next->Cost));
        if (btn->text_Title) btn->text_Title->SetText(Formula::GetLanguage(sCurAttribLevel == 0 ? UnlockTitle : UpgradeTitle));
    }
    if (state == 0 && text_UnlockDes && next) {
        const CommunityBuildConfig* building = CommunityBuildConfig::GetConfigByID(TrapManager::ID);
        text_UnlockDes->SetText(Formula::FormatLanguage(GatedText, building ? Formula::GetLanguage(building->Name) : std::string(),
                                                        next->UnlockLevel));
    }
    RefreshRed();
    ExComParts::Show(recTrans_LevelUpgrad, false);
    // Subscribes once however often Refresh runs; the handler is kept as a member so that Dispose
    // can remove the same one.
    if (!listening_) {
        ItemManager::Instance().AddItemListener(ItemManager::COIN, coinListener_);
        listening_ = true;
    }
}

// The two numbers from the item listener aren't used; the coin count is read afresh.
void ElementBuildTrap_Item::RefreshRed(int, int) {
    if (!exObj_CoinBtn || !sCurrentConfig) return;
    ExComParts::Show(exObj_CoinBtn->recTrans_red, ItemManager::Instance().Coin() >= sCurrentConfig->Cost);
}

void ElementBuildTrap_Item::Dispose() {
    if (!listening_) return;
    listening_ = false;
    // Asks for the instance first, since a cell may be destroyed after the manager at shutdown.
    if (ItemManager::HasInstance()) ItemManager::Instance().RemoveItemListener(ItemManager::COIN, coinListener_);
}

void ElementBuildTrap_Item::OnClickLevelup() {
    TrapManager& traps = TrapManager::Instance();
    const auto [state, row] = traps.IsAttribCanLevelup(sCurAttribID, sCurAttribLevel);
    // The button may show an older state, so the decision is made again here.
    if (state != 1 || !row) return;
    const int cost = row->Cost;
    if (ItemManager::Instance().Coin() < cost) {
        ExComHitMessage::HitItemLess(TrapManager::TrapCostID);
        return;
    }
    ItemManager::Instance().ChangeItem(TrapManager::TrapCostID, -cost, true);
    // Refresh hasn't run yet, so the level is still the old one: trap 100 at level 2 logs 103.
    Log::Info(fmt::format("--->12000 Attribts Levelup {0}", sCurAttribID + sCurAttribLevel + 1), LogColor::yellow);
    // Copied because Refresh writes sCurAttribID again, while the lines after it need the trap
    // that was paid for.
    const int trap = sCurAttribID;
    traps.BuildTrapLevelup(trap);
    Refresh();
    const int level = traps.TrapLevel(trap);
    // Level 1 right after a purchase means the trap was just unlocked, so going from 0 to 1 opens
    // the panel and going from 1 to 2 doesn't.
    if (level == 1) UIManager::Instance().Show(TrapUnlockPath, ShowArgs{trap});
    SDKHelper::Instance().Dot(DotID::TrapUpgrade, TrapManager::TrapCostID, cost, false, {trap, level});
}
