/*
 * Pays out the extra share of already claimed tasks as the pop-up opens. OnShow adds up the
 * claimed tasks' rewards times the configured factor, credits them, sends the event and fills the
 * list and the exp text. The claim button then only displays the stored totals and closes the
 * pop-up through CloseSelf, which also runs the callback.
 */
#include "screens/activities/UICombinationActivityTaskExtraReward.h"

#include <utility>

#include "config/CombinationActivityConfig.h"
#include "config/TaskPoolConfig.h"
#include "data/items/ItemManager.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "data/tasks/TaskByPool.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UICombinationActivityTaskExtraReward::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    text_Exp = ExComParts::Child<engine::Text>(root, "BG/Text_Exp");
    button_Claim = ExComParts::Child<engine::Button>(root, "BG/Button_Claim");
    if (!text_Exp || !button_Claim)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UICombinationActivityTaskExtraReward::OnAwake() {
    if (button_Claim) button_Claim->onClick().AddListener(this, &UICombinationActivityTaskExtraReward::OnClickClaim);
    rewardList.Bind<ElementCombinationActivityBattlePassPopPreviewReward>(RootAniTrans(), "BG/Scroll View", true);
}

void UICombinationActivityTaskExtraReward::OnShow(const ShowArgs& args) {
    const auto* activity = ShowArg<std::shared_ptr<ZarnetCombinationActivity>>(args, 0);
    const auto* action = ShowArg<std::function<void()>>(args, 1);
    curActivity = activity ? *activity : nullptr;
    onClose = action ? *action : nullptr;
    // The callback argument may hold an empty function but must be present. Otherwise nothing is
    // credited, and clearing onClose first keeps CloseSelf from running anything.
    if (args.size() < 2 || !curActivity) {
        onClose = nullptr;
        CloseSelf();
        return;
    }
    const CombinationActivityConfig* config = curActivity->Config();
    // Without a config the factor is 0, so the exp and the item counts come to 0.
    const int times = config ? config->TaskRewardTimes : 0;
    curTaskExtraReward.clear();
    int exp = 0;
    if (const TaskByPool* pool = curActivity->FuncTask())
        for (const PoolTask& task : pool->poolTaskList) {
            const TaskPoolConfig* row = task.Config();
            if (!task.isClaim || !row) continue;
            exp += row->Progress * times;
            // Tasks that pay the same item are merged: three claimed tasks with 20 of item 100
            // each and a factor of 1 give one entry of 60.
            ItemManager::AddCount(curTaskExtraReward, row->AwardID, row->AwardNum * times);
        }
    for (const auto& [id, count] : curTaskExtraReward) ItemManager::Instance().AddItem(id, count, true);
    SDKHelper::ItemCounts added(curTaskExtraReward.begin(), curTaskExtraReward.end());
    SDKHelper::Instance().Dot(DotID::CombinationActivityTaskClaim, nullptr, &added, {-1, config ? config->ID : 0});
    rewardList.Show(PassPopRewardList::Counts(curTaskExtraReward), true);
    if (text_Exp) text_Exp->SetText("x" + std::to_string(exp));
}

void UICombinationActivityTaskExtraReward::OnClickClaim() {
    // Credited when the pop-up opened: the reward pop-up only shows it.
    ItemManager::Instance().OpenAward(curTaskExtraReward, nullptr, 1, false);
    CloseSelf();
}

void UICombinationActivityTaskExtraReward::CloseSelf() {
    UIManager::Instance().Close(Path);
    // onClose is emptied before it is called, so it runs at most once per showing even if it leads
    // back here.
    if (std::function<void()> action = std::exchange(onClose, nullptr)) action();
}
