/*
 * Fills one reward cell from the bounty that UIWanted currently shows, using the cell's row as the
 * index.
 */
#include "screens/menu/ElementWantedReward.h"

#include <string>

#include "data/progression/WantedTaskEx.h"
#include "screens/menu/UIWanted.h"

void ElementWantedReward::UpdateInfo(MsgArgs* args) {
    const int row = RowOf(args);
    WantedTaskEx* task = UIWanted::ShownTask();
    // With no bounty shown, or a row past its rewards, the cell keeps its content.
    if (!task || row < 0) return;
    const std::vector<ItemIDNum>& rewards = task->RewardsList();
    if (static_cast<std::size_t>(row) >= rewards.size()) return;
    const ItemIDNum& reward = rewards[static_cast<std::size_t>(row)];
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(reward.ID);
    if (text_Num) text_Num->SetText(std::to_string(reward.Num));
}
