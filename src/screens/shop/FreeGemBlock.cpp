/*
 * Runs one of the account's two daily diamond claims through the member pointers held in a Claim,
 * so the same code serves both. Open subscribes to the claim's change event and draws; Draw sets
 * the button and timer from Claimable, and Tick refreshes the countdown while the claim waits. A
 * click claims, opens the award, reports it and draws again. Close ends the subscription and must
 * come before the block is destroyed, since the handler holds its address.
 */
#include "screens/shop/FreeGemBlock.h"

#include <algorithm>

#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/PurchaseTexts.h"

using ExComParts::Child;
using ExComParts::ChildRect;

// The amount is copied when the Claim is made, so a later change of CommonData shows only after
// the block is opened with a new one.
FreeGemBlock::Claim FreeGemBlock::First() {
    return {CommonData::Current().FreeDiamondNum, &Account::CanClaimFreeDiamond, &Account::ClaimFreeDiamond,
            &AccountData::nextFreeDiamondTimeStamp, &Account::OnFreeDiamondStateChanged};
}

FreeGemBlock::Claim FreeGemBlock::Second() {
    return {CommonData::Current().FreeDiamondNum2, &Account::CanClaimFreeDiamond2, &Account::ClaimFreeDiamond2,
            &AccountData::nextFreeDiamondTimeStamp2, &Account::OnFreeDiamondStateChanged2};
}

void FreeGemBlock::Bind(engine::UiRect* root) {
    recTrans = root;
    text_Amount = Child<engine::Text>(root, "Image_FreeGemBG/FreeGemAmount");
    button_Claim = Child<engine::Button>(root, "Image_FreeGemBG/FreeGemActionButton");
    recTrans_TimerBg = ChildRect(root, "Image_FreeGemBG/FreeGemActionButton/_FreeGemTimerBg");
    text_Timer = Child<engine::Text>(root, "Image_FreeGemBG/FreeGemActionButton/_FreeGemTimerBg/LC_500124/Text_FreeDiamondTimer");
    text_Des = Child<engine::Text>(root, "Image_FreeGemBG/FreeGemDes");
    if (button_Claim) button_Claim->onClick().AddListener(this, &FreeGemBlock::OnClickClaim);
}

void FreeGemBlock::Open(const Claim& claim) {
    // Must precede the assignment below: Close unsubscribes through claim_, which still has to
    // name the old claim's event.
    Close();
    claim_ = claim;
    open_ = true;
    changedKey_ = (Account::Instance().*claim_.changed).Add([this] { Draw(); });
    Draw();
}

void FreeGemBlock::Close() {
    if (open_) (Account::Instance().*claim_.changed).Remove(changedKey_);
    open_ = false;
    gathered_ = 0;
}

// Testing open_ first also keeps the null pointers of a default Claim from being called.
bool FreeGemBlock::Claimable() const { return open_ && (Account::Instance().*claim_.canClaim)(); }

void FreeGemBlock::Draw() {
    const std::string amount = PurchaseTexts::N0(claim_.amount);
    if (text_Amount) text_Amount->SetText(amount);
    if (text_Des) text_Des->SetText(Formula::FormatLanguage(DescText, amount));
    const bool claimable = Claimable();
    ExComParts::SetClickable(button_Claim.get(), button_Claim ? button_Claim->transform() : nullptr, claimable);
    ExComParts::Show(recTrans_TimerBg, !claimable);
    // Starts a fresh second, so the next countdown redraw comes a full second after this one.
    gathered_ = 0;
    if (!claimable) ShowTimer();
}

// With next at 1000 and the time at 940 this shows 60; at 1010 the difference of -10 is raised to
// 0. Missing account data counts as a next time of 0.
void FreeGemBlock::ShowTimer() {
    const auto* data = Account::Instance().LocalData();
    const std::int64_t next = data ? data->*claim_.next : 0;
    if (text_Timer) text_Timer->SetText(TimeTools::GetTimeWithFreeFormat(std::max<std::int64_t>(0, next - TimeTools::GetTimeStamp())));
}

void FreeGemBlock::Tick(float deltaTime) {
    if (!open_ || Claimable()) return;
    gathered_ += deltaTime;
    if (gathered_ < 1) return;
    // Keeps the fraction so the countdown does not drift: 0.9 plus a frame of 0.4 gives 1.3, one
    // redraw, and 0.3 carried over.
    gathered_ -= static_cast<float>(static_cast<int>(gathered_));
    ShowTimer();
}

void FreeGemBlock::OnClickClaim() {
    // The button keeps the state of the last Draw, so the claim is checked again at the click.
    if (!Claimable()) return;
    (Account::Instance().*claim_.claim)();
    ItemManager::Instance().OpenAward(ItemManager::DIAMONDS, claim_.amount, nullptr, true);
    SDKHelper::Instance().Dot(DotID::GetItem, {ItemManager::DIAMONDS, claim_.amount, DotID::FreeDiamond});
    AchievementManager::Instance().TriggerAchievementTask(AchievementType::ClaimFreeDiamond, {1});
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::ClaimFreeDiamond, {1});
    Draw();
}
