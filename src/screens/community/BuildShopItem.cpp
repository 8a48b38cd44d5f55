/*
 * Draws one shop item and sells its next level for coins. Refresh asks the subclass for the item
 * through Resolve, keeps the answer in view_ and shows the button, the gate text or the top-level
 * label by its state. A coin listener then updates the button from view_ without resolving again.
 * A press resolves afresh, pays, raises the level and redraws.
 */
#include "screens/community/BuildShopItem.h"

#include "config/CommunityBuildConfig.h"
#include "framework/Formula.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"

namespace {

std::int64_t Held(int item) { return ItemManager::Instance().Item().Item(item); }

}  // namespace

// During destruction this call reaches this class's Dispose, not an override. Dispose reads
// rules_, a reference, so the rules must outlive the cell and cannot be a member of the subclass.
ElementBuildShopItem::~ElementBuildShopItem() { Dispose(); }

void ElementBuildShopItem::FindMember() {
    text_Name = Child<engine::Text>("Name");
    text_Level = Child<engine::Text>("Name/Level");
    image_Icon = Child<engine::Image>("Icon");
    text_LevelDetail = Child<engine::Text>("LevelDetail");
    recTrans_LevelUpgrad = Child<engine::UiRect>("LevelDetail/LevelUpgrad");
    text_UnlockDes = Child<engine::Text>("UnlockDes");
    recTrans_MaxLabel = Child<engine::UiRect>("LC_500201");
    if (auto* btn = Child<engine::UiRect>("ExObj_CoinBtn")) exObj_CoinBtn = std::make_unique<ExObjCoinBtn>(btn);
}

void ElementBuildShopItem::UpdateInfo(MsgArgs*) { Refresh(); }

void ElementBuildShopItem::Refresh() {
    if (exObj_CoinBtn && exObj_CoinBtn->button_self) {
        // Refresh runs many times on one cell; without the removal each redraw would add a handler
        // and one press would buy several levels.
        exObj_CoinBtn->button_self->onClick().RemoveAllListeners();
        exObj_CoinBtn->button_self->onClick().AddListener(this, &ElementBuildShopItem::OnClickLevelup);
    }
    drawn_ = Resolve(index, view_);
    // The widgets keep their last content here, and ShowCoinState does nothing while drawn_ is
    // false.
    if (!drawn_) return;
    const ShopItemView& v = view_;
    if (text_Name) text_Name->SetText(v.name);
    ExComParts::Show(text_Level, v.level > 0);
    if (text_Level) text_Level->SetText(Formula::FormatLanguage(LevelText, v.level));
    if (image_Icon) image_Icon->SetSprite(v.icon);
    if (text_LevelDetail) text_LevelDetail->SetText(v.detail);
    if (rules_.hideUpgrad) ExComParts::Show(recTrans_LevelUpgrad, false);

    ExObjCoinBtn* btn = exObj_CoinBtn.get();
    ExComParts::Show(btn ? btn->recTrans : engine::Ref<engine::UiRect>{}, v.state == 1);
    ExComParts::Show(text_UnlockDes, v.state == 0);
    ExComParts::Show(recTrans_MaxLabel, v.state == -1);
    if (v.state == 0 && text_UnlockDes) {
        const CommunityBuildConfig* building = CommunityBuildConfig::GetConfigByID(rules_.building);
        text_UnlockDes->SetText(Formula::FormatLanguage(
            GatedText, building ? Formula::GetLanguage(building->Name) : std::string(), v.unlockLevel));
    }
    if (v.state == 1 && btn) {
        const bool shortOfCoins = Held(rules_.costItem) < v.cost;
        const std::string price = Formula::FormatNumber(v.cost);
        if (btn->text_Desc) btn->text_Desc->SetText(rules_.redPriceWhenShort ? Formula::StrRed(price, shortOfCoins) : price);
        if (btn->text_Title) btn->text_Title->SetText(Formula::GetLanguage(v.title));
        ShowCoinState(rules_.drawSetsEnabled);
    }
    Listen();
}

// The red mark follows the coins on every call, while the enabled state changes only when the
// caller's rule asks for it. Holding exactly the cost is enough.
void ElementBuildShopItem::ShowCoinState(bool setEnabled) {
    if (!exObj_CoinBtn || !drawn_) return;
    const bool enough = Held(rules_.costItem) >= view_.cost;
    if (setEnabled) ExComParts::SetClickable(exObj_CoinBtn->button_self.get(), exObj_CoinBtn->recTrans.get(), enough);
    ExComParts::Show(exObj_CoinBtn->recTrans_red, enough);
}

void ElementBuildShopItem::OnCoinsChanged(int, int) { ShowCoinState(rules_.coinsSetEnabled); }

void ElementBuildShopItem::Listen() {
    ItemManager& items = ItemManager::Instance();
    // Removing first keeps one registration per cell, however often it is redrawn.
    if (listening_) items.RemoveItemListener(rules_.costItem, coinListener_);
    items.AddItemListener(rules_.costItem, coinListener_);
    listening_ = true;
}

void ElementBuildShopItem::Dispose() {
    if (!listening_) return;
    listening_ = false;
    // HasInstance keeps a late teardown from creating the manager again just to unregister. The
    // flag makes a second Dispose harmless.
    if (ItemManager::HasInstance()) ItemManager::Instance().RemoveItemListener(rules_.costItem, coinListener_);
}

void ElementBuildShopItem::OnClickLevelup() {
    ShopItemView now;
    // Resolved anew because the level or the gate may have changed since the cell was drawn.
    if (!Resolve(index, now) || now.state != 1) return;
    if (Held(rules_.costItem) < now.cost) {
        ExComHitMessage::HitItemLess(rules_.costItem);
        return;
    }
    ItemManager::Instance().ChangeItem(rules_.costItem, -now.cost, true);
    const int level = Levelup(now.id);
    Refresh();
    // Refresh has overwritten view_ with the next step, so the price paid comes from the local
    // copy.
    SDKHelper::Instance().Dot(rules_.dot, rules_.costItem, now.cost, false, {now.id, level});
}
