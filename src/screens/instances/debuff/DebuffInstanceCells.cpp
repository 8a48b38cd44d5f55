/*
 * Fills a level's debuff and reward cells, and lets a tapped debuff report where its icon is.
 */
#include "screens/instances/debuff/DebuffInstanceCells.h"

#include <string>

void ElementDebuffInstanceBuff::Fill(int buffId, std::function<void(int, engine::Vector3)> onTap) {
    DebuffBuffLook::Icon(image_BuffIcon.get(), buffId);
    if (!button_BuffIcon) return;
    // The cell may be filled again, so the previous listener goes first; otherwise one tap would
    // report the older debuffs too.
    button_BuffIcon->onClick().RemoveAllListeners();
    button_BuffIcon->onClick().AddListener([icon = image_BuffIcon, buffId, onTap = std::move(onTap)] {
        if (onTap && icon) onTap(buffId, icon->transform()->position());
    });
}

void ElementDebuffInstanceReward::Fill(const std::pair<int, int>& reward) {
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(reward.first, nullptr, false);
    if (text_Num) text_Num->SetText(std::to_string(reward.second));
}
