/*
 * Carries out the storey steps of a skill through the shared house and player managers. GetAction
 * pairs each data element with its action, whose RealizationElement does the work in one go and
 * then reports the end of the step. Where a storey is needed, it is worked out first and kept in
 * floorNum.
 */
#include "battle/skills/HouseFloorElements.h"

#include <cstdlib>
#include <string>

#include "battle/sides/BattleHouseManager.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/characters/CharacterRefs.h"
#include "battle/characters/PlayerContr.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "engine/core/SceneObject.h"
#include "framework/Log.h"

std::shared_ptr<BattleSkillActionInterface> FloorActiveSkillData::GetAction() {
    return FloorActiveSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> FloorNumDelSkillData::GetAction() {
    return FloorNumDelSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> FloorParentSkillData::GetAction() {
    return FloorParentSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> FloorPlayerRemoveSkillData::GetAction() {
    return FloorPlayerRemoveSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> RemoveFloorSkillData::GetAction() {
    return RemoveFloorSkillAction::GetAction(this);
}

void FloorActiveSkillAction::RealizationElement() {
    BattleHouseManager& house = BattleHouseManager::Instance();
    // With IsMax this takes the highest storey on show, not MaxFloor as the other steps here do,
    // and FloorNum is ignored.
    floorNum = data->IsMax ? house.GetMaxShowFloor() : data->FloorNum;
    house.SetFloorActive(floorNum, data->IsActive);
    RealizationElementEnd();
}

void FloorNumDelSkillAction::RealizationElement() {
    BattleHouseManager::Instance().DelFloorNum();
    RealizationElementEnd();
}

void FloorParentSkillAction::RealizationElement() {
    BattleHouseManager& house = BattleHouseManager::Instance();
    floorNum = data->IsMax ? house.MaxFloor() : data->FloorNum;
    BattleSkillBulletControl* bullet = Bullet();
    const CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    engine::Transform* parent = caster && !data->path.empty() ? caster->transform()->Find(data->path) : nullptr;
    // The scene-wide search is only a fallback for a missing caster or a caster without such a
    // child. An empty path skips both searches and ends in the error branch below.
    if (!parent && !data->path.empty())
        if (engine::SceneObject* found = engine::SceneObject::Find(data->path)) parent = found->transform();
    // Without a parent the pieces would fall to the scene root and stop following the house.
    if (parent)
        house.SetFloorParent(parent, floorNum);
    else
        Log::Error(std::string(FloorParentSkillData::NoParentError) + data->path, LogColor::red);
    // Reached after the error too, so a wrong path costs the reparenting but does not hold up the
    // skill.
    RealizationElementEnd();
}

void FloorPlayerRemoveSkillAction::RealizationElement() {
    BattleHouseManager& house = BattleHouseManager::Instance();
    floorNum = data->IsMax ? house.MaxFloor() : data->FloorNum;
    BattlePlayerManager& players = BattlePlayerManager::Instance();
    const auto* seats = players.BattleToRole();
    const auto* roles = players.PlayerList();
    // Storeys count from 1 and seats from 0, so storey 3 looks up seat 2. Without a seat map the
    // iterator is only a placeholder, which is why the next condition tests seats before comparing
    // it.
    const auto seat = seats ? seats->find(floorNum - 1) : decltype(seats->end()){};
    if (seats && roles && seat != seats->end()) {
        const int roleId = seat->second.roleId;
        engine::Ref<PlayerContr> role;
        // The sign of the seat's roleId is ignored in the search: -12 and 12 both find the role
        // with ID 12. The broadcast below still carries the signed value.
        for (const auto& r : *roles)
            if (r && r->ID == std::abs(roleId)) {
                role = r;
                break;
            }
        if (PlayerContr* found = role.get()) {
            players.RemovePlayer(found);
            // Asked of the reference again instead of reusing found, so that a role ended by the
            // removal is not touched.
            if (PlayerContr* still = role.get()) {
                still->SetIsStopBigSkill(true);
                still->BroadcastListening(CharacterEventTP::ChangeSkillIconState,
                                          {roleId, std::string(FloorPlayerRemoveSkillData::StopIconPath), true});
            }
        }
    }
    RealizationElementEnd();
}
