/*
 * Aims a bullet at an enemy that the launcher's bullets leave free. Starting the element fixes the
 * reach and hooks a try to the caster's update; the try counts what the bullets hold, searches for
 * a free enemy and then falls back on the least held. The element ends after the first try, or
 * after the first successful one when it has to wait. The hook on the caster must come off on the
 * way out, whether by a finished try or by a stop.
 */
#include "battle/skills/SelectEnemyAmongBulletsSkillData.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/characters/CharacterActionControl.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/BattleSkillLauncherControl.h"
#include "battle/skills/SelectGroups.h"

std::shared_ptr<BattleSkillActionInterface> SelectEnemyAmongBulletsSkillData::GetAction() {
    return SelectEnemyAmongBulletsSkillAction::GetAction(this);
}

void SelectEnemyAmongBulletsSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    Raduis = data->IsUseAttackRaduis ? (caster ? caster->MaxAttackRange : 0) : data->Raduis;
    isSelected = false;
    if (!caster) {
        // No caster's frames to try in: one try, then on.
        if (bullet) Selected();
        RealizationElementEnd();
        return;
    }
    // A hook left from an earlier use comes off first, while `hookedOn` still names its caster;
    // otherwise the update could run twice a frame.
    Unhook();
    hookedOn = caster;
    caster->UpdateAction.Add(this, &SelectEnemyAmongBulletsSkillAction::Update);
}

void SelectEnemyAmongBulletsSkillAction::Update() {
    isSelected = Selected();
    if (data->IsNextStepAfterSelected && !isSelected) return;
    Unhook();
    RealizationElementEnd();
}

bool SelectEnemyAmongBulletsSkillAction::Selected() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet || !SelectGroups::IsPlayerCast(*bullet, SelectEnemyAmongBulletsSkillData::NotPlayerError)) return false;

    // How many bullets of the launcher hold each enemy, in the order first counted.
    std::vector<std::pair<CharacterContrBase*, int>> counted;
    auto count = [&](const BattleSkillBulletControl& b) {
        for (const auto& ref : b.GetSelectCharacter()) {
            CharacterContrBase* c = ref.get();
            if (!c || !SelectGroups::IsEligibleEnemy(*c)) continue;
            auto it = std::find_if(counted.begin(), counted.end(), [c](const auto& e) { return e.first == c; });
            if (it == counted.end())
                counted.emplace_back(c, 1);
            else
                ++it->second;
        }
    };
    if (const BattleSkillLauncherControl* launcher = bullet->SkillLauncher.get()) {
        for (const auto& b : launcher->BulletControlList)
            if (b) count(*b);
    } else {
        count(*bullet);
    }

    CharacterContrBase* pick = nullptr;
    // Starting from the reach makes it an inclusive limit: with 5, an enemy at 5 counts and one at
    // 5.1 does not.
    float best = Raduis;
    const float fromX = SelectGroups::BulletX(*bullet);
    SelectGroups::WalkList(SelectGroups::EnemyList(), [&](CharacterContrBase* c) {
        float d = 0;
        if (!SelectGroups::IsEligibleEnemy(*c) || !SelectGroups::XDistance(fromX, *c, d) || d > best) return;
        if (std::any_of(counted.begin(), counted.end(), [c](const auto& e) { return e.first == c; })) return;
        best = d;  // the later of equal distances wins
        pick = c;
    });
    // With no free enemy in reach the least held wins, and the reach no longer matters. Counts of
    // A 2, B 1, C 1 give B, as `>=` keeps the first counted of equals.
    if (!pick) {
        int least = 0;
        for (const auto& [c, n] : counted) {
            if (pick && n >= least) continue;
            pick = c;
            least = n;
        }
    }
    if (!pick) return false;
    bullet->AddSelect(pick);
    return true;
}

void SelectEnemyAmongBulletsSkillAction::Unhook() {
    if (CharacterContrBase* caster = hookedOn.get())
        caster->UpdateAction.Remove(this, &SelectEnemyAmongBulletsSkillAction::Update);
    hookedOn = nullptr;
}

// A stop while still waiting must end the per-frame tries too.
void SelectEnemyAmongBulletsSkillAction::OnStop(bool) {
    Unhook();
}
