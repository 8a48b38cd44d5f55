#include "screens/menu/ElementAchievement.h"

#include "config/AchievementTaskConfig.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "data/tasks/AchievementManager.h"
#include "framework/Formula.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"

namespace {
constexpr const char* ClaimedStamp = "Daily_icon_take1";

/// The current chapter's achievement `id`, or null once it left the list.
Achievement* Current(int id) {
    for (Achievement* a : AchievementManager::Instance().CurChapterList())
        if (a->m_id == id) return a;
    return nullptr;
}
}  // namespace

ElementAchievement::~ElementAchievement() { Dispose(); }

void ElementAchievement::FindMember() {
    parts.Bind(linkedTrans());
    button_Sure = Child<engine::Button>("_State2/Button2_Sure");
}

void ElementAchievement::OnInit() {
    if (button_Sure) button_Sure->onClick().AddListener(this, &ElementAchievement::OnClickClaim);
}

void ElementAchievement::UpdateInfo(MsgArgs* args) {
    const int row = RowOf(args);
    const std::vector<Achievement*> list = AchievementManager::Instance().CurChapterList();
    if (row < 0 || row >= static_cast<int>(list.size())) return;
    const Achievement& a = *list[static_cast<std::size_t>(row)];
    m_achieve = a.m_id;
    const bool complete = a.IsComplete();
    parts.ShowState(!complete ? 1 : a.m_isClaim ? 3 : 2);
    if (button_Sure) button_Sure->SetInteractable(complete && !a.m_isClaim);
    if (const AchievementTaskConfig* row = a.Config()) {
        if (parts.exCom_ItemIcon) parts.exCom_ItemIcon->SetExCom(row->AwardID);
        if (parts.text_RewardNum) parts.text_RewardNum->SetText("x" + Formula::FormatNumber(row->AwardNum));
    }
    if (parts.slider_Progress) parts.slider_Progress->SetValue(a.ProTarget());
    if (parts.text_TaskProgress) parts.text_TaskProgress->SetText(a.ProTargetStr());
    if (parts.text_TaskName) parts.text_TaskName->SetText(a.Desc());
    IconSprites::SetByLang(parts.image_Stamp.get(), ClaimedStamp);
}

void ElementAchievement::Dispose() {
    m_achieve = 0;
    if (button_Sure) button_Sure->onClick().RemoveAllListeners();
}

void ElementAchievement::OnClickClaim() {
    // Off at the first tap; the claim mark keeps it off on the refresh.
    if (button_Sure) button_Sure->SetInteractable(false);
    Achievement* a = Current(m_achieve);
    const AchievementTaskConfig* row = a ? a->Config() : nullptr;
    if (!row || !a->IsComplete() || a->m_isClaim) return;
    const int id = a->m_id;
    ItemManager::ItemCountDic reward;
    reward.Add(row->AwardID, row->AwardNum);
    // Credited beside the claim mark, so one save pass holds both and an app ended while
    // the reward pop-up is up neither loses the achievement nor pays it twice.
    ItemManager::Instance().ClaimAward(reward, [id](const ItemManager::ItemCountDic& granted) {
        SDKHelper::ItemCounts added(granted.begin(), granted.end());
        SDKHelper::Instance().Dot(DotID::ClaimAchievementTask, nullptr, &added, {id});
    });
    // Last: the change re-lists the screen and may rebind this row.
    AchievementManager::Instance().ClaimAchievment(*a);
}
