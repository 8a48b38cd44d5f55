/*
 * Selects the live targets of a set of camps. BeginChecks fixes the camp mask from the bullet's
 * camp, and CheckSlected walks those camps, also dropping characters that are no longer live
 * targets.
 */
#include "battle/skills/SelectedAllCampSkillData.h"

#include "battle/skills/SelectGroups.h"

std::shared_ptr<BattleSkillActionInterface> SelectedAllCampSkillData::GetAction() {
    return SelectedAllCampSkillAction::GetAction(this);
}

void SelectedAllCampSkillAction::BeginChecks() {
    const BattleSkillBulletControl* bullet = Bullet();
    const CampTP camp = bullet ? bullet->CampType : CampTP::Player;
    TP = SelectGroups::ComplementMask(data->ReferenceCamp(camp), data->IsSelectSelf, data->IsContansOther);
}

void SelectedAllCampSkillAction::CheckSlected() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    SelectGroups::Walk(SelectGroups::OfCamps(TP), [&](CharacterContrBase* c) {
        // AddSelect does nothing for a character already selected, so repeated passes need no
        // check here.
        if (SelectGroups::IsLiveTarget(*c))
            bullet->AddSelect(c);
        else
            bullet->RemoveSelect(c);
    });
}
