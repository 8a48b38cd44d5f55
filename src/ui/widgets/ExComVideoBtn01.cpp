/*
 * Turns the day's advert counters into the button's visibility, and a press into a spent view plus
 * a result for the host. SetExCom stores the host's callbacks, decides the visibility through
 * SetActive and then listens for counter refreshes, which run SetActive again. OnClick plays a
 * video or, under the privilege, spends a free view on the spot; both ways update the button
 * before the result goes out. Callbacks that can outlive the button hold self_, a shared slot that
 * the destructor sets to null.
 */
#include "ui/widgets/ExComVideoBtn01.h"

#include <algorithm>
#include <array>

#include "data/CommonData.h"
#include "data/account/OpenFuncManager.h"
#include "data/RemoteValue.h"
#include "data/offers/AdFreeManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/ui/Canvas.h"
#include "framework/CSExtention.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"

namespace {

using ExComParts::Show;

// Placements whose hosts have no room for the banner.
constexpr std::array NoBannerPlacements{
    AD_Placement::MainBattleSuccessReward,          AD_Placement::MainBattleSweep,
    AD_Placement::PreWarAllGet,                     AD_Placement::LookVideoBuySweeps,
    AD_Placement::LookVideoExpeditionDoctor,        AD_Placement::LookVideoShopRecommend,
    AD_Placement::LookVideoCombinationActivityGiftPack, AD_Placement::LookVideoCharFragInstanceChallenge,
    AD_Placement::LookVideoCharFragInstanceSweep,
};

bool AdFreeOfferHidden() {
    // The local flag is the fallback for the remote one; without a CommonData it is false, so the
    // offer then shows unless the remote value hides it.
    const auto& common = CommonData::Instance;
    return RemoteValue::Bool("IsHideAdFreeFunc", common && common->IsHideAdFreeFunc);
}

void CountWatchedAd() {
    AchievementManager::Instance().TriggerAchievementTask(AchievementType::WatchAd, {1});
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::WatchAd, {1});
}

engine::Transform* BannerParent(engine::Transform* from) {
    // The walk starts above `from`, so a canvas on that node itself is passed over, and it ends at
    // the nearest canvas found.
    for (engine::Transform* t = from ? from->parent() : nullptr; t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::Canvas>()) return EngineHelper::FindTheChildNode(t, "Container_Anim");
    return nullptr;
}

}  // namespace

ExComVideoBtn01::ExComVideoBtn01(engine::UiRect* root)
    : recTrans(root), self_(std::make_shared<ExComVideoBtn01*>(this)) {
    // FindMember comes first because OnInite adds the click listener to the button_self it finds.
    FindMember();
    OnInite();
}

ExComVideoBtn01::~ExComVideoBtn01() {
    *self_ = nullptr;
    Unsubscribe();
    if (button_self) button_self->onClick().RemoveListener(this, &ExComVideoBtn01::OnClick);
}

std::unique_ptr<ExComVideoBtn01> ExComVideoBtn01::CreateInstance() {
    return ExComParts::Create<ExComVideoBtn01>();
}

void ExComVideoBtn01::FindMember() {
    engine::UiRect* root = recTrans.get();
    if (!root) return;
    button_self = root->gameObject()->GetComponent<engine::Button>();
    image_ = EngineHelper::GetTheChildNodeComponetScripts<engine::Image>(root, "Image");
    recTrans_Free = ExComParts::ChildRect(root, "_Free");
    text_LC_500427 = EngineHelper::GetTheChildNodeComponetScripts<CustomText::Text>(root, "_Free/LC_500427");
}

void ExComVideoBtn01::OnInite() {
    if (button_self) button_self->onClick().AddListener(this, &ExComVideoBtn01::OnClick);
}

void ExComVideoBtn01::SetExCom(AD_Placement aPlacement, Result callBack, std::any extra, WillClick willClick,
                               ActiveChanged activeChanged) {
    placement = aPlacement;
    _callBack = std::move(callBack);
    extraObj = std::move(extra);
    _willClick = std::move(willClick);
    activeChangedCallBack = std::move(activeChanged);
    SetActive(true);
    // A host may call SetExCom again on the same button; dropping the old key first keeps a
    // refresh from reaching it twice.
    Unsubscribe();
    refreshed_ = AdFreeManager::Instance().OnAdStateRefreshed.Add([self = self_] {
        if (*self) (*self)->OnRefreshed();
    });
}

// The click listener stays, but a press now ends at the empty _callBack. The banner is closed yet
// kept, so a later SetExCom can use it again.
void ExComVideoBtn01::CloseExCom() {
    _callBack = nullptr;
    _willClick = nullptr;
    activeChangedCallBack = nullptr;
    extraObj.reset();
    placement = AD_Placement::None;
    Unsubscribe();
    if (banner) banner->CloseExCom();
}

