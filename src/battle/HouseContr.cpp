#include "battle/HouseContr.h"

#include "battle/BattlePlayerManager.h"

void HouseContr::OnImmediateGui() {
    std::int64_t total = 0;
    if (const auto* roles = BattlePlayerManager::Instance().PlayerList())
        for (const auto& r : *roles)
            if (r) total += r->Attack();
    if (originTotalAttack == -1) originTotalAttack = total;
    DrawAttackOverlay(originTotalAttack, total);
}
