/*
 * Ties one `EquipmentAction` to a `PlayerContr` and steps its unlocked entries whenever the role's
 * `UpdateAction` fires. `Start` hooks the role, resets the blackboard and records which entries
 * are unlocked. `End`, `Update`, `Pause` and `Resume` go by that record and do not ask
 * `CharacterManager` again. All state lives in the action, so `Start` and `End` must be paired on
 * the same instance.
 */
#include "battle/equipment/EquipmentActionRun.h"

#include <algorithm>

#include "battle/characters/PlayerContr.h"
#include "battle/equipment/EquipmentEntry.h"
#include "battle/equipment/EquipmentStateTable.h"
#include "battle/equipment/MaxSkillHooks.h"
#include "config/CharacterEquipmentConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/roles/EquipmentManager.h"
#include "data/battledata/EquipmentAction.h"
#include "framework/Log.h"

namespace {

void AppendMissing(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

void ZeroSlots(PlayerContr& role, int id) {
    role.SetAttackRotaByEquipAction(id, 0);
    role.SetNorSkillCDPreByEquipAction(id, 0);
    role.SetCriticaHitProbabilityRotaByEquipAction(id, 0);
    role.SetCriticaHitRotaByEquipAction(id, 0);
}

template <class F>
void ForUnlocked(EquipmentAction& action, F&& f) {
    // Bounded by the flags as well as the entries: `End` empties the flags, so `Pause` and
    // `Resume` visit nothing on a stopped action although they do not test `m_isStart`.
    for (std::size_t i = 0; i < action.m_entryList.size() && i < action.m_isEntryUnlock.size(); ++i)
        if (action.m_isEntryUnlock[i]) f(*action.m_entryList[i]);
}

}  // namespace

void EquipmentActionRun::Start(EquipmentAction& action, PlayerContr* role) {
    if (!role) return;
    // A second start would overwrite the hook keys, and the first set of hooks could then no
    // longer be removed.
    if (action.m_isStart) {
        Log::Error("EquipmentAction " + std::to_string(action.m_id) + " is already started", LogColor::red);
        return;
    }
    action.m_playerContr = role;
    action.m_playerInstanceId = role->GetInstanceID();
    // The hooks find an action dropped without its end gone, rather than call into it.
    std::weak_ptr<EquipmentAction> weak = action.weak_from_this();
    // `weak` is empty when no `shared_ptr` owns the action. The hooks then use the plain pointer,
    // so such an action must outlive them.
    EquipmentAction* raw = weak.expired() ? &action : nullptr;
    auto live = [weak, raw]() -> EquipmentAction* { return raw ? raw : weak.lock().get(); };
    action.m_updateKey = role->UpdateAction.Add([live] {
        if (EquipmentAction* a = live()) Update(*a);
    });
    MaxSkillHooks::Add(
        *role,
        [live](int id, const CharacterContrBase::EventArgs& args) {
            if (EquipmentAction* a = live()) OnSkillBegin(*a, id, args);
        },
        [live](int id, const CharacterContrBase::EventArgs& args) {
            if (EquipmentAction* a = live()) OnSkillEnd(*a, id, args);
        },
        action.m_skillBeginKey, action.m_skillEndKey);

    // Must precede the `Update` below, which returns at once on a stopped action.
    action.m_isStart = true;
    AppendMissing(action.m_curAttributeNames, ConfigTimeName);
    AppendMissing(action.m_curAttributeNames, CurTimeName);
    // Values match the names by index: one name from the file plus the two timer names gives three
    // zeros.
    action.m_curAttributeValues.assign(action.m_curAttributeNames.size(), 0.0f);
    if (!action.m_isEntryListBuilt) {
        action.m_entryList = EquipmentStateTable::ReadEntrys(action.m_equipmentEntrys, action.source);
        action.m_isEntryListBuilt = true;
    }
    action.m_isEntryUnlock.clear();
    for (std::size_t i = 0; i < action.m_entryList.size(); ++i) {
        // Asked on each start, so a level gained during a run opens no entry until the next one.
        const bool unlocked =
            CharacterManager::Instance().IsCharacterEquipmentEntryUnlock(&role->role, static_cast<int>(i));
        action.m_isEntryUnlock.push_back(unlocked);
        if (unlocked) action.m_entryList[i]->Start(action);
    }
    // Comes after the entries' `Start` and before the first step, so a bonus set in that step
    // stays.
    ZeroSlots(*role, action.m_id);
    Update(action);
}

void EquipmentActionRun::End(EquipmentAction& action) {
    if (!action.m_isStart) return;
    ForUnlocked(action, [](EquipmentEntry& e) { e.End(); });
    PlayerContr* role = action.m_playerContr;
    // The pointer alone cannot tell that the role was destroyed, so the stored id is checked
    // before it is used.
    if (role && engine::Object::IsAliveId(action.m_playerInstanceId)) {
        role->UpdateAction.Remove(action.m_updateKey);
        MaxSkillHooks::Remove(*role, action.m_skillBeginKey, action.m_skillEndKey);
        ZeroSlots(*role, action.m_id);
    }
    action.m_isStart = false;
    action.m_playerContr = nullptr;
    action.m_skillControl = nullptr;
    action.m_curAttributeValues.clear();
    action.m_isEntryUnlock.clear();
}

void EquipmentActionRun::Update(EquipmentAction& action) {
    if (!action.m_isStart) return;
    ForUnlocked(action, [](EquipmentEntry& e) { e.Update(); });
}

void EquipmentActionRun::OnSkillBegin(EquipmentAction& action, int, const CharacterContrBase::EventArgs& args) {
    // The pointer form of `any_cast` yields null on another type instead of throwing; the event
    // must carry exactly a `Ref<BattleSkillControl>`.
    const auto* cast = args.empty() ? nullptr : std::any_cast<engine::Ref<BattleSkillControl>>(&args[0]);
    action.m_skillControl = cast ? cast->get() : nullptr;
}

void EquipmentActionRun::OnSkillEnd(EquipmentAction& action, int, const CharacterContrBase::EventArgs&) {
    action.m_skillControl = nullptr;
}

std::shared_ptr<EquipmentAction> EquipmentActionRun::GetRoleAction(const NuvoFramework::Persistent::RoleInfo& role) {
    CharacterManager& roles = CharacterManager::Instance();
    const CharacterEquipmentConfig* equipment = roles.GetCharacterEquipmentConfig(role.roleId);
    // Only entry 0 decides; later entries being open does not help.
    if (!equipment || !roles.IsCharacterEquipmentEntryUnlock(&role, 0)) return nullptr;
    return EquipmentManager::Instance().GetEquipmentAction(equipment->ActionID);
}

void EquipmentActionRun::Pause(EquipmentAction& action) {
    ForUnlocked(action, [](EquipmentEntry& e) { e.Pause(); });
}

void EquipmentActionRun::Resume(EquipmentAction& action) {
    ForUnlocked(action, [](EquipmentEntry& e) { e.Resume(); });
}
