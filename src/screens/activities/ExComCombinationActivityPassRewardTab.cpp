/*
 * Adds a level bar and a way to buy levels to the tiered pass page. Setting the activity,
 * switching the page and closing it each go to both the base and the bar, so the two follow the
 * same activity. The bar, the button and the notice are each tested before use, so the page still
 * works without them. Buying levels opens a separate screen whose callback animates the bar and
 * then refreshes the rows.
 */
#include "screens/activities/ExComCombinationActivityPassRewardTab.h"

#include "config/ActivityPassRewardConfig.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "screens/activities/ElementCombinationActivityPassRewardsItem.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

ExComCombinationActivityPassRewardTab::ExComCombinationActivityPassRewardTab(engine::UiRect* root)
    : ActivityTieredPassTab(root) {
    exCom_ShowBPLvlBar = ExComParts::Wrap<ExComShowBPLvlBar>(root, "ExCom_ShowBPLvlBar");
    button_BuyLv = ExComParts::Child<engine::Button>(root, "Button_BuyLv");
    recTrans_CannotBuyLv = ExComParts::ChildRect(root, "_CannotBuyLv");
    if (button_BuyLv) button_BuyLv->onClick().AddListener(this, &ExComCombinationActivityPassRewardTab::OnClickBuyLv);
    BindList("List", [this] { return std::make_shared<ElementCombinationActivityPassRewardsItem>(this); });
}

ExComCombinationActivityPassRewardTab::~ExComCombinationActivityPassRewardTab() {
    // The listener is bound to this object, so it must be removed with the same object and method
    // pair before the tab goes away.
    if (button_BuyLv)
        button_BuyLv->onClick().RemoveListener(this, &ExComCombinationActivityPassRewardTab::OnClickBuyLv);
}

std::unique_ptr<ExComCombinationActivityPassRewardTab> ExComCombinationActivityPassRewardTab::CreateInstance() {
    return ExComParts::Create<ExComCombinationActivityPassRewardTab>();
}

void ExComCombinationActivityPassRewardTab::SetExCom(std::shared_ptr<ZarnetCombinationActivity> activity,
                                                     Callback onRefreshCallBack, Callback onPassRewardPlusCallBack) {
    // The bar is served first because the move below leaves activity empty.
    if (exCom_ShowBPLvlBar) exCom_ShowBPLvlBar->SetExCom(activity, nullptr);
    ActivityTieredPassTab::SetExCom(std::move(activity), std::move(onRefreshCallBack),
                                    std::move(onPassRewardPlusCallBack));
}

void ExComCombinationActivityPassRewardTab::OnClickPassReward(bool isOk) {
    ActivityTieredPassTab::OnClickPassReward(isOk);
    if (!exCom_ShowBPLvlBar) return;
    if (isOk)
        exCom_ShowBPLvlBar->Refresh();
    else
        exCom_ShowBPLvlBar->StopPlayExpAniCor();
}

void ExComCombinationActivityPassRewardTab::CloseExCom() {
    ActivityTieredPassTab::CloseExCom();
    if (exCom_ShowBPLvlBar) exCom_ShowBPLvlBar->CloseExCom();
}

void ExComCombinationActivityPassRewardTab::RefreshHeader(int curLevel, const ActivityPassRewardConfig& levels) {
    // Exactly one of the two shows. With a TaskMaxLevel of 50, level 49 still offers the button,
    // while level 50 and above shows the notice in its place.
    ExComParts::Show(button_BuyLv, curLevel < levels.TaskMaxLevel);
    ExComParts::Show(recTrans_CannotBuyLv, curLevel >= levels.TaskMaxLevel);
}

void ExComCombinationActivityPassRewardTab::OnClickBuyLv() {
    if (!curActivity) return;
    // The callback runs after this method has returned, so it is wrapped in WhileAlive instead of
    // being passed with a bare this.
    UIManager::Instance().ShowOrLog(PurchaseLvPath, "ActivityPassTab", {curActivity, WhileAlive([this] {
                                                                            // Runs from the shown level to the progress
                                                                            // bought, if any.
                                                                            if (exCom_ShowBPLvlBar)
                                                                                exCom_ShowBPLvlBar->PlayAni();
                                                                            // Stands outside the bar test, so the rows are
                                                                            // refreshed even on a page without a bar.
                                                                            RefreshPassReward();
                                                                        })});
}
