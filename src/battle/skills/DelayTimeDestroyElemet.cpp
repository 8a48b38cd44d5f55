/*
 * Ends a bullet after a configured time, through three routes picked when the step starts. Zero
 * hooks the bullet's per-frame update, -1 schedules nothing, and other values go to the bullet's
 * delayed calls. Both scheduled routes finish in `SkillActionEnd`, and stopping the step takes the
 * frame hook off again.
 */
#include "battle/skills/DelayTimeDestroyElemet.h"

#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/PassiveConCommon.h"

namespace {

using Delay = BattleSkillBulletControl::DelayEvent;

}  // namespace

void DelayTimeDestroyElemet::SetDataLevel(const BattleElementData& master) {
    const auto& m = static_cast<const DelayTimeDestroyElemet&>(master);
    // The base comes from the master, so levelling again does not compound: 2 with `UpRota` 0.5 at
    // level 3 gives 3.5.
    if (UpRota >= 0) DestroyTime = m.DestroyTime + UpRota * static_cast<float>(CurLevel);
    if (UpLanguageID > 0) AddUpDes(PassiveConCommon::OneDecimal(DestroyTime));
}

std::shared_ptr<BattleSkillActionInterface> DelayTimeDestroyElemet::GetAction() {
    return DelayTimeDestroySkillAction::GetAction(this);
}

void DelayTimeDestroySkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    const float time = data->DestroyTime;
    if (time == 0)
        bullet->UpdateAction.Add(this, &DelayTimeDestroySkillAction::OnNextFrame);
    else if (time != -1)
        bullet->AddDelayFunc(time, Delay::Bind(this, &DelayTimeDestroySkillAction::End));
}

void DelayTimeDestroySkillAction::OnNextFrame() {
    if (BattleSkillBulletControl* bullet = Bullet()) {
        // Unhooked before the end, so the hook cannot fire a second time.
        bullet->UpdateAction.Remove(this, &DelayTimeDestroySkillAction::OnNextFrame);
        bullet->SkillActionEnd();
    }
}

void DelayTimeDestroySkillAction::End() {
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->SkillActionEnd();
}

void DelayTimeDestroySkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Remove(this, &DelayTimeDestroySkillAction::OnNextFrame);
}
