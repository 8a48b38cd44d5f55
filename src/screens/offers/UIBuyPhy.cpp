/*
 * Sells a fixed amount of an item a limited number of times a day. The purchases left live in
 * FuncRecordManager under FuncName(), not in the pop-up, and ShowCount copies them to the label
 * and the buttons. OnShow or OnNewDay refills the counter, and Claim lowers it.
 */
#include "screens/offers/UIBuyPhy.h"

#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "platform/SDKHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

int DailyCounterPopup::Count() const { return FuncRecordManager::Instance().GetFuncNum(FuncName()); }

void DailyCounterPopup::OnShow(const ShowArgs&) {
    FuncRecordManager& records = FuncRecordManager::Instance();
    // The first show of a day refills the counter and marks the day as opened, so reopening keeps
    // what is left: a Max of 3 with one bought stays at 2.
    if (records.IsOneOpenFunc(FuncName())) {
        records.SetFuncNum(FuncName(), Max());
        records.SaveOneOpenFunc(FuncName());
    }
    if (text_Num) text_Num->SetText(std::to_string(Amount()));
    Arm(Placement(), Dot());
    // Comes after Arm, so the count has the last word on whether the buttons are enabled.
    ShowCount();
    // The flag keeps a second OnShow without an OnClose from subscribing twice.
    if (!listening_) records.NewDayAction.Add(this, &DailyCounterPopup::OnNewDay);
    listening_ = true;
}

void DailyCounterPopup::ShowCount() {
    const int count = Count();
    if (text_Count) text_Count->SetText(std::to_string(count));
    SetButtonsEnabled(count > 0);
}

void DailyCounterPopup::OnNewDay() {
    FuncRecordManager& records = FuncRecordManager::Instance();
    // Marks the new day as opened, or the next OnShow would refill the counter again after
    // purchases made today.
    records.SaveOneOpenFunc(FuncName());
    records.SetFuncNum(FuncName(), Max());
    // The buttons follow the new count: a pop-up left open at 0 sells again.
    ShowCount();
}

void DailyCounterPopup::Claim(int way) {
    if (Count() <= 0) return;
    ItemManager::Instance().AddItem(ItemId(), Amount());
    FuncRecordManager::Instance().AddFuncNum(FuncName(), -1);
    ShowCount();
    SDKHelper::Instance().Dot(Dot(), ItemId(), Amount(), true, {way});
    if (ClosesAfterClaim()) UIManager::Instance().Close(AssetsName());
}

void DailyCounterPopup::OnClose() {
    // HasInstance avoids creating the manager anew just to unsubscribe while the game shuts down.
    if (listening_ && FuncRecordManager::HasInstance())
        FuncRecordManager::Instance().NewDayAction.Remove(this, &DailyCounterPopup::OnNewDay);
    listening_ = false;
    AdOrDiamondPopup::OnClose();
}

int UIBuyPhy::ItemId() const { return ItemManager::PHYSICAL; }
int UIBuyPhy::Amount() const { return CommonData::Current().VideoBuyPhy; }
int UIBuyPhy::Max() const { return CommonData::Current().VideoBuyPhyMax; }

int UIBuySweeps::ItemId() const { return ItemManager::SWEEPS; }
int UIBuySweeps::Amount() const { return CommonData::Current().VideoBuySweeps; }
int UIBuySweeps::Max() const { return CommonData::Current().VideoBuySweepsMax; }

void UIBuySweeps::OnShow(const ShowArgs& args) {
    DailyCounterPopup::OnShow(args);
    if (image_Icon) IconSprites::SetByLang(image_Icon.get(), TicketSprite);
}
