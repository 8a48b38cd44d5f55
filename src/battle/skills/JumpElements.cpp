/*
 * Runs the skill steps that choose where the chain goes on. One stops at once; the other waits on
 * the bullet's selection and update events until a character stands in the height band or the time
 * runs out. Both of its handlers end in Jump, and OnStop takes them off the bullet.
 */
#include "battle/skills/JumpElements.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

std::shared_ptr<BattleSkillActionInterface> JumpElementByMaxSkillSkillData::GetAction() {
    return JumpElementByMaxSkillSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> JumpElementBySelectedYSkillData::GetAction() {
    return JumpElementBySelectedYSkillAction::GetAction(this);
}

void JumpElementByMaxSkillSkillAction::RealizationElement() {
    // Whether or not the caster runs a max skill, the chain goes on to the data's next
    // id: stored skills leave `JumpIndex` at 0, which would restart the chain.
    StopAction(true);
}

void JumpElementBySelectedYSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    curTime = data->CheckTime;
    // Takes off hooks left by an earlier run, so that a restarted step is not called twice per
    // event.
    Unhook();
    bullet->AddSelectCallBack.Add(this, &JumpElementBySelectedYSkillAction::OnAdded);
    bullet->UpdateAction.Add(this, &JumpElementBySelectedYSkillAction::OnFrame);
    // Comes after the hooks so that a stop from this first check can remove them. It also uses up
    // one deltaTime, so with a CheckTime of 0 the time is already over here.
    OnFrame();
}

bool JumpElementBySelectedYSkillAction::InBand(CharacterContrBase* character) const {
    if (!character) return false;
    const float y = character->transform()->position().y;
    // Both ends belong to the band: from -1 to 2, a y of exactly 2 still counts.
    return data->MinY <= y && y <= data->MaxY;
}

void JumpElementBySelectedYSkillAction::OnFrame() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet || !isRealization) return;
    curTime -= engine::Time::deltaTime();
    for (const auto& selected : bullet->GetSelectCharacter()) {
        if (InBand(selected.get())) {
            Jump(data->NextMsgIndex);
            return;
        }
    }
    // Tested after the selection, so a character in the band wins even in the frame in which the
    // time runs out.
    if (curTime <= 0) Jump(data->JumpIndex);
}

void JumpElementBySelectedYSkillAction::OnAdded(CharacterContrBase* character) {
    if (isRealization && InBand(character)) Jump(data->NextMsgIndex);
}

void JumpElementBySelectedYSkillAction::Jump(int to) {
    // Set before stopping, because the stop passes on to this id.
    NextMsgIndex = to;
    StopAction(true);
}

void JumpElementBySelectedYSkillAction::Unhook() {
    if (BattleSkillBulletControl* bullet = Bullet()) {
        bullet->AddSelectCallBack.Remove(this, &JumpElementBySelectedYSkillAction::OnAdded);
        bullet->UpdateAction.Remove(this, &JumpElementBySelectedYSkillAction::OnFrame);
    }
}

void JumpElementBySelectedYSkillAction::OnStop(bool) { Unhook(); }
