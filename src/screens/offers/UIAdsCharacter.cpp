/*
 * Runs the sale of an item whose purchases also count toward a featured role. The state lives in
 * MainLevelManager's local data, which OnShow, ShowRole, EndTime and Claim each fetch through
 * Offer() and do without when it is null. OnShow may refresh that record before it fills the
 * labels, then ShowRole puts up the role's model and progress. Claim advances the count, hands out
 * the reward, ends the offer and closes the pop-up.
 */
#include "screens/offers/UIAdsCharacter.h"

#include <fmt/format.h>

#include "config/FuncOpenConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemConfigData.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/ui/Graphic.h"
#include "framework/Formula.h"
#include "platform/SDKHelper.h"
#include "screens/offers/OfferTopBar.h"
#include "ui/ColorText.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

MainLevelLocalData* Offer() { return MainLevelManager::Instance().LocalData(); }

// Ids of 0 or less mean no role and skip the lookup, and callers must expect a null result.
const PlayerCharacterConfig* RoleOf(int roleId) {
    return roleId > 0 ? CharacterManager::Instance().GetRoleConfig(roleId, -1) : nullptr;
}

bool FuncOpen(int id) { return OpenFuncManager::Instance().IsFuncOpen(id); }

}  // namespace

void UIAdsCharacter::FindMember() {
    AdOrDiamondPopup::FindMember();
    engine::UiRect* root = RootAniTrans();
    recTrans_Role = ExComParts::ChildRect(root, "BG/_Role");
    model = ExComParts::ChildRect(root, "BG/_Role/Model");
    text_Progress = ExComParts::Child<engine::Text>(root, "BG/_Role/Text_Progress");
    text_RoleName = ExComParts::Child<engine::Text>(root, "BG/_Role/Text_RoleName");
    text_NameCaption = ExComParts::Child<engine::Text>(root, "BG/_Role/Text_NameCaption");
    text_Rank = ExComParts::Child<engine::Text>(root, "BG/_Role/Text_Rank");
}

std::int64_t UIAdsCharacter::EndTime() const {
    const MainLevelLocalData* data = Offer();
    return data ? data->SellFragEndTime : 0;
}

// The value is 100000 plus a stage number whose hundreds count chapters from zero. For 100215 the
// stage is 215, so 215 / 100 + 1 = 3 and 215 % 100 = 15 give "3-15".
std::string UIAdsCharacter::LockedLine(int unlockValue) {
    const int stage = unlockValue - 100000;
    return Formula::FormatLanguage(LockedText, fmt::format("{}-{}", stage / 100 + 1, stage % 100));
}

void UIAdsCharacter::OnShow(const ShowArgs& args) {
    MainLevelManager& levels = MainLevelManager::Instance();
    // The refresh runs only while the count is 0, so a role with purchases already counted keeps
    // its place. It then needs either no featured role or one whose FuncOpenOld function is open,
    // and it must come before the labels below read the record.
    if (MainLevelLocalData* data = Offer(); data && data->SellFragSumCount == 0) {
        const PlayerCharacterConfig* role = RoleOf(data->SellPlayerID);
        if (data->SellPlayerID < 1 || (role && FuncOpen(role->FuncOpenOld))) levels.RefreshBuySellFrag();
    }
    OfferTopBar::Set({4, true, ItemManager::BRICK, ItemManager::DIAMONDS});
    // No item while the stages reached offer no role's fragments.
    if (const MainLevelLocalData* data = Offer(); data && data->SellFragNorItemID > 0) {
        const ItemConfigData item(data->SellFragNorItemID);
        if (text_Name) text_Name->SetText(Formula::GetLanguage(item.Name));
        if (image_Icon) ItemManager::Instance().SetItemIcon(item, image_Icon.get());
        if (text_Num) text_Num->SetText("+" + Formula::FormatNumber(data->SellFragNorItemNum));
    }
    ShowRole();
    Arm(AD_Placement::LookVideoSellFrag, DotID::LookVideoSellFrag);
    TimedOfferPopup::OnShow(args);
}

