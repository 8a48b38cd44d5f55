/*
 * Draws one day's row of the pass list, with a free reward, a strip of paid rewards and one claim
 * button. FindMember binds the widgets, which OnInit needs in order to hook the button, and
 * UpdateInfo then redraws the row for whichever index it is given. That index is kept in `m_idx`,
 * the link between the last drawing and a later click. The row changes no claim state itself: a
 * click passes the index to the parent tab.
 */
#include "screens/activities/ElementCombinationActivityNormalPassRewardsItemByDay.h"

#include <string>

#include "config/PassRewardsPoolConfig.h"
#include "data/activities/PassRewardByPool.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "engine/core/SceneObject.h"
#include "framework/Formula.h"
#include "platform/SDKHelper.h"
#include "screens/activities/ElementCombinationActivityPassRewardsItem.h"
#include "screens/activities/ExComCombinationActivityNormalPassRewardTabByDay.h"
#include "screens/activities/PackRewardSlots.h"
#include "screens/activities/PassRowValues.h"
#include "ui/widgets/ExComParts.h"

using PassRowValues::Entry;
using PassRowValues::First;
using PassRowValues::SplitBars;
using PassRowValues::Whole;

ElementCombinationActivityNormalPassRewardsItemByDay::ElementCombinationActivityNormalPassRewardsItemByDay(
    ExComCombinationActivityNormalPassRewardTabByDay* owner)
    : parent(owner) {}

// The button's listener holds a raw `this`, so it has to be removed before the row's memory goes.
ElementCombinationActivityNormalPassRewardsItemByDay::~ElementCombinationActivityNormalPassRewardsItemByDay() {
    Dispose();
}

std::unique_ptr<ElementCombinationActivityNormalPassRewardsItemByDay>
ElementCombinationActivityNormalPassRewardsItemByDay::CreateInstance(
    ExComCombinationActivityNormalPassRewardTabByDay* owner) {
    return SpawnPassCell<ElementCombinationActivityNormalPassRewardsItemByDay>(owner);
}

void ElementCombinationActivityNormalPassRewardsItemByDay::FindMember() {
    // These paths have to match the row's prefab. Code that uses a part directly tests it for null
    // first, so an unbound part is skipped.
    exCom_FreeIcon = ExComParts::Wrap<ExComItemIcon>(linkedTrans(), "_Free/ExCom_ItemIcon");
    text_FreeNum = Child<engine::Text>("_Free/Text_Num");
    recTrans_FreeClaimed = Child<engine::UiRect>("_Free/_Claimed");
    recTrans_FreeCanClaim = Child<engine::UiRect>("_Free/_CanClaim");
    recTrans_VipStrip = Child<engine::UiRect>("_Vip/_Strip");
    recTrans_VipClaimed = Child<engine::UiRect>("_Vip/_Claimed");
    recTrans_VipCanClaim = Child<engine::UiRect>("_Vip/_CanClaim");
    recTrans_VipLock = Child<engine::UiRect>("_Vip/_Lock");
    button_Claim = Child<engine::Button>("Button_Claim");
    recTrans_ClaimedLabel = Child<engine::UiRect>("LC_521094");
    text_Unlock = Child<engine::Text>("Text_Unlock");
    image_Progress = Child<engine::Image>("Image_Progress");
    recTrans_LockMask = Child<engine::UiRect>("_LockMask");
    recTrans_ProgressBgUnlock = Child<engine::UiRect>("_ProgressBgUnlock");
    recTrans_ProgressBgLock = Child<engine::UiRect>("_ProgressBgLock");
    text_Day = Child<engine::Text>("Text_Day");
}

void ElementCombinationActivityNormalPassRewardsItemByDay::OnInit() {
    engine::Transform* root = linkedTrans();
    anis = AnimationManager::GetAllAnim(root ? root->gameObject() : nullptr);
    if (button_Claim)
        button_Claim->onClick().AddListener(this,
                                            &ElementCombinationActivityNormalPassRewardsItemByDay::OnClickClaimBtn);
}

void ElementCombinationActivityNormalPassRewardsItemByDay::Dispose() {
    if (button_Claim)
        button_Claim->onClick().RemoveListener(this,
                                               &ElementCombinationActivityNormalPassRewardsItemByDay::OnClickClaimBtn);
}

