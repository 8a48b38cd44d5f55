/*
 * Drives the battle's speed from one button. SetExCom returns to the first speed and caches what
 * is unlocked and on offer; a press acts on those cached flags, so a change elsewhere shows only
 * after the next SetExCom. The pop-up's close callback makes that call itself, after resuming the
 * game.
 */
#include "screens/battle/ExComDoubleSpeed.h"

#include <any>
#include <functional>
#include <vector>

#include "battle/SGameManager.h"
#include "config/ComBuffTP.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/account/OpenFuncManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

namespace {

// The two cards of the card list that unlock the speeds, and the cards the pop-up offers.
constexpr int SpeedCardIndex1 = 1, SpeedCardIndex2 = 2;
const std::vector<int> OfferedCards{80, 90, 100};

// Returns a reference, so the fallback is a static empty list and not a temporary.
const std::vector<float>& Speeds() {
    static const std::vector<float> none;
    return CommonData::Instance ? CommonData::Instance->GameAddSpeedArr : none;
}

}  // namespace

// `self_` is a shared box holding this object's address. Callbacks keep the box, and the
// destructor empties it, so they can tell when the toggle is gone.
ExComDoubleSpeed::ExComDoubleSpeed(engine::UiRect* root)
    : recTrans(root), self_(std::make_shared<ExComDoubleSpeed*>(this)) {
    FindMember();
    OnInite();
}

ExComDoubleSpeed::~ExComDoubleSpeed() {
    *self_ = nullptr;
    if (button_DoubleSpeed)
        button_DoubleSpeed->onClick().RemoveListener(this, &ExComDoubleSpeed::OnClickDoubleSpeed);
}

std::unique_ptr<ExComDoubleSpeed> ExComDoubleSpeed::CreateInstance() {
    return ExComParts::Create<ExComDoubleSpeed>();
}

void ExComDoubleSpeed::FindMember() {
    if (!recTrans) return;
    button_DoubleSpeed = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(recTrans.get(), "Button_DoubleSpeed");
    uistate_DoubleSpeed = EngineHelper::GetTheChildNodeComponetScripts<UIState>(recTrans.get(), "Button_DoubleSpeed");
}

void ExComDoubleSpeed::OnInite() {
    if (button_DoubleSpeed) button_DoubleSpeed->onClick().AddListener(this, &ExComDoubleSpeed::OnClickDoubleSpeed);
}

void ExComDoubleSpeed::SetExCom() {
    curSpeedIndex = 0;
    RefreshSpeed();
    const OpenFuncManager& funcs = OpenFuncManager::Instance();
    isShow = funcs.IsFuncOpen(doubleSpeedShowFuncID);
    openFunc = funcs.IsFuncOpen(doubleSpeedFuncID);
    IsAdvance = BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::BATTLE_SPEEDUP)) > 0;
    const MonthlyCardManager& cards = MonthlyCardManager::Instance();
    isHaveOpenFuncCard = cards.IsCardOnOffer(SpeedCardIndex1) || cards.IsCardOnOffer(SpeedCardIndex2);
    // Visibility depends on the show feature or a card on offer, not on whether the speeds are
    // unlocked.
    if (recTrans) recTrans->gameObject()->SetActive(isHaveOpenFuncCard || isShow);
}

void ExComDoubleSpeed::OnClickDoubleSpeed() {
    if (IsCanSpeed()) {
        ++curSpeedIndex;
        // With three speeds the index runs 0, 1, 2 and back to 0; with an empty list it stays at
        // 0.
        if (curSpeedIndex >= static_cast<int>(Speeds().size())) curSpeedIndex = 0;
        RefreshSpeed();
        return;
    }
    if (isHaveOpenFuncCard) {
        SGameManager::Instance().PuseGame(true);
        // Captures the box and not `this`: the HUD may go while the pop-up is open, and the game
        // must be resumed even then.
        std::function<void()> onClose = [self = self_] {
            SGameManager::Instance().PuseGame(false);
            if (*self) (*self)->SetExCom();
        };
        // The receiver unpacks by position and exact type, so the callback is stored as
        // std::function; a bare lambda in the std::any would not match.
        UIManager::Instance().Show(MonthlyCardPopupPath, {std::any(onClose), std::any(OfferedCards)});
        return;
    }
    OpenFuncManager::Instance().FuncOpenDesHit(doubleSpeedFuncID);
}

void ExComDoubleSpeed::RefreshSpeed() {
    const std::vector<float>& speeds = Speeds();
    // An empty list from the data leaves the battle at its normal speed.
    float speed = static_cast<std::size_t>(curSpeedIndex) < speeds.size() ? speeds[curSpeedIndex] : 1.0f;
    SGameManager::Instance().SetIdleGameTimeScale(speed);
    if (uistate_DoubleSpeed && !uistate_DoubleSpeed->stateEventList.empty())
        uistate_DoubleSpeed->SetState(0, curSpeedIndex);
}
