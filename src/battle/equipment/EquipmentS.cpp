/*
 * Wraps the virtual hooks of a state in calls that keep its entered and paused flags, which
 * together decide whether OnUpdate runs.
 */
#include "battle/equipment/EquipmentS.h"

#include "battle/equipment/EquipmentSM.h"
#include "data/battledata/BattleDataValue.h"

void EquipmentS::Read(const data::JsonValue& json, const std::string& source) {
    BattleDataValue::Read(json, "m_next", m_next, source);
}

void EquipmentS::OnLeave() {
    // From state 2, -1 jumps to 3; from the last state that index lies past the list, which ends
    // the machine.
    if (m_sm) m_sm->JumpTo(m_next == -1 ? m_sm->m_cur + 1 : m_next);
}

void EquipmentS::Install(EquipmentAction* action, EquipmentSM* sm) {
    m_equipmentAction = action;
    m_sm = sm;
    OnInstall();
}

void EquipmentS::Uninstall() {
    // The hook runs before the pointers are cleared, so a kind can still reach its action and
    // machine in it.
    OnUninstall();
    m_isEnter = false;
    m_isPause = true;
    m_equipmentAction = nullptr;
    m_sm = nullptr;
}

void EquipmentS::Enter() {
    m_isEnter = true;
    m_isPause = false;
    OnEnter();
}

void EquipmentS::Leave() {
    OnLeave();
    m_isEnter = false;
    m_isPause = true;
}

void EquipmentS::Update() {
    if (m_isEnter && !m_isPause) OnUpdate();
}

void EquipmentS::Pause() {
    m_isPause = true;
    OnPause();
}

void EquipmentS::Resume() {
    OnResum();
    m_isPause = false;
}
