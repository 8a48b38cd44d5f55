/*
 * Keeps one enemy selected on the bullet and replaces it when it dies, changes camp or leaves the
 * caster's reach. RealizationElement hooks OnUpdata to the bullet's update; OnUpdata drops a lost
 * target, asks CheckNear for the nearest one and hands it to Follow, which also hooks its death.
 * IsNext lets the step pass on once per realisation, whichever path gets there first. Follow and
 * Forget are a pair: the death hook has to come off the old target before selectedTarget is
 * overwritten.
 */
#include "battle/skills/ContinuousSelectionSkillData.h"

#include <cmath>

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/BattleSkillControl.h"
#include "battle/skills/BattleSkillLauncherControl.h"
#include "battle/skills/SelectGroups.h"
#include "framework/Log.h"

std::shared_ptr<BattleSkillActionInterface> ContinuousSelectionSkillData::GetAction() {
    return ContinuousSelectionSkillAction::GetAction(this);
}

// Reach is measured from the cast, not from the bullet, which may have moved away from it. The
// bullet's x stands in when the launcher or the cast is gone, and 0 when there is no bullet.
float ContinuousSelectionSkillAction::CastX() const {
    BattleSkillBulletControl* bullet = Bullet();
    BattleSkillLauncherControl* launcher = bullet ? bullet->SkillLauncher.get() : nullptr;
    BattleSkillControl* cast = launcher ? launcher->SkillControl.get() : nullptr;
    if (cast) return cast->transform()->position().x;
    return bullet ? bullet->transform()->position().x : 0;
}

CharacterContrBase* ContinuousSelectionSkillAction::CheckNear() const {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return nullptr;
    if (bullet->CampType != CampTP::Player) {
        Log::Error(ContinuousSelectionSkillData::NotPlayerError, LogColor::red);
        return nullptr;
    }
    const CharacterContrBase* caster = bullet->FromCharacter.get();
    if (!caster) return nullptr;
    const float x = CastX();
    CharacterContrBase* best = nullptr;
    float bestDistance = 0;
    // Distance is taken on x alone and the limit is inclusive: with the cast at 2 and
    // MaxAttackRange 5, an enemy at 7 qualifies and one at 7.1 does not.
    SelectGroups::WalkList(SelectGroups::EnemyList(), [&](CharacterContrBase* c) {
        if (!SelectGroups::IsLiveTarget(*c)) return;
        const float d = std::fabs(x - SelectGroups::HitPoint(*c).x);
        // Among equal distances the later one wins.
        if (d <= caster->MaxAttackRange && (!best || d <= bestDistance)) {
            best = c;
            bestDistance = d;
        }
    });
    return best;
}

void ContinuousSelectionSkillAction::RealizationElement() {
    Forget();
    IsNext = false;
    // Hooked before the first look, so a pick at once stops the following as a later one does.
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Add(this, &ContinuousSelectionSkillAction::OnUpdata);
    OnUpdata();
    // A pick in the call above has already passed on and set IsNext; this covers a first look that
    // found nobody when the step need not wait.
    if (!data->IsSelectedNext && !IsNext) {
        IsNext = true;
        RealizationElementEnd();
    }
}

void ContinuousSelectionSkillAction::OnUpdata() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    if (CharacterContrBase* target = selectedTarget.get()) {
        const CharacterContrBase* caster = bullet->FromCharacter.get();
        if (SelectGroups::IsLiveTarget(*target) && target->CampType != bullet->CampType) {
            // The same inclusive limit as in CheckNear, so a fresh pick is not dropped while
            // nobody moves. Without a caster there is no reach, and the target is let go.
            if (caster && std::fabs(CastX() - SelectGroups::HitPoint(*target).x) <= caster->MaxAttackRange) return;
            Forget();
            bullet->RemoveSelect(target);
        } else {
            bullet->RemoveSelect(target);
        }
    }
    CharacterContrBase* pick = CheckNear();
    if (!pick) return;
    Forget();
    bullet->AddSelect(pick);
    Follow(pick);
    // From here on range is no longer checked; the death hook stays and still deselects the pick.
    if (data->IsSelectedEnd) bullet->UpdateAction.Remove(this, &ContinuousSelectionSkillAction::OnUpdata);
    if (!IsNext) {
        // Set before passing on, so a nested call cannot pass on a second time.
        IsNext = true;
        RealizationElementEnd();
    }
}

void ContinuousSelectionSkillAction::Follow(CharacterContrBase* target) {
    selectedTarget = target;
    target->DieCallBack.Add(this, &ContinuousSelectionSkillAction::OnTargetDie);
}

void ContinuousSelectionSkillAction::Forget() {
    // The death hook goes with the target, so a recycled action never hears of it.
    if (CharacterContrBase* old = selectedTarget.get())
        old->DieCallBack.Remove(this, &ContinuousSelectionSkillAction::OnTargetDie);
    selectedTarget = nullptr;
}

void ContinuousSelectionSkillAction::OnTargetDie(CharacterContrBase* character) {
    if (character) character->DieCallBack.Remove(this, &ContinuousSelectionSkillAction::OnTargetDie);
    if (selectedTarget.get() == character) selectedTarget = nullptr;
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->RemoveSelect(character);
}

void ContinuousSelectionSkillAction::OnStop(bool) {
    Forget();
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Remove(this, &ContinuousSelectionSkillAction::OnUpdata);
    IsNext = true;
}

void ContinuousSelectionSkillAction::OnRecovery() { Forget(); }
