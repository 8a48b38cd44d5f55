/*
 * Runs a button that charges diamonds. SetExCom stores the price, callback, argument and pre-check
 * and hooks up OnClick, which either takes the price and reports true or opens the diamond screen
 * and reports false. The first arming also records how the top bar shows its diamond slot before
 * changing it by broadcast; CloseExCom broadcasts the recorded state back.
 */
#include "ui/ExComDiamondBtn.h"

#include "data/ItemManager.h"
#include "engine/ui/Image.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"
#include "ui/UIHud.h"
#include "ui/UIManager.h"

namespace {

void BroadcastDiamondSlot(engine::TextAlignment anchor, bool add, bool shown) {
    MsgArgs msg(MsgArgs::Array{anchor, add, shown, ItemManager::DIAMONDS});
    MsgManager::Instance().Broadcast(BattleMsg::HUDStateDelta, &msg);
}

}  // namespace

ExComDiamondBtn::ExComDiamondBtn(engine::RectTransform* trans) : recTrans(trans) {
    button_self = trans ? trans->gameObject()->GetComponent<engine::Button>() : nullptr;
    engine::Transform* num = trans ? trans->Find("Num") : nullptr;
    text_Num = num ? num->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void ExComDiamondBtn::SetExCom(std::int64_t price, CallBack callBack, std::any arg, bool showAdd,
                               std::function<bool()> preCheck) {
    price_ = price;
    callBack_ = std::move(callBack);
    arg_ = std::move(arg);
    preCheck_ = std::move(preCheck);
    if (text_Num) text_Num->SetText(Formula::FormatNumber(static_cast<double>(price)));
    if (button_self) {
        // Armed twice, a second listener would charge twice per click.
        button_self->onClick().RemoveListener(this, &ExComDiamondBtn::OnClick);
        button_self->onClick().AddListener(this, &ExComDiamondBtn::OnClick);
    }
    // Arming again stops here, so the saved state stays the one from before the first arming.
    // Saving it again would record this button's own change, and closing would then restore that.
    if (armed_) return;
    armed_ = true;
    if (UIHud* hud = UIHud::selfUI ? UIHud::selfUI : dynamic_cast<UIHud*>(UIManager::Instance().GetUIByName(UIHud::Path))) {
        ExObjItem* slot = hud->exObjItemDic.contains(ItemManager::DIAMONDS) ? hud->exObjItemDic[ItemManager::DIAMONDS] : nullptr;
        // A missing slot or plus image is recorded as no plus. Without a HUD nothing is recorded,
        // and CloseExCom then sends no restoring broadcast.
        hudState_ = HudSlot{hud->CurHudAnchor(), slot && slot->image_Plus && slot->image_Plus->gameObject()->activeSelf(),
                            hud->IsSlotShown(ItemManager::DIAMONDS)};
    }
    BroadcastDiamondSlot(engine::TextAlignment::MiddleCenter, showAdd, true);
}

void ExComDiamondBtn::CloseExCom() {
    callBack_ = nullptr;
    arg_.reset();
    preCheck_ = nullptr;
    if (button_self) button_self->onClick().RemoveListener(this, &ExComDiamondBtn::OnClick);
    armed_ = false;
    if (hudState_) {
        // Copied out and cleared before the broadcast, so a listener that closes the button again
        // finds nothing left to restore.
        const HudSlot s = *hudState_;
        hudState_.reset();
        BroadcastDiamondSlot(s.anchor, s.add, s.shown);
    }
}

void ExComDiamondBtn::SetActive(bool on) {
    if (recTrans) recTrans->gameObject()->SetActive(on);
}

void ExComDiamondBtn::SetEnable(bool on) {
    if (button_self) button_self->SetInteractable(on);
    if (auto* image = recTrans ? recTrans->gameObject()->GetComponent<engine::Image>() : nullptr)
        image->SetColor(on ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1});
}

void ExComDiamondBtn::OnClick() {
    // A refusal ends the click silently: no charge and no callback.
    if (preCheck_ && !preCheck_()) return;
    // Copied: the callback may disarm the button.
    CallBack callBack = callBack_;
    std::any arg = arg_;
    ItemManager& items = ItemManager::Instance();
    if (items.Diamonds() < price_) {
        // The screen is given the shortfall: a price of 30 with 20 diamonds held passes 10.
        UIHud::OpenScreen("Prefabs/UI/Shop/Canvas_BuyDiamond", {price_ - items.Diamonds()});
        if (callBack) callBack(false, arg);
        return;
    }
    // Charged before the callback, which therefore sees the reduced balance. A balance equal to
    // the price is enough and leaves 0.
    items.DelItem(ItemManager::DIAMONDS, price_);
    if (callBack) callBack(true, arg);
}
