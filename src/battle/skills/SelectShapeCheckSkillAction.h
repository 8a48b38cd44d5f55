#pragma once
#include "battle/skills/SelectGroups.h"
#include "battle/skills/SelectRepeatSkillAction.h"

/// The action of an area check: each pass adds the characters of the chosen camps that
/// stand inside the area and are not selected yet, and takes out the selected ones that
/// stand outside it or can no longer be selected. `TData` is a `SelectCampElement` with
/// the timing fields and `Inside(bullet, skillPos, point)`.
template <class TAction, class TData>
class SelectShapeCheckSkillAction : public SelectRepeatSkillAction<TAction, TData> {
public:
    /// The camps this use examines (`CampTP` bits).
    int attrTP = 0;
    /// The bullet's position on the plane, taken at each pass.
    engine::Vector3 skillPos;

    void BeginChecks() {
        const BattleSkillBulletControl* bullet = this->Bullet();
        const CampTP camp = bullet ? bullet->CampType : CampTP::Player;
        attrTP = SelectGroups::FlipMask(this->data->ReferenceCamp(camp), this->data->IsSelectSelf,
                                        this->data->IsContansOther);
    }
    void CheckPass() { CheckAttack(); }
    void CheckAttack() {
        BattleSkillBulletControl* bullet = this->Bullet();
        if (!bullet) return;
        skillPos = SelectGroups::FlatPosition(*bullet);
        SelectGroups::Walk(SelectGroups::OfCamps(attrTP), [&](CharacterContrBase* c) { CheckCharacter(*bullet, c); });
    }

private:
    void CheckCharacter(BattleSkillBulletControl& bullet, CharacterContrBase* c) {
        if (!SelectGroups::IsLiveTarget(*c)) {
            bullet.RemoveSelect(c);
            return;
        }
        const bool inside = this->data->Inside(bullet, skillPos, SelectGroups::HitPoint(*c));
        const bool selected = SelectGroups::IsSelected(bullet, c);
        if (inside && !selected)
            bullet.AddSelect(c);
        else if (!inside && selected)
            bullet.RemoveSelect(c);
    }
};
