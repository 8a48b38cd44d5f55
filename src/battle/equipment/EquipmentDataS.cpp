/*
 * Changes element data of skills and buffs on behalf of three equipment states. One replaces a
 * skill's timed end through cast and removal hooks held from install to uninstall; the other two
 * write 1 minus an action attribute into an element's equipValue. The buff state works from the
 * WillStartBuff message and, with m_isUpdate, from OnUpdate as well, both ending in Write. The
 * skill state looks for its element in OnUpdate alone. In these two, m_isNext is what lets the
 * machine leave, and m_isUpdate keeps it from being set.
 */
#include "battle/equipment/EquipmentDataS.h"

#include <algorithm>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/equipment/MaxSkillHooks.h"
#include "battle/characters/HouseContr.h"
#include "battle/characters/PlayerContr.h"
#include "battle/buffs/BuffActionContr.h"
#include "battle/buffs/BuffRootContr.h"
#include "battle/skills/BattleSkillControl.h"
#include "battle/skills/DelayTimeDestroyElemet.h"
#include "data/battledata/BattleDataMembers.h"
#include "data/battledata/BattleDataValue.h"
#include "data/battledata/BattleElementRegistry.h"
#include "data/battledata/BattleSkillData.h"
#include "data/battledata/BuffData.h"
#include "data/battledata/EquipmentAction.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"

namespace {

// Gives null without a skill or its data, which both callers treat as nothing to do.
const std::vector<BattleSkillElementPtr>* SkillElements(const BattleSkillControl* skill) {
    if (!skill || !skill->SkillData) return nullptr;
    return &skill->SkillData->LauncherData.SkillBullet.SkillElements;
}

BattleSkillControl* SkillArg(const CharacterContrBase::EventArgs& args) {
    if (args.empty()) return nullptr;
    const auto* ref = std::any_cast<engine::Ref<BattleSkillControl>>(&args[0]);
    return ref ? ref->get() : nullptr;
}

// A null entry fails the cast and is passed over; a class derived from DelayTimeDestroyElemet
// matches too.
DelayTimeDestroyElemet* FirstTimedEnd(const BattleSkillControl* skill) {
    if (const auto* elements = SkillElements(skill))
        for (const auto& e : *elements)
            if (auto* timed = dynamic_cast<DelayTimeDestroyElemet*>(e.get())) return timed;
    return nullptr;
}

void Report(const std::string& source, const std::string& what) {
    Log::Error("策划数据错误: " + source + " " + what, LogColor::red);
}

}  // namespace

// Hooks at install, not on entry, so it already works while the machine is in an earlier state.
// Without a role nothing is hooked.
void SkillNotStopEquipmentS::OnInstall() {
    Unlisten();
    role_ = m_equipmentAction ? m_equipmentAction->m_playerContr : nullptr;
    CharacterContrBase* role = role_.get();
    if (!role) return;
    MaxSkillHooks::Add(
        *role,
        [this](int, const CharacterContrBase::EventArgs& args) {
            if (DelayTimeDestroyElemet* timed = FirstTimedEnd(SkillArg(args))) {
                // Saved before it is overwritten: a DestroyTime of 5 becomes -1 here and 5 again
                // in the second hook, which finds the element anew from its own event's skill.
                oldValue = timed->DestroyTime;
                timed->DestroyTime = -1;
            }
        },
        [this](int, const CharacterContrBase::EventArgs& args) {
            if (DelayTimeDestroyElemet* timed = FirstTimedEnd(SkillArg(args))) timed->DestroyTime = oldValue;
        },
        beginKey_, endKey_);
}

void SkillNotStopEquipmentS::OnUninstall() { Unlisten(); }

void SkillNotStopEquipmentS::Unlisten() {
    // A set role_ doubles as the mark that hooks are in place, so a repeated call does nothing.
    if (CharacterContrBase* role = role_.get()) {
        MaxSkillHooks::Remove(*role, beginKey_, endKey_);
    }
    role_ = nullptr;
}

void SetBuffElementDataEquipmentS::Read(const data::JsonValue& json, const std::string& source) {
    EquipmentS::Read(json, source);
    ReadBattleMembers(json, source, "m_attributeName", m_attributeName, "m_buffId", m_buffId,
                                    "m_applyTo", m_applyTo, "m_elementListType", m_elementListType,
                                    "m_elementListIdx", m_elementListIdx, "m_isUpdate", m_isUpdate);
    source_ = source;
}

void SetBuffElementDataEquipmentS::OnEnter() {
    Unlisten();
    // Condition is tested right after entry, so a value left over from an earlier run would make
    // the state leave before any buff started.
    m_isNext = false;
    indexReported_ = false;
    MsgManager::Instance().Register(BattleMsg::WillStartBuff, Handler());
    listening_ = true;
}

void SetBuffElementDataEquipmentS::OnUpdate() {
    if (!m_isUpdate || !m_equipmentAction) return;
    // Read again each frame, so later changes of the attribute reach buffs that already run. An
    // m_applyTo outside 1 to 3 leaves the target list empty.
    const float x = m_equipmentAction->GetAttribute(m_attributeName);
    std::vector<CharacterContrBase*> targets;
    if (m_applyTo == 1) {
        targets.push_back(BattleHouseManager::Instance().Contr());
    } else if (m_applyTo == 2) {
        if (auto* list = BattlePlayerManager::Instance().PlayerList())
            for (const auto& r : *list) targets.push_back(r.get());
    } else if (m_applyTo == 3) {
        if (auto* list = BattleEnemyManager::Instance().EnemyList())
            for (const auto& r : *list) targets.push_back(r.get());
    }
    for (CharacterContrBase* target : targets)
        if (target && target->buffManager)
            if (BuffActionContr* buff = target->buffManager->GetBuff(m_buffId)) Write(*buff, x);
}

