/*
 * Turns the content of a building's store into awarded items, through a plain claim button and two
 * buttons that pay double. The constructor hooks the plain button once, and its listener calls
 * whatever claim `Arm` last stored, while the advert and diamond buttons get their callbacks from
 * `Arm` itself. The host's claims are expected to come back to `ClaimStore`, which reads the store
 * again before it pays.
 */
#include "screens/community/ProductClaim.h"

#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "platform/DOT_ClaimWay.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"

ProductClaim::ProductClaim(engine::Transform* content, std::function<int()> stored) : stored_(std::move(stored)) {
    claimBtn = ExComParts::Wrap<ExObjComBtn01>(content, "ExObj_ComBtn01");
    exCom_VideoBtn01 = ExComParts::Wrap<ExComVideoBtn01>(content, "ExCom_VideoBtn01");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(content, "ExCom_DiamondBtn");
    if (claimBtn && claimBtn->button_self)
        claimKey_ = claimBtn->button_self->onClick().AddListener([this] {
            if (HasContent() && single_) single_(static_cast<int>(DOT_ClaimWay::Normal));
        });
}

ProductClaim::~ProductClaim() {
    // The listener captured `this`, so it must be gone before this object is; a later click would
    // otherwise reach a destroyed claim.
    if (claimBtn && claimBtn->button_self) claimBtn->button_self->onClick().RemoveListener(claimKey_);
}

void ProductClaim::Arm(AD_Placement placement, Claim single, Claim doubled) {
    single_ = std::move(single);
    // Asked on a click, so a store emptied after the last `Refresh` still refuses the advert or
    // the payment.
    const auto willClick = [this] { return HasContent(); };
    if (exCom_VideoBtn01)
        exCom_VideoBtn01->SetExCom(
            placement,
            [doubled](bool ok, const std::any&) {
                if (ok) doubled(static_cast<int>(DOT_ClaimWay::Video));
            },
            {}, willClick);
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetExCom(
            CommonData::Current().SkipAdsDiamondCost,
            [doubled](bool paid, const std::any&) {
                if (paid) doubled(static_cast<int>(DOT_ClaimWay::Diamond));
            },
            {}, true, willClick);
    Refresh();
}

void ProductClaim::Disarm() {
    single_ = nullptr;
    if (exCom_VideoBtn01) exCom_VideoBtn01->CloseExCom();
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
}

void ProductClaim::Refresh() {
    const bool on = HasContent();
    if (claimBtn) ExComParts::SetClickable(claimBtn->button_self.get(), claimBtn->recTrans.get(), on);
    if (exCom_VideoBtn01) exCom_VideoBtn01->SetEnable(on);
    if (exCom_DiamondBtn) exCom_DiamondBtn->SetEnable(on);
}

bool ProductClaim::ClaimStore(const Payout& payout, int way, const std::function<void()>& emptied) {
    const int stored = stored_ ? stored_() : 0;
    if (stored <= 0) return false;
    // The amount is fixed before `emptied` runs, because the event and the task below still report
    // it. With 120 stored, way 1 gives 120, ways 2 and 3 give 240.
    const int n = way == static_cast<int>(DOT_ClaimWay::Normal) ? stored : 2 * stored;
    ItemManager::Instance().OpenAward(payout.item, n, nullptr, true);
    if (emptied) emptied();
    SDKHelper::Instance().Dot(payout.dot, payout.item, n, true, {way});
    TaskByPoolManager::Instance().TriggerPoolTask(payout.task, {1, n});
    return true;
}
