/*
 * Empties or shortens the bullet's selection and then passes on, even when there is no bullet.
 */
#include "battle/skills/RemoveAllSelectElement.h"

#include "battle/skills/BattleSkillBulletControl.h"

std::shared_ptr<BattleSkillActionInterface> RemoveAllSelectElement::GetAction() {
    return RemoveAllSelectSkillAction::GetAction(this);
}

void RemoveAllSelectSkillAction::RealizationElement() {
    if (BattleSkillBulletControl* bullet = Bullet()) {
        auto& list = bullet->GetSelectCharacter();
        const int count = data->RemoveCount;
        if (count == 0 || count >= static_cast<int>(list.size())) {
            bullet->ResetSelectCharacter();
        } else {
            // With 5 selected and a count of 2 the front entry goes twice; a negative count drops
            // nobody. The list is a live reference that RemoveSelect shortens, so the front is
            // read anew each round.
            for (int i = 0; i < count && !list.empty(); ++i) {
                const std::size_t before = list.size();
                bullet->RemoveSelect(list.front().get());
                // A gone first entry is not removed by name: drop it so the loop moves on.
                if (list.size() == before && !list.empty()) list.erase(list.begin());
            }
        }
    }
    RealizationElementEnd();
}
