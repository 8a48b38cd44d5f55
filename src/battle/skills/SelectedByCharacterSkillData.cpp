/*
 * Fills a bullet's selection with live characters whose kind fits a mask. A pass walks the groups
 * of those kinds and adds matches directly or, in a single random pass, gathers them in
 * curSelectedList for RandomList to draw from afterwards.
 */
#include "battle/skills/SelectedByCharacterSkillData.h"

#include "battle/characters/CharacterRefs.h"
#include "battle/skills/SelectGroups.h"
#include "engine/math/Random.h"

std::shared_ptr<BattleSkillActionInterface> SelectedByCharacterSkillData::GetAction() {
    return SelectedByCharacterSkillAction::GetAction(this);
}

void SelectedByCharacterSkillAction::BeginChecks() {
    TP = data->TP;
    curSelectedList.clear();
}

bool SelectedByCharacterSkillAction::IsFull(const BattleSkillBulletControl& bullet) const {
    // A SelectedCount below 1 sets no limit. The size covers the bullet's whole selection,
    // including characters added by other means.
    return data->SelectedCount >= 1 &&
           bullet.GetSelectCharacter().size() >= static_cast<std::size_t>(data->SelectedCount);
}

void SelectedByCharacterSkillAction::CheckSlected() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    // A full selection skips each character, and so each group.
    SelectGroups::Walk(SelectGroups::OfKinds(TP), [&](CharacterContrBase* c) {
        if (!IsFull(*bullet)) CheckCharacter(*bullet, c);
    });
}

void SelectedByCharacterSkillAction::CheckCharacter(BattleSkillBulletControl& bullet, CharacterContrBase* c) {
    const int kind = static_cast<int>(c->CharacterType);
    // All bits of the kind must be in the mask: kind 8 fits mask 24 (8 & 24 = 8), kind 4 does not
    // (4 & 24 = 0).
    const bool matches = (kind & TP) == kind;
    const bool selected = SelectGroups::IsSelected(bullet, c);
    if (!SelectGroups::IsLiveTarget(*c) || (selected && !matches)) {
        CharacterRefs::Remove(curSelectedList, c);
        bullet.RemoveSelect(c);
        return;
    }
    if (selected || !matches) return;
    if (data->CheckCount == 1 && data->IsRandom)
        CharacterRefs::AddOnce(curSelectedList, c);
    else
        bullet.AddSelect(c);
}

void SelectedByCharacterSkillAction::RandomList() {
    // Candidates may have died or been destroyed since they were gathered.
    std::erase_if(curSelectedList, [](const auto& r) { return !r || !SelectGroups::IsLiveTarget(*r); });
    BattleSkillBulletControl* bullet = Bullet();
    for (int i = 0; i < data->SelectedCount && bullet; ++i) {
        if (curSelectedList.empty()) return;
        if (curSelectedList.size() == 1) {
            bullet->AddSelect(curSelectedList.front().get());
            return;
        }
        const int at = engine::Random::Range(0, static_cast<int>(curSelectedList.size()));
        CharacterContrBase* drawn = curSelectedList[static_cast<std::size_t>(at)].get();
        // Erasing before the next draw keeps one candidate from being drawn twice: with five
        // candidates and a count of 2, two different ones come out.
        curSelectedList.erase(curSelectedList.begin() + at);
        bullet->AddSelect(drawn);  // nothing when already selected
        // AddSelect runs callbacks, so the bullet is looked up again, and the loop ends if it is
        // gone.
        bullet = Bullet();
    }
}

void SelectedByCharacterSkillAction::OnStop(bool IsToNext) {
    SelectRepeatSkillAction::OnStop(IsToNext);
    curSelectedList.clear();
}