// Rebuilds the paid strip from two lists paired by position. Two ids with a single count give the
// first entry that count and the second a count of 0; counts beyond the last id are ignored.
void ElementCombinationActivityNormalPassRewardsItemByDay::FillStrip(const std::string& ids,
                                                                     const std::string& counts) {
    // The wrappers are released while their scene objects still exist, before the strip's children
    // are destroyed. This also happens when there is no strip, so no stale entries remain.
    vipRewards.clear();
    if (!recTrans_VipStrip) return;
    // Children are destroyed at once, not at the end of the frame, because the loop ends only when
    // `childCount` drops to 0.
    engine::Transform* strip = recTrans_VipStrip.get();
    while (strip->childCount() > 0) engine::DestroyNow(strip->GetChild(0)->gameObject());
    const std::vector<std::string> idList = SplitBars(ids);
    const std::vector<std::string> countList = SplitBars(counts);
    for (std::size_t k = 0; k < idList.size(); ++k) {
        std::unique_ptr<ExComPackRewardVipByDay> entry = ExComPackRewardVipByDay::CreateInstance();
        // A failed creation ends the fill; the entries already added stay in place.
        if (!entry) break;
        entry->recTrans->SetParent(strip, false);
        entry->SetExCom(Whole(idList[k]), k < countList.size() ? Whole(countList[k]) : 0);
        vipRewards.push_back(std::move(entry));
    }
}

void ElementCombinationActivityNormalPassRewardsItemByDay::UpdateInfo(MsgArgs* args) {
    const int index = RowOf(args);
    const PassRewardByPool* pass = parent && parent->curActivity ? parent->curActivity->FuncPassReward() : nullptr;
    const PoolPassReward* row = pass ? pass->GetPoolPassReward(index) : nullptr;
    const PassRewardsPoolConfig* config = row ? row->Config() : nullptr;
    // A non-null config proves that `pass` and `row` are valid too. On an early return the row
    // keeps its former picture and its former `m_idx`, so the two still agree.
    if (!config) return;
    m_idx = index;
    const bool unlocked = row->IsUnlock();
    if (exCom_FreeIcon) exCom_FreeIcon->SetExCom(First(config->FreeAwardID), nullptr, false);
    if (text_FreeNum) text_FreeNum->SetText("x" + Formula::FormatNumber(First(config->FreeAwardNum)));
    ExComParts::Show(recTrans_FreeClaimed, row->freeClaimed);
    ExComParts::Show(recTrans_FreeCanClaim, unlocked && !row->freeClaimed);
    // Slot 0 holds the awards of paid tier 0, the one tier this row draws. The strip shows all of
    // that slot's entries, whereas the free side shows just its first award.
    FillStrip(Entry(config->VipAwardID, 0), Entry(config->VipAwardNum, 0));
    // The paid side is locked if the day isn't reached or the tier isn't bought. For a reached day
    // with an unbought tier, the lock shows and the can-claim mark doesn't.
    const bool lock = !unlocked || !row->IsVipPurchased(0);
    const bool claimed = row->IsVipClaim(0);
    ExComParts::Show(recTrans_VipLock, lock);
    ExComParts::Show(recTrans_VipClaimed, claimed);
    ExComParts::Show(recTrans_VipCanClaim, !lock && !claimed);
    ExComParts::Show(recTrans_ClaimedLabel, claimed);
    // Ownership isn't part of this test, so the button also shows on a reached day whose tier is
    // unbought, and the parent decides what the tap does. Only the paid claim hides it again; the
    // free claim has no influence.
    ExComParts::Show(button_Claim, unlocked && !claimed);
    ExComParts::Show(text_Unlock, !unlocked);
    // Rows count from 0 and days from 1, so row 0 is shown as day 1.
    if (text_Unlock && !unlocked) text_Unlock->SetText(Formula::FormatLanguage(UnlockText, index + 1));
    if (text_Day) text_Day->SetText(std::to_string(index + 1));
    // The bar is either full or empty; a day has no partial progress.
    if (image_Progress) image_Progress->SetFillAmount(unlocked ? 1.f : 0.f);
    ExComParts::Show(recTrans_ProgressBgUnlock, unlocked);
    ExComParts::Show(recTrans_ProgressBgLock, !unlocked);
    ExComParts::Show(recTrans_LockMask, !unlocked);
    // Rewound for the tab's claim hint, or settled at once.
    if (pass->HasRewardUnClaim(row) && !pass->IsTipClaim(index))
        AnimationManager::StopSelf(anis, "show");
    else
        AnimationManager::Complete(anis, "show");
}

// Plays "show" from its beginning, whether UpdateInfo left it stopped for the hint or already
// completed.
void ElementCombinationActivityNormalPassRewardsItemByDay::Show(std::function<void()> callBack) {
    AnimationManager::Restart(anis, "show", std::move(callBack));
}

void ElementCombinationActivityNormalPassRewardsItemByDay::OnClickClaimBtn() {
    if (button_Claim)
        SDKHelper::Instance().DotClickBtn(ElementCombinationActivityPassRewardsItem::ClickAlias, AssetsName,
                                          button_Claim->gameObject()->name(), "");
    // `m_idx` is the index from the last successful UpdateInfo, so a reused cell claims the day it
    // currently displays.
    if (parent) parent->OnClaimPassReward(m_idx);
}
