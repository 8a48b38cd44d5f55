/*
 * Draws one card of the bonus ladder and pays its reward on a tap. The base class supplies the
 * row, its index and its progress, calling OnBind for the content that stays fixed while bound and
 * Paint for each change of state. OnClick re-reads the progress and pays only when the task is
 * complete and its turn has come.
 */
#include "screens/menu/ExComBonusTask.h"

#include <fmt/format.h>

#include "config/BonusTaskConfig.h"
#include "config/ItemConfig.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "data/tasks/TaskDataManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"

namespace {
constexpr const char* ClaimedStamp = "Daily_icon_take1";
}  // namespace

ExComBonusTask::ExComBonusTask(engine::UiRect* trans) : recTrans(trans) {
    if (!trans) return;
    button_self = trans->gameObject()->GetComponent<engine::Button>();
    parts.Bind(trans);
    if (button_self) button_self->onClick().AddListener(this, &ExComBonusTask::OnClick);
    if (!button_self || !parts.slider_Progress)
        Log::Error(std::string(AssetsName) + ": the template lacks a node the card needs", LogColor::red);
}

ExComBonusTask::~ExComBonusTask() {
    // The listener points at this card, so it must be gone before the card is.
    if (button_self) button_self->onClick().RemoveListener(this, &ExComBonusTask::OnClick);
}

void ExComBonusTask::OnBind() {
    if (!config) return;
    if (parts.exCom_ItemIcon) parts.exCom_ItemIcon->SetExCom(config->AwardID);
    // The card at this index takes its role id from the item's Arg1, or 0 for an unknown item, and
    // shows no amount.
    const bool roleCard = idx == RoleCardIndex;
    if (roleCard) {
        const ItemConfig* item = ItemConfig::GetConfigByID(config->AwardID);
        roleID = item ? item->Arg1 : 0;
    }
    if (parts.text_RewardNum) parts.text_RewardNum->SetText(roleCard ? std::string() : Formula::FormatNumber(config->AwardNum));
    if (parts.text_TaskName) parts.text_TaskName->SetText(Formula::GetLanguage(config->Des));
    if (parts.slider_Progress) parts.slider_Progress->SetMaxValue(static_cast<float>(config->AllPro));
}

// Needs a bound row: config is used untested, and RefreshExCom returns before this call when there
// is none.
void ExComBonusTask::Paint() {
    const int p = mainTaskData.CurPro;
    const int all = config->AllPro;
    const bool claimed = p == TaskData::Claimed;
    // With two tasks claimed, index 2 may be claimed while index 3 has to wait, however far its
    // progress is.
    const bool claimable = !claimed && p >= all && idx <= Claimed();
    parts.ShowState(claimed ? 3 : claimable ? 2 : 1);
    if (claimed) IconSprites::SetByLang(parts.image_Stamp.get(), ClaimedStamp);
    // A complete task waiting for earlier ones shows its overshoot (12/10).
    const int shown = claimed || claimable ? all : p;
    // OnBind set the slider's maximum to the goal, so the value is the plain count and not a
    // fraction.
    if (parts.slider_Progress) parts.slider_Progress->SetValue(static_cast<float>(shown));
    if (parts.text_TaskProgress) parts.text_TaskProgress->SetText(fmt::format("{0}/{1}", shown, all));
    // Stays on for unfinished and waiting cards too, so OnClick has to do the refusing.
    if (button_self) button_self->SetInteractable(!claimed);
}

void ExComBonusTask::OnClick() {
    if (!config) return;
    RefreshExCom();
    // Stops a claimed card as well, since its -1 is below a positive goal.
    if (mainTaskData.CurPro < config->AllPro || idx > Claimed()) return;
    const BonusTaskConfig row = *config;
    // Credited beside the claim mark: one save pass holds both, so the card is neither
    // lost nor paid twice when the app ends while the reward pop-up is up.
    ItemManager::ItemCountDic reward;
    reward.Add(row.AwardID, row.AwardNum);
    ItemManager::Instance().ClaimAward(reward, [id = row.ID](const ItemManager::ItemCountDic& granted) {
        SDKHelper::ItemCounts added(granted.begin(), granted.end());
        SDKHelper::Instance().Dot(DotID::BonusTaskGet, nullptr, &added, {id});
    });
    TaskDataManager::Instance().GetBonusTaskReward(row.ID, idx);
}
