#include "data/account/FuncGuideServices.h"
#include "data/purchases/IapManager.h"
#include "data/items/ItemManager.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/ResPath.h"
#include "platform/SDKHelper.h"
#include "platform/SdkOtherManager.h"

namespace NuvoFramework::Persistent {

namespace {

// Language ids of the flow's cover and boxes.
constexpr int TitleLang = 500439;
constexpr int WaitLang = 530081;
constexpr int ConfirmLang = 530082;
constexpr int NoOrderLang = 530084;
constexpr int FeedBackLang = 530085;
constexpr int FollowUsLang = 530086;
constexpr int DeliveredLang = 530087;
constexpr int DefaultButton = 0, NoButton = -1;

void ShowCover() {
    FuncGuideServices::Show(ResPath::UI::UINETLOADING, {TitleLang, WaitLang});
}
void CloseCover() {
    FuncGuideServices::Close(ResPath::UI::UINETLOADING);
}

void Notice(int contentLang) {
    FuncGuideServices::Box({TitleLang, contentLang, DefaultButton, NoButton, nullptr});
}

}  // namespace

struct IapManager::FlowRun {
    TriggerCallBack trigger;
    bool ended = false;
};

void IapManager::CompleteOrder(TriggerCallBack triggerCompleteOrderCallBack) {
    auto run = std::make_shared<FlowRun>(FlowRun{std::move(triggerCompleteOrderCallBack)});
    // One run at a time: the boxes are shared, and a second run would take over the
    // first one's box and leave its trigger unanswered.
    if (!_runningFlow.expired() || m_completeOrderCacllBack || m_getUncompleteOrdersCallBack) {
        EndRun(run, nullptr);
        return;
    }
    _runningFlow = run;
    if (IsOrderReady()) {
        CompleteConfirmAction(run);
        return;
    }
    ShowCover();
    GetUncompleteOrders([this, run](bool success) {
        CloseCover();
        if (success && IsOrderReady())
            CompleteConfirmAction(run);
        else
            NoPendingOrderAction(run);
    });
}

void IapManager::CompleteConfirmAction(std::shared_ptr<FlowRun> run) {
    FuncGuideServices::Box({TitleLang, ConfirmLang, TitleLang, DefaultButton, [this, run](bool confirmed) {
                                if (confirmed)
                                    CompleteOrderAction(run);
                                else
                                    EndRun(run, nullptr);
                            }});
}

void IapManager::CompleteOrderAction(std::shared_ptr<FlowRun> run) {
    ShowCover();
    CompleteOrder(
        [this, run](IAP_Error_Code code, ProductPtr product) { OnFlowOrderCompleted(run, code, std::move(product)); });
}

// Only orders that can be delivered reach the store, so a confirmed one is always
// delivered, and recorded before its goods are shown: a consumed order never goes
// without its purchase record.
void IapManager::OnFlowOrderCompleted(std::shared_ptr<FlowRun> run, IAP_Error_Code code, ProductPtr product) {
    CloseCover();
    if (code != IAP_Error_Code::SUCCESS || !product) {
        FeedBackAction(run);
        return;
    }
    const ItemCountDic grant = BuildGrant(*product);
    ClaimDelivery(*product);
    CreatePurchaseRecord(product);
    LocalAndCloudMgr::Instance().SetCloudSave();
    if (grant.empty()) {
        CompleteSuccessAction(run, product);
        return;
    }
    ItemManager::Instance().OpenAward(
        grant,
        [this, run, product](const ItemManager::ItemCountDic& granted) {
            for (const auto& [id, count] : granted)
                SDKHelper::Instance().Dot(DotID::GetItem, {id, count, DotID::CompletePendingOrder});
            CompleteSuccessAction(run, product);
        },
        1, true);
}

void IapManager::CompleteSuccessAction(std::shared_ptr<FlowRun> run, ProductPtr product) {
    EndRun(run, std::move(product));
    Notice(DeliveredLang);
}

void IapManager::FeedBackAction(std::shared_ptr<FlowRun> run) {
    EndRun(run, nullptr);
    FuncGuideServices::Box({TitleLang, FeedBackLang, FollowUsLang, DefaultButton, [](bool confirmed) {
                                if (confirmed) SdkOtherManager::Instance().OpenFollowUsWindow();
                            }});
}

void IapManager::NoPendingOrderAction(std::shared_ptr<FlowRun> run) {
    EndRun(run, nullptr);
    Notice(NoOrderLang);
}

void IapManager::EndRun(const std::shared_ptr<FlowRun>& run, ProductPtr product) {
    if (run->ended) return;
    run->ended = true;
    // A refused run never started, so it leaves the running one alone.
    if (_runningFlow.lock() == run) _runningFlow.reset();
    if (run->trigger) run->trigger(std::move(product));
}

}  // namespace NuvoFramework::Persistent
