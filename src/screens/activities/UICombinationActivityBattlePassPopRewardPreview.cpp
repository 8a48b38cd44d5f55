/*
 * Fills a pop-up that sells one pass tier and passes the delivered product to the opener. OnShow
 * checks its arguments, stores the activity, tier, callback and product, and then fills the price
 * and three reward lists from them, so the helpers rely on that state being set. Paying is
 * asynchronous: the answer looks the screen up again by its path, runs the callback and closes.
 * OnClose drops the references, after which the buy button has no product to pay for.
 */
#include "screens/activities/UICombinationActivityBattlePassPopRewardPreview.h"

#include <algorithm>

#include "config/ActivityPassRewardConfig.h"
#include "config/CombinationActivityConfig.h"
#include "config/PassRewardsByPoolConfig.h"
#include "config/TaskPoolConfig.h"
#include "data/purchases/IapManager.h"
#include "data/activities/ActivityPassLevels.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "data/tasks/TaskByPool.h"
#include "framework/Log.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/PurchaseTexts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UICombinationActivityBattlePassPopRewardPreview::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    button_Return = ExComParts::Child<engine::Button>(root, "BG/Button_Return");
    buy.Bind(root, "BG/Button_Buy");
    recTrans_SoFar = ExComParts::ChildRect(root, "BG/_SoFar");
    recTrans_Task = ExComParts::ChildRect(root, "BG/_Task");
    if (!button_Return || !buy.button || !recTrans_SoFar || !recTrans_Task)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UICombinationActivityBattlePassPopRewardPreview::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UICombinationActivityBattlePassPopRewardPreview::OnClickClose);
    if (buy.button) buy.button->onClick().AddListener(this, &UICombinationActivityBattlePassPopRewardPreview::OnClickBuy);
    engine::Transform* root = RootAniTrans();
    soFarList.Bind<ElementCombinationActivityBattlePassPopPreviewReward>(root, "BG/_SoFar/Scroll View", true);
    taskList.Bind<ElementCombinationActivityBattlePassPopPreviewRewardForTask>(root, "BG/_Task/Scroll View", true);
    allList.Bind<ElementCombinationActivityBattlePassPopPreviewReward>(root, "BG/_All/Scroll View", true);
}

void UICombinationActivityBattlePassPopRewardPreview::OnShow(const ShowArgs& args) {
    const auto* activity = ShowArg<std::shared_ptr<ZarnetCombinationActivity>>(args, 0);
    const int* tier = ShowArg<int>(args, 1);
    const auto* action = ShowArg<PurchasedCallBack>(args, 2);
    const PassRewardByPool* pass = activity && *activity ? (*activity)->FuncPassReward() : nullptr;
    // The argument count is checked as well as the values, so an opener has to pass a callback
    // slot even if it holds none. Returning here leaves the stored state untouched.
    if (args.size() < 3 || !pass || !tier) {
        UIManager::Instance().Close(Path);
        return;
    }
    curActivity = *activity;
    idx = *tier;
    callBack = action ? *action : nullptr;
    product = pass->GetVipPurchaseProduct(idx);
    ShowPrice();

    // Rewards from level 0 up to the level reached. At level 0 the list can be empty, and the
    // whole section is then hidden instead of showing an empty list.
    curVipRewardList = pass->GetIapPackAllRewards(idx, false, 0, curActivity->GetCurPassRewardLevel());
    ExComParts::Show(recTrans_SoFar, !curVipRewardList.empty());
    if (!curVipRewardList.empty()) soFarList.Show(PassPopRewardList::Counts(curVipRewardList), true);

    ShowTaskRewards();

    const ActivityPassRewardConfig* levels = ActivityPassLevels::Config(*curActivity);
    // The same query with the level cap as its end in place of the level reached; -1 stands in
    // when the activity has no level config.
    AllVipRewards = pass->GetIapPackAllRewards(idx, false, 0, levels ? levels->TaskMaxLevel : -1);
    allList.Show(PassPopRewardList::Counts(AllVipRewards), true);
}

void UICombinationActivityBattlePassPopRewardPreview::ShowPrice() {
    if (buy.text_Price) buy.text_Price->SetText(PurchaseTexts::Price(product.get()));
    const PassRewardByPool* pass = curActivity->FuncPassReward();
    const PassRewardsByPoolConfig* config = pass ? pass->Config() : nullptr;
    // The tier is checked for being negative before the cast to an unsigned index. A tier beyond
    // the end of Discounts counts as a discount of 0.
    const int discount = config && idx >= 0 && static_cast<std::size_t>(idx) < config->Discounts.size()
                             ? config->Discounts[static_cast<std::size_t>(idx)]
                             : 0;
    buy.ShowDiscount(discount);
}

// Shows the task bonus while neither tier is bought, since owning either one ends the offer. The
// pass is used without a null check because OnShow has already turned away an activity without
// one.
void UICombinationActivityBattlePassPopRewardPreview::ShowTaskRewards() {
    const CombinationActivityConfig* config = curActivity->Config();
    const PassRewardByPool* pass = curActivity->FuncPassReward();
    const int times = config ? config->TaskRewardTimes : 0;
    const bool shown = times >= 1 && !pass->IsVipPurchased(0) && !pass->IsVipPurchased(1);
    ExComParts::Show(recTrans_Task, shown);
    // Cleared before the early return, so a hidden section keeps no ids from an earlier showing.
    curTaskRewardList.clear();
    if (!shown) return;
    if (const TaskByPool* tasks = curActivity->FuncTask())
        for (const PoolTask& task : tasks->poolTaskList) {
            const TaskPoolConfig* row = task.Config();
            // Several tasks can award the same item, so each id is taken once, in the order first
            // met. Tasks without a config row are skipped.
            if (row && std::find(curTaskRewardList.begin(), curTaskRewardList.end(), row->AwardID) == curTaskRewardList.end())
                curTaskRewardList.push_back(row->AwardID);
        }
    std::vector<PassPopRewardList::Row> rows;
    // The bonus comes on top of the normal reward: with TaskRewardTimes 1 the row reads "x2".
    for (int id : curTaskRewardList) rows.push_back({id, "x" + std::to_string(times + 1)});
    taskList.Show(std::move(rows), true);
}

void UICombinationActivityBattlePassPopRewardPreview::OnClickBuy() {
    if (!product) return;
    // The answer may come after the screen has closed, so the lambda captures nothing and finds
    // the screen by path. If it is gone or hidden, neither the callback nor the close runs here.
    IapManager::Instance().Pay(product, [](bool ok, const IapManager::ProductPtr& delivered) {
        // A pending order of an activity pass was completed in place of this payment.
        if (!delivered || !(ok || delivered->IsActivityPass())) return;
        auto* ui = dynamic_cast<UICombinationActivityBattlePassPopRewardPreview*>(UIManager::Instance().GetUIByName(Path));
        if (!ui || !ui->IsShowing()) return;
        // Runs on a copy and before closing, because OnClose empties callBack.
        if (PurchasedCallBack action = ui->callBack) action(delivered);
        ui->OnClickClose();
    });
}

void UICombinationActivityBattlePassPopRewardPreview::OnClickClose() { UIManager::Instance().Close(Path); }

void UICombinationActivityBattlePassPopRewardPreview::OnClose() {
    callBack = nullptr;
    curActivity = nullptr;
    product = nullptr;
}