// A non-null role also proves that data is non-null, because a missing record gives roleId -1 and
// RoleOf then returns null. The code below relies on this when it reads data without a test.
void UIAdsCharacter::ShowRole() {
    const MainLevelLocalData* data = Offer();
    const int roleId = data ? data->SellPlayerID : -1;
    const PlayerCharacterConfig* role = RoleOf(roleId);
    ExComParts::Show(recTrans_Role, role != nullptr);
    if (!role) {
        RoleModelStage::GiveBack(roleModel);
        // Resetting the id makes the next call place a model again, even for the same role.
        shownRole = -1;
        return;
    }
    // The same role keeps its standing model between calls. A changed role gives the old model
    // back before roleModel is overwritten.
    if (roleId != shownRole) {
        RoleModelStage::GiveBack(roleModel);
        roleModel = model ? RoleModelStage::Place(model.get(), roleId) : nullptr;
        shownRole = roleId;
    }
    const bool counts = FuncOpen(role->FuncOpen);
    if (text_Progress) {
        const FuncOpenConfig* func = FuncOpenConfig::GetConfigByID(role->FuncOpen);
        // Shows the purchases still needed: an IsSellFrag of 10 with a count of 3 gives 7. While
        // the role's function is closed, the line names the stage that opens it instead.
        text_Progress->SetText(counts ? Formula::FormatLanguage(ProgressText, role->IsSellFrag - data->SellFragSumCount)
                                      : LockedLine(func ? func->UnlockValue : 100000));
    }
    // Repeated on every call, because a kept model may still be black from the time its role was
    // locked.
    if (roleModel)
        for (engine::Graphic* g : roleModel->GetComponentsInChildren<engine::Graphic>(true))
            g->SetColor(counts ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
    if (text_RoleName) text_RoleName->SetText(Formula::GetLanguage(role->Name));
    if (const PlayerQualityConfig* quality = PlayerQualityConfig::GetConfigByID(role->Quality)) {
        if (text_Rank) text_Rank->SetText(Formula::GetLanguage(quality->Name));
        // Color1 holds the colour without its leading "#". A value that does not parse leaves both
        // labels in their current colour.
        if (const auto color = ColorText::ParseHtml("#" + quality->Color1)) {
            if (text_RoleName) text_RoleName->SetColor(*color);
            if (text_NameCaption) text_NameCaption->SetColor(*color);
        }
    }
}

void UIAdsCharacter::Claim(int way) {
    MainLevelManager& levels = MainLevelManager::Instance();
    MainLevelLocalData* data = Offer();
    if (!data) return;
    ItemManager& items = ItemManager::Instance();
    SDKHelper& sdk = SDKHelper::Instance();
    // Copied up front, because a refresh below can run before the award is opened and the player
    // must get the item that was on offer.
    const int item = data->SellFragNorItemID, count = data->SellFragNorItemNum;
    const int roleId = data->SellPlayerID;
    const PlayerCharacterConfig* role = RoleOf(roleId);
    const bool counts = role && FuncOpen(role->FuncOpen);
    if (counts) levels.BuySellFragNorAdd();
    // The count is compared after BuySellFragNorAdd, so the purchase being claimed can be the one
    // that completes the role.
    if (counts && data->SellFragSumCount >= role->IsSellFrag) {
        ItemManager::ItemCountDic reward;
        reward.Add(item, count);
        const int frag = role->FragID, unlock = role->UnlockFrag;
        // The fragments may be the same item as the one sold, so the amounts are merged: 5 sold
        // plus 10 to unlock become one entry of 15.
        if (int* same = reward.TryGet(frag)) *same += unlock;
        else reward.Add(frag, unlock);
        // Read before the award opens and captured by value. An owned role keeps the fragments,
        // while a new one has them removed in the callback and is unlocked.
        const bool owned = CharacterManager::Instance().IsUnlockRole(roleId);
        items.OpenAward(
            reward,
            [owned, roleId, frag, unlock](const ItemManager::ItemCountDic&) {
                if (owned) return;
                // The unlock takes the role's fragments in place of the ones just shown.
                ItemManager::Instance().DelItem(frag, unlock);
                CharacterManager::Instance().UnlockRole(roleId, true);
                UIHud::OpenScreen(RoleUnlockPath, {roleId});
            },
            1, true);
        SDKHelper::ItemCounts gained;
        for (const auto& [id, n] : reward) gained.emplace_back(id, n);
        // Reported before the refresh, so the event carries the count that completed the role.
        sdk.Dot(DotID::LookVideoSellFrag, nullptr, &gained, {roleId, data->SellFragSumCount, way});
        levels.RefreshBuySellFrag();
    } else {
        // A purchase that cannot count still pays out the item, and the refresh gives the offer a
        // chance to feature another role.
        if (!counts) levels.RefreshBuySellFrag();
        items.OpenAward(item, count, nullptr, true);
        sdk.Dot(DotID::LookVideoSellFrag, item, count, true, {data->SellPlayerID, data->SellFragSumCount, way});
    }
    levels.BuySellFrag();
    levels.EndSellFrag();
    UIManager::Instance().Close(Path);
}

void UIAdsCharacter::OnClose() {
    // Replaces the bricks and diamonds set by OnShow with coins, wood and diamonds.
    OfferTopBar::Set({4, true, ItemManager::COIN, ItemManager::WOOD, ItemManager::DIAMONDS});
    TimedOfferPopup::OnClose();
}
