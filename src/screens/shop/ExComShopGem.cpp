/*
 * Shows one offer out of a configured list and pays its diamonds after a watched advert. SetExCom
 * draws the offer and subscribes to the refresh message. A press goes through OnClickVideo to the
 * SDK, whose answer comes back by way of self_ to OnVideoEnd, which counts the view, credits the
 * diamonds and redraws. Refresh sets curGemIndex and tCFG, which both the click and the answer
 * read, so neither does anything until Refresh has found a row.
 */
#include "screens/shop/ExComShopGem.h"

#include <fmt/format.h>

#include "config/ItemIds.h"
#include "config/ShopGemDropConfig.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "data/shop/ShopDataManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "platform/AD_Placement.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"

using ExComParts::Child;
using ExComParts::ChildRect;

ExComShopGem::ExComShopGem(engine::UiRect* trans) : root_(trans) {
    recTrans_Content = ChildRect(trans, "_Content");
    text_Name = Child<engine::Text>(trans, "_Content/Text_Name");
    recTrans_Youhui = ChildRect(trans, "_Content/_Youhui");
    text_Youhui = Child<engine::Text>(trans, "_Content/_Youhui/Text_Youhui");
    button_VideoGem = Child<engine::Button>(trans, "_Content/Button_VideoGem");
    image_Icon = Child<engine::Image>(trans, "_Content/Image_Icon");
    text_Num = Child<engine::Text>(trans, "_Content/Text_Num");
    recTrans_End = ChildRect(trans, "_End");
    if (button_VideoGem) button_VideoGem->onClick().AddListener(this, &ExComShopGem::OnClickVideo);
}

// Nulls the shared self_ first, so an advert answered later finds no widget to call.
ExComShopGem::~ExComShopGem() {
    *self_ = nullptr;
    CloseExCom();
    if (button_VideoGem) button_VideoGem->onClick().RemoveAllListeners();
}

void ExComShopGem::SetExCom() {
    ExComParts::Show(root_, true);
    Refresh();
    // Unregistering first keeps a single registration when SetExCom runs twice without a close.
    MsgManager::Instance().UnRegister(BattleMsg::New_GemAD_Refresh, refreshHandler_);
    MsgManager::Instance().Register(BattleMsg::New_GemAD_Refresh, refreshHandler_);
    listening_ = true;
}

void ExComShopGem::CloseExCom() {
    // The flag makes a second close do nothing, and the HasInstance test covers a widget destroyed
    // after the message bus.
    if (listening_ && MsgManager::HasInstance())
        MsgManager::Instance().UnRegister(BattleMsg::New_GemAD_Refresh, refreshHandler_);
    listening_ = false;
}

void ExComShopGem::Refresh() {
    const auto& list = ShopGemDropConfig::ConfigList();
    ShopDataManager& shop = ShopDataManager::Instance();
    curGemIndex = shop.curGemIndex;
    // An index outside the list leaves tCFG null, on which the redraw, the click and the advert's
    // answer all return.
    tCFG = curGemIndex >= 0 && static_cast<std::size_t>(curGemIndex) < list.size() ? list[static_cast<std::size_t>(curGemIndex)]
                                                                                     : nullptr;
    if (!tCFG) return;
    if (image_Icon) image_Icon->SetSprite(IconSprites::Get(tCFG->Icon));
    if (text_Num) text_Num->SetText("×" + Formula::FormatNumber(tCFG->GemNum));
    if (text_Name) text_Name->SetText(Formula::GetLanguage(tCFG->Name));
    // Discount is a factor: 1 hides the tag, 0.5 shows it as 50%.
    ExComParts::Show(recTrans_Youhui, tCFG->Discount != 1);
    if (tCFG->Discount != 1 && text_Youhui) text_Youhui->SetText(fmt::format("{}%", tCFG->Discount * 100));
    const bool last = static_cast<std::size_t>(curGemIndex) + 1 == list.size();
    // Just the last row can run out. With five rows, index 4 closes once its count reaches ADNum,
    // while indexes 0 to 3 stay open whatever their counts.
    const bool open = !last || shop.GemADNum(tCFG->ID) < tCFG->ADNum;
    ExComParts::Show(recTrans_Content, open);
    ExComParts::Show(recTrans_End, !open);
}

void ExComShopGem::OnClickVideo() {
    if (!tCFG) return;
    const bool last = static_cast<std::size_t>(curGemIndex) + 1 == ShopGemDropConfig::ConfigList().size();
    if (last && ShopDataManager::Instance().GemADNum(tCFG->ID) >= tCFG->ADNum) {
        ExComHitMessage::Hit(EndText);
        return;
    }
    // Placements follow the list order: index 0 is ShopGem1 and index 2 lies two enumerators
    // later, so both orders must be kept in step.
    const auto placement = static_cast<AD_Placement>(curGemIndex + static_cast<int>(AD_Placement::ShopGem1));
    SDKHelper::Instance().LookVideo(
        [self = self_](bool success) {
            if (*self) (*self)->OnVideoEnd(success);
        },
        placement);
}

void ExComShopGem::OnVideoEnd(bool success) {
    if (!success || !tCFG) return;
    // Row and position are taken before the shop calls, because a refresh message handled during
    // them could move tCFG and curGemIndex to another offer while the credit and statistics still
    // concern this one.
    const ShopGemDropConfig& row = *tCFG;
    const int position = curGemIndex;
    ShopDataManager& shop = ShopDataManager::Instance();
    shop.OnGemADNumAdd_Callback(row.ID, 1);
    ItemManager::Instance().AddItem(ItemIds::Diamond, row.GemNum, true);
    UIHud::FlyItem(ItemIds::Diamond, row.GemNum, image_Icon ? image_Icon->transform() : nullptr, -1, nullptr);
    shop.OnGetGemAdItemRewardByID(row.ID);
    const auto event = static_cast<DotID>(static_cast<int>(DotID::ShopGem1) + position);
    SDKHelper::Instance().Dot(DotID::GetItem, {ItemIds::Diamond, row.GemNum, event});
    SDKHelper::Instance().Dot(event);
    Refresh();
}
