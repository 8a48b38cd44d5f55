/*
 * Sells one amount of wood, fixed when the pop-up shows and handed out unchanged by Claim. After
 * paying out, Claim records the purchase, ends the offer, sends a one-time attribution event and
 * closes the pop-up, whose OnClose brings the HUD back.
 */
#include "screens/offers/UIAdsWood.h"

#include "config/ItemConfig.h"
#include "config/StageConfig.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/ItemManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/platform/Application.h"
#include "framework/Formula.h"
#include "platform/SDKHelper.h"
#include "platform/SdkStatisticManager.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

std::int64_t UIAdsWood::EndTime() const {
    const auto* data = MainLevelManager::Instance().LocalData();
    return data ? data->SellWoodsEndTime : 0;
}

void UIAdsWood::OnShow(const ShowArgs& args) {
    if (const ItemConfig* wood = ItemConfig::GetConfigByID(ItemManager::WOOD); wood && text_Name)
        text_Name->SetText(Formula::GetLanguage(wood->Name));
    const StageConfig* stage = MainLevelManager::Instance().GetLastPassStage();
    // Kept in a member so that Claim grants the number shown here. It is 0 when there is no last
    // passed stage.
    amount = stage ? stage->Buy106 : 0;
    if (text_Num) text_Num->SetText("+" + Formula::FormatNumber(amount));
    Arm(AD_Placement::LookVideoSellWoods, DotID::LookVideoSellWoods);
    TimedOfferPopup::OnShow(args);
}

void UIAdsWood::Claim(int way) {
    ItemManager::Instance().OpenAward(ItemManager::WOOD, amount, nullptr, true);
    SDKHelper::Instance().Dot(DotID::LookVideoSellWoods, ItemManager::WOOD, amount, true, {way});
    MainLevelManager& levels = MainLevelManager::Instance();
    levels.BuySellWoods();
    levels.EndSellWoods();
    FuncRecordManager& records = FuncRecordManager::Instance();
    // The counter goes to 1 right after the event is sent, so later purchases skip it for as long
    // as the counter keeps that value. The token depends on the platform.
    if (records.GetFuncNum(FirstBuyFunc) == 0) {
        const bool ios = engine::Application::platform() == engine::Platform::IOS;
        SdkStatisticManager::Instance().DOT(ios ? WoodsTokenIOS : WoodsToken, "", "adjust");
        records.SetFuncNum(FirstBuyFunc, 1);
    }
    UIManager::Instance().Close(Path);
}

void UIAdsWood::OnClose() {
    TimedOfferPopup::OnClose();
    UIManager::Instance().Show(HudPath);
}
