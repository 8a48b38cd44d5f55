/*
 * Runs one activeness chest, from finding its nodes to paying its reward. SetExCom copies the
 * chest's entry from today's list and lays out the reward, then Refresh derives the state from the
 * saved task data; OnClick tests that data again, pays, marks the chest and refreshes. The chest
 * subscribes to no message, so its owner has to call SetExCom or Refresh when the activeness
 * changes.
 */
#include "screens/menu/ExComActiveRewardItem.h"

#include <string>

#include "config/DaliyTaskActiveConfig.h"
#include "data/items/ItemManager.h"
#include "data/tasks/TaskDataManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"

namespace {
constexpr const char* CanGetTween = "CanGet";
constexpr int ThresholdSuffixText = 121;

// Null when the node is absent, which is why each use of an icon tests its pointer.
std::unique_ptr<ExComItemIcon> IconAt(engine::Transform* root, const std::string& path) {
    engine::UiRect* rect = ExComParts::ChildRect(root, path);
    return rect ? std::make_unique<ExComItemIcon>(rect) : nullptr;
}

// Counts as 0 without saved data, so a chest with a positive threshold then stays below it.
int TodayActive() {
    const TaskDataLocalData* tasks = TaskDataManager::Instance().LocalData();
    return tasks ? tasks->CurDaliyActive : 0;
}
}  // namespace

ExComActiveRewardItem::ExComActiveRewardItem(engine::UiRect* trans) : recTrans(trans) {
    if (!trans) return;
    button_self = trans->gameObject()->GetComponent<engine::Button>();
    recTrans_Content = ExComParts::ChildRect(trans, "_Content");
    canvasGroup_Content = ExComParts::Child<engine::CanvasGroup>(trans, "_Content");
    image_AchiveBg = ExComParts::Child<engine::Image>(trans, "_Content/Image_AchiveBg");
    image_NoBg = ExComParts::Child<engine::Image>(trans, "_Content/Image_NoBg");
    image_CurBg = ExComParts::Child<engine::Image>(trans, "_Content/Image_CurBg");
    recTrans_Reward1 = ExComParts::ChildRect(trans, "_Content/_Reward1");
    exCom_ItemIcon1 = IconAt(trans, "_Content/_Reward1/ExCom_ItemIcon");
    text_Num1 = ExComParts::Child<engine::Text>(trans, "_Content/_Reward1/Text_Num");
    recTrans_Reward2 = ExComParts::ChildRect(trans, "_Content/_Reward2");
    for (int i = 0; i < RewardIcons; ++i) {
        // The node names carry an index from 0 with a space before the bracket, as in "Text_Num
        // (0)" and "Text_Num (1)".
        const std::string n = " (" + std::to_string(i) + ")";
        exCom_ItemIcon2[i] = IconAt(trans, "_Content/_Reward2/ExCom_ItemIcon" + n);
        text_Num2[i] = ExComParts::Child<engine::Text>(trans, "_Content/_Reward2/Text_Num" + n);
    }
    text_ActiveNum = ExComParts::Child<engine::Text>(trans, "Text_ActiveNum");
    // Only tweens with the CanGet id are collected, so Refresh leaves other animations under the
    // content alone.
    if (recTrans_Content)
        for (auto* tween : recTrans_Content->gameObject()->GetComponentsInChildren<engine::TweenAnimation>(true))
            if (tween->id == CanGetTween) canGetTweens.emplace_back(tween);
    if (button_self) button_self->onClick().AddListener(this, &ExComActiveRewardItem::OnClick);
    if (!button_self || !recTrans_Content || !text_ActiveNum)
        Log::Error(std::string(AssetsName) + ": the template lacks a node the chest needs", LogColor::red);
}

ExComActiveRewardItem::~ExComActiveRewardItem() {
    if (button_self) button_self->onClick().RemoveListener(this, &ExComActiveRewardItem::OnClick);
}

int ExComActiveRewardItem::Threshold() const { return activeConfig ? activeConfig->ActiveValue : 0; }

