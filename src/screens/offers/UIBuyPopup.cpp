/*
 * Sells a resource the caller found missing and reports the outcome through an optional callback.
 * OnShow resolves the row, then either starts the cool-down tick or enables the buttons by the
 * uses left. Claim answers true and OnClickReturn answers false, each taking the callback out of
 * the member first because OnClose clears it. A close by another route drops the callback without
 * calling it.
 */
#include "screens/offers/UIBuyPopup.h"

#include <utility>

#include "config/ItemConfig.h"
#include "config/StageConfig.h"
#include "config/VideoResourcesConfig.h"
#include "data/items/ItemManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/shop/ShopDataManager.h"
#include "engine/core/Time.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

// A row without a placement here is refused by OnShow, even if it has a config entry.
std::optional<AD_Placement> UIBuyPopup::PlacementOf(int row) {
    switch (row) {
        case 1000: return AD_Placement::VideoBuyResouce1000;
        case 1010: return AD_Placement::VideoBuyResouce1010;
        case 1030: return AD_Placement::VideoBuyResouce1030;
        default: return std::nullopt;
    }
}

int UIBuyPopup::AmountOf(int item) {
    const StageConfig* stage = MainLevelManager::Instance().GetLastPassStage();
    if (!stage) return 0;
    switch (item) {
        case ItemManager::COIN: return stage->ItemMakeUp100;
        case ItemManager::DIAMONDS: return stage->ItemMakeUp101;
        case ItemManager::BRICK: return stage->ItemMakeUp103;
        default: return 0;
    }
}

void UIBuyPopup::OnShow(const ShowArgs& args) {
    const int* row = ShowArg<int>(args, 0);
    rowId = row ? *row : 0;
    const auto* result = ShowArg<std::function<void(bool)>>(args, 1);
    callBack = result ? *result : nullptr;
    // A repeated show may find the previous row's cool-down still ticking.
    coolDown_.Stop();
    const VideoResourcesConfig* config = VideoResourcesConfig::GetConfigByID(rowId);
    const std::optional<AD_Placement> placement = PlacementOf(rowId);
    if (!config || !placement) {
        Log::Error(std::string(Path) + ": resource row " + std::to_string(rowId) + " has no advert offer", LogColor::red);
        // Leaves through the return path rather than a plain Close, so the waiting caller is told
        // false.
        OnClickReturn();
        return;
    }
    itemId = config->ItemID;
    if (const ItemConfig* item = ItemConfig::GetConfigByID(itemId)) {
        if (text_Name) text_Name->SetText(Formula::GetLanguage(item->Name));
        if (image_Icon) ItemManager::Instance().SetItemIcon(*item, image_Icon.get());
    }
    amount = AmountOf(itemId);
    if (text_Num) text_Num->SetText("+" + Formula::FormatNumber(amount));
    ShopDataManager& shop = ShopDataManager::Instance();
    if (text_Count) text_Count->SetText(std::to_string(shop.GetVideoBuyResouceNum(rowId)));
    Arm(*placement, DotID::LookVideoInsufficientResources);
    // Placed after Arm so that the advert button ends up hidden for bricks whatever Arm does with
    // it.
    if (exCom_VideoBtn01 && itemId == ItemManager::BRICK) exCom_VideoBtn01->SetActive(false);
    // A last use at 1000 with a DownTime of 300 leaves 180 seconds at time 1120. A result of 0 or
    // less means the cool-down is over.
    remaining = shop.GetVideoBuyResouceLastTime(rowId) + config->DownTime - TimeTools::GetTimeStamp();
    curTime = 0;
    const bool cooling = remaining >= 1;
    ExComParts::Show(text_Time, cooling);
    if (cooling) {
        if (text_Time) text_Time->SetText(TimeTools::GetTimeWithFreeFormat(remaining));
        SetButtonsEnabled(false);
        coolDown_.Start([this] { Tick(); });
        return;
    }
    EnableByUses();
}

void UIBuyPopup::EnableByUses() { SetButtonsEnabled(ShopDataManager::Instance().IsCanVideoBuyResouce(rowId)); }

// Gathers frame time until a second has passed, then takes one off remaining. At 0 it hides the
// timer, lets the uses left decide the buttons and stops itself.
void UIBuyPopup::Tick() {
    curTime += engine::Time::deltaTime();
    if (curTime < 1) return;
    curTime = 0;
    --remaining;
    if (text_Time) text_Time->SetText(TimeTools::GetTimeWithFreeFormat(std::max<std::int64_t>(remaining, 0)));
    if (remaining > 0) return;
    ExComParts::Show(text_Time, false);
    EnableByUses();
    coolDown_.Stop();
}

void UIBuyPopup::Claim(int way) {
    // Copied because closing the pop-up or the callback may lead to another show, which overwrites
    // these members.
    const int row = rowId, item = itemId, count = amount;
    ItemManager::Instance().OpenAward(item, count, nullptr, true);
    ShopDataManager::Instance().AddVideoBuyResouceNum(row);
    std::function<void(bool)> result = std::exchange(callBack, nullptr);
    UIManager::Instance().Close(Path);
    SDKHelper::Instance().Dot(DotID::LookVideoInsufficientResources, item, count, true, {row, way});
    // Called last, once the award, the use count and the close are done, so the caller may open
    // this pop-up again.
    if (result) result(true);
}

void UIBuyPopup::OnClickReturn() {
    std::function<void(bool)> result = std::exchange(callBack, nullptr);
    UIManager::Instance().Close(Path);
    if (result) result(false);
}

void UIBuyPopup::OnClose() {
    callBack = nullptr;
    coolDown_.Stop();
    AdOrDiamondPopup::OnClose();
}