void SetBuffElementDataEquipmentS::OnLeave() {
    // Unregisters before the base call, which may end the machine and reach OnUninstall;
    // listening_ makes that second Unlisten harmless.
    Unlisten();
    m_isNext = false;
    EquipmentS::OnLeave();
}

void SetBuffElementDataEquipmentS::OnUninstall() {
    Unlisten();
    m_isNext = false;
}

void SetBuffElementDataEquipmentS::Unlisten() {
    if (!listening_) return;
    listening_ = false;
    MsgManager::Instance().UnRegister(BattleMsg::WillStartBuff, Handler());
}

bool SetBuffElementDataEquipmentS::IsTarget(const CharacterContrBase* host) const {
    if (!host) return false;
    const auto listed = [host](const auto* list) {
        return list && std::any_of(list->begin(), list->end(), [host](const auto& r) { return r.get() == host; });
    };
    switch (m_applyTo) {
        case 1: return host == BattleHouseManager::Instance().Contr();
        case 2: return listed(BattlePlayerManager::Instance().PlayerList());
        case 3: return listed(BattleEnemyManager::Instance().EnemyList());
        default: return false;
    }
}

void SetBuffElementDataEquipmentS::OnWillStartBuff(MsgArgs* msg) {
    const std::any* v = msg ? msg->Get(0) : nullptr;
    BuffActionContr* const* typed = v ? std::any_cast<BuffActionContr*>(v) : nullptr;
    BuffActionContr* buff = typed ? *typed : nullptr;
    if (!buff || !buff->BuffEditorData || buff->BuffEditorData->BuffID != m_buffId) return;
    // The buff that is starting, not the first live one of its id: another host's or an
    // older copy would take the value meant for this one.
    if (m_equipmentAction && IsTarget(buff->HostCharacter()))
        Write(*buff, m_equipmentAction->GetAttribute(m_attributeName));
    // Reached whether or not the host was a target: the start of a buff with m_buffId ends the
    // wait, unless m_isUpdate keeps the state.
    if (!m_isUpdate) m_isNext = true;
}

void SetBuffElementDataEquipmentS::Write(BuffActionContr& buff, float x) {
    BuffData* data = buff.BuffEditorData.get();
    if (!data) return;
    const std::vector<BuffElementPtr>* list = m_elementListType == 1   ? &data->ElementIniteArray
                                              : m_elementListType == 2 ? &data->ElementLoopArray
                                              : m_elementListType == 3 ? &data->ElementEndArray
                                                                       : nullptr;
    // A list type outside 1 to 3 writes nothing and logs nothing.
    if (!list) return;
    // In a list of 2 elements, indexes 0 and 1 pass, while 2 or -1 is refused. The flag keeps
    // m_isUpdate from logging this every frame.
    if (m_elementListIdx < 0 || static_cast<std::size_t>(m_elementListIdx) >= list->size()) {
        if (!indexReported_)
            Report(source_, "的 SetBuffElementDataEquipmentS 元素下标 " + std::to_string(m_elementListIdx) +
                                " 超出 buff " + std::to_string(m_buffId) + " 的列表");
        indexReported_ = true;
        return;
    }
    if (BuffElementDataBase* element = (*list)[static_cast<std::size_t>(m_elementListIdx)].get())
        element->equipValue = 1 - x;
}

void SetSkillElementDataEquipmentS::Read(const data::JsonValue& json, const std::string& source) {
    EquipmentS::Read(json, source);
    BattleDataValue::Read(json, "m_attributeName", m_attributeName, source);
    BattleDataValue::Read(json, "m_isUpdate", m_isUpdate, source);
    // Cleared first, so a missing or null member leaves an empty name, on which OnUpdate does
    // nothing.
    m_elementType.clear();
    const data::JsonValue* type = BattleElementRegistry::Member(json, "m_elementType");
    if (!type || type->is_null()) return;
    // Only the class counts; an object without one is refused like any member of the wrong kind.
    m_elementType = type->at(BattleElementRegistry::TypeKey).get<std::string>();
    if (!BattleElementRegistry::IsRegisted(m_elementType))
        Report(source, "的 SetSkillElementDataEquipmentS 元素类型 \"" + m_elementType + "\" 不存在");
}

void SetSkillElementDataEquipmentS::OnUpdate() {
    if (!m_equipmentAction || m_elementType.empty()) return;
    // Looked up anew each frame, so the state waits until the action has a skill with a matching
    // element.
    const auto* elements = SkillElements(m_equipmentAction->m_skillControl);
    if (!elements) return;
    for (const auto& e : *elements) {
        // Compares the exact class name, so a derived class is not taken, unlike the cast in
        // FirstTimedEnd.
        if (!e || e->TypeName != m_elementType) continue;
        e->equipValue = 1 - m_equipmentAction->GetAttribute(m_attributeName);
        // The machine tests Condition before OnUpdate, so the state leaves in the next frame.
        if (!m_isUpdate) m_isNext = true;
        return;
    }
}
