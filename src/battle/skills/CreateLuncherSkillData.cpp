/*
 * Starts a further launcher on the cast that owns the bullet, and either passes on at once or
 * waits until that launcher is destroyed. launcherControl and the destroy hook belong together:
 * Unhook clears both, and OnLauncherDestroy drops the reference when the launcher goes first.
 * endOnDestroy marks a pass-on that is still owed, so clearing it cancels the wait.
 */
#include "battle/skills/CreateLuncherSkillData.h"

#include <utility>

#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/BattleSkillControl.h"
#include "battle/skills/BattleSkillLauncherControl.h"
#include "data/battledata/BattleElementRegistry.h"
#include "engine/core/Transform.h"

void CreateLuncherSkillData::Read(const data::JsonValue& json) {
    BattleElementFields::Read(json);
    // The nested launcher is read by hand; if the member is missing or is no object, LauncherData
    // stays as it was.
    if (const auto* l = BattleElementRegistry::Member(json, "LauncherData"); l && l->is_object())
        LauncherData.Read(*l, TypeName);
}

void CreateLuncherSkillData::Write(data::JsonValue& json) const {
    BattleElementFields::Write(json);
    json["LauncherData"] = LauncherData.ToJson();
}

std::shared_ptr<BattleSkillActionInterface> CreateLuncherSkillData::GetAction() {
    return CreateLuncherSkillAction::GetAction(this);
}

void CreateLuncherSkillData::SetDataLevel(const BattleElementData& master) {
    // A master of another kind, or an element not yet tied to a bullet, leaves the values
    // unscaled.
    const auto* m = dynamic_cast<const CreateLuncherSkillData*>(&master);
    if (!m || !BulletData) return;
    // The level is set before the values are derived from the master.
    LauncherData.SetCurLevel(BulletData->_level);
    LauncherData.SetDataLevel(m->LauncherData,
                              BulletData->OfLauncherData ? BulletData->OfLauncherData->OfSkill : nullptr);
}

void CreateLuncherSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    BattleSkillLauncherControl* own = bullet ? bullet->SkillLauncher.get() : nullptr;
    BattleSkillControl* cast = own ? own->SkillControl.get() : nullptr;
    // The bullet's place is used if asked for, else the cast's; the world origin remains when
    // neither exists.
    engine::Vector3 pos = engine::Vector3::zero();
    if (bullet && data->IsUseBattlePos)
        pos = bullet->transform()->position();
    else if (cast)
        pos = cast->transform()->position();
    if (bullet && data->IsUseBattlePos && data->IsFllowBattle)
        bullet->UpdateAction.Add(this, &CreateLuncherSkillAction::Follow);
    // Lets go of a launcher from an earlier use, whose end would otherwise count as the end of the
    // new one.
    Unhook();
    launcherControl = cast ? cast->CreateOtherLuancher(&data->LauncherData, pos) : nullptr;
    BattleSkillLauncherControl* launcher = launcherControl.get();
    // Without a launcher no destroy call would ever come, so the step waits only if one was made.
    endOnDestroy = launcher && data->IsDestroyNext;
    // Always heard, so that a launcher reused by its cast is never taken for this one.
    if (launcher) launcher->DestroyCallBack.Add(this, &CreateLuncherSkillAction::OnLauncherDestroy);
    if (!endOnDestroy) RealizationElementEnd();
}

void CreateLuncherSkillAction::Follow() {
    BattleSkillBulletControl* bullet = Bullet();
    // Once the launcher is destroyed the reference is null and this does nothing.
    if (BattleSkillLauncherControl* launcher = launcherControl.get(); launcher && bullet)
        launcher->transform()->SetPosition(bullet->transform()->position());
}

void CreateLuncherSkillAction::OnLauncherDestroy() {
    launcherControl = nullptr;
    // The flag is cleared before passing on, so the step ends once even if the call comes back
    // here.
    if (std::exchange(endOnDestroy, false)) RealizationElementEnd();
}

void CreateLuncherSkillAction::Unhook() {
    if (BattleSkillLauncherControl* launcher = launcherControl.get(); launcher && !launcher->isDestroy)
        launcher->DestroyCallBack.Remove(this, &CreateLuncherSkillAction::OnLauncherDestroy);
    launcherControl = nullptr;
}

void CreateLuncherSkillAction::OnStop(bool) {
    // Without this flag the launcher outlives the step and stays hooked, so a pass-on still owed
    // can come later.
    if (!data->IsFloorButtleDestroy) return;
    // Removed by the step, not ended by itself: the step does not pass on.
    endOnDestroy = false;
    BattleSkillLauncherControl* launcher = launcherControl.get();
    BattleSkillControl* cast = launcher ? launcher->SkillControl.get() : nullptr;
    // Removal may call OnLauncherDestroy, which is why endOnDestroy was cleared first.
    if (launcher && !launcher->isDestroy && cast) cast->RemoveSkillLauncherControl(launcher);
    Unhook();
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Remove(this, &CreateLuncherSkillAction::Follow);
}

void CreateLuncherSkillAction::OnRecovery() {
    // The pooled action serves another bullet next: a late end would reach that one.
    endOnDestroy = false;
    Unhook();
}
