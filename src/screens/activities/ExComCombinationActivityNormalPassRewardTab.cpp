/*
 * Supplies the parts in which this pass page differs from its tiered base: the list's row type,
 * the header and the step after a purchase. The header shows the activity's progress as a plain
 * number and ignores both the level and the level table it is given. After a purchase the extra
 * task reward screen may open, and its callback refreshes the rows.
 */
#include "screens/activities/ExComCombinationActivityNormalPassRewardTab.h"

#include <algorithm>

#include "data/activities/ZarnetCombinationActivity.h"
#include "data/tasks/TaskByPool.h"
#include "screens/activities/ElementCombinationActivityPassRewardsItem.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

ExComCombinationActivityNormalPassRewardTab::ExComCombinationActivityNormalPassRewardTab(engine::UiRect* root)
    : ActivityTieredPassTab(root) {
    text_Exp = ExComParts::Child<engine::Text>(root, "Text_Exp");
    BindList("List", [this] { return std::make_shared<ElementCombinationActivityNormalPassRewardsItem>(this); });
}

std::unique_ptr<ExComCombinationActivityNormalPassRewardTab>
ExComCombinationActivityNormalPassRewardTab::CreateInstance() {
    return ExComParts::Create<ExComCombinationActivityNormalPassRewardTab>();
}

void ExComCombinationActivityNormalPassRewardTab::RefreshHeader(int, const ActivityPassRewardConfig&) {
    if (text_Exp) text_Exp->SetText(std::to_string(curActivity->GetProgress()));
}

bool ExComCombinationActivityNormalPassRewardTab::AfterPurchase(bool matched, bool extraDue) {
    const TaskByPool* tasks = curActivity->FuncTask();
    // An empty task list also passes none_of, so a purchase with no claimed task opens nothing.
    if (!matched || !extraDue || !tasks ||
        std::none_of(tasks->poolTaskList.begin(), tasks->poolTaskList.end(),
                     [](const PoolTask& t) { return t.isClaim; }))
        return false;
    UIManager::Instance().ShowOrLog(TaskExtraRewardPath, "ActivityPassTab",
                                    {curActivity, WhileAlive([this] { RefreshPassReward(); })});
    return true;
}
