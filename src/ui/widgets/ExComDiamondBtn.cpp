/*
 * Sells something for diamonds with one button and keeps the top bar in step. `SetExCom` stores
 * price, argument and callbacks, hooks the click and, on the first arming, records the bar before
 * changing it. A click runs the pre-check, compares the balance with the price, then either takes
 * the diamonds or opens the purchase screen, and reports the result. `CloseExCom` drops the
 * callbacks and sends the recorded bar state back.
 */
#include "ui/widgets/ExComDiamondBtn.h"

#include "data/items/ItemManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/HudAnchor.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

namespace {

// The message carries anchor, "+" flag, visibility and item id in this order; receivers read them
// by position.
void BroadcastDiamondSlot(engine::TextAlignment anchor, bool add, bool shown) {
    MsgArgs msg(MsgArgs::Array{HudAnchor::Of(anchor), add, shown, ItemManager::DIAMONDS});
    MsgManager::Instance().Broadcast(BattleMsg::HUDStateDelta, &msg);
}

}  // namespace

ExComDiamondBtn::ExComDiamondBtn(engine::UiRect* trans) : recTrans(trans) {
    button_self = trans ? trans->gameObject()->GetComponent<engine::Button>() : nullptr;
    text_Num = ExComParts::Child<engine::Text>(trans, "Num");
}

ExComDiamondBtn::~ExComDiamondBtn() {
    if (button_self) button_self->onClick().RemoveListener(this, &ExComDiamondBtn::OnBtnClicked);
}

std::unique_ptr<ExComDiamondBtn> ExComDiamondBtn::CreateInstance() { return ExComParts::Create<ExComDiamondBtn>(); }

void ExComDiamondBtn::SetExCom(std::int64_t num, CallBack aCallBack, std::any arg, bool isShowAdd,
                               std::function<bool()> willClick) {
    _num = num;
    _arg = std::move(arg);
    _willClick = std::move(willClick);
    _callBack = std::move(aCallBack);
    if (text_Num) text_Num->SetText(Formula::FormatNumber(static_cast<double>(num)));
    if (button_self) {
        // Armed twice, a second listener would charge twice per click.
        button_self->onClick().RemoveListener(this, &ExComDiamondBtn::OnBtnClicked);
        button_self->onClick().AddListener(this, &ExComDiamondBtn::OnBtnClicked);
    }
    // Recording again would save the state this widget itself broadcast, and closing would then
    // restore that instead of the original bar.
    if (hasRecordedHudState) return;
    RecordHudState();
    BroadcastDiamondSlot(engine::TextAlignment::MiddleCenter, isShowAdd, true);
}

void ExComDiamondBtn::RecordHudState() {
    auto* hud = dynamic_cast<UIHud*>(UIManager::Instance().GetUIByName(UIHud::Path));
    if (!hud) hud = UIHud::selfUI;
    if (hud) {
        previousTextAnchor = hud->CurHudAnchor();
        const ExObjItem* slot = hud->GetCurHudActiveState(ItemManager::DIAMONDS);
        // A missing slot counts as hidden and without its "+".
        previousActive = slot && slot->recTrans && slot->recTrans->gameObject()->IsActiveSelf();
        previousShowAdd = slot && slot->image_Plus && slot->image_Plus->gameObject()->IsActiveSelf();
    } else {
        // The flags stay as this widget last recorded them.
        previousTextAnchor = engine::TextAlignment::MiddleCenter;
    }
    // Set even when no bar was found, so the next close still sends a restoring message.
    hasRecordedHudState = true;
}

void ExComDiamondBtn::CloseExCom() {
    _callBack = nullptr;
    _willClick = nullptr;
    _arg.reset();
    if (button_self) button_self->onClick().RemoveListener(this, &ExComDiamondBtn::OnBtnClicked);
    if (!hasRecordedHudState) return;
    // Cleared before the broadcast, so a second close returns above and sends nothing.
    hasRecordedHudState = false;
    BroadcastDiamondSlot(previousTextAnchor, previousShowAdd, previousActive);
}

void ExComDiamondBtn::SetActive(bool isActive) {
    if (recTrans) recTrans->gameObject()->SetActive(isActive);
}

void ExComDiamondBtn::SetEnable(bool isEnable) {
    ExComParts::SetClickable(button_self.get(), recTrans.get(), isEnable);
}

void ExComDiamondBtn::OnBtnClicked() {
    // A refusal ends the click silently: no charge, no screen and no callback.
    if (_willClick && !_willClick()) return;
    // Copied: the callback may disarm the button.
    CallBack callBack = _callBack;
    const std::any arg = _arg;
    ItemManager& items = ItemManager::Instance();
    const std::int64_t held = items.Diamonds();
    // With 10 held and a price of 20, the screen opens for the missing 10 and the callback gets
    // false. A balance equal to the price pays.
    if (held < _num) {
        UIHud::OpenScreen(BuyDiamondPath, {static_cast<std::int64_t>(_num - held)});
        if (callBack) callBack(false, arg);
        return;
    }
    // The charge comes first, so the callback already sees the reduced balance.
    items.DelItem(ItemManager::DIAMONDS, _num);
    if (callBack) callBack(true, arg);
}