void ExComActiveRewardItem::SetExCom(int aIdx, std::function<void()> aCallBack) {
    // A repeated call with the same index keeps the entry, the callback and the layout, even if
    // another callback is passed; only the threshold text and the state are redrawn.
    if (aIdx != idx) {
        idx = aIdx;
        const TaskDataLocalData* tasks = TaskDataManager::Instance().LocalData();
        const bool known = tasks && aIdx >= 0 && aIdx < static_cast<int>(tasks->ActiveTaskAwardList.size());
        if (!known) Log::Error("ExComActiveRewardItem: no chest " + std::to_string(aIdx) + " today", LogColor::red);
        // An unknown index gives an empty reward, no config and id -1, which Refresh shows as
        // below the threshold.
        data = known ? tasks->ActiveTaskAwardList[static_cast<std::size_t>(aIdx)] : DaliyActiveTaskData{};
        activeConfig = known ? DaliyTaskActiveConfig::GetConfigByID(data.TaskID) : nullptr;
        id = activeConfig ? activeConfig->ID : -1;
        callBack = std::move(aCallBack);
        LayOutReward();
    }
    if (text_ActiveNum) text_ActiveNum->SetText(std::to_string(Threshold()) + Formula::GetLanguage(ThresholdSuffixText));
    Refresh();
}

void ExComActiveRewardItem::LayOutReward() {
    // Exactly one kind of item uses the single group; any other number, none included, uses the
    // pair.
    const bool single = data.Award.size() == 1;
    ExComParts::Show(recTrans_Reward1, single);
    ExComParts::Show(recTrans_Reward2, !single);
    if (single) {
        const auto& [itemId, count] = *data.Award.begin();
        if (exCom_ItemIcon1) exCom_ItemIcon1->SetExCom(itemId);
        if (text_Num1) text_Num1->SetText(Formula::FormatNumber(count));
        return;
    }
    auto it = data.Award.begin();
    for (int i = 0; i < RewardIcons; ++i) {
        // With two kinds both places are filled; with none both are hidden. The iterator moves on
        // only after a place was filled, so it never passes the end.
        const bool has = it != data.Award.end();
        if (exCom_ItemIcon2[i]) ExComParts::Show(exCom_ItemIcon2[i]->recTrans, has);
        ExComParts::Show(text_Num2[i], has);
        if (!has) continue;
        if (exCom_ItemIcon2[i]) exCom_ItemIcon2[i]->SetExCom(it->first);
        if (text_Num2[i]) text_Num2[i]->SetText(Formula::FormatNumber(it->second));
        ++it;
    }
}

void ExComActiveRewardItem::Refresh() {
    // Exactly one of the three states holds. For an unclaimed chest with threshold 40, an
    // activeness of 30 is below and 40 is already claimable. A claimed chest stays claimed
    // whatever the activeness.
    const bool claimed = id >= 0 && TaskDataManager::Instance().IsGetActiveAward(id);
    const bool below = !claimed && (!activeConfig || TodayActive() < Threshold());
    const bool claimable = !claimed && !below;
    ExComParts::Show(image_CurBg, claimable);
    ExComParts::Show(image_NoBg, below);
    ExComParts::Show(image_AchiveBg, !below);
    // Enabled for a claimed chest and disabled for one below its threshold; a claimable chest
    // leaves the setting alone.
    if (canvasGroup_Content && !claimable) canvasGroup_Content->SetEnabled(claimed);
    for (const auto& tween : canGetTweens) {
        if (!tween) continue;
        if (claimable) tween->Restart();
        else tween->Pause();
    }
    if (button_self) button_self->SetInteractable(claimable);
}

void ExComActiveRewardItem::OnClick() {
    // The button shows the state of the last Refresh, so the conditions are tested again on
    // current data before paying.
    if (!activeConfig || TodayActive() < Threshold() || TaskDataManager::Instance().IsGetActiveAward(id)) return;
    // Off at the first tap; the mark below keeps it off.
    if (button_self) button_self->SetInteractable(false);
    ItemManager::ItemCountDic reward;
    for (const auto& [itemId, count] : data.Award) ItemManager::AddCount(reward, itemId, count);
    // The callback captures this number and not the widget, so it does not depend on the chest
    // still being bound or alive when it runs.
    const int chestId = id;
    // Credited beside the claim mark, so one save pass holds both and an app ended while
    // the reward pop-up is up neither loses the chest nor pays it twice.
    ItemManager::Instance().ClaimAward(reward, [chestId](const ItemManager::ItemCountDic& granted) {
        SDKHelper::ItemCounts added(granted.begin(), granted.end());
        SDKHelper::Instance().Dot(DotID::ActiveTask, nullptr, &added, {chestId, 0});
    });
    TaskDataManager::Instance().ActiveTaskAwardGet(chestId);
    Refresh();
}

void ExComActiveRewardItem::CloseExCom() {
    callBack = nullptr;
    id = -1;
    // Resetting the index makes the next SetExCom load its chest in full, even the same one as
    // before.
    idx = -1;
}