void ExComVideoBtn01::Unsubscribe() {
    if (!refreshed_) return;
    // Instance() is asked for only while the manager exists; a button destroyed after it just
    // forgets the key.
    if (AdFreeManager::HasInstance()) AdFreeManager::Instance().OnAdStateRefreshed.Remove(*refreshed_);
    refreshed_.reset();
}

void ExComVideoBtn01::SetActive(bool wanted) {
    AdFreeManager& offers = AdFreeManager::Instance();
    // The privilege picks the counter: with it, 0 free and 9 normal views give shown false and
    // usedUp true, as the normal ones are not looked at.
    if (offers.HasFreeAdPrivilege()) {
        bool left = offers.HasFreeAdLeft();
        if (left) {
            Show(recTrans_Free, true);
            Show(image_, false);
        }
        // usedUp comes from the counter alone, so an unwanted button with a view left reports
        // false, false and the host can tell it from an exhausted one.
        Decided(wanted && left, !left);
        DropBanner();
        return;
    }
    bool left = offers.HasNorAdLeft();
    if (left) {
        Show(recTrans_Free, false);
        Show(image_, true);
    }
    Decided(wanted && left, !left);
    OfferBanner(wanted && left);
}

void ExComVideoBtn01::Decided(bool shown, bool usedUp) {
    // The visibility is applied first, so the host's callback finds the button in its new state.
    Show(recTrans, shown);
    if (activeChangedCallBack) activeChangedCallBack(shown, usedUp);
}

void ExComVideoBtn01::DropBanner() {
    if (!banner) return;
    banner->CloseExCom();
    // The banner hangs under the canvas's container, not under the button, so its object is
    // destroyed separately from the wrapper.
    if (banner->recTrans) engine::Destroy(banner->recTrans->gameObject());
    banner.reset();
}

void ExComVideoBtn01::OfferBanner(bool shown) {
    if (AdFreeOfferHidden()) return;
    if (!banner) {
        // These checks guard the creation; a banner that already exists goes straight to SetExCom
        // with the current placement.
        if (!OpenFuncManager::Instance().IsFuncOpen(AdFreeManager::FUNC_ID) || !shown) return;
        if (std::find(NoBannerPlacements.begin(), NoBannerPlacements.end(), placement) != NoBannerPlacements.end())
            return;
        banner = ExComNoADBanner::CreateInstance();
        if (!banner || !banner->recTrans) return;
        engine::Transform* parent = BannerParent(recTrans.get());
        if (!parent) return;
        banner->recTrans->SetParent(parent, false);
    }
    banner->SetExCom(placement, nullptr);
}

void ExComVideoBtn01::SetEnable(bool enabled) {
    CSExtention::SetEnable<engine::Image>(button_self.get(), enabled);
    if (recTrans) CSExtention::SetGray<engine::Image>(recTrans->gameObject(), enabled);
}

// The present state serves as the wish, so a refresh can hide a shown button but leaves a hidden
// one hidden.
void ExComVideoBtn01::OnRefreshed() { SetActive(recTrans && recTrans->gameObject()->IsActiveSelf()); }

void ExComVideoBtn01::OnClick() {
    // The host's veto is asked before the result callback is checked; an empty _willClick counts
    // as consent.
    if ((_willClick && !_willClick()) || !_callBack) return;
    AdFreeManager& offers = AdFreeManager::Instance();
    if (!offers.HasFreeAdPrivilege()) {
        SDKHelper::Instance().LookVideo(
            [self = self_](bool ok) {
                // The view is spent even if the button has gone, and before SetActive below, so
                // that using the last one hides the button.
                if (ok) {
                    CountWatchedAd();
                    AdFreeManager::Instance().UseNorAdTimes();
                }
                // The host may have gone while the video ran.
                ExComVideoBtn01* button = *self;
                if (!button) return;
                button->SetActive(true);
                if (button->_callBack) {
                    // The copy keeps the function alive while it runs, since the host may replace
                    // or clear _callBack from inside it.
                    Result callBack = button->_callBack;
                    callBack(ok, button->extraObj);
                }
            },
            placement);
        return;
    }
    if (!offers.HasFreeAdLeft()) return;
    // No video is played on this path, so the look statistic is triggered directly.
    LogicStatiscManager::Instance().Trigger(StatiscTP::LookAD, static_cast<int>(placement), -1, -1, 1);
    CountWatchedAd();
    offers.UseFreeAdTime();
    SetActive(true);
    Result callBack = _callBack;
    callBack(true, extraObj);
}
