/*
 * Selects the highest-level living target, one per pass, either among the enemies in view or among
 * the characters the bullet had already selected. The first pass runs at once; unless `CheckCount`
 * is 1, further passes run from the bullet's update at intervals. The end of the element is
 * signalled right after the first pass, so the later ones run behind it until the count is reached
 * or a stop unhooks them. Each pick also gets a death hook that takes it out of the bullet's
 * selection.
 */
#include "battle/skills/SelectOfStrongestSoldierSkillData.h"

#include "battle/characters/CharacterActionControl.h"
#include "battle/SGameManager.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SelectGroups.h"
#include "engine/core/Time.h"

std::shared_ptr<BattleSkillActionInterface> SelectOfStrongestSoldierSkillData::GetAction() {
    return SelectOfStrongestSoldierSkillAction::GetAction(this);
}

void SelectOfStrongestSoldierSkillData::SetDataLevel(const BattleElementData& master) {
    if (UpLanguageID < 1) return;
    const auto& m = static_cast<const SelectOfStrongestSoldierSkillData&>(master);
    // Reckoned from the master's count, so setting a level again does not compound: 4 with
    // `UpRota` 0.5 becomes 4 + 2 = 6.
    CheckCount =
        m.CheckCount + static_cast<int>(CharacterContrBase::Round(m.UpRota * static_cast<float>(m.CheckCount)));
    AddUpDes(std::to_string(CheckCount));
}

void SelectOfStrongestSoldierSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    // The candidates of a selected check are always this use's own copy, also for a
    // single pass, never what the pooled action kept from its last cast.
    oldselectedList.clear();
    if (data->IsSelectedCheck) {
        // Copied before the reset empties the bullet's list; without the reset, `IsSelected` would
        // rule out each candidate.
        oldselectedList.assign(bullet->GetSelectCharacter().begin(), bullet->GetSelectCharacter().end());
        bullet->ResetSelectCharacter();
    }
    CheckAttack();
    if (data->CheckCount != 1) {
        m_curAllTime = 0;
        m_curTime = 0;
        m_curCount = 0;
        Unhook();
        if (isRealization) bullet->UpdateAction.Add(this, &SelectOfStrongestSoldierSkillAction::OnUpdate);
    }
    RealizationElementEnd();
}

void SelectOfStrongestSoldierSkillAction::OnUpdate() {
    m_curTime += engine::Time::deltaTime();
    if (m_curTime < data->CheckSpaceTime) return;
    CheckAttack();
    // The excess is dropped: with `CheckSpaceTime` 0.5 and frames of 0.2, passes come every 0.6.
    m_curTime = 0;
    // Below 1 there is no limit, and the passes go on until the element is stopped.
    if (data->CheckCount < 1) return;
    if (++m_curCount >= static_cast<float>(data->CheckCount)) Unhook();
}

void SelectOfStrongestSoldierSkillAction::CheckAttack() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    CharacterActionControl* strongest = nullptr;
    int best = -1;
    auto consider = [&](CharacterActionControl* c) {
        // Skipping what is already selected lets successive passes work down the levels: 3, 7, 5
        // are picked as 7, 5, 3.
        if (!c || !SelectGroups::IsLiveTarget(*c) || SelectGroups::IsSelected(*bullet, c)) return;
        if (c->soldierConfig.SoldierLv > best) {  // the first of equal levels wins
            best = c->soldierConfig.SoldierLv;
            strongest = c;
        }
    };
    if (data->IsSelectedCheck) {
        // The cast gives null for characters of other types, which `consider` passes over.
        for (const auto& ref : oldselectedList) consider(dynamic_cast<CharacterActionControl*>(ref.get()));
    } else if (auto* enemies = SelectGroups::EnemyList()) {
        for (const auto& ref : *enemies) {
            CharacterActionControl* c = ref.get();
            if (c && SGameManager::Instance().IsWorldInGameView(c->transform()->position())) consider(c);
        }
    }
    if (!strongest) return;
    bullet->AddSelect(strongest);
    // The handler holds a `Ref` instead of the raw pointer, so a death after the bullet is gone
    // does nothing.
    engine::Ref<BattleSkillBulletControl> host(bullet);
    dieHooks.Add(static_cast<CharacterContrBase*>(strongest), &CharacterContrBase::DieCallBack,
                 decltype(strongest->DieCallBack)::Make([host](CharacterContrBase* dead) {
                     if (BattleSkillBulletControl* b = host.get()) b->RemoveSelect(dead);
                 }));
}

void SelectOfStrongestSoldierSkillAction::Unhook() {
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Remove(this, &SelectOfStrongestSoldierSkillAction::OnUpdate);
}

// The death hooks come off with the element: a later death must not reach a bullet that
// serves another cast by then.
void SelectOfStrongestSoldierSkillAction::OnStop(bool) {
    m_curTime = 0;
    m_curCount = 0;
    Unhook();
    dieHooks.RemoveAll();
}

// Drops the kept references as well, so the next use starts with no old candidates or death hooks.
void SelectOfStrongestSoldierSkillAction::OnRecovery() {
    dieHooks.RemoveAll();
    oldselectedList.clear();
}
