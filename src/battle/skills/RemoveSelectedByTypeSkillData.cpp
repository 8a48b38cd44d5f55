/*
 * Keeps characters of certain kinds out of the bullet's selection. The current list is purged
 * first, then a callback on the bullet refuses later candidates. The step passes on at once, but
 * the callback stays until the stop.
 */
#include "battle/skills/RemoveSelectedByTypeSkillData.h"

#include <algorithm>

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"

std::shared_ptr<BattleSkillActionInterface> RemoveSelectedByTypeSkillData::GetAction() {
    return RemoveSelectedByTypeSkillAction::GetAction(this);
}

bool RemoveSelectedByTypeSkillData::Matches(const CharacterContrBase& c) const {
    // With a mask of 8 | 128, kind 8 leaves no bit over and matches, while 8 | 16 leaves 16 and
    // does not.
    return (static_cast<int>(c.CharacterType) & ~CharacterType) == 0;
}

bool RemoveSelectedByTypeSkillAction::SelectFilt(CharacterContrBase* c) const {
    return !engine::Ref<CharacterContrBase>(c) || data->Matches(*c);
}

void RemoveSelectedByTypeSkillAction::RealizationElement() {
    if (BattleSkillBulletControl* bullet = Bullet()) {
        auto& list = bullet->GetSelectCharacter();
        std::erase_if(list, [&](const engine::Ref<CharacterContrBase>& r) { return r && data->Matches(*r); });
        // On a second start the bullet may already hold this action's own filter; saving that as
        // the previous one would make the stop put it back.
        if (!filtering) {
            filtering = true;
            previous = bullet->SelectFiltCallBack;
            // Several filters on one bullet refuse what any of them refuses.
            bullet->SelectFiltCallBack = [self = std::static_pointer_cast<RemoveSelectedByTypeSkillAction>(
                                              shared_from_this()),
                                          prev = previous](CharacterContrBase* c) {
                return self->SelectFilt(c) || (prev && prev(c));
            };
        }
    }
    RealizationElementEnd();
}

void RemoveSelectedByTypeSkillAction::OnStop(bool) {
    if (!filtering) return;
    filtering = false;
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->SelectFiltCallBack = previous;
    previous = nullptr;
}
